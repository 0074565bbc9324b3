#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Template.h"

namespace engine {

class ScrollView;

/// A vertical list of any length that keeps only the rows in view, on the node of a `ScrollView`.
/// Rows may differ in height and change it at any time; each is placed by its top edge.
class ListView final : public Component {
 public:
  /// Takes a row with `takeRow`, fills it for the index and returns it; null ends the list there.
  using RowSource = std::function<Node*(ListView&, int index)>;

  float spacing = 0;
  float paddingTop = 0;
  float paddingBottom = 0;

  void addTemplate(std::string name, Template<> row);
  /// A recycled or new row of that template, active, under the content.
  Node& takeRow(const std::string& templateName);

  void bind(int count, RowSource source);
  bool bound() const { return static_cast<bool>(source_); }
  int count() const { return count_; }
  /// Fills the rows in view anew.
  void setCount(int count, bool backToTop = false);
  void refresh() { setCount(count_); }
  /// Puts the row `offset` below the top of the view, as far as the ends allow. Its rows exist on return.
  void jumpTo(int index, float offset = 0);
  /// Null unless that row is in view.
  Node* shownRow(int index) const;
  /// Places the rows now, rather than at the end of the frame.
  void arrange();

 protected:
  void layout() override { arrange(); }

 private:
  struct Row {
    int index;
    Node* node;
  };

  ScrollView& view() const;
  Node* fill(int index);
  void recycle(Node& row);
  void recycleAll();
  void restack();
  void recycleOutside(float top, float bottom);
  void extendOver(float top, float bottom);
  void sizeContent();
  float shownBottom() const;
  float estimatedTop(int index) const;

  RowSource source_;
  std::map<std::string, Template<>> templates_;
  std::map<const Node*, std::string> templateOf_;
  std::vector<Node*> spare_;
  std::deque<Row> shown_;
  int count_ = 0;
  int firstIndex_ = 0;
  float firstTop_ = 0;  ///< Of the first shown row, below the content's top.
  float typicalHeight_ = 0;
  bool arranging_ = false;
};

}  // namespace engine
