/*
 * Splits the arguments in one pass: each recognised prefix overwrites its field, so the last one
 * given wins, and everything else keeps its order in Args.
 */
#include "lib/src/TStartLine.h"

#include "lib/src/CheckStartup.h"

namespace kx::startup {

TStartLine TStartLine::Parse(const QStringList& arguments) {
  static const QString settings = QStringLiteral("--settings=");
  static const QString instance = QStringLiteral("--instance=");
  TStartLine line;
  line.Instance = QString::fromLatin1(CheckStartup::kDefaultName);
  for (const QString& arg : arguments) {
    // For example a, --instance=x, b, --instance=y gives Instance y and Args a, b.
    if (arg.startsWith(settings))
      line.SettingsFile = arg.mid(settings.size());
    else if (arg.startsWith(instance))
      line.Instance = arg.mid(instance.size());
    else
      line.Args.append(arg);
  }
  return line;
}

} // namespace kx::startup
