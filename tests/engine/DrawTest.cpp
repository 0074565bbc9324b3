#include <span>

#include "engine/device/Files.h"
#include "engine/host/Offscreen.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

/// Draws on black, at half a pixel to the unit.
class DrawTest : public WorldTest {
 protected:
  DrawTest() { world().resize(screen / 2.f); }

  template <class T, class... Args>
  T& place(Vec2 at, Vec2 size, Args... args) {
    Node& node = canvas().addChild("graphic");
    node.anchoredPosition = at;
    node.setSize(size);
    return node.add<T>(args...);
  }
  float redAt(Vec2 at) { return offscreen.colorAt(canvas().toScreen(at)).r; }

  static constexpr float tolerance = 0.02f;
  Offscreen offscreen{screen / 2.f};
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

}  // namespace
