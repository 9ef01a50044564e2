#pragma once
// FileSession: one GEDCOM file in the program, from OpenGedcomFile to
// CloseGedcomFile: the loader, the browsing state, the statistics thread,
// the marker change flags, and the state of every window command that
// depends on an open file (FileCommands).
//
// The window stays thin: it observes the session (FileSessionObserver,
// registered with Observe) and after every change copies Commands() into
// its menus, buttons and caption by name; the parts it owns (results view,
// trees, dialogs) are reached through the same observer.
//
// One per program, owned by the main window, kinvex-cli or a test.
// User-interface thread only. While OpenGedcomFile runs it keeps the window
// alive, so a new open or close may arrive from a menu or a second copy:
// Busy() tells, and both are refused then, so that nothing frees the model
// under the loader.
//
// Writes no file: what it changes in the settings (LastFile, the recent
// files, LastPerson, LastTree) stays in memory until the owner of the
// settings saves them (the window at exit; kinvex-cli never does).

#include <chrono>
#include <exception>
#include <string>
#include <thread>

#include "browse/BrowseSession.h"
#include "gedcom/LoadPipeline.h"
#include "gedcom/archive/GedzipArchive.h"
#include "gedcom/session/FileSessionObserver.h"
#include "markers/MarkerCommands.h"
#include "markers/MarkerStateStore.h"
#include "markers/TagListFile.h"
#include "model/JStateChange.h"
#include "search/find/FindCommands.h"
#include "search/find/ResultsState.h"
#include "services/base/DebugLog.h"
#include "services/base/FileStamp.h"
#include "services/base/FrontEnd.h"
#include "services/base/Settings.h"
#include "services/stats/Statistics.h"

namespace kx {

// What the window shows and allows with or without an open file.
struct FileCommands {
  std::string Caption = "Kinvex";  // the window
  std::string AppTitle = "Kinvex"; // the application (task bar)
  bool Busy = false;               // the hourglass cursor
  bool FileMenus = false;          // View, Find, Tag, Reports, Tools: shown and enabled
  bool TreeMenus = false;          // Tree and Tree 2: shown, still disabled
  bool Close = false;
  bool UserComment = false; // edtUser
  bool NoteViewer = false, CiteViewer = false, SourceViewer = false;
  bool MarkerButtons = false; // btnTag, btnWatch, btnBkmark
  bool GoToBookmark = false;
  bool FindRoots = false, Statistics = false, SurnameDistribution = false;
  bool PlaceDistribution = false;
  bool operator==(const FileCommands&) const = default;
};

class FileSession {
public:
  FileSession(FrontEnd& frontEnd, Settings& settings, DebugLog& log = DebugLog::Instance());
  FileSession(const FileSession&) = delete;
  FileSession& operator=(const FileSession&) = delete;
  ~FileSession();

  LoadPipeline& Pipeline() noexcept { return pipeline_; }
  Model& GetModel() noexcept { return pipeline_.GetModel(); }
  BrowseSession& Browse() noexcept { return browse_; }
  Statistics& Stats() noexcept { return stats_; }
  JStateChange& Changes() noexcept { return changes_; }
  // The results view's rows (ResultKind, DisplaySR) and the Find and View
  // commands that fill them.
  ResultsState& Results() noexcept { return results_; }
  FindCommands& Find() noexcept { return find_; }
  // Tags, watches, bookmarks and colour codes; the tag list files; the
  // marker state file of the open file.
  MarkerCommands& Markers() noexcept { return markers_; }
  TagListFile& TagLists() noexcept { return tagLists_; }
  MarkerStateStore& MarkerState() noexcept { return markerState_; }
  const FileCommands& Commands() const noexcept { return commands_; }

  bool FileOpen() const noexcept { return fileOpen_; }
  // The GEDZIP archive the open file came from (FileName is the archive's
  // name, so markers and outputs go beside it), or nullptr for a plain
  // GEDCOM file. Attachments are extracted from it on demand.
  GedzipArchive* Archive() noexcept { return archive_.get(); }
  // Removes what was extracted from the archive (the close does too); for
  // kinvex-cli, which leaves the rest to the process end.
  void RemoveExtractedFiles() { archive_.reset(); }
  // The open file's absolute path (made so once, as the open begins, from
  // the name the caller gave): the caption, the recent files, the marker
  // files and the tag lists all name the file by it.
  const std::string& FileName() const noexcept { return fileName_; }
  // The open file as it was when the load began: commands that read it
  // again (the GEDCOM split) tell from it whether it changed since.
  const FileStamp& LoadedStamp() const noexcept { return loadedStamp_; }
  // Opening or closing: further opens and closes are refused.
  bool Busy() const noexcept { return opening_ || closing_; }

  // The open sequence; false when the file was refused or could not be
  // read, when the close of the file before it was cancelled, or when busy.
  bool OpenGedcomFile(const std::string& fileName);
  // The close sequence; false only when the user cancelled it at the
  // unsaved-tags question or after the markers could not be saved (or
  // when busy). Without an open file it resets the window and frees
  // whatever is left.
  bool CloseGedcomFile();
  // Asks the parse threads, the state thread and the statistics thread to
  // stop (the window's private stop message).
  void StopBackgroundThreads();
  // Waits for the state-extraction and statistics threads of the open file
  // and runs their end handlers (PlacesReady, StatsReady); for callers
  // without an event loop, such as kinvex-cli.
  void WaitForBackgroundThreads();

  // Set by the tag commands when the tags change; cleared when a tag list
  // is saved or loaded and when a file is opened.
  bool TagListChanged = false;

  // The colour codes 1 to 6 from the settings (LoadColorCode), once the
  // settings are read at start-up.
  void LoadColorCodes();

  // Stops the observer's autosave timer, writes the marker state file and
  // shows "Autosave at hh:nn:ss." unless the write failed or did not
  // happen. Nothing without an open file or while busy.
  void AutosaveTick();

  // The observer's registration: it hears the session until this is
  // destroyed or reset. Must not outlive the session.
  class [[nodiscard]] Registration {
  public:
    Registration() = default;
    Registration(Registration&& other) noexcept;
    Registration& operator=(Registration&& other) noexcept;
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    ~Registration();

  private:
    friend class FileSession;
    explicit Registration(FileSession& session) : session_(&session) {}
    void Release() noexcept;
    FileSession* session_ = nullptr;
  };
  // One observer at a time (the window, or a test); until one registers,
  // and after its registration ends, nobody hears and nothing is asked.
  Registration Observe(FileSessionObserver& observer);

private:
  void PerFileReset();
  // The navigation list is filled and sorted on a worker from the moment
  // the parse threads' results are merged; the open waits for it (keeping
  // the window alive) before the first person is shown.
  void StartNavigationList();
  void FinishNavigationList();
  void EndNavigationJob();
  bool LoadFileOrArchive(const std::string& fileName);
  void StateChanged(JStateChange& changes);
  bool SaveMarkersAtClose();
  void ResetWindow();
  void CommandsChanged();
  long long MillisecondsSinceStart() const;
  FileSessionObserver& Observer() noexcept { return *observer_; }

  FrontEnd& frontEnd_;
  Settings& settings_;
  DebugLog& log_;
  LoadPipeline pipeline_;
  std::unique_ptr<GedzipArchive> archive_;
  JStateChange changes_;
  BrowseSession browse_;
  Statistics stats_;
  ResultsState results_;
  FindCommands find_;
  MarkerCommands markers_;
  TagListFile tagLists_;
  MarkerStateStore markerState_;
  FileCommands commands_;
  bool fileOpen_ = false;
  bool opening_ = false;
  bool closing_ = false;
  std::string fileName_;
  FileStamp loadedStamp_;
  FileSessionObserver* observer_;
  std::chrono::steady_clock::time_point openStart_;
  // Reads the model: waited for by the destructor, before the model goes.
  ThreadPool::Task navigationJob_;
  std::exception_ptr navigationFailure_;
};

} // namespace kx
