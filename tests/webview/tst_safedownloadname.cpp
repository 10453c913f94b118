// A page's suggested download name comes out as one plain file name, whatever
// path, encoding or characters the page put into it.

#include "webview/safedownloadname.h"

#include <QTest>

class TestSafeDownloadName : public QObject {
    Q_OBJECT
private slots:
    void reducesToPlainName_data()
    {
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "report.pdf" << "report.pdf";
        QTest::newRow("Japanese kept") << "報告書 (最終).pdf" << "報告書 (最終).pdf";
        QTest::newRow("parent folders") << "../../x" << "x";
        QTest::newRow("into autostart") << "../../.config/autostart/evil.desktop"
                                        << "evil.desktop";
        QTest::newRow("absolute") << "/etc/cron.d/job" << "job";
        QTest::newRow("encoded slashes") << "..%2F..%2Fx" << "x";
        QTest::newRow("encoded twice") << "..%252F..%252Fx" << "x";
        QTest::newRow("encoded backslashes") << "..%5C..%5Cx" << "x";
        QTest::newRow("encoded Japanese") << "%E6%97%A5%E6%9C%AC.txt" << "日本.txt";
        QTest::newRow("Windows path") << "C:\\Users\\me\\Start Menu\\evil.bat" << "evil.bat";
        QTest::newRow("Windows parents") << "..\\..\\x.txt" << "x.txt";
        QTest::newRow("drive-relative") << "C:evil.bat" << "C_evil.bat";
        QTest::newRow("only parents") << "../.." << DownloadFallbackName;
        QTest::newRow("folder only") << "a/b/" << DownloadFallbackName;
        QTest::newRow("empty") << "" << DownloadFallbackName;
        QTest::newRow("blanks") << "   " << DownloadFallbackName;
        QTest::newRow("leading dot") << ".bashrc" << "bashrc";
        QTest::newRow("leading dots and blanks") << ". . .profile" << "profile";
        QTest::newRow("dots only") << "..." << DownloadFallbackName;
        QTest::newRow("trailing dots and blanks") << "name.txt. . " << "name.txt";
        QTest::newRow("control characters") << QString("a\nb\tc\x01\x7f.txt") << "abc.txt";
        QTest::newRow("encoded NUL and newline") << "a%00b%0A.txt" << "ab.txt";
        QTest::newRow("direction override") << QString::fromUtf8("photo\u202Egpj.exe")
                                            << "photogpj.exe";
        QTest::newRow("characters other systems refuse") << "a<b>c:d\"e|f?g*.txt"
                                                         << "a_b_c_d_e_f_g_.txt";
        QTest::newRow("device name") << "CON.txt" << "_CON.txt";
        // Drawn like slashes, they would make a name look like a path.
        QTest::newRow("division slashes") << QString::fromUtf8("home\u2215user\u2215notes.txt")
                                          << "home_user_notes.txt";
        QTest::newRow("full-width solidus and reverse solidus")
            << QString::fromUtf8("a\uFF0Fb\uFF3Cc\u2044d\u29F8e.txt") << "a_b_c_d_e.txt";
        QTest::newRow("katakana that looks like a slash is a letter")
            << QString::fromUtf8("ノート.txt") << QString::fromUtf8("ノート.txt");
    }

    void runnableKinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("runs");
        QTest::newRow("launcher") << "evil.desktop" << "" << true;
        QTest::newRow("script, any case") << "setup.SH" << "" << true;
        QTest::newRow("program image") << "tool.AppImage" << "" << true;
        QTest::newRow("Windows program") << "photo.jpg.exe" << "" << true;
        QTest::newRow("text") << "notes.txt" << "text/plain" << false;
        QTest::newRow("archive") << "src.tar.gz" << "application/gzip" << false;
        QTest::newRow("the word without a dot") << "desktop" << "" << false;
        // The server's type counts whatever the name.
        QTest::newRow("launcher by type") << "notes.txt" << "application/x-desktop" << true;
        QTest::newRow("script by type, with a charset")
            << "readme" << "application/x-shellscript; charset=utf-8" << true;
    }
    void runnableKinds()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(bool, runs);
        QCOMPARE(RunsWhenOpened(name, type), runs);
    }
    void reducesToPlainName()
    {
        QFETCH(QString, suggested);
        QFETCH(QString, name);
        QCOMPARE(SafeDownloadName(suggested), name);
    }

    void shortensLongNamesKeepingExtension_data()
    {
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("name");
        QTest::newRow("ASCII") << QString(300, 'a') + ".txt" << QString(196, 'a') + ".txt";
        QTest::newRow("no extension") << QString(300, 'a') << QString(200, 'a');
        // Three bytes a character: whole characters only.
        QTest::newRow("Japanese") << QString(100, QChar(0x3042)) + ".txt"
                                  << QString(65, QChar(0x3042)) + ".txt";
        QTest::newRow("outside the BMP, no half pairs")
            << QString::fromUcs4(std::u32string(100, U'\U0001F600').c_str()) + ".png"
            << QString::fromUcs4(std::u32string(49, U'\U0001F600').c_str()) + ".png";
        QTest::newRow("an extension too long to keep") << "a." + QString(300, 'b')
                                                       << "a." + QString(198, 'b');
    }
    void shortensLongNamesKeepingExtension()
    {
        QFETCH(QString, suggested);
        QFETCH(QString, name);
        const QString got = SafeDownloadName(suggested);
        QCOMPARE(got, name);
        QVERIFY(got.toUtf8().size() <= 200);
    }

    void numbersClashesBeforeExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("numbered");
        QTest::newRow("none") << "a.txt" << 0 << "a.txt";
        QTest::newRow("extension") << "a.txt" << 1 << "a (1).txt";
        QTest::newRow("no extension") << "README" << 2 << "README (2)";
        QTest::newRow("compressed archive") << "src.tar.gz" << 1 << "src (1).tar.gz";
        QTest::newRow("dots inside") << "v1.2.zip" << 3 << "v1.2 (3).zip";
    }
    void numbersClashesBeforeExtension()
    {
        QFETCH(QString, name);
        QFETCH(int, n);
        QFETCH(QString, numbered);
        QCOMPARE(NumberedDownloadName(name, n), numbered);
    }
};

QTEST_APPLESS_MAIN(TestSafeDownloadName)
#include "tst_safedownloadname.moc"
