#pragma once
// The text finder: a text searched for in the notes, the sources or the
// citations, as a new search or within the last text results. Created
// once; it keeps its contents between uses.
//
// User-interface thread.

#include "search/find/TextSearch.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

#include "ui/results/TFindDialog.h"

namespace kx {
class FileSession;
} // namespace kx

namespace kx::ui {

class TfrmFindText : public TFindDialog {
  Q_OBJECT
public:
  static constexpr int HelpTopic = 200;

  explicit TfrmFindText(QWidget* parent = nullptr);

  // "Find Te&xt...": shows the dialog modally and, when confirmed, runs
  // the text search with the wait cursor. False when no file is open or
  // the user cancelled.
  bool Run(FileSession& session);

  TextSearchRequest Request() const;

protected:
  void showEvent(QShowEvent* event) override;

private:
  QLineEdit* edtText_ = nullptr;
  QRadioButton* rbNewSearch_ = nullptr;
  QRadioButton* rbWithinResults_ = nullptr;
  QRadioButton* rbSearchNotes_ = nullptr;
  QRadioButton* rbSearchSources_ = nullptr;
  QRadioButton* rbSearchCite_ = nullptr;
  QPushButton* btnFind_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
  QPushButton* btnHelp_ = nullptr;
};

} // namespace kx::ui
