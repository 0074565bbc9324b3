#pragma once

#include "foundation/Engine.h"

class ListItem8;

/// A section's tile in a row of the level map.
class ListItem9 : public Component {
 public:
  enum class State { Locked, Open, Chosen };

  int childCount = 0;  ///< The section's levels.
  int index = 0;       ///< Its place in the row.
  State aniState = State::Locked;
  Button* btnClick = nullptr;
  ListItem8* ListPar = nullptr;
  Text* TitleName = nullptr;
  Node* lockStae = nullptr;
  Node* chooseState = nullptr;
  Image* Bg = nullptr;

  void setChild(int levels, int place);
  void loadInit(std::string_view path, const std::string& title, bool open);
  void UpdateAniState(State state);
  void btnShowChild();

 protected:
  void awake() override;
};
