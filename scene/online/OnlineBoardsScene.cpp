/*
 * Builds the live boards screen, where all-time and monthly boards each have a tab, a set of scope
 * buttons and their own pages. buildOnlineBoards makes the frame first, as the rest hangs on its
 * panel, and runs buildPeriod once for each tab. Each board's button, sheet and list go into the
 * Page that UIRankNew keeps for its id. The own row, the spinner and the failure notice are made
 * once and shared by the boards.
 */
#include "online/boards/UIRankNew.h"
#include "scene/online/BoardParts.h"
#include "scene/online/OnlineScene.h"
#include "shell/UIControl.h"

using namespace kit;

namespace {

// The three depths follow on from each other: the buttons cover 40 to 152 below the panel's top,
// the note 170 to 230, and the list starts at 250. Changing one means checking the others.
constexpr float scopeDepth = 96;
constexpr float noteDepth = 200;
constexpr float listDepth = 250;

struct ScopeLook {
  const char* title;
  const char* glyph;
  // Centre of the button, from the panel's middle. The three entries cover -540 to -90, -76 to 220
  // and 234 to 540, so they fill the row's 1080 with gaps of 14.
  float x;
  float width;
};
/// In the order of a period's boards. The region's is wider, for names such as "The United States".
constexpr ScopeLook scopeLooks[] = {
    {"Region", "home", -315, 450}, {"World", "globe", 72, 296}, {"Friends", "friends", 387, 306}};

/// Returns the caption.
Text& scopeButton(Node& parent, BoardId board, UIRankNew::Page& page) {
  // Boards are numbered period by period, so the remainder gives the scope: with three looks,
  // board 4 gets 4 % 3 = 1, "World". A new scope needs an entry here and in the same order.
  const ScopeLook& look = scopeLooks[numberOf(board) % std::size(scopeLooks)];
  const Vec2 size{look.width, 112};
  page.button = &pressable(parent, {.name = std::string{scopeName(board)},
                                    .at = {look.x, -scopeDepth},
                                    .size = size,
                                    .anchor = anchor::top});
  Node& face = *page.button->face;
  // The chosen look always lies underneath and is 2 smaller, so the mask covers it fully. Glyph
  // and title are added after the mask and stay visible either way.
  shape(face, palette::sand, {.name = "chosen", .size = size - 2.f}).stroke = {7, palette::orange};
  page.mask = &shape(face, palette::lilac, {.name = "mask", .size = size}).node();
  // An active mask means not chosen. Only the all-time world board starts without one.
  page.mask->setActive(board != BoardId::AlltimeWorld);
  glyph(face, look.glyph, palette::violet, {.at = {58, 0}, .size = {56, 56}, .anchor = anchor::left});
  return heading(face, look.title, {.at = {32, 0}, .size = size - Vec2{130, 20}}, {.size = 52});
}

// Hangs on page.content, which must be set before this is called. It starts hidden.
void loginOffer(UIRankNew::Page& page) {
  Node& offer = hidden(group(*page.content, {.name = "loginOffer", .at = {0, -50}}));
  circleOfFriends(offer, {0, 210});
  paragraph(offer, "Sign in to see how you measure up to your friends.",
            {.at = {0, -60}, .size = {860, 150}});
  page.loginBtn = &button(offer, "SIGN IN", {.name = "signIn", .at = {0, -260}}, {.color = palette::blue});
  page.loginObj = &offer;
}

Node& spinner(Node& panel) {
  Node& holder = hidden(group(panel, {.name = "loadingBoard"}));
  const Place ring{.at = {0, 40}, .size = {170, 170}};
  // The fill is fully transparent, so only the stroke is seen: a complete ring as the groove, and
  // over it an arc of 0.3 of a turn that rotates.
  shape(holder, Color::white(0), ring).stroke = {20, palette::groove};
  Image& arc = shape(holder, Color::white(0), ring);
  arc.stroke = {20, palette::violet};
  arc.fill = Image::Fill::Radial;
  arc.fillAmount = 0.3f;
  repeat(arc.node(), Clip{}.rotate(arc.node(), {{0, 0}, {0.9f, -360, Ease::Linear}}));
  label(holder, "Loading...", {.at = {0, -120}}, {.color = palette::muted});
  return holder;
}

void failureNotice(UIRankNew& boards, Node& panel) {
  Node& notice = hidden(group(panel, {.name = "boardFailure", .at = {0, -30}}));
  icon(notice, "cloud", {.at = {0, 190}, .size = {240, 240}});
  paragraph(notice, "The board could not be loaded. Please check your connection.",
            {.name = "text", .at = {0, -20}, .size = {860, 150}});
  boards.retryBtn =
      &button(notice, "TRY AGAIN", {.name = "retry", .at = {0, -220}}, {.color = palette::blue});
  boards.failureObj = &notice;
}

/// Returns its line of small print.
Text& buildPeriod(UIRankNew& boards, const boardParts::Frame& frame, bool monthly) {
  // Everything that differs between the two periods is picked by `monthly`; the rest of the
  // function is the same for both.
  UIRankNew::Period& period = monthly ? boards.month : boards.alltime;
  const boardParts::Tab& tab = monthly ? frame.month : frame.allTime;
  period.tab = &tab.button;
  period.highlight = &tab.chosenLook;
  period.controls = &sheet(frame.panel, monthly ? "monthScopes" : "allTimeScopes");
  // The screen starts on the all-time tab, so the month's highlight and scope buttons are switched
  // off.
  period.highlight->setActive(!monthly);
  period.controls->setActive(!monthly);

  for (const BoardId board : allBoards) {
    // The loop sees all the boards in both calls, and each call takes only those of its own
    // period.
    if (isMonthly(board) != monthly) continue;
    UIRankNew::Page& page = boards.page(board);
    Text& caption = scopeButton(*period.controls, board, page);
    // The sheets themselves stay active. Their list and sign-in offer start hidden, so the pages
    // do not show through each other.
    page.content = &sheet(frame.panel, fmt::format("{}_{}", periodName(board), scopeName(board)));
    page.list = &boardParts::rowList(*page.content, listDepth);
    // Only the region's caption is kept, as its text can change to the name of a region.
    if (scopeOf(board) == BoardScope::Region) period.regionTxt = &caption;
    if (scopeOf(board) == BoardScope::Friend) loginOffer(page);
  }
  // Both periods get the same words at first. The caller keeps the month's line as date_txt, so
  // that it can be given other text, and ignores the all-time one.
  return boardParts::noteLine(*period.controls, "All the brilliance ever earned", noteDepth);
}

}  // namespace

void buildOnlineBoards(const Stage& stage, UIControl& control) {
  auto& boards = screen<UIRankNew>(stage.layer(Layer::Ranks), "onlineBoards");
  const auto frame =
      boardParts::frame(*boards.anim, "LIVE BOARDS", Color::hex(0x173A8C), Color::hex(0x2FA9C9));
  boards.exit_btn = &frame.back;
  boards.brillianceTxt = &boardParts::scorePill(boards.node());
  buildPeriod(boards, frame, false);
  boards.date_txt = &buildPeriod(boards, frame, true);
  boards.selfRankItem = &boardParts::ownRow(frame.panel);
  boards.loadingObj = &spinner(frame.panel);
  failureNotice(boards, frame.panel);
  control.uIRankNew = &boards;
}
