#include <span>

#include "engine/device/Files.h"
#include "engine/draw/Batch.h"
#include "engine/host/Display.h"
#include "engine/host/Offscreen.h"
#include "engine/ui/Cover.h"
#include "scene/kit/Kit.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/WorldTest.h"
#include "tools/driver/Screens.h"

using namespace engine;

namespace {

/// Draws on black, at half a pixel to the unit unless told another size.
class DrawTest : public WorldTest {
 protected:
  explicit DrawTest(Vec2 pixels = screen / 2.f) : pixels(pixels) { world().resize(pixels); }

  template <class T, class... Args>
  T& place(Vec2 at, Vec2 size, Args... args) {
    Node& node = canvas().addChild("graphic");
    node.anchoredPosition = at;
    node.setSize(size);
    return node.add<T>(args...);
  }
  float redAt(Vec2 at) { return offscreen.colorAt(canvas().toScreen(at)).r; }
  /// What was drawn last, at points `step` apart over `area` of the canvas, column by column.
  std::vector<Color> colorsOver(const Rect& area, float step) {
    std::vector<Color> seen;
    for (float x = area.min.x; x <= area.max.x; x += step)
      for (float y = area.min.y; y <= area.max.y; y += step)
        seen.push_back(offscreen.colorAt(canvas().toScreen({x, y})));
    return seen;
  }
  /// Each channel at each point within `tolerance` of the other's.
  static void expectAlike(const std::vector<Color>& one, const std::vector<Color>& other, float tolerance) {
    ASSERT_EQ(one.size(), other.size());
    for (std::size_t at = 0; at < one.size(); ++at)
      for (const auto& [a, b] :
           {std::pair{one[at].r, other[at].r}, {one[at].g, other[at].g}, {one[at].b, other[at].b}})
        ASSERT_NEAR(a, b, tolerance) << "at point " << at;
  }

  /// A glow or a shadow below `flock`, which may draw such soft graphics first.
  Node& addSoft(Node& flock, Vec2 at, float size, Color color, bool additive = true) {
    Image& soft = place<Image>(at, {size, size});
    soft.node().setParent(flock);
    soft.sprite = Sprite{"art/fx/glow"};
    soft.color = color;
    soft.additive = additive;
    soft.withinDisc = soft.soft = true;
    return soft.node();
  }
  /// What was drawn last over `area` looks as the flock does with its soft graphics drawn in place.
  void expectAsDrawnInPlace(Node& flock, const Rect& area) {
    const std::vector<Color> gathered = colorsOver(area, 20);
    flock.drawsSoftFirst = false;
    offscreen.draw();
    expectAlike(gathered, colorsOver(area, 20), 4.f / 255);
  }

  static constexpr float tolerance = 0.02f;
  const Vec2 pixels;
  Offscreen offscreen{pixels};
};

TEST_F(DrawTest, TranslucentShapesAndLinesDoNotOverlapThemselves) {
  Image& tile = place<Image>({0, 0}, {200, 200});
  tile.color = Color::white(0.5f);
  tile.radius = 60;
  tile.lip = 20;
  tile.shadow = {20, {0, -10}, Color::white()};
  Line& line = place<Line>({0, 400}, {0, 0});
  line.color = Color::white(0.5f);
  line.width = 40;
  line.points = {{-200, 0}, {0, 0}, {-100, 150}};
  offscreen.draw();
  for (const Vec2 at : {Vec2{0, 0}, {0, -90}, {-100, 400}, {-10, 400}, {-4, 410}, {8, 394}})
    EXPECT_NEAR(redAt(at), 0.5f, tolerance) << at.x << ", " << at.y;
  EXPECT_NEAR(redAt({0, -110}), 0.375f, tolerance);
  EXPECT_GT(redAt({0, -130}), 0.1f);
  EXPECT_EQ(redAt({-98, 98}), 0);
}

TEST_F(DrawTest, ARingFillsClockwiseFromTheTop) {
  Image& ring = place<Image>({0, 0}, {400, 400});
  ring.color = Color::white(0);
  ring.radius = Image::round;
  ring.stroke = {40, Color::white()};
  ring.fill = Image::Fill::Radial;
  for (const float amount : {0.2f, 0.5f, 0.7f}) {
    ring.fillAmount = amount;
    offscreen.draw();
    EXPECT_EQ(redAt({20, 20}), 0);
    for (const float turn : {0.05f, 0.3f, 0.45f, 0.6f, 0.8f, 0.95f})
      EXPECT_EQ(redAt(polar(90 - 360 * turn, 180)), turn < amount ? 1 : 0) << amount << " at " << turn;
  }
}

TEST_F(DrawTest, SkipsOnlyWhatAnOpaqueScreenHides) {
  Image& behind = place<Image>({0, 0}, {600, 600});
  behind.color = {1, 0, 0};
  behind.additive = true;  // So that it takes a call of its own.
  Image& curtain = place<Image>({0, 0}, canvas().size() + 20.f);
  curtain.color = Color::black();
  place<Image>({0, 200}, {50, 50}).color = {1, 0, 0};
  offscreen.draw();
  EXPECT_EQ(offscreen.drawCalls(), 1);
  EXPECT_EQ(redAt({0, 200}), 1);

  curtain.node().alpha = 0.5f;
  offscreen.draw();
  EXPECT_NEAR(redAt({0, 0}), 0.5f, tolerance);

  curtain.node().alpha = 1;
  curtain.node().anchoredPosition.x = canvas().size().x / 2 + 100;
  offscreen.draw();
  EXPECT_EQ(redAt({0, 0}), 1);
}

TEST_F(DrawTest, ClipsAndAddsLight) {
  place<Image>({0, 0}, {600, 600}).color = {0.4f, 0, 0};
  Node& frame = place<HitArea>({0, 100}, {200, 200}).node();
  frame.clips = true;
  Image& light = place<Image>({0, 0}, {600, 600});
  light.color = {0.4f, 0, 0};
  light.additive = true;
  light.node().setParent(frame);
  offscreen.draw();
  EXPECT_NEAR(redAt({0, 150}), 0.8f, tolerance);
  EXPECT_NEAR(redAt({0, -50}), 0.4f, tolerance);
}

TEST_F(DrawTest, AGlowCutToItsDiscLooksAsItDidOnItsSquare) {
  struct Case {
    Image::Fit fit;
    Vec2 size;
    float degrees;
  };
  for (const auto& [fit, size, degrees] :
       {Case{Image::Fit::Contain, {300, 200}, 0}, Case{Image::Fit::Stretch, {300, 200}, 30},
        Case{Image::Fit::Contain, {260, 260}, 45}}) {
    SCOPED_TRACE(fmt::format("{} by {} turned {}", size.x, size.y, degrees));
    Image& glow = place<Image>({0, 0}, size);
    glow.sprite = Sprite{"art/fx/glow"};
    glow.fit = fit;
    glow.color = Color::hex(0xFFD870, 0.9f);
    glow.additive = true;
    glow.node().rotation.z = degrees;
    std::array<std::vector<Color>, 2> seen;
    for (const bool cut : {false, true}) {
      glow.withinDisc = cut;
      offscreen.draw();
      seen.at(cut) = colorsOver({Vec2{-180}, Vec2{180}}, 6);
    }
    EXPECT_GT(seen[1][seen[1].size() / 2].r, 0.5f) << "the middle of the disc";
    expectAlike(seen[0], seen[1], 1.5f / 255);
    glow.node().destroy();
  }
}

TEST_F(DrawTest, SoftGlowsAndShadowsDrawnFirstAtAQuarterOfTheResolutionLookAsDrawnInPlace) {
  place<Image>({0, 0}, canvas().size()).color = {0.3f, 0.3f, 0.5f};
  Node& flock = canvas().addChild("flock");
  for (const float x : {-120.f, 60.f}) {
    addSoft(flock, {x + 10, -30}, 260, Color::black(0.4f), false);
    addSoft(flock, {x, 0}, 380, Color::hex(0xFFD870, 0.6f));
  }
  place<Image>({-120, 0}, {80, 80}).node().setParent(flock);
  std::array<std::vector<Color>, 2> seen;
  for (const bool gathered : {false, true}) {
    flock.drawsSoftFirst = gathered;
    offscreen.draw();
    seen.at(gathered) = colorsOver({{-300, -250}, {300, 250}}, 10);
  }
  expectAlike(seen[0], seen[1], 4.f / 255);
  EXPECT_EQ(redAt({-120, 0}), 1) << "the figure over its glow";
  EXPECT_FALSE(offscreen.drawChanges()) << "the same picture of the glows, so the same frame";
  flock.child(1).scale = Vec3{1.1f};
  EXPECT_TRUE(offscreen.drawChanges()) << "a glow that grows";
  EXPECT_FALSE(offscreen.drawChanges());
}

// A butterfly that flies across a flock that sits has the glows of the others filled once, not each frame,
// and its own laid over them, where it is now.
TEST_F(DrawTest, SoftGlowsThatKeepTheirPlaceAreFilledOnceWhileOneMovesOverThem) {
  place<Image>({0, 0}, canvas().size()).color = {0.3f, 0.3f, 0.5f};
  Node& flock = canvas().addChild("flock");
  flock.drawsSoftFirst = true;
  const Color glow = Color::hex(0xFFD870, 0.6f);
  for (const float x : {-400.f, 0.f, 400.f}) addSoft(flock, {x, 300}, 300, glow);
  Node& flier = addSoft(flock, {-256, -300}, 300, glow);
  const auto moved = [&](float x) {
    flier.anchoredPosition.x = x;
    offscreen.draw();
    return offscreen.pixelsFilled();
  };
  // By steps of a cell of the picture on the screen, so that it is laid over the same number of cells.
  constexpr float cell = 64;
  moved(-256);
  const float first = moved(-256 + cell);
  std::vector<float> after;
  for (float x = -256 + 2 * cell; x <= 256; x += cell) after.push_back(moved(x));
  // Each glow fills some 1,100 pixels of the picture, a quarter of its size along each axis.
  for (const float filled : after) EXPECT_LT(filled, first - 3000) << "the glows that sit filled again";
  expectAsDrawnInPlace(flock, {{-500, -450}, {500, 450}});
}

// Over a landscape that keeps still, the glows and shadows filled on the processor are laid over its picture
// there too, so that the renderer copies the screen once for both; a glow that flies moves over it alone.
TEST_F(DrawTest, SoftGlowsOverAStillLandscapeAreLaidOverItsPictureBeforeTheScreenIsCopied) {
  place<Image>({0, 0}, canvas().size()).color = {0.3f, 0.3f, 0.5f};
  place<Image>({0, 200}, canvas().size()).color = Color::hex(0x80C060, 0.5f);
  Node& flock = canvas().addChild("flock");
  const Color glow = Color::hex(0xFFD870, 0.6f);
  for (const float x : {-400.f, 0.f, 400.f}) {
    addSoft(flock, {x + 10, 270}, 260, Color::black(0.4f), false);
    addSoft(flock, {x, 300}, 300, glow);
  }
  // Upwards, so that it leaves rows of the screen that it was laid over.
  Node& flier = addSoft(flock, {-300, -1000}, 300, glow);
  const float screenPixels = pixels.x * pixels.y;
  flock.drawsSoftFirst = true;
  for (int frame = 0; frame < 8; ++frame) {
    flier.anchoredPosition += Vec2{70, 250};
    offscreen.draw();
    if (frame > 3) {
      EXPECT_LE(offscreen.pixelsLaid(), screenPixels) << "the glows laid over the screen's copy";
    }
  }
  expectAsDrawnInPlace(flock, {{-600, -1000}, {600, 1000}});
}

TEST_F(DrawTest, ATurnedPictureClearAtItsEdgesLooksTheSameWithoutASmoothOutline) {
  place<Image>({0, 0}, {400, 400}).color = Color::hex(0x2060A0);
  Image& wing = place<Image>({0, 0}, {240, 160});
  wing.sprite = Sprite{"art/fx/glow"};
  wing.fit = Image::Fit::Stretch;
  wing.color = Color::hex(0xFF8040, 0.9f);
  for (const Vec3 turn : {Vec3{0, 0, 30}, Vec3{0, 60, 20}, Vec3{20, 65, -40}}) {
    SCOPED_TRACE(fmt::format("turned {} {} {}", turn.x, turn.y, turn.z));
    wing.node().rotation = turn;
    std::array<std::vector<Color>, 2> seen;
    std::array<int, 2> triangles{};
    for (const bool clear : {false, true}) {
      wing.clearEdges = clear;
      offscreen.draw();
      triangles.at(clear) = offscreen.triangles();
      seen.at(clear) = colorsOver({Vec2{-150}, Vec2{150}}, 5);
    }
    EXPECT_LE(triangles[1] + 20, triangles[0]) << "no outline";
    expectAlike(seen[0], seen[1], 1.5f / 255);
  }
}

TEST_F(DrawTest, APictureClearAtItsEdgesIsDrawnOnlyAroundWhatShowsOfItAndLooksTheSame) {
  place<Image>({0, 0}, {600, 600}).color = Color::hex(0x2060A0);
  Image& picture = place<Image>({0, 0}, {0, 0});
  struct Case {
    const char* sprite;
    Vec2 size;
    Image::Fit fit;
    Vec3 turn;
    float mostShare;  ///< Of the pixels that its rectangle would fill.
  };
  // Turned, the picture is compared with its smooth-edged rectangle, which only the body is clear along.
  for (const auto& [sprite, size, fit, turn, mostShare] :
       {Case{"art/butterfly/0/wing0", {145, 235}, Image::Fit::Stretch, Vec3{0}, 0.65f},
        Case{"art/butterfly/0/body0", {270, 480}, Image::Fit::Stretch, Vec3{0, 55, 20}, 0.5f},
        Case{"art/butterfly/0/body0", {180, 320}, Image::Fit::Stretch, Vec3{0, 0, -30}, 0.5f},
        Case{"art/butterfly/0/body0", {400, 320}, Image::Fit::Contain, Vec3{0}, 0.5f},
        Case{"art/butterfly/0/wing0", {150, 150}, Image::Fit::Cover, Vec3{0}, 0.85f}}) {
    SCOPED_TRACE(fmt::format("{} {}x{} turned {} {}", sprite, size.x, size.y, turn.y, turn.z));
    picture.sprite = Sprite{sprite};
    picture.node().sizeDelta = size;
    picture.fit = fit;
    picture.node().rotation = turn;
    std::array<std::vector<Color>, 2> seen;
    std::array<float, 2> filled{};
    for (const bool clear : {false, true}) {
      picture.clearEdges = clear;
      offscreen.draw();
      filled.at(clear) = offscreen.pixelsFilled();
      seen.at(clear) = colorsOver({Vec2{-250}, Vec2{250}}, 3);
    }
    picture.node().alpha = 0;
    offscreen.draw();
    const float behind = offscreen.pixelsFilled();
    picture.node().alpha = 1;
    EXPECT_LE(filled[1] - behind, mostShare * (filled[0] - behind));
    expectAlike(seen[0], seen[1], 1.5f / 255);
  }
}

TEST_F(DrawTest, TilesAndLettersShareOneCallAndOutliveAFullAtlas) {
  place<Image>({0, 0}, {100, 100}).color = Color::black();
  Text& letter = place<Text>({0, 0}, {0, 0});
  letter.text = "I";
  letter.fontSize = 500;
  letter.node().scale = {0.5f, 0.5f, 0};
  offscreen.draw();
  EXPECT_EQ(offscreen.drawCalls(), 1);

  for (char huge = '!'; huge <= '~'; ++huge) {
    Text& filler = place<Text>({0, 900}, {0, 0});
    filler.text = std::string(1, huge);
    filler.fontSize = 1000;
  }
  offscreen.draw();
  EXPECT_GT(offscreen.drawCalls(), 1);
  EXPECT_EQ(redAt({0, 0}), 1);
  EXPECT_EQ(redAt({40, 0}), 0);
}

// Screens that come and go, each with round tiles of sizes of its own beside one that stays, fill the
// pictures' room in the atlas twice over: those of the screens left behind make room, and the tile that stays
// is never dropped. A screen that comes back draws its tiles anew, not from where others have taken their
// place.
TEST_F(DrawTest, ScreensLeftBehindMakeRoomForTheNextInTheAtlasAndNoneIsShownFromAPlaceTaken) {
  place<Image>({0, 0}, screen).color = {0.2f, 0.6f, 0.3f};
  const auto tile = [&](Vec2 at, float size) -> Image& {
    Image& made = place<Image>(at, {size, size});
    made.color = {0.9f, 0.6f, 0.2f};
    made.radius = size / 2;
    made.shadow = {16, {0, -6}, Color::black(0.5f)};
    return made;
  };
  tile({0, 700}, 400);
  std::vector<Node*> screens;
  for (int each = 0; each < 12; ++each) {
    Node& shown = canvas().addChild("screen");
    for (int column = 0; column < 3; ++column) {
      const float size = 380 + 16.f * static_cast<float>(each) + 6.f * static_cast<float>(column);
      tile({-400.f + 400.f * static_cast<float>(column), -300}, size).node().setParent(shown);
    }
    shown.setActive(false);
    screens.push_back(&shown);
  }
  // Placed elsewhere in the atlas, an edge may be filtered a few steps of a channel apart; a picture shown
  // from a place that another has taken is wrong by far more.
  const auto pixelsAmiss = [&] {
    const Bitmap kept = offscreen.picture();
    Offscreen direct{pixels};
    direct.draw();
    const Bitmap drawn = direct.picture();
    int amiss = 0;
    for (std::size_t each = 0; each < kept.pixels.size(); ++each) {
      const glm::ivec4 apart = glm::abs(glm::ivec4{kept.pixels[each]} - glm::ivec4{drawn.pixels[each]});
      amiss += std::max({apart.r, apart.g, apart.b}) > 16 ? 1 : 0;
    }
    return amiss;
  };
  const int before = offscreen.atlasRefills();
  for (const int shown : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}) {
    screens.at(shown)->setActive(true);
    for (int frame = 0; frame < 20; ++frame) {
      step();
      offscreen.drawChanges();
    }
    EXPECT_EQ(pixelsAmiss(), 0) << "screen " << shown;
    screens.at(shown)->setActive(false);
  }
  EXPECT_EQ(offscreen.atlasRefills() - before, 0);
}

// Cells of a board, each a face with a lip and a soft shadow under a stroked frame, on a green ground.
TEST_F(DrawTest, ShapesDrawnAlikeTakeFewTrianglesAndKeepTheirColours) {
  const Color ground{0.2f, 0.6f, 0.3f};
  const Color face{0.9f, 0.6f, 0.2f};
  const Color stroke{0.1f, 0.1f, 0.8f};
  place<Image>({0, 0}, screen).color = ground;
  std::vector<Node*> cells;
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 3; ++row) {
      const Vec2 at{-480.f + 320.f * static_cast<float>(column), 400.f * static_cast<float>(row - 1)};
      Image& tile = place<Image>(at, {200, 160});
      tile.color = face;
      tile.radius = 30;
      tile.lip = 12;
      tile.shadow = {20, {0, -8}, Color::black(0.5f)};
      Image& frame = place<Image>(at, {200, 160});
      frame.color = Color::white(0);
      frame.radius = 30;
      frame.stroke = {8, stroke};
      cells.push_back(&tile.node());
    }
  const auto colorAt = [&](Vec2 at) { return offscreen.colorAt(canvas().toScreen(at)); };
  const auto expectColor = [&](Vec2 at, Color expected, float alpha) {
    const Color seen = colorAt(at);
    const Color wanted = ground.towards(expected, alpha);
    EXPECT_NEAR(seen.r, wanted.r, tolerance) << at.x << ", " << at.y;
    EXPECT_NEAR(seen.g, wanted.g, tolerance) << at.x << ", " << at.y;
    EXPECT_NEAR(seen.b, wanted.b, tolerance) << at.x << ", " << at.y;
  };
  for (const float alpha : {1.f, 0.5f}) {
    for (Node* cell : cells) cell->alpha = alpha;
    offscreen.draw();
    EXPECT_LT(offscreen.triangles(), 50 * 12) << alpha;  // Not some 500 for each cell.
    for (const Node* cell : cells) {
      const Vec2 centre = cell->anchoredPosition;
      expectColor(centre, face, alpha);
      expectColor(centre + Vec2{0, 76}, stroke, 1);
      expectColor(centre + Vec2{40, -86}, face.darker(0.25f), alpha);
      expectColor(centre + Vec2{150, 0}, ground, 1);
      // The shadow fades out evenly below the lip.
      const Color shadows[] = {colorAt(centre + Vec2{0, -96}), colorAt(centre + Vec2{0, -106}),
                               colorAt(centre + Vec2{0, -116})};
      EXPECT_LT(shadows[0].g, shadows[1].g);
      EXPECT_LT(shadows[1].g, shadows[2].g);
      EXPECT_LT(shadows[2].g, ground.g);
    }
  }
}

// A bare outline's picture is clear inside, so its middle slice would only blend nothing over the cell.
TEST_F(DrawTest, ShapesHalfAPixelApartEachLookAsDrawnAlone) {
  const auto tileAt = [&](Vec2 at) -> Image& {
    Image& tile = place<Image>(at, {100, 100});
    tile.color = {1, 0, 0};
    tile.radius = 30;
    return tile;
  };
  // At half a pixel to the unit, the second lies half a pixel off the grid that the first lies on.
  Image& first = tileAt({-300, 0});
  tileAt({301, 0});
  offscreen.draw();
  first.node().setActive(false);
  Offscreen alone{screen / 2.f};
  alone.draw();
  for (float x = 240; x < 362; x += 1)
    for (const float y : {-45.f, 0.f, 45.f}) {
      const auto pixel = canvas().toScreen({x, y});
      ASSERT_NEAR(offscreen.colorAt(pixel).r, alone.colorAt(pixel).r, tolerance) << x << ", " << y;
    }
}

TEST_F(DrawTest, AnOutlineWithoutAFaceSkipsItsClearInside) {
  const Color ground{0.2f, 0.6f, 0.3f};
  const Color stroke{0.1f, 0.1f, 0.8f};
  place<Image>({0, 0}, screen).color = ground;
  std::vector<Image*> frames;
  for (int column = 0; column < 4; ++column) {
    Image& frame = place<Image>({-480.f + 320.f * static_cast<float>(column), 0}, {200, 160});
    frame.radius = 30;
    frame.stroke = {8, stroke};
    frames.push_back(&frame);
  }
  const auto trianglesWithFace = [&](Color face) {
    for (Image* frame : frames) frame->color = face;
    offscreen.draw();
    return offscreen.triangles();
  };
  const int faint = trianglesWithFace(Color::white(0.01f));
  EXPECT_EQ(trianglesWithFace(Color::white(0)), faint - 2 * static_cast<int>(frames.size()));
  for (const Image* frame : frames) {
    const Vec2 centre = frame->node().anchoredPosition;
    const Color inside = offscreen.colorAt(canvas().toScreen(centre));
    EXPECT_NEAR(inside.g, ground.g, tolerance);
    const Color rim = offscreen.colorAt(canvas().toScreen(centre + Vec2{0, 76}));
    EXPECT_NEAR(rim.b, stroke.b, tolerance);
    EXPECT_NEAR(rim.g, stroke.g, tolerance);
  }
}

TEST_F(DrawTest, LandscapesDoNotPileUp) {
  Image& backdrop = place<Image>({0, 0}, screen * 2.f);
  const std::vector<std::string> landscapes = world().resources.list("bg_image");
  ASSERT_GE(landscapes.size(), 14);
  for (const std::string& landscape : std::span(landscapes).first(14)) {
    backdrop.sprite = Sprite(landscape);
    offscreen.draw();
    EXPECT_LT(offscreen.textureBytes(), 160U << 20U);
  }
}

TEST_F(DrawTest, AScreenshotDecodesAsASpriteAndRubbishDoesNot) {
  place<Image>({0, 500}, {400, 400});
  offscreen.draw();
  offscreen.savePng(dataDir / "shot.png");
  const std::string bytes = *readFile(dataDir / "shot.png");
  canvas().child(0).setActive(false);
  Image& copy = place<Image>({0, 0}, screen / 2.f);
  copy.sprite = Sprite::decode(bytes);
  EXPECT_EQ(copy.sprite.size(), screen / 2.f);
  offscreen.draw();
  EXPECT_EQ(redAt({0, 250}), 1);
  EXPECT_EQ(redAt({0, -250}), 0);

  EXPECT_FALSE(Sprite::decode(bytes.substr(0, 60)));
  EXPECT_FALSE(Sprite::decode(std::string{bytes}.replace(bytes.size() / 2, 4, "harm")));
  EXPECT_FALSE(Sprite::decode("\xFF\xD8\xFF rubbish"));
  expectLoggedError("Unknown sprite");
  EXPECT_FALSE(Sprite("art/none"));
}

TEST_F(DrawTest, ParticlesRunOutAndBurstAgainWhenReactivated) {
  Particles& sparks =
      place<Particles>({0, 0}, {0, 0}, Particles::Options{.burst = 5, .life = {1, 1}, .speed = {0, 0}});
  const auto redAfter = [&](float seconds) {
    wait(seconds);
    offscreen.draw();
    return redAt({0, 0});
  };
  EXPECT_EQ(redAfter(0.3f), 1);
  EXPECT_EQ(redAfter(1), 0);
  sparks.setActive(false);
  sparks.setActive(true);
  EXPECT_EQ(redAfter(0.3f), 1);
}

TEST_F(DrawTest, HidesWhatAnOpaqueShapeOrPhotographCoversWhollyAndNothingElse) {
  // It takes a call of its own, so the calls tell whether it was drawn.
  Image& covered = place<Image>({0, 0}, {40, 40});
  covered.color = {1, 0, 0};
  covered.additive = true;
  Image& front = place<Image>({0, 0}, {400, 400});
  front.color = Color::black();
  front.radius = 40;
  offscreen.draw();
  EXPECT_EQ(offscreen.drawCalls(), 1);
  front.sprite = Sprite{"bg_image/UI1"};
  front.fit = Image::Fit::Cover;
  front.radius = 0;
  offscreen.draw();
  EXPECT_EQ(offscreen.drawCalls(), 1);
  front.node().setSize(canvas().size());  // To the very edges of the screen.
  covered.node().setSize(canvas().size());
  offscreen.draw();
  EXPECT_EQ(offscreen.drawCalls(), 1);
  front.node().setSize({400, 400});
  covered.node().setSize({40, 40});
  front.sprite = {};
  front.radius = 40;

  struct Case {
    const char* name;
    std::function<void()> change;
    Vec2 probe;  ///< Where it shows.
    bool shows = true;
  };
  const Case cases[] = {
      // No pixel of it need show, but one pixel wide the shape is not wholly opaque.
      {"only under the soft rim",
       [&] {
         covered.node().setSize({40, 2});
         covered.node().anchoredPosition = {0, 197};
       },
       {0, 197},
       false},
      {"partly covered",
       [&] {
         covered.node().anchoredPosition = {195, 0};
       },
       {210, 0}},
      {"in a rounded corner",
       [&] {
         covered.node().anchoredPosition = {180, 180};
       },
       {195, 195}},
      {"behind a translucent shape", [&] { front.color = Color::black(0.5f); }, {0, 0}},
      {"behind a fading node", [&] { front.node().alpha = 0.5f; }, {0, 0}},
      {"behind a turned shape",
       [&] {
         covered.node().anchoredPosition = {170, 170};
         front.node().rotation = {0, 0, 30};
       },
       {185, 185}},
      {"behind a picture with holes",
       [&] {
         covered.node().anchoredPosition = {170, 170};
         front.sprite = Sprite{"art/icon/coin"};
       },
       {185, 185}},
  };
  for (const Case& each : cases) {
    covered.node().anchoredPosition = {0, 0};
    covered.node().setSize({40, 40});
    front.color = Color::black();
    front.node().alpha = 1;
    front.node().rotation = Vec3{0};
    front.sprite = {};
    each.change();
    offscreen.draw();
    EXPECT_EQ(offscreen.drawCalls(), 2) << each.name;
    if (each.shows) {
      EXPECT_GT(redAt(each.probe), 0.1f) << each.name;
    }
  }
}

TEST_F(DrawTest, TheStillSceneBehindADialogIsKeptAsAPictureOnlyWhileItStaysTheSame) {
  place<Image>({0, 0}, screen).color = Color::white(0.2f);
  Image& behind = place<Image>({0, 300}, {200, 200});
  behind.color = {1, 0, 0};
  behind.radius = 30;
  place<Image>({0, 0}, screen).color = Color::black(0.5f);
  Image& dialog = place<Image>({0, -300}, {200, 200});
  dialog.color = {1, 0, 0};
  const auto expectLooks = [&](Vec2 red, int frame) {
    EXPECT_NEAR(redAt(red), 0.5f, tolerance) << frame;
    EXPECT_NEAR(redAt(red + Vec2{-99, 99}), 0.1f, tolerance) << frame;
    EXPECT_EQ(redAt({0, -300}), 1) << frame;
  };
  // The dialog moves as it opens.
  for (int frame = 0; frame < 5; ++frame) {
    dialog.node().anchoredPosition.y = -300.f + static_cast<float>(frame);
    offscreen.draw();
    expectLooks({0, 300}, frame);
  }
  EXPECT_EQ(offscreen.drawCalls(), 2);  // The picture of what lies behind, and the dialog.
  offscreen.savePng(dataDir / "kept.png");
  Offscreen direct{screen / 2.f};
  direct.draw();
  direct.savePng(dataDir / "direct.png");
  EXPECT_EQ(readFile(dataDir / "kept.png"), readFile(dataDir / "direct.png"));

  behind.node().anchoredPosition.x = 300;
  offscreen.draw();
  expectLooks({300, 300}, 0);
  EXPECT_NEAR(redAt({0, 300}), 0.1f, tolerance);
}

TEST_F(DrawTest, ManySmallShapesBehindWhatMovesAreKeptAsAPictureThoughTheyCoverLittle) {
  // Turned, so that each is a mesh of its own rather than one of the pictures that upright shapes share.
  for (int each = 0; each < 3000; ++each) {
    const int row = each / 60;
    const Vec2 at{static_cast<float>(each % 60) * 20 - 600, static_cast<float>(row) * 20 - 500};
    Image& shape = place<Image>(at, {4, 4});
    shape.color = Color::white(0.5f);
    shape.node().rotation.z = 30;
  }
  Image& mover = place<Image>({0, 700}, {100, 100});
  mover.additive = true;  // So that it takes a call of its own.
  for (int frame = 0; frame < 5; ++frame) {
    mover.node().anchoredPosition.x += 1;
    offscreen.draw();
  }
  EXPECT_LT(offscreen.triangles(), 100);
}

TEST_F(DrawTest, ShapesThatStayTheSameBetweenWhatMovesAreLaidOverItFromAPictureThatLooksAsDrawingThemDoes) {
  Image& beneath = place<Image>({0, 0}, {600, 600});
  beneath.color = {1, 0, 0};
  beneath.additive = true;  // So that it takes a call of its own.
  // Translucent, so that the picture must show them over whatever moves beneath. Turned, so that each is a
  // mesh of its own.
  for (int each = 0; each < 3000; ++each) {
    const int row = each / 60;
    const Vec2 at{static_cast<float>(each % 60) * 20 - 600, static_cast<float>(row) * 20 - 500};
    Image& shape = place<Image>(at, {12, 12});
    shape.color = {0.2f, 0.6f, 1, 0.5f};
    shape.node().rotation.z = 30;
  }
  Image& above = place<Image>({0, 700}, {100, 100});
  above.additive = true;
  const auto move = [&] {
    beneath.node().anchoredPosition.x += 7;
    above.node().anchoredPosition.x += 1;
  };
  for (int frame = 0; frame < 5; ++frame) {
    move();
    offscreen.draw();
  }
  EXPECT_LT(offscreen.triangles(), 100);
  move();
  offscreen.draw();
  Offscreen direct{screen / 2.f};
  direct.draw();
  for (float x = -610; x < 610; x += 37)
    for (float y = -510; y < 510; y += 41) {
      const auto pixel = canvas().toScreen({x, y});
      const Color kept = offscreen.colorAt(pixel);
      const Color drawn = direct.colorAt(pixel);
      constexpr float rounding = 2.5f / 255;
      ASSERT_NEAR(kept.r, drawn.r, rounding) << x << ", " << y;
      ASSERT_NEAR(kept.g, drawn.g, rounding) << x << ", " << y;
      ASSERT_NEAR(kept.b, drawn.b, rounding) << x << ", " << y;
    }
}

/// A dialog over a scene whose stars twinkle on their own, and whose tile may move on its own, on a screen
/// of each shape that the game is played at.
class HeldSceneTest : public DrawTest, public testing::WithParamInterface<glm::ivec2> {
 protected:
  HeldSceneTest() : DrawTest(GetParam()) {
    shade.color = Color::black(0.5f);
    shade.holdsSceneBehind = true;
    panel.color = {1, 0, 0};
  }

  bool stillBeneath() { return world().state<Cover>().holds(stars.node()); }
  void settle() {
    for (int frame = 0; frame < 5; ++frame) {
      step();
      offscreen.drawChanges();
    }
  }
  /// Against a picture drawn afresh. Two atlases that were filled in another order give their pictures
  /// other places, whose filtering may round a pixel of an edge the other way: that differs by one step of
  /// a channel, where a seam, an offset or another scale differs by many.
  void expectLooksAsDrawnAfresh(const char* name) {
    const Bitmap kept = offscreen.picture();
    Offscreen direct{pixels};
    direct.draw();
    const Bitmap drawn = direct.picture();
    ASSERT_FALSE(kept.empty()) << name;
    ASSERT_EQ(kept.size, drawn.size) << name;
    int differing = 0;
    for (std::size_t each = 0; each < kept.pixels.size(); ++each) {
      const Bitmap::Pixel a = kept.pixels[each];
      const Bitmap::Pixel b = drawn.pixels[each];
      const glm::ivec4 apart = glm::abs(glm::ivec4{a} - glm::ivec4{b});
      const int most = std::max({apart.r, apart.g, apart.b});
      ASSERT_LE(most, 1) << name << " at pixel " << each % static_cast<std::size_t>(kept.size.x) << ", "
                         << each / static_cast<std::size_t>(kept.size.x);
      differing += most > 0 ? 1 : 0;
    }
    // An edge rounded the other way all along its length is as far as filtering goes.
    EXPECT_LT(differing, 2 * (kept.size.x + kept.size.y)) << name;
  }

  Particles& stars = place<Particles>(
      {0, 500}, {900, 400},
      Particles::Options{.rate = 30, .prewarm = true, .life = {50, 50}, .size = {30, 30}, .speed = {40, 40}});
  Image& tile = place<Image>({0, -700}, {100, 100});
  Image& shade = place<Image>({0, 0}, canvas().size());
  Image& panel = place<Image>({0, -200}, {300, 300});
};

TEST_P(HeldSceneTest, DecorationHoldsStillBehindASettledBackdropAndAllElseBeneathShowsAtOnce) {
  struct Case {
    const char* name;
    std::function<void()> eachFrame;
    bool drawn;        ///< In the last of three frames.
    bool stillBehind;  ///< Afterwards.
  };
  float shrink = 2;
  const Case cases[] = {
      {"nothing", [] {}, false, true},
      {"a tile beneath that moves by itself", [&] { tile.node().anchoredPosition.x += 10; }, true, true},
      {"the dialog in front", [&] { panel.node().anchoredPosition.x += 10; }, true, true},
      {"a backdrop that fades as it closes", [&] { shade.node().alpha -= 0.1f; }, true, false},
      {"a backdrop gone", [&] { shade.node().setActive(false); }, true, false},
      {"a parent of the backdrop that fades", [&] { canvas().alpha -= 0.1f; }, true, false},
      {"a backdrop that hardly dims", [&] { shade.color = Color::black(0.3f); }, true, false},
      {"a backdrop that is not a dialog's", [&] { shade.holdsSceneBehind = false; }, true, false},
      {"stars in front of the backdrop", [&] { stars.node().setSiblingIndex(3); }, true, false},
      {"another screen size", [&] { world().resize(screen / (shrink += 1)); }, true, false},
  };
  for (const Case& each : cases) {
    world().resize(pixels);
    canvas().alpha = 1;
    tile.node().anchoredPosition = {0, -700};
    panel.node().anchoredPosition = {0, -200};
    shade.node().setActive(true);
    shade.node().alpha = 1;
    shade.color = Color::black(0.5f);
    shade.holdsSceneBehind = true;
    stars.node().setSiblingIndex(0);
    settle();
    ASSERT_TRUE(stillBeneath()) << each.name;
    ASSERT_FALSE(offscreen.drawChanges()) << each.name;
    bool drawn = false;
    for (int frame = 0; frame < 3; ++frame) {
      each.eachFrame();
      step();
      drawn = offscreen.drawChanges();
    }
    EXPECT_EQ(drawn, each.drawn) << each.name;
    EXPECT_EQ(stillBeneath(), each.stillBehind) << each.name;
    offscreen.draw();
    expectLooksAsDrawnAfresh(each.name);
  }
}

TEST_P(HeldSceneTest, AnEndlessLoopHoldsStillBehindASettledBackdropUnlessItCallsOnOrIsLeft) {
  Node& tileNode = tile.node();
  auto& animator = tileNode.add<Animator>();
  int laps = 0;
  animator.state("Sway", Clip{}.rotate(tileNode, {{0, 0}, {0.5f, 10}, {1, 0}}).show(0.5f, tileNode))
      .loop()
      .initial();
  animator
      .triggered("Count", Clip{}.rotate(tileNode, {{0, 0}, {0.5f, 10}, {1, 0}}).event(0.5f, [&] { ++laps; }))
      .loop();
  animator.triggered("Leave", Clip{}.rotate(tileNode, {{0, 45}}));
  settle();
  const auto drawnIn = [&](int frames) {
    int drawn = 0;
    for (int frame = 0; frame < frames; ++frame) {
      step();
      drawn += offscreen.drawChanges() ? 1 : 0;
    }
    return drawn;
  };
  EXPECT_EQ(drawnIn(40), 0) << "a loop that only shows what it moves";
  animator.setTrigger("Count");
  EXPECT_GT(drawnIn(70), 30) << "a loop whose event the game may wait on";
  EXPECT_GE(laps, 1);
  animator.setTrigger("Leave");
  step();
  EXPECT_FLOAT_EQ(tileNode.rotation.z, 45) << "a trigger out of a held loop";
  EXPECT_TRUE(stillBeneath());
}

TEST_P(HeldSceneTest, DecorationMovesOnWhileNothingIsDrawn) {
  settle();
  ASSERT_TRUE(stillBeneath());
  // Not seen to go, since nothing is drawn.
  shade.node().setActive(false);
  step(2);
  EXPECT_FALSE(stillBeneath());
  shade.node().setActive(true);
  step(2);
  EXPECT_FALSE(stillBeneath());
}

TEST_P(HeldSceneTest, TheHeldSceneIsDrawnOnceIntoTheKeptPictureAndMovesOnOnceTheDialogCloses) {
  settle();
  for (int frame = 0; frame < 3; ++frame) {
    step();
    panel.node().rotation.z += 1;
    EXPECT_TRUE(offscreen.drawChanges());
  }
  EXPECT_EQ(offscreen.drawCalls(), 2) << "the picture of the scene and its backdrop, and the dialog over it";
  expectLooksAsDrawnAfresh("a dialog that turns");

  shade.node().setActive(false);
  int drawn = 0;
  for (int frame = 0; frame < 10; ++frame) {
    step();
    drawn += offscreen.drawChanges() ? 1 : 0;
  }
  EXPECT_EQ(drawn, 10);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HeldSceneTest, testing::ValuesIn(screenShapes),
                         [](const auto& shape) { return shapeName(shape.param); });

TEST_F(DrawTest, DrawsAFrameOnlyWhenItWouldLookDifferent) {
  Image& tile = place<Image>({0, 0}, {200, 200});
  tile.radius = 30;
  Text& label = place<Text>({0, 400}, {600, 100});
  label.text = "A";
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a colour",
       [&] {
         tile.color = {1, 0, 0};
       }},
      {"a place", [&] { tile.node().anchoredPosition.x += 2; }},
      {"a text", [&] { label.text = "B"; }},
      {"a fade", [&] { canvas().alpha = 0.9f; }},
      {"a node gone", [&] { label.node().setActive(false); }},
      {"the screen's size", [&] { world().resize(screen / 4.f); }},
  };
  offscreen.draw();
  for (const auto& [name, change] : changes) {
    EXPECT_FALSE(offscreen.drawChanges()) << "before " << name;
    change();
    step();
    EXPECT_TRUE(offscreen.drawChanges()) << name;
  }
}

TEST(Batch, SkipsAFrameThatLooksTheSameUnlessATextureChangedInPlace) {
  constexpr int side = 8;
  const sdl::Owned<SDL_Surface> surface{
      SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888)};
  const sdl::Owned<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
  ASSERT_TRUE(renderer);
  const sdl::Owned<SDL_Texture> texture{
      SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1)};
  const auto paint = [&](Uint32 argb) { SDL_UpdateTexture(texture.get(), nullptr, &argb, sizeof argb); };
  const auto shown = [&] {
    Uint32 argb = 0;
    const SDL_Rect centre{side / 2, side / 2, 1, 1};
    SDL_RenderReadPixels(renderer.get(), &centre, SDL_PIXELFORMAT_ARGB8888, &argb, sizeof argb);
    return argb;
  };
  Batch batch{*renderer};
  Mesh quad;
  quad.addQuad({{0, 0}, {side, side}}, Color::white());
  std::uint64_t generation = 0;
  const auto drawFrame = [&] {
    batch.beginFrame({0, 0, side, side});
    batch.add(quad, {.clip = {{0, 0}, {side, side}}}, {texture.get()});
    return batch.endFrame(true, generation);
  };
  constexpr Uint32 red = 0xFFFF0000;
  constexpr Uint32 green = 0xFF00FF00;
  constexpr Uint32 blue = 0xFF0000FF;
  paint(red);
  // Enough frames for the still call to be kept as a picture.
  for (int frame = 0; frame < 4; ++frame) drawFrame();

  struct Case {
    const char* name;
    std::function<void()> change;
    bool drawn;
    Uint32 shows;
  };
  const Case cases[] = {
      {"nothing", [] {}, false, red},
      // As when a texture is dropped for room, and a new one takes its handle.
      {"a texture changed in place, and the generation with it",
       [&] {
         paint(green);
         ++generation;
       },
       true, green},
      {"the same again", [] {}, false, green},
      {"a texture changed in place once more", [&] { paint(blue), ++generation; }, true, blue},
  };
  for (const Case& each : cases) {
    each.change();
    EXPECT_EQ(drawFrame(), each.drawn) << each.name;
    EXPECT_EQ(shown(), each.shows) << each.name;
  }
}

/// A batch on a renderer that draws into textures, as the window's does, and so keeps runs of calls that stay
/// the same between calls that move as pictures of their own.
class KeptRunTest : public testing::Test {
 protected:
  static constexpr int side = 64;
  static constexpr Rect everywhere{{0, 0}, {side, side}};

  KeptRunTest() {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer(), &info);
    software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    constexpr Uint32 opaqueWhite = 0xFFFFFFFF;
    SDL_UpdateTexture(white.get(), nullptr, &opaqueWhite, sizeof opaqueWhite);
  }
  SDL_Renderer* renderer() const { return display.renderer(); }
  /// In plain colour, unless a texture is given.
  void add(Rect rect, Color color, Batch::Material material = {}) {
    Mesh quad;
    quad.addQuad(rect, color);
    if (!material.texture) material.texture = white.get();
    batch.add(quad, {.clip = everywhere}, material);
  }
  /// The red in the middle of the screen, in steps of 1/255.
  int redShown() const {
    Uint32 argb = 0;
    const SDL_Rect centre{side / 2, side / 2, 1, 1};
    SDL_RenderReadPixels(renderer(), &centre, SDL_PIXELFORMAT_ARGB8888, &argb, sizeof argb);
    return static_cast<int>((argb >> 16) & 0xFF);
  }
  /// Frames in which a small square at the corner moves, beneath or above the rest.
  void drawFrames(int count, const std::function<void()>& rest) {
    for (int frame = 0; frame < count; ++frame, ++moves) {
      batch.beginFrame({0, 0, side, side});
      const float shift = static_cast<float>(moves % 2);
      add({{shift, 0}, {shift + 4, 4}}, Color::white());
      rest();
      batch.endFrame(true, generation);
    }
  }

  Offscreen startsTheVideo{{side, side}};
  Display display{"", {side, side}, SDL_WINDOW_HIDDEN, 0};
  Batch batch{*renderer()};
  const sdl::Owned<SDL_Texture> white{
      SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1)};
  bool software = false;
  std::uint64_t generation = 0;
  int moves = 0;
};

TEST_F(KeptRunTest, AKeptRunIsDrawnAfreshOnceATextureItShowsHasChangedInPlace) {
  ASSERT_FALSE(software) << "only a renderer that draws into textures keeps runs";
  const sdl::Owned<SDL_Texture> texture{
      SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1)};
  const auto paint = [&](Uint32 argb) { SDL_UpdateTexture(texture.get(), nullptr, &argb, sizeof argb); };
  const auto withPicture = [&] { add(everywhere, Color::white(), {texture.get()}); };
  paint(0xFF400000);
  drawFrames(5, withPicture);
  ASSERT_EQ(batch.drawCalls(), 2) << "the square, and the picture of the run over it";
  // As when a texture is dropped for room, and a new one takes its handle.
  paint(0xFFC00000);
  ++generation;
  drawFrames(1, withPicture);
  EXPECT_EQ(redShown(), 0xC0);
  drawFrames(4, withPicture);
  EXPECT_EQ(redShown(), 0xC0);
}

// A run is drawn into a clear picture, which is then laid over what lies beneath. Added light composes so
// too, but only while it stays short of white: drawn in place, it is added to what lies beneath and clamped
// before a translucent call over it dims both; in the picture, that call dims the light alone.
TEST_F(KeptRunTest, LightAddedOverWhatMovesLooksAsDrawnInPlaceThoughItPassesWhite) {
  ASSERT_FALSE(software) << "only a renderer that draws into textures keeps runs";
  struct Case {
    const char* name;
    float beneath;
    float light;
  };
  for (const Case& each : {Case{"short of white", 0.2f, 0.3f}, Case{"past white", 0.8f, 0.6f}}) {
    int shift = 0;
    const auto scene = [&] {
      // Beneath, moving.
      const float x = static_cast<float>(++shift % 2);
      add({{x - 1, 0}, {x + side, side}}, {each.beneath, 0, 0});
      add(everywhere, {each.light, 0, 0}, {nullptr, SDL_BLENDMODE_ADD});
      add(everywhere, Color::black(0.5f));
    };
    batch.forget();
    drawFrames(1, scene);
    const int inPlace = redShown();
    drawFrames(5, scene);
    EXPECT_NEAR(redShown(), inPlace, 2) << each.name;
  }
}

TEST_F(DrawTest, DrawsEveryFrameOfATweenAndEachBlinkOfTheCaret) {
  Image& tile = place<Image>({0, 0}, {200, 200});
  tween::moveAnchored(tile.node(), {400, 0}, 0.5f);
  int drawn = 0;
  for (int frame = 0; frame < 25; ++frame) {
    step();
    drawn += offscreen.drawChanges() ? 1 : 0;
  }
  EXPECT_EQ(drawn, 25);
  step(10);
  offscreen.drawChanges();
  step();
  EXPECT_FALSE(offscreen.drawChanges());
  tile.node().setActive(false);

  TextInput& field = kit::textField(canvas(), "Name", {});
  field.onTap({});
  ASSERT_TRUE(field.focused());
  // Two seconds: the caret shows for 0.6 s of each.
  int blinks = 0;
  bool shown = field.caret->activeInScene();
  for (int frame = 0; frame < 120; ++frame) {
    step();
    const bool blinked = field.caret->activeInScene() != std::exchange(shown, field.caret->activeInScene());
    const bool drew = offscreen.drawChanges();
    EXPECT_EQ(drew, blinked) << "at frame " << world().time.frame;
    blinks += blinked ? 1 : 0;
  }
  EXPECT_GE(blinks, 3);
}

}  // namespace
