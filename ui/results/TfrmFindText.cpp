/*
 * Builds the text finder: a text box, a scope group (new search or within results) and a target
 * group (notes, sources or citations), each group with its first choice checked. Run checks for an
 * open file and shows the dialog modally. Only when Find set confirmed_ does it turn the widgets
 * into a TextSearchRequest through Request and pass that to the session's FindText under a busy
 * cursor. The widgets are never reset, so the last text and choices come back on the next use.
 */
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

  edtText_ = new QLineEdit(this);
  edtText_->setObjectName(QStringLiteral("edtText"));
  edtText_->setMinimumWidth(300);
  auto* textLabel = new QLabel(QStringLiteral("&Text:"), this);
  textLabel->setBuddy(edtText_);
  auto* note = new QLabel(
      QStringLiteral("(WildCards and Search Patterns may be used here.  See Help for details)"),
      this);

  auto* scope = new QGroupBox(this);
  rbNewSearch_ = Radio(scope, "rbNewSearch", "&New Search");
  rbWithinResults_ = Radio(scope, "rbWithinResults", "&Within Results");
  rbNewSearch_->setChecked(true);
  auto* scopeColumn = new QVBoxLayout(scope);
  scopeColumn->addWidget(rbNewSearch_);
  scopeColumn->addWidget(rbWithinResults_);

  auto* target = new QGroupBox(this);
  rbSearchNotes_ = Radio(target, "rbSearchNotes", "Search N&otes");
  rbSearchSources_ = Radio(target, "rbSearchSources", "Search &Sources");
  rbSearchCite_ = Radio(target, "rbSearchCite", "Search &Citations");
  rbSearchNotes_->setChecked(true);
  auto* targetColumn = new QVBoxLayout(target);
  targetColumn->addWidget(rbSearchNotes_);
  targetColumn->addWidget(rbSearchSources_);
  targetColumn->addWidget(rbSearchCite_);

  btnFind_ = Button(this, "btnFind", "&Find");
  btnFind_->setDefault(true);
  btnCancel_ = Button(this, "btnCancel", "&Cancel");
  btnHelp_ = Button(this, "btnHelp", "&Help");

  auto* layout = new QVBoxLayout(this);
  auto* textRow = new QHBoxLayout;
  textRow->addWidget(textLabel);
  textRow->addWidget(edtText_);
  layout->addLayout(textRow);
  layout->addWidget(note);
  auto* groups = new QHBoxLayout;
  groups->addWidget(scope);
  groups->addWidget(target);
  layout->addLayout(groups);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {btnFind_, btnCancel_, btnHelp_})
    buttons->addWidget(button);
  layout->addLayout(buttons);

  connect(btnFind_, &QPushButton::clicked, this, [this] {
    // Only Find sets this; Cancel, Escape or the frame leave it false as Run set it.
    confirmed_ = true;
    accept();
  });
  connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnHelp_, &QPushButton::clicked, this, [this] { ShowHelp(); });
}

void TfrmFindText::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Focus goes to the text box on every showing, after the base handler has run.
  edtText_->setFocus();
}

TextSearchRequest TfrmFindText::Request() const {
  TextSearchRequest request;
  request.Text = FromQString(edtText_->text());
  request.WithinResults = rbWithinResults_->isChecked();
  // Notes is the fallback: it is chosen whenever neither Sources nor Citations is checked.
  request.Target = rbSearchSources_->isChecked() ? TextTarget::Sources
                   : rbSearchCite_->isChecked()  ? TextTarget::Citations
                                                 : TextTarget::Notes;
  return request;
}

bool TfrmFindText::Run(FileSession& session) {
  if (!session.Browse().RequireOpenFile(true)) return false;
  // Reset before each exec so that a Find from an earlier use cannot count.
  confirmed_ = false;
  exec();
  if (!confirmed_) return false;
  // The busy cursor lasts until Run returns, so it covers the whole search.
  const BusyCursor busy;
  session.Find().FindText(Request());
  return true;
}

} // namespace kx::ui
