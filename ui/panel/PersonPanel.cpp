/*
 * Keeps one window's person panel in step with its Navigator, in both directions. Refresh reads
 * Window().Panel(), Buttons(), the counter and the sort index into the controls that PanelWidgets
 * built. Connect wires the controls back to Navigator moves, the person pop-up, the marker
 * commands and the source, attachment and to-do tabs. The fill helpers block signals, so a refill
 * is never taken as a choice by the user. The panel's own eventFilter handles double clicks on the
 * parent fields and on the list viewports, and a PersonListHover on each person list adds row
 * hints.
 */
#include "ui/panel/PersonPanel.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>

#include "browse/BrowseSession.h"
#include "browse/Navigator.h"
#include "browse/PersonPopup.h"
#include "markers/ColorCodes.h"
#include "model/JInd.h"
#include "model/JSourCite.h"
#include "services/base/FrontEnd.h"
#include "ui/markers/ColorText.h"
#include "ui/panel/PanelWidgets.h"
#include "ui/panel/PersonListHover.h"
#include "ui/panel/ToDoListEditor.h"
#include "ui/widgets/PanelIcons.h"
#include "ui/widgets/QtFrontEnd.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {
namespace {

// Core texts break lines with CR LF; Qt's text controls want LF.
QString ShownText(std::string_view bytes) {
  QString text = ToQString(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

// Moving the cursor to the start leaves each refilled memo scrolled to its first line.
void SetMemo(QPlainTextEdit& memo, const std::string& text) {
  memo.setPlainText(ShownText(text));
  memo.moveCursor(QTextCursor::Start);
}

void SetColors(QWidget& widget, const FieldColors& colors) {
  // The base colours come from the application palette rather than the widget's own, so colours
  // set for the previous person are never used as the fallbacks for the next.
  const QPalette normal = QApplication::palette(&widget);
  QPalette palette = widget.palette();
  // Silver is the fallback passed for the background colour, and the normal text colour is the
  // fallback for the font colour.
  palette.setColor(QPalette::Base, ColorFromText(colors.BackColor, normal, SilverColor()));
  palette.setColor(QPalette::Text,
                   ColorFromText(colors.FontColor, normal, normal.color(QPalette::Text)));
  widget.setPalette(palette);
}

void SetLifeLine(QLabel& label, const std::string& text, const FieldHint& hint) {
  label.setText(ToQString(text));
  // The tooltip is emptied when the hint is not to be shown, so the previous person's hint does
  // not stay on the label.
  label.setToolTip(hint.Show ? ShownText(hint.Text) : QString());
}

void FillList(QListWidget& list, const std::vector<PersonItem>& items, bool colored,
              const std::vector<JColorCode>& codes) {
  // Blocking the list's signals stops clear() and the new items from raising row-change signals in
  // the handlers connected to them.
  const QSignalBlocker blocker(&list);
  list.clear();
  const QPalette normal = QApplication::palette(&list);
  for (const PersonItem& line : items) {
    auto* item = new QListWidgetItem(ToQString(line.Text), &list);
    // Lines in the alternate window and lines without a person keep no colour roles;
    // PersonListDelegate draws nothing for such items.
    if (!colored || !line.Person) continue;
    item->setData(Qt::BackgroundRole,
                  QBrush(ColorFromText(line.Colors.BackColor, normal, SilverColor())));
    item->setData(Qt::ForegroundRole, QBrush(ColorFromText(line.Colors.FontColor, normal,
                                                           normal.color(QPalette::Text))));
    // Bold comes from the style of the person's colour code and is stored as a whole font, which
    // the delegate prefers over the view's font.
    if (StyleOfCode(line.Person->ColorCode, codes).Bold) {
      QFont bold = list.font();
      bold.setBold(true);
      item->setData(Qt::FontRole, bold);
    }
  }
  // An empty list gets no context menu at all, so a right click on it opens nothing.
  list.setContextMenuPolicy(items.empty() ? Qt::NoContextMenu : Qt::CustomContextMenu);
}

// Works for any item type with a Text member; it is used for the source and attachment lists.
template <class Item> void FillTextList(QListWidget& list, const std::vector<Item>& items) {
  const QSignalBlocker blocker(&list);
  list.clear();
  for (const Item& line : items)
    list.addItem(ToQString(line.Text));
}

// For example, sex 'U' with tagged true gives TagOtherOn. Any sex other than 'M' or 'F', including
// the ' ' used when there is no person, picks the "other" pictures.
PanelPicture TagPicture(char sex, bool tagged) {
  if (sex == 'M') return tagged ? PanelPicture::TagMaleOn : PanelPicture::TagMale;
  if (sex == 'F') return tagged ? PanelPicture::TagFemaleOn : PanelPicture::TagFemale;
  return tagged ? PanelPicture::TagOtherOn : PanelPicture::TagOther;
}

int RowOf(const QListWidget& list, const QPoint& viewportPos) {
  // The point is in viewport coordinates, as context-menu requests give it; it answers -1 below
  // the last item.
  const QModelIndex index = list.indexAt(viewportPos);
  return index.isValid() ? index.row() : -1;
}

} // namespace

PersonPanel::PersonPanel(BrowseSession& session, WindowTarget target, QWidget* upper,
                         QWidget* tabsArea, PersonPopupMenu* popup)
    : QObject(upper), session_(session),
      target_(target == WindowTarget::Alternate ? WindowTarget::Alternate : WindowTarget::Main) {
  // The controls are built in upper and tabsArea before w_ is made from the same two parents, and
  // Connect runs last because it needs w_'s controls.
  PanelWidgets::Build(target_, upper, tabsArea);
  w_ = std::make_unique<PanelWidgets>(upper, tabsArea);
  // popup_ is a QPointer, so it becomes null if the shared menu is destroyed. A menu made here is
  // a child of upper.
  popup_ = popup ? popup : new PersonPopupMenu(session_, upper);
  Connect();
}

PersonPanel::~PersonPanel() = default;

QTabWidget* PersonPanel::PageControl() const {
  return w_->PageControl1;
}

QWidget* PersonPanel::ResultsPage() const {
  return w_->TabSheetSR;
}

Navigator& PersonPanel::Window() {
  // The Navigator is looked up from the session for target_ on each call rather than kept.
  return session_.Window(target_);
}

// ------------------------------------------------------------- showing

void PersonPanel::Refresh() {
  const PanelContent& panel = Window().Panel();
  ShowPersonField(*w_->edtName, panel.Name);
  ShowMarkers();
  SetLifeLine(*w_->txtBorn, panel.Born, panel.BornHint);
  SetLifeLine(*w_->txtDied, panel.Died, panel.DiedHint);
  ShowPersonField(*w_->edtFather, panel.Father);
  ShowPersonField(*w_->edtMother, panel.Mother);
  // edtUser may be null; then the user comment is neither enabled nor shown.
  if (w_->edtUser) {
    w_->edtUser->setEnabled(session_.FileOpen());
    // A comment being typed reaches the person only when another is shown;
    // until then the box keeps what the user typed.
    if (!Window().CommentEditedMark()) w_->edtUser->setText(ToQString(panel.UserComment));
  }
  // ShowLists also resets both hovers, because the rows now belong to other people.
  ShowLists();
  ShowTabs();
  ShowButtons();
  // The cursor at 0 with no selection makes long names show from their start instead of their end.
  for (QLineEdit* parent : {w_->edtFather, w_->edtMother}) {
    parent->setCursorPosition(0);
    parent->deselect();
  }
  w_->edtName->setCursorPosition(0);
  w_->edtName->deselect();
  // Focus goes to the name last, after every field has been filled.
  w_->edtName->setFocus(Qt::OtherFocusReason);
}

void PersonPanel::ShowPersonField(QLineEdit& edit, const PersonField& field) {
  edit.setText(ToQString(field.Text));
  SetColors(edit, field.Colors);
  edit.setToolTip(field.Hint.Show ? ShownText(field.Hint.Text) : QString());
  edit.setContextMenuPolicy(field.HasPopup ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
}

void PersonPanel::ShowMarkers() {
  const PanelContent& panel = Window().Panel();
  // ' ' stands for "no person", which TagPicture maps to the "other" icons.
  const char sex = panel.Person ? panel.Person->Sex : ' ';
  w_->btnTag->setIcon(PanelIcon(TagPicture(sex, panel.Tagged)));
  w_->btnWatch->setIcon(PanelIcon(panel.Watched ? PanelPicture::WatchOn : PanelPicture::Watch));
  w_->btnBkmark->setIcon(
      PanelIcon(panel.Bookmarked ? PanelPicture::BookmarkOn : PanelPicture::Bookmark));
  // All three marker buttons are disabled when there is no person or no open file.
  const bool somebody = panel.Person && session_.FileOpen();
  for (QToolButton* button : {w_->btnTag, w_->btnWatch, w_->btnBkmark})
    button->setEnabled(somebody);
}

void PersonPanel::ShowLists() {
  const PanelContent& panel = Window().Panel();
  // Colouring is only done in the main window; the alternate window's lists stay plain.
  FillList(*w_->lbxSpouses, panel.Spouses, target_ == WindowTarget::Main, session_.ColorCodes);
  w_->imgMultSpouse->setVisible(panel.MultSpouseVisible);
  FillList(*w_->lbxChildren, panel.Children, target_ == WindowTarget::Main, session_.ColorCodes);
  // Without this reset, hovering the same row index over a new list would keep showing the
  // previous person's hint.
  spouseHover_->Reset();
  childHover_->Reset();
}

void PersonPanel::ShowTabs() {
  const PanelContent& panel = Window().Panel();
  SetMemo(*w_->memMarriages, JoinLines(panel.Marriages));
  SetMemo(*w_->memNotes, JoinLines(panel.Notes));
  SetMemo(*w_->memOther, JoinLines(panel.Other));

  // This fill runs with signals blocked, so SourceClicked does not run; the details come from
  // panel.SourceDetails instead.
  FillTextList(*w_->lbxSour, panel.Sources);
  {
    const QSignalBlocker blocker(w_->lbxSour);
    // A negative SourceIndex leaves no row current. Setting the row under the blocker also keeps
    // SourceClicked from running.
    if (panel.SourceIndex >= 0) w_->lbxSour->setCurrentRow(panel.SourceIndex);
  }
  SetMemo(*w_->memSources, panel.SourceDetails);

  FillTextList(*w_->lbxAttach, panel.Attachments);
  w_->lbxAttach->setContextMenuPolicy(panel.Attachments.empty() ? Qt::NoContextMenu
                                                                : Qt::CustomContextMenu);
  QTabWidget& tabs = *w_->PageControl1;
  // The attachments tab is hidden when the person has none.
  tabs.setTabVisible(tabs.indexOf(w_->TabSheetAtt), !panel.Attachments.empty());

  toDo_->Fill(panel);
  w_->btnToDoAdd->setEnabled(panel.Person != nullptr);
  {
    const QSignalBlocker blocker(w_->cmbToDoCategory);
    // Signals are blocked while the combo is refilled. "All" always comes first, and a category
    // spelled "All" is not added twice. With categories {"Home", "All", "Work"} and text "Work",
    // the items are All, Home, Work and index 2 is chosen. An unknown text gives findText -1,
    // which max turns into 0, that is "All".
    const QString all = QStringLiteral("All");
    w_->cmbToDoCategory->clear();
    w_->cmbToDoCategory->addItem(all);
    for (const std::string& category : panel.ToDoCategories)
      if (ToQString(category) != all) w_->cmbToDoCategory->addItem(ToQString(category));
    const int shown = w_->cmbToDoCategory->findText(ToQString(panel.ToDoCategoryText));
    w_->cmbToDoCategory->setCurrentIndex(std::max(shown, 0));
  }

  const QIcon mark = PanelIcon(PanelPicture::TabMark);
  // TabMarks is read by tab position, so entry n marks tab n, hidden tabs included.
  for (std::size_t tab = 0; tab < panel.TabMarks.size(); ++tab)
    tabs.setTabIcon(static_cast<int>(tab), panel.TabMarks[tab] ? mark : QIcon());
}

void PersonPanel::ShowButtons() {
  const Navigator& window = Window();
  const NavButtonsState& buttons = window.Buttons();
  w_->btnHistBack->setEnabled(buttons.HistBack);
  w_->btnHistForw->setEnabled(buttons.HistForw);
  w_->btnSibPrev->setEnabled(buttons.SibPrev);
  w_->btnSibNext->setEnabled(buttons.SibNext);
  // The alternate window has only the history and sibling steps; first/previous/next/last, the
  // counter and the sort order exist only in the main window.
  if (target_ != WindowTarget::Main) return;
  w_->btnFirst->setEnabled(buttons.First);
  w_->btnPrev->setEnabled(buttons.Prev);
  w_->btnNext->setEnabled(buttons.Next);
  w_->btnLast->setEnabled(buttons.Last);
  w_->lblNavCtr->setText(ToQString(window.CounterText()));
  // Blocked so that showing the current order does not call ChangeBrowsingOrder.
  const QSignalBlocker blocker(w_->cmbSortOrder);
  w_->cmbSortOrder->setCurrentIndex(window.SortIndex());
}

// ------------------------------------------------------------- wiring

void PersonPanel::Connect() {
  ConnectNavigation();
  ConnectPeople();
  ConnectTabs();
}

void PersonPanel::ConnectNavigation() {
  // Takes a pointer to a Navigator member. Window() is resolved at click time, so the click always
  // reaches the current Navigator of target_.
  auto step = [this](QToolButton* button, void (Navigator::*move)()) {
    connect(button, &QToolButton::clicked, this, [this, move] { (Window().*move)(); });
  };
  step(w_->btnHistBack, &Navigator::HistoryBack);
  step(w_->btnHistForw, &Navigator::HistoryForward);
  step(w_->btnSibPrev, &Navigator::SiblingPrevious);
  step(w_->btnSibNext, &Navigator::SiblingNext);
  // In the alternate window the wiring stops here, which also skips edtUser.
  if (target_ != WindowTarget::Main) return;
  step(w_->btnFirst, &Navigator::First);
  step(w_->btnPrev, &Navigator::Previous);
  step(w_->btnNext, &Navigator::Next);
  step(w_->btnLast, &Navigator::Last);
  connect(w_->cmbSortOrder, &QComboBox::currentIndexChanged, this,
          [this](int index) { Window().ChangeBrowsingOrder(index); });
  // textEdited fires only for the user's typing, not for setText in Refresh, so showing a comment
  // is never taken as editing it.
  connect(w_->edtUser, &QLineEdit::textEdited, this,
          [this](const QString& text) { UserCommentEdited(text); });
}

// A letter the file's character set cannot hold would be kept as "?": the
// user is told as it is typed, with what will be kept, not after a reopen.
void PersonPanel::UserCommentEdited(const QString& text) {
  // kept is the text as it will be stored; lost holds the typed characters that cannot be stored
  // as they are.
  const std::string kept = FromQString(text);
  const QString lost = CharactersNotHeld(text);
  if (lost.isEmpty()) {
    // Once everything typed fits again, the warning tooltip is removed.
    w_->edtUser->setToolTip({});
  } else {
    const QString note = QStringLiteral("This file's character set cannot hold \u201C%1\u201D: the "
                                        "comment will be kept as \u201C%2\u201D.")
                             .arg(lost, ToQString(kept));
    w_->edtUser->setToolTip(note);
    // The warning is shown just below the box's bottom-left corner, and only while the box is
    // visible.
    if (w_->edtUser->isVisible())
      QToolTip::showText(w_->edtUser->mapToGlobal(QPoint(0, w_->edtUser->height())), note,
                         w_->edtUser);
    // The status-bar warning needs the Qt front end; with any other front end only the tooltip
    // carries it.
    if (auto* qt = dynamic_cast<QtFrontEnd*>(&session_.GetFrontEnd()))
      qt->ShowStatusText(StatusKind::Warning, note);
  }
  // The Navigator gets the kept text on every keystroke, whether or not anything was lost.
  Window().CommentEdited(kept);
}

void PersonPanel::ConnectPeople() {
  // The single-person fields pass item index -1, since they have no rows.
  auto fieldPopup = [this](QLineEdit* edit, PopupField field) {
    connect(edit, &QWidget::customContextMenuRequested, this, [this, edit, field](QPoint pos) {
      OpenPersonPopup(field, -1, edit->mapToGlobal(pos));
    });
  };
  fieldPopup(w_->edtName, PopupField::Name);
  fieldPopup(w_->edtFather, PopupField::Father);
  fieldPopup(w_->edtMother, PopupField::Mother);
  // These filters let eventFilter turn double clicks on the parent fields into moves to the father
  // or mother.
  w_->edtFather->installEventFilter(this);
  w_->edtMother->installEventFilter(this);

  // The spouse list shows one line: the pop-up acts on that line.
  QListWidget* spouses = w_->lbxSpouses;
  connect(spouses, &QWidget::customContextMenuRequested, this, [this, spouses](QPoint pos) {
    OpenPersonPopup(PopupField::Spouses, RowOf(*spouses, QPoint(1, 1)),
                    spouses->viewport()->mapToGlobal(pos));
  });
  QListWidget* children = w_->lbxChildren;
  connect(children, &QWidget::customContextMenuRequested, this, [this, children](QPoint pos) {
    // The children list uses the row under the click; on empty space that row is -1.
    OpenPersonPopup(PopupField::Children, RowOf(*children, pos),
                    children->viewport()->mapToGlobal(pos));
  });
  for (QListWidget* list : {spouses, children}) {
    // Both lists start with no context menu until FillList sets the policy from their content.
    // Their viewports are filtered for double clicks.
    list->setContextMenuPolicy(Qt::NoContextMenu);
    list->viewport()->installEventFilter(this);
  }
  const Settings& settings = session_.GetSettings();
  // The hovers are QObject children of their lists, so they go with the lists. Each maps rows
  // through PersonAt into the spouses or the children.
  spouseHover_ =
      new PersonListHover(*spouses, settings, [this](int row) { return PersonAt(true, row); });
  childHover_ =
      new PersonListHover(*children, settings, [this](int row) { return PersonAt(false, row); });

  auto marker = [this](QToolButton* button, PersonCommand command) {
    connect(button, &QToolButton::clicked, this, [this, command] { MarkerClicked(command); });
  };
  marker(w_->btnTag, PersonCommand::ToggleTag);
  marker(w_->btnWatch, PersonCommand::ToggleWatch);
  marker(w_->btnBkmark, PersonCommand::ToggleBookmark);

  // copyPopup_ is a child of the life-line labels' parent widget; its single Copy action serves
  // both labels.
  copyPopup_ = new QMenu(w_->txtBorn->parentWidget());
  copyPopup_->setObjectName(QStringLiteral("pmuCopy"));
  QAction* copy = copyPopup_->addAction(QStringLiteral("Copy"));
  copy->setObjectName(QStringLiteral("pmiCopy"));
  connect(copy, &QAction::triggered, this, [this] {
    // copySource_ is a QPointer, so copying is skipped if the label it points to is gone.
    if (copySource_) QApplication::clipboard()->setText(copySource_->text());
  });
  for (QLabel* field : {w_->txtBorn, w_->txtDied}) {
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(field, &QWidget::customContextMenuRequested, this,
            [this, field](QPoint pos) { CopyLifeLine(field, pos); });
  }
}

void PersonPanel::ConnectTabs() {
  // Row changes in the source list show that citation's details. Fills block this signal.
  connect(w_->lbxSour, &QListWidget::currentRowChanged, this, &PersonPanel::SourceClicked);
  w_->lbxSour->viewport()->installEventFilter(this);
  w_->lbxAttach->viewport()->installEventFilter(this);
  connect(w_->lbxAttach, &QWidget::customContextMenuRequested, this, &PersonPanel::AttachmentPopup);
  // The to-do editor is given the Navigator of target_ as it is at construction.
  toDo_ =
      new ToDoListEditor(session_, Window(), *w_->lbxToDoList, *w_->edtToDoItem, *w_->btnToDoAdd);
}

bool PersonPanel::eventFilter(QObject* watched, QEvent* event) {
  // Every event other than a double click passes on untouched.
  if (event->type() != QEvent::MouseButtonDblClick) return QObject::eventFilter(watched, event);
  // Each double click shows somebody else and so rebuilds the lists: the
  // event ends here rather than in a view whose items are gone.
  if (watched == w_->edtFather) {
    Window().ShowFather();
  } else if (watched == w_->edtMother) {
    Window().ShowMother();
  } else if (watched == w_->lbxSpouses->viewport()) {
    // The list's current row is used, not the point of the double click.
    Window().ShowSpouse(w_->lbxSpouses->currentRow());
  } else if (watched == w_->lbxChildren->viewport()) {
    Window().ShowChild(w_->lbxChildren->currentRow());
  } else if (watched == w_->lbxSour->viewport()) {
    SourceDoubleClicked(w_->lbxSour->currentRow());
  } else if (watched == w_->lbxAttach->viewport()) {
    AttachmentDoubleClicked(w_->lbxAttach->currentRow());
  } else {
    return QObject::eventFilter(watched, event);
  }
  // true consumes the double click so that no list receives it.
  return true;
}

// ------------------------------------------------------------- actions

bool PersonPanel::OpenPersonPopup(PopupField field, int itemIndex, const QPoint& globalPos) {
  // Answers false when the pop-up is gone or when Open declines to show it.
  return popup_ && popup_->Open(*this, field, itemIndex, globalPos);
}

JInd* PersonPanel::PersonAt(bool spouses, int row) {
  const PanelContent& panel = Window().Panel();
  const std::vector<PersonItem>& items = spouses ? panel.Spouses : panel.Children;
  // Rows out of range, such as -1 from a hover over empty space or row 3 of three children, give
  // nullptr.
  if (row < 0 || row >= static_cast<int>(items.size())) return nullptr;
  return items[static_cast<std::size_t>(row)].Person;
}

void PersonPanel::RunPersonCommand(PersonCommand command, JInd& person) {
  // The panel's callback is asked first, then the pop-up's; only when both are unset or answer
  // false is the message shown.
  if (OnPersonCommand && OnPersonCommand(command, person)) return;
  if (popup_ && popup_->OnPersonCommand && popup_->OnPersonCommand(command, person)) return;
  NotAvailable();
}

void PersonPanel::MarkerClicked(PersonCommand command) {
  // Nothing happens unless the session's open-file check passes; after that a command needs a
  // current person.
  if (!session_.RequireOpenFile(true)) return;
  if (JInd* person = Window().Person()) RunPersonCommand(command, *person);
}

void PersonPanel::SourceClicked(int row) {
  // Negative rows, sent when no row is current, are ignored.
  if (row < 0) return;
  SetMemo(*w_->memSources, Window().ShowCitationDetails(row));
}

void PersonPanel::SourceDoubleClicked(int row) {
  const PanelContent& panel = Window().Panel();
  if (row < 0 || row >= static_cast<int>(panel.Sources.size())) return;
  // Showing the details first covers a double click on a row that was already current, where
  // currentRowChanged does not fire.
  SourceClicked(row);
  JSourCite* citation = panel.Sources[static_cast<std::size_t>(row)].Citation;
  // Without a citation or a viewer callback, only the details are shown.
  if (citation && OnShowSourceViewer) OnShowSourceViewer(*citation);
}

void PersonPanel::AttachmentDoubleClicked(int row) {
  const PanelContent& panel = Window().Panel();
  if (row < 0 || row >= static_cast<int>(panel.Attachments.size())) return;
  JAttachInfo* attachment = panel.Attachments[static_cast<std::size_t>(row)].Attachment;
  // A row without an attachment also ends in the "not yet available" message.
  if (attachment && OnAttachmentOpen && OnAttachmentOpen(*attachment)) return;
  NotAvailable();
}

void PersonPanel::AttachmentPopup(const QPoint& pos) {
  const PanelContent& panel = Window().Panel();
  const int row = RowOf(*w_->lbxAttach, pos);
  if (row < 0 || row >= static_cast<int>(panel.Attachments.size())) return;
  // The row under the click becomes current before the callback, so the highlighted row is the one
  // the menu acts on.
  w_->lbxAttach->setCurrentRow(row);
  JAttachInfo* attachment = panel.Attachments[static_cast<std::size_t>(row)].Attachment;
  const QPoint global = w_->lbxAttach->viewport()->mapToGlobal(pos);
  if (attachment && OnAttachmentPopup && OnAttachmentPopup(*attachment, global)) return;
  NotAvailable();
}

void PersonPanel::CopyLifeLine(QLabel* field, const QPoint& pos) {
  // copySource_ records which label was clicked, for the Copy action to read later.
  copySource_ = field;
  copyPopup_->popup(field->mapToGlobal(pos));
}

void PersonPanel::ShowListPerson(bool spouses) {
  QListWidget* list = spouses ? w_->lbxSpouses : w_->lbxChildren;
  if (list->count() == 0) return;
  // With no current row the first line is used, so the key always shows somebody when the list has
  // lines.
  if (list->currentRow() < 0) list->setCurrentRow(0);
  if (spouses)
    Window().ShowSpouse(list->currentRow());
  else
    Window().ShowChild(list->currentRow());
}

void PersonPanel::NotAvailable() {
  session_.GetFrontEnd().Message("This feature is not yet available.");
}

} // namespace kx::ui
