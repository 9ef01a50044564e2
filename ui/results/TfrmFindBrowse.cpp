/*
 * A small name-entry dialog with three layouts chosen by SetLayout: last and first name; the same
 * with a choice of start position; or one text field with that choice. In the Names layout it runs
 * modally, and OK or Cancel ends it. In the two locate layouts it stays open beside the main
 * window, each OK calls OnLocate, and closing deletes it. Callers read the trimmed names and the
 * start choice through the getters, and SetStatus shows a bold line.
 */
#include "ui/results/TfrmFindBrowse.h"

#include "search/match/TextRoutines.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/widgets/NamedButtons.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {

TfrmFindBrowse::TfrmFindBrowse(QWidget* parent) : TFindDialog(HelpTopic, parent) {
  setObjectName(QStringLiteral("TfrmFindBrowse"));
  setWindowTitle(QStringLiteral("Kinvex Browser"));
  setWindowFlag(Qt::WindowStaysOnTopHint);

  edtLast_ = new QLineEdit(this);
  edtLast_->setObjectName(QStringLiteral("edtLast"));
  lblLast_ = new QLabel(QStringLiteral("&Last Name"), this);
  lblLast_->setObjectName(QStringLiteral("lblLast"));
  lblLast_->setBuddy(edtLast_);
  edtFirst_ = new QLineEdit(this);
  edtFirst_->setObjectName(QStringLiteral("edtFirst"));
  lblFirst_ = new QLabel(QStringLiteral("&First Name"), this);
  lblFirst_->setObjectName(QStringLiteral("lblFirst"));
  lblFirst_->setBuddy(edtFirst_);

  gbxStart_ = new QGroupBox(this);
  gbxStart_->setObjectName(QStringLiteral("gbxStart"));
  rbFromBegin_ = Radio(gbxStart_, "rbFromBegin", "From &Beginning");
  rbFromBegin_->setChecked(true);
  rbFromCurrent_ = Radio(gbxStart_, "rbFromCurrent", "From C&urrent");
  auto* startRow = new QHBoxLayout(gbxStart_);
  startRow->addWidget(rbFromBegin_);
  startRow->addWidget(rbFromCurrent_);

  // Searches by comment or spouse name are not offered yet: the controls
  // exist, hidden.
  cmbOtherType_ = new QComboBox(this);
  cmbOtherType_->setObjectName(QStringLiteral("cmbOtherType"));
  cmbOtherType_->addItems({QString(), QStringLiteral("Comments"), QStringLiteral("Spouse Name")});
  cmbOtherType_->setVisible(false);
  edtOther_ = new QLineEdit(this);
  edtOther_->setObjectName(QStringLiteral("edtOther"));
  edtOther_->setVisible(false);

  btnOk_ = Button(this, "btnOK", "O&K");
  btnOk_->setDefault(true);
  btnCancel_ = Button(this, "btnCancel", "&Cancel");

  txtStatus_ = new QLabel(this);
  txtStatus_->setObjectName(QStringLiteral("txtStatus"));
  QFont bold = txtStatus_->font();
  bold.setBold(true);
  txtStatus_->setFont(bold);
  txtStatus_->setVisible(false);

  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->addWidget(lblLast_, 0, 0);
  grid->addWidget(edtLast_, 0, 1);
  grid->addWidget(lblFirst_, 1, 0);
  grid->addWidget(edtFirst_, 1, 1);
  grid->addWidget(cmbOtherType_, 2, 0);
  grid->addWidget(edtOther_, 2, 1);
  layout->addLayout(grid);
  layout->addWidget(gbxStart_);
  layout->addWidget(txtStatus_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOk_);
  buttons->addWidget(btnCancel_);
  layout->addLayout(buttons);

  connect(btnOk_, &QPushButton::clicked, this, [this] {
    // Set even when locating, so after the first OK Confirmed stays true until SetLayout clears
    // it.
    confirmed_ = true;
    // In the locate layouts OK does not end the dialog: each press runs OnLocate, and the dialog
    // remains open for another press.
    if (Locating()) {
      if (OnLocate) OnLocate();
    } else {
      accept();
    }
  });
  connect(btnCancel_, &QPushButton::clicked, this, [this] {
    // Closing a locate dialog deletes it, since SetLayout set WA_DeleteOnClose; any other layout
    // is rejected so that exec returns.
    if (Locating())
      close();
    else
      reject();
  });
}

void TfrmFindBrowse::SetLayout(Layout layout) {
  layout_ = layout;
  const bool text = layout == Layout::LocateText;
  gbxStart_->setVisible(layout != Layout::Names);
  lblFirst_->setVisible(!text);
  edtFirst_->setVisible(!text);
  lblLast_->setText(text ? QStringLiteral("Te&xt") : QStringLiteral("&Last Name"));
  // Each use starts from the beginning and unconfirmed, whatever the previous use left.
  rbFromBegin_->setChecked(true);
  confirmed_ = false;
  // The locate dialog works beside the main window, which the user keeps
  // using; it goes when closed.
  setModal(!Locating());
  setAttribute(Qt::WA_DeleteOnClose, Locating());
}

bool TfrmFindBrowse::Locating() const noexcept {
  return layout_ == Layout::LocatePeople || layout_ == Layout::LocateText;
}

void TfrmFindBrowse::closeEvent(QCloseEvent* event) {
  // The frame's close button is Cancel.
  if (!Locating()) reject();
  event->accept();
}

void TfrmFindBrowse::SetFromCurrent() {
  rbFromCurrent_->setChecked(true);
}

std::string TfrmFindBrowse::LastName() const {
  // The text passes through Trim before it is returned, so callers get it without the padding Trim
  // removes.
  return std::string(Trim(FromQString(edtLast_->text())));
}

std::string TfrmFindBrowse::FirstName() const {
  return std::string(Trim(FromQString(edtFirst_->text())));
}

bool TfrmFindBrowse::FromBeginning() const {
  return rbFromBegin_->isChecked();
}

void TfrmFindBrowse::SetStatus(const QString& text) {
  txtStatus_->setText(text);
  // An empty status hides the label, so no blank bold line takes up space.
  txtStatus_->setVisible(!text.isEmpty());
}

} // namespace kx::ui
