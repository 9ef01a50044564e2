/*
 * Reads a desktop entry file into the key/value pairs of its "[Desktop Entry]" group and turns its
 * Exec line into an argument list. Read loads the bytes with a bound and hands the text to Parse,
 * which fills keys_ and values_ as parallel lists; Value looks a key up in them. CommandFor splits
 * Exec with SplitExec and puts the file in, and QuoteExecWord builds words that SplitExec gives
 * back unchanged. Find locates an entry by id in the applications folders.
 */
#include "ui/desktop/DesktopEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <string>

#include "services/base/FileBytes.h"

namespace kx::ui {

namespace {

// The bound Read passes to ReadWholeFile: 1 << 20 = 1048576 bytes.
constexpr std::uint64_t kDesktopEntryBound = 1U << 20;

} // namespace

bool DesktopEntry::Read(const QString& file) {
  std::string bytes;
  if (ReadWholeFile(QFile::encodeName(file).toStdString(), bytes, kDesktopEntryBound) != 0)
    return false;
  Parse(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
  // A file whose group holds no key still counts when the group header appears in its bytes, which
  // Parse alone cannot tell apart from a file without the group.
  return !keys_.isEmpty() || bytes.find("[Desktop Entry]") != std::string::npos;
}

void DesktopEntry::Parse(const QString& text) {
  keys_.clear();
  values_.clear();
  bool inGroup = false;
  for (QString line : text.split('\n')) {
    line = line.trimmed();
    if (line.startsWith('[')) {
      // Any other group header ends the group, so keys under later headers are never read.
      inGroup = line == QLatin1String("[Desktop Entry]");
      continue;
    }
    const qsizetype eq = line.indexOf('=');
    // Skips lines outside the group, comments, and lines with no '=' or an empty key (eq == 0).
    if (!inGroup || line.startsWith('#') || eq <= 0) continue;
    const QString key = line.left(eq).trimmed();
    if (keys_.contains(key)) continue; // the first wins
    keys_ << key;
    values_ << line.mid(eq + 1).trimmed();
  }
}

QString DesktopEntry::Value(const QString& key) const {
  const qsizetype at = keys_.indexOf(key);
  return at < 0 ? QString() : values_[at];
}

QStringList DesktopEntry::SplitExec(const QString& exec) {
  QStringList words;
  QString word;
  bool inWord = false, quoted = false;
  for (qsizetype i = 0; i < exec.size(); ++i) {
    const QChar c = exec[i];
    if (quoted) {
      // Only inside quotes does a backslash escape; outside them it is kept as an ordinary
      // character.
      if (c == '\\' && i + 1 < exec.size())
        word += exec[++i];
      else if (c == '"')
        quoted = false;
      else
        word += c;
    } else if (c == '"') {
      // An opening quote starts a word even when it closes at once, so "" yields one empty word.
      quoted = inWord = true;
    } else if (c == ' ' || c == '\t') {
      if (inWord) words << word;
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words << word;
  return words;
}

QString DesktopEntry::QuoteExecWord(const QString& word) {
  static const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`=%");
  bool plain = !word.isEmpty();
  for (const QChar c : word)
    if (kReserved.contains(c)) plain = false;
  if (plain) return word;
  QString quoted = QStringLiteral("\"");
  for (const QChar c : word) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

QStringList DesktopEntry::CommandFor(const QString& file) const {
  const QString exec = Value(QStringLiteral("Exec"));
  if (exec.isEmpty()) return {};
  QStringList command;
  bool placed = false;
  for (const QString& word : SplitExec(exec)) {
    // A file code stands alone as a word; it never joins other text.
    if (word == "%f" || word == "%F" || word == "%u" || word == "%U") {
      command << file;
      placed = true;
      continue;
    }
    QString out;
    for (qsizetype i = 0; i < word.size(); ++i) {
      // A lone '%' at the end of a word is kept as it is.
      if (word[i] != '%' || i + 1 >= word.size()) {
        out += word[i];
        continue;
      }
      const QChar code = word[++i];
      if (code == '%') out += '%';
      // Every other code (%i, %c, %k and the old ones) is dropped.
    }
    // A word made only of dropped codes, such as "%i", vanishes instead of leaving an empty
    // argument.
    if (!out.isEmpty()) command << out;
  }
  // Example: Exec=gedit --new-window gives gedit, --new-window, file; an Exec whose words were all
  // dropped codes gives an empty command, with no file added.
  if (!placed && !command.isEmpty()) command << file;
  return command;
}

QString DesktopEntry::Find(const QString& id) {
  const QStringList folders =
      QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
  for (const QString& folder : folders) {
    QString path = QDir(folder).filePath(id);
    // The folders come user's first, then the system's, so the user's entry of the same id wins.
    if (QFileInfo(path).isFile()) return path;
  }
  return {};
}

} // namespace kx::ui
