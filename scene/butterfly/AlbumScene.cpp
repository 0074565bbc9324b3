/*
 * Builds the album: one scrolling list with the player's cards under a first caption and a grid of
 * tiles, one for each kind, under a second. buildAlbum lays out the screen and hands its parts to
 * UIBurtterflyMap. The tiles are built here at once by addKind, but no card is: the album gets
 * buildCard as a function to make them with.
 */
#include "butterfly/album/Butterfly_Card.h"
#include "butterfly/album/UIBurtterflyMap.h"
#include "scene/butterfly/ButterflyArt.h"
#include "scene/butterfly/ButterflyScene.h"
#include "shell/UIControl.h"

using namespace kit;
using namespace butterflyArt;

namespace {

constexpr Vec2 cardSize = UIBurtterflyMap::cellSize;
constexpr Vec2 tileSize{350, 370};

Node& addCardFace(Node& card, Color color, std::string size) {
  Image& face = shape(card, palette::cream, {.name = "face", .size = cardSize}, 44);
  face.lip = 12;
  Image& field = shape(face.node(), palette::white, {.at = {0, 62}, .size = {318, 384}}, 32);
  field.gradient = Image::Gradient{color, color.lighter(0.65f)};
  effect(field.node(), "rays", Color::white(0.55f), {.at = {0, -8}, .size = {316, 316}});
  label(face.node(), std::move(size), {.name = "size", .at = {0, -230}},
        {.size = 32, .color = palette::muted, .spacing = 2});
  return face.node();
}

Butterfly_Card& buildCard(Node& parent) {
  Button& button = pressable(
      parent, {.name = "card", .size = cardSize, .anchor = anchor::topLeft, .pivot = anchor::topLeft});
  auto& card = button.node().add<Butterfly_Card>();
  Node& face = *button.face;
  // The faces lie on the same spot, in the order small, medium, large, so one at a time is meant
  // to show. Stars, figure and name are added later and lie in front of whichever that is.
  card.bgs = {&addCardFace(face, Color::hex(0x9CDC8C), "SMALL"),
              &addCardFace(face, Color::hex(0x8CC4FA), "MEDIUM"),
              &addCardFace(face, Color::hex(0xE878D8), "LARGE")};
  Node& stars = row(face, {.name = "stars", .at = {0, 208}}, 4);
  for (Node*& star : card.stars) star = &icon(stars, "star", {.size = {62, 62}}).node();
  card.figure = &figure(face, {.at = {0, 30}, .size = {310, 310}});
  card.nameTxt = &heading(face, "", {.name = "name", .at = {0, -174}, .size = {310, 70}}, {.size = 54});

  card._curAnimator = &card.node().add<Animator>();
  // The random period of two to three seconds keeps the cards from beating in step.
  card._curAnimator->state("rest", wingBeat(*card.figure, 0, 34, world().random.range(2.f, 3.f)))
      .loop()
      .initial();
  Clip flurry = bob(card.figure->node(), 30, 1);
  // Four beats of 0.25 seconds fill the one second of the bob exactly. Each starts and ends with
  // the wings at 0 degrees, as the resting beat does, so nothing jumps where they join.
  for (const float at : {0.f, 0.25f, 0.5f, 0.75f}) flurry.add(wingBeat(*card.figure, 0, 72, 0.25f), at);
  card._curAnimator->triggered("fly", flurry).then("rest");
  // The card sits on the button's own node, so the captured reference lasts as long as the button.
  button.onClick.add([&card] { card.OnFingerTouch(); });
  return card;
}

Node& addCaption(Node& list, std::string text, std::string hint) {
  Node& caption = group(list, {.name = "caption", .size = {1100, UIBurtterflyMap::textHeight}});
  heading(caption, std::move(text), {}, {.size = 72, .color = palette::gold, .spacing = 2});
  label(caption, std::move(hint), {.name = "hint", .at = {0, -96}}, {.size = 44, .color = palette::lilac});
  return caption;
}

void addKind(UIBurtterflyMap& album, int kind) {
  // Three to a row, the middle column at x = 0, with gaps of 30. Kind 5 falls in the third column
  // of the second row, so it lies at x = 380 and y = -400 - 110 = -510.
  const Vec2 at = Vec2{kind % 3 - 1, -(kind / 3)} * (tileSize + 30.f) - Vec2{0, 110};
  Node& tile = card(*album.indexBox, {.name = "kind", .at = at, .size = tileSize, .pivot = anchor::top},
                    palette::night.withAlpha(0.8f))
                   .node();
  // Made before the figure, so the gold frame stays behind the butterfly, while the veil with the
  // lock comes after it and covers it.
  Image& owned = card(tile, {.name = "owned", .size = tileSize}, Color::hex(0x5C4CB0));
  owned.stroke = {7, palette::gold};
  Image& tick =
      shape(owned.node(), palette::green, {.at = {-22, -22}, .size = {76, 76}, .anchor = anchor::topRight});
  tick.stroke = {5, palette::white};
  glyph(tick.node(), "check", palette::white, {.size = {44, 44}});
  album.unlockImgs[kind] = &owned.node();
  album.mapImg[kind] = &figure(tile, {.at = {0, 34}, .size = {270, 270}});
  // A kind still to be found shows dimmed under a lock, its name still readable.
  Node& locked = shape(tile, palette::night.withAlpha(0.6f), {.name = "locked", .size = tileSize}, 40).node();
  Image& lock = shape(locked, palette::slate, {.at = {0, 34}, .size = {110, 110}});
  lock.stroke = {5, palette::white};
  glyph(lock.node(), "lock", palette::white, {.size = {60, 60}});
  album.lockImgs[kind] = &locked;
  album.mapSampleName[kind] = &heading(tile, "", {.name = "name", .at = {0, -130}, .size = {310, 70}},
                                       {.size = 50, .color = palette::white});
}

}  // namespace

void buildAlbum(Node& canvas, UIControl& control) {
  auto& album = screen<UIBurtterflyMap>(canvas, "album");
  // Comes first, as it would cover whatever was added before it.
  nightfall(album.node());
  album.btnBack = &backButton(album.node());
  ribbon(album.node(), "ALBUM", {.at = {0, -130}, .anchor = anchor::top}, palette::pink);
  album.scrollRect = &scrollView(album.node(), {});
  album.scrollRect->node().stretch();
  // Leaves room for the banner below, and for the ribbon and the back button above.
  album.scrollRect->node().setOffsets({0, bannerHeight}, {0, -250});

  Node& list = group(*album.scrollRect->content, {.name = "list", .at = {0, -70}, .anchor = anchor::top});
  album.text_1 = &addCaption(list, "MY BUTTERFLIES", "Two of a kind and size merge into a larger one");
  album.content = &group(list, {.name = "cards", .pivot = anchor::topLeft});
  album.text_2 = &addCaption(list, "KINDS TO FIND", "Can you hatch all nine?");
  album.indexBox = &group(list, {.name = "kinds"});
  for (int kind = 0; kind < butterflies::kinds; ++kind) addKind(album, kind);
  album.butterflyCardPre = buildCard;
  control.uIBurtterflyMap = &album;
}
