/*
 * Builds the "Name List" sub-page: six check boxes stacked vertically, all made through boxes_,
 * which the header's Load and Store hand the settings to. A trailing stretch keeps the boxes at
 * the top.
 */
#include "ui/prefs/PrefsNameListPage.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace kx::ui {

PrefsNameListPage::PrefsNameListPage(QWidget* parent) : PrefsPage(parent) {
  setObjectName(QStringLiteral("tsRptNameList"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(boxes_.Add(this, "cbNameListNotes", "Print &Notes", "RptNLNotes"));
  layout->addWidget(boxes_.Add(this, "cbNameListSources", "Print &Sources", "RptNLSources"));
  layout->addWidget(
      boxes_.Add(this, "cbNLCheckBoxes", "Print a &Check Box for each person", "RptNLCkBox"));
  layout->addWidget(boxes_.Add(this, "cbNLToDos", "Print &To-Do's", "RptNLToDos"));
  layout->addWidget(boxes_.Add(this, "cbNLUserCmts", "Print &User Comments", "RptNLUserCmts"));
  layout->addWidget(
      boxes_.Add(this, "cbNLBlank", "Print a &Blank line after each name", "RptNLBlank"));
  layout->addStretch(1);
}

} // namespace kx::ui
