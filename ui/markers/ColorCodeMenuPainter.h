#pragma once
// Draws the colour-code items of a pop-up menu in their codes' colours:
// the item's background is the highlight when the item is under the mouse,
// else the menu's colour, replaced by the code's background when it has
// one; the text, three blanks around the code's name, is in the code's
// font colour and bold when the code says so. Reset (code 0) stays a
// plain item. The texts and the menu's least width follow the codes each
// time the menu opens, since the preferences may rename them.
//
// A child of the menu; the colour-code table must outlive it.
// User-interface thread only.

#include <QObject>

#include <utility>
#include <vector>

#include "model/JColorCode.h"

class QAction;
class QMenu;
class QString;

namespace kx::ui {

class ColorCodeMenuPainter : public QObject {
  Q_OBJECT
public:
  // items: each colour item of menu with its code (0 to 6).
  ColorCodeMenuPainter(QMenu& menu, const std::vector<JColorCode>& codes,
                       std::vector<std::pair<QAction*, int>> items);
  // The items of menu named prefix + code, for codes 0 to 6.
  static ColorCodeMenuPainter* Install(QMenu& menu, const std::vector<JColorCode>& codes,
                                       const QString& prefix);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void UpdateItems();
  void Paint();

  QMenu& menu_;
  const std::vector<JColorCode>& codes_;
  std::vector<std::pair<QAction*, int>> items_;
};

} // namespace kx::ui
