#pragma once

#include "foundation/Engine.h"

struct PlayersData;

/// A racer's row in the standings. It follows its racer from place to place.
class UIPVP_RankItem : public Component {
 public:
  int id = -1;
  int index = 0;  ///< The place, counted from 0.

  Image* avatarIcon = nullptr;
  Image* titleIcon = nullptr;
  Text* medalText = nullptr;
  Text* indexText = nullptr;
  Text* nameText = nullptr;
  Text* scoreText = nullptr;
  Image* bgShape = nullptr;
  Node* giftBtn = nullptr;  ///< Holds `giftBoxIcon`.
  Image* giftBoxIcon = nullptr;
  Animator* giftAnim = nullptr;
  Node* coinObj = nullptr;
  Text* coinText = nullptr;

  void Init(const PlayersData& racer, int place);
  void CheckIndexChange(int place, int score);
  /// Stops, at its place.
  void CleanSelf();
  void GiftBoxClick();
  void SetGiftBoxAnim(std::string_view trigger) { giftAnim->setTrigger(trigger); }

 private:
  void showPlace(int place);
  void showScore(int score) { scoreText->text = engine::withThousands(score); }
  void countUpTo(int score);

  int selfScore = 0;
};
