#pragma once
// The statistics window: the heading "Statistics" over the detail text of
// the open file, "&OK" to close and "&Copy" to put both on the clipboard.
// The text itself is the core's (services/stats/StatsDetailText.h).
//
// Created for each use and released after it. User-interface thread.

#include <QDialog>

#include <string>
#include <vector>

#include "model/JTreeInfo.h"

class QHBoxLayout;

namespace kx {
class FileSession;
class FrontEnd;
class StatsSeries;
struct NumberFormat;
} // namespace kx

namespace kx::ui {

class TInfoForm : public QDialog {
  Q_OBJECT
public:
  // detailText: CR LF line ends, in the open file's encoding.
  explicit TInfoForm(std::string detailText, QWidget* parent = nullptr);

  const std::string& DetailText() const noexcept { return detailText_; }
  // The pictures beside the text (ui/charts/StatsPictures.h); saving one
  // speaks through frontEnd and never replaces gedcomPath.
  void AddPictures(const StatsSeries& series, FrontEnd& frontEnd, const std::string& gedcomPath);

private:
  void btnCopyClick();

  std::string detailText_;
  QHBoxLayout* body_ = nullptr;
};

// The thousands separator and decimal point of the user's locale as single
// bytes of the open file's encoding; a separator that has no such byte
// becomes a blank (for the spaces some locales group with) or the usual one.
NumberFormat UserNumberFormat();

// The "Statistics" command: nothing (false) unless the statistics thread
// has finished for the open file; otherwise counts the tagged, watched and
// result persons, takes the sizes of tree lists 1 and 2 and shows the
// window modally, with the pictures; tree1: the entries of tree list 1
// (nullptr or empty: none built).
bool ShowStatistics(QWidget* parent, FileSession& session, int treeCount, int tree2Count,
                    const std::vector<JTreeInfo>* tree1 = nullptr);

} // namespace kx::ui
