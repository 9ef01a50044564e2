#pragma once
// ResultsFilterRow: the one-row editable grid above the results list
// (lvFilter), one cell per list column. A cell that still shows its column
// caption (in grey) or is empty filters nothing. Enter asks for the filter
// to be applied, Escape for the unfiltered list, whether a cell is being
// edited or not.

#include <QTableWidget>

#include <string>
#include <vector>

namespace kx::ui {

class ResultsFilterRow : public QTableWidget {
  Q_OBJECT
public:
  explicit ResultsFilterRow(QWidget* parent = nullptr);

  // One cell per caption with the texts given (the captions when texts is
  // shorter).
  void SetCells(const std::vector<std::string>& captions, const std::vector<std::string>& texts);
  // The cell texts as typed, one per column.
  std::vector<std::string> Texts() const;
  // Keeps a cell under its list column.
  void SetCellWidth(int column, int width);

signals:
  void ApplyRequested();
  void EscapeRequested();

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  void Recolor(QTableWidgetItem* cell);
  std::vector<std::string> captions_;
  bool filling_ = false;
};

} // namespace kx::ui
