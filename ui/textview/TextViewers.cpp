/*
 * Keeps one lazily made TfrmTextView and the parts it talks to. The View menu actions, the person
 * panel and the results view call ShowNote, ShowSource or ShowCitation; these make the viewer on
 * first need through Viewer, reset its layout when the record kind changes, and show the record.
 * The viewer's callbacks come back here: Used By lookups go to the cached UsedByIndex, exclusions
 * to ReadExclusions, find requests and memo focus to the shared find dialog, and attachments to
 * AttachmentMenu. The find dialog's Target is chained: marks 1 and 2 go to the viewer, other marks
 * to the earlier handler, which the destructor restores.
 */
#include "ui/textview/TextViewers.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPoint>
#include <QTextEdit>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "browse/BrowseSession.h"
#include "browse/viewer/TextResultPeople.h"
#include "browse/viewer/UsedByIndex.h"
#include "gedcom/session/FileSession.h"
#include "model/JInd.h"
#include "model/JNote.h"
#include "model/JSourCite.h"
#include "model/Model.h"
#include "services/base/FileBytes.h"
#include "services/base/Settings.h"
#include "ui/desktop/ShareFolder.h"
#include "ui/main/MainMenus.h"
#include "ui/panel/AttachmentMenu.h"
#include "ui/panel/PersonPanel.h"
#include "ui/results/TTextFindDialog.h"
#include "ui/textview/TfrmTextView.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {

namespace {

// Beside the program first, then in the user's config folder, then the
// installed default. A word list
// is small: anything past the bound is not one.
bool ReadExclusions(FrontEnd& frontEnd, ExclusionList& words) {
  // 16 << 20 bytes is 16 MiB; the bound is passed to ReadWholeFile, and kFileTooLarge is among the
  // codes reported below.
  constexpr std::uint64_t kExclusionListBound = 16U << 20;
  const QString name = QStringLiteral("ExclusionList.txt");
  QStringList places = {QCoreApplication::applicationDirPath() + "/" + name,
                        QDir::homePath() + "/.config/kinvex/" + name};
  // An installed program's default list is in its share folder; the
  // user's own comes first.
  if (const QString shared = ShareFolder::Find(name); !shared.isEmpty() && shared != places[0])
    places << shared;
  // error keeps the first failure other than a missing file, and failed keeps its path. When every
  // place is missing, the message names the config-folder path with ENOENT and its strerror text.
  int error = ENOENT;
  std::string failed = QFile::encodeName(places[1]).toStdString();
  for (const QString& place : places) {
    const std::string path = QFile::encodeName(place).toStdString();
    std::string bytes;
    const int read = ReadWholeFile(path, bytes, kExclusionListBound);
    // ReadWholeFile returns 0 on success, otherwise an error code; the first readable place wins
    // and later places are not tried.
    if (read == 0) {
      words = ParseExclusionList(bytes);
      return true;
    }
    if (read != ENOENT && error == ENOENT) {
      error = read;
      failed = path;
    }
  }
  // These two codes are explained by FileReadErrorText; any other code is treated as an errno
  // value for strerror.
  if (error == kNotRegularFile || error == kFileTooLarge) {
    frontEnd.Message("Cannot open " + failed + ". " + FileReadErrorText(error, failed));
    return false;
  }
  frontEnd.Message("Cannot open " + failed + ". Error " + std::to_string(error) + ": " +
                   std::strerror(error));
  return false;
}

// viewer, its layout reset first when it showed another kind (or a list or
// a text).
TfrmTextView& ResetFor(TfrmTextView& viewer, TfrmTextView::Mode mode) {
  // Only a change of kind resets, so stepping from note to note keeps the user's layout, such as
  // an open index panel.
  if (viewer.CurrentMode() != mode) viewer.ResetLayout();
  return viewer;
}

} // namespace

TextViewers::TextViewers(QMainWindow& window, FileSession& session, PersonPanel& panel,
                         TTextFindDialog& finder)
    : window_(window), session_(session), panel_(panel), finder_(finder) {
  // Each menu action runs its handler only when RequireOpenFile(true) passes.
  auto on = [this](const char* name, auto handler) {
    connect(MenuItem(window_, name), &QAction::triggered, this, [this, handler] {
      if (session_.Browse().RequireOpenFile(true)) handler();
    });
  };
  // A null record makes the viewer show the first record of that kind.
  on("mnNoteViewer", [this] { ShowNote(nullptr); });
  on("mnCiteViewer", [this] { ShowCitation(nullptr); });
  on("mnSourceViewer", [this] { ShowSource(nullptr); });
  panel_.OnShowSourceViewer = [this](JSourCite& citation) {
    if (citation.Source) ShowSource(citation.Source);
  };
  // Only memNotes widgets whose top-level window is the main window get the filter. Their
  // viewports get it too, because a scroll area's mouse events arrive at the viewport.
  for (QObject* memo : window_.findChildren<QObject*>("memNotes"))
    if (auto* widget = qobject_cast<QWidget*>(memo); widget && widget->window() == &window_) {
      widget->installEventFilter(this);
      if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        area->viewport()->installEventFilter(this);
    }
  attachments_ = new AttachmentMenu(session_, window_);
  attachments_->OnViewNotes = [this](const std::string& text) {
    Viewer().ShowText("Kinvex - Attachment Notes", text);
  };
  WirePanel(panel_);
  ConnectFinder();
}

TextViewers::~TextViewers() {
  // These callbacks capture this, so they are cleared before it goes.
  panel_.OnShowSourceViewer = nullptr;
  panel_.OnAttachmentPopup = nullptr;
  panel_.OnAttachmentOpen = nullptr;
  // viewer_ is a QPointer, so this deletes nothing when the viewer has already closed itself; it
  // deletes on close.
  delete viewer_;
  // Gives the finder back the handler it had before ConnectFinder.
  finder_.Target = before_;
}

void TextViewers::ConnectFinder() {
  // Marks 1 and 2 are the viewer's memos; 0 (the panel's tabs) stays with
  // whoever answered before.
  before_ = finder_.Target;
  finder_.Target = [this](int mark) -> QPlainTextEdit* {
    if (mark == 1 || mark == 2) return viewer_ ? viewer_->FindTarget(mark) : nullptr;
    return before_ ? before_(mark) : nullptr;
  };
}

void TextViewers::WirePanel(PersonPanel& panel) {
  // A QPointer, so a call made after the menu is deleted does nothing and returns false.
  QPointer<AttachmentMenu> menu = attachments_;
  panel.OnAttachmentPopup = [menu](JAttachInfo& attachment, const QPoint& at) {
    if (menu) menu->Popup(attachment, at);
    return !menu.isNull();
  };
  panel.OnAttachmentOpen = [menu](JAttachInfo& attachment) {
    if (menu) menu->Open(attachment);
    return !menu.isNull();
  };
}

TfrmTextView* TextViewers::OpenViewer() const {
  return viewer_;
}

const UsedByIndex& TextViewers::Index() {
  // Built from the current model on the first call and reused until Clear resets it.
  if (!index_) index_ = std::make_unique<UsedByIndex>(session_.GetModel());
  return *index_;
}

TfrmTextView& TextViewers::Viewer() {
  if (!viewer_) {
    // Parented to the main window. Index is passed as a callable, so the index is built only when
    // a record's Used By list is first filled.
    viewer_ = new TfrmTextView(
        session_, [this]() -> const UsedByIndex& { return Index(); }, &window_);
    viewer_->OnPersonItem = [this](const QString& item, JInd& person) {
      if (OnPersonItem) OnPersonItem(item, person);
    };
    viewer_->OnExclusions = [this](ExclusionList& words) {
      return ReadExclusions(session_.Browse().GetFrontEnd(), words);
    };
    viewer_->OnFind = [this](int mark) { finder_.Open(mark); };
    viewer_->OnMemoEntered = [this](int mark) { finder_.SetSourceMark(mark); };
    viewer_->OnAttachmentPopup = [this](JAttachInfo& attachment, const QPoint& at) {
      attachments_->Popup(attachment, at);
    };
    viewer_->OnAttachmentOpen = [this](JAttachInfo& attachment) { attachments_->Open(attachment); };
    // Closing the viewer closes its find and gives the dialog back to the
    // main window.
    connect(viewer_, &QObject::destroyed, this, [this] {
      finder_.hide();
      finder_.SetSourceMark(0);
    });
  }
  return *viewer_;
}

void TextViewers::ShowNote(JNote* note) {
  ResetFor(Viewer(), TfrmTextView::Mode::Note).ShowNote(note);
}

void TextViewers::ShowSource(JSour* source) {
  ResetFor(Viewer(), TfrmTextView::Mode::Source).ShowSource(source);
}

void TextViewers::ShowCitation(JSourCite* citation) {
  ResetFor(Viewer(), TfrmTextView::Mode::Citation).ShowCitation(citation);
}

void TextViewers::ShowTextRow(ResultKind kind, const ResultRow& row) {
  switch (kind) {
  case ResultKind::TEXTN:
    return ShowNote(static_cast<JNote*>(row.Object));
  case ResultKind::TEXTS:
    return ShowSource(static_cast<JSour*>(row.Object));
  case ResultKind::TEXTC:
    return ShowCitation(static_cast<JSourCite*>(row.Object));
  case ResultKind::TEXTL: {
    const SurnameCase names =
        SurnameCaseFor(session_.Browse().GetSettings().GetBool("UpperDsp", false));
    const Model& model = session_.GetModel();
    // A row index outside the surname index shows nothing.
    if (row.Index < 0 || row.Index >= model.SurnameIndex.Count()) return;
    const std::string caption = model.SurnameIndex.At(row.Index).MainName.str();
    std::vector<TfrmTextView::PeopleLine> lines;
    // The people of the surname named by the row's index entry, with surnames cased by the
    // UpperDsp setting.
    for (const PersonLine& line : SurnameListLines(PeopleOfSurname(model, caption), names))
      lines.push_back({ToQString(line.Text), line.Person});
    Viewer().ShowPeopleList("Kinvex - Surname Distribution", lines);
    return;
  }
  default:
    return;
  }
}

void TextViewers::Clear() {
  if (viewer_) viewer_->close();
  // The index is built again from the next file's model when it is next asked for.
  index_.reset();
}

// A double click on the person's notes: his first note, or the file's
// first when he has none.
bool TextViewers::eventFilter(QObject* watched, QEvent* event) {
  // Only while a file is open; otherwise the double click goes on to the memo.
  if (event->type() == QEvent::MouseButtonDblClick && session_.FileOpen()) {
    JInd* person = session_.Browse().CurrentPerson();
    if (person && person->Notes().Count() > 0) {
      // Only the person's first note ID is used; an ID not found in Notes shows nothing.
      if (JNote* note = session_.GetModel().Notes.ItemOf(person->Notes().Strings(0).view()))
        ShowNote(note);
    } else {
      ShowNote(nullptr);
    }
    // The event is consumed, so the memo does not also act on the double click.
    return true;
  }
  return QObject::eventFilter(watched, event);
}

} // namespace kx::ui
