/*
 * Fills one row of a board with a medal or number, an avatar, a name and a score. The medals are
 * borrowed from `UIRank`, whichever board the row belongs to.
 */
#include "online/boards/RankingItem.h"

#include "online/boards/UIRank.h"
#include "shell/Avatars.h"
#include "shell/UIControl.h"

Node* RankingItem::fillRow(ListView& list, int rank, int headIconIndex, std::string name, int score) {
  Node& row = list.takeRow(templateName);
  row.get<RankingItem>()->RefreshData(rank, headIconIndex, std::move(name), engine::withThousands(score));
  return &row;
}

void RankingItem::RefreshData(int rank, int headIconIndex, std::string name, std::string score) {
  showPlace(rank, std::to_string(rank));
  showPlayer(headIconIndex, std::move(name), std::move(score));
}

void RankingItem::showPlace(std::int64_t place, std::string text) {
  const std::vector<Sprite>& medals = ui().uIRank->titleSprites;
  // With three medals, place 2 shows `medals[1]`, place 4 shows its text, and place 0 shows
  // neither, since both nodes are switched off.
  const bool hasMedal = place >= 1 && place <= std::ssize(medals);
  titleImg->setActive(hasMedal);
  if (hasMedal) titleImg->sprite = medals[static_cast<std::size_t>(place - 1)];
  rankTxt->setActive(place > std::ssize(medals));
  medalTxt->text = rankTxt->text = std::move(text);
}

void RankingItem::showPlayer(int headIconIndex, std::string name, std::string score) {
  headIconImg->sprite = avatarSprite(headIconIndex);
  nameTxt->text = std::move(name);
  scoreTxt->text = std::move(score);
}
