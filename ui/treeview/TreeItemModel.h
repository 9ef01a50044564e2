#pragma once
// TreeItemModel: a tree view's rows over its TreeViewState. Rows are made
// only when the view asks for them, so a tree of a million people is shown
// at once; the internal id of an index is its node number.
//
// Reads the model on every paint: the TreeViewState must outlive it (or be
// replaced inside Rebuild), and every build or clear of it runs inside
// Rebuild.
// User-interface thread only.

#include <QAbstractItemModel>

#include <functional>
#include <vector>

#include "model/JColorCode.h"
#include "model/SurnameForDisplay.h"

namespace kx {
class TreeViewState;
} // namespace kx

namespace kx::ui {

class TreeItemModel : public QAbstractItemModel {
  Q_OBJECT
public:
  // bold: the colour codes' bold flag applies (tree 1 only).
  TreeItemModel(const TreeViewState& state, const std::vector<JColorCode>& codes, bool bold,
                QObject* parent = nullptr);

  // Runs change (a build or clear of the state) as a reset of the rows;
  // withDates: "DisDatesOnTrees" for the texts.
  void Rebuild(bool withDates, const std::function<void()>& change);
  // The case of surnames in node texts ("UpperDsp"), from the next rebuild.
  void SetSurnameCase(SurnameCase names) { names_ = names; }
  // Inside Rebuild's change: the rows now come from state.
  void SetState(const TreeViewState& state) { state_ = &state; }
  // The pictures and colours changed (texts are not rebuilt).
  void MarksChanged();

  QModelIndex IndexOf(int node) const;
  // -1 for an invalid index.
  static int NodeOf(const QModelIndex& index);

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  bool hasChildren(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

private:
  const TreeViewState* state_;
  const std::vector<JColorCode>& codes_;
  bool bold_;
  bool withDates_ = false;
  SurnameCase names_ = SurnameCase::AsWritten;
};

} // namespace kx::ui
