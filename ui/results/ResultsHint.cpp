/*
 * Adds a grey, word-wrapped label to the results pane and ties its visibility to the view's
 * ListChanged signal, so the hint follows every rebuild of the rows.
 */
#include "ui/results/ResultsHint.h"

#include <QBoxLayout>
#include <QLabel>

#include "ui/results/ResultsView.h"

namespace kx::ui {

void AddResultsHint(QWidget* pane, ResultsView& view) {
  auto* hint = new QLabel(QStringLiteral("Empty: Find People, Find Text and the lists of the View "
                                         "menu (Name List, Search Results, Find Roots) fill this "
                                         "list."),
                          pane);
  hint->setObjectName(QStringLiteral("lblResultsHint"));
  hint->setWordWrap(true);
  hint->setStyleSheet(QStringLiteral("color: grey;"));
  // Only a box layout takes the label at its top; with any other layout the label stays an
  // unplaced child of the pane.
  if (auto* layout = qobject_cast<QBoxLayout*>(pane->layout())) layout->insertWidget(0, hint);
  QObject::connect(&view, &ResultsView::ListChanged, hint,
                   [hint](bool empty) { hint->setVisible(empty); });
}

} // namespace kx::ui
