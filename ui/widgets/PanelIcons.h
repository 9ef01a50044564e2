#pragma once
// The pictures of the person panel, the alternate window and the About box,
// painted by the program itself so that they scale and need no files.

#include <QIcon>
#include <QPixmap>

namespace kx::ui {

enum class PanelPicture {
  First,
  Previous,
  Next,
  Last,
  TabMark,    // a tab with content
  MultSpouse, // more than one spouse
  TagMale,
  TagMaleOn,
  TagFemale,
  TagFemaleOn,
  TagOther, // also the neutral picture before a person is shown
  TagOtherOn,
  Watch,
  WatchOn,
  Bookmark,
  BookmarkOn,
  RollUp,   // the alternate window's shade button, expanded
  RollDown, // rolled up
  Program,  // the About box
};

QPixmap PanelPixmap(PanelPicture picture, int size);
// 16 and 32 pixel renderings; the disabled look comes from QIcon.
QIcon PanelIcon(PanelPicture picture);

} // namespace kx::ui
