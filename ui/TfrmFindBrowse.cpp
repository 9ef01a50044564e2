/*
 * Builds the browse-by-name dialog from two name edits, a start choice, hidden controls for other
 * kinds of search, a bold status label that shows only when it has text, and OK and Cancel
 * buttons. OK sets confirmed_ before accepting, so Confirmed tells OK apart from Cancel, Escape or
 * closing the window. BrowseByName first requires an open file and then runs a new dialog modally.
 * If the dialog is confirmed, it passes the trimmed names and the start choice to the main
 * browse's BrowseFind and returns that call's result.
 */
#include "ui/TfrmFindBrowse.h"

#include "gedcom/session/FileSession.h"
#include "search/TextRoutines.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

#include "ui/QtText.h"

namespace kx::ui {

TfrmFindBrowse::TfrmFindBrowse(QWidget* parent) : TFindDialog(HelpTopic, parent) {
  setObjectName(QStringLiteral("TfrmFindBrowse"));
  setWindowTitle(QStringLiteral("Kinvex Browser"));
  // It stays above other windows while it is open.
  setWindowFlag(Qt::WindowStaysOnTopHint);

  edtLast = new QLineEdit(this);
  edtLast->setObjectName(QStringLiteral("edtLast"));
  lblLast = new QLabel(QStringLiteral("&Last Name"), this);
  lblLast->setObjectName(QStringLiteral("lblLast"));
  // The ampersand in the caption makes Alt plus the underlined letter move focus to the buddy
  // edit.
  lblLast->setBuddy(edtLast);
  edtFirst = new QLineEdit(this);
  edtFirst->setObjectName(QStringLiteral("edtFirst"));
  lblFirst = new QLabel(QStringLiteral("&First Name"), this);
  lblFirst->setObjectName(QStringLiteral("lblFirst"));
  lblFirst->setBuddy(edtFirst);

  auto* start = new QGroupBox(this);
  rbFromBegin = new QRadioButton(QStringLiteral("From &Beginning"), start);
  rbFromBegin->setObjectName(QStringLiteral("rbFromBegin"));
  // Both buttons share the group box, so they are mutually exclusive; From Beginning is checked by
  // default.
  rbFromBegin->setChecked(true);
  rbFromCurrent = new QRadioButton(QStringLiteral("From C&urrent"), start);
  rbFromCurrent->setObjectName(QStringLiteral("rbFromCurrent"));
  auto* startRow = new QHBoxLayout(start);
  startRow->addWidget(rbFromBegin);
  startRow->addWidget(rbFromCurrent);

  // Searches by comment or spouse name are not offered yet: the controls
  // exist, hidden.
  cmbOtherType = new QComboBox(this);
  cmbOtherType->setObjectName(QStringLiteral("cmbOtherType"));
  cmbOtherType->addItems({QString(), QStringLiteral("Comments"), QStringLiteral("Spouse Name")});
  // Hidden widgets take no room in the layout, so row 2 of the grid stays empty.
  cmbOtherType->setVisible(false);
  edtOther = new QLineEdit(this);
  edtOther->setObjectName(QStringLiteral("edtOther"));
  edtOther->setVisible(false);

  btnOK = new QPushButton(QStringLiteral("O&K"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  // Enter in either edit presses OK; Cancel is kept from taking over the default role when it gets
  // focus.
  btnOK->setDefault(true);
  btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnCancel->setAutoDefault(false);

  txtStatus = new QLabel(this);
  txtStatus->setObjectName(QStringLiteral("txtStatus"));
  QFont bold = txtStatus->font();
  bold.setBold(true);
  txtStatus->setFont(bold);
  txtStatus->setVisible(false);

  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->addWidget(lblLast, 0, 0);
  grid->addWidget(edtLast, 0, 1);
  grid->addWidget(lblFirst, 1, 0);
  grid->addWidget(edtFirst, 1, 1);
  grid->addWidget(cmbOtherType, 2, 0);
  grid->addWidget(edtOther, 2, 1);
  layout->addLayout(grid);
  layout->addWidget(start);
  layout->addWidget(txtStatus);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);

  // confirmed_ is set only here, so any other way of closing leaves it false.
  connect(btnOK, &QPushButton::clicked, this, [this] {
    confirmed_ = true;
    accept();
  });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::string TfrmFindBrowse::LastName() const {
  // The text is converted with FromQString and its outer blanks are removed, so an input of only
  // spaces gives an empty name.
  return std::string(Trim(FromQString(edtLast->text())));
}

std::string TfrmFindBrowse::FirstName() const {
  return std::string(Trim(FromQString(edtFirst->text())));
}

bool TfrmFindBrowse::FromBeginning() const {
  return rbFromBegin->isChecked();
}

void TfrmFindBrowse::SetStatus(const QString& text) {
  txtStatus->setText(text);
  // Hiding the label when the text is empty returns its room to the layout.
  txtStatus->setVisible(!text.isEmpty());
}

bool BrowseByName(QWidget* parent, FileSession& session) {
  if (!session.Browse().RequireOpenFile(false)) return false;
  // A new dialog every time: nothing of the last browse is kept.
  auto dialog = std::make_unique<TfrmFindBrowse>(parent);
  // The result of exec is ignored; confirmed_ alone decides what follows.
  dialog->exec();
  if (!dialog->Confirmed()) return false;
  // False is returned when BrowseFind finds no match; the dialog is destroyed when this function
  // returns in every case.
  return session.Browse().Main().BrowseFind(dialog->LastName(), dialog->FirstName(),
                                            dialog->FromBeginning());
}

} // namespace kx::ui
