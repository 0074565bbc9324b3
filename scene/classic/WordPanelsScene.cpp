/*
 * Builds two dialogs, the list of extra words and the dictionary, and hands them to `UIControl`
 * together with a node for the word database. Their rows, pages and dots are not made in advance:
 * each panel receives a builder function to call when it needs one, and a hidden pool where idle
 * ones can wait. Sizes shared with the panels' own code, such as `pageSize`, are taken from their
 * classes so that both sides agree.
 */
#include "classic/decor/TextParticale.h"
#include "classic/decor/textItem.h"
#include "classic/dictionary/DicScrollRect.h"
#include "classic/dictionary/ExistingDBScript.h"
#include "classic/dictionary/UIDictionary.h"
#include "classic/dictionary/UIDictionaryDot.h"
#include "classic/dictionary/UIDictionaryItem.h"
#include "classic/extras/ExtraItem.h"
#include "classic/extras/UIExtraWords.h"
#include "scene/classic/ClassicScene.h"
#include "scene/kit/Kit.h"
#include "shell/UIControl.h"

using namespace kit;

namespace {

// What is parked under a switched-off node doesn't show, so a piece needn't be switched off
// itself.
Node& pool(Node& parent, std::string name) { return hidden(group(parent, {.name = std::move(name)})); }

// Given to the panel as `info`, so its signature has to fit that member. The visible parts go on
// the button's face, while the item itself sits on the button's node.
ExtraItem& buildExtraWord(Node& parent) {
  constexpr Vec2 size{350, 80};
  Button& button = pressable(parent, {.name = "word", .size = size, .anchor = anchor::top});
  // The rows lie too close together for any margin.
  button.node().get<engine::HitArea>()->hitMargin = {10, 5};
  auto& item = button.node().add<ExtraItem>();
  item.btnclick = &button;
  shape(*button.face, palette::white, {.name = "pill", .at = {0, 2}, .size = size - Vec2{0, 6}}).lip = 4;
  item.coin = &icon(*button.face, "coin", {.at = {42, 1}, .size = {58, 58}, .anchor = anchor::left}).node();
  // The coin ends 71 units from the left edge and this text begins at 89, so a full line doesn't
  // touch it.
  item.info = &heading(*button.face, "", {.name = "text", .at = {32, 1}, .size = {236, 70}},
                       {.size = 54, .align = Align::Left, .spacing = 2});
  return item;
}

Node& buildLittleWheel(Node& parent, Vec2 at) {
  Image& disc = shape(parent, palette::white, {.name = "wheel", .at = at, .size = {250, 250}});
  disc.stroke = {7, palette::groove};
  auto& ring = disc.node().add<textItem>();
  ring.r = 68;
  // The letters are all created in the middle of the disc and handed to `textItem` in this order.
  for (const char* letter : {"N", "E", "W"})
    ring.levelLetter.push_back(&wheelLetter(disc.node(), letter, {}, {.size = 80, .color = palette::violet}));
  return disc.node();
}

/// A wheel, and a dotted arc from it to the star that collects extra words.
void buildExtraWordsPicture(Node& panel) {
  Node& scene = group(panel, {.name = "picture", .at = {0, -290}, .anchor = anchor::top});
  // Added before the star, so that it shines from behind it.
  halo(scene, {.at = {270, 0}, .size = {430, 430}});
  auto& arc = group(scene, {.name = "arc"}).add<TextParticale>();
  arc.p1 = &buildLittleWheel(scene, {-270, 0});
  arc.p2 = &icon(scene, "star", {.at = {270, 0}, .size = {240, 240}}).node();
  // This group and the next are empty. They mark two points 150 units above the line from wheel to
  // star, mirrored about its middle.
  arc.p3 = &group(scene, {.name = "rise", .at = {-110, 150}});
  arc.p4 = &group(scene, {.name = "fall", .at = {110, 150}});
  // The arc gets a way to make dots instead of finished ones, so their number isn't decided here.
  arc.point = [](Node& parent) -> Node& {
    return shape(parent, palette::gold, {.name = "dot", .size = {24, 24}}).node();
  };
  repeat(*arc.p2, bob(*arc.p2));
  // A child of the star, so it bobs along with it.
  icon(*arc.p2, "coin", {.at = {95, -70}, .size = {104, 104}});
}

UIExtraWords& buildExtraWords(Node& layer) {
  const auto [extras, panel, title] = dialog<UIExtraWords>(
      layer,
      {.name = "extraWordsPanel", .title = "EXTRA WORDS", .size = {1200, 1290}, .color = palette::orange});
  buildExtraWordsPicture(panel);
  paragraph(panel, "Real words that are not on the board earn a coin each when you finish the level.",
            {.at = {0, -535}, .size = {1020, 150}, .anchor = anchor::top}, {.size = 48});

  Node& tray =
      card(panel, {.at = {0, 345}, .size = {1150, 570}, .anchor = anchor::bottom}, palette::sand).node();
  // The columns lie 10 units right of their content's middle.
  extras.scrollRect = &scrollView(tray, {.at = {-10, 0}, .size = {UIExtraWords::pageSize.x, 530}});
  // The view doesn't scroll until it is enabled elsewhere.
  extras.scrollRect->setEnabled(false);
  extras.contentRect = extras.scrollRect->content;
  // Positions in the list are measured from the view's top edge, whatever its height.
  extras.contentRect->setAnchors(anchor::top);
  // Lies in the tray and not in the scrolled content, so it keeps its place. It is left switched
  // on here.
  extras.emptyNote = &paragraph(tray, "No extra words in this level yet.\nKeep exploring the wheel!",
                                {.name = "empty", .size = {960, 200}}, {.size = 52, .color = palette::brown})
                          .node();
  extras.infoListPool = &pool(panel, "idleWords");
  extras.info = buildExtraWord;
  extras.btnClose = &closeButton(panel);
  return extras;
}

// The content gets a hit area of its own, so that a drag can also begin in the space between its
// pieces. Both the sideways pager and the upright view within each page are driven this way.
DicScrollRect& drive(ScrollView& view) {
  view.content->add<engine::HitArea>();
  return view.content->add<DicScrollRect>(view);
}

UIDictionaryItem& buildPage(Node& parent) {
  // Anchor and pivot are both the upper left corner, as they are for the pager's content, so a
  // page's position is simply its distance from the start.
  Node& node = group(
      parent,
      {.name = "page", .size = UIDictionary::pageSize, .anchor = anchor::topLeft, .pivot = anchor::topLeft});
  auto& page = node.add<UIDictionaryItem>();
  const Vec2 paper = UIDictionary::pageSize - Vec2{30, 20};
  constexpr float viewInset = 20;
  constexpr Vec2 bookAt{-150, 130};
  constexpr Vec2 bookSize{230, 230};
  Node& sheet = card(node, {.size = paper}).node();
  // Added before the scroll view and outside it, so the faint book stays still behind the moving
  // text.
  Image& book = icon(sheet, "book", {.at = bookAt, .size = bookSize, .anchor = anchor::bottomRight});
  book.color.a = 0.2f;
  page.picture = &book.node();
  // The book's upper edge in the view's own measure, with 24 units to spare: 130 + 115 is 245
  // above the paper's lower edge, less the inset of 20 is 225, and the margin makes 249.
  page.pictureTop = bookAt.y + bookSize.y / 2 - viewInset + 24;
  ScrollView& view = scrollView(sheet, {.size = paper - Vec2{0, 2 * viewInset}});
  page.textRect = view.content;
  page.dicScrollRect = &drive(view);
  // The text hangs from its upper edge, 30 units down, so a long definition extends downwards. The
  // height of 0 leaves its length open.
  page.info = &paragraph(
      *view.content, "",
      {.name = "definition", .at = {0, -30}, .size = {850, 0}, .anchor = anchor::top, .pivot = anchor::top},
      {.size = page.largestSize, .align = Align::Left});
  page.info->verticalAlign = VerticalAlign::Top;
  page.info->lineSpacing = 1.16f;
  page.info->markup = true;
  return page;
}

UIDictionaryDot& buildDot(Node& parent) {
  // The node keeps one size whichever disc is shown, so neighbouring dots don't shift when the
  // current page changes. Both discs start switched on.
  Node& node = group(parent, {.name = "dot", .size = {32, 32}});
  auto& dot = node.add<UIDictionaryDot>();
  dot.OpenDot = &shape(node, palette::violet, {.name = "current", .size = {34, 34}}).node();
  dot.CloseDot = &shape(node, palette::groove, {.name = "other", .size = {22, 22}}).node();
  return dot;
}

UIDictionary& buildDictionary(Node& layer) {
  const auto [dictionary, panel, title] =
      dialog<UIDictionary>(layer, {.name = "dictionaryPanel", .title = "DICTIONARY", .size = {1100, 1440}});
  dictionary.titleText = title;
  // The title's parent is used so that the book stands at the left end of the title's surround and
  // not of its text.
  Node& book =
      icon(*title->node().parent(), "book", {.at = {0, 6}, .size = {190, 190}, .anchor = anchor::left})
          .node();
  book.rotation.z = 10;

  // Exactly one page wide, so a page at rest fills the view. It moves only sideways and leaves
  // upright scrolling to the pages.
  ScrollView& pager = scrollView(panel, {.name = "pager",
                                         .at = {0, -105},
                                         .size = UIDictionary::pageSize + Vec2{0, 10},
                                         .anchor = anchor::top,
                                         .pivot = anchor::top});
  pager.horizontal = true;
  pager.vertical = false;
  pager.content->setAnchors(anchor::topLeft);
  pager.content->pivot = anchor::topLeft;
  dictionary.rectContent = pager.content;
  dictionary.dicScrollRect = &drive(pager);

  // The size is left out on purpose. The buttons take their default, and the row of dots fits
  // itself to its children, so it stays centred for any number of pages.
  const auto inFooter = [](std::string name, float x) {
    return Place{std::move(name), {x, 120}, {}, anchor::bottom};
  };
  dictionary.btnBack = &discButton(panel, "back", palette::violet, inFooter("previous", -425));
  dictionary.btnUp = &discButton(panel, "next", palette::violet, inFooter("next", 425));
  dictionary.dotParent = &row(panel, inFooter("dots", 0), 8);
  dictionary.textPool = &pool(panel, "idlePages");
  dictionary.dotPool = &pool(panel, "idleDots");
  dictionary.dicItem = buildPage;
  dictionary.dotItem = buildDot;
  dictionary.btnClose = &closeButton(panel);
  return dictionary;
}

}  // namespace

void buildWordPanels(const Stage& stage, UIControl& control) {
  Node& layer = stage.layer(Layer::WordPanels);
  // The database sits under the control's own node, apart from the layer that holds the panels.
  control.existingDBScript = &control.node().addChild("wordDatabase").add<ExistingDBScript>();
  control.uIExtraWords = &buildExtraWords(layer);
  control.uIDictionary = &buildDictionary(layer);
}
