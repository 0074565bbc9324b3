/*
 * Builds the home screen's node tree and stores pointers to its parts in UIHome. buildHome makes
 * the backdrop and logo first, then a "widgets" sheet that the helpers fill. Two steps must follow
 * the helpers: collecting the discs, which reads the button pointers they set, and animate, which
 * finds "brilliance" and "base" by name under that sheet. The logo stays outside the sheet, so the
 * clips can move it on its own. Last, the finished screen is handed to UIControl.
 */
#include "meta/home/UIHome.h"
#include "scene/Stage.h"
#include "scene/kit/Kit.h"
#include "scene/kit/Logo.h"
#include "scene/meta/MetaScene.h"
#include "shell/UIControl.h"

using namespace kit;

namespace {

constexpr Vec2 sideButton{170, 170};
// Positive at the left edge and negated at the right one, so the two side columns mirror each
// other.
constexpr float sideInset = 125;
constexpr float upperSide = -110;
constexpr float lowerSide = -340;
constexpr float bottomRow = 290;

// The face must hold a child named "disc" that carries an Image, as neither lookup is checked.
Image& discOf(const Button& button) { return *button.face->find("disc")->get<Image>(); }

void buildTopButtons(UIHome& home, Node& parent) {
  // Columns are 156 apart and buttons 132 wide, which leaves gaps of 24. Column 2 lands at x = 110
  // + 2 * 156 = 422.
  const auto place = [](std::string name, float column) {
    return Place{std::move(name), {110 + column * 156, -115}, {132, 132}, anchor::topLeft};
  };
  home.btnSetting = &iconButton(parent, "gear", place("settings", 0));
  home.btnAvater = &pressable(parent, place("profile", 1));
  // A bare pressable, so it gets its "disc" here by hand. Without that name discOf would find
  // nothing for this button.
  glass(*home.btnAvater->face, {.name = "disc", .size = {132, 132}});
  home.avatarImg = &picture(*home.btnAvater->face, Sprite{"art/avatar/0"}, {.size = {112, 112}});
  home.avatarImg->radius = Image::round;
  home.btnRank = &iconButton(parent, "trophy", place("rank", 2));
}

void buildBrilliance(UIHome& home, Node& parent) {
  Node& medal = group(parent, {.name = "brilliance", .at = {0, 170}, .size = {500, 500}});
  effect(medal, "glow", palette::gold.withAlpha(0.35f), {.size = {820, 820}});
  shape(medal, palette::night.withAlpha(0.5f), {.size = {490, 490}}).stroke = {10, Color::hex(0xFFD36E)};
  shape(medal, Color::white(0), {.size = {440, 440}}).stroke = {3, Color::white(0.4f)};
  Node& emblem = icon(medal, "brilliance", {.at = {0, 112}, .size = {140, 140}}).node();
  repeat(emblem, pulse(emblem, 1.08f, 2.4f));

  const TextStyle caption{.size = 42, .color = palette::white, .spacing = 6};
  // The points (y -22) and the second title (y -40) take up nearly the same spot, so they can be
  // read only one at a time.
  home.brillianceText = &label(medal, "", {.name = "points", .at = {0, -22}, .size = {380, 130}},
                               {.size = 118, .color = palette::white});
  home.brillianceTitleText = &label(medal, "", {.at = {0, -122}, .size = {320, 60}}, caption);
  home.brillianceTitle2Text = &heading(medal, "", {.at = {0, -40}, .size = {380, 90}},
                                       {.size = 66, .color = palette::white, .spacing = 3});

  home.btnAcademicTitle = &pressable(medal, {.name = "titles", .at = {0, -262}, .size = {180, 180}});
  // This is the button's own node, so hiding it takes the title picture and the press area with
  // it.
  home.TitleContent = &home.btnAcademicTitle->node();
  home.academicBkg = &picture(*home.btnAcademicTitle->face, Sprite{"art/title/0"}, {.size = {180, 180}});
}

void buildDailyGift(UIHome& home, Node& parent) {
  // The group holds the position and the button inside has just a size, so toggling the group
  // removes button, gift and badge together.
  home.dailyObj = &group(parent, {"daily", {sideInset, upperSide}, sideButton, anchor::left});
  home.btnDailyGift = &iconButton(*home.dailyObj, "gift", {.name = "dailyGift", .size = sideButton});
  Node& box = *home.btnDailyGift->face->find("icon");
  repeat(box, wiggle(box));
  badge(*home.btnDailyGift->face, "!");
}

void buildPiggy(UIHome& home, Node& parent) {
  home.btnPiggyBank =
      &iconButton(parent, "piggy", {"piggy", {sideInset, lowerSide}, sideButton, anchor::left});
  home.pinggyBankObj = &home.btnPiggyBank->node();
  Node& pig = *home.btnPiggyBank->face->find("icon");
  pig.sizeDelta = {144, 144};
  // Keeping the icon's own Image beside the four sprites lets the picture be swapped without
  // rebuilding the button or its animations.
  home.piggyImage = pig.get<Image>();
  home.pigs = piggySprites();

  // The text brings its own room for the coin.
  const Tag tag = priceTag(*home.btnPiggyBank->face, "", "");
  tag.node.sizeDelta.x = 180;
  tag.text.node().anchoredPosition.x = 4;
  home.piggyBankText = &tag.text;
  // Centred 28 from the left edge and 46 wide, the coin covers 5 to 51 of the tag's 180.
  home.piggyBankCoin =
      &icon(tag.node, "coin", {.at = {28, 0}, .size = {46, 46}, .anchor = anchor::left}).node();

  // On the screen's own child, so that a trigger set while the button is hidden is not lost.
  home.piggyAni = &parent.add<Animator>();
  // The single key at time 0 sets the pig upright, clearing whatever angle the looping wiggle of
  // "pigHalt" had reached.
  home.piggyAni->triggered("pigNormal", Clip{}.rotate(pig, {{0, 0}}));
  home.piggyAni->triggered("pigHalt", wiggle(pig, 1.6f)).loop();
}

void buildPlay(UIHome& home, Node& parent) {
  // The Open clip slides this group while the pulse runs on the button inside it, so the two
  // animations never write to the same node.
  Node& base = group(parent, {.name = "base", .at = {0, 200}, .anchor = anchor::bottom});
  home.btnStarGame = &button(base, "LEVEL", {.name = "play", .size = {720, 196}});
  home.levelBtnText = &captionOf(*home.btnStarGame);
  repeat(home.btnStarGame->node(), pulse(home.btnStarGame->node(), 1.03f, 2));
  home.btnShowQuote = &group(parent, {"quoteEntry", {0, bottomRow}, {560, 150}, anchor::bottom});

  home.btnLevel = &iconButton(parent, "map", {"map", {sideInset, bottomRow}, sideButton, anchor::bottomLeft});
  home.btnShowFBLogin =
      &glyphButton(parent, "friends", {"signIn", {-sideInset, bottomRow}, sideButton, anchor::bottomRight});
  const Tag tag = priceTag(*home.btnShowFBLogin->face, "SIGN IN", "");
  tag.node.sizeDelta.x = 196;
  tag.text.node().sizeDelta.x = 164;
  home.fbSignTxt = &tag.text;
}

void animate(UIHome& home, Node& logoNode, Node& widgets) {
  Node& medal = *widgets.find("brilliance");
  // Open has to undo what Close leaves behind: input switched off, the screen faded out, the logo
  // moved away and the medal shrunk. The lone logo key at time 0 does its part at once.
  home.anim->state("Open", Clip{}
                               .add(allowInput(widgets, true))
                               .add(fadeIn(home.node(), 0.25f))
                               .slide(logoNode, {{0, {0, 0}}})
                               .scale(medal, {{0, 0.7f}, {0.4f, 1, Ease::OutBack}})
                               .slide(*widgets.find("base"), {{0, {0, -90}}, {0.4f, {0, 0}, Ease::OutBack}}));
  // Input goes off along with the fade, so the widgets take no presses while the screen leaves.
  // The movements end with the fade, at 0.25 seconds.
  home.anim->state("Close", Clip{}
                                .add(allowInput(widgets, false))
                                .add(fadeOut(home.node(), 0.25f))
                                .slide(logoNode, {{0, {0, 0}}, {0.25f, {0, 90}, Ease::InQuad}})
                                .scale(medal, {{0, 1}, {0.25f, 0.8f, Ease::InQuad}}));
}

}  // namespace

void buildHome(const Stage& stage, UIControl& control) {
  auto& home = screen<UIHome>(stage.layer(Layer::Home), "home");
  home.shape = &backdrop(home.node(), palette::white);
  home.shape->hitTarget = false;
  home.mLeftColor = palette::night.withAlpha(0.12f);
  home.mRightColor = palette::night.withAlpha(0.22f);
  // The original colours start fully transparent, while the left and right colours are the same
  // hue at 0.12 and 0.22.
  home.oriColorLeft = home.oriColorRight = palette::night.withAlpha(0);
  home.homeParticale =
      &hidden(twinkles(home.node(), {.at = {0, 380}, .size = {1200, 1000}}, palette::cream).node());
  Node& logoNode = logo(home.node());

  Node& widgets = sheet(home.node(), "widgets");
  buildTopButtons(home, widgets);
  buildBrilliance(home, widgets);
  buildDailyGift(home, widgets);
  buildPiggy(home, widgets);
  // Stays an empty holder here, placed opposite the daily gift. The group after it does the same
  // opposite the piggy bank.
  home.butterflyObj = &group(widgets, {"eventButton", {-sideInset, upperSide}, sideButton, anchor::right});
  home.pvpObj = &group(widgets, {"raceEntry", {-sideInset, lowerSide}, sideButton, anchor::right});
  buildPlay(home, widgets);
  // Each button listed must be built by now and have a "disc". The play and title buttons are not
  // in the list, so their looks stay out of this recolouring set.
  for (const Button* round : {home.btnSetting, home.btnAvater, home.btnRank, home.btnDailyGift,
                              home.btnPiggyBank, home.btnLevel, home.btnShowFBLogin})
    home.changeOriImgaeColor.push_back(&discOf(*round));
  animate(home, logoNode, widgets);
  control.uIHome = &home;
}
