#pragma once

#include <vector>

#include "foundation/Engine.h"

class TreeBase;

/// Holds the three tree scenes, of which one is current.
class ButterflyActivityBase : public Component {
 public:
  static ButterflyActivityBase* instance();

  std::vector<TreeBase*> activitiesScenes;

  /// Switches the other scenes off.
  void SetCurScene(int index);
  TreeBase* GetCurScene() const { return _curScene ? _curScene : activitiesScenes.front(); }
  /// Null for an unknown id.
  TreeBase* GetSceneById(int id) const;
  /// The scene that receives new butterflies.
  TreeBase& openScene() const;
  void ShowCurScene();
  void HideCurScene();

 private:
  TreeBase* _curScene = nullptr;
};
