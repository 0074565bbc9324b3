#pragma once

#include "foundation/Engine.h"

/// Fills the title list, whose node it is on, and keeps its page dots in step.
class PageControl : public Component {
 public:
  static constexpr const char* rowTemplate = "ItemTitles";

  int mPageCount = 4;
  /// The lit look of each row's dot.
  std::vector<Node*> mDotElemList;

  Node* OnGetItemByIndex(ListView& list, int index);

 protected:
  void awake() override;
  void update() override;

 private:
  int nearestPage() const;
  float pageHeight() const { return node().size().y; }
};
