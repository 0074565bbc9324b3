#include "engine/device/Files.h"

#include <gmock/gmock.h>

#include "engine/device/Resources.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

TEST(Files, WritingMakesFoldersReplacesAndLeavesNoDraft) {
  const TempDir folder;
  const std::string large(200'000, '\0');
  EXPECT_TRUE(writeFileAtomically(folder / "a/b", large));
  EXPECT_TRUE(readFile(folder / "a/b") == large);
  EXPECT_TRUE(writeFileAtomically(folder / "a/b", ""));
  EXPECT_EQ(readFile(folder / "a/b"), "");

  EXPECT_FALSE(writeFileAtomically(folder / "a", "onto a folder"));
  EXPECT_FALSE(readFile(folder / "a"));
  EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.path()), {}), 2);
}

TEST(Files, DigestsAndEscapesAreTheStandardOnes) {
  EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(percentEncode("é /&~\n", "/"), "%C3%A9%20/%26~%0A");
  EXPECT_EQ(percentDecode("%c3%A9%zz%-1%4"), "é%zz%-1%4");
}

TEST(Resources, AreFoundWithOrWithoutTheirExtensionAndOnlyInside) {
  const TempDir folder;
  for (const char* name : {"outside.txt", "in/map/a.csv", "in/map/a.png", "in/map/b.c.txt",
                           "in/map/deep/d.txt", "in/mapx/e.txt"}) {
    writeFileAtomically(folder / name, name);
  }
  const Resources resources(folder / "in/");
  EXPECT_EQ(resources.text("map/a"), "in/map/a.csv");
  EXPECT_EQ(resources.text("map/a.png"), "in/map/a.png");
  EXPECT_EQ(resources.find("map/a", {".jpg", ".png"}), folder / "in/map/a.png");
  EXPECT_THAT(resources.list("map"), testing::ElementsAre("map/a", "map/b.c"));
  for (const char* path : {"", "map", "map/b", "../outside"}) EXPECT_FALSE(resources.exists(path)) << path;

  expectLoggedError("Unknown resource \"map/z\"");
  EXPECT_FALSE(resources.text("map/z"));
}

}  // namespace
}  // namespace engine
