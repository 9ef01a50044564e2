#pragma once
// ResultsTableModel: the rows of the results view as a Qt table model. It
// holds nothing of its own: the row count, the cells, the row images and
// the colours are asked of the ResultsState when a cell is painted, so a
// list of a hundred thousand people costs no more than the rows on screen.

#include <QAbstractTableModel>
#include <QIcon>

#include <vector>

#include "model/JColorCode.h"

namespace kx {
class ResultsState;
class Settings;
} // namespace kx

namespace kx::ui {

class ResultsTableModel : public QAbstractTableModel {
  Q_OBJECT
public:
  // codes: the seven colour-code definitions, which the colour code
  // dialog may change while the list is shown.
  ResultsTableModel(ResultsState& state, const Settings& settings,
                    const std::vector<JColorCode>& codes, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

  // Bracket a change of the state's rows or columns.
  void BeginChange() { beginResetModel(); }
  void EndChange() { endResetModel(); }

private:
  QVariant Background(int row, int column) const;
  QVariant Foreground(int row, int column) const;
  QVariant Font(int row, int column) const;
  bool Coded(int row, int column) const;
  QVariant Image(int row) const;
  QVariant HoverText(int row) const;
  const JColorCode* CodeOf(int row) const;

  ResultsState& state_;
  const Settings& settings_;
  const std::vector<JColorCode>& codes_;
  QIcon untagged_, tagged_, watched_;
};

} // namespace kx::ui
