/*
 * Builds the tips as pages of a single dialog. Each page is a hidden sheet on the shared slab,
 * entered in `dialog.panels` under its type together with its own animator, and it reshapes the
 * slab and sets the ribbon's title when it opens. Plain pages close the dialog with their button,
 * while the others hand the button out for an action of their own. Pictures that depend on the
 * moment, such as coin cells and the butterfly, are left as functions for `UITips` to call.
 */
#include "scene/kit/Kit.h"
#include "scene/kit/Logo.h"
#include "scene/shell/ShellScene.h"
#include "shell/UIControl.h"
#include "shell/UITips.h"

using namespace kit;

namespace {

// What tells one tip from another. `name` only names the node, while `type` is the key under which
// the page is found.
struct Wording {
  UITips::Type type;
  std::string name;
  std::string title;
  std::string text;
  std::string button = "GOT IT";
};

/// What a panel's own content is built on: its picture goes under `stage`.
struct Page {
  Node& node;
  Node& stage;
  Button& button;
};

// Position and size of the slab while a page is open.
struct Frame {
  Vec2 at;
  Vec2 size;
};
constexpr Frame ordinary{{0, 20}, {1040, 1180}};
/// Leaves the board in view.
constexpr Frame low{{0, -520}, {1040, 800}};

/// All tips share one slab and one ribbon; each adapts them as it appears.
Page addPage(const Dialog<UITips>& shared, const Wording& wording, const Frame& frame = ordinary) {
  Node& node = hidden(sheet(shared.panel, wording.name));
  // The 620 are 120 above the stage and 500 below it for text and button. The ordinary slab of
  // 1180 leaves a stage 560 high, centred 400 below the top edge; the low one of 800 leaves 180,
  // centred at 210.
  const float stageHeight = frame.size.y - 620;
  Node& stage = group(node, {.name = "stage",
                             .at = {0, -120 - stageHeight / 2},
                             .size = {920, stageHeight},
                             .anchor = anchor::top});
  paragraph(node, wording.text, {.at = {0, 375}, .size = {880, 200}, .anchor = anchor::bottom}, {.size = 52});
  Button& confirm = button(node, wording.button, {.name = "ok", .at = {0, 160}, .anchor = anchor::bottom});

  // Captures copies, because it runs when the page opens, long after `wording` and `shared` have
  // gone out of scope in the builders.
  const auto adapt = [shared, frame, title = wording.title] {
    shared.panel.anchoredPosition = frame.at;
    shared.panel.sizeDelta = frame.size;
    shared.title->text = title;
  };
  auto& animator = node.add<Animator>();
  // The slab is adapted at 0 and the picture pops in from 0.1, so it never grows on a slab that
  // still has the previous tip's size.
  animator.state("Open", Clip{}.event(0, adapt).add(popIn(stage, 0.4f), 0.1f)).initial();
  animator.triggered("Close", popOut(stage, 0.16f));
  shared.dialog.panels[wording.type] = {&node, &animator};
  return {node, stage, confirm};
}

// A page whose button does nothing but close the tip. Pages with another action call `addPage` and
// wire the button themselves.
Page addPlainPage(const Dialog<UITips>& shared, const Wording& wording, const Frame& frame = ordinary) {
  const Page page = addPage(shared, wording, frame);
  page.button.onClick.add([&tips = shared.dialog] { tips.btnCloseShow(); });
  return page;
}

// Adds the halo first and the twinkles last, so that the icon lies between them. Both scale with
// `side`: at 360 the halo is 612 square and the twinkles cover 648 by 360.
void showOff(Node& stage, std::string_view iconName, float y = 0, float side = 360) {
  halo(stage, {.at = {0, y}, .size = Vec2{side * 1.7f}});
  Node& prize = icon(stage, iconName, {.at = {0, y}, .size = Vec2{side}}).node();
  repeat(prize, bob(prize));
  twinkles(stage, {.at = {0, y}, .size = {side * 1.8f, side}});
}

/// A word whose letters at `revealed` appear, one after the other, over and over.
void demonstrate(Node& stage, std::string_view iconName, std::initializer_list<int> revealed) {
  constexpr std::string_view word = "WORDS";
  constexpr Vec2 side{130, 130};
  showOff(stage, iconName, 90, 300);
  Clip clip;
  // Index 2 is the middle of the five letters and lands on x = 0, so the tiles run from -292 to
  // 292. At 146 apart and 130 wide they leave gaps of 16.
  const auto spot = [&](int i) { return Place{.at = {static_cast<float>(i - 2) * 146, -195}, .size = side}; };
  for (int i = 0; i < std::ssize(word); ++i) shape(stage, palette::groove, spot(i), 24);
  // Each index must lie within the word. For {0, 2, 4} the letters start to pop at 0.4, 0.65 and
  // 0.9 s, hold together until 2.8 and shrink to nothing at 3. As every letter starts and ends at
  // scale 0, the clip repeats without a jump.
  for (float at = 0.4f; const int i : revealed) {
    // Scaling the parent makes the tile grow together with its letter; the empty groove behind
    // stays as it is.
    Node& tile = *letterTile(stage, word[i], spot(i), palette::orange, palette::white).node().parent();
    clip.scale(tile, {{0, 0}, {at, 0}, {at + 0.3f, 1, Ease::OutBack}, {2.8f, 1}, {3, 0}});
    at += 0.25f;
  }
  repeat(stage, clip);
}

void addBoosterTips(const Dialog<UITips>& shared) {
  const Wording hint{UITips::Hint, "hint", "HINT",
                     "Stuck? Tap the light bulb to reveal a letter on the board."};
  demonstrate(addPlainPage(shared, hint).stage, "hint", {0});
  const Wording hammer{UITips::Hammer, "hammer", "HAMMER",
                       "Tap the hammer, then pick any empty tile to reveal its letter."};
  demonstrate(addPlainPage(shared, hammer).stage, "hammer", {3});
  const Wording rocket{UITips::Rocket, "rocket", "ROCKET",
                       "Launch the rocket to reveal several letters at once!"};
  demonstrate(addPlainPage(shared, rocket).stage, "rocket", {0, 2, 4});

  const Wording bundle{UITips::Bundle, "bundle", "BOOSTERS",
                       "All boosters are unlocked! You will find them beside the letter wheel."};
  Node& stage = addPlainPage(shared, bundle).stage;
  twinkles(stage, {.size = {900, 480}});
  // The cards stand at -290, 0 and 290, and their width of 264 leaves gaps of 26.
  for (float x = -290; const auto& [name, caption] :
                       {std::pair{"hint", "Hint"}, {"hammer", "Hammer"}, {"rocket", "Rocket"}}) {
    Node& tile = card(stage, {.at = {x, 0}, .size = {264, 340}}, palette::sand).node();
    reward(tile, name, caption, {.size = {228, 260}}, palette::brown);
    x += 290;
  }
}

void addCoinTip(const Dialog<UITips>& shared) {
  UITips& tips = shared.dialog;
  const Wording coins{UITips::ExtraCoin, "coinCells", "BONUS WORD",
                      "Find the word on the coin tiles to collect its coins!"};
  // The low slab has a stage only 180 high, hence the smaller icon of 190.
  showOff(addPlainPage(shared, coins, low).stage, "coins", -10, 190);

  // Hangs from the dialog's own node and not from the slab, so the cells stay put when a page
  // moves or resizes the slab.
  tips.extraBlocksContent = &group(tips.node(), {.name = "board", .anchor = anchor::top});
  tips.blockPar = &group(*tips.extraBlocksContent, {.name = "cells"});
  playOnShow(*tips.blockPar, fadeIn(*tips.blockPar));
  // Every call builds a new cell with its own pulsing coin and returns the cell's root.
  tips.cellPicture = [](Node& parent) -> Node& {
    Image& cell = shape(parent, palette::white, {.name = "cell", .size = {94, 94}}, 14);
    cell.shadow = {20, {0, 0}, palette::gold.withAlpha(0.8f)};
    Node& coin = icon(cell.node(), "coin", {.size = {60, 60}}).node();
    repeat(coin, pulse(coin, 1.15f));
    return cell.node();
  };
}

void addModeTips(const Dialog<UITips>& shared) {
  UITips& tips = shared.dialog;
  const std::string quotes = "A new way to play: spell the missing words of famous quotes.";
  showOff(addPlainPage(shared, {UITips::Quote, "quote", "QUOTES", quotes}).stage, "quote");
  // Same words as the page before, but its button is not wired here; the dialog gets a pointer to
  // it instead.
  const Page onHome = addPage(shared, {UITips::QuoteOnHome, "quoteOnHome", "QUOTES", quotes});
  showOff(onHome.stage, "quote");
  tips.btnQuoteGuide_2 = &onHome.button;

  const Wording rank{UITips::Rank, "rank", "LEADERBOARD",
                     "Every level earns you brilliance. See how high you rank!", "SHOW ME"};
  showOff(addPlainPage(shared, rank).stage, "trophy");

  const Page butterflies =
      addPage(shared, {UITips::Butterflies, "butterflies", "BUTTERFLIES",
                       "You have collected enough pupas. A butterfly is ready to hatch!", "LET'S GO"});
  butterflies.button.onClick.add([&tips] { tips.btnGotToButterClick(); });
  // The stage is left empty here. It is the place for what `butterflyPicture` makes.
  tips.butterflySlot = &butterflies.stage;
  tips.butterflyPicture = [](Node& parent) -> Node& {
    Node& picture = group(parent, {.name = "butterfly"});
    showOff(picture, "butterfly");
    return picture;
  };
}

}  // namespace

void buildTips(const Stage& stage, UIControl& control) {
  const auto shared =
      dialog<UITips>(stage.layer(Layer::Tips), {.name = "tips", .title = "TIP", .size = ordinary.size});
  addBoosterTips(shared);
  addCoinTip(shared);
  addModeTips(shared);
  // Added after the pages, so that it lies in front of them and one button serves them all.
  shared.dialog.btnClose = &closeButton(shared.panel);
  control.uITips = &shared.dialog;
}
