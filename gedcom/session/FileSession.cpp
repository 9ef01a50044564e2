#include "gedcom/session/FileSession.h"

#include <filesystem>

#include "browse/order/NavigationList.h"
#include "browse/order/SortOrders.h"
#include "model/JInd.h"
#include "services/base/RunResponsively.h"

namespace kx {

namespace {

std::string FileNameAlone(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

bool AnyoneTagged(const Model& model) {
  const auto& people = model.Individuals;
  for (int i = 1; i < people.Count(); ++i)
    if (people.Item(i)->Tagged) return true;
  return false;
}

} // namespace

FileSession::FileSession(FrontEnd& frontEnd, Settings& settings, DebugLog& log)
    : frontEnd_(frontEnd), settings_(settings), log_(log), pipeline_(frontEnd, settings, log),
      browse_(pipeline_.GetModel(), settings, frontEnd, changes_), stats_(frontEnd, log),
      results_(pipeline_.GetModel(), settings, frontEnd, log),
      find_(pipeline_.GetModel(), results_, frontEnd, log) {
  stats_.OnStatsReady = [this] {
    commands_.FindRoots = commands_.Statistics = commands_.SurnameDistribution = true;
    CommandsChanged();
  };
  pipeline_.OnPlacesReady = [this] {
    commands_.PlaceDistribution = true;
    CommandsChanged();
  };
}

FileSession::~FileSession() {
  stats_.Stop();
  browse_.OnWindowChanged = nullptr;
}

long long FileSession::MillisecondsSinceStart() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void FileSession::CommandsChanged() {
  if (OnCommandsChanged) OnCommandsChanged();
}

void FileSession::PerFileReset() {
  stats_.ResetForFile();
  results_.Clear();
  results_.SetResultKind(ResultKind::None);
  TagListChanged = false;
  if (OnPerFileReset) OnPerFileReset();
}

bool FileSession::OpenGedcomFile(const std::string& fileName) {
  if (Busy()) return false;
  if (fileOpen_ && !CloseGedcomFile()) return false;
  opening_ = true;
  fileName_ = fileName;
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

  if (!pipeline_.LoadFile(fileName)) {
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
  // Filling and sorting a million names takes a second or two: the window
  // stays alive meanwhile, and nothing can reach the list while loading.
  frontEnd_.ShowStatus(StatusKind::Status, "Loading the Navigation list...");
  RunResponsively(frontEnd_, [&model] { FillNavigationList(model); });
  frontEnd_.ShowStatus(StatusKind::Status, "Sorting...");
  const BrowsingOrder order =
      BrowseSession::InitialSortIndex(settings_) == 0 ? BrowsingOrder::ID : BrowsingOrder::Name;
  RunResponsively(frontEnd_, [&model, order] { SortPersonList(model.NavigationList, order); });
  browse_.FileOpened(false, true);
  frontEnd_.ShowStatus(StatusKind::Status, "Reading Master File...");
  frontEnd_.ShowStatus(StatusKind::Status, "Done.");
  frontEnd_.ProgressVisible(false);
  commands_.SourceViewer = model.Sources.Count() > 0;
  commands_.CiteViewer = !model.Citations.empty();
  commands_.NoteViewer = model.Notes.Count() > 0;

  browse_.ShowFirstPerson();
  commands_.MarkerButtons = browse_.CurrentPerson() != nullptr;
  commands_.GoToBookmark = model.Bookmarks.Count() > 0;

  const long long stop = MillisecondsSinceStart();
  log_.Log(1, "Done reading file...--- stop: " + std::to_string(stop) +
                  "Diff:" + std::to_string(stop - start));
  log_.Log(1, "Starting Stats thread...");
  stats_.Stats.EarliestYear = pipeline_.Years().EarliestYear();
  stats_.Stats.LatestYear = pipeline_.Years().LatestYear();
  stats_.Start(model);
  log_.Log(3, "Stats Thread started.");
  frontEnd_.ShowStatus(StatusKind::Status, "Ready.");
  commands_.Busy = false;
  opening_ = false;
  CommandsChanged();
  if (OnOpened) OnOpened();
  return true;
}

bool FileSession::AskSaveTags() {
  if (!settings_.GetBool("PromptSaveTags", true) || !TagListChanged ||
      !AnyoneTagged(pipeline_.GetModel()))
    return true;
  switch (frontEnd_.Message("There are unsaved Tags currently set.  Save a Tag list?",
                            Buttons::YesNoCancel)) {
  case Answer::Cancel:
    return false;
  case Answer::Yes:
    if (!OnSaveTagList)
      frontEnd_.Message("This feature is not yet available.");
    else
      OnSaveTagList();
    return true;
  default:
    return true;
  }
}

bool FileSession::CloseGedcomFile() {
  if (Busy()) return false;
  closing_ = true;
  const bool wasOpen = fileOpen_;
  if (wasOpen) {
    browse_.Main().ApplyEditedComment();
    if (!AskSaveTags()) {
      closing_ = false;
      return false;
    }
    JInd* current = browse_.CurrentPerson();
    settings_.SetSetting("LastPerson", current ? current->ID.view() : std::string_view());
    const std::string root = FirstTreeEntryID ? FirstTreeEntryID() : std::string();
    settings_.SetSetting("LastTree", root.empty() ? "nil" : root);
  }
  StopBackgroundThreads();
  frontEnd_.ProcessPendingEvents();
  log_.Log(1, "=====Closing File: " + fileName_);

  ResetWindow();
  // The figures belong to the file: none are ready once it is closed.
  if (wasOpen) stats_.ResetForFile();
  pipeline_.FreeModel();
  fileOpen_ = false;
  if (wasOpen) {
    fileName_.clear();
    frontEnd_.ShowStatus(StatusKind::Status, "Open a GEDCOM file.");
  }
  closing_ = false;
  return true;
}

void FileSession::ResetWindow() {
  results_.Clear();
  if (OnClearViews) OnClearViews();
  browse_.FileClosed();
  commands_ = FileCommands();
  frontEnd_.ShowStatus(StatusKind::Blank, "");
  CommandsChanged();
}

void FileSession::StopBackgroundThreads() {
  pipeline_.StopBackgroundThreads();
  stats_.Stop();
}

} // namespace kx
