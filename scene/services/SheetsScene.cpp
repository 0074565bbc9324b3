#include "scene/services/SheetsScene.h"

#include <cmath>
#include <deque>

#include "foundation/UIDialog.h"
#include "scene/Stage.h"
#include "scene/kit/Kit.h"
#include "services/Sheets.h"

using namespace kit;

namespace {

constexpr float width = 1060;
constexpr float pictureRoom = 300;
constexpr float fieldRoom = 170;
constexpr float choiceRoom = 170;
constexpr float lineHeight = 66;
constexpr std::size_t charactersPerLine = 30;

/// One question on the screen. It takes the first answer and closes.
class Sheet : public UIDialog {
 public:
  Sheets::Answer answer;
  TextInput* field = nullptr;

  void addChoice(Button& button, const Sheets::Choice& choice) {
    const int index = static_cast<int>(options_.size());
    button.onClick.add([this, index] { finish(index); });
    options_.push_back({&button, choice});
  }

 protected:
  void BeforeShow() override {
    world().input.captureBack(*this, [this] { finish(std::nullopt); });
    showLocks();
  }
  void update() override {
    shownFor_ += world().time.realDelta;
    showLocks();
  }

 private:
  struct Option {
    Button* button;
    Sheets::Choice choice;
  };

  void showLocks() const {
    for (const auto& [button, choice] : options_) {
      const float left = std::ceil(choice.lockedFor - shownFor_);
      button->interactable = left <= 0;
      captionOf(*button).text = left > 0 ? fmt::format("{} ({})", choice.label, left) : choice.label;
    }
  }
  void finish(std::optional<int> choice) {
    if (std::exchange(answered_, true)) return;
    answer = {choice, field ? field->text : ""};
    Close();
  }

  std::vector<Option> options_;
  float shownFor_ = 0;
  bool answered_ = false;
};

float textRoom(std::string_view text) {
  std::size_t lines = 0;
  for (const std::string& line : engine::split(text, '\n')) lines += line.size() / charactersPerLine + 1;
  return lineHeight * static_cast<float>(std::min<std::size_t>(lines, 8)) + 50;
}

Sheet& buildSheet(Node& parent, const Sheets::Question& question) {
  const float height = 180 + (question.picture.empty() ? 0 : pictureRoom) + textRoom(question.text) +
                       (question.field ? fieldRoom : 0) +
                       choiceRoom * static_cast<float>(question.choices.size());
  auto [sheet, panel, title] = dialog<Sheet>(
      parent, {.name = "sheet", .title = question.title, .size = {width, height}, .color = palette::blue});
  sheet.anim->unscaled = true;

  float top = -120;
  const auto next = [&top](float room, Vec2 size, std::string name = {}) {
    top -= room;
    return Place{.name = std::move(name), .at = {0, top + room / 2}, .size = size, .anchor = anchor::top};
  };
  if (!question.picture.empty()) picture(panel, Sprite{question.picture}, next(pictureRoom, {860, 260}));
  const float room = textRoom(question.text);
  paragraph(panel, question.text, next(room, {width - 120, room - 20}, "text"), {.size = 50});
  if (question.field) sheet.field = &textField(panel, *question.field, next(fieldRoom, {760, 130}));
  for (const Sheets::Choice& choice : question.choices) {
    const Color color = &choice == &question.choices.front() ? palette::green : palette::slate;
    sheet.addChoice(button(panel, choice.label, next(choiceRoom, {760, 140}), {color}), choice);
  }
  return sheet;
}

/// Shows the questions one after the other.
class SheetQueue final : public Sheets {
 public:
  explicit SheetQueue(Node& parent) : parent_(parent) {}

  void ask(Question question, const engine::Tracked& owner, Done done) override {
    waiting_.push_back({std::move(question), &owner, std::move(done)});
    if (waiting_.size() == 1) showFirst();
  }

 private:
  struct Request {
    Question question;
    Handle<const engine::Tracked> owner;
    Done done;
  };

  void showFirst() {
    Sheet& sheet = buildSheet(parent_, waiting_.front().question);
    sheet.afterCloseCallback = [this, &sheet] {
      const Request request = std::move(waiting_.front());
      waiting_.pop_front();
      sheet.node().destroy();
      if (!waiting_.empty()) showFirst();
      if (request.owner) notify(request.done, sheet.answer);
    };
    sheet.Show();
  }

  Node& parent_;
  std::deque<Request> waiting_;
};

}  // namespace

void buildSheets(const Stage& stage) {
  world().provide<Sheets>(std::make_shared<SheetQueue>(stage.serviceSheets.node()));
}
