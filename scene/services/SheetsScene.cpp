/*
 * Provides the game's question sheets: a title, a text, and optionally a picture, a text field and
 * a list of choices. Questions wait in a queue, and the one at the front is on the screen until
 * its sheet has closed. Each sheet is built afresh for its question, with a height added up
 * beforehand from the room each part needs.
 */
#include "scene/services/SheetsScene.h"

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
// An estimate used to reserve height for the text, not a place where lines are broken.
constexpr std::size_t charactersPerLine = 30;

/// One question on the screen. It takes the first answer and closes.
class Sheet : public UIDialog {
 public:
  Sheets::Answer answer;
  TextInput* field = nullptr;

  void finish(std::optional<int> choice) {
    // Further taps, or the back key while the sheet is closing, change nothing.
    if (std::exchange(answered_, true)) return;
    answer = {choice, field ? field->text : ""};
    Close();
  }

 protected:
  void BeforeShow() override {
    // Leaving by the back key counts as an answer without a choice, though the text typed so far
    // still goes with it.
    world().input.captureBack(*this, [this] { finish(std::nullopt); });
  }

 private:
  bool answered_ = false;
};

float textRoom(std::string_view text) {
  std::size_t lines = 0;
  // Each line of text counts for at least one, even when empty, and a line of 45 characters for
  // two. The sum is capped at 8, so the text never gets more than 578.
  for (const std::string& line : engine::split(text, '\n')) lines += line.size() / charactersPerLine + 1;
  return lineHeight * static_cast<float>(std::min<std::size_t>(lines, 8)) + 50;
}

Sheet& buildSheet(Node& parent, const Sheets::Question& question) {
  // Must add up the same rooms that `next` hands out below. With a text of two lines and two
  // choices it is 180 + 182 + 340 = 702; the parts start 120 below the top, which leaves 60 at the
  // bottom.
  const float height = 180 + (question.picture.empty() ? 0 : pictureRoom) + textRoom(question.text) +
                       (question.field ? fieldRoom : 0) +
                       choiceRoom * static_cast<float>(question.choices.size());
  auto [sheet, panel, title] = dialog<Sheet>(
      parent, {.name = "sheet", .title = question.title, .size = {width, height}, .color = palette::blue});
  // Lets the sheet open and close even while the game's time stands still.
  sheet.anim->unscaled = true;

  float top = -120;
  // Takes the next strip of height `room` and returns its middle. A picture comes first: `top`
  // goes from -120 to -420, and the picture is centred at -270.
  const auto next = [&top](float room, Vec2 size, std::string name = {}) {
    top -= room;
    return Place{.name = std::move(name), .at = {0, top + room / 2}, .size = size, .anchor = anchor::top};
  };
  if (!question.picture.empty()) picture(panel, Sprite{question.picture}, next(pictureRoom, {860, 260}));
  const float room = textRoom(question.text);
  paragraph(panel, question.text, next(room, {width - 120, room - 20}, "text"), {.size = 50});
  if (question.field) sheet.field = &textField(panel, *question.field, next(fieldRoom, {760, 130}));
  for (int index = 0; const std::string& choice : question.choices) {
    const Color color = index == 0 ? palette::green : palette::slate;
    // Each button keeps its own copy of the index, which goes up by one for the next choice.
    button(panel, choice, next(choiceRoom, {760, 140}), {color})
        .onClick.add([&asking = sheet, chosen = index++] { asking.finish(chosen); });
  }
  return sheet;
}

/// Shows the questions one after the other.
class SheetQueue final : public Sheets {
 public:
  explicit SheetQueue(Node& parent) : parent_(parent) {}

  void ask(Question question, const engine::Tracked& owner, Done done) override {
    waiting_.push_back({std::move(question), &owner, std::move(done)});
    // The question on the screen stays in the queue, so a size of 1 means that nothing was showing
    // before this one.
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
      // The next sheet comes up before the answer is delivered. In the other order, a question
      // asked from `done` while the queue is empty would be shown by `ask` and then once more
      // here.
      if (!waiting_.empty()) showFirst();
      // The answer is dropped if whoever asked no longer exists.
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
