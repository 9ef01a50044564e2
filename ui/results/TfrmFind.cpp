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

QLineEdit* Edit(QWidget* parent, const char* name, int width = 0) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  if (width > 0) edit->setFixedWidth(width);
  return edit;
}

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

QLabel* Label(const char* caption, QWidget* buddy) {
  auto* label = new QLabel(QString::fromLatin1(caption), buddy->parentWidget());
  label->setBuddy(buddy);
  return label;
}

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
  btnClearClick();
}

void TfrmFind::BuildControls() {
  auto* layout = new QVBoxLayout(this);

  // Names.
  auto* names = new QGroupBox(QStringLiteral("Name"), this);
  auto* nameGrid = new QGridLayout(names);
  edtFirst = Edit(names, "edtFirst");
  edtLast = Edit(names, "edtLast");
  cbSDX = Check(names, "cbSDX", "Soundex");
  edtWifeFirst = Edit(names, "edtWifeFirst");
  edtHusbandLast = Edit(names, "edtHusbandLast");
  cbWifeSDX = Check(names, "cbWifeSDX", "Soundex");
  nameGrid->addWidget(Label("&First Name", edtFirst), 0, 0);
  nameGrid->addWidget(edtFirst, 0, 1);
  nameGrid->addWidget(Label("&Last Name", edtLast), 0, 2);
  nameGrid->addWidget(edtLast, 0, 3);
  nameGrid->addWidget(cbSDX, 0, 4);
  nameGrid->addWidget(Label("Wife's First Name", edtWifeFirst), 1, 0);
  nameGrid->addWidget(edtWifeFirst, 1, 1);
  nameGrid->addWidget(Label("Husband's Last Name", edtHusbandLast), 1, 2);
  nameGrid->addWidget(edtHusbandLast, 1, 3);
  nameGrid->addWidget(cbWifeSDX, 1, 4);
  layout->addWidget(names);

  // Years, state codes and places, one row per event.
  auto* events = new QGroupBox(QStringLiteral("Dates and Places"), this);
  auto* eventGrid = new QGridLayout(events);
  eventGrid->addWidget(new QLabel(QStringLiteral("Year"), events), 0, 1);
  eventGrid->addWidget(new QLabel(QStringLiteral("State"), events), 0, 5);
  eventGrid->addWidget(new QLabel(QStringLiteral("Place"), events), 0, 8);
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
  cmbWhatYr = Choices<WhatYearKind>(events, "cmbWhatYr");
  cmbWhatLoc = Choices<WhatLocKind>(events, "cmbWhatLoc");
  Row rows[] = {
      {new QLabel(QStringLiteral("Birth"), events),
       cmbBirthYrType,
       edtBirthYr1,
       edtBirthYr2,
       edtBirthST,
       cmbBirthLocType,
       edtBirthLoc,
       {"cmbBirthYrType", "edtBirthYr1", "edtBirthYr2", "edtBirthST", "cmbBirthLocType",
        "edtBirthLoc"}},
      {new QLabel(QStringLiteral("Marriage"), events),
       cmbMarrYrType,
       edtMarrYr1,
       edtMarrYr2,
       edtMarrST,
       cmbMarrLocType,
       edtMarrLoc,
       {"cmbMarrYrType", "edtMarrYr1", "edtMarrYr2", "edtMarrST", "cmbMarrLocType", "edtMarrLoc"}},
      {cmbWhatYr,
       cmbDeathYrType,
       edtDeathYr1,
       edtDeathYr2,
       edtDeathST,
       cmbDeathLocType,
       edtDeathLoc,
       {"cmbDeathYrType", "edtDeathYr1", "edtDeathYr2", "edtDeathST", "cmbDeathLocType",
        "edtDeathLoc"}},
  };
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
    row.year2->setProperty(kAndLabel, QVariant::fromValue<QWidget*>(andLabel));
    eventGrid->addWidget(row.caption, line, 0);
    eventGrid->addWidget(row.yearType, line, 1);
    eventGrid->addWidget(row.year1, line, 2);
    eventGrid->addWidget(andLabel, line, 3);
    eventGrid->addWidget(row.year2, line, 4);
    eventGrid->addWidget(row.state, line, 5);
    if (line == 3) eventGrid->addWidget(cmbWhatLoc, line, 6);
    eventGrid->addWidget(row.locType, line, 7);
    eventGrid->addWidget(row.place, line, 8);
    QComboBox* type = row.yearType;
    QLineEdit* second = row.year2;
    connect(type, &QComboBox::currentIndexChanged, this,
            [this, type, second] { YearTypeChanged(type, second); });
    ++line;
  }
  eventGrid->setColumnStretch(8, 1);
  // Each place type box shows or hides the birth row's second year, as the
  // birth row's own type box does: they share one handler.
  for (QComboBox* locType : {cmbBirthLocType, cmbMarrLocType, cmbDeathLocType})
    connect(locType, &QComboBox::currentIndexChanged, this,
            [this] { YearTypeChanged(cmbBirthYrType, edtBirthYr2); });
  layout->addWidget(events);

  // Texts and conditions.
  auto* others = new QGroupBox(QStringLiteral("Other Criteria"), this);
  auto* otherGrid = new QGridLayout(others);
  cmbNotesContains = Choices<TextMode>(others, "cmbNotesContains");
  edtNotes = Edit(others, "edtNotes");
  cmbSourceContains = Choices<TextMode>(others, "cmbSourceContains");
  edtSources = Edit(others, "edtSources");
  cmbUserCommentType = Choices<CommentTest>(others, "cmbUserCommentType");
  edtUser = Edit(others, "edtUser");
  cmbOther = Choices<OtherCondition>(others, "cmbOther");
  cmbGender = Choices<GenderChoice>(others, "cmbGender");
  cmbEventType = new QComboBox(others);
  cmbEventType->setObjectName(QStringLiteral("cmbEventType"));
  cmbEventType->addItem(QString());
  for (const std::string& text : EventTypeTexts())
    cmbEventType->addItem(ToQString(text));
  cmbEventType->setMaxVisibleItems(20);
  cbHasToDo = Check(others, "cbHasToDo", "Has ToDo's, with Category:");
  cmbToDoCat = new QComboBox(others);
  cmbToDoCat->setObjectName(QStringLiteral("cmbToDoCat"));
  cmbToDoCat->addItem(QStringLiteral("All"));
  cmbToDoCat->setEnabled(false);
  connect(cbHasToDo, &QCheckBox::toggled, cmbToDoCat, &QWidget::setEnabled);
  otherGrid->addWidget(Label("&Notes", edtNotes), 0, 0);
  otherGrid->addWidget(cmbNotesContains, 0, 1);
  otherGrid->addWidget(edtNotes, 0, 2);
  otherGrid->addWidget(Label("&Sources", edtSources), 1, 0);
  otherGrid->addWidget(cmbSourceContains, 1, 1);
  otherGrid->addWidget(edtSources, 1, 2);
  otherGrid->addWidget(Label("User Comment", edtUser), 2, 0);
  otherGrid->addWidget(cmbUserCommentType, 2, 1);
  otherGrid->addWidget(edtUser, 2, 2);
  otherGrid->addWidget(Label("&Other", cmbOther), 0, 3);
  otherGrid->addWidget(cmbOther, 0, 4);
  otherGrid->addWidget(Label("&Gender", cmbGender), 1, 3);
  otherGrid->addWidget(cmbGender, 1, 4);
  otherGrid->addWidget(Label("E&vent", cmbEventType), 2, 3);
  otherGrid->addWidget(cmbEventType, 2, 4);
  otherGrid->addWidget(cbHasToDo, 3, 0, 1, 2);
  otherGrid->addWidget(cmbToDoCat, 3, 2);
  otherGrid->setColumnStretch(2, 1);
  layout->addWidget(others);

  auto* codes = new QGroupBox(QStringLiteral("Color Codes"), this);
  auto* codeRow = new QHBoxLayout(codes);
  for (int code = 0; code < SearchRequest::ColorCodeCount; ++code) {
    const QByteArray name = "cbxCC" + QByteArray::number(code);
    cbxCC[code] = Check(codes, name.constData(), "");
    codeRow->addWidget(cbxCC[code]);
  }
  cbxCC[0]->setText(QStringLiteral("<none>"));
  layout->addWidget(codes);

  // Scope, match and tree options.
  auto* bottom = new QHBoxLayout;
  auto* scope = new QGroupBox(QStringLiteral("Search"), this);
  auto* scopeColumn = new QVBoxLayout(scope);
  rbNewSearch = Radio(scope, "rbNewSearch", "&New Search");
  rbWithinResults = Radio(scope, "rbWithinResults", "&Within Results");
  rbWithinTag = Radio(scope, "rbWithinTag", "&Tag List");
  rbWithinTree = Radio(scope, "rbWithinTree", "Tr&ee");
  for (QRadioButton* button : {rbNewSearch, rbWithinResults, rbWithinTag, rbWithinTree}) {
    scopeColumn->addWidget(button);
    connect(button, &QRadioButton::toggled, this, &TfrmFind::ScopeChanged);
  }
  auto* match = new QGroupBox(QStringLiteral("Match"), this);
  auto* matchColumn = new QVBoxLayout(match);
  rbAll = Radio(match, "rbAll", "&All");
  rbAny = Radio(match, "rbAny", "An&y");
  matchColumn->addWidget(rbAll);
  matchColumn->addWidget(rbAny);
  matchColumn->addStretch();
  grpTreeOptions = new QGroupBox(QStringLiteral("Tree Search Options"), this);
  grpTreeOptions->setObjectName(QStringLiteral("grpTreeOptions"));
  auto* treeColumn = new QVBoxLayout(grpTreeOptions);
  cbIncludeSpouses = Check(grpTreeOptions, "cbIncludeSpouses", "Include Spouses");
  cbOmitTaggedBr = Check(grpTreeOptions, "cbOmitTaggedBr", "Ignore Tagged Branches");
  treeColumn->addWidget(cbIncludeSpouses);
  treeColumn->addWidget(cbOmitTaggedBr);
  treeColumn->addStretch();
  bottom->addWidget(scope);
  bottom->addWidget(match);
  bottom->addWidget(grpTreeOptions);

  auto* buttons = new QVBoxLayout;
  btnFind = Button(this, "btnFind", "Find");
  btnFind->setDefault(true);
  btnCancel = Button(this, "btnCancel", "Cancel");
  btnClear = Button(this, "btnClear", "&Clear");
  btnHelp = Button(this, "btnHelp", "Help");
  for (QPushButton* button : {btnFind, btnCancel, btnClear, btnHelp})
    buttons->addWidget(button);
  buttons->addStretch();
  bottom->addStretch();
  bottom->addLayout(buttons);
  layout->addLayout(bottom);

  connect(btnFind, &QPushButton::clicked, this, &TfrmFind::btnFindClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnClear, &QPushButton::clicked, this, &TfrmFind::btnClearClick);
  connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelp(); });
}

void TfrmFind::YearTypeChanged(QComboBox* type, QLineEdit* secondYear) {
  const bool between = Chosen<YearType>(type) == YearType::Between;
  secondYear->setVisible(between);
  if (auto* label = secondYear->property(kAndLabel).value<QWidget*>()) label->setVisible(between);
}

void TfrmFind::ScopeChanged() {
  grpTreeOptions->setEnabled(rbWithinTree->isChecked());
}

void TfrmFind::btnClearClick() {
  rbNewSearch->setChecked(true);
  rbAll->setChecked(true);
  for (QLineEdit* edit : findChildren<QLineEdit*>())
    edit->clear();
  cbSDX->setChecked(false);
  cbWifeSDX->setChecked(false);
  // The first entry of every type box is its neutral choice: "Before",
  // "Death Yr", "In", "Death Loc", "Contains", "is equal" and the empty
  // gender, event and "Other" entries.
  for (QComboBox* box : findChildren<QComboBox*>())
    if (box != cmbToDoCat) box->setCurrentIndex(0);
  for (QLineEdit* second : {edtBirthYr2, edtMarrYr2, edtDeathYr2})
    YearTypeChanged(cmbBirthYrType, second);
  cbHasToDo->setChecked(false);
  cmbToDoCat->setCurrentIndex(0);
  for (QCheckBox* box : cbxCC)
    box->setChecked(false);
  cbIncludeSpouses->setChecked(false);
  cbOmitTaggedBr->setChecked(false);
  ScopeChanged();
  edtLast->setFocus();
}

void TfrmFind::btnFindClick() {
  confirmed_ = true;
  accept();
}

void TfrmFind::FillToDoCategories(FileSession& session) {
  const QString chosen = cmbToDoCat->currentText();
  cmbToDoCat->clear();
  cmbToDoCat->addItem(QStringLiteral("All"));
  const TStringList& categories = session.GetModel().ToDoCategories;
  for (int i = 0; i < categories.Count(); ++i)
    cmbToDoCat->addItem(ToQString(categories.Strings(i)));
  const int index = cmbToDoCat->findText(chosen);
  cmbToDoCat->setCurrentIndex(index < 0 ? 0 : index);
}

void TfrmFind::FillColorCodes(FileSession& session) {
  const auto& codes = session.Browse().ColorCodes;
  const QPalette& palette = this->palette();
  for (int code = 0; code < SearchRequest::ColorCodeCount; ++code) {
    QCheckBox* box = cbxCC[code];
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
    boxFont.setBold(definition.Bold);
    box->setFont(boxFont);
    // A code the user has not named yet is offered by its number, so that
    // no box stands there without a caption.
    box->setText(definition.Name.empty() ? QString::number(code) : ToQString(definition.Name));
  }
  cbxCC[0]->setText(QStringLiteral("<none>"));
}

SearchRequest TfrmFind::Request() const {
  SearchRequest request;
  request.FirstName = Text(edtFirst);
  request.LastName = Text(edtLast);
  request.UseSoundex = cbSDX->isChecked();
  request.WifeFirstName = Text(edtWifeFirst);
  request.HusbandLastName = Text(edtHusbandLast);
  request.WifeUseSoundex = cbWifeSDX->isChecked();
  request.BirthYear = Text(edtBirthYr1);
  request.BirthYearType = Chosen<YearType>(cmbBirthYrType);
  request.BirthYear2 = Text(edtBirthYr2);
  request.MarrYear = Text(edtMarrYr1);
  request.MarrYearType = Chosen<YearType>(cmbMarrYrType);
  request.MarrYear2 = Text(edtMarrYr2);
  request.DeathYear = Text(edtDeathYr1);
  request.DeathYearType = Chosen<YearType>(cmbDeathYrType);
  request.DeathYear2 = Text(edtDeathYr2);
  request.WhatYear = Chosen<WhatYearKind>(cmbWhatYr);
  request.BirthStateText = Text(edtBirthST);
  request.MarrStateText = Text(edtMarrST);
  request.DeathStateText = Text(edtDeathST);
  request.BirthPlaceText = Text(edtBirthLoc);
  request.MarrPlaceText = Text(edtMarrLoc);
  request.DeathPlaceText = Text(edtDeathLoc);
  request.BirthLocType = Chosen<LocType>(cmbBirthLocType);
  request.MarrLocType = Chosen<LocType>(cmbMarrLocType);
  request.DeathLocType = Chosen<LocType>(cmbDeathLocType);
  request.WhatLoc = Chosen<WhatLocKind>(cmbWhatLoc);
  request.NotesText = Text(edtNotes);
  request.NotesMode = Chosen<TextMode>(cmbNotesContains);
  request.SourcesText = Text(edtSources);
  request.SourcesMode = Chosen<TextMode>(cmbSourceContains);
  request.Other = Chosen<OtherCondition>(cmbOther);
  request.Comment = Text(edtUser);
  request.CommentMode = Chosen<CommentTest>(cmbUserCommentType);
  request.Gender = Chosen<GenderChoice>(cmbGender);
  request.EventText = FromQString(cmbEventType->currentText());
  request.HasToDo = cbHasToDo->isChecked();
  if (request.HasToDo) request.ToDoCategory = FromQString(cmbToDoCat->currentText());
  for (int code = 0; code < SearchRequest::ColorCodeCount; ++code)
    request.WantedColorCodes[code] = cbxCC[code]->isChecked();
  request.Scope = rbWithinResults->isChecked() ? SearchScope::WithinResults
                  : rbWithinTag->isChecked()   ? SearchScope::TagList
                  : rbWithinTree->isChecked()  ? SearchScope::Tree
                                               : SearchScope::NewSearch;
  request.MatchAll = rbAll->isChecked();
  request.IncludeSpouses = cbIncludeSpouses->isChecked();
  request.IgnoreTaggedBranches = cbOmitTaggedBr->isChecked();
  return request;
}

bool TfrmFind::Run(FileSession& session, const TreeList* tree1) {
  if (!session.Browse().RequireOpenFile(true)) return false;
  FillToDoCategories(session);
  FillColorCodes(session);
  confirmed_ = false;
  exec();
  if (!confirmed_) return false;
  const BusyCursor busy;
  session.Find().FindPeople(Request(), tree1);
  return true;
}

} // namespace kx::ui
