#pragma once
// The text finder: a text searched for in the notes, the sources or the
// citations, as a new search or within the last text results. Created
// once; it keeps its contents between uses.
//
// User-interface thread.

#include <QDialog>

#include <functional>

#include "search/find/TextSearch.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kx {
class FileSession;
} // namespace kx

namespace kx::ui {

class TfrmFindText : public QDialog {
  Q_OBJECT
public:
  static constexpr int HelpTopic = 200;

  explicit TfrmFindText(QWidget* parent = nullptr);

  // "Find Te&xt...": shows the dialog modally and, when confirmed, runs
  // the text search with the wait cursor. False when no file is open or
  // the user cancelled.
  bool Run(FileSession& session);

  TextSearchRequest Request() const;
  bool Confirmed() const noexcept { return confirmed_; }

  std::function<void(int topic)> OnHelp;

protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  bool confirmed_ = false;
  QLineEdit* edtText = nullptr;
  QRadioButton* rbNewSearch = nullptr;
  QRadioButton* rbWithinResults = nullptr;
  QRadioButton* rbSearchNotes = nullptr;
  QRadioButton* rbSearchSources = nullptr;
  QRadioButton* rbSearchCite = nullptr;
  QPushButton* btnFind = nullptr;
  QPushButton* btnCancel = nullptr;
  QPushButton* btnHelp = nullptr;
};

} // namespace kx::ui
