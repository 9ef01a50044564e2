/*
 * Builds the tree type group: the two radio buttons and a stretch on one inner row, and the levels
 * label and box on another, both inside an outer QBoxLayout. A RowFolder watches the group's
 * resizes and layout requests. It flips that outer layout between side by side and stacked,
 * depending on whether both rows' minimum widths fit.
 */
#include "ui/treeview/TreeTypeBox.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

namespace kx::ui {

namespace {

// Puts the two halves side by side while they fit, else one over the other.
class RowFolder : public QObject {
public:
  // Parented to the box, so it is deleted together with it.
  RowFolder(QGroupBox& box, QBoxLayout& rows, QLayout& first, QLayout& second)
      : QObject(&box), box_(box), rows_(rows), first_(first), second_(second) {
    box.installEventFilter(this);
  }

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) Fold();
    // Never consumes the event, so the box still handles it normally.
    return false;
  }

private:
  void Fold() {
    const QMargins m = box_.contentsMargins() + rows_.contentsMargins();
    // Example: minimum widths of 180 and 120, spacing 6 and margins of 9 on each side give 324; a
    // box 300 wide stacks the rows.
    const int oneRow = first_.minimumSize().width() + rows_.spacing() +
                       second_.minimumSize().width() + m.left() + m.right();
    const auto direction =
        box_.width() >= oneRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // Changing the direction only when it differs avoids needless relayouts.
    if (rows_.direction() != direction) rows_.setDirection(direction);
  }

  QGroupBox& box_;
  QBoxLayout& rows_;
  QLayout& first_;
  QLayout& second_;
};

template <class T> T* Named(T* widget, const char* name) {
  // A null name leaves the object name unset.
  if (name) widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

} // namespace

QWidget* BuildTreeTypeBox(QWidget* parent, const TreeTypeNames& names) {
  auto* box = Named(new QGroupBox(QStringLiteral("Tree T&ype"), parent), names.group);
  auto* rows = new QBoxLayout(QBoxLayout::LeftToRight, box);
  auto* types = new QHBoxLayout;
  auto* descendant = Named(new QRadioButton(QStringLiteral("Descendant"), box), names.descendant);
  descendant->setChecked(true);
  auto* pedigree = Named(new QRadioButton(QStringLiteral("Pedigree"), box), names.pedigree);
  types->addWidget(descendant);
  types->addWidget(pedigree);
  types->addStretch(1);

  auto* levelsRow = new QHBoxLayout;
  auto* levels = Named(new QLineEdit(box), names.levels);
  auto* label = Named(new QLabel(QStringLiteral("Ma&x Levels"), box), names.levelsLabel);
  label->setBuddy(levels);
  // Room for the largest depth anyone types, in the font of the screen.
  const int digits = levels->fontMetrics().horizontalAdvance(QStringLiteral("999999"));
  levels->setMinimumWidth(digits + 2 * levels->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                          8);
  // Example: if six nines measure 42 pixels and the frame is 1, the minimum is 52 and the maximum
  // 60; a wider font raises both.
  levels->setMaximumWidth(std::max(60, levels->minimumWidth()));
  levelsRow->addWidget(label);
  levelsRow->addWidget(levels);
  levelsRow->addStretch(1);

  // Captions (also translated ones) are never squeezed.
  for (QWidget* w : std::initializer_list<QWidget*>{descendant, pedigree, label})
    w->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  rows->addLayout(types, 1);
  rows->addLayout(levelsRow);
  new RowFolder(*box, *rows, *types, *levelsRow);
  return box;
}

} // namespace kx::ui
