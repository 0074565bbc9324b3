/*
 * Fills the lists that describe the academic titles. The first group has one entry per title, the
 * second one per card style, and within a group the same index belongs to the same title or style.
 */
#include "scene/shell/ShellScene.h"
#include "shell/TitleLadder.h"
#include "shell/UIControl.h"

namespace {

// Sized by the ladder: a name too many does not compile, but one too few leaves a null pointer at
// the end, so ladder and names have to grow together.
constexpr std::array<const char*, titleLadder.size()> names{
    "Beginner",  "Scribe",    "Storyteller", "Reader",      "Word Sleuth",  //
    "Student",   "Bookworm",  "Explorer",    "Alchemist",   "Graduate",     //
    "Navigator", "Historian", "Stargazer",   "Codebreaker", "Professor",    //
    "Sage",      "Laureate",  "Champion",    "Genius",      "Legend"};

struct Row {
  Color glow;
  Color text;
};
constexpr Row rows[] = {{Color::hex(0x4FD1B0), Color::hex(0x11695A)},
                        {Color::hex(0x62ABFF), Color::hex(0x1C56A8)},
                        {Color::hex(0xFF7C93), Color::hex(0xA62B4E)},
                        {Color::hex(0xB08CFF), Color::hex(0x5733B5)}};

}  // namespace

void fillTitles(UIControl& control) {
  for (std::size_t title = 0; title < names.size(); ++title)
    control.AcademicTitleSprite.emplace_back(fmt::format("art/title/{}", title));
  // Taken after the loop, once the list is complete.
  control.UIAcademicTitleSprite = control.AcademicTitleSprite;
  control.AcademicTitleText.assign(names.begin(), names.end());
  control.AcademicTitleBriliance.assign(titleLadder.begin(), titleLadder.end());
  // The four rows give "card_0" to "card_3". The one shadow is entered for each row, so that a
  // single index fits all four lists.
  for (int number = 0; const Row& row : rows) {
    control.UIAcademicTitleBkgSprite.emplace_back(fmt::format("art/title/card_{}", number++));
    control.UIAcademicTitleShadowSprite.emplace_back("art/title/shadow");
    control.AcademicTitleBkgClolor.push_back(row.glow);
    control.AcademicTitleTextColor.push_back(row.text);
  }
}
