#pragma once

#include <string>
#include <utility>

#include "foundation/UIDialog.h"

/// A dialog whose name is on the UI stack from just before it opens until it has closed. An override of
/// either hook calls this one.
class StackedDialog : public VelmoraGame::UIDialog {
 public:
  explicit StackedDialog(std::string name) : stackName_(std::move(name)) {}

 protected:
  void BeforeShow() override;
  void AfterClose() override;

 private:
  std::string stackName_;
};
