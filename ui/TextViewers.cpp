/*
 * Connects the main window's note, citation and source viewer menu items, the person panel's
 * source callback and double clicks on the notes memo to one TfrmTextView. The viewer is made on
 * the first request. It receives the UsedByIndex through a callback, so the index is built from
 * the model only when the viewer first asks for it. Clear closes the viewer and drops the index,
 * so the next request builds a new index for whatever file is open then. The destructor unhooks
 * the panel callback before it deletes the viewer.
 */
#include "ui/TextViewers.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <cerrno>
#include <cstring>

#include "browse/BrowseSession.h"
#include "browse/viewer/UsedByIndex.h"
#include "gedcom/session/FileSession.h"
#include "model/JInd.h"
#include "model/JNote.h"
#include "model/JSourCite.h"
#include "model/Model.h"
#include "ui/MainMenus.h"
#include "ui/PersonPanel.h"
#include "ui/TfrmTextView.h"

namespace kx::ui {

namespace {

// Beside the program first, then in the user's config folder.
bool ReadExclusions(FrontEnd& frontEnd, ExclusionList& words) {
  const QString name = QStringLiteral("ExclusionList.txt");
  const QStringList places = {QCoreApplication::applicationDirPath() + "/" + name,
                              QDir::homePath() + "/.config/kinvex/" + name};
  // ENOENT is kept when neither file exists; a file that exists but will not open changes it to
  // EACCES. The message names only the last place tried.
  int error = ENOENT;
  for (const QString& place : places) {
    QFile file(place);
    if (file.open(QIODevice::ReadOnly)) {
      words = ParseExclusionList(file.readAll().toStdString());
      return true;
    }
    if (file.exists()) error = EACCES;
  }
  frontEnd.Message("Cannot open " + QFile::encodeName(places.last()).toStdString() + ". Error " +
                   std::to_string(error) + ": " + std::strerror(error));
  return false;
}

} // namespace

TextViewers::TextViewers(QMainWindow& window, FileSession& session, PersonPanel& panel)
    : window_(window), session_(session), panel_(panel) {
  // Each menu item runs its handler only when RequireOpenFile(true) allows it; the handler is
  // copied into the connection's lambda.
  auto on = [this](const char* name, auto handler) {
    connect(MenuItem(window_, name), &QAction::triggered, this, [this, handler] {
      if (session_.Browse().RequireOpenFile(true)) handler();
    });
  };
  on("mnNoteViewer", [this] { Viewer().ShowNote(nullptr); });
  on("mnCiteViewer", [this] { Viewer().ShowCitation(nullptr); });
  on("mnSourceViewer", [this] { Viewer().ShowSource(nullptr); });
  // A citation without a source opens nothing.
  panel_.OnShowSourceViewer = [this](JSourCite& citation) {
    if (citation.Source) Viewer().ShowSource(citation.Source);
  };
  // Scroll areas also get the filter on their viewport, because mouse events arrive at the
  // viewport rather than at the scroll area itself.
  for (QObject* memo : window_.findChildren<QObject*>("memNotes"))
    if (auto* widget = qobject_cast<QWidget*>(memo); widget && widget->window() == &window_) {
      widget->installEventFilter(this);
      if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        area->viewport()->installEventFilter(this);
    }
}

TextViewers::~TextViewers() {
  // The panel's callback captures this object, so it is cleared before this object goes.
  panel_.OnShowSourceViewer = nullptr;
  // viewer_ is a QPointer, so a viewer that is already gone reads as null and nothing is deleted.
  delete viewer_;
}

TfrmTextView* TextViewers::OpenViewer() const {
  return viewer_;
}

const UsedByIndex& TextViewers::Index() {
  // Built from the current model on first use; Clear resets it, so the next file gets its own
  // index.
  if (!index_) index_ = std::make_unique<UsedByIndex>(session_.GetModel());
  return *index_;
}

TfrmTextView& TextViewers::Viewer() {
  if (!viewer_) {
    // Passing the index as a callback means making the viewer does not build it.
    viewer_ = new TfrmTextView(
        session_, [this]() -> const UsedByIndex& { return Index(); }, &window_);
    // OnPersonItem is read at each call, so it may be set after the viewer exists.
    viewer_->OnPersonItem = [this](const QString& item, JInd& person) {
      if (OnPersonItem) OnPersonItem(item, person);
    };
    viewer_->OnExclusions = [this](ExclusionList& words) {
      return ReadExclusions(session_.Browse().GetFrontEnd(), words);
    };
  }
  return *viewer_;
}

void TextViewers::Clear() {
  if (viewer_) viewer_->close();
  // The viewer is only closed; the index is dropped because it belongs to the file that is
  // closing.
  index_.reset();
}

// A double click on the person's notes: his first note, or the file's
// first when he has none.
bool TextViewers::eventFilter(QObject* watched, QEvent* event) {
  // Any double click while a file is open is consumed, even when nothing is shown; all other
  // events go on to QObject.
  if (event->type() == QEvent::MouseButtonDblClick && session_.FileOpen()) {
    JInd* person = session_.Browse().CurrentPerson();
    if (person && person->Notes().Count() > 0) {
      // A note ID that the model does not know shows nothing.
      if (JNote* note = session_.GetModel().Notes.ItemOf(person->Notes().Strings(0).view()))
        Viewer().ShowNote(note);
    } else {
      // With no current person, or one without notes, the file's first note is shown.
      Viewer().ShowNote(nullptr);
    }
    return true;
  }
  return QObject::eventFilter(watched, event);
}

} // namespace kx::ui
