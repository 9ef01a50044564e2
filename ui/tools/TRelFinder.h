#pragma once
// The relationship finder dialog: two person IDs, each with the name of its
// person beside it, checked on "Find". The naming itself is the core's
// (relations/NameRelationship.h); the dialog only collects two valid IDs.
//
// Created for each use and released after it. User-interface thread.

#include <QDialog>

#include <string>
#include <string_view>

#include "model/SurnameForDisplay.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kx {
class FileSession;
class FrontEnd;
class Model;
} // namespace kx

namespace kx::ui {

class TRelFinder : public QDialog {
  Q_OBJECT
public:
  // model must outlive the dialog; the "Find" check speaks through frontEnd.
  // names: how the name displays print surnames (the screen's "UpperDsp").
  TRelFinder(const Model& model, FrontEnd& frontEnd, QWidget* parent = nullptr,
             SurnameCase names = SurnameCase::AsWritten);

  // Fills both ID boxes; their name displays follow.
  void SetIds(std::string_view firstId, std::string_view secondId);
  // The IDs as they stand in the boxes, in the file's encoding.
  std::string FirstId() const;
  std::string SecondId() const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void ShowName(const QLineEdit* idBox, QLabel* nameDisplay);
  void btnFindClick();

  const Model& model_;
  FrontEnd& frontEnd_;
  const SurnameCase names_;
  QLineEdit* relFindP1_ = nullptr;
  QLineEdit* relFindP2_ = nullptr;
  QLabel* txtP1name_ = nullptr;
  QLabel* txtP2name_ = nullptr;
  QPushButton* btnFind_ = nullptr;
};

// Shows the dialog with the two IDs filled in and, when the user confirms,
// names the relationship of the two IDs then in the dialog in a message of
// the session's front end. The Tools menu passes two empty IDs; the person
// pop-up passes the chosen person first and the current person second.
// False when cancelled (or when no file is open).
bool FindRelationship(QWidget* parent, FileSession& session, std::string_view firstId,
                      std::string_view secondId);

} // namespace kx::ui
