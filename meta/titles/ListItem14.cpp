/*
 * Fills one title's cell from the shared tables in `UIControl` and marks it as passed, current or
 * ahead.
 */
#include "meta/titles/ListItem14.h"

#include "shell/UIControl.h"

void ListItem14Elem::show(int title, int row, int playersTitle) const {
  const UIControl& tables = ui();
  // A negative number becomes a huge index, which `at` rejects with an exception.
  const auto byTitle = static_cast<std::size_t>(title);
  const auto byRow = static_cast<std::size_t>(row);
  mTitleBkg->sprite = mBkgBig->sprite = tables.UIAcademicTitleSprite.at(byTitle);
  mTitle->text = tables.AcademicTitleText.at(byTitle);
  mDesc->text = fmt::format("Brilliance {}", tables.AcademicTitleBriliance.at(byTitle));
  mTitle->color = mDesc->color = star->color = tables.AcademicTitleTextColor.at(byRow);
  mshadow->sprite = tables.UIAcademicTitleShadowSprite.at(byRow);
  mBkg->sprite = tables.UIAcademicTitleBkgSprite.at(byRow);

  // For a player at title 3, cell 2 shows `mGet` and the shadow, cell 3 the star, the big
  // background and the shadow, and cell 4 just `TilteLight`.
  mGet->setActive(title < playersTitle);
  star->setActive(title == playersTitle);
  mBkgBig->setActive(title == playersTitle);
  mshadow->setActive(title <= playersTitle);
  TilteLight->setActive(title > playersTitle);
}
