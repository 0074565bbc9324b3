#include "engine/device/Csv.h"

#include <gmock/gmock.h>

namespace engine::csv {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(CsvReader, SplitsFieldsAtCommasOutsideQuotes) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"a,,b,", {"a", "", "b", ""}},  {",0,,", {"", "0", "", ""}},
      {R"("a,b", c)", {"a,b", " c"}}, {R"("a""b")", {R"(a""b)"}},
      {R"("",x)", {R"("")", "x"}},    {R"("open,x)", {R"("open)", "x"}},
      {"\tpad ", {"\tpad "}},         {"", {}},
  };
  for (const auto& [line, split] : cases) EXPECT_EQ(fields(line), split) << line;
}

TEST(CsvReader, ReadsRowsOfAnyLineEndAndSkipsEmptyLines) {
  EXPECT_THAT(
      read("head\r\nx,1\r\rx,2\n\ny,\n"),
      ElementsAre(FieldsAre(1, "head", ElementsAre("head")), FieldsAre(2, "x,1", ElementsAre("x", "1")),
                  FieldsAre(4, "x,2", ElementsAre("x", "2")), FieldsAre(6, "y,", ElementsAre("y", ""))));
  EXPECT_EQ(read("a,b").size(), read("a,b\n").size());
  EXPECT_TRUE(read("\n\r\n").empty());
}

}  // namespace
}  // namespace engine::csv
