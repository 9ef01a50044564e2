#pragma once
// MimeAppsList: the text of a freedesktop "mimeapps.list" file, changed one
// entry at a time and written back with every other line as it was (the
// user's comments, other programs' entries, their order). No I/O.

#include <QString>
#include <QStringList>

namespace kx::ui {

class MimeAppsList {
public:
  explicit MimeAppsList(const QString& text = {});

  // The desktop ids listed for mimeType in group ("Default Applications",
  // "Added Associations").
  QStringList Ids(const QString& group, const QString& mimeType) const;
  // Replaces the list (an empty list removes the line); the group is
  // added at the end when missing.
  void SetIds(const QString& group, const QString& mimeType, const QStringList& ids);

  QString Text() const;

private:
  // Index of the key's line in group, or -1; *groupEnd gets the index after
  // the group's last line (-1 when the group is missing).
  int FindLine(const QString& group, const QString& key, int* groupEnd) const;

  QStringList lines_;
};

} // namespace kx::ui
