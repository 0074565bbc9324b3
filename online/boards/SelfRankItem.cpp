/*
 * Fills the player's own row from the player record. The ranked list takes its place from
 * `UIRank`, while an online board starts without one and gets it through `SetSelfIndex`.
 */
#include "online/boards/SelfRankItem.h"

#include <limits>

#include "foundation/GameUser.h"
#include "online/boards/BoardTexts.h"
#include "online/boards/UIRank.h"
#include "online/social/FriendBoard.h"
#include "shell/UIControl.h"

void SelfRankItem::InitSelf(int state) {
  // Lies beyond any medal, so `showPlace` shows the text, here the estimate in short form.
  constexpr auto belowTheList = std::numeric_limits<std::int64_t>::max();
  const UIRank& ranking = *ui().uIRank;
  const int place = ranking.GetSelfIndex() + 1;
  if (place > 0) showPlace(place, std::to_string(place));
  else showPlace(belowTheList, NumberUnit(ranking.GetRank(state)));
  showPlayer(user().userPicture, user().userName,
             engine::withThousands(state == 0 ? user().Brilliance : user().accumPerMonth));
}

void SelfRankItem::InitSelfNew(int score, BoardId board) {
  const bool amongFriends = scopeOf(board) == BoardScope::Friend;
  showPlayer(user().userPicture, amongFriends ? nameAmongFriends(user()) : user().userName,
             engine::withThousands(score));
  // Place 0 hides both medal and number, so the place from a board shown earlier does not linger.
  SetSelfIndex(0);
}

void SelfRankItem::SetSelfIndex(std::int64_t place) { showPlace(place, NumberUnit(place)); }
