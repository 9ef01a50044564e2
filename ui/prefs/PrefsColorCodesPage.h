#pragma once
// The "Color Codes" page of the preferences: one button per colour code
// (1 to 6) showing its name, colours and boldness; a click opens the
// colour-code dialog for it.
//
// The page edits its own copy of the codes, and the dialog writes into a
// scratch copy of the settings, so that "Cancel" of the preferences leaves
// both the codes and the settings as they were. "OK" copies the edited
// codes' four settings over and, when the caller gave it, updates the
// program's colour-code table.
//
// A child of the dialog; the front end and the table must outlive it.
// User-interface thread only.

#include <array>
#include <memory>
#include <vector>

#include "model/JColorCode.h"
#include "ui/prefs/PrefsPage.h"

class QPushButton;

namespace kx {
class FrontEnd;
}

namespace kx::ui {

class PrefsColorCodesPage : public PrefsPage {
  Q_OBJECT
public:
  explicit PrefsColorCodesPage(FrontEnd& frontEnd, QWidget* parent = nullptr);
  ~PrefsColorCodesPage() override;

  // The program's table, updated on "OK"; nullptr: the settings only.
  void SetLiveCodes(std::vector<JColorCode>* codes) { live_ = codes; }

  void Load(const Settings& settings) override;
  void Store(Settings& settings) const override;

  // Whether a code was changed in its dialog.
  bool Edited() const;

private:
  void Edit(int n);
  void ShowCode(int n);

  std::unique_ptr<Settings> scratch_;
  std::vector<JColorCode> codes_;
  std::vector<JColorCode>* live_ = nullptr;
  std::array<QPushButton*, 7> buttons_ = {};
  std::array<bool, 7> edited_ = {};
};

} // namespace kx::ui
