#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/Engine.h"

/// One cell of the crossword board. Cells are pooled; `Init` makes one new for a level.
class Block : public Component {
 public:
  /// How the cell shows.
  enum class Type { Plain = 0, Solved = 1, Revealed = 3, HammerTarget = 4, LastWord = 5, Coin = 6 };
  /// What a tap does. `CantClick` still opens the dictionary once a found word runs through the cell.
  enum class BtnState { HummerClick, WordClick, CantClick, CloseClick };

  struct Colors {
    Color completeColor;      ///< The tile once solved.
    Color oriColor;           ///< The tile until then.
    Color textTipsColor;      ///< A letter revealed by a booster.
    Color textCompleteColor;  ///< A solved letter.
    Color kuangColor;         ///< The frame.
  };
  struct Setup {
    Vec2 position{0};
    std::string letter;
    bool special = false;
    int index = 0;
    float scale = 1;
    int cellCount = 0;
    Colors colors;
  };

  static constexpr float side = 100;
  static constexpr float testScale = 0.14f;  ///< Of the letter at rest.

  Animator* ani = nullptr;
  Text* Answer = nullptr;
  Image* Bg = nullptr;
  Image* kuangBg = nullptr;
  Node* completeMateria = nullptr;
  Node* sepcialBg = nullptr;
  Node* coinStarPos = nullptr;
  Node* lastBkg = nullptr;
  Node* pupaRect = nullptr;
  Image* stalk = nullptr;
  Image* pupaBody = nullptr;
  std::array<Sprite, 3> stalks;
  std::array<Sprite, 3> pupaBkgs;

  Vec2 Findpos{0};          ///< Column and row.
  std::string cheatAnswer;  ///< The right letter.
  std::string answer;       ///< Empty until the cell counts as holding its letter.
  int Index = -1;
  Type type = Type::Plain;
  BtnState btnState = BtnState::CantClick;
  bool specialBlock = false;  ///< Carries a coin.
  bool isPupa = false;
  Block* repeatBlock = nullptr;  ///< The twin at a crossing. The later of the two is hidden.
  std::vector<std::string> privateDictionary;

  void Init(const Setup& setup);
  void UpdateAniState(Type newType, bool animate = false);
  /// Hangs an event pupa of that kind on the cell.
  void InitACtivity(int kind);

  void setAnswer() { answer = cheatAnswer; }
  bool holdsLetter() const { return answer == cheatAnswer; }
  bool isRight() const;
  bool unrevealed() const { return !holdsLetter() && activeSelf(); }
  /// Shows the letter without counting it as held.
  void trickry();
  void changeSpecial();
  void alreadySpecial();
  void setPlayAnimation(std::string_view trigger) { ani->setTrigger(trigger); }
  void setDictionaryAnswer(const std::string& word);
  void setRepeatBlockDictionary(const std::string& word);

  void btnClickShow();
  void closeBlockBtn() { btnState = BtnState::CloseClick; }
  void HummerBack();
  void HummerClickCallback();

  /// Shakes along `path`, in world points that end where the cell rests, and flashes.
  void creColorTweeen(std::vector<Vec3> path);
  /// Ends a shake, with the cell back in its place.
  void clearTween();
  /// Turns a revealed cell into a solved one, after `delay` when animated.
  void crePromoteColorTween(float delay, bool playTween);
  /// The tutorial's dimmed look.
  void GuideChange(bool animate);

 private:
  void showLetter(Color color);
  void showSolved(bool animate);
  void dropBadges();
  void swellLetter();

  Colors colors_;
  Sequence shake_;
  Vec3 restingPlace_{0};
  int AllblockCount = 0;
  bool isPromoteTWeen = false;
};
