#pragma once

#include "foundation/Engine.h"

/// Fills the title list, whose node it is on, and turns it a row at a time.
class PageControl : public Component {
 public:
  static constexpr const char* rowTemplate = "ItemTitles";

  int mPageCount = 4;
  /// The lit look of each row's dot.
  std::vector<Node*> mDotElemList;

  Node* OnGetItemByIndex(ListView& list, int index);
  /// Fills the list anew, at that row.
  void showPage(int page);

 protected:
  void awake() override;
  void update() override;

 private:
  /// `position` is in pages.
  int pageFor(float position, float speed) const;

  int page_ = 0;  ///< Where the list comes to rest.
};
