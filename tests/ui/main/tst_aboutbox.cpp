// The About box: its texts, its link and the two ways it is shown.

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "ui/main/TAboutBox.h"

using kx::ui::TAboutBox;

class TestAboutBox : public QObject {
  Q_OBJECT

  static QString Text(const TAboutBox& box, const char* name) {
    // Returns "<missing name>" when no label has that object name, so a missing label fails the
    // compare readably instead of dereferencing null.
    auto* label = box.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
  }

private slots:
  // Each row pairs a label's object name with the exact text it must show, line breaks included.
  void showsTheProgramsTexts_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::newRow("product") << "ProductName"
                             << "Kinvex";
    QTest::newRow("version") << "Version"
                             << "v0.9c alpha (Nx), with G3 technology";
    QTest::newRow("comment") << "Comments"
                             << "Get More out of your Genealogy!\n"
                                "See website for support information.";
    QTest::newRow("web label") << "WebLabel"
                               << "Web Site:";
  }
  void showsTheProgramsTexts() {
    QFETCH(QString, label);
    QFETCH(QString, text);
    TAboutBox box;
    QCOMPARE(Text(box, label.toLatin1().constData()), text);
  }

  void isAnAlwaysOnTopDialogWithPictureLinkAndOk() {
    TAboutBox box;
    QCOMPARE(box.windowTitle(), QStringLiteral("About Kinvex"));
    QVERIFY(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    auto* product = box.findChild<QLabel*>("ProductName");
    QVERIFY(product->font().bold());
    // The product name must be bold and more than one and a half times the dialog's own point
    // size.
    QVERIFY(product->font().pointSizeF() > box.font().pointSizeF() * 1.5);
    QVERIFY(!box.findChild<QLabel*>("ProgramIcon")->pixmap().isNull());

    auto* link = box.findChild<QLabel*>("WebSite");
    QCOMPARE(TAboutBox::WebSite(), QStringLiteral("https://www.kinvex.org"));
    QVERIFY(link->text().contains("href=\"https://www.kinvex.org\""));
    QVERIFY(link->text().contains("underline"));
    QVERIFY(link->textInteractionFlags().testFlag(Qt::LinksAccessibleByMouse));

    // Placement is checked only after the window is exposed, when its frame geometry is known; the
    // 1-pixel allowance absorbs rounding when a size is odd.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QRect screen = box.screen()->availableGeometry();
    QVERIFY(qAbs(box.frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(box.frameGeometry().center().y() - screen.center().y()) <= 1);
    auto* ok = box.findChild<QPushButton*>("OKButton");
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    // A real click on OK must hide the box and leave Accepted as its result.
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
  }

  void theSplashIsShownAtOnceAndReleasedWhenClosed() {
    QWidget owner;
    // QPointer turns null when the splash is deleted, so the QTRY_VERIFY below waits for deletion
    // after close(). Because `owner` is still alive at that point, the release comes from closing,
    // not from the parent.
    QPointer<TAboutBox> splash = TAboutBox::ShowSplash(&owner);
    QVERIFY(splash);
    QVERIFY(splash->isVisible());
    QVERIFY(!splash->isModal());
    splash->close();
    QTRY_VERIFY(!splash);
  }
};

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
