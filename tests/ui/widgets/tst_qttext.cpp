// Text of the open file on screen: each encoding's bytes become the right
// letters and typed text goes back into the file's encoding.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <string>

#include "ui/widgets/QtText.h"

using kx::ui::FileEncoding;

// Registers both types with the meta-type system, which QTest data columns and QFETCH need in
// order to carry them.
Q_DECLARE_METATYPE(FileEncoding)
Q_DECLARE_METATYPE(std::string)

class TestQtText : public QObject {
  Q_OBJECT
private slots:
  // Runs after every test function and every data row, and puts the shared file encoding back to
  // Windows-1252 so that no test decodes under the encoding an earlier one set.
  void cleanup() { kx::ui::SetFileEncoding(FileEncoding::Windows1252); }

  void bytesShowAsLetters_data() {
    QTest::addColumn<FileEncoding>("encoding");
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<QString>("shown");
    // Each row gives the bytes in the file's encoding and the expected letters as UTF-8 source
    // text, which QString::fromUtf8 turns into the QString to compare against.
    const auto row = [](const char* name, FileEncoding e, std::string bytes, const char* utf8) {
      QTest::newRow(name) << e << bytes << QString::fromUtf8(utf8);
    };
    row("1252 umlaut and euro", FileEncoding::Windows1252, "M\xFCller \x80", "Müller €");
    row("1252 quotes", FileEncoding::Windows1252, "\x93O'Brien\x94", "“O'Brien”");
    row("UTF-8", FileEncoding::Utf8,
        "Fran\xC3\xA7ois \xC5\x81\xC3\xB3"
        "d\xC5\xBA",
        "François Łódź");
    // In ANSEL the mark byte comes before the letter it goes on, so "\xE2" then "e" shows as one
    // letter. The literal is split after the escape because a hex digit such as e, A, c or d
    // written straight after it would become part of the escape.
    row("ANSEL acute", FileEncoding::Ansel,
        "Jos\xE2"
        "e",
        "José");
    row("ANSEL umlaut", FileEncoding::Ansel, "M\xE8uller", "Müller");
    row("ANSEL cedilla", FileEncoding::Ansel,
        "Fran\xF0"
        "cois",
        "François");
    row("ANSEL ring", FileEncoding::Ansel,
        "\xEA"
        "Asa",
        "Åsa");
    // Two mark bytes before one letter both land on it, and the expected text is the single
    // precomposed letter.
    row("ANSEL two marks", FileEncoding::Ansel, "\xE8\xE5u", "ǖ");
    row("ANSEL special letters", FileEncoding::Ansel, "\xA1\xE2od\xB8 \xA2ster \xB5 \xB6 Gro\xCF",
        "Łódı Øster æ œ Groß");
    row("ANSEL signs", FileEncoding::Ansel, "\xC3 \xAA \xB9 \xC0", "© ® £ °");
    row("ANSEL hook letter with mark", FileEncoding::Ansel, "\xE2\xBC", "ớ");
    // A mark with no letter after it is expected as a no-break space (U+00A0) followed by the
    // combining acute.
    row("ANSEL trailing mark", FileEncoding::Ansel, "Jos\xE2", "Jos\u00A0\u0301");
    // An undefined byte is expected as U+FFFD, not dropped.
    row("ANSEL undefined byte", FileEncoding::Ansel, "a\xFF", "a\uFFFD");
    row("ANSEL plain", FileEncoding::Ansel, "Smith, John", "Smith, John");
  }
  void bytesShowAsLetters() {
    QFETCH(FileEncoding, encoding);
    QFETCH(std::string, bytes);
    QFETCH(QString, shown);
    kx::ui::SetFileEncoding(encoding);
    // ToQString decodes under whatever encoding SetFileEncoding last set, so the set must come
    // first.
    QCOMPARE(kx::ui::ToQString(bytes), shown);
  }

  // Typed text, composed or not, is stored in the file's encoding.
  void typedTextGoesBack_data() {
    QTest::addColumn<FileEncoding>("encoding");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::string>("bytes");
    const auto row = [](const char* name, FileEncoding e, const char* utf8, std::string bytes) {
      QTest::newRow(name) << e << QString::fromUtf8(utf8) << bytes;
    };
    row("1252", FileEncoding::Windows1252, "Müller €", "M\xFCller \x80");
    // Windows-1252 has no byte for Ł or ź, so each becomes '?', while ó keeps its single byte.
    row("1252 cannot hold", FileEncoding::Windows1252, "Łódź",
        "?\xF3"
        "d?");
    row("UTF-8", FileEncoding::Utf8, "Łódź",
        "\xC5\x81\xC3\xB3"
        "d\xC5\xBA");
    row("ANSEL composed", FileEncoding::Ansel, "José Müller",
        "Jos\xE2"
        "e M\xE8uller");
    // Decomposed input (e followed by U+0301) must give the same bytes as the precomposed é in the
    // row above.
    row("ANSEL decomposed", FileEncoding::Ansel, "Jose\u0301",
        "Jos\xE2"
        "e");
    // Horned o plus acute is expected as two bytes, the mark first, mirroring the decoding row
    // "ANSEL hook letter with mark".
    row("ANSEL hook letter", FileEncoding::Ansel, "o\u031B\u0301", "\xE2\xBC");
    row("ANSEL specials", FileEncoding::Ansel, "Łø ß ©", "\xA1\xB2 \xCF \xC3");
    // Four Cyrillic letters that ANSEL cannot hold give exactly four '?'.
    row("ANSEL cannot hold", FileEncoding::Ansel, "Иван", "????");
  }
  void typedTextGoesBack() {
    QFETCH(FileEncoding, encoding);
    QFETCH(QString, typed);
    QFETCH(std::string, bytes);
    kx::ui::SetFileEncoding(encoding);
    QCOMPARE(kx::ui::FromQString(typed), bytes);
  }

  // Decoding and then encoding must return the very bytes read, including a trailing mark
  // ("end\xE2") and a mark before a space.
  void anselBytesSurviveTheScreen() {
    kx::ui::SetFileEncoding(FileEncoding::Ansel);
    for (const std::string bytes :
         {"Jos\xE2"
          "e",
          "\xE5\xE8u", "\xA1\xB1\xA2\xB2\xA5\xB5\xCF", "end\xE2", "\xE8 space", "\xE2\xBC"})
      QCOMPARE(kx::ui::FromQString(kx::ui::ToQString(bytes)), bytes);
  }

  void encodingFollowsTheFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<FileEncoding>("encoding");
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "0 HEAD\r\n1 CHAR ANSEL\r\n0 TRLR\r\n")
                                     << FileEncoding::Utf8;
    QTest::newRow("CHAR UTF-8") << QByteArray("0 HEAD\n1 CHAR UTF-8\n0 TRLR\n")
                                << FileEncoding::Utf8;
    QTest::newRow("CHAR ANSEL") << QByteArray("0 HEAD\r1 CHAR ANSEL\r0 TRLR\r")
                                << FileEncoding::Ansel;
    QTest::newRow("CHAR ANSI") << QByteArray("0 HEAD\n1 CHAR ANSI\n0 TRLR\n")
                               << FileEncoding::Windows1252;
    QTest::newRow("no CHAR") << QByteArray("0 HEAD\n0 @N1@ NOTE\n1 CHAR UTF-8\n")
                             << FileEncoding::Windows1252;
    // The core reads UTF-16 and UTF-32 files as UTF-8, whatever they say.
    const QString header = "0 HEAD\r\n1 CHAR ANSEL\r\n0 TRLR\r\n";
    // The bytes are copied straight from QString's UTF-16 storage, two bytes for each character.
    QTest::newRow("UTF-16LE") << QByteArray(reinterpret_cast<const char*>(header.utf16()),
                                            header.size() * 2)
                              << FileEncoding::Utf8;
    QByteArray utf32be;
    // Each character becomes three zero bytes and then its code; this builds valid UTF-32BE only
    // because the header is all ASCII.
    for (QChar c : header)
      utf32be += QByteArray(3, '\0') + char(c.unicode());
    QTest::newRow("UTF-32BE") << utf32be << FileEncoding::Utf8;
  }
  void encodingFollowsTheFile() {
    QFETCH(QByteArray, content);
    QFETCH(FileEncoding, encoding);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("test.ged");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    // Start from an encoding the file does not call for.
    kx::ui::SetFileEncoding(encoding == FileEncoding::Ansel ? FileEncoding::Utf8
                                                            : FileEncoding::Ansel);
    kx::ui::SetFileEncodingFor(path.toStdString());
    QCOMPARE(kx::ui::CurrentFileEncoding(), encoding);
  }

  void missingFileGivesWindows1252() {
    kx::ui::SetFileEncoding(FileEncoding::Ansel);
    QTemporaryDir dir;
    // The directory is new and empty, so none.ged does not exist; the result must fall back to
    // Windows-1252 even though ANSEL was set just before.
    kx::ui::SetFileEncodingFor(dir.filePath("none.ged").toStdString());
    QCOMPARE(kx::ui::CurrentFileEncoding(), FileEncoding::Windows1252);
  }
};

QTEST_GUILESS_MAIN(TestQtText)
#include "tst_qttext.moc"
