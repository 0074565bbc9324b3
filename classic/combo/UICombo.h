#pragma once

#include <string>
#include <vector>

#include "foundation/UIDialog.h"

/// The overlay that praises good words with a banner: the level's special word, its longest, and long ones
/// that cross the word before. It stays open for the whole run.
class UICombo : public VelmoraGame::UIDialog {
 public:
  /// One of the banner's pictures.
  struct Praise {
    std::string word;
    Color color;
  };

  Image* titleBg = nullptr;
  Text* caption = nullptr;
  Animator* animator = nullptr;
  std::vector<Praise> comboSprites;

  bool isPlaying = false;

  /// Begins a level with `specialBlock` coin cells; `ExtraWord` is its special word, or empty.
  void Init(int specialBlock, const std::vector<std::string>& answerList, const std::string& ExtraWord);
  /// Decides on a word that has landed; `lastOpera` landed before it.
  void checkProcress(const std::string& answer, const std::string& lastOpera, bool isCross);
  /// Draws a picture that this level has not shown yet; null when none is left.
  const Praise* returnOneIndex();
  /// The last of the pictures that are left; null when there is none.
  const Praise* returnLastName() const;
  /// Shuffles the pictures that are left.
  void randomPool() { world().random.shuffle(randomIndex); }
  /// True in 100 - `chance` cases of 100.
  static bool returnIsshow(int chance);

  void starAni(const Praise* praise);
  void stopAni();
  void setFinishGame() { isWin = true; }
  void aniEnd() { isPlaying = false; }

 private:
  bool deservesPraise(const std::string& answer, const std::string& lastOpera, bool isCross);

  std::string ExtarCoinAnswer;
  std::string maxLengStr;        ///< The first of the longest answers.
  std::vector<int> randomIndex;  ///< The pictures not drawn yet.
  int maxCobooNum = 0;           ///< A level shows one banner more than this at most.
  int nowUseCombo = 0;
  // Thresholds for `returnIsshow`.
  int normalChance = 0;
  int bigChance = 0;
  bool isWin = false;
};
