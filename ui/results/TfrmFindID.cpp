#include "ui/results/TfrmFindID.h"

#include "gedcom/session/FileSession.h"
#include "model/JInd.h"
#include "search/match/TextRoutines.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets/QtText.h"

namespace kx::ui {

namespace {

QString PersonName(const JInd& person) {
  return ToQString(person.GivenName.str() + " " + person.Surname.str());
}

} // namespace

TfrmFindID::TfrmFindID(QWidget* parent) : TFindDialog(HelpTopic, parent) {
  setObjectName(QStringLiteral("TfrmFindID"));
  Label1 = new QLabel(QStringLiteral("ID:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  cmbID = new QComboBox(this);
  cmbID->setObjectName(QStringLiteral("cmbID"));
  Label1->setBuddy(cmbID);
  txtName = new QLabel(this);
  txtName->setObjectName(QStringLiteral("txtName"));
  btnOK = new QPushButton(QStringLiteral("O&K"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnCancel->setAutoDefault(false);

  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  row->addWidget(Label1);
  row->addWidget(cmbID);
  row->addStretch();
  layout->addLayout(row);
  layout->addWidget(txtName);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);

  connect(cmbID, &QComboBox::currentTextChanged, this, &TfrmFindID::cmbIDChange);
  connect(btnOK, &QPushButton::clicked, this, [this] {
    confirmed_ = true;
    accept();
  });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmFindID::Prepare(Mode mode, FileSession& session) {
  mode_ = mode;
  model_ = &session.GetModel();
  const QString typed = cmbID->currentText();
  cmbID->blockSignals(true);
  cmbID->clear();
  if (mode == Mode::ID) {
    setWindowTitle(QStringLiteral("Find by ID"));
    Label1->setText(QStringLiteral("ID:"));
    cmbID->setEditable(true);
    // Inline completion from the history would turn a typed I100 into
    // I1009 and Enter would go there; the history stays in the drop-down.
    cmbID->setCompleter(nullptr);
    cmbID->setInsertPolicy(QComboBox::NoInsert);
    cmbID->setFixedWidth(97);
    txtName->setVisible(true);
    txtName->clear();
    const auto& history = session.Browse().Main().History();
    for (int i = history.Count() - 1; i >= 0; --i)
      if (const JInd* person = history.Item(i)) cmbID->addItem(ToQString(person->ID));
    cmbID->setEditText(typed);
    setFixedWidth(270);
  } else {
    setWindowTitle(QStringLiteral("Go To Bookmark"));
    Label1->setText(QStringLiteral("Bookmarks:"));
    cmbID->setEditable(false);
    cmbID->setFixedWidth(200);
    txtName->setVisible(false);
    const auto& bookmarks = session.GetModel().Bookmarks;
    for (int i = bookmarks.Count() - 1; i >= 0; --i) {
      JInd* person = bookmarks.Item(i);
      if (!person) continue;
      cmbID->addItem(PersonName(*person) + QStringLiteral(" [") + ToQString(person->ID) +
                         QStringLiteral("]"),
                     QVariant::fromValue(static_cast<void*>(person)));
    }
    cmbID->setCurrentIndex(cmbID->count() > 0 ? 0 : -1);
    setFixedWidth(345);
  }
  cmbID->blockSignals(false);
  cmbIDChange();
}

void TfrmFindID::cmbIDChange() {
  if (mode_ != Mode::ID || !model_) return;
  const std::string id = FromQString(cmbID->currentText());
  if (id == "0") return;
  if (Trim(id).empty()) {
    txtName->clear();
    return;
  }
  const JInd* person = model_->Individuals.ItemOf(Trim(id));
  txtName->setText(person ? PersonName(*person) : QStringLiteral("ID not found"));
}

bool TfrmFindID::RunFindByID(FileSession& session) {
  if (!session.Browse().RequireOpenFile(true)) return false;
  Prepare(Mode::ID, session);
  confirmed_ = false;
  cmbID->setFocus();
  // The last ID stays for another look, but typing replaces it.
  cmbID->lineEdit()->selectAll();
  exec();
  if (!confirmed_) return false;
  const std::string id = FromQString(cmbID->currentText());
  session.Browse().GoToPersonID(Trim(id), WindowTarget::Main);
  return true;
}

bool TfrmFindID::RunGoToBookmark(FileSession& session) {
  if (!session.Browse().RequireOpenFile(true)) return false;
  if (session.GetModel().Bookmarks.Count() == 0) return false;
  Prepare(Mode::Bookmark, session);
  confirmed_ = false;
  exec();
  if (!confirmed_) return false;
  auto* person = static_cast<JInd*>(cmbID->currentData().value<void*>());
  if (!person) return false;
  session.Browse().ShowPerson(person, WindowTarget::Main);
  return true;
}

} // namespace kx::ui
