#include <algorithm>
#include <vector>

#include "engine/draw/Atlas.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

class AtlasTest : public WorldTest {
 protected:
  static Glyph letter(char32_t character) { return world().fonts().glyph(Face::Body, character); }

  const sdl::Owned<SDL_Surface> surface{
      SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)};
  const sdl::Owned<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
  int drawnBeforeReuse = 0;
  Atlas atlas{*renderer, true, [this] { ++drawnBeforeReuse; }};
};

// A board whose cells keep changing leaves pictures behind, which must not take the words' letters with them
// when they begin again, nor a long text the pictures with it. Of the pictures, a page that no frame shows
// any more makes room without a word, and one in use only once what was gathered with it is drawn.
TEST_F(AtlasTest, ThePicturesAndTheGlyphsEachBeginAgainAloneWhenTheirRoomIsFull) {
  const Atlas::Entry kept = atlas.glyph(letter('A'), 40, 0);
  const std::uint64_t glyphs = atlas.glyphGeneration();
  const std::uint64_t pictures = atlas.pictureGeneration();
  constexpr glm::ivec2 picture{300, 300};
  std::vector<Atlas::Placed> placed;
  for (int page = 0; page < Atlas::pages; ++page) {
    const auto at = atlas.placePicture(picture);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->page, page) << "one to a page";
    EXPECT_GE(at->at.y, Atlas::side - Atlas::pictureRows) << "beneath the glyphs";
    EXPECT_LE(at->at.y + picture.y, Atlas::side);
    placed.push_back(*at);
  }
  EXPECT_EQ(atlas.pictureGeneration(), pictures) << "empty pages had nothing to drop";

  // The last page's picture is no longer shown; the others are, in every frame.
  for (std::uint64_t frame = 0; frame < Atlas::idleFrames; ++frame) {
    atlas.endFrame();
    for (int page = 0; page + 1 < Atlas::pages; ++page) EXPECT_TRUE(atlas.showPicture(placed.at(page)));
  }
  const auto intoIdle = atlas.placePicture(picture);
  ASSERT_TRUE(intoIdle);
  EXPECT_EQ(intoIdle->page, Atlas::pages - 1);
  EXPECT_FALSE(atlas.holds(placed.back()));
  for (int page = 0; page + 1 < Atlas::pages; ++page) EXPECT_TRUE(atlas.holds(placed.at(page))) << page;
  EXPECT_EQ(drawnBeforeReuse, 0);
  EXPECT_EQ(atlas.refills(), 0);

  // Every page in use: the one shown longest ago begins again, once the calls gathered are drawn.
  const auto intoUsed = atlas.placePicture(picture);
  ASSERT_TRUE(intoUsed);
  EXPECT_FALSE(atlas.holds(placed.at(intoUsed->page)));
  EXPECT_EQ(std::ranges::count_if(placed, [&](const auto& each) { return atlas.holds(each); }),
            Atlas::pages - 2);
  EXPECT_EQ(drawnBeforeReuse, 1);
  EXPECT_EQ(atlas.refills(), 1);
  EXPECT_EQ(atlas.glyphGeneration(), glyphs);
  EXPECT_EQ(atlas.glyph(letter('A'), 40, 0).uv, kept.uv);

  const std::uint64_t picturesNow = atlas.pictureGeneration();
  for (char32_t huge = '!'; huge <= '~' && atlas.glyphGeneration() == glyphs; ++huge)
    EXPECT_LE(atlas.glyph(letter(huge), 500, 0.2f).uv.min.y, 1 - float{Atlas::pictureRows} / Atlas::side);
  EXPECT_NE(atlas.glyphGeneration(), glyphs);
  EXPECT_EQ(atlas.pictureGeneration(), picturesNow);
  EXPECT_EQ(drawnBeforeReuse, 2);
  EXPECT_EQ(atlas.refills(), 2);

  // Sizes stop at 512 pixels to the em and outlines at half an em, so the tallest letter fits among the
  // glyphs at any screen.
  for (const char32_t tall : {U'\u00C5', U'|', U'g'})
    EXPECT_FALSE(atlas.glyph(letter(tall), 5000, 1).box.empty()) << static_cast<int>(tall);
  EXPECT_FALSE(atlas.placePicture({picture.x, Atlas::pageSize.y + 1}));
  EXPECT_EQ(atlas.pictureGeneration(), picturesNow) << "nothing dropped for what can never fit";
}

}  // namespace
