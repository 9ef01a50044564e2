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

  edtLast = new QLineEdit(this);
  edtLast->setObjectName(QStringLiteral("edtLast"));
  lblLast = new QLabel(QStringLiteral("&Last Name"), this);
  lblLast->setObjectName(QStringLiteral("lblLast"));
  lblLast->setBuddy(edtLast);
  edtFirst = new QLineEdit(this);
  edtFirst->setObjectName(QStringLiteral("edtFirst"));
  lblFirst = new QLabel(QStringLiteral("&First Name"), this);
  lblFirst->setObjectName(QStringLiteral("lblFirst"));
  lblFirst->setBuddy(edtFirst);

  gbxStart = new QGroupBox(this);
  gbxStart->setObjectName(QStringLiteral("gbxStart"));
  rbFromBegin = Radio(gbxStart, "rbFromBegin", "From &Beginning");
  rbFromBegin->setChecked(true);
  rbFromCurrent = Radio(gbxStart, "rbFromCurrent", "From C&urrent");
  auto* startRow = new QHBoxLayout(gbxStart);
  startRow->addWidget(rbFromBegin);
  startRow->addWidget(rbFromCurrent);

  // Searches by comment or spouse name are not offered yet: the controls
  // exist, hidden.
  cmbOtherType = new QComboBox(this);
  cmbOtherType->setObjectName(QStringLiteral("cmbOtherType"));
  cmbOtherType->addItems({QString(), QStringLiteral("Comments"), QStringLiteral("Spouse Name")});
  cmbOtherType->setVisible(false);
  edtOther = new QLineEdit(this);
  edtOther->setObjectName(QStringLiteral("edtOther"));
  edtOther->setVisible(false);

  btnOK = Button(this, "btnOK", "O&K");
  btnOK->setDefault(true);
  btnCancel = Button(this, "btnCancel", "&Cancel");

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
  layout->addWidget(gbxStart);
  layout->addWidget(txtStatus);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);

  connect(btnOK, &QPushButton::clicked, this, [this] {
    confirmed_ = true;
    if (Locating()) {
      if (OnLocate) OnLocate();
    } else {
      accept();
    }
  });
  connect(btnCancel, &QPushButton::clicked, this, [this] {
    if (Locating())
      close();
    else
      reject();
  });
}

void TfrmFindBrowse::SetLayout(Layout layout) {
  layout_ = layout;
  const bool text = layout == Layout::LocateText;
  gbxStart->setVisible(layout != Layout::Names);
  lblFirst->setVisible(!text);
  edtFirst->setVisible(!text);
  lblLast->setText(text ? QStringLiteral("Te&xt") : QStringLiteral("&Last Name"));
  rbFromBegin->setChecked(true);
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
  rbFromCurrent->setChecked(true);
}

std::string TfrmFindBrowse::LastName() const {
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
  txtStatus->setVisible(!text.isEmpty());
}

} // namespace kx::ui
