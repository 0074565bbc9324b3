#include "engine/ui/ListView.h"

#include "engine/ui/ScrollView.h"

// Only the rows in view are measured. The others are taken to be of the typical height, and when that proves
// wrong the content is shifted by as much as the rows are, so that nothing on the screen moves.

namespace engine {
namespace {

/// Rows are kept this far beyond the view, so that one at the edge is not recycled and filled over and over.
constexpr float keepMargin = 300;

}  // namespace

ScrollView& ListView::view() const { return *node().get<ScrollView>(); }

void ListView::addTemplate(std::string name, Template<> row) { templates_[std::move(name)] = std::move(row); }

Node& ListView::takeRow(const std::string& templateName) {
  const auto spare =
      std::ranges::find(spare_, templateName, [this](const Node* row) { return templateOf_.at(row); });
  if (spare == spare_.end()) {
    Node& row = templates_.at(templateName).copyInto(*view().content);
    templateOf_[&row] = templateName;
    row.anchorMin.y = row.anchorMax.y = 1;
    return row;
  }
  Node& row = **spare;
  spare_.erase(spare);
  row.setActive(true);
  return row;
}

void ListView::bind(int count, RowSource source) {
  source_ = std::move(source);
  setCount(count, true);
}

void ListView::setCount(int count, bool backToTop) {
  count_ = std::max(count, 0);
  if (backToTop || firstIndex_ >= count_) return jumpTo(backToTop ? 0 : count_ - 1);
  recycleAll();
  arrange();
}

void ListView::jumpTo(int index, float offset) {
  recycleAll();
  firstIndex_ = std::clamp(index, 0, std::max(count_ - 1, 0));
  firstTop_ = estimatedTop(firstIndex_);
  view().content->anchoredPosition.y = firstTop_ - (firstIndex_ == 0 ? paddingTop : 0) - offset;
  arrange();
  view().settle();
  arrange();
}

Node* ListView::shownRow(int index) const {
  const auto found = std::ranges::find(shown_, index, &Row::index);
  return found == shown_.end() ? nullptr : found->node;
}

void ListView::arrange() {
  // Filling a row may resize it, and whoever resizes a row may call this.
  if (!source_ || std::exchange(arranging_, true)) return;
  const float top = view().content->anchoredPosition.y;
  const float bottom = top + node().size().y;
  recycleOutside(top - keepMargin, bottom + keepMargin);
  extendOver(top, bottom);
  sizeContent();
  restack();
  arranging_ = false;
}

float ListView::estimatedTop(int index) const {
  return paddingTop + static_cast<float>(index) * (typicalHeight_ + spacing);
}

/// Where the row after the shown ones would begin.
float ListView::shownBottom() const {
  float bottom = firstTop_;
  for (const Row& row : shown_) bottom += row.node->size().y + spacing;
  return bottom;
}

Node* ListView::fill(int index) {
  Node* row = index >= 0 && index < count_ ? source_(*this, index) : nullptr;
  if (row && typicalHeight_ == 0) typicalHeight_ = row->size().y;
  return row;
}

void ListView::recycle(Node& row) {
  row.setActive(false);
  spare_.push_back(&row);
}

void ListView::recycleAll() {
  for (const Row& row : std::exchange(shown_, {})) recycle(*row.node);
}

void ListView::recycleOutside(float top, float bottom) {
  while (shown_.size() > 1 && firstTop_ + shown_.front().node->size().y < top) {
    firstTop_ += shown_.front().node->size().y + spacing;
    ++firstIndex_;
    recycle(*shown_.front().node);
    shown_.pop_front();
  }
  while (shown_.size() > 1 && shownBottom() - spacing - shown_.back().node->size().y > bottom) {
    recycle(*shown_.back().node);
    shown_.pop_back();
  }
}

void ListView::extendOver(float top, float bottom) {
  while (shown_.empty() || shownBottom() < bottom) {
    const int index = firstIndex_ + static_cast<int>(shown_.size());
    Node* row = fill(index);
    if (!row) {
      count_ = std::min(count_, index);
      break;
    }
    shown_.push_back({index, row});
    recycleOutside(top - keepMargin, bottom + keepMargin);
  }
  while (firstTop_ > top) {
    Node* row = fill(firstIndex_ - 1);
    if (!row) break;
    shown_.push_front({--firstIndex_, row});
    firstTop_ -= row->size().y + spacing;
    recycleOutside(top - keepMargin, bottom + keepMargin);
  }
}

void ListView::sizeContent() {
  Node& content = *view().content;
  const float shift = estimatedTop(firstIndex_) - firstTop_;
  firstTop_ += shift;
  content.anchoredPosition.y += shift;
  const int below = count_ - firstIndex_ - static_cast<int>(shown_.size());
  content.sizeDelta.y =
      shownBottom() - spacing + static_cast<float>(below) * (typicalHeight_ + spacing) + paddingBottom;
}

void ListView::restack() {
  float top = firstTop_;
  for (const Row& row : shown_) {
    row.node->anchoredPosition.y = -top - row.node->rect().max.y;
    top += row.node->size().y + spacing;
  }
}

}  // namespace engine
