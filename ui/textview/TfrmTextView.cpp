/*
 * A floating tool window that shows one note, source or citation at a time, with first, previous,
 * next and last stepping and an ID box, or, with no record, a list of people or a plain text. The
 * per-kind Show methods store the record and call Show for the caption, contents, navigation state
 * and tab visibility. They then fill the Used By, Notes, Attachments and Citations tabs from the
 * Used By index and the model. Everything outside the window is reached through callbacks the
 * owner sets. A note's names can be indexed, and clicking an index line finds it in the contents.
 */
#include "ui/textview/TfrmTextView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include <optional>

#include "browse/BrowseSession.h"
#include "browse/viewer/NameFinder.h"
#include "browse/viewer/UsedByIndex.h"
#include "browse/viewer/ViewerContent.h"
#include "gedcom/session/FileSession.h"
#include "model/JAttachInfo.h"
#include "model/JInd.h"
#include "model/JNote.h"
#include "model/JSour.h"
#include "model/JSourCite.h"
#include "model/Model.h"
#include "model/SurnameForDisplay.h"
#include "ui/widgets/BusyCursor.h"
#include "ui/widgets/PanelIcons.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RollUp.h"

namespace kx::ui {

namespace {

// Sets the object name and returns the widget, so creating and naming fit in one expression.
template <class T> T* Named(T* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// Only the Base role changes: the ID box turns red for an unknown ID and white again on the next
// Show or ResetLayout.
void PaintBase(QLineEdit* edit, const QColor& color) {
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, color);
  edit->setPalette(palette);
}

// The file's texts break lines with CR LF.
QString Text(const std::string& bytes) {
  // For example "a\r\nb" becomes "a\nb"; a lone CR is left as it is.
  return ToQString(bytes).replace("\r\n", "\n");
}

} // namespace

TfrmTextView::TfrmTextView(FileSession& session, std::function<const UsedByIndex&()> usedBy,
                           QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), session_(session),
      usedBy_(std::move(usedBy)) {
  setObjectName("TfrmTextView");
  // Once closed, the owner's QPointer becomes null and Viewer builds a new window on next use.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Kinvex Text Viewer");
  Build();
  resize(520, 560);
}

void TfrmTextView::Build() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(2, 2, 2, 2);
  navBar_ = Named(new QWidget(this), "pnlNav");
  auto* bar = new QHBoxLayout(navBar_);
  bar->setContentsMargins(0, 0, 0, 0);
  btnFirst_ =
      Named(new QPushButton(PanelIcon(PanelPicture::First), QString(), this), "btnNavFirst");
  btnPrev_ =
      Named(new QPushButton(PanelIcon(PanelPicture::Previous), QString(), this), "btnNavPrev");
  edtnav_ = Named(new QLineEdit(this), "edtnav");
  edtnav_->setMaximumWidth(140);
  btnNext_ = Named(new QPushButton(PanelIcon(PanelPicture::Next), QString(), this), "btnNavNext");
  btnLast_ = Named(new QPushButton(PanelIcon(PanelPicture::Last), QString(), this), "btnNavLast");
  lblIndexCount_ = Named(new QLabel("(none)", this), "lblIndexCount");
  btnViewSource_ = Named(new QPushButton("View &Source", this), "btnViewSource");
  btnShade_ = MakeShadeButton(this);
  // The record layout is narrow (339 pixels, or what the navigation bar
  // needs in this style): small picture buttons, and an ID box as wide as
  // a generated ID.
  for (QPushButton* b : {btnFirst_, btnPrev_, btnNext_, btnLast_}) {
    b->setFixedSize(24, 24);
    b->setIconSize(QSize(16, 16));
    b->setFlat(true);
  }
  edtnav_->setMinimumWidth(edtnav_->fontMetrics().horizontalAdvance("KXC0000000000") + 8);
  bar->setSpacing(2);
  for (QWidget* w : std::initializer_list<QWidget*>{btnFirst_, btnPrev_, edtnav_, btnNext_,
                                                    btnLast_, lblIndexCount_})
    bar->addWidget(w);
  bar->addStretch(1);
  bar->addWidget(btnViewSource_);
  bar->addWidget(btnShade_);
  outer->addWidget(navBar_);

  auto* split = Named(new QSplitter(Qt::Horizontal, this), "splTextView");
  body_ = split;
  auto* left = Named(new QSplitter(Qt::Vertical, split), "splContent");
  contentSplit_ = left;
  memContents_ = Named(new QPlainTextEdit(left), "memContents");
  memContents_->setReadOnly(true);
  memContents_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  tabs_ = Named(new QTabWidget(left), "tabsBottom");
  // Four tabs must not make the window wider than the record layout.
  tabs_->setUsesScrollButtons(true);
  // Made without a parent; addTab below reparents each one into the tab widget.
  lbxPeople_ = Named(new QListWidget, "lbxPeople");
  lbxPeople_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  memNotes_ = Named(new QPlainTextEdit, "memNotes");
  memNotes_->setReadOnly(true);
  lbxAttach_ = Named(new QListWidget, "lbxAttach");
  lbxCite_ = Named(new QListWidget, "lbxCite");
  tabs_->addTab(lbxPeople_, "Used By");
  tabs_->addTab(memNotes_, "Notes");
  tabs_->addTab(lbxAttach_, "Attachments");
  tabs_->addTab(lbxCite_, "Citations");
  // Initial heights of the contents and the tabs; ResetLayout sets them again from the actual
  // height.
  left->setSizes({300, 100});

  indexPanel_ = Named(new QWidget(split), "pnlIndex");
  auto* index = new QVBoxLayout(indexPanel_);
  auto* buttons = new QHBoxLayout;
  auto* reindex = Named(new QPushButton("&Index", indexPanel_), "btnReIndex");
  auto* clear = Named(new QPushButton("&Clear List", indexPanel_), "btnClearIndex");
  auto* remove = Named(new QPushButton("&Delete ", indexPanel_), "btnDeleteIndex");
  auto* done = Named(new QPushButton("D&one", indexPanel_), "btnIndexDone");
  for (QPushButton* b : {reindex, clear, remove, done})
    buttons->addWidget(b);
  index->addLayout(buttons);
  auto* apply = Named(new QCheckBox("Apply Exclusions", indexPanel_), "cbApplyExclusions");
  apply->setChecked(true);
  index->addWidget(apply);
  lbxIndex_ = Named(new QListWidget(indexPanel_), "lbxIndex");
  lbxIndex_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lbxIndex_->setSortingEnabled(true);
  index->addWidget(lbxIndex_, 1);
  // Shown only for notes, through the Index button on the navigation bar.
  indexPanel_->hide();
  outer->addWidget(split, 1);

  // First and Last are Step with toEnd; Previous and Next move one position, clamped at the ends.
  connect(btnFirst_, &QPushButton::clicked, this, [this] { Step(-1, true); });
  connect(btnPrev_, &QPushButton::clicked, this, [this] { Step(-1, false); });
  connect(btnNext_, &QPushButton::clicked, this, [this] { Step(1, false); });
  connect(btnLast_, &QPushButton::clicked, this, [this] { Step(1, true); });
  connect(edtnav_, &QLineEdit::returnPressed, this, &TfrmTextView::JumpToTypedId);
  connect(btnViewSource_, &QPushButton::clicked, this, &TfrmTextView::ViewSourceClicked);
  connect(btnShade_, &QToolButton::toggled, this, &TfrmTextView::SetRolledUp);
  connect(reindex, &QPushButton::clicked, this, &TfrmTextView::Index);
  connect(clear, &QPushButton::clicked, lbxIndex_, &QListWidget::clear);
  // Deleting a QListWidgetItem removes it from its list.
  connect(remove, &QPushButton::clicked, this, [this] { qDeleteAll(lbxIndex_->selectedItems()); });
  // Done hides the panel and leaves the button ready to show it again; the window width is left as
  // it is.
  connect(done, &QPushButton::clicked, this, [this] {
    indexPanel_->hide();
    btnViewSource_->setText("Inde&x >>");
  });
  // Choosing a row, by click or keys, searches the contents for the row's name.
  connect(lbxIndex_, &QListWidget::currentRowChanged, this, &TfrmTextView::IndexLineClicked);
  connect(lbxPeople_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The person pointer stored in the item's UserRole; a null pointer does nothing.
    auto* person = static_cast<JInd*>(item->data(Qt::UserRole).value<void*>());
    if (person) session_.Browse().ShowPerson(person, WindowTarget::Main);
  });
  BuildUsedByPopup();
  connect(lbxCite_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    auto* citation = static_cast<JSourCite*>(item->data(Qt::UserRole).value<void*>());
    // The layout is reset first, as the owner's ResetFor does when the record kind changes.
    ResetLayout();
    ShowCitation(citation);
  });
  lbxAttach_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(lbxAttach_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    QListWidgetItem* item = lbxAttach_->itemAt(pos);
    // The stored attachment for the row, or null for a click on empty space.
    JAttachInfo* attachment = item ? AttachmentAt(lbxAttach_->row(item)) : nullptr;
    if (!attachment || !OnAttachmentPopup) return;
    lbxAttach_->setCurrentItem(item);
    OnAttachmentPopup(*attachment, lbxAttach_->viewport()->mapToGlobal(pos));
  });
  connect(lbxAttach_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (JAttachInfo* attachment = AttachmentAt(lbxAttach_->row(item));
        attachment && OnAttachmentOpen)
      OnAttachmentOpen(*attachment);
  });

  // Ctrl+S within this window asks the owner to open find on the focused memo.
  auto* find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
  find->setObjectName("scFind");
  connect(find, &QShortcut::activated, this, &TfrmTextView::FindInViewer);
  // Focus-in on either memo reports its mark through OnMemoEntered.
  memContents_->installEventFilter(this);
  memNotes_->installEventFilter(this);
}

JAttachInfo* TfrmTextView::AttachmentAt(int row) const {
  // Rows out of range, including -1, give null.
  if (row < 0 || row >= lbxAttach_->count()) return nullptr;
  return static_cast<JAttachInfo*>(lbxAttach_->item(row)->data(Qt::UserRole).value<void*>());
}

QPlainTextEdit* TfrmTextView::FindTarget(int mark) const {
  // Mark 1 is the contents memo, mark 2 the notes memo, and anything else gives null.
  return mark == 1 ? memContents_ : mark == 2 ? memNotes_ : nullptr;
}

void TfrmTextView::FindInViewer() {
  if (!OnFind) return;
  // Notes is checked first; with neither memo focused, nothing happens.
  if (memNotes_->hasFocus())
    OnFind(2);
  else if (memContents_->hasFocus())
    OnFind(1);
}

bool TfrmTextView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && OnMemoEntered) {
    if (watched == memContents_) OnMemoEntered(1);
    if (watched == memNotes_) OnMemoEntered(2);
  }
  // The event is not consumed, so the memo still takes focus.
  return QWidget::eventFilter(watched, event);
}

void TfrmTextView::closeEvent(QCloseEvent* event) {
  // The list and the record pointers are dropped before the window deletes itself on close.
  lbxPeople_->clear();
  ForgetRecord();
  QWidget::closeEvent(event);
}

void TfrmTextView::ForgetRecord() {
  mode_ = Mode::None;
  note_ = nullptr;
  source_ = nullptr;
  citation_ = nullptr;
}

// Returns the larger of the requested width and what the controls need; for example 339 becomes
// the navigation bar's minimum when the style makes that wider.
int TfrmTextView::LayoutWidth(int width) {
  // The controls of a hidden or new window may not be laid out yet.
  if (layout()) layout()->activate();
  return std::max(width, minimumSizeHint().width());
}

// Returns to the record layout: contents and tabs shown, ID box white, index panel and button
// hidden, and width 339 or the minimum. The block guarded by bottomDocked_ runs only after
// ShowWithoutRecord cleared it, and restores the tab bar, splitter, navigation bar, caption and
// first three tabs.
void TfrmTextView::ResetLayout() {
  memContents_->show();
  tabs_->show();
  PaintBase(edtnav_, Qt::white);
  btnViewSource_->hide();
  btnViewSource_->setText("View &Source");
  indexPanel_->hide();
  resize(LayoutWidth(339), height());
  if (!bottomDocked_) {
    bottomDocked_ = true;
    tabs_->tabBar()->show();
    // At least 200, so a splitter that is not yet laid out still gives 100 to the contents and 100
    // to the tabs.
    const int total = std::max(contentSplit_->height(), 200);
    contentSplit_->setSizes({total - 100, 100});
    // At least 28 pixels, or the bar's size hint when the style needs more.
    navBar_->setFixedHeight(std::max(28, navBar_->sizeHint().height()));
    setWindowTitle("Kinvex Text Viewer");
    navBar_->show();
    for (int tab = 0; tab < 3; ++tab)
      tabs_->setTabVisible(tab, true);
    // Citations shows only for sources; Show turns it on there.
    tabs_->setTabVisible(3, false);
    tabs_->setTabText(0, "Used By");
  }
  // Tab marks left from the last record are cleared every time.
  for (int tab = 0; tab < 3; ++tab)
    tabs_->setTabIcon(tab, QIcon());
}

void TfrmTextView::ShowWithoutRecord(const QString& caption) {
  ForgetRecord();
  // Cleared so that the next ResetLayout rebuilds the record layout.
  bottomDocked_ = false;
  setWindowTitle(caption);
  navBar_->hide();
  indexPanel_->hide();
}

void TfrmTextView::ShowPeopleList(const QString& caption, const std::vector<PeopleLine>& lines) {
  ShowWithoutRecord(caption);
  memContents_->hide();
  tabs_->show();
  // The tab bar is hidden so the Used By list, tab 0, fills the lower part as if it had no tabs.
  tabs_->tabBar()->hide();
  tabs_->setCurrentIndex(0);
  // Updates are off while the items are added, so a long list is painted once.
  lbxPeople_->setUpdatesEnabled(false);
  lbxPeople_->clear();
  for (const PeopleLine& line : lines) {
    auto* item = new QListWidgetItem(line.Text, lbxPeople_);
    // Each line keeps its person for the double click and the pop-up.
    item->setData(Qt::UserRole, QVariant::fromValue<void*>(line.Person));
  }
  lbxPeople_->setUpdatesEnabled(true);
  // Shown and raised, so a hidden or covered viewer comes to the front.
  show();
  raise();
}

void TfrmTextView::ShowText(const QString& caption, const std::string& text) {
  ShowWithoutRecord(caption);
  tabs_->hide();
  memContents_->show();
  memContents_->setPlainText(Text(text));
  memContents_->moveCursor(QTextCursor::Start);
  show();
  raise();
}

// The selected people of the Used By list in row order; used by tag and copy.
std::vector<JInd*> TfrmTextView::SelectedPeople() const {
  std::vector<JInd*> people;
  for (int row = 0; row < lbxPeople_->count(); ++row)
    if (lbxPeople_->item(row)->isSelected())
      people.push_back(
          static_cast<JInd*>(lbxPeople_->item(row)->data(Qt::UserRole).value<void*>()));
  return people;
}

void TfrmTextView::BuildUsedByPopup() {
  pmuPeople_ = new QMenu(lbxPeople_);
  pmuPeople_->setObjectName("pmuUsedBy");
  // Adds an action with the given object name whose triggered signal runs handler.
  auto add = [this](const char* name, const char* caption, auto handler) {
    QAction* item = pmuPeople_->addAction(caption);
    item->setObjectName(name);
    connect(item, &QAction::triggered, this, handler);
  };
  auto show = [this](WindowTarget target) {
    // Make Current and Show As Alternate show the pop-up's person in the main or the alternate
    // window.
    if (popupPerson_) session_.Browse().ShowPerson(popupPerson_, target);
  };
  // The forwarded items pass their own object name to OnPersonItem, and do nothing when it is
  // unset.
  auto forward = [this](const char* name) {
    return [this, name] {
      if (popupPerson_ && OnPersonItem) OnPersonItem(name, *popupPerson_);
    };
  };
  add("pmiUsedByCurrent", "&Make Current", [show] { show(WindowTarget::Main); });
  add("pmiUsedByAlternate", "Show As Alternate", [show] { show(WindowTarget::Alternate); });
  add("pmiUsedByTree1", "Make Root of Tr&ee", forward("pmiUsedByTree1"));
  add("pmiUsedByTree2", "Make Root of Tree &2", forward("pmiUsedByTree2"));
  add("pmiUsedByHilite", "&Hilite in Tree", forward("pmiUsedByHilite"));
  add("pmiUsedByRelationship", "Find Relationship to Current", forward("pmiUsedByRelationship"));
  pmuPeople_->addSeparator();
  // Tag and UnTag act on the selection, not on the person the pop-up opened on.
  auto tag = [this](bool tagged) { session_.Markers().TagPeople(SelectedPeople(), tagged); };
  add("pmiUsedByTag", "&Tag Selected", [tag] { tag(true); });
  add("pmiUsedByUnTag", "&UnTag Selected", [tag] { tag(false); });
  add("pmiUsedByCopy", "&Copy Selected", [this] {
    QString text;
    for (JInd* person : SelectedPeople())
      text += ToQString(person->GivenName.str() + " " + SurnameForDisplay(*person, UpperDsp()) +
                        " (" + person->ID.str() + ")") +
              "\n";
    QGuiApplication::clipboard()->setText(text);
    session_.Browse().GetFrontEnd().ShowStatus(StatusKind::Status,
                                               "Selected names have been copied to the clipboard.");
  });
  pmuPeople_->addSeparator();
  add("pmiUsedBySelectAll", "Select &All", [this] { lbxPeople_->selectAll(); });
  add("pmiUsedByDeselectAll", "&Deselect All", [this] { lbxPeople_->clearSelection(); });
  add("pmiUsedByInvert", "&Invert Selection", [this] {
    for (int row = 0; row < lbxPeople_->count(); ++row)
      lbxPeople_->item(row)->setSelected(!lbxPeople_->item(row)->isSelected());
  });
  lbxPeople_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(lbxPeople_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    QListWidgetItem* item = lbxPeople_->itemAt(pos);
    // The person under the cursor is kept for the menu's actions; rows with a null person or ID
    // "0" get no menu.
    popupPerson_ = item ? static_cast<JInd*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
    if (!popupPerson_ || popupPerson_->ID == "0") return;
    pmuPeople_->popup(lbxPeople_->viewport()->mapToGlobal(pos));
  });
}

void TfrmTextView::Show(Mode mode, int position, int count, const QString& caption,
                        const std::string& content, const std::string& id) {
  // Held in an optional so the wait cursor can end before the window is shown.
  std::optional<BusyCursor> busy(std::in_place);
  // The previous mode decides whether a note's index panel and button text are reset.
  const Mode before = mode_;
  mode_ = mode;
  setWindowTitle(caption);
  navBar_->setFixedHeight(std::max(28, navBar_->sizeHint().height()));
  tabs_->setTabText(0, "Used By");
  for (int tab = 0; tab < 3; ++tab)
    tabs_->setTabIcon(tab, QIcon());
  memContents_->setPlainText(Text(content));
  edtnav_->setText(ToQString(id));
  PaintBase(edtnav_, Qt::white);
  // Notes show only Used By; sources and citations also show Notes and Attachments, and only
  // sources show Citations.
  tabs_->setTabVisible(1, mode != Mode::Note);
  tabs_->setTabVisible(2, mode != Mode::Note);
  tabs_->setTabVisible(3, mode == Mode::Source);
  // position is zero-based: the third of ten notes shows "3 of 10" and enables all four buttons,
  // while the first disables First and Previous.
  lblIndexCount_->setText(QString("%1 of %2").arg(position + 1).arg(count));
  btnFirst_->setEnabled(position > 0);
  btnPrev_->setEnabled(position > 0);
  btnNext_->setEnabled(position < count - 1);
  btnLast_->setEnabled(position < count - 1);
  // Every tab is emptied here; the caller refills them after Show returns.
  lbxPeople_->clear();
  lbxAttach_->clear();
  lbxCite_->clear();
  memNotes_->clear();
  if (mode == Mode::Note) {
    btnViewSource_->setVisible(true);
    btnViewSource_->setEnabled(true);
    // Stepping from note to note keeps an open index panel; only its list is emptied.
    if (before != Mode::Note) {
      btnViewSource_->setText("Inde&x >>");
      indexPanel_->hide();
    }
    lbxIndex_->clear();
  } else {
    indexPanel_->hide();
    btnViewSource_->setText("View &Source");
    // The button is View Source only for a citation and is hidden for a source.
    btnViewSource_->setVisible(mode == Mode::Citation);
  }
  // The wait cursor ends here, before the cursor move and the showing.
  busy.reset();
  memContents_->moveCursor(QTextCursor::Start);
  show();
  raise();
}

SurnameCase TfrmTextView::UpperDsp() const {
  return SurnameCaseFor(session_.Browse().GetSettings().GetBool("UpperDsp", false));
}

// Appends to the Used By list that Show emptied, and marks the tab when anyone uses the record.
void TfrmTextView::FillUsedBy(const std::vector<JInd*>& people) {
  const SurnameCase names =
      SurnameCaseFor(session_.Browse().GetSettings().GetBool("UpperDsp", false));
  lbxPeople_->setUpdatesEnabled(false);
  for (JInd* person : people) {
    auto* item = new QListWidgetItem(ToQString(UsedByLine(*person, names)), lbxPeople_);
    item->setData(Qt::UserRole, QVariant::fromValue<void*>(person));
  }
  lbxPeople_->setUpdatesEnabled(true);
  tabs_->setTabIcon(0, people.empty() ? QIcon() : PanelIcon(PanelPicture::TabMark));
}

void TfrmTextView::FillNotesAndAttachments(const std::vector<std::string>& notes,
                                           const std::vector<JAttachInfo*>& attachments) {
  QString text;
  for (const std::string& note : notes)
    text += "Note: " + Text(note) + "\n \n";
  memNotes_->setPlainText(text);
  memNotes_->moveCursor(QTextCursor::Start);
  for (JAttachInfo* a : attachments) {
    // An attachment with notes is marked [N]; its title is shown, or its file name when the title
    // is empty.
    const std::string line = (a->NotesCount() > 0 ? "[N] " : "") +
                             (a->Title.empty() ? a->FileName.str() : a->Title.str());
    auto* item = new QListWidgetItem(ToQString(line), lbxAttach_);
    item->setData(Qt::UserRole, QVariant::fromValue<void*>(a));
  }
  tabs_->setTabIcon(1, notes.empty() ? QIcon() : PanelIcon(PanelPicture::TabMark));
  tabs_->setTabIcon(2, attachments.empty() ? QIcon() : PanelIcon(PanelPicture::TabMark));
}

namespace {

// Its notes found in Notes, and its attachments' lines.
template <class Record>
void NotesAndAttachments(const Model& model, const Record& record, std::vector<std::string>& notes,
                         std::vector<JAttachInfo*>& attachments) {
  // Note IDs not found in Notes, and null attachments, are skipped.
  const auto& ids = record.Notes();
  for (int k = 0; k < ids.Count(); ++k)
    if (const JNote* note = model.Notes.ItemOf(ids.Strings(k).view()))
      notes.push_back(note->Text.str());
  const auto& list = record.Attachments();
  for (int k = 0; k < list.Count(); ++k)
    if (JAttachInfo* a = list.Item(k)) attachments.push_back(a);
}

} // namespace

void TfrmTextView::ShowNote(JNote* note) {
  const auto& notes = session_.GetModel().Notes;
  // Null shows the first note; with no notes, nothing changes.
  if (!note) {
    if (notes.Count() == 0) return;
    note = notes.Item(0);
  }
  note_ = note;
  source_ = nullptr;
  citation_ = nullptr;
  Show(Mode::Note, notes.IndexOf(note->ID.view()), notes.Count(), "Kinvex - Note Viewer",
       NoteContent(*note), note->ID.str());
  // A note fills only Used By, since its Notes and Attachments tabs are hidden.
  FillUsedBy(usedBy_().NoteUsers(note->ID.view()));
}

void TfrmTextView::ShowSource(JSour* source) {
  const Model& model = session_.GetModel();
  if (!source) {
    if (model.Sources.Count() == 0) return;
    source = model.Sources.Item(0);
  }
  note_ = nullptr;
  source_ = source;
  citation_ = nullptr;
  Show(Mode::Source, model.Sources.IndexOf(source->ID.view()), model.Sources.Count(),
       "Kinvex - Source Viewer",
       SourceContent(*source, model.Repositories.ValueOf(source->RepositoryID.view())),
       source->ID.str());
  const UsedByIndex& index = usedBy_();
  FillUsedBy(index.SourceUsers(source->ID.view()));
  std::vector<std::string> notes;
  std::vector<JAttachInfo*> attachments;
  NotesAndAttachments(model, *source, notes, attachments);
  FillNotesAndAttachments(notes, attachments);
  // Each citation of the source shows its context, "for", and the person's name, and carries the
  // citation for the double click.
  for (const UsedByIndex::CitationUse& use : index.SourceCitations(source->ID.view())) {
    auto* item = new QListWidgetItem(ToQString(use.Citation->Context.str() + " for " +
                                               use.Person->GivenName.str() + " " +
                                               SurnameForDisplay(*use.Person, UpperDsp())),
                                     lbxCite_);
    item->setData(Qt::UserRole, QVariant::fromValue<void*>(use.Citation));
  }
  tabs_->setTabIcon(3, lbxCite_->count() == 0 ? QIcon() : PanelIcon(PanelPicture::TabMark));
}

void TfrmTextView::ShowCitation(JSourCite* citation) {
  const Model& model = session_.GetModel();
  if (!citation) {
    if (model.Citations.empty()) return;
    citation = model.Citations.front().get();
  }
  // The position is found by a linear search by pointer; a citation not in the list counts as
  // position 0.
  int position = 0;
  for (std::size_t k = 0; k < model.Citations.size(); ++k)
    if (model.Citations[k].get() == citation) position = static_cast<int>(k);
  note_ = nullptr;
  source_ = nullptr;
  citation_ = citation;
  Show(Mode::Citation, position, static_cast<int>(model.Citations.size()),
       "Kinvex - Source Citation Viewer", CitationContent(*citation), citation->ID.str());
  // An unresolved source cannot be shown.
  btnViewSource_->setEnabled(citation->Source != nullptr);
  // Used By for a citation comes from the index by the citation itself, not by an ID.
  FillUsedBy(usedBy_().CitationUsers(*citation));
  std::vector<std::string> notes;
  std::vector<JAttachInfo*> attachments;
  NotesAndAttachments(model, *citation, notes, attachments);
  FillNotesAndAttachments(notes, attachments);
}

void TfrmTextView::Step(int delta, bool toEnd) {
  const Model& model = session_.GetModel();
  // target picks the new position: toEnd goes to 0 or count-1, otherwise one step clamped to the
  // list; for example Next on the last of 5 stays at 4.
  auto target = [&](int position, int count) {
    if (toEnd) return delta < 0 ? 0 : count - 1;
    return std::clamp(position + delta, 0, count - 1);
  };
  // Nothing happens without a current record of the current mode, for example after close or while
  // a list is shown.
  if (mode_ == Mode::Note && note_)
    ShowNote(model.Notes.Item(target(model.Notes.IndexOf(note_->ID.view()), model.Notes.Count())));
  else if (mode_ == Mode::Source && source_)
    ShowSource(model.Sources.Item(
        target(model.Sources.IndexOf(source_->ID.view()), model.Sources.Count())));
  else if (mode_ == Mode::Citation && citation_) {
    int position = 0;
    for (std::size_t k = 0; k < model.Citations.size(); ++k)
      if (model.Citations[k].get() == citation_) position = static_cast<int>(k);
    ShowCitation(model
                     .Citations[static_cast<std::size_t>(
                         target(position, static_cast<int>(model.Citations.size())))]
                     .get());
  }
}

void TfrmTextView::JumpToTypedId() {
  const Model& model = session_.GetModel();
  const std::string id = FromQString(edtnav_->text());
  // The ID is matched exactly as typed, and only in the current mode's records.
  if (mode_ == Mode::Note) {
    if (JNote* note = model.Notes.ItemOf(id)) return ShowNote(note);
  } else if (mode_ == Mode::Source) {
    if (JSour* source = model.Sources.ItemOf(id)) return ShowSource(source);
  } else if (mode_ == Mode::Citation) {
    for (const auto& citation : model.Citations)
      if (citation->ID.view() == id) return ShowCitation(citation.get());
  }
  // Reached only when no record matched; the box stays red until the next Show.
  PaintBase(edtnav_, Qt::red);
}

// In citation mode the button opens the cited source. In note mode it toggles the index panel,
// widening the window to 680 or narrowing it to 340. Other modes ignore it.
void TfrmTextView::ViewSourceClicked() {
  if (mode_ == Mode::Citation) {
    if (citation_ && citation_->Source) ShowSource(citation_->Source);
    return;
  }
  if (mode_ != Mode::Note) return;
  if (indexPanel_->isVisible()) {
    btnViewSource_->setText("Inde&x >>");
    indexPanel_->hide();
    resize(LayoutWidth(340), height());
  } else {
    btnViewSource_->setText("&Hide <<");
    indexPanel_->show();
    resize(LayoutWidth(680), height());
  }
}

void TfrmTextView::Index() {
  lbxIndex_->clear();
  // A value no row has, so the next click always starts its search from the top.
  lastIndexLine_ = -9;
  const std::string text = FromQString(memContents_->toPlainText());
  if (text.empty()) return;
  ExclusionList excluded;
  // A failed read of the exclusion list stops the index; without OnExclusions the empty list is
  // used.
  if (OnExclusions && !OnExclusions(excluded)) return;
  for (const FoundName& name : FindNames(text, excluded))
    lbxIndex_->addItem(ToQString(IndexLine(name)));
}

void TfrmTextView::IndexLineClicked(int row) {
  if (row < 0) return;
  // A new row searches from the start; choosing the same row again finds its next occurrence.
  if (row != lastIndexLine_) memContents_->moveCursor(QTextCursor::Start);
  lastIndexLine_ = row;
  const QString line = lbxIndex_->item(row)->text();
  // The text searched for lies between "// [" and the next "]"; with no "]", the rest of the line
  // is used. For example, a line ending "// [John Smith]" searches for John Smith.
  const qsizetype start = line.indexOf("// [");
  if (start < 0) return;
  const qsizetype end = line.indexOf(']', start + 4);
  const QString found = line.mid(start + 4, end < 0 ? -1 : end - start - 4);
  // When the end of the text is reached, the search wraps to the start once.
  if (!memContents_->find(found)) {
    memContents_->moveCursor(QTextCursor::Start);
    memContents_->find(found);
  }
}

void TfrmTextView::SetRolledUp(bool rolledUp) {
  // A toggle to the state already held is ignored; RollWindow keeps the unrolled height in
  // unrolledHeight_ for unrolling.
  if (rolledUp == rolledUp_) return;
  rolledUp_ = rolledUp;
  RollWindow(*this, *body_, *btnShade_, rolledUp, unrolledHeight_);
}

} // namespace kx::ui
