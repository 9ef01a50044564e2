#pragma once
// The column selector of the preferences' "Display" page: the columns the
// results view shows (in their order) beside the other known columns
// (sorted), with buttons to move marked or all columns between them, to
// move a shown column up or down, to go back to the default columns, and
// dragging within the shown columns. Every change is signalled.
//
// A child of its page; user-interface thread only.

#include <QStringList>
#include <QWidget>

class QEvent;
class QListWidget;
class QPushButton;

namespace kx::ui {

class PrefsColumnSelector : public QWidget {
  Q_OBJECT
public:
  explicit PrefsColumnSelector(QWidget* parent = nullptr);

  // The shown columns, in order; every other known column (but the fixed
  // "Tag") is offered.
  void SetSelected(const QStringList& columns);
  QStringList Selected() const;

  // The page came into view: nothing shown is marked, the first offered
  // column is (or the first shown one when all are shown).
  void MarkFirst();

signals:
  void changed();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Include();
  void Exclude();
  void MoveMarked(QListWidget* from, QListWidget* to);
  void MoveAll(QListWidget* from, QListWidget* to);
  void MoveBy(int step);
  void Defaults();
  void Changed();
  void UpdateButtons();
  int MarkedSelectedRow() const;

  QListWidget* available_ = nullptr;
  QListWidget* selected_ = nullptr;
  QPushButton* include_ = nullptr;
  QPushButton* exclude_ = nullptr;
  QPushButton* includeAll_ = nullptr;
  QPushButton* excludeAll_ = nullptr;
  QPushButton* up_ = nullptr;
  QPushButton* down_ = nullptr;
  // Dragging within the shown columns: the row and place the mouse went
  // down on, and whether it has moved far enough to be a drag.
  int dragRow_ = -1;
  QPoint downAt_;
  bool dragging_ = false;
};

} // namespace kx::ui
