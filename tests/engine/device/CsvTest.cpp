/*
 * Splits text into lines and fields under two sets of rules, the default and `table`, which differ
 * in quotes, in a last empty field and in empty lines.
 */
#include "engine/device/Csv.h"

#include <gmock/gmock.h>

namespace engine::csv {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

TEST(CsvReader, SplitsFieldsByTheRulesOfTheirKindOfFile) {
  // As sent, one empty field at the end is dropped, and quotes around a field go and protect its
  // commas, though doubled quotes inside stay. In a table a quote is a plain character and each
  // comma splits.
  const std::tuple<const char*, std::vector<std::string>, std::vector<std::string>> cases[] = {
      // line                 as a server sends it        as a shipped table has it
      {"a,,b,", {"a", "", "b"}, {"a", "", "b", ""}},
      {",0,,", {"", "0", ""}, {"", "0", "", ""}},
      {R"("a,b", c)", {"a,b", " c"}, {R"("a)", R"(b")", " c"}},
      {R"("a""b")", {R"(a""b)"}, {R"("a""b")"}},
      {R"("",x)", {R"("")", "x"}, {R"("")", "x"}},
      {R"("open,x)", {R"("open)", "x"}, {R"("open)", "x"}},
      {"\tpad ", {"\tpad "}, {"\tpad "}},
      {"", {}, {}},
  };
  for (const auto& [line, sent, shipped] : cases) {
    EXPECT_EQ(fields(line), sent) << line;
    EXPECT_EQ(fields(line, table), shipped) << line;
  }
}

TEST(CsvReader, ReadsLinesOfAnyEndAndKeepsOrEndsAtAnEmptyOne) {
  const std::string_view text = "head\r\nx,1\r\rx,2\n\ny,\n";
  // "\r\n" is one line end, but "\r\r" is two with an empty line between. The last line end starts
  // no further line.
  EXPECT_THAT(read(text), ElementsAre(FieldsAre(1, "head", ElementsAre("head")),
                                      FieldsAre(2, "x,1", ElementsAre("x", "1")), FieldsAre(3, "", IsEmpty()),
                                      FieldsAre(4, "x,2", ElementsAre("x", "2")), FieldsAre(5, "", IsEmpty()),
                                      FieldsAre(6, "y,", ElementsAre("y"))));
  EXPECT_THAT(read(text, table), ElementsAre(FieldsAre(1, "head", ElementsAre("head")),
                                             FieldsAre(2, "x,1", ElementsAre("x", "1"))));
  EXPECT_EQ(read("a,b").size(), read("a,b\n").size());
  EXPECT_THAT(read("\n\r\n", table), IsEmpty());
}

}  // namespace
}  // namespace engine::csv
