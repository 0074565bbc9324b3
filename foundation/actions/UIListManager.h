#pragma once

#include "foundation/actions/UIStatusController.h"

namespace VelmoraGame {

/// Fills a list with numbered rows as it starts.
class UIListManager : public Component {
 public:
  Node* uiListParent = nullptr;
  Template<UIStatusController> rowTemplate;
  std::vector<int> statusConfig;  ///< The status of each row.

  void CreateItems() {
    for (int number = 1; const int status : statusConfig) {
      UIStatusController& row = rowTemplate.copyInto(*uiListParent);
      row.SetStatus(status);
      row.SetIndexText(number++);
    }
  }

 protected:
  void start() override { CreateItems(); }
};

}  // namespace VelmoraGame
