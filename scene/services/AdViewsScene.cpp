#include "scene/services/AdViewsScene.h"

#include <cmath>

#include "scene/Stage.h"
#include "scene/kit/Kit.h"
#include "services/AdViews.h"

using namespace kit;

namespace {

constexpr const char* product = "Skylark Balloon Tours";
constexpr Color deepSky = Color::hex(0x1D5FC4);
constexpr Vec2 posterSize{1100, 1300};

/// Plays the clip whenever the node shows, although the game's time stands still.
Animator::State& playInRealTime(Node& node, Clip clip) {
  auto& animator = node.add<Animator>();
  animator.unscaled = true;
  return animator.state("Play", std::move(clip)).initial();
}

void testMark(Node& parent, const Place& place) {
  Node& pill = shape(parent, palette::gold, place).node();
  // The lettering follows the pill: 56% of its height, so a pill of 70 gets a size of about 39.
  heading(pill, "TEST AD", {.size = place.size - Vec2{30, 0}},
          {.size = place.size.y * 0.56f, .color = palette::brown, .spacing = 2});
}

Node& buildBanner(Node& parent, const AdViews::Banner& ad) {
  // Used as both anchor and pivot, so the strip lies flush against the top or bottom edge.
  const Vec2 edge = ad.atTop ? anchor::top : anchor::bottom;
  Image& strip = shape(parent, palette::white,
                       {.name = "banner", .size = {0, bannerHeight - 10}, .anchor = edge, .pivot = edge}, 0);
  strip.gradient = {palette::night, deepSky, true};
  strip.hitTarget = true;
  Node& node = strip.node();
  // Stretches the strip between the left and right edges of its parent. The width of 0 given above
  // is then added to the parent's width, so the banner always spans it.
  node.anchorMin.x = 0;
  node.anchorMax.x = 1;
  // The callback is copied, because `ad` is a reference to an argument that is gone once
  // showBanner returns.
  node.add<Button>().onClick.add([clicked = ad.clicked] { notify(clicked); });

  picture(node, Sprite{"art/ads/balloon"}, {.at = {-520, 0}, .size = {110, 116}});
  heading(node, product, {.at = {-50, 22}, .size = {760, 64}},
          {.size = 52, .color = palette::white, .align = Align::Left});
  label(node, "A sample banner from " + ad.network, {.at = {-50, -32}, .size = {760, 44}},
        {.size = 32, .color = palette::lilac, .align = Align::Left});
  testMark(node, {.at = {480, 0}, .size = {230, 70}});
  playInRealTime(node, fadeIn(node));
  return node;
}

/// Balloons over hills. Returns the nearest one, for a video to fly.
Node& buildPoster(Node& parent, const Callback& clicked) {
  Button& poster = pressable(parent, {.name = "poster", .at = {0, 130}, .size = posterSize});
  poster.onClick.add([clicked] { notify(clicked); });
  Image& sky = picture(*poster.face, Sprite{"art/ads/valley"}, {.size = posterSize});
  sky.radius = 56;
  sky.stroke = {8, palette::white};

  // Two nodes for each balloon: the inner one bobs all the time, and the outer one is returned so
  // that a video can move and scale it without the two motions fighting over one node.
  const auto balloon = [&](Vec2 at, float size, float period) -> Node& {
    Node& flight = group(sky.node(), {.at = at});
    Node& basket = picture(flight, Sprite{"art/ads/balloon"}, {.size = {size, size * 1.3f}}).node();
    // The swing grows with the balloon: about 7 for a size of 150 and 22 for 480.
    playInRealTime(basket, bob(basket, size / 22, period)).loop();
    return flight;
  };
  balloon({-370, 130}, 150, 3.4f);
  balloon({380, -30}, 200, 2.9f);
  heading(sky.node(), product, {.at = {0, 520}, .size = {980, 130}}, {.size = 100, .color = palette::white});
  label(sky.node(), "See the world from a basket", {.at = {0, 415}, .size = {900, 70}},
        {.color = palette::white});
  return balloon({0, -30}, 480, 2.4f);
}

void addPlayback(Node& parent, Node& balloon, const AdViews::FullScreen& ad) {
  // Must be above zero, since the progress is divided by it; buildFullScreen checks this before
  // the call.
  const float length = ad.videoSeconds;
  Node& playback = group(parent, {.name = "playback", .at = {0, -690}});
  Text& status = heading(playback, "", {.name = "status", .at = {0, 20}, .size = {1000, 100}},
                         {.size = 68, .color = palette::white});
  Image& progress = bar(playback, {.at = {0, -90}, .size = {900, 44}}, palette::gold, palette::glass);
  Node& earned = hidden(group(playback, {.name = "earned", .at = {-330, 20}}));
  glyph(shape(earned, palette::green, {.size = {96, 96}}).node(), "check", palette::white,
        {.size = {56, 56}});

  // Rounding up keeps the countdown from showing 0 while the video still runs. With a length of 15
  // and 6.2 played, the bar is at 0.41 and the text says 9; at 14.9 it still says 1.
  const auto showPlayed = [&status, &progress, length](float played) {
    progress.fillAmount = played / length;
    status.text =
        played < length ? fmt::format("Reward in {}", std::ceil(length - played)) : "Reward earned!";
  };
  // The track runs linearly from 0 to `length` over `length` seconds, so its value is the number
  // of seconds played. The reward is reported at the very end, so an ad closed earlier never gets
  // there: its node, and this clip with it, is destroyed.
  playInRealTime(playback, Clip{}
                               .track(showPlayed, {{0, 0}, {length, length, Ease::Linear}})
                               .slide(balloon, {{0, {-260, -380}}, {length, {0, 0}}})
                               .scale(balloon, {{0, 0.45f}, {length, 1}})
                               .event(length, ad.playedToEnd)
                               .show(length, earned)
                               .add(popIn(earned), length));
}

/// Returns the button that closes it.
Button& buildFullScreen(Node& node, const AdViews::FullScreen& ad) {
  backdrop(node, palette::white).gradient = {palette::night, deepSky.darker(0.35f)};
  testMark(node, {.at = {200, -130}, .size = {280, 84}, .anchor = anchor::topLeft});
  Node& balloon = buildPoster(node, ad.clicked);
  if (ad.videoSeconds > 0) addPlayback(node, balloon, ad);
  else
    paragraph(node, "Close this ad to go on playing.", {.at = {0, -680}, .size = {1000, 140}},
              {.size = 56, .color = palette::white});
  label(node, fmt::format("A sample from {}. Nothing is being sold.", ad.network),
        {.at = {0, 110}, .size = {1100, 60}, .anchor = anchor::bottom},
        {.size = 38, .color = palette::groove});
  playInRealTime(node, Clip{}.alpha(node, {{0, 0.02f}, {0.2f, 1}}));
  return discButton(node, "close", palette::red,
                    {.at = {-130, -130}, .size = {130, 130}, .anchor = anchor::topRight});
}

// `banner_` and `fullScreen_` are null exactly when there is no such view on the screen.
class TestAdViews final : public AdViews {
 public:
  TestAdViews(Node& bannerLayer, Node& fullScreenLayer)
      : bannerLayer_(bannerLayer), fullScreenLayer_(fullScreenLayer) {}

  void showBanner(Banner banner) override {
    // Removes the old banner first, because `banner_` can hold only one and the old node would
    // otherwise stay on the layer.
    hideBanner();
    banner_ = &buildBanner(bannerLayer_, banner);
  }
  void hideBanner() override {
    // Does nothing without a banner, so it may be called at any time.
    if (banner_) std::exchange(banner_, nullptr)->destroy();
  }

  bool showFullScreen(FullScreen ad) override {
    // A second request is refused with false, and none of its callbacks is called.
    if (fullScreen_) return false;
    // Built hidden and activated only when complete, which is when its clips start.
    fullScreen_ = &hidden(sheet(fullScreenLayer_, ad.videoSeconds > 0 ? "testVideo" : "testAd"));
    // Creating this closure also stops the game: the exchange sets the time scale to 0 and keeps
    // the old value in the capture. With a scale of 1 before the ad, closing it puts back 1.
    const auto close = [this, closed = ad.closed, timeScale = std::exchange(world().time.scale, 0.f)] {
      // The pointer is cleared and the time scale restored before the callback runs, so a `closed`
      // handler that asks for another ad is not refused.
      std::exchange(fullScreen_, nullptr)->destroy();
      world().time.scale = timeScale;
      notify(closed);
    };
    Button& closer = buildFullScreen(*fullScreen_, ad);
    closer.onClick.add(close);
    // The back key closes the ad in the same way as the button.
    world().input.captureBack(closer, close);
    fullScreen_->setActive(true);
    return true;
  }

 private:
  Node& bannerLayer_;
  Node& fullScreenLayer_;
  Node* banner_ = nullptr;
  Node* fullScreen_ = nullptr;
};

}  // namespace

void buildAdViews(const Stage& stage) {
  Node& canvas = stage.serviceSheets.node();
  Node& bannerLayer = sheet(canvas, "bannerLayer");
  // Puts banners behind everything else on the canvas.
  bannerLayer.setSiblingIndex(0);
  world().provide<AdViews>(std::make_shared<TestAdViews>(bannerLayer, sheet(canvas, "fullScreenLayer")));
}
