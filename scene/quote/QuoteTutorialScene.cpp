/*
 * Builds the quote tutorial: a common quote screen with a dimming layer, guide lines, a window of
 * instructions and a pointing hand. The additions go into the groups beside the letters, so they
 * share the plate's origin. All start unseen, and UIQuoteTutorial gets the pointers to bring them
 * in.
 */
#include "quote/UIQuoteTutorial.h"
#include "scene/kit/Kit.h"
#include "scene/quote/QuoteScene.h"
#include "shell/UIControl.h"

using namespace kit;

namespace {

void buildGuideLines(UIQuoteTutorial& tutorial, Node& guide) {
  for (std::size_t leg = 0; leg < UIQuoteTutorial::lineCount; ++leg) {
    // With its pivot at the left, a line can be placed on one letter and turned and stretched
    // toward the next.
    Node& line = shape(guide, palette::groove, {.name = "line", .pivot = anchor::left}).node();
    Image& fill = shape(line, palette::gold, {.name = "fill"});
    // The fill covers the whole line and follows its length.
    fill.node().stretch();
    tutorial.lineGuides[leg] = &line;
    tutorial.lineGuideFill[leg] = &fill;
  }
}

Node& buildWindow(Node& guide) {
  Image& window = shape(guide, palette::violet, {.name = "window", .at = {0, 655}, .size = {960, 190}}, 48);
  window.lip = 10;
  paragraph(window.node(), "Swipe the letters to spell the missing word of the quote.", {.size = {860, 150}},
            {.size = 54, .color = palette::white});
  // Scaled to nothing, so the window stays unseen even when the guide is shown, until it is scaled
  // up.
  window.node().setScale(0);
  return window.node();
}

}  // namespace

void buildQuoteTutorial(Node& canvas, UIControl& control) {
  auto& tutorial = screen<UIQuoteTutorial>(canvas, "quoteTutorial");
  // Behind the page and the plate, which stay bright.
  tutorial.guideMask = &backdrop(tutorial.node(), palette::night.withAlpha(0));
  const QuoteNodes nodes = buildQuoteScreen(tutorial);

  // The guide goes below the letters so that they stay readable; the finger goes above them.
  tutorial.guideObj = &hidden(group(nodes.underLetters, {.name = "guide"}));
  buildGuideLines(tutorial, *tutorial.guideObj);
  tutorial.guideWindow = &buildWindow(*tutorial.guideObj);
  tutorial.finger = &hidden(group(nodes.overLetters, {.name = "guideFinger"}));
  icon(*tutorial.finger, "hand", {.at = {60, -110}, .size = {220, 220}});
  control.uIQuoteTutorial = &tutorial;
}
