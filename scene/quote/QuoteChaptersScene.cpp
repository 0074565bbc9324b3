/*
 * Builds the chapter list of quote mode. The list makes its rows from one template, and each row
 * carries two cards of the same extent: one with eight level buttons, one with the locked look.
 * Nothing here knows a chapter or a level; the builders only wire nodes into ListItem19 and
 * ListItem20, which are filled later. The finished screen is published through the UIControl.
 */
#include "quote/ListItem19.h"
#include "quote/ListItem20.h"
#include "quote/QuoteScreen.h"
#include "quote/UILevels_Challenge.h"
#include "scene/classic/PuzzleScene.h"
#include "scene/kit/Kit.h"
#include "scene/quote/QuoteScene.h"
#include "shell/UIControl.h"

using namespace kit;

namespace {

constexpr int levelsInRow = 8;
constexpr int mostLetters = 8;
constexpr Vec2 discSize{226, 226};

// Marks a level with a gold ring and a green play dot. The dot is a child of the ring, so hiding
// or pulsing the ring takes the dot along. The ring's fill is fully transparent, which leaves the
// letters below it visible.
void addShine(ListItem20& item, Node& disc) {
  Image& ring = hidden(shape(disc, Color::white(0), {.name = "current", .size = discSize + 22.f}));
  ring.stroke = {12, palette::gold};
  Node& mark = ring.node();
  Image& dot = shape(mark, palette::green, {.name = "dot", .at = {86, -86}, .size = {76, 76}});
  dot.stroke = {5, palette::white};
  glyph(dot.node(), "play", palette::white, {.size = {38, 38}});

  item.animator = &item.node().add<Animator>();
  // The two clips undo each other: "normal" hides the mark at once, while "shine" shows it at time
  // 0 and then pulses for as long as it loops.
  item.animator->triggered("normal", Clip{}.hide(0, mark));
  item.animator->triggered("shine", pulse(mark, 1.05f).show(0, mark)).loop();
}

Text& numberTag(Node& disc) {
  Image& tag = shape(disc, palette::violet, {.name = "tag", .at = {-82, 98}, .size = {100, 56}});
  tag.stroke = {4, palette::white};
  return label(tag.node(), "", {.name = "number", .size = {82, 50}}, {.size = 42, .color = palette::white});
}

ListItem20& buildLevelButton(Node& parent, int place) {
  // Four columns centred on the row: place 0 gives -1.5 * 274 = -411, place 3 gives 411, and place
  // 4 starts again at -411. Only x depends on the place; y is 0 for all eight.
  const float x = (static_cast<float>(place % 4) - 1.5f) * 274;
  Button& button = pressable(parent, {fmt::format("level{}", place), {x, 0}, discSize});
  auto& item = button.node().add<ListItem20>();
  item.btnClick = &button;
  Node& face = *button.face;

  // The open look covers the locked one.
  shape(face, Color::hex(0xA9A8D4), {.name = "locked", .size = discSize - 4.f});
  glyph(face, "lock", palette::ink.withAlpha(0.55f), {.at = {0, 58}, .size = {52, 52}});
  Image& disc = shape(face, palette::cream, {.name = "letters", .size = discSize});
  disc.lip = 8;
  // Everything of the open look is a child of this disc, so hiding levelContent alone uncovers the
  // grey disc and the lock. The grey disc is 4 units smaller, so no rim of it shows around the
  // open one.
  item.levelContent = &disc.node();
  // All the letter slots are made up front and start empty.
  for (int letter = 0; letter < mostLetters; ++letter)
    item.levelLetter.push_back(&wheelLetter(disc.node(), "", {}));
  item.r = 70;
  item.levelNameText = &label(face, "", {.name = "number"}, {.size = 50, .color = palette::night});
  addShine(item, disc.node());
  item.openNameText = &numberTag(disc.node());
  return item;
}

// Both looks of a row go through here, so they cover the same area. The card stretches with the
// row, 70 units in from the sides and 14 from top and bottom, and so follows whatever height the
// row is given.
Node& cardOf(Node& row, std::string name) {
  Image& card = shape(row, palette::night.withAlpha(0.74f), {.name = std::move(name)}, 56);
  card.stroke = {3, Color::white(0.25f)};
  card.node().stretch({70, 14});
  return card.node();
}

/// It fits the low first row too, which is the locked one of a player without any chapter.
void buildLockedLook(ListItem19& item) {
  Node& card = cardOf(item.node(), "locked");
  item.lockContent = &card;
  Node& lock = icon(card, "lock", {.at = {-400, 0}, .size = {230, 230}}).node();
  repeat(lock, wiggle(lock, 3));
  item.lockText = &label(card, "", {.name = "requirement", .at = {130, 80}, .size = {780, 80}},
                         {.size = 54, .color = palette::white});
  button(card, "PLAY", {.name = "toClassic", .at = {130, -52}, .size = {460, 140}})
      .onClick.add(ListItem19::GotoClassic);
}

// The template's recipe for one row. Both cards are built at once and neither is hidden here, so
// which one is seen is for ListItem19 to settle.
Node& buildRow(Node& parent) {
  auto& item = group(parent, {.name = "chapter"}).add<ListItem19>();
  item.unLockContent = &cardOf(item.node(), "levels");
  for (int place = 0; place < levelsInRow; ++place)
    item.items.push_back(&buildLevelButton(*item.unLockContent, place));
  buildLockedLook(item);
  return item.node();
}

Node& buildTitle(Node& parent) {
  Node& title = hidden(group(parent, {.name = "title"}));
  ribbon(title, "QUOTES", {.at = {0, 146}, .size = {620, 150}});
  return title;
}

}  // namespace

void buildQuoteChapters(Node& canvas, UIControl& control) {
  auto& chapters = screen<UILevels_Challenge>(canvas, "quoteChapters");
  Node& root = chapters.node();
  // The backdrop takes no presses by default. Here it must, or a tap beside the rows would go
  // through to the screen behind.
  quoteBackdrop(root).hitTarget = true;
  Node& content = sheet(root, "content");

  ListView& rows = list(content, {}, 10);
  rows.node().stretch();
  // The list reaches quoteOverhang above the content, up to a tall phone's edge. The top padding
  // adds the same 100, so the first row still begins 250 below the content's own top.
  rows.node().setOffsets({0, bannerHeight}, {0, quoteOverhang});
  rows.paddingTop = 250 + quoteOverhang;
  rows.paddingBottom = 40;
  rows.addTemplate(UILevels_Challenge::rowTemplate, buildRow);
  chapters.listView = &rows;
  chapters.title = &buildTitle(content);
  chapters.exitBtn = &discButton(content, "back", palette::violet, puzzle::inHeader(0, "back"));
  chapters.goBottomBtn =
      &discButton(content, "down", palette::violet,
                  {"toBottom", {-105, bannerHeight + 95}, {128, 128}, anchor::bottomRight});

  // A second tap must not reach a list that is on its way out.
  const auto takeInput = [&content](bool takes) { return [&content, takes] { content.takesInput = takes; }; };
  // Closing turns input off on the content node, and that lasts until "Open" turns it on again.
  // Both events sit at time 0, so they act before the fades have run.
  chapters.anim->state("Open", fadeIn(root, 0.25f).add(slideIn(content, {0, -90})).event(0, takeInput(true)));
  chapters.anim->state("Close", fadeOut(root).event(0, takeInput(false)));
  control.uILevels_Challenge = &chapters;
}
