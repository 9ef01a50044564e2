/*
 * One dialog serves Find by ID and Go To Bookmark. Prepare fills the combo box for the chosen mode
 * and stores the model. The Run methods check that a file is open, show the dialog modally, and
 * act on the session only when OK set confirmed_. In ID mode each change to the combo's text runs
 * cmbIDChange, which looks the trimmed ID up in the model's individuals and shows the name or a
 * not-found line. In bookmark mode each item carries its person pointer as item data, which is
 * read back after the dialog closes. Prepare must run before exec so that mode_ and model_ match
 * the session.
 */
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

// Given name, a space, then surname; used beside a typed ID and in each bookmark item.
QString PersonName(const JInd& person) {
  return ToQString(person.GivenName.str() + " " + person.Surname.str());
}

} // namespace

TfrmFindID::TfrmFindID(QWidget* parent) : TFindDialog(HelpTopic, parent) {
  setObjectName(QStringLiteral("TfrmFindID"));
  label1_ = new QLabel(QStringLiteral("ID:"), this);
  label1_->setObjectName(QStringLiteral("Label1"));
  cmbId_ = new QComboBox(this);
  cmbId_->setObjectName(QStringLiteral("cmbID"));
  label1_->setBuddy(cmbId_);
  txtName_ = new QLabel(this);
  txtName_->setObjectName(QStringLiteral("txtName"));
  btnOk_ = new QPushButton(QStringLiteral("O&K"), this);
  btnOk_->setObjectName(QStringLiteral("btnOK"));
  btnOk_->setDefault(true);
  btnCancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
  btnCancel_->setObjectName(QStringLiteral("btnCancel"));
  btnCancel_->setAutoDefault(false);

  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  row->addWidget(label1_);
  row->addWidget(cmbId_);
  row->addStretch();
  layout->addLayout(row);
  layout->addWidget(txtName_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOk_);
  buttons->addWidget(btnCancel_);
  layout->addLayout(buttons);

  connect(cmbId_, &QComboBox::currentTextChanged, this, &TfrmFindID::cmbIDChange);
  // confirmed_ is set only here, so closing by the frame, Escape or Cancel leaves it false and the
  // Run methods do nothing.
  connect(btnOk_, &QPushButton::clicked, this, [this] {
    confirmed_ = true;
    accept();
  });
  connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmFindID::Prepare(Mode mode, FileSession& session) {
  mode_ = mode;
  model_ = &session.GetModel();
  // Saved before clear() and put back by setEditText below, so the ID typed last time survives the
  // list being rebuilt.
  const QString typed = cmbId_->currentText();
  // Signals stay blocked while the list is rebuilt, so cmbIDChange does not run for each
  // intermediate text; it runs once at the end.
  cmbId_->blockSignals(true);
  cmbId_->clear();
  if (mode == Mode::ID) {
    setWindowTitle(QStringLiteral("Find by ID"));
    label1_->setText(QStringLiteral("ID:"));
    cmbId_->setEditable(true);
    // Inline completion from the history would turn a typed I100 into
    // I1009 and Enter would go there; the history stays in the drop-down.
    cmbId_->setCompleter(nullptr);
    cmbId_->setInsertPolicy(QComboBox::NoInsert);
    cmbId_->setFixedWidth(97);
    txtName_->setVisible(true);
    txtName_->clear();
    const auto& history = session.Browse().Main().History();
    // Walked from the last index down, so the newest history entry comes first; null entries are
    // skipped.
    for (int i = history.Count() - 1; i >= 0; --i)
      if (const JInd* person = history.Item(i)) cmbId_->addItem(ToQString(person->ID));
    cmbId_->setEditText(typed);
    setFixedWidth(270);
  } else {
    setWindowTitle(QStringLiteral("Go To Bookmark"));
    label1_->setText(QStringLiteral("Bookmarks:"));
    cmbId_->setEditable(false);
    cmbId_->setFixedWidth(200);
    txtName_->setVisible(false);
    const auto& bookmarks = session.GetModel().Bookmarks;
    for (int i = bookmarks.Count() - 1; i >= 0; --i) {
      JInd* person = bookmarks.Item(i);
      if (!person) continue;
      cmbId_->addItem(PersonName(*person) + QStringLiteral(" [") + ToQString(person->ID) +
                          QStringLiteral("]"),
                      QVariant::fromValue(static_cast<void*>(person)));
    }
    // The first item is selected; with no bookmarks, index -1 leaves currentData empty.
    cmbId_->setCurrentIndex(cmbId_->count() > 0 ? 0 : -1);
    setFixedWidth(345);
  }
  cmbId_->blockSignals(false);
  cmbIDChange();
}

void TfrmFindID::cmbIDChange() {
  if (mode_ != Mode::ID || !model_) return;
  const std::string id = FromQString(cmbId_->currentText());
  // The text "0" leaves the name label as it was.
  if (id == "0") return;
  if (Trim(id).empty()) {
    txtName_->clear();
    return;
  }
  // Looked up with the trimmed text, so " I100 " finds I100.
  const JInd* person = model_->Individuals.ItemOf(Trim(id));
  txtName_->setText(person ? PersonName(*person) : QStringLiteral("ID not found"));
}

bool TfrmFindID::RunFindByID(FileSession& session) {
  if (!session.Browse().RequireOpenFile(true)) return false;
  Prepare(Mode::ID, session);
  confirmed_ = false;
  cmbId_->setFocus();
  // The last ID stays for another look, but typing replaces it.
  cmbId_->lineEdit()->selectAll();
  exec();
  if (!confirmed_) return false;
  const std::string id = FromQString(cmbId_->currentText());
  // The trimmed text goes on even when cmbIDChange showed ID not found; the lookup and its message
  // are left to GoToPersonID.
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
  // The person pointer that Prepare stored as the chosen item's data; null when no item is chosen.
  auto* person = static_cast<JInd*>(cmbId_->currentData().value<void*>());
  if (!person) return false;
  session.Browse().ShowPerson(person, WindowTarget::Main);
  return true;
}

} // namespace kx::ui
