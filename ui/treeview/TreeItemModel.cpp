/*
 * Serves a QTreeView from a TreeViewState without copying it. Each index carries its node number,
 * and rows and parents are asked of the state whenever the view needs them. data builds the text,
 * icon, colours and font per request from the node's person and the colour codes.
 */
#include "ui/treeview/TreeItemModel.h"

#include <QApplication>
#include <QBrush>
#include <QFont>

#include "model/JInd.h"
#include "trees/view/TreeNodeText.h"
#include "trees/view/TreeViewState.h"
#include "ui/markers/ColorText.h"
#include "ui/widgets/PanelIcons.h"
#include "ui/widgets/QtText.h"

namespace kx::ui {

namespace {

// Maps the state's picture numbers to panel pictures; any number not listed shows as TagOther.
PanelPicture PictureOf(int statePicture) {
  switch (statePicture) {
  case 3:
    return PanelPicture::TagMale;
  case 5:
    return PanelPicture::TagMaleOn;
  case 4:
    return PanelPicture::TagFemale;
  case 6:
    return PanelPicture::TagFemaleOn;
  case 8:
    return PanelPicture::WatchOn;
  case 14:
    return PanelPicture::TagOtherOn;
  default:
    return PanelPicture::TagOther;
  }
}

} // namespace

TreeItemModel::TreeItemModel(const TreeViewState& state, const std::vector<JColorCode>& codes,
                             bool bold, QObject* parent)
    : QAbstractItemModel(parent), state_(&state), codes_(codes), bold_(bold) {}

void TreeItemModel::Rebuild(bool withDates, const std::function<void()>& change) {
  // The change runs between begin and end, so the view never reads a half-made state. withDates is
  // set there too, so every text read after the reset uses the new value.
  beginResetModel();
  withDates_ = withDates;
  change();
  endResetModel();
}

void TreeItemModel::MarksChanged() {
  // Rows are read again when painted: one change over the root row makes
  // the view repaint its viewport.
  if (state_->Empty()) return;
  emit dataChanged(IndexOf(0), IndexOf(0));
}

int TreeItemModel::NodeOf(const QModelIndex& index) {
  return index.isValid() ? static_cast<int>(index.internalId()) : -1;
}

QModelIndex TreeItemModel::IndexOf(int node) const {
  if (node < 0 || node >= state_->NodeCount()) return {};
  // Node 0, the root, is always row 0 of the top level; every other node asks the state for its
  // row.
  return createIndex(node == 0 ? 0 : state_->Row(node), 0, static_cast<quintptr>(node));
}

QModelIndex TreeItemModel::index(int row, int column, const QModelIndex& parent) const {
  if (column != 0 || row < 0) return {};
  // An invalid parent gives node -1, and the top level is asked of the state under that number.
  const int parentNode = NodeOf(parent);
  if (row >= state_->ChildCount(parentNode)) return {};
  return createIndex(row, 0, static_cast<quintptr>(state_->Child(parentNode, row)));
}

QModelIndex TreeItemModel::parent(const QModelIndex& child) const {
  const int node = NodeOf(child);
  // The root (0) and invalid indexes have no parent.
  if (node <= 0) return {};
  return IndexOf(state_->Parent(node));
}

int TreeItemModel::rowCount(const QModelIndex& parent) const {
  // Only column 0 has children.
  if (parent.column() > 0) return 0;
  return state_->ChildCount(NodeOf(parent));
}

int TreeItemModel::columnCount(const QModelIndex&) const {
  return 1;
}

bool TreeItemModel::hasChildren(const QModelIndex& parent) const {
  return rowCount(parent) > 0;
}

QVariant TreeItemModel::data(const QModelIndex& index, int role) const {
  const int node = NodeOf(index);
  if (node < 0 || node >= state_->NodeCount()) return {};
  const JInd& person = state_->PersonOf(node);
  switch (role) {
  case Qt::DisplayRole:
    return ToQString(TreeNodeText(person, withDates_, names_));
  case Qt::DecorationRole:
    return PanelIcon(PictureOf(TreeStatePicture(person)));
  case Qt::ForegroundRole: {
    const JColorCode* code = TreeColorCode(codes_, person.ColorCode);
    // "DEFAULT" leaves the view's own colour in place, as does a person without a matching code.
    if (!code || code->FontColor == "DEFAULT") return {};
    return QBrush(ColorFromText(std::string_view(code->FontColor), QApplication::palette(),
                                QApplication::palette().color(QPalette::Text)));
  }
  case Qt::BackgroundRole: {
    const JColorCode* code = TreeColorCode(codes_, person.ColorCode);
    if (!code || code->BackColor == "DEFAULT") return {};
    return QBrush(ColorFromText(std::string_view(code->BackColor), QApplication::palette(),
                                QApplication::palette().color(QPalette::Base)));
  }
  case Qt::FontRole: {
    const JColorCode* code = TreeColorCode(codes_, person.ColorCode);
    // Bold applies only when the model was made with bold (tree 1) and the person's code asks for
    // it.
    if (!bold_ || !code || !code->Bold) return {};
    QFont font = QApplication::font();
    font.setBold(true);
    return font;
  }
  default:
    return {};
  }
}

} // namespace kx::ui
