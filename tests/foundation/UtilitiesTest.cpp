/*
 * Checks the small helpers that the rest of the game builds on: singletons, text parsing,
 * animations, files, pictures, the frame counter and flight curves. Those that need a scene run on
 * the test world's canvas and advance by frames or seconds. The curves are plain arithmetic and
 * need no world.
 */
#include "foundation/Belizer.h"
#include "foundation/Singleton.h"
#include "foundation/Utils.h"
#include "foundation/ui/ShowFPS.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/WorldTest.h"

namespace {

using Utilities = WorldTest;
using testing::ElementsAre;
using testing::Pair;

// Asks for its own instance while it wakes, which must give this object and not start making a
// second one.
struct Lonely : Singleton<Lonely> {
  Lonely* seenInAwake = nullptr;
  void awake() override { seenInAwake = &Instance(); }
};

TEST_F(Utilities, ASingletonIsMadeOnceAndNeverAgain) {
  Lonely& made = Lonely::Instance();
  EXPECT_EQ(made.seenInAwake, &made);
  EXPECT_THAT(made.node().name, testing::MatchesRegex(R"(\(singleton\) .*Lonely)"));
  made.node().destroy();
  step();
  EXPECT_EQ(Lonely::InstanceOrNull(), nullptr);
}

TEST_F(Utilities, ASingletonPrefersTheFirstInTheScene) {
  // Announced beforehand, because the second Lonely makes the search log an error that the test
  // expects.
  expectLoggedError("never be more than 1 singleton");
  // The components sit on an inactive canvas, and Instance() must still find them instead of
  // making another.
  canvas().setActive(false);
  Lonely& first = canvas().add<Lonely>();
  canvas().add<Lonely>();
  EXPECT_EQ(&Lonely::Instance(), &first);
}

TEST_F(Utilities, ReadAndWriteText) {
  // Minutes do not roll over into hours: 6007 = 100 * 60 + 7.
  EXPECT_EQ(Utils::FormatTime(6007), "100:07");
  // The empty part is skipped and y, with two equals signs, is dropped, but z keeps its empty
  // value.
  EXPECT_THAT(Utils::ParseUmengParam("x=1;;y=2=3;z="), ElementsAre(Pair("x", "1"), Pair("z", "")));
  EXPECT_EQ(Utils::ParserInt(" 42 ", -1), 42);
  // A fraction, an empty text and a number too large for an int all give the fallback.
  for (const char* bad : {"4.2", "", "3000000000"}) EXPECT_EQ(Utils::ParserInt(bad, -1), -1);
  EXPECT_EQ(Utils::ToEnum("STAT_INFO", DebugType::DATA_INFO), DebugType::STAT_INFO);
  EXPECT_EQ(Utils::ToEnum("stat_info", DebugType::DATA_INFO), DebugType::DATA_INFO);
  EXPECT_THAT(Utils::RemoveAt(std::vector{1, 2, 3}, 1), ElementsAre(1, 3));
  EXPECT_THROW(Utils::RemoveAt(std::vector{1}, -1), std::out_of_range);
}

TEST_F(Utilities, AnimationsStartPartWayAndCallBack) {
  auto& animator = canvas().add<Animator>();
  animator.state("fade", Clip{}.alpha(canvas(), {{0, 0}, {1, 1, Ease::Linear}}));
  // Starting at 0.25 of a one-second linear clip gives an alpha of 0.25, and the last argument of
  // 0 holds it there through the five frames.
  Utils::PlayAnims(animator, "fade", 0.25f, 0);
  step(5);
  EXPECT_FLOAT_EQ(canvas().alpha, 0.25f);

  float alphaAtCallback = 0;
  Utils::PlayAnim(animator, "fade", [&] { alphaAtCallback = canvas().alpha; });
  wait(1.1f);
  // The callback comes at the end of the clip, so the alpha it sees is almost 1.
  EXPECT_GT(alphaAtCallback, 0.95f);
}

TEST_F(Utilities, FilesAreMadeWithTheirFoldersAndNeverCopiedOver) {
  const auto file = Utils::GetDataPath() / "new/folder/file";
  const auto copy = Utils::GetDataPath() / "copy";
  Utils::CreateFile(file, "bytes");
  Utils::CopyFile(file, copy);
  EXPECT_THROW(Utils::CopyFile(file, copy), std::filesystem::filesystem_error);
  // The second round deletes a file that is already gone, which must not throw.
  for (int twice = 0; twice < 2; ++twice) Utils::DeleteFile(file);
  EXPECT_FALSE(Utils::isFileExists(file));
  EXPECT_TRUE(Utils::isFileExists(copy));
}

TEST_F(Utilities, OnlyAReadablePictureFileReplacesAnImage) {
  auto& image = canvas().add<Image>();
  const auto load = [&](const std::filesystem::path& file) {
    bool done = false;
    // The coroutine gets what it needs as parameters, which are copied into its frame; captures
    // would stay in the lambda object. The flag it points to outlives it because load waits for
    // it.
    const auto run = [](Routine loading, bool* ended) -> Routine {
      co_await std::move(loading);
      *ended = true;
    };
    image.startRoutine(run(Utils::SetTexture(&image, file), &done));
    stepUntil([&] { return done; }, fmt::format("{} to load", file.filename().string()));
  };
  load(dataDir / "absent.png");
  // A missing file still ends the routine, but leaves the image without a sprite.
  EXPECT_FALSE(image.sprite);
  load(engine::Resources::ofThisProgram() / "art/app_icon.png");
  EXPECT_TRUE(image.sprite);
}

TEST_F(Utilities, TheFrameRateShows) {
  canvas().add<ShowFPS>();
  wait(1.2f);
  EXPECT_EQ(canvas().find("fps")->get<Text>()->text, "FPS:60.00");
}

TEST(FlightPaths, LeaveOutTheirStartAndEndExactly) {
  const Vec3 start{0, 0, 0}, end{8, 0, 0};
  // Halfway along, 0.5 * (4, 8) + 0.25 * (8, 0) = (4, 4). The start is left out, and the last
  // point is the end itself, without rounding.
  EXPECT_THAT(Belizer::GetBeizerList(start, {4, 8, 0}, end, 2), ElementsAre(Vec3(4, 4, 0), end));
  // With two control points the halfway point is 0.375 * (0, 8) + 0.375 * (8, 8) + 0.125 * (8, 0)
  // = (4, 6).
  EXPECT_THAT(Belizer::CreatThreeBezierCurve(start, end, {0, 8, 0}, {8, 8, 0}, 2),
              ElementsAre(Vec3(4, 6, 0), end));
  // Two legs in one list: a single point back to the start, then two points to the end. Halfway on
  // the second leg, x = 0.5 * 8 + 0.25 * 8 = 6.
  EXPECT_THAT(Belizer::GetRewardBeizerList(end, end, start, 1, end, 2),
              ElementsAre(start, Vec3(6, 0, 0), end));
  EXPECT_TRUE(Belizer::GetBeizerList(start, start, end, 0).empty());
}

}  // namespace
