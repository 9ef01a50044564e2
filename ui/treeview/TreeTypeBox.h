#pragma once
// The "Tree T&ype" group over a tree view (main window and Tree 2):
// "Descendant", "Pedigree" and the "Ma&x Levels" box. On one row where the
// pane is wide enough, else the levels on a row of their own, so that no
// caption and no digit of the levels box is ever cut.

class QWidget;

namespace kx::ui {

struct TreeTypeNames {
  const char* group;
  const char* descendant;
  const char* pedigree;
  const char* levels;
  const char* levelsLabel; // nullptr: the label has no name
};

// A QGroupBox; Descendant is checked.
QWidget* BuildTreeTypeBox(QWidget* parent, const TreeTypeNames& names);

} // namespace kx::ui
