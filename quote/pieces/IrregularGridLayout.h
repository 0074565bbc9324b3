#pragma once

#include "foundation/Engine.h"

/// Sets items of any width in lines, as words on a page, and grows its node by each line.
class IrregularGridLayout : public Component {
 public:
  float SpaceX = 0;
  float SpaceY = 0;
  float selfWidth = 0;    ///< Of a line.
  float selfHeight = 40;  ///< Without any line.
  float horizontalOffset = 10;

  /// Begins an empty page. The items themselves are their owner's to take away.
  void RecoverySelf();
  /// An item that `clings` follows the one before it without a gap, into the margin if need be.
  void AddItem(Node& item, bool clings = false);

 protected:
  void awake() override { RecoverySelf(); }

 private:
  float restWidth = 0;
  int lineIndex = 0;
};
