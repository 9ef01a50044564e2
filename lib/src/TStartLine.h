#pragma once
// The command line split into the hidden options for tests and scripts and
// the arguments the user gave:
//   --settings=PATH  the settings file to use instead of the one beside the program
//   --instance=NAME  the single-instance name, so that a test never hands its
//                    command line to a copy the user is running
// They are taken out wherever they stand; the last of each counts.

#include <QString>
#include <QStringList>

namespace kx::startup {

struct TStartLine {
  QString SettingsFile; // empty: the default
  QString Instance;     // CheckStartup::kDefaultName unless given
  QStringList Args;     // the rest, in order

  // `arguments` without the program name.
  static TStartLine Parse(const QStringList& arguments);
};

} // namespace kx::startup
