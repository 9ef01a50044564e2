#pragma once
// DesktopEntry: the few things the program needs of a freedesktop desktop
// entry (".desktop" file): a key of its "[Desktop Entry]" group, and its
// Exec line turned into a program and arguments with a file put in place of
// the field code, as a launcher does it, so that the program can be started
// without a shell. The file always stays one argument, whatever it holds.
// Reads at most a small bound; no state.

#include <QString>
#include <QStringList>

namespace kx::ui {

class DesktopEntry {
public:
  // Reads file (a desktop entry is a few kilobytes; a larger file is not
  // one). False when it cannot be read or has no "[Desktop Entry]" group.
  bool Read(const QString& file);
  // Parses entry text directly (tests).
  void Parse(const QString& text);

  // The value of key in the "[Desktop Entry]" group; empty when absent.
  QString Value(const QString& key) const;

  // The Exec line split into words by the entry quoting rules, with %f %F
  // %u %U replaced by file (as one word), %% by %, other field codes
  // dropped; file is appended when the line had no file code. Empty when
  // the entry has no Exec line.
  QStringList CommandFor(const QString& file) const;

  // Splits an Exec value into words: blanks separate, double quotes group,
  // and inside them a backslash escapes the next character.
  static QStringList SplitExec(const QString& exec);
  // Quotes one word for an Exec line so that SplitExec gives it back.
  static QString QuoteExecWord(const QString& word);

  // The desktop entry called id ("kinvex.desktop") in the user's and the
  // system's applications folders (XDG_DATA_HOME, XDG_DATA_DIRS); empty
  // when there is none.
  static QString Find(const QString& id);

private:
  QStringList keys_;
  QStringList values_;
};

} // namespace kx::ui
