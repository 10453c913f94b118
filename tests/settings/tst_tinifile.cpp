#include "settings/tinifile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include "settingsbytes.h"

class TstTIniFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void reading_data();
    void reading();
    void eightBitFileUsesTheSystemEncoding();
    void missingOrUnreadableFileGivesDefaults();

private:
    QTemporaryDir FDir;
    QString FPath;
};

void TstTIniFile::init()
{
    QVERIFY(FDir.isValid());
    FPath = FDir.filePath(QStringLiteral("ZAB.ENV"));
    QFile::remove(FPath);
}

// Each row: the file's lines, the key to read, its kind, the default, the result.
void TstTIniFile::reading_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("expected");

    const QString Opt = QStringLiteral("[Option]\r\n");
    auto Row = [](const char *Name, const QString &File, const char *Key, const char *Kind,
                  const QString &Fallback, const QString &Expected) {
        QTest::newRow(Name) << File << QStringLiteral("Option") << QString::fromLatin1(Key)
                            << QString::fromLatin1(Kind) << Fallback << Expected;
    };

    // Strings
    Row("plain", Opt + "UserID=alice\r\n", "UserID", "string", "", "alice");
    Row("other letter case", "[option]\r\nuserid=alice\r\n", "UserID", "string", "", "alice");
    Row("blanks dropped", Opt + "  UserID \t=   a b  \r\n", "UserID", "string", "", "a b");
    Row("double quotes", Opt + "UserID=\"  a b \"\r\n", "UserID", "string", "", "  a b ");
    Row("single quotes", Opt + "UserID='x'\r\n", "UserID", "string", "", "x");
    Row("unpaired quote kept", Opt + "UserID=\"x'\r\n", "UserID", "string", "", "\"x'");
    Row("present but empty", Opt + "OpenTabs=\r\n", "OpenTabs", "string", "10000000", "");
    Row("missing key", Opt + "UserID=a\r\n", "OpenTabs", "string", "10000000", "10000000");
    Row("key of another section", "[MFORM]\r\nUserID=a\r\n" + Opt, "UserID", "string", "-", "-");
    Row("before any section", "UserID=a\r\n" + Opt, "UserID", "string", "-", "-");
    Row("comment", Opt + ";UserID=a\r\n", "UserID", "string", "-", "-");
    Row("equals inside value", Opt + "UserID=a=b\r\n", "UserID", "string", "", "a=b");
    Row("first of two wins", Opt + "UserID=a\r\nUSERID=b\r\n", "UserID", "string", "", "a");
    Row("LF and CR line ends", "[MFORM]\nTop=1\r[Option]\nUserID=a", "UserID", "string", "", "a");
    Row("cut to 2047", Opt + "UserID=" + QString(3000, u'w') + "\r\n", "UserID", "string", "",
        QString(2047, u'w'));
    Row("non-ASCII", Opt + QString::fromUtf8("DownloadPath=C:\\ダウンロード\r\n"), "DownloadPath",
        "string", "", QString::fromUtf8("C:\\ダウンロード"));

    // Integers
    Row("decimal", Opt + "ColorScheme=7\r\n", "ColorScheme", "int", "0", "7");
    Row("negative", Opt + "ColorScheme=-12\r\n", "ColorScheme", "int", "0", "-12");
    Row("plus sign", Opt + "ColorScheme=+5\r\n", "ColorScheme", "int", "0", "5");
    Row("hex", Opt + "UseOSBrowser=0x1\r\n", "UseOSBrowser", "int", "0", "1");
    Row("hex upper X", Opt + "UseOSBrowser=0X1f\r\n", "UseOSBrowser", "int", "0", "31");
    Row("hex all bits", Opt + "UseOSBrowser=0xFFFFFFFF\r\n", "UseOSBrowser", "int", "0", "-1");
    Row("hex over 32 bits", Opt + "UseOSBrowser=0x100000000\r\n", "UseOSBrowser", "int", "3", "3");
    Row("hex without digits", Opt + "UseOSBrowser=0x\r\n", "UseOSBrowser", "int", "3", "3");
    Row("text", Opt + "UseOSBrowser=abc\r\n", "UseOSBrowser", "int", "3", "3");
    Row("empty", Opt + "UseOSBrowser=\r\n", "UseOSBrowser", "int", "3", "3");
    Row("trailing text", Opt + "UseOSBrowser=12abc\r\n", "UseOSBrowser", "int", "3", "3");
    Row("inner blank", Opt + "UseOSBrowser=1 2\r\n", "UseOSBrowser", "int", "3", "3");
    Row("quoted number", Opt + "UseOSBrowser=\"4\"\r\n", "UseOSBrowser", "int", "3", "4");
    Row("largest", Opt + "Top=2147483647\r\n", "Top", "int", "0", "2147483647");
    Row("smallest", Opt + "Top=-2147483648\r\n", "Top", "int", "0", "-2147483648");
    Row("above 32 bits", Opt + "Top=2147483648\r\n", "Top", "int", "100", "100");
    Row("below 32 bits", Opt + "Top=-2147483649\r\n", "Top", "int", "100", "100");
    Row("far above 32 bits", Opt + "Top=99999999999999999999\r\n", "Top", "int", "100", "100");

    // Booleans
    Row("zero is false", Opt + "HideSideBar=0\r\n", "HideSideBar", "bool", "1", "0");
    Row("five is true", Opt + "HideSideBar=5\r\n", "HideSideBar", "bool", "0", "1");
    Row("True keeps a true default", Opt + "HideSideBar=True\r\n", "HideSideBar", "bool", "1", "1");
    Row("True keeps a false default", Opt + "HideAds=True\r\n", "HideAds", "bool", "0", "0");
    Row("missing gives default", Opt, "HideSideBar", "bool", "1", "1");
}

void TstTIniFile::reading()
{
    QFETCH(QString, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, kind);
    QFETCH(QString, fallback);
    QFETCH(QString, expected);

    QVERIFY(WriteBytes(FPath, Utf16WithBom(file)));
    const TIniFile Ini(FPath);
    QString Actual;
    if (kind == QLatin1String("string"))
        Actual = Ini.ReadString(section, key, fallback);
    else if (kind == QLatin1String("int"))
        Actual = QString::number(Ini.ReadInteger(section, key, fallback.toInt()));
    else
        Actual = Ini.ReadBool(section, key, fallback == QLatin1String("1")) ? QStringLiteral("1")
                                                                            : QStringLiteral("0");
    QCOMPARE(Actual, expected);
}

void TstTIniFile::eightBitFileUsesTheSystemEncoding()
{
    const QString Value = QString::fromUtf8("ユーザー");
    QStringEncoder Encoder(QStringConverter::System);
    QVERIFY(WriteBytes(FPath, QByteArray(Encoder.encode(QStringLiteral("[Option]\r\nUserID=") + Value))));
    const TIniFile Ini(FPath);
    QCOMPARE(Ini.ReadString(QStringLiteral("Option"), QStringLiteral("UserID"), QString()), Value);
}

void TstTIniFile::missingOrUnreadableFileGivesDefaults()
{
    {
        const TIniFile Ini(FPath);
        QCOMPARE(Ini.ReadString(QStringLiteral("Option"), QStringLiteral("OpenTabs"), QStringLiteral("10000000")),
                 QStringLiteral("10000000"));
        QCOMPARE(Ini.ReadInteger(QStringLiteral("MFORM"), QStringLiteral("Top"), 100), 100);
    }
    QVERIFY(!QFile::exists(FPath)); // reading creates nothing

    QVERIFY(QDir().mkpath(FPath)); // a folder where the file should be
    const TIniFile Ini(FPath);
    QCOMPARE(Ini.ReadInteger(QStringLiteral("MFORM"), QStringLiteral("Top"), 100), 100);
    QVERIFY(QDir().rmdir(FPath));
}

QTEST_APPLESS_MAIN(TstTIniFile)
#include "tst_tinifile.moc"
