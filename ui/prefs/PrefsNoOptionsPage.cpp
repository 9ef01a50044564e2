/*
 * Builds one centered label saying the report has no options. The caller supplies the object name,
 * so sub-pages sharing this class still differ by name.
 */
#include "ui/prefs/PrefsNoOptionsPage.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kx::ui {

PrefsNoOptionsPage::PrefsNoOptionsPage(const QString& objectName, QWidget* parent)
    : PrefsPage(parent) {
  setObjectName(objectName);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(
      QStringLiteral("(there are currently no options available for this report)"), this);
  label->setObjectName(QStringLiteral("lblNoOptions"));
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
}

} // namespace kx::ui
