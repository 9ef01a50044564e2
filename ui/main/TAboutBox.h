#pragma once
// The About box: the program's picture, name, version, a comment and the
// web site as a link, with an OK button. Always on top, centred on the
// screen. Shown modally from the Help menu and without waiting as the
// start-up splash screen, which the main window closes after its timer.

#include <QDialog>

namespace kx::ui {

class TAboutBox : public QDialog {
  Q_OBJECT
public:
  // The product web site, also opened by "&Kinvex Website".
  static QString WebSite();

  explicit TAboutBox(QWidget* parent = nullptr);

  // "&About...": shows the box and waits for OK.
  static void ShowModal(QWidget* parent);
  // The splash screen: shown and painted at once, released when closed.
  // The caller closes it (close()) when its timer fires.
  static TAboutBox* ShowSplash(QWidget* parent);

protected:
  void showEvent(QShowEvent* event) override;

private:
  void CenterOnScreen();

  bool centered_ = false;
};

} // namespace kx::ui
