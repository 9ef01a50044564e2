#include "gedcom/session/FileSession.h"

#include <cassert>
#include <filesystem>
#include <utility>

#include "browse/order/NavigationList.h"
#include "browse/order/SortOrders.h"
#include "markers/ColorCodes.h"
#include "model/JInd.h"
#include "services/base/RunResponsively.h"

namespace kx {

namespace {

std::string FileNameAlone(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

// Heard while no observer is registered: nothing, and nothing to ask.
class NobodyListening : public FileSessionObserver {};
NobodyListening nobody;

// Relative names would change meaning with the working folder; ".." and
// "." are taken out so that one file has one name.
std::string AbsolutePath(const std::string& fileName) {
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(fileName, error);
  return error ? fileName : full.lexically_normal().string();
}

} // namespace

FileSession::FileSession(FrontEnd& frontEnd, Settings& settings, DebugLog& log)
    : frontEnd_(frontEnd), settings_(settings), log_(log), pipeline_(frontEnd, settings, log),
      browse_(pipeline_.GetModel(), settings, frontEnd, changes_), stats_(frontEnd, log),
      results_(pipeline_.GetModel(), settings, frontEnd, log),
      find_(pipeline_.GetModel(), results_, frontEnd, log),
      markers_(pipeline_.GetModel(), changes_, TagListChanged),
      tagLists_(markers_, settings, frontEnd, log),
      markerState_(pipeline_.GetModel(), changes_, settings, frontEnd, log), observer_(&nobody) {
  browse_.ColorCodes = MakeColorCodes();
  markers_.RequireOpenFile = [this] { return browse_.RequireOpenFile(true); };
  markers_.RefreshAllViews = [this] { browse_.RefreshAllViews(); };
  changes_.OnChange = [this](JStateChange& changes) { StateChanged(changes); };
  stats_.OnStatsReady = [this] {
    commands_.FindRoots = commands_.Statistics = commands_.SurnameDistribution = true;
    CommandsChanged();
  };
  stats_.MainWindowVisible = [this] { return Observer().MainWindowVisible(); };
  pipeline_.OnMerged = [this] { StartNavigationList(); };
  pipeline_.OnPlacesReady = [this] {
    commands_.PlaceDistribution = true;
    CommandsChanged();
  };
}

FileSession::~FileSession() {
  // A registration that outlives the session would write into freed memory.
  assert(observer_ == &nobody && "the observer's registration outlives the session");
  changes_.OnChange = nullptr;
  stats_.Stop();
  EndNavigationJob();
  browse_.OnWindowChanged = nullptr;
}

FileSession::Registration FileSession::Observe(FileSessionObserver& observer) {
  assert(observer_ == &nobody && "one observer at a time");
  observer_ = &observer;
  return Registration(*this);
}

FileSession::Registration::Registration(Registration&& other) noexcept
    : session_(std::exchange(other.session_, nullptr)) {}

FileSession::Registration& FileSession::Registration::operator=(Registration&& other) noexcept {
  if (this != &other) {
    Release();
    session_ = std::exchange(other.session_, nullptr);
  }
  return *this;
}

FileSession::Registration::~Registration() {
  Release();
}

void FileSession::Registration::Release() noexcept {
  if (session_) session_->observer_ = &nobody;
  session_ = nullptr;
}

long long FileSession::MillisecondsSinceStart() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void FileSession::LoadColorCodes() {
  for (int n = 1; n < kColorCodeCount; ++n)
    LoadColorCode(browse_.ColorCodes, n, settings_);
}

void FileSession::StateChanged(JStateChange& changes) {
  if (!fileOpen_ || Busy()) return;
  if (changes.CommentsChanged() || changes.BookmarksChanged() || changes.ToDoChanged() ||
      changes.ColorCodesChanged() || changes.WatchesChanged())
    Observer().AutosaveRestart();
}

void FileSession::AutosaveTick() {
  Observer().AutosaveStop();
  if (!fileOpen_ || Busy()) return;
  const auto result = markerState_.WriteMarkerState();
  if (result == MarkerStateStore::WriteResult::Written ||
      result == MarkerStateStore::WriteResult::Removed)
    frontEnd_.ShowStatus(StatusKind::Status, "Autosave at " + Observer().TimeOfDay() + ".");
}

void FileSession::CommandsChanged() {
  Observer().CommandsChanged();
}

void FileSession::PerFileReset() {
  stats_.ResetForFile();
  results_.Clear();
  results_.SetResultKind(ResultKind::None);
  TagListChanged = false;
  changes_.Reset();
  markerState_.FileClosed();
  Observer().PerFileReset();
}

bool FileSession::OpenGedcomFile(const std::string& name) {
  if (Busy()) return false;
  if (fileOpen_ && !CloseGedcomFile()) return false;
  opening_ = true;
  fileName_ = AbsolutePath(name);
  const std::string& fileName = fileName_;
  loadedStamp_ = StampOf(fileName);
  openStart_ = std::chrono::steady_clock::now();
  const long long start = MillisecondsSinceStart();
  log_.Log(1, "=====Opening File: " + fileName + "  --- start: " + std::to_string(start));

  commands_.Caption = "Kinvex - " + fileName;
  commands_.AppTitle = "Kinvex - " + FileNameAlone(fileName);
  commands_.Busy = true;
  PerFileReset();

  fileOpen_ = true;
  commands_.FileMenus = commands_.TreeMenus = commands_.Close = true;
  CommandsChanged();

  frontEnd_.ShowStatus(StatusKind::Blank, "");
  browse_.FileClosed(); // clears the panels of the file before, if any
  frontEnd_.ProgressVisible(true);

  if (!LoadFileOrArchive(fileName)) {
    log_.Log(1, "=====INVALID GEDCOM FILE - ABORTING: " + fileName);
    frontEnd_.ProgressVisible(false);
    fileOpen_ = false;
    opening_ = false;
    CloseGedcomFile();
    commands_.Busy = false;
    CommandsChanged();
    // The close empties the status line; the refusal must stay in sight.
    frontEnd_.ShowStatus(StatusKind::Error, "An Error occurred processing the GEDCOM file.");
    return false;
  }
  // Only a file that opened is offered again.
  settings_.SetSetting("LastFile", fileName);
  settings_.AddRecentFile(fileName);

  Model& model = pipeline_.GetModel();
  commands_.UserComment = model.Individuals.Count() > 1;
  frontEnd_.ShowStatus(StatusKind::Status, "Loading the Navigation list...");
  pipeline_.Phases.Stamp("loaded");
  frontEnd_.ShowStatus(StatusKind::Status, "Sorting...");
  FinishNavigationList();
  pipeline_.Phases.Stamp("navigation list ready");
  browse_.FileOpened(false, true);
  frontEnd_.ShowStatus(StatusKind::Status, "Reading Master File...");
  markerState_.ReadUserComments(fileName);
  markerState_.ReadMarkerState(fileName);
  frontEnd_.ShowStatus(StatusKind::Status, "Done.");
  frontEnd_.ProgressVisible(false);
  commands_.SourceViewer = model.Sources.Count() > 0;
  commands_.CiteViewer = !model.Citations.empty();
  commands_.NoteViewer = model.Notes.Count() > 0;

  browse_.ShowFirstPerson();
  pipeline_.Phases.Stamp("first person");
  commands_.MarkerButtons = browse_.CurrentPerson() != nullptr;
  commands_.GoToBookmark = model.Bookmarks.Count() > 0;

  const long long stop = MillisecondsSinceStart();
  log_.Log(1, "Done reading file...--- stop: " + std::to_string(stop) +
                  "Diff:" + std::to_string(stop - start));
  log_.Log(1, "Starting Stats thread...");
  stats_.Stats.EarliestYear = pipeline_.Years().EarliestYear();
  stats_.Stats.LatestYear = pipeline_.Years().LatestYear();
  stats_.Start(model, &pipeline_.Threads());
  pipeline_.Phases.Stamp("statistics started");
  log_.Log(3, "Stats Thread started.");
  frontEnd_.ShowStatus(StatusKind::Status, "Ready.");
  commands_.Busy = false;
  opening_ = false;
  CommandsChanged();
  Observer().Opened();
  return true;
}

bool FileSession::CloseGedcomFile() {
  if (Busy()) return false;
  closing_ = true;
  const bool wasOpen = fileOpen_;
  if (wasOpen) {
    browse_.Main().ApplyEditedComment();
    if (!tagLists_.AskSaveTagsAtClose(fileName_)) {
      closing_ = false;
      return false;
    }
    // No autosave may run once the close has begun: the last write is the
    // close's own, and the model is freed after it.
    Observer().AutosaveStop();
    if (!SaveMarkersAtClose()) {
      closing_ = false;
      Observer().AutosaveRestart(); // tries again later
      return false;
    }
    JInd* current = browse_.CurrentPerson();
    settings_.SetSetting("LastPerson", current ? current->ID.view() : std::string_view());
    const std::string root = Observer().FirstTreeEntryID();
    settings_.SetSetting("LastTree", root.empty() ? "nil" : root);
  }
  StopBackgroundThreads();
  frontEnd_.ProcessPendingEvents();
  log_.Log(1, "=====Closing File: " + fileName_);

  ResetWindow();
  EndNavigationJob();
  // The figures belong to the file: none are ready once it is closed.
  if (wasOpen) stats_.ResetForFile();
  markerState_.FileClosed();
  changes_.Reset();
  pipeline_.FreeModel();
  archive_.reset(); // removes what was extracted
  fileOpen_ = false;
  if (wasOpen) {
    fileName_.clear();
    frontEnd_.ShowStatus(StatusKind::Status, "Open a GEDCOM file.");
  }
  closing_ = false;
  return true;
}

// The list reads only the persons' identifiers and names, which link
// resolution and the state extraction leave alone, so it is filled and
// sorted beside them; a million names take a second or more.
void FileSession::StartNavigationList() {
  EndNavigationJob();
  const BrowsingOrder order =
      BrowseSession::InitialSortIndex(settings_) == 0 ? BrowsingOrder::ID : BrowsingOrder::Name;
  navigationJob_ = pipeline_.Threads().Run([this, order] {
    try {
      Model& model = pipeline_.GetModel();
      FillNavigationList(model);
      SortPersonList(model.NavigationList, order);
    } catch (...) {
      navigationFailure_ = std::current_exception();
    }
  });
}

void FileSession::FinishNavigationList() {
  if (!navigationJob_.Valid()) StartNavigationList(); // the load stopped before its merge
  WaitResponsively(frontEnd_, navigationJob_);
  navigationJob_ = {};
  if (navigationFailure_) std::rethrow_exception(std::exchange(navigationFailure_, nullptr));
}

void FileSession::EndNavigationJob() {
  navigationJob_.Wait();
  navigationJob_ = {};
  navigationFailure_ = nullptr;
}

// A GEDZIP archive is checked and its gedcom.ged extracted first; the
// reader's messages name the archive.
bool FileSession::LoadFileOrArchive(const std::string& fileName) {
  archive_.reset();
  if (!GedzipArchive::IsGedzipName(fileName)) return pipeline_.LoadFile(fileName);
  std::string error;
  archive_ = GedzipArchive::Open(fileName, error);
  if (!archive_) {
    frontEnd_.Message(error);
    return false;
  }
  return pipeline_.LoadFile(archive_->GedcomPath().string(), fileName);
}

// Written before anything of the file is let go, so that a failed write
// (a full disk, a removed folder) can still keep the file open and its
// markers in memory if the user wants to make room first.
bool FileSession::SaveMarkersAtClose() {
  if (markerState_.WriteMarkerState() != MarkerStateStore::WriteResult::Failed) return true;
  return frontEnd_.Message("The markers of this file could not be saved.  Close it anyway?",
                           Buttons::OkCancel) == Answer::Ok;
}

void FileSession::ResetWindow() {
  results_.Clear();
  Observer().ClearViews();
  browse_.FileClosed();
  commands_ = FileCommands();
  frontEnd_.ShowStatus(StatusKind::Blank, "");
  CommandsChanged();
}

void FileSession::StopBackgroundThreads() {
  pipeline_.StopBackgroundThreads();
  stats_.Stop();
}

void FileSession::WaitForBackgroundThreads() {
  pipeline_.WaitForBackgroundThreads();
  stats_.WaitForEnd();
  // Their queued end calls find the work done and do nothing.
  frontEnd_.ProcessPendingEvents();
}

} // namespace kx
