#pragma once
// The chart window (TfrmChart): a pedigree, descendant, fan, descendant fan
// or hourglass chart of one person, with the generations, what each box
// shows and how it is coloured; zoom, pan and fit in the view; a click makes
// a person current in the main window, a double click makes him the root;
// exports to SVG, PDF and PNG and printing.
//
// The layout is the core's (LayOut, LayOutChart unless a test sets
// another); the window only paints it. Exports lay the chart out again from
// the copy the living-people setting makes, as every output does, and
// leave the screen's highlights out.
//
// A non-modal window of its own (not Qt::Tool, whose keys would be the main
// window's: its mnemonics would run the main menus). It holds pointers into the
// open file's model: Clear() before the file closes. The session outlives
// it. User-interface thread.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "trees/charts/ChartLayout.h"
#include "ui/charts/ChartExport.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QSpinBox;
class QToolButton;

namespace kx {
class BrowseSession;
class Model;
} // namespace kx

namespace kx::ui {

class ChartView;

class ChartWindow : public QWidget {
  Q_OBJECT
public:
  ChartWindow(BrowseSession& session, QWidget* parent = nullptr);

  // The file the window's person belongs to; exports never replace it.
  void SetGedcomPath(std::string path) { gedcomPath_ = std::move(path); }
  // Lays the chart out for person (nullptr: none) and shows the window.
  void ShowFor(JInd* person);
  // The file is closing: no person, no chart.
  void Clear();
  // The current person or the marks changed: paints again.
  void Refresh();

  JInd* Root() const noexcept { return root_; }
  const ChartLayout& Layout() const noexcept { return layout_; }
  ChartRequest Request() const;
  ChartView& View() const { return *view_; }

  // The exports without their dialogs: true when the file was written
  // (failures are shown through the session's front end).
  bool ExportSvg(const std::string& path);
  bool ExportPdf(const std::string& path, PdfPages pages);
  bool ExportPng(const std::string& path, int width);
  void Print(QPrinter& printer);

  std::function<ChartLayout(const Model&, const ChartRequest&)> LayOut;

private:
  enum class ExportKind { Svg, Pdf, Png };
  void BuildControls();
  void RestoreChoices();
  void KeepChoices();
  void ChoiceChanged();
  void LayOutAgain();
  ChartStyle OutputStyle() const;
  void UpdateStyle();
  void UpdateTitle();
  void ChooseAndExport(ExportKind kind, PdfPages pages = {});
  void PrintClicked();
  void PersonClicked(const JInd* person);
  void PersonDoubleClicked(const JInd* person);
  std::string SuggestedFile(const char* extension) const;
  // The chart as outputs see it, handed to use; false when the living-people
  // setting leaves the root out (a message says so).
  bool WithOutputLayout(const std::function<void(const ChartLayout&)>& use);
  bool Write(const std::string& path, const QByteArray& bytes);

  BrowseSession& session_;
  std::string gedcomPath_;
  JInd* root_ = nullptr;
  ChartLayout layout_;
  ChartView* view_ = nullptr;
  QComboBox* cbChartKind_ = nullptr;
  QSpinBox* spnGenerations_ = nullptr;
  QCheckBox* chkShowName_ = nullptr;
  QCheckBox* chkShowYears_ = nullptr;
  QCheckBox* chkShowPlaces_ = nullptr;
  QCheckBox* chkShowId_ = nullptr;
  QCheckBox* chkFullCircle_ = nullptr;
  QComboBox* cbChartColour_ = nullptr;
  QLabel* txtZoom_ = nullptr;
  QLabel* txtChartNote_ = nullptr;
};

} // namespace kx::ui
