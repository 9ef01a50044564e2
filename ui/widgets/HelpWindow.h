#pragma once
// HelpWindow: the program's own help, HTML pages shipped with it (the
// "help" folder of ShareFolder), shown in a window of the program with
// back, forward and contents buttons; no browser is needed. Links to other
// pages stay in the window; web addresses go to the desktop's browser.
//
// Help is asked for by a context number (the menu's "Help Topics" is 30,
// the find dialogs 110, 160, 170, 200, the preferences pages 490, 550, 570,
// 580, 590; any other number shows the start page) or by the object name of a window or dialog (F1,
// see HelpKey). One help window serves the program; one asked for from a modal dialog belongs to
// that dialog, so that it can be used while the dialog waits, and closes with it. User-interface
// thread only.

#include <QString>
#include <QWidget>

class QTextBrowser;
class QUrl;

namespace kx::ui {

class HelpWindow : public QWidget {
  Q_OBJECT
public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // The page of a context number; the start page for numbers without one.
  static QString PageOfContext(int context);
  // The page of a window or dialog by its object name; the start page for
  // names without one.
  static QString PageOfWindow(const QString& objectName);
  static QString StartPage() { return QStringLiteral("index.html"); }

  // Shows the help window (made or raised) for owner at the page of a
  // context number, or of a page name; returns it.
  static HelpWindow* ShowContext(QWidget* owner, int context);
  static HelpWindow* ShowPage(QWidget* owner, const QString& page);

  // The folder of the pages; empty: ShareFolder's "help". Tests point it at
  // the source tree.
  static void SetFolder(const QString& folder);
  static QString Folder();

  // The page shown, as a file name ("index.html"), and the browser.
  QString CurrentPage() const;
  QTextBrowser* Browser() const { return browser_; }
  void Open(const QString& page);

private:
  void AnchorClicked(const QUrl& url);

  QTextBrowser* browser_ = nullptr;
};

} // namespace kx::ui
