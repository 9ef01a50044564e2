/*
 * Builds the Find People form and turns its controls into a SearchRequest. Run is the entry point:
 * it requires an open file, refills the to-do categories and colour code boxes from the session,
 * shows the form modally and, only when Find was pressed, builds the request and hands it to the
 * session's find commands. BuildControls runs once, and btnClearClick puts every control back to
 * its starting state. YearTypeChanged and ScopeChanged keep the second year boxes and the tree
 * options in step with the choices that govern them.
 */
#include "ui/results/TfrmFind.h"

#include "gedcom/session/FileSession.h"
#include "search/find/CriteriaKeys.h"
#include "search/find/SearchChoices.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/markers/ColorText.h"
#include "ui/widgets/BusyCursor.h"
#include "ui/widgets/NamedButtons.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {

namespace {

// A width of 0 or less leaves the edit free to stretch with its layout; a positive width fixes it,
// for example 50 for the year boxes.
QLineEdit* Edit(QWidget* parent, const char* name, int width = 0) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  if (width > 0) edit->setFixedWidth(width);
  return edit;
}

// Items are added in the order of ChoiceTexts<E>::Texts, so item index i stands for enum value i,
// which Chosen relies on to cast the index back.
template <class E> QComboBox* Choices(QWidget* parent, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  for (std::string_view text : ChoiceTexts<E>::Texts)
    box->addItem(ToQString(text));
  return box;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// The label is parented to the buddy's parent, so it lands in the same group box, and its &
// shortcut moves focus to the buddy.
QLabel* Label(const char* caption, QWidget* buddy) {
  auto* label = new QLabel(QString::fromLatin1(caption), buddy->parentWidget());
  label->setBuddy(buddy);
  return label;
}

// An empty box reports index -1, which is read as 0, the first enum value; otherwise index 2
// becomes static_cast<E>(2).
template <class E> E Chosen(const QComboBox* box) {
  const int index = box->currentIndex();
  return static_cast<E>(index < 0 ? 0 : index);
}

std::string Text(const QLineEdit* edit) {
  return FromQString(edit->text());
}

// The "and" label that goes with a second year box.
const char* const kAndLabel = "andLabel";

} // namespace

TfrmFind::TfrmFind(QWidget* parent) : TFindDialog(HelpTopic, parent) {
  setObjectName(QStringLiteral("TfrmFind"));
  setWindowTitle(QStringLiteral("Find..."));
  BuildControls();
  // The type boxes start at index 0 without ever emitting a change, so this call is what first
  // hides the second year boxes.
  btnClearClick();
}

void TfrmFind::BuildControls() {
  auto* layout = new QVBoxLayout(this);

  // Names.
  auto* names = new QGroupBox(QStringLiteral("Name"), this);
  auto* nameGrid = new QGridLayout(names);
  edtFirst_ = Edit(names, "edtFirst");
  edtLast_ = Edit(names, "edtLast");
  cbSdx_ = Check(names, "cbSDX", "Soundex");
  edtWifeFirst_ = Edit(names, "edtWifeFirst");
  edtHusbandLast_ = Edit(names, "edtHusbandLast");
  cbWifeSdx_ = Check(names, "cbWifeSDX", "Soundex");
  nameGrid->addWidget(Label("&First Name", edtFirst_), 0, 0);
  nameGrid->addWidget(edtFirst_, 0, 1);
  nameGrid->addWidget(Label("&Last Name", edtLast_), 0, 2);
  nameGrid->addWidget(edtLast_, 0, 3);
  nameGrid->addWidget(cbSdx_, 0, 4);
  nameGrid->addWidget(Label("Wife's First Name", edtWifeFirst_), 1, 0);
  nameGrid->addWidget(edtWifeFirst_, 1, 1);
  nameGrid->addWidget(Label("Husband's Last Name", edtHusbandLast_), 1, 2);
  nameGrid->addWidget(edtHusbandLast_, 1, 3);
  nameGrid->addWidget(cbWifeSdx_, 1, 4);
  layout->addWidget(names);

  // Years, state codes and places, one row per event.
  auto* events = new QGroupBox(QStringLiteral("Dates and Places"), this);
  auto* eventGrid = new QGridLayout(events);
  eventGrid->addWidget(new QLabel(QStringLiteral("Year"), events), 0, 1);
  eventGrid->addWidget(new QLabel(QStringLiteral("State"), events), 0, 5);
  eventGrid->addWidget(new QLabel(QStringLiteral("Place"), events), 0, 8);
  // The fields are references to the member pointers, so the assignments in the loop below fill
  // edtBirthYr1_ and the others directly. names lists each control's object name in field order.
  struct Row {
    QWidget* caption;
    QComboBox*& yearType;
    QLineEdit*& year1;
    QLineEdit*& year2;
    QLineEdit*& state;
    QComboBox*& locType;
    QLineEdit*& place;
    const char* names[6];
  };
  // Created before rows because the death row uses cmbWhatYr_ as its caption in place of a label.
  cmbWhatYr_ = Choices<WhatYearKind>(events, "cmbWhatYr");
  cmbWhatLoc_ = Choices<WhatLocKind>(events, "cmbWhatLoc");
  Row rows[] = {
      {new QLabel(QStringLiteral("Birth"), events),
       cmbBirthYrType_,
       edtBirthYr1_,
       edtBirthYr2_,
       edtBirthSt_,
       cmbBirthLocType_,
       edtBirthLoc_,
       {"cmbBirthYrType", "edtBirthYr1", "edtBirthYr2", "edtBirthST", "cmbBirthLocType",
        "edtBirthLoc"}},
      {new QLabel(QStringLiteral("Marriage"), events),
       cmbMarrYrType_,
       edtMarrYr1_,
       edtMarrYr2_,
       edtMarrSt_,
       cmbMarrLocType_,
       edtMarrLoc_,
       {"cmbMarrYrType", "edtMarrYr1", "edtMarrYr2", "edtMarrST", "cmbMarrLocType", "edtMarrLoc"}},
      {cmbWhatYr_,
       cmbDeathYrType_,
       edtDeathYr1_,
       edtDeathYr2_,
       edtDeathSt_,
       cmbDeathLocType_,
       edtDeathLoc_,
       {"cmbDeathYrType", "edtDeathYr1", "edtDeathYr2", "edtDeathST", "cmbDeathLocType",
        "edtDeathLoc"}},
  };
  // Grid row 0 holds the column headings, so the event rows are 1 for birth, 2 for marriage and 3
  // for death.
  int line = 1;
  for (Row& row : rows) {
    row.yearType = Choices<YearType>(events, row.names[0]);
    row.year1 = Edit(events, row.names[1], 50);
    row.year2 = Edit(events, row.names[2], 50);
    row.state = Edit(events, row.names[3], 40);
    row.locType = Choices<LocType>(events, row.names[4]);
    row.place = Edit(events, row.names[5]);
    row.place->setMinimumWidth(180);
    auto* andLabel = new QLabel(QStringLiteral("and"), events);
    // The second year edit carries its "and" label as a property, so YearTypeChanged can show or
    // hide both while knowing only the edit.
    row.year2->setProperty(kAndLabel, QVariant::fromValue<QWidget*>(andLabel));
    eventGrid->addWidget(row.caption, line, 0);
    eventGrid->addWidget(row.yearType, line, 1);
    eventGrid->addWidget(row.year1, line, 2);
    eventGrid->addWidget(andLabel, line, 3);
    eventGrid->addWidget(row.year2, line, 4);
    eventGrid->addWidget(row.state, line, 5);
    // Column 6 is filled only on the death row, where cmbWhatLoc_ stands beside the place type,
    // just as cmbWhatYr_ is that row's caption.
    if (line == 3) eventGrid->addWidget(cmbWhatLoc_, line, 6);
    eventGrid->addWidget(row.locType, line, 7);
    eventGrid->addWidget(row.place, line, 8);
    // Plain pointer copies are captured because row refers into the local rows array, which is
    // gone once BuildControls returns.
    QComboBox* type = row.yearType;
    QLineEdit* second = row.year2;
    connect(type, &QComboBox::currentIndexChanged, this,
            [this, type, second] { YearTypeChanged(type, second); });
    ++line;
  }
  // Only the place column stretches, so extra width goes to the place edits.
  eventGrid->setColumnStretch(8, 1);
  // Each place type box shows or hides the birth row's second year, as the
  // birth row's own type box does: they share one handler.
  for (QComboBox* locType : {cmbBirthLocType_, cmbMarrLocType_, cmbDeathLocType_})
    connect(locType, &QComboBox::currentIndexChanged, this,
            [this] { YearTypeChanged(cmbBirthYrType_, edtBirthYr2_); });
  layout->addWidget(events);

  // Texts and conditions.
  auto* others = new QGroupBox(QStringLiteral("Other Criteria"), this);
  auto* otherGrid = new QGridLayout(others);
  cmbNotesContains_ = Choices<TextMode>(others, "cmbNotesContains");
  edtNotes_ = Edit(others, "edtNotes");
  cmbSourceContains_ = Choices<TextMode>(others, "cmbSourceContains");
  edtSources_ = Edit(others, "edtSources");
  cmbUserCommentType_ = Choices<CommentTest>(others, "cmbUserCommentType");
  edtUser_ = Edit(others, "edtUser");
  cmbOther_ = Choices<OtherCondition>(others, "cmbOther");
  cmbGender_ = Choices<GenderChoice>(others, "cmbGender");
  // Filled by hand: an empty first entry as the neutral choice, then EventTypeTexts in order.
  cmbEventType_ = new QComboBox(others);
  cmbEventType_->setObjectName(QStringLiteral("cmbEventType"));
  cmbEventType_->addItem(QString());
  for (const std::string& text : EventTypeTexts())
    cmbEventType_->addItem(ToQString(text));
  cmbEventType_->setMaxVisibleItems(20);
  cbHasToDo_ = Check(others, "cbHasToDo", "Has ToDo's, with Category:");
  cmbToDoCat_ = new QComboBox(others);
  cmbToDoCat_->setObjectName(QStringLiteral("cmbToDoCat"));
  cmbToDoCat_->addItem(QStringLiteral("All"));
  cmbToDoCat_->setEnabled(false);
  connect(cbHasToDo_, &QCheckBox::toggled, cmbToDoCat_, &QWidget::setEnabled);
  otherGrid->addWidget(Label("&Notes", edtNotes_), 0, 0);
  otherGrid->addWidget(cmbNotesContains_, 0, 1);
  otherGrid->addWidget(edtNotes_, 0, 2);
  otherGrid->addWidget(Label("&Sources", edtSources_), 1, 0);
  otherGrid->addWidget(cmbSourceContains_, 1, 1);
  otherGrid->addWidget(edtSources_, 1, 2);
  otherGrid->addWidget(Label("User Comment", edtUser_), 2, 0);
  otherGrid->addWidget(cmbUserCommentType_, 2, 1);
  otherGrid->addWidget(edtUser_, 2, 2);
  otherGrid->addWidget(Label("&Other", cmbOther_), 0, 3);
  otherGrid->addWidget(cmbOther_, 0, 4);
  otherGrid->addWidget(Label("&Gender", cmbGender_), 1, 3);
  otherGrid->addWidget(cmbGender_, 1, 4);
  otherGrid->addWidget(Label("E&vent", cmbEventType_), 2, 3);
  otherGrid->addWidget(cmbEventType_, 2, 4);
  otherGrid->addWidget(cbHasToDo_, 3, 0, 1, 2);
  otherGrid->addWidget(cmbToDoCat_, 3, 2);
  otherGrid->setColumnStretch(2, 1);
  layout->addWidget(others);

  auto* codes = new QGroupBox(QStringLiteral("Color Codes"), this);
  auto* codeRow = new QHBoxLayout(codes);
  // One uncaptioned box per colour code, named by its number (code 3 gives cbxCC3). FillColorCodes
  // supplies the captions and colours later.
  for (int code = 0; code < SearchRequest::ColorCodeCount; ++code) {
    const QByteArray name = "cbxCC" + QByteArray::number(code);
    cbxCc_[code] = Check(codes, name.constData(), "");
    codeRow->addWidget(cbxCc_[code]);
  }
  cbxCc_[0]->setText(QStringLiteral("<none>"));
  layout->addWidget(codes);

  // Scope, match and tree options.
  auto* bottom = new QHBoxLayout;
  auto* scope = new QGroupBox(QStringLiteral("Search"), this);
  auto* scopeColumn = new QVBoxLayout(scope);
  rbNewSearch_ = Radio(scope, "rbNewSearch", "&New Search");
  rbWithinResults_ = Radio(scope, "rbWithinResults", "&Within Results");
  rbWithinTag_ = Radio(scope, "rbWithinTag", "&Tag List");
  rbWithinTree_ = Radio(scope, "rbWithinTree", "Tr&ee");
  for (QRadioButton* button : {rbNewSearch_, rbWithinResults_, rbWithinTag_, rbWithinTree_}) {
    scopeColumn->addWidget(button);
    // Every scope button reports its toggles, so any change of scope updates the tree options
    // group.
    connect(button, &QRadioButton::toggled, this, &TfrmFind::ScopeChanged);
  }
  auto* match = new QGroupBox(QStringLiteral("Match"), this);
  auto* matchColumn = new QVBoxLayout(match);
  rbAll_ = Radio(match, "rbAll", "&All");
  rbAny_ = Radio(match, "rbAny", "An&y");
  matchColumn->addWidget(rbAll_);
  matchColumn->addWidget(rbAny_);
  matchColumn->addStretch();
  grpTreeOptions_ = new QGroupBox(QStringLiteral("Tree Search Options"), this);
  grpTreeOptions_->setObjectName(QStringLiteral("grpTreeOptions"));
  auto* treeColumn = new QVBoxLayout(grpTreeOptions_);
  cbIncludeSpouses_ = Check(grpTreeOptions_, "cbIncludeSpouses", "Include Spouses");
  cbOmitTaggedBr_ = Check(grpTreeOptions_, "cbOmitTaggedBr", "Ignore Tagged Branches");
  treeColumn->addWidget(cbIncludeSpouses_);
  treeColumn->addWidget(cbOmitTaggedBr_);
  treeColumn->addStretch();
  bottom->addWidget(scope);
  bottom->addWidget(match);
  bottom->addWidget(grpTreeOptions_);

  auto* buttons = new QVBoxLayout;
  btnFind_ = Button(this, "btnFind", "Find");
  btnFind_->setDefault(true);
  btnCancel_ = Button(this, "btnCancel", "Cancel");
  btnClear_ = Button(this, "btnClear", "&Clear");
  btnHelp_ = Button(this, "btnHelp", "Help");
  for (QPushButton* button : {btnFind_, btnCancel_, btnClear_, btnHelp_})
    buttons->addWidget(button);
  buttons->addStretch();
  bottom->addStretch();
  bottom->addLayout(buttons);
  layout->addLayout(bottom);

  connect(btnFind_, &QPushButton::clicked, this, &TfrmFind::btnFindClick);
  // Cancel rejects without touching confirmed_, so Run sees false.
  connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnClear_, &QPushButton::clicked, this, &TfrmFind::btnClearClick);
  connect(btnHelp_, &QPushButton::clicked, this, [this] { ShowHelp(); });
}

void TfrmFind::YearTypeChanged(QComboBox* type, QLineEdit* secondYear) {
  // Only Between uses a second year: choosing it shows the "and" label and the second box, and any
  // other choice hides both.
  const bool between = Chosen<YearType>(type) == YearType::Between;
  secondYear->setVisible(between);
  // A missing property converts to nullptr, so an edit without an "and" label is shown or hidden
  // on its own.
  if (auto* label = secondYear->property(kAndLabel).value<QWidget*>()) label->setVisible(between);
}

void TfrmFind::ScopeChanged() {
  // The group can be used only while Tree is the chosen scope.
  grpTreeOptions_->setEnabled(rbWithinTree_->isChecked());
}

void TfrmFind::btnClearClick() {
  // Checking one radio button unchecks its siblings in the same group box, so one call per group
  // resets both the scope and the match.
  rbNewSearch_->setChecked(true);
  rbAll_->setChecked(true);
  // findChildren reaches every line edit in the dialog, including all year, state and place edits,
  // so no separate list of them is kept.
  for (QLineEdit* edit : findChildren<QLineEdit*>())
    edit->clear();
  cbSdx_->setChecked(false);
  cbWifeSdx_->setChecked(false);
  // The first entry of every type box is its neutral choice: "Before",
  // "Death Yr", "In", "Death Loc", "Contains", "is equal" and the empty
  // gender, event and "Other" entries.
  for (QComboBox* box : findChildren<QComboBox*>())
    if (box != cmbToDoCat_) box->setCurrentIndex(0);
  // setCurrentIndex(0) emits nothing for a box already at 0, so the second years are updated by
  // hand. The loop above left every type box at 0, so the birth box's choice holds for all three
  // rows.
  for (QLineEdit* second : {edtBirthYr2_, edtMarrYr2_, edtDeathYr2_})
    YearTypeChanged(cmbBirthYrType_, second);
  cbHasToDo_->setChecked(false);
  // Index 0 is All in every state, because FillToDoCategories keeps All as the first entry.
  cmbToDoCat_->setCurrentIndex(0);
  for (QCheckBox* box : cbxCc_)
    box->setChecked(false);
  cbIncludeSpouses_->setChecked(false);
  cbOmitTaggedBr_->setChecked(false);
  // Checking an already checked rbNewSearch_ emits no toggled, so the tree options are updated
  // explicitly.
  ScopeChanged();
  edtLast_->setFocus();
}

void TfrmFind::btnFindClick() {
  // Set before accept so that Run, reading confirmed_ after exec returns, knows Find was pressed.
  confirmed_ = true;
  accept();
}

void TfrmFind::FillToDoCategories(FileSession& session) {
  // The current choice is remembered by text and looked up again after the refill. If that
  // category is no longer in the file, findText returns -1 and the box falls back to All at index
  // 0.
  const QString chosen = cmbToDoCat_->currentText();
  cmbToDoCat_->clear();
  cmbToDoCat_->addItem(QStringLiteral("All"));
  const TStringList& categories = session.GetModel().ToDoCategories;
  for (int i = 0; i < categories.Count(); ++i)
    cmbToDoCat_->addItem(ToQString(categories.Strings(i)));
  const int index = cmbToDoCat_->findText(chosen);
  cmbToDoCat_->setCurrentIndex(index < 0 ? 0 : index);
}

void TfrmFind::FillColorCodes(FileSession& session) {
  // A code whose index is at or past codes.size() has no definition, and its box keeps whatever
  // look it had before.
  const auto& codes = session.Browse().ColorCodes;
  const QPalette& palette = this->palette();
  for (int code = 0; code < SearchRequest::ColorCodeCount; ++code) {
    QCheckBox* box = cbxCc_[code];
    if (code >= static_cast<int>(codes.size())) continue;
    const JColorCode& definition = codes[code];
    const QColor back =
        ColorFromText(definition.BackColor, palette, palette.color(QPalette::Button));
    const QColor font =
        ColorFromText(definition.FontColor, palette, palette.color(QPalette::WindowText));
    box->setStyleSheet(
        QStringLiteral("QCheckBox { background-color: %1; color: %2; padding: 2px; }")
            .arg(back.name(), font.name()));
    QFont boxFont = box->font();
    // Bold is set or cleared each time, so a code that stops being bold loses it on the next
    // refill.
    boxFont.setBold(definition.Bold);
    box->setFont(boxFont);
    // A code the user has not named yet is offered by its number, so that
    // no box stands there without a caption.
    box->setText(definition.Name.empty() ? QString::number(code) : ToQString(definition.Name));
  }
  cbxCc_[0]->setText(QStringLiteral("<none>"));
}

SearchRequest TfrmFind::Request() const {
  SearchRequest request;
  request.FirstName = Text(edtFirst_);
  request.LastName = Text(edtLast_);
  request.UseSoundex = cbSdx_->isChecked();
  request.WifeFirstName = Text(edtWifeFirst_);
  request.HusbandLastName = Text(edtHusbandLast_);
  request.WifeUseSoundex = cbWifeSdx_->isChecked();
  request.BirthYear = Text(edtBirthYr1_);
  request.BirthYearType = Chosen<YearType>(cmbBirthYrType_);
  request.BirthYear2 = Text(edtBirthYr2_);
  request.MarrYear = Text(edtMarrYr1_);
  request.MarrYearType = Chosen<YearType>(cmbMarrYrType_);
  request.MarrYear2 = Text(edtMarrYr2_);
  request.DeathYear = Text(edtDeathYr1_);
  request.DeathYearType = Chosen<YearType>(cmbDeathYrType_);
  request.DeathYear2 = Text(edtDeathYr2_);
  request.WhatYear = Chosen<WhatYearKind>(cmbWhatYr_);
  request.BirthStateText = Text(edtBirthSt_);
  request.MarrStateText = Text(edtMarrSt_);
  request.DeathStateText = Text(edtDeathSt_);
  request.BirthPlaceText = Text(edtBirthLoc_);
  request.MarrPlaceText = Text(edtMarrLoc_);
  request.DeathPlaceText = Text(edtDeathLoc_);
  request.BirthLocType = Chosen<LocType>(cmbBirthLocType_);
  request.MarrLocType = Chosen<LocType>(cmbMarrLocType_);
  request.DeathLocType = Chosen<LocType>(cmbDeathLocType_);
  request.WhatLoc = Chosen<WhatLocKind>(cmbWhatLoc_);
  request.NotesText = Text(edtNotes_);
  request.NotesMode = Chosen<TextMode>(cmbNotesContains_);
  request.SourcesText = Text(edtSources_);
  request.SourcesMode = Chosen<TextMode>(cmbSourceContains_);
  request.Other = Chosen<OtherCondition>(cmbOther_);
  request.Comment = Text(edtUser_);
  request.CommentMode = Chosen<CommentTest>(cmbUserCommentType_);
  request.Gender = Chosen<GenderChoice>(cmbGender_);
  // The chosen entry's text is sent rather than its index, so the empty first entry gives an empty
  // string.
  request.EventText = FromQString(cmbEventType_->currentText());
  request.HasToDo = cbHasToDo_->isChecked();
  if (request.HasToDo) request.ToDoCategory = FromQString(cmbToDoCat_->currentText());
  for (int code = 0; code < SearchRequest::ColorCodeCount; ++code)
    request.WantedColorCodes[code] = cbxCc_[code]->isChecked();
  // Tested in the order WithinResults, TagList, Tree; when none of these is checked, the scope is
  // NewSearch.
  request.Scope = rbWithinResults_->isChecked() ? SearchScope::WithinResults
                  : rbWithinTag_->isChecked()   ? SearchScope::TagList
                  : rbWithinTree_->isChecked()  ? SearchScope::Tree
                                                : SearchScope::NewSearch;
  // Any is taken as "not All", so rbAny_ itself is never read.
  request.MatchAll = rbAll_->isChecked();
  request.IncludeSpouses = cbIncludeSpouses_->isChecked();
  request.IgnoreTaggedBranches = cbOmitTaggedBr_->isChecked();
  return request;
}

bool TfrmFind::Run(FileSession& session, const TreeList* tree1) {
  if (!session.Browse().RequireOpenFile(true)) return false;
  // Both lists are refreshed before the form opens so they match the currently open file.
  FillToDoCategories(session);
  FillColorCodes(session);
  // Reset before exec so that Cancel or a frame close leaves it false; only btnFindClick sets it
  // to true.
  confirmed_ = false;
  exec();
  if (!confirmed_) return false;
  // BusyCursor lives until Run returns, so it covers FindPeople.
  const BusyCursor busy;
  session.Find().FindPeople(Request(), tree1);
  return true;
}

} // namespace kx::ui
