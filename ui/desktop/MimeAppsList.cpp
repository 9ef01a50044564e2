/*
 * Holds a mimeapps.list file as a list of lines and edits it in place. FindLine is the single scan
 * that both readers and writers rely on: it finds the key's line inside the named group and where
 * that group's content ends. Ids splits the value found there. SetIds replaces that line, removes
 * it, or inserts a new one at the group's end or in a new group. Text joins the lines back,
 * restoring the final newline that the constructor dropped.
 */
#include "ui/desktop/MimeAppsList.h"

namespace kx::ui {

MimeAppsList::MimeAppsList(const QString& text) {
  lines_ = text.split('\n');
  // Splitting "a\nb\n" gives ["a","b",""]; dropping the empty tail keeps Text from writing a
  // second newline.
  if (!lines_.isEmpty() && lines_.last().isEmpty()) lines_.removeLast();
}

int MimeAppsList::FindLine(const QString& group, const QString& key, int* groupEnd) const {
  const QString header = '[' + group + ']';
  int found = -1;
  bool in = false;
  *groupEnd = -1;
  for (int i = 0; i < lines_.size(); ++i) {
    const QString line = lines_[i].trimmed();
    if (line.startsWith('[')) {
      // Only the first group with this header is searched; the next header ends it.
      if (in) return found;
      in = line == header;
      if (in) *groupEnd = i + 1;
      continue;
    }
    if (!in) continue;
    // The end follows the last non-blank line, so with header, key and blank lines at 0, 1 and 2,
    // groupEnd is 2 and a new key goes before the blank line.
    if (!line.isEmpty()) *groupEnd = i + 1;
    const qsizetype eq = line.indexOf('=');
    // The first matching key wins, and eq > 0 skips lines that begin with '='.
    if (found < 0 && eq > 0 && line.left(eq).trimmed() == key) found = i;
  }
  return found;
}

QStringList MimeAppsList::Ids(const QString& group, const QString& mimeType) const {
  int end = -1;
  const int at = FindLine(group, mimeType, &end);
  if (at < 0) return {};
  const QString line = lines_[at];
  QStringList ids;
  // "a.desktop;;b.desktop;" gives [a.desktop, b.desktop], because empty and blank pieces are
  // dropped.
  for (const QString& id : line.mid(line.indexOf('=') + 1).split(';'))
    if (!id.trimmed().isEmpty()) ids << id.trimmed();
  return ids;
}

void MimeAppsList::SetIds(const QString& group, const QString& mimeType, const QStringList& ids) {
  int end = -1;
  const int at = FindLine(group, mimeType, &end);
  const QString line = mimeType + '=' + ids.join(';') + ';';
  if (at >= 0) {
    if (ids.isEmpty())
      lines_.removeAt(at);
    else
      lines_[at] = line;
    return;
  }
  if (ids.isEmpty()) return;
  if (end < 0) {
    // A blank line separates the new group from a non-blank last line.
    if (!lines_.isEmpty() && !lines_.last().trimmed().isEmpty()) lines_ << QString();
    lines_ << '[' + group + ']' << line;
    return;
  }
  lines_.insert(end, line);
}

QString MimeAppsList::Text() const {
  return lines_.isEmpty() ? QString() : lines_.join('\n') + '\n';
}

} // namespace kx::ui
