#pragma once

#include <string>

#include "foundation/UIDialog.h"

/// The landscape behind a classic level, and the chapter card that leads from one section to the next.
class UITheme : public VelmoraGame::UIDialog {
 public:
  Image* gameBkg = nullptr;
  Image* nextBkg = nullptr;
  /// Holds the ambient particles: a copy of the template `particleTemplate(name)`.
  Node* particaleTra = nullptr;
  Text* bigTitle = nullptr;
  Text* secTitle = nullptr;
  Text* information = nullptr;
  Image* gradientBkg = nullptr;
  Animator* animator = nullptr;  ///< Its trigger "Open" greets a new level of the same section.

  static std::string particleTemplate(const std::string& name) { return "ambient/" + name; }

  void Init(const std::string& background, const std::string& nextBackground, const std::string& particles);
  /// Plays the switch to the next section, which ends with `aniEnd`.
  void levelPassAni(const std::string& nextParticles);
  void aniEnd();
  /// Blends the last chapter's colours into the new one's, if a chapter begins.
  void colorTween();
  void clearParticale();
  void clearInfo();

 protected:
  void BeforeClose() override;

 private:
  void showParticles(const std::string& name);
  void showGradient(Color left, Color right);

  std::string nextParticale;
  Handle<Node> ambient;
};
