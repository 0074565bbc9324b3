/*
 * Draws one racer's row and animates it as the standings change. Init sets everything without
 * motion; later CheckIndexChange counts the score up and slides the row to its new place, while
 * the icons and the number switch at once.
 */
#include "online/race/UIPVP_RankItem.h"

#include "foundation/GameMusic.h"
#include "online/race/PlayersData.h"
#include "online/race/RaceEvents.h"
#include "online/race/RaceReward.h"
#include "online/race/UIPVP_Rank.h"
#include "shell/Avatars.h"
#include "shell/UIControl.h"

namespace {

constexpr float moveSpeed = 1200;

UIPVP_Rank& standings() { return *ui().uIPVP_Rank; }

}  // namespace

void UIPVP_RankItem::Init(const PlayersData& racer, int place) {
  id = racer.id;
  avatarIcon->sprite = avatarSprite(racer.playerPicture);
  nameText->text = racer.playerName;
  bgShape->color = UIControl::returnColor(racer.isRobot ? "#70A9C5" : "#e26b52");
  // A count still running would write the former score over the new one.
  tween::kill(*scoreText);
  selfScore = racer.playerScore;
  showScore(selfScore);
  showPlace(place);
  CleanSelf();
}

void UIPVP_RankItem::CleanSelf() {
  // Ends a slide under way and snaps the row to index, which showPlace has set before the slide
  // began.
  tween::kill(node());
  node().anchoredPosition.y = UIPVP_Rank::itemPositionY(index);
}

void UIPVP_RankItem::showPlace(int place) {
  index = place;
  const bool onPodium = RaceReward::onPodium(place);
  titleIcon->setActive(onPodium);
  if (onPodium) titleIcon->sprite = standings().titleIcons.at(place);
  indexText->setActive(!onPodium);
  indexText->text = medalText->text = std::to_string(place + 1);

  const auto box = RaceReward::boxFor(place);
  giftBtn->setActive(box.has_value());
  if (box) giftBoxIcon->sprite = standings().giftBoxIcons.at(*box);
  coinObj->setActive(!box);
  coinText->text = std::to_string(RaceReward::forPlace(place).coins);
}

void UIPVP_RankItem::CheckIndexChange(int place, int score) {
  if (score > selfScore) countUpTo(score);
  if (place == index) return;

  if (standings().showGiftGormID == id) standings().HideGiftForm();
  showPlace(place);
  const Vec2 from = node().anchoredPosition;
  const Vec2 to{from.x, UIPVP_Rank::itemPositionY(place)};
  tween::kill(node());
  // Dividing by the speed keeps it the same for any distance: one place is 180 units and takes
  // 0.15 s, four places take 0.6 s.
  tween::moveAnchored(node(), to, glm::distance(from, to) / moveSpeed);
}

void UIPVP_RankItem::countUpTo(int score) {
  const auto show = [this, score, from = selfScore](float share) {
    // Computed in double, since a float cannot hold every int above 16777216 exactly.
    showScore(static_cast<int>(std::lerp<double, double, double>(from, score, share)));
  };
  tween::value(*scoreText, 0, 1, 0.2f, show).onComplete([this, score] { selfScore = score; });
}

void UIPVP_RankItem::GiftBoxClick() {
  playSound(GameMusic::BTN_CLICK);
  SetGiftBoxAnim("In");
  standings().ShowGiftForm(index, giftBtn->toWorld({0, -giftBoxIcon->node().size().y / 2, 0}));
  // Keeps the racer's id, not the place, so that CheckIndexChange can hide the tooltip when this
  // row moves.
  standings().showGiftGormID = id;
  sendRaceEvent("click_spell_rank_gift_form");
}
