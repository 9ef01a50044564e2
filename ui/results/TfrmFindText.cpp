#include "ui/results/TfrmFindText.h"

#include "gedcom/session/FileSession.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/widgets/BusyCursor.h"
#include "ui/widgets/NamedButtons.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {

TfrmFindText::TfrmFindText(QWidget* parent) : TFindDialog(HelpTopic, parent) {
  setObjectName(QStringLiteral("TfrmFindText"));
  setWindowTitle(QStringLiteral("Kinvex Text Finder"));

  edtText = new QLineEdit(this);
  edtText->setObjectName(QStringLiteral("edtText"));
  edtText->setMinimumWidth(300);
  auto* textLabel = new QLabel(QStringLiteral("&Text:"), this);
  textLabel->setBuddy(edtText);
  auto* note = new QLabel(
      QStringLiteral("(WildCards and Search Patterns may be used here.  See Help for details)"),
      this);

  auto* scope = new QGroupBox(this);
  rbNewSearch = Radio(scope, "rbNewSearch", "&New Search");
  rbWithinResults = Radio(scope, "rbWithinResults", "&Within Results");
  rbNewSearch->setChecked(true);
  auto* scopeColumn = new QVBoxLayout(scope);
  scopeColumn->addWidget(rbNewSearch);
  scopeColumn->addWidget(rbWithinResults);

  auto* target = new QGroupBox(this);
  rbSearchNotes = Radio(target, "rbSearchNotes", "Search N&otes");
  rbSearchSources = Radio(target, "rbSearchSources", "Search &Sources");
  rbSearchCite = Radio(target, "rbSearchCite", "Search &Citations");
  rbSearchNotes->setChecked(true);
  auto* targetColumn = new QVBoxLayout(target);
  targetColumn->addWidget(rbSearchNotes);
  targetColumn->addWidget(rbSearchSources);
  targetColumn->addWidget(rbSearchCite);

  btnFind = Button(this, "btnFind", "&Find");
  btnFind->setDefault(true);
  btnCancel = Button(this, "btnCancel", "&Cancel");
  btnHelp = Button(this, "btnHelp", "&Help");

  auto* layout = new QVBoxLayout(this);
  auto* textRow = new QHBoxLayout;
  textRow->addWidget(textLabel);
  textRow->addWidget(edtText);
  layout->addLayout(textRow);
  layout->addWidget(note);
  auto* groups = new QHBoxLayout;
  groups->addWidget(scope);
  groups->addWidget(target);
  layout->addLayout(groups);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {btnFind, btnCancel, btnHelp})
    buttons->addWidget(button);
  layout->addLayout(buttons);

  connect(btnFind, &QPushButton::clicked, this, [this] {
    confirmed_ = true;
    accept();
  });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelp(); });
}

void TfrmFindText::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  edtText->setFocus();
}

TextSearchRequest TfrmFindText::Request() const {
  TextSearchRequest request;
  request.Text = FromQString(edtText->text());
  request.WithinResults = rbWithinResults->isChecked();
  request.Target = rbSearchSources->isChecked() ? TextTarget::Sources
                   : rbSearchCite->isChecked()  ? TextTarget::Citations
                                                : TextTarget::Notes;
  return request;
}

bool TfrmFindText::Run(FileSession& session) {
  if (!session.Browse().RequireOpenFile(true)) return false;
  confirmed_ = false;
  exec();
  if (!confirmed_) return false;
  const BusyCursor busy;
  session.Find().FindText(Request());
  return true;
}

} // namespace kx::ui
