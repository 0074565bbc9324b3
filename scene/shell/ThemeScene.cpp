/*
 * Builds the landscape behind the game, the animation that changes it for a new section, and the
 * ambient particles. Two landscapes lie on top of each other under a colour wash and a title card,
 * and the "Switch" clip times all four, calling back into `UITheme` for the colours and for the
 * end. The particles are only registered here as named templates, to be made when a theme asks for
 * one. The layers are drawn in the order in which `buildTheme` creates them.
 */
#include "foundation/GameMusic.h"
#include "scene/kit/Kit.h"
#include "scene/shell/ShellScene.h"
#include "shell/UIControl.h"
#include "shell/UITheme.h"

using namespace kit;

namespace {

Image& landscape(Node& parent, std::string name) {
  auto& image = sheet(parent, std::move(name)).add<Image>();
  image.fit = Image::Fit::Cover;
  return image;
}

/// Particles that are born anywhere on the screen, few and faint enough not to distract from the board.
void addAmbience(const std::string& name, std::string_view picture, Particles::Options options) {
  // The picture and the prewarming are added to this function's own copy of the options. The
  // template copies them once more, since it runs after this call has returned. Prewarming lets a
  // field start out populated instead of filling up from nothing.
  options.sprite = Sprite{picture};
  options.prewarm = true;
  world().templates.add(UITheme::particleTemplate(name), [options](Node& parent) -> Node& {
    Node& field = sheet(parent, "ambient");
    field.add<Particles>(options);
    playOnShow(field, fadeIn(field, 1));
    return field;
  });
}

void addAmbiences() {
  // Shared by the kinds that drift down: 270 degrees is straight down, so 245 to 275 leans
  // slightly to one side. `rate` and `life` together set how crowded the screen gets: snow at 7 a
  // second, living 7 seconds on average, keeps about 49 flakes alive, leaves at 1.6 only about 11.
  const auto falling = [](std::vector<Color> colors, float rate, Particles::Range size) {
    return Particles::Options{.colors = std::move(colors),
                              .rate = rate,
                              .life = {5, 9},
                              .size = size,
                              .endScale = 0.7f,
                              .speed = {60, 130},
                              .direction = {245, 275},
                              .sway = 36};
  };
  addAmbience("motes", "art/fx/glow",
              {.colors = {Color::hex(0xFFF3C4, 0.7f)},
               .rate = 3,
               .life = {4, 8},
               .size = {20, 50},
               .speed = {12, 40},
               .direction = {50, 130},
               .sway = 24,
               .additive = true});
  addAmbience("stars", "art/fx/sparkle",
              {.colors = {Color::white(0.75f), Color::hex(0xFFE9A8, 0.75f)},
               .rate = 4,
               .life = {1.5f, 3},
               .size = {18, 44},
               .speed = {0, 8},
               .spin = {-30, 30}});
  addAmbience("snow", "art/ambient/flake", falling({Color::white(0.8f)}, 7, {12, 30}));
  addAmbience("leaves", "art/ambient/leaf",
              falling({Color::hex(0xF2A93B, 0.8f), Color::hex(0xE0702F, 0.8f), Color::hex(0xB5CF5A, 0.8f)},
                      1.6f, {34, 56}));
  addAmbience("petals", "art/ambient/petal",
              falling({Color::hex(0xFFD3E2, 0.85f), Color::white(0.8f)}, 2.4f, {24, 42}));
}

// The card stays hidden until the switch clip shows it. Its three texts are created empty, and the
// theme keeps pointers to them so that they can be filled for each section.
Node& buildCard(UITheme& theme) {
  Node& card = hidden(group(theme.node(), {.name = "chapterCard", .at = {0, 160}, .size = {1120, 760}}));
  halo(card, {.at = {0, 40}, .size = {1500, 1500}}, Color::white(0.4f));
  twinkles(card, {.size = {1240, 1200}});
  Node& plate =
      shape(card, palette::night.withAlpha(0.7f), {.name = "plate", .size = {1120, 640}}, 72).node();
  plate.get<Image>()->stroke = {5, Color::white(0.7f)};
  Node& medal =
      shape(plate, palette::cream, {.name = "medal", .size = {220, 220}, .anchor = anchor::top}).node();
  medal.get<Image>()->stroke = {10, palette::gold};
  icon(medal, "map", {.size = {150, 150}});

  theme.bigTitle = &label(plate, "", {.name = "chapter", .at = {0, 130}, .size = {980, 80}},
                          {.size = 58, .color = palette::gold, .spacing = 8});
  theme.secTitle = &heading(plate, "", {.name = "section", .at = {0, 0}, .size = {1000, 170}},
                            {.size = 136, .color = palette::white, .spacing = 3});
  shape(plate, Color::white(0.5f), {.name = "rule", .at = {0, -115}, .size = {420, 6}});
  theme.information = &label(plate, "", {.name = "levels", .at = {0, -200}, .size = {900, 80}},
                             {.size = 58, .color = palette::white, .spacing = 3});
  return card;
}

/// The chapter's colours wash over the old landscape, and thin out to show the new one behind the card.
Clip sectionSwitch(UITheme& theme, Node& card) {
  // The wash is at its strongest, 0.92, from 0.45 to 1.1 s. The new landscape fades in between
  // 0.45 and 0.95 s, within that window, so the change is hardly seen. The card is fully opaque
  // from 0.6 to 2.7 s and gone at 3. Moving one of these times means checking the others. The clip
  // never touches `gameBkg`, which is what shows again once `next` is hidden.
  constexpr float end = 3;
  Node& wash = theme.gradientBkg->node();
  Node& next = theme.nextBkg->node();
  return Clip{}
      .show(0, wash)
      .alpha(wash, {{0, 0}, {0.45f, 0.92f}, {1.1f, 0.92f}, {2, 0}})
      .event(0.45f, [&theme] { theme.colorTween(); })
      .show(0.45f, next)
      .add(fadeIn(next, 0.5f), 0.45f)
      .show(0.35f, card)
      .event(0.35f, [] { playSound(GameMusic::TITLE_IN); })
      .alpha(card, {{0.35f, 0}, {0.6f, 1}, {end - 0.3f, 1}, {end, 0}})
      .scale(card, {{0.35f, 0.7f}, {0.8f, 1, Ease::OutBack}, {end - 0.3f, 1}, {end, 1.08f}})
      .event(end - 0.3f, [] { playSound(GameMusic::TITLE_OUT); })
      .hide(end, card)
      .hide(end, wash)
      .hide(end, next)
      .event(end, [&theme] { theme.aniEnd(); });
}

}  // namespace

void buildTheme(const Stage& stage, UIControl& control) {
  auto& theme = screen<UITheme>(stage.layer(Layer::Theme), "theme");
  Node& view = sheet(theme.node(), "view");
  theme.gameBkg = &landscape(view, "landscape");
  // Created after `gameBkg`, so it covers the old landscape as it fades in.
  theme.nextBkg = &hidden(landscape(view, "nextLandscape"));
  theme.particaleTra = &sheet(theme.node(), "particles");
  theme.gradientBkg = &hidden(sheet(theme.node(), "wash").add<Image>());
  theme.gradientBkg->gradient = Image::Gradient{};

  // `sectionSwitch` dereferences `gradientBkg` and `nextBkg`, so both must be set by now. The card
  // is made after the wash and therefore lies in front of it.
  theme.anim->triggered("Switch", sectionSwitch(theme, buildCard(theme)));
  // This second animator sits on `view`, so the slight swell to 1.025 takes both landscapes along
  // and leaves particles, wash and card still.
  theme.animator = &view.add<Animator>();
  theme.animator->triggered("Open", pulse(view, 1.025f, 2.4f));
  addAmbiences();
  control.uITheme = &theme;
}
