/*
 * Drives dialogs, buttons, lists and action queues through simulated time and checks the order of
 * their effects. Traced dialogs write to the fixture's trace from their hooks, and callbacks made
 * by noting add to the same trace, so one list shows how hooks, callbacks and queue steps
 * interleave. Tests about statuses read the controllers instead. Time moves through step and wait,
 * so whatever is expected without either must happen within the call.
 */
#include "foundation/actions/UIActionQueue.h"
#include "foundation/actions/UIActiveButton.h"
#include "foundation/actions/UIAnimationHelper.h"
#include "foundation/actions/UIListManager.h"
#include "foundation/ui/UIFloatDialog.h"
#include "tests/support/WorldTest.h"

namespace {

using namespace VelmoraGame;
using testing::ElementsAre;
using Trace = std::vector<std::string>;
using enum UIAction::ActionType;

// Overrides the hooks of Base with ones that record the node's name, the hook and whether the node
// is inactive: a dialog named "a." that ends its closing writes "a.AfterClose hidden".
template <class Base>
class Traced : public Base {
 public:
  explicit Traced(Trace& trace) : trace_(trace) {}

 protected:
  void BeforeShow() override { note("BeforeShow"); }
  void AfterShow() override { note("AfterShow"); }
  void BeforeClose() override { note("BeforeClose"); }
  void AfterClose() override { note("AfterClose"); }

 private:
  void note(const std::string& hook) {
    trace_.push_back(this->node().name + hook + (this->activeSelf() ? "" : " hidden"));
  }

  Trace& trace_;
};

class Dialog : public WorldTest {
 protected:
  static constexpr float clipSeconds = 0.2f;

  // The node is deactivated before the dialog is added, so the dialog starts out closed and its
  // hooks have not run.
  template <class Base = UIDialog>
  Base& hidden(const std::string& name = "") {
    Node& node = canvas().addChild(name);
    node.setActive(false);
    return node.add<Traced<Base>>(trace);
  }
  // Gives opening and closing a clip of 0.2 s each, long enough for a test to look in while one is
  // playing.
  UIDialog& animated(const std::string& name = "") {
    UIDialog& dialog = hidden(name);
    dialog.anim = &dialog.node().add<Animator>();
    dialog.anim->state("Open", Clip{}.lasting(clipSeconds));
    dialog.anim->state("Close", Clip{}.lasting(clipSeconds));
    return dialog;
  }
  Callback noting(const char* text) {
    return [this, text] { trace.emplace_back(text); };
  }
  // Empties the trace as well, so the next check sees only what was added since.
  Trace taken() { return std::exchange(trace, {}); }

  Trace trace;
};

TEST_F(Dialog, HooksAndCallbacksFrameTheAnimations) {
  UIDialog& dialog = animated();
  dialog.beforeShowCallback = noting("before");
  dialog.afterShowCallback = noting("after");
  dialog.beforeCloseCallback = noting("before");
  dialog.afterCloseCallback = [&] {
    // The callback clears itself and then still uses what it captured, so the dialog must keep the
    // running callable alive through the reset.
    dialog.afterCloseCallback = nullptr;
    trace.emplace_back("after");
  };

  dialog.Show();
  wait(clipSeconds / 2);
  EXPECT_THAT(taken(), ElementsAre("before", "BeforeShow"));
  // Now 0.3 s after Show, past the end of the 0.2 s clip; the check before it fell at 0.1 s, in
  // the middle.
  wait(clipSeconds);
  EXPECT_THAT(taken(), ElementsAre("AfterShow", "after"));

  dialog.Close();
  wait(clipSeconds / 2);
  EXPECT_THAT(taken(), ElementsAre("before", "BeforeClose"));
  wait(clipSeconds);
  EXPECT_THAT(taken(), ElementsAre("AfterClose hidden", "after"));
  EXPECT_EQ(dialog.state(), UIDialog::ReadyState::IDLE);
}

TEST_F(Dialog, OnlyTheFirstOpeningInsistsOnItsAnimation) {
  UIDialog& dialog = animated();
  // False asks for no animation, but the first opening plays it all the same. The later
  // Show(false) reaches AfterShow within one step.
  dialog.Show(false);
  step();
  EXPECT_EQ(dialog.state(), UIDialog::ReadyState::OPEN_ANIM_PLAYING);
  // This cuts the first opening short, which is why the trace has no AfterShow before BeforeClose.
  dialog.Close(false);
  step();
  dialog.Show(false);
  step();
  EXPECT_THAT(trace,
              ElementsAre("BeforeShow", "BeforeClose", "AfterClose hidden", "BeforeShow", "AfterShow"));
}

TEST_F(Dialog, AnInterruptedSequenceNeverFinishes) {
  UIDialog& dialog = animated();
  dialog.Close();
  step(3);
  dialog.Show();
  step(3);
  dialog.Close();
  step(3);
  dialog.Show();
  // Long enough for the abandoned sequences to end as well, so a stray AfterClose or second
  // AfterShow would be in the trace. Of the four sequences only the last gets its closing hook.
  wait(1);
  EXPECT_THAT(trace,
              ElementsAre("BeforeClose hidden", "BeforeShow", "BeforeClose", "BeforeShow", "AfterShow"));
}

TEST_F(Dialog, ClosingFromWithinTheOpeningDoesNotStopIt) {
  UIDialog& dialog = hidden();
  // Close runs its own BeforeClose at once, but the opening goes on and takes over: no AfterClose
  // follows.
  dialog.beforeShowCallback = [&] { dialog.Close(); };
  dialog.Show();
  step();
  EXPECT_THAT(trace, ElementsAre("BeforeClose", "BeforeShow", "AfterShow"));
}

// This dialog type needs no step between the calls, and it runs BeforeShow while the node is still
// inactive, unlike the other one.
TEST_F(Dialog, TheAdLayersDialogFinishesWithinTheCall) {
  auto& dialog = hidden<VelmoraSDK::UIDialog>();
  dialog.Show();
  dialog.Close();
  EXPECT_THAT(trace, ElementsAre("BeforeShow hidden", "AfterShow", "BeforeClose", "AfterClose hidden"));
}

TEST_F(Dialog, AFloatingOneIsMadeByNameAndClosedByTheBackKey) {
  // Create finds the template by the name of the dialog's type, so the two must match.
  world().templates.add("UIFloatDialog", [](Node& parent) -> Node& {
    return parent.addChild("float").add<UIFloatDialog>().node();
  });
  auto* dialog = UIDialog::Create<UIFloatDialog>(canvas());
  ASSERT_TRUE(dialog);
  world().messenger.subscribe("float_dialog_hide", *dialog, noting("gone"));
  dialog->Show();
  world().input.push({.kind = engine::InputEvent::Kind::Key});
  step(2);
  // The dialog is not a traced one, so the message sent on hiding is the only entry.
  EXPECT_THAT(trace, ElementsAre("gone"));
}

TEST_F(Dialog, AButtonRunsItsTransitionOneScreenAtATime) {
  auto& button = canvas().addChild("button").add<UIActiveButton>();
  button.from = {&animated("a.")};
  button.loading = &animated("b.");
  button.to = {&animated("c.")};
  // Puts the first screen on display without calling Show, so the trace starts with its closing.
  button.from[0]->setActive(true);
  UIActionManager::Instance().OnQueueComplete(noting("done"));
  button.onTap({});
  // Four clips of 0.2 s play one after another, about 0.8 s in all, so two seconds cover the whole
  // transition.
  wait(2);
  EXPECT_THAT(trace,
              ElementsAre("a.BeforeClose", "a.AfterClose hidden", "b.BeforeShow", "b.AfterShow",
                          "b.BeforeClose", "b.AfterClose hidden", "c.BeforeShow", "c.AfterShow", "done"));
}

TEST_F(Dialog, AClipEventRunsAQueueOnTheRowsOfAList) {
  auto& list = canvas().add<UIListManager>();
  list.uiListParent = &canvas().addChild("rows");
  list.statusConfig = {0, 1};
  list.rowTemplate = [](Node& parent) -> UIStatusController& {
    auto& row = parent.addChild("row").add<UIStatusController>();
    row.uiIndex = &row.node().add<Text>();
    // Three statuses, 0 to 2, so that the queue's argument "2" below is in range.
    row.statusConfigs.resize(3);
    return row;
  };
  step();
  auto& second = *list.uiListParent->child(1).get<UIStatusController>();
  // Row numbers shown to the player start at one, while child and statusConfig count from zero:
  // child 1 shows "2" and takes status 1.
  EXPECT_EQ(second.uiIndex->text, "2");
  EXPECT_EQ(second.currentStatus(), 1);

  auto& queue = canvas().add<UIActionQueue>();
  queue.actions = {{.type = STATUS_CHANGE, .stController = &second, .arg = "2"}};
  auto& helper = canvas().add<UIAnimationHelper>();
  helper.actions = {&queue};
  // The helper has one queue, at index 0, so index 1 must be ignored and leave the status alone.
  helper.PlayActionQueue(1);
  EXPECT_EQ(second.currentStatus(), 1);
  helper.PlayActionQueue(0);
  EXPECT_EQ(second.currentStatus(), 2);
}

TEST_F(Dialog, StepsThatCouldNeverEndDoNotHoldTheQueue) {
  auto& controller = canvas().add<UIStatusController>();
  controller.statusConfigs.resize(2);
  auto& steps = canvas().add<UIActionQueue>();
  // The first three steps have nothing to wait for: a dialog already closed, no dialog at all, and
  // status 7 of a controller with two. Each must be passed over, or the wait after them would
  // never start.
  steps.actions = {{.type = DIALOG_CLOSE, .dialog = &hidden()},
                   {.type = DIALOG_OPEN},
                   {.type = STATUS_CHANGE, .stController = &controller, .arg = "7"},
                   {.type = WAIT_FOR_SECONDS, .arg = "0.5"},
                   {.type = STATUS_CHANGE, .stController = &controller, .arg = "1"}};
  steps.Play();
  // At 0.4 s the half-second wait still holds the last step back, and status 0 shows that 7 was
  // not applied. At 0.7 s the last step has run.
  wait(0.4f);
  EXPECT_EQ(controller.currentStatus(), 0);
  wait(0.3f);
  EXPECT_EQ(controller.currentStatus(), 1);
  EXPECT_FALSE(UIActionManager::Instance().IsQueueRunning());
}

}  // namespace
