#pragma once
// tests/data/ui/family.ged loaded into a browsing session, with a fixed
// clock, and a main window's panel built on a widget the way the main
// window builds it.

#include <QString>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <stdexcept>
#include <string>

#include "browse/BrowseSession.h"
#include "gedcom/LoadPipeline.h"
#include "model/JInd.h"
#include "model/JStateChange.h"
#include "services/base/DebugLog.h"
#include "services/base/Settings.h"
#include "tests/support/RecordingFrontEnd.h"
#include "ui/panel/PersonPanel.h"
#include "ui/panel/PersonPopupMenu.h"

namespace kx::test {

struct LoadedFamily {
  LoadedFamily() {
    if (!pipeline.LoadFile(KINVEX_TEST_DATA "/ui/family.ged"))
      throw std::runtime_error("family.ged did not load");
    pipeline.WaitForBackgroundThreads();
    session.SetClock([] { return std::string("2024101"); });
  }

  kx::JInd& Person(const char* id) { return *pipeline.GetModel().Individuals.ItemOf(id); }

  // The person area over the tabs area in window, with the pop-up and the
  // panel of the main window ('M').
  void BuildPanel(QWidget& window) {
    auto* layout = new QVBoxLayout(&window);
    auto* upper = new QWidget(&window);
    auto* tabs = new QWidget(&window);
    layout->addWidget(upper);
    layout->addWidget(tabs);
    popup = new kx::ui::PersonPopupMenu(session, &window);
    panel = new kx::ui::PersonPanel(session, kx::WindowTarget::Main, upper, tabs, popup);
  }

  QTemporaryDir dir;
  RecordingFrontEnd frontEnd;
  kx::DebugLog log{dir.filePath("Kinvex.log").toStdString()};
  kx::Settings settings{frontEnd, dir.filePath("Kinvex.ini").toStdString(), log};
  kx::LoadPipeline pipeline{frontEnd, settings, log};
  kx::JStateChange changes;
  kx::BrowseSession session{pipeline.GetModel(), settings, frontEnd, changes};
  kx::ui::PersonPopupMenu* popup = nullptr;
  kx::ui::PersonPanel* panel = nullptr;
};

} // namespace kx::test
