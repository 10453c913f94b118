#include "settings/tmeminifile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "settingsbytes.h"

class TstTMemIniFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newFileLayout();
    void existingFileIsNormalisedAndUpdatedInPlace();
    void directoryInPlaceOfTheFileIsNotLoaded();

private:
    QTemporaryDir FDir;
    QString FPath;
};

void TstTMemIniFile::init()
{
    QVERIFY(FDir.isValid());
    FPath = FDir.filePath(QStringLiteral("ZAB.ENV"));
    QFile::remove(FPath);
}

void TstTMemIniFile::newFileLayout()
{
    TMemIniFile Ini(FPath);
    QVERIFY(Ini.Loaded());
    Ini.WriteInteger(QStringLiteral("A"), QStringLiteral("N"), -5);
    Ini.WriteBool(QStringLiteral("B"), QStringLiteral("T"), true);
    Ini.WriteBool(QStringLiteral("B"), QStringLiteral("F"), false);
    Ini.WriteString(QStringLiteral("a"), QStringLiteral("S"), QString::fromUtf8("x y ü"));
    QString Error;
    QVERIFY2(Ini.UpdateFile(&Error), qPrintable(Error));
    QCOMPARE(ReadBytes(FPath).toHex(' '),
             Utf16WithBom(QString::fromUtf8("[A]\r\nN=-5\r\nS=x y ü\r\n\r\n[B]\r\nT=1\r\nF=0\r\n\r\n")).toHex(' '));
}

void TstTMemIniFile::existingFileIsNormalisedAndUpdatedInPlace()
{
    QVERIFY(WriteBytes(FPath, Utf16WithBom(QStringLiteral(
        "Stray=before any section\r\n"
        "; a comment\r\n"
        "[ Option ]\r\n"
        "  userid  =  old  \r\n"
        "\r\n"
        "NoEqualsLine\r\n"
        "Mine=kept\r\n"
        "[Extra]\r\n"
        "K=v\r\n"
        "[OPTION]\r\n"
        "Later=1\r\n"
        "[Empty]\r\n"))));

    TMemIniFile Ini(FPath);
    QVERIFY(Ini.Loaded());
    Ini.WriteString(QStringLiteral("Option"), QStringLiteral("UserID"), QStringLiteral("new"));
    Ini.WriteString(QStringLiteral("Option"), QStringLiteral("Later"), QStringLiteral("2"));
    Ini.WriteString(QStringLiteral("option"), QStringLiteral("Added"), QStringLiteral("3"));
    Ini.WriteString(QStringLiteral("ZoomStep"), QStringLiteral("TAB01_ZStep"), QStringLiteral("-1"));
    QString Error;
    QVERIFY2(Ini.UpdateFile(&Error), qPrintable(Error));

    QCOMPARE(ReadUtf16Text(FPath),
             QStringLiteral(
                 "[Option]\r\n"
                 "UserID=new\r\n"
                 "NoEqualsLine\r\n"
                 "Mine=kept\r\n"
                 "Later=2\r\n"
                 "Added=3\r\n"
                 "\r\n"
                 "[Extra]\r\n"
                 "K=v\r\n"
                 "\r\n"
                 "[Empty]\r\n"
                 "\r\n"
                 "[ZoomStep]\r\n"
                 "TAB01_ZStep=-1\r\n"
                 "\r\n"));
}

void TstTMemIniFile::directoryInPlaceOfTheFileIsNotLoaded()
{
    QVERIFY(QDir().mkpath(FPath));
    TMemIniFile Ini(FPath);
    QVERIFY(!Ini.Loaded());
    QVERIFY(!Ini.LoadError().isEmpty());
    QVERIFY(QDir().rmdir(FPath));
}

QTEST_APPLESS_MAIN(TstTMemIniFile)
#include "tst_tmeminifile.moc"
