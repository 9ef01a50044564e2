#pragma once
// TfrmExport: the export options dialog (caption "Kinvex") of the TreePad
// notes export: the radio group "Tags" with "Export &All" (preselected),
// "Export &Tagged records only" and "E&xclude Tagged records from Export",
// and the buttons "OK" and "Cancel". OK takes the chosen item; Cancel (or
// closing the dialog) cancels the export. User-interface thread only.

#include <QDialog>

#include <optional>

#include "export/TreePadExport.h"

class QRadioButton;

namespace kx::ui {

class TfrmExport : public QDialog {
  Q_OBJECT
public:
  explicit TfrmExport(QWidget* parent = nullptr);

  // Shows the dialog modally; the choice taken with OK, nullopt on Cancel.
  std::optional<TagChoice> Run();
  // The item checked now.
  TagChoice Checked() const;

private:
  QRadioButton* items_[3] = {};
};

} // namespace kx::ui
