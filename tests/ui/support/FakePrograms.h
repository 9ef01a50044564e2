#pragma once
// Programs that only write down how they were started, in a folder that a
// test puts on the PATH: each writes its arguments, one per line, to
// <folder>/<name>.args. What a test finds there is what a real calculator
// or editor would have been given.

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace kx::test {

inline QString MakeFakeProgram(const QString& folder, const QString& name) {
  const QString path = QDir(folder).filePath(name);
  QFile script(path);
  if (!script.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
  // Builtins only: the PATH of the test may hold nothing else.
  // The closing line tells the reader that the list is whole.
  script.write(
      "#!/bin/sh\n{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; echo \"$0\" \"end\"; } > '" +
      QFile::encodeName(path) + ".args'\n");
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

// The arguments the fake got, once it has run (waits a little for it).
inline QStringList FakeProgramArgs(const QString& fakePath, int waitMs = 5000) {
  const QByteArray end = QFile::encodeName(fakePath) + " end\n";
  QElapsedTimer timer;
  timer.start();
  QByteArray bytes;
  do {
    QFile args(fakePath + ".args");
    if (args.open(QIODevice::ReadOnly)) bytes = args.readAll();
    if (bytes.endsWith(end)) break;
    QTest::qWait(20);
  } while (timer.elapsed() < waitMs);
  if (!bytes.endsWith(end)) return {QStringLiteral("<not started>")};
  bytes.chop(end.size());
  QStringList lines = QString::fromUtf8(bytes).split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

} // namespace kx::test
