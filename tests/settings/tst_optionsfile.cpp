/*
 * Saves and loads the options through real files in a temporary folder, and compares the result
 * with bytes and text put together here. init gives each test an empty path, default options, nine
 * zoom steps and a form at a known place. The tests fill these with SetSampleOptions, call
 * SaveOptionsTo and LoadOptionsFrom, and look at the outcome through Describe and ZoomSteps or as
 * raw file bytes. SampleSections is the text form of SetSampleOptions plus the geometry set in
 * init, so a change to one of the three needs the same change in the others. The later tests feed
 * in damaged, unreadable or unwritable files and check what is kept.
 */
#include "settings/zabopst.h"

#include "controls/tintlist.h"
#include "settings/optionstable.h"
#include "settings/tinifile.h"
#include "settings/tmeminifile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include "settingsbytes.h"
#include "tests/util/unprivileged.h"
#include <QWidget>

#include <csignal>
#include <sys/resource.h>

namespace {

// Every setting of the file, as text, in the order of the file.
QStringList Describe(const TOption &o)
{
    QStringList Out;
    for (const TOptionRow &Row : OptionRows()) {
        const QVariant Value = Row.ValueIn(o);
        // Switches and numbers both go through toInt, so true reads "1" and an unset choice "-1",
        // the same spelling as in the file.
        Out << (Row.Type() == TOptionType::String ? Value.toString() : QString::number(Value.toInt()));
    }
    return Out;
}

QList<int> ZoomSteps(const TIntList &List)
{
    QList<int> Steps;
    for (int i = 0; i < List.Count(); ++i)
        Steps.append(List.Items(i));
    return Steps;
}

// Writes into items that already exist and does not size the list itself: init's SetCount(9)
// provides the nine slots. A shorter Steps leaves the remaining items as they were.
void SetZoomSteps(TIntList &List, const QList<int> &Steps)
{
    for (int i = 0; i < Steps.size(); ++i)
        List.SetItems(i, Steps[i]);
}

// Settings that differ from every default.
void SetSampleOptions(TOption &Options, TIntList &ZoomStepList)
{
    Options.UserID = QStringLiteral("alice");
    Options.OpenTabs = QStringLiteral("10100001");
    Options.HideSideBar = false;
    Options.HideADS = true;
    Options.RevCarousel = true;
    Options.RevProfTabs = false;
    Options.UseOSBrowser = 1;
    Options.RMenuType = -1;
    Options.DownloadPath = QString::fromUtf8("/home/a/ダウンロード");
    Options.ColorScheme = 2;
    Options.DisableGPU = true;
    Options.UserAgent = QStringLiteral("Mozilla/5.0 (X11; Linux x86_64) Sample/1.0");
    Options.HideGrok = true;
    Options.HideWhoToFollow = false;
    Options.FollowingTab = true;
    Options.HideCounts = true;
    Options.FreezeMinutes = 0;
    Options.DiscardMinutes = 90;
    // One step for each of the nine tabs, in order: the third value, 15, is saved as
    // TAB03_ZStep=15.
    SetZoomSteps(ZoomStepList, {-1, 0, 15, 6, -1, 3, -1, -1, 12});
}

// The program's three sections as a first save writes them for the sample.
QString SampleSections()
{
    // Top and Left are the y and x of init's move(30, 40), hence Top=40 before Left=30; Height and
    // Width come from its resize(800, 600). Each section ends with an empty line, the last one
    // too.
    return QString::fromUtf8(
        "[MFORM]\r\nTop=40\r\nLeft=30\r\nHeight=600\r\nWidth=800\r\n\r\n"
        "[Option]\r\nUserID=alice\r\nOpenTabs=10100001\r\nHideSideBar=0\r\nHideAds=1\r\n"
        "RevCarousel=1\r\nRevProfTabs=0\r\nUseOSBrowser=1\r\nRightMenuType=-1\r\n"
        "DownloadPath=/home/a/ダウンロード\r\nColorScheme=2\r\nDisableGPU=1\r\n"
        "UserAgent=Mozilla/5.0 (X11; Linux x86_64) Sample/1.0\r\n"
        "HideGrok=1\r\nHideWhoToFollow=0\r\nFollowingTab=1\r\nHideCounts=1\r\n"
        "FreezeTabMinutes=0\r\nDiscardTabMinutes=90\r\nMaximized=0\r\n\r\n"
        "[ZoomStep]\r\nTAB01_ZStep=-1\r\nTAB02_ZStep=0\r\nTAB03_ZStep=15\r\nTAB04_ZStep=6\r\n"
        "TAB05_ZStep=-1\r\nTAB06_ZStep=3\r\nTAB07_ZStep=-1\r\nTAB08_ZStep=-1\r\nTAB09_ZStep=12\r\n\r\n");
}

// Lowers the size limit for files this process writes, so any write past
// the limit fails; works for root, whom folder permissions do not stop.
class TFileSizeLimit
{
public:
    // The limit holds for the whole process, so an object of this class should live no longer than
    // the one save it is meant to break.
    explicit TFileSizeLimit(rlim_t Bytes)
    {
        getrlimit(RLIMIT_FSIZE, &FOld);
        // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit return an
        // error that the saving code can report. It has to be in place before the limit drops.
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit Limit = FOld;
        // Just the soft limit is lowered. A process without privileges may raise that again up to
        // the hard limit, but could not undo a lowered hard limit.
        Limit.rlim_cur = Bytes;
        setrlimit(RLIMIT_FSIZE, &Limit);
    }
    ~TFileSizeLimit()
    {
        // The limit goes back first, so there is no moment with a low limit and the old signal
        // handling.
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
    }

private:
    rlimit FOld{};
    void (*FOldHandler)(int) = nullptr;
};

} // namespace

// A slot ending in _data supplies the rows for the slot of the same name. Qt Test calls init and
// cleanup around each row, not once for the whole function, so rows cannot lean on each other's
// files.
class TstOptionsFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultsWithoutFile();
    void firstSaveBytes();
    void savedBytesMatchFixture_data();
    void savedBytesMatchFixture();
    void roundTrip();
    void existingFileKeepsUnknownKeys();
    void userAgentStaysOneLine();
    void userIDOnlyXNames_data();
    void userIDOnlyXNames();
    void lineBreaksNeverBreakTheFile_data();
    void lineBreaksNeverBreakTheFile();
    void handWrittenFileWithoutBomSurvivesSave();
    void damagedFile_data();
    void damagedFile();
    void unreadableFileIsNeverWrittenOver_data();
    void unreadableFileIsNeverWrittenOver();
    void failedSave_data();
    void failedSave();
    void declaredFunctionsUseTheFileBesideTheProgram();

private:
    QTemporaryDir FDir;
    QString FPath;
    // Has no parent and is owned by the test: made in init, deleted in cleanup.
    QWidget *FForm = nullptr;
    TOption FOptions;
    TIntList FZoomSteps;
};

// Runs before each row and puts back the state that SampleSections and the geometry checks count
// on.
void TstOptionsFile::init()
{
    QVERIFY(FDir.isValid());
    FPath = FDir.filePath(QStringLiteral("ZAB.ENV"));
    QFile::remove(FPath);
    FOptions = TOption();
    FZoomSteps.Clear();
    FZoomSteps.SetCount(9);
    FForm = new QWidget;
    FForm->move(30, 40);
    FForm->resize(800, 600);
}

// Empties the folder by removing it and making it anew under the same path. init's QFile::remove
// would not be enough: failedSave turns ZAB.ENV itself into a folder, and another test changes the
// permissions of the temporary folder.
void TstOptionsFile::cleanup()
{
    delete FForm;
    FForm = nullptr;
    QDir(FDir.path()).removeRecursively();
    QDir().mkpath(FDir.path());
}

void TstOptionsFile::defaultsWithoutFile()
{
    // The form and options start out with values that are not the defaults, so the checks below
    // show that the load replaced them. With no file the position becomes (100, 100) and the size
    // stays as the caller set it, here 640 by 480.
    FForm->resize(640, 480);
    FOptions.HideADS = true;
    FOptions.UserID = QStringLiteral("stale");
    FOptions.FreezeMinutes = 0;
    LoadOptionsFrom(FForm, FOptions, FZoomSteps, FPath);

    QCOMPARE(FForm->pos(), QPoint(100, 100));
    QCOMPARE(FForm->size(), QSize(640, 480));
    QCOMPARE(Describe(FOptions), (QStringList{"", "10000000", "1", "0", "0", "0", "0", "0", "", "0", "0", "", "0", "0", "0", "0", "5", "30"}));
    QCOMPARE(ZoomSteps(FZoomSteps), QList<int>(9, -1));
    // Loading alone must not create the file.
    QVERIFY(!QFile::exists(FPath));
}

void TstOptionsFile::firstSaveBytes()
{
    SetSampleOptions(FOptions, FZoomSteps);
    QString Error;
    QVERIFY2(SaveOptionsTo(FForm, FOptions, FZoomSteps, FPath, &Error), qPrintable(Error));
    // Compared as spaced hex, so that a mismatch prints readable bytes and the byte-order mark is
    // part of the comparison.
    QCOMPARE(ReadBytes(FPath).toHex(' '), Utf16WithBom(SampleSections()).toHex(' '));
}

void TstOptionsFile::savedBytesMatchFixture_data()
{
    QTest::addColumn<int>("values"); // 0 defaults, 1 the sample, 2 the sample's switches turned over
    QTest::addColumn<QString>("fixture");
    QTest::newRow("defaults") << 0 << QStringLiteral("defaults.ENV");
    QTest::newRow("sample") << 1 << QStringLiteral("sample.ENV");
    QTest::newRow("sample, switches turned over") << 2 << QStringLiteral("switched.ENV");
}

// The bytes of a first save, against files kept from an earlier release:
// the order, spelling and values of the keys must never drift.
void TstOptionsFile::savedBytesMatchFixture()
{
    QFETCH(int, values);
    QFETCH(QString, fixture);
    // There is no file yet, so this load fills in the defaults and moves the form to (100, 100).
    // The rows therefore save that position, not the 30 and 40 of init.
    LoadOptionsFrom(FForm, FOptions, FZoomSteps, FPath);
    if (values >= 1)
        SetSampleOptions(FOptions, FZoomSteps);
    // Together with the plain sample this pins both values of each switch: one that is saved as 1
    // there is saved as 0 here.
    if (values == 2) {
        for (const TOptionRow &Row : OptionRows()) {
            if (Row.Type() == TOptionType::Bool)
                Row.SetValueIn(FOptions, !Row.ValueIn(FOptions).toBool());
        }
    }
    QString Error;
    QVERIFY2(SaveOptionsTo(FForm, FOptions, FZoomSteps, FPath, &Error), qPrintable(Error));
    const QByteArray Expected = ReadBytes(QStringLiteral(ZAB_TEST_DATA "/settings/") + fixture);
    // ReadBytes answers "<unreadable>" when a fixture cannot be opened; this check stops there,
    // before a confusing comparison of the contents.
    QVERIFY(Expected.startsWith("\xFF\xFE"));
    QCOMPARE(ReadBytes(FPath).toHex(' '), Expected.toHex(' '));
}

void TstOptionsFile::roundTrip()
{
    SetSampleOptions(FOptions, FZoomSteps);
    // The value holds its own equals sign and characters outside ASCII; just the first "=" of the
    // line may divide key from value.
    FOptions.DownloadPath = QString::fromUtf8("/名前 with = sign");
    QVERIFY(SaveOptionsTo(FForm, FOptions, FZoomSteps, FPath));
    const QStringList Saved = Describe(FOptions);
    const QList<int> SavedSteps = ZoomSteps(FZoomSteps);

    FOptions = TOption();
    // Zero differs from the default of -1 as well as from most of the saved steps, so neither a
    // load that does nothing nor one that resets the list would pass.
    SetZoomSteps(FZoomSteps, QList<int>(9, 0));
    // A second form with another size proves that the geometry comes from the file and not from
    // the form that was saved.
    QWidget Form;
    Form.resize(300, 200);
    LoadOptionsFrom(&Form, FOptions, FZoomSteps, FPath);
    QCOMPARE(Form.pos(), QPoint(30, 40));
    QCOMPARE(Form.size(), QSize(800, 600));
    QCOMPARE(Describe(FOptions), Saved);
    QCOMPARE(ZoomSteps(FZoomSteps), SavedSteps);
}

void TstOptionsFile::lineBreaksNeverBreakTheFile_data()
{
    QTest::addColumn<QString>("userID");
    QTest::addColumn<QString>("downloadPath");
    QTest::addColumn<QString>("readUserID");
    QTest::addColumn<QString>("readDownloadPath");

    // Breaks are removed, not replaced by a blank: "ali" LF "ce" reads back as "alice".
    QTest::newRow("LF in the user id") << "ali\nce" << "/dl" << "alice" << "/dl";
    QTest::newRow("CR LF and a forged section in the folder")
        << "alice" << "/home/a/x\r\n[ZoomStep]\r\nTAB01_ZStep=15"
        << "alice" << "/home/a/x[ZoomStep]TAB01_ZStep=15";
    QTest::newRow("lone CR, trailing LF") << "bob\r" << "/dl\n" << "bob" << "/dl";
}

void TstOptionsFile::lineBreaksNeverBreakTheFile()
{
    QFETCH(QString, userID);
    QFETCH(QString, downloadPath);
    QFETCH(QString, readUserID);
    QFETCH(QString, readDownloadPath);

    SetSampleOptions(FOptions, FZoomSteps);
    FOptions.UserID = userID;
    FOptions.DownloadPath = downloadPath;
    QVERIFY(SaveOptionsTo(FForm, FOptions, FZoomSteps, FPath));
    // A second save goes through the reader of the writer as well.
    QVERIFY(SaveOptionsTo(FForm, FOptions, FZoomSteps, FPath));

    // Wiped before the load, so what is checked below can come from nowhere but the file.
    FOptions = TOption();
    SetZoomSteps(FZoomSteps, QList<int>(9, 0));
    LoadOptionsFrom(FForm, FOptions, FZoomSteps, FPath);
    QCOMPARE(FOptions.UserID, readUserID);
    QCOMPARE(FOptions.DownloadPath, readDownloadPath);
    // The keys after the values are still in their own section.
    QCOMPARE(FOptions.ColorScheme, 2);
    QCOMPARE(FOptions.DisableGPU, true);
    // The first step is still -1; had the forged section in the folder name taken effect, it would
    // be 15.
    QCOMPARE(ZoomSteps(FZoomSteps), (QList<int>{-1, 0, 15, 6, -1, 3, -1, -1, 12}));
    const QString Text = ReadUtf16Text(FPath);
    // Counts a header that has a line to itself. The "[ZoomStep]" left inside the DownloadPath
    // value follows "/home/a/x" and is not counted.
    QCOMPARE(Text.count(QStringLiteral("\n[ZoomStep]\r")), 1);
    QCOMPARE(Text.count(u'\n'), Text.count(u'\r'));
}

// Saves over a file with lower-case names, a key and a section unknown to the program. "[option]"
// is matched without regard to case and "userid=old" is rewritten as "UserID=alice". The comment
// line ahead of the first section is not part of the expected text.
void TstOptionsFile::existingFileKeepsUnknownKeys()
{
    QVERIFY(WriteBytes(FPath, Utf16WithBom(QStringLiteral(
        "; written by hand\r\n"
        "[option]\r\n"
        "userid=old\r\n"
        "MyKey=mine\r\n"
        "\r\n"
        "[Mine]\r\n"
        "A=1\r\n"))));
    SetSampleOptions(FOptions, FZoomSteps);
    QVERIFY(SaveOptionsTo(FForm, FOptions, FZoomSteps, FPath));

    // The known section keeps its place and spelling, its unknown key stays
    // where it was, and the missing sections follow the last one.
    QString Expected = SampleSections();
    // The sample text is cut at its two later headers into form, option and zoom parts, which are
    // then put together again in the order expected after the save.
    const qsizetype OptionStart = Expected.indexOf(QLatin1String("[Option]"));
    const qsizetype ZoomStart = Expected.indexOf(QLatin1String("[ZoomStep]"));
    const QString Form = Expected.left(OptionStart);
    QString Option = Expected.mid(OptionStart, ZoomStart - OptionStart);
    // MyKey comes straight after UserID because both were in the file already; the keys it lacked
    // are added behind them.
    Option.replace(QLatin1String("[Option]\r\nUserID=alice\r\n"),
                   QLatin1String("[option]\r\nUserID=alice\r\nMyKey=mine\r\n"));
    Expected = Option + QStringLiteral("[Mine]\r\nA=1\r\n\r\n") + Form + Expected.mid(ZoomStart);
    QCOMPARE(ReadUtf16Text(FPath), Expected);
}

// Breaks, direction controls and zero-width characters are taken out and the blanks at the ends
// trimmed, so the text set below shrinks to "Agent/1Injected=1". Nothing between the two halves is
// left to start a new line.
void TstOptionsFile::userAgentStaysOneLine()
{
    // Pasted with a line break: saved and read back as one line, and the
    // key after it is still there.
    SetSampleOptions(FOptions, FZoomSteps);
    // Bidi controls and zero-width characters never reach the header.
    FOptions.UserAgent = QStringLiteral(" Agent/1\u202E\r\nInjected=1\u200B\u2066\n ");
    QVERIFY(SaveOptionsTo(FForm, FOptions, FZoomSteps, FPath));
    const QString Text = ReadUtf16Text(FPath);
    QVERIFY2(Text.contains(QLatin1String("\r\nUserAgent=Agent/1Injected=1\r\n")), qPrintable(Text));

    FOptions = TOption();
    LoadOptionsFrom(FForm, FOptions, FZoomSteps, FPath);
    QCOMPARE(FOptions.UserAgent, QStringLiteral("Agent/1Injected=1"));
    QCOMPARE(FOptions.DisableGPU, true);
}

// A name is one to fifteen ASCII letters, digits or underscores. One that breaks the rule reads as
// empty; it is not shortened or repaired, so sixteen characters give "" and not the first fifteen.
void TstOptionsFile::userIDOnlyXNames_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    QTest::newRow("letters, digits, underscore") << "Alice_2024" << "Alice_2024";
    QTest::newRow("fifteen") << "a23456789012345" << "a23456789012345";
    QTest::newRow("sixteen") << "a234567890123456" << "";
    QTest::newRow("a path of X's") << "../../i/flow/x?y=1" << "";
    QTest::newRow("slash") << "alice/lists" << "";
    // These are letters to Unicode, so a check built on QChar::isLetter would let them through.
    QTest::newRow("not ASCII") << QString::fromUtf8("ａｌｉｃｅ") << "";
    QTest::newRow("bidi control") << QString::fromUtf8("alice\u202E") << "";
}

void TstOptionsFile::userIDOnlyXNames()
{
    // The id becomes part of the addresses of two tabs.
    QFETCH(QString, written);
    QFETCH(QString, read);
    QVERIFY(WriteBytes(FPath, Utf16WithBom(QStringLiteral("[Option]\r\nUserID=") + written
                                           + QStringLiteral("\r\nDisableGPU=1\r\n"))));
    LoadOptionsFrom(FForm, FOptions, FZoomSteps, FPath);
    QCOMPARE(FOptions.UserID, read);
    // A refused id does not end the reading: the key after it still arrives.
    QCOMPARE(FOptions.DisableGPU, true);
}

void TstOptionsFile::handWrittenFileWithoutBomSurvivesSave()
{
    const QString Folder = QString::fromUtf8("/home/ユーザー");
    const QString Mine = QString::fromUtf8("手書き");
    // Without a byte-order mark the text is in the encoding of the system, so the locale must be
    // able to express the Japanese text for this test to work.
    QStringEncoder Encoder(QStringConverter::System);
    QVERIFY(WriteBytes(FPath, QByteArray(Encoder.encode(
        QStringLiteral("[Option]\r\nDownloadPath=") + Folder + QStringLiteral("\r\nMyKey=") + Mine + QStringLiteral("\r\n")))));

    LoadOptionsFrom(FForm, FOptions, FZoomSteps, FPath);
    QCOMPARE(FOptions.DownloadPath, Folder);
    QVERIFY(SaveOptionsTo(FForm, FOptions, FZoomSteps, FPath));

    // The save changes the encoding to UTF-16, so a key the program does not know has to be
    // decoded and written anew; copying its old bytes would garble it.
    QVERIFY(ReadBytes(FPath).startsWith("\xFF\xFE"));
    const TIniFile Ini(FPath);
    QCOMPARE(Ini.ReadString(QStringLiteral("Option"), QStringLiteral("MyKey"), QString()), Mine);
    QCOMPARE(Ini.ReadString(QStringLiteral("Option"), QStringLiteral("DownloadPath"), QString()), Folder);
}

void TstOptionsFile::damagedFile_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<qint64>("size"); // the file is stretched to this size when larger
    QTest::addColumn<QString>("user");

    // Ends without a line break, so whatever a row adds comes directly after the value "kept".
    const QByteArray Valid = Utf16WithBom(QStringLiteral("[Option]\r\nUserID=kept"));
    QByteArray Random(64 * 1024, '\0');
    QRandomGenerator Generator(20240607);
    // The fixed seed gives the same bytes on each run. fillRange counts 32-bit words, hence the
    // division: 65536 bytes are 16384 words.
    Generator.fillRange(reinterpret_cast<quint32 *>(Random.data()), Random.size() / 4);

    // The extra byte is half a UTF-16 unit; it is dropped and the id before it still counts.
    QTest::newRow("odd length after BOM") << Valid + 'x' << qint64(0) << QStringLiteral("kept");
    // With the mark in front, noise passes as text that holds no settings. The load yields an
    // empty id and saving over it is allowed, unlike the noise without a mark further down.
    QTest::newRow("random after BOM") << QByteArray("\xFF\xFE", 2) + Random << qint64(0) << QString();
    // The four bytes are CR LF in UTF-16, given with a length because they contain zeros. The cast
    // comes before the shift since 3 << 30, about 3.2 billion, does not fit a 32-bit int.
    QTest::newRow("huge") << Valid + QByteArray("\r\0\n\0", 4) << (qint64(3) << 30) << QStringLiteral("kept");
    // Junk lines inside a section are carried over; expanded to UTF-16 they
    // must not push the program's own sections out of reach of the reader.
    QByteArray Junk("[Option]\nUserID=kept\n");
    // Adds two bytes at a time while at least two fit, so the file ends at or just below the limit
    // and never above it. In UTF-16 each of these lines takes at least twice the room.
    while (Junk.size() < TMemIniFile::MaxFileSize - 1)
        Junk.append("a\n");
    QTest::newRow("junk lines up to the limit") << Junk << qint64(0) << QStringLiteral("kept");
}

void TstOptionsFile::damagedFile()
{
    QFETCH(QByteArray, head);
    QFETCH(qint64, size);
    QFETCH(QString, user);

    QVERIFY(WriteBytes(FPath, head));
    // Rows with size 0 skip this. Stretching adds zeros without writing them where the file system
    // supports sparse files.
    if (size > head.size()) {
        QFile File(FPath);
        if (!File.resize(size))
            QSKIP("the file system cannot hold a sparse file of this size");
    }

    LoadOptionsFrom(FForm, FOptions, FZoomSteps, FPath);
    QCOMPARE(FOptions.UserID, user);
    QString Error;
    QVERIFY2(SaveOptionsTo(FForm, FOptions, FZoomSteps, FPath, &Error), qPrintable(Error));

    const TIniFile Ini(FPath);
    QCOMPARE(Ini.ReadString(QStringLiteral("Option"), QStringLiteral("UserID"), QStringLiteral("?")), user);
    // The width was not in any of the damaged files; finding init's 800 shows that the program's
    // own section was written and is within the reader's reach.
    QCOMPARE(Ini.ReadInteger(QStringLiteral("MFORM"), QStringLiteral("Width"), 0), 800);
    QVERIFY(QFileInfo(FPath).size() < TIniFile::MaxFileSize);
}

void TstOptionsFile::unreadableFileIsNeverWrittenOver_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readProtected");
    QTest::addColumn<QString>("reason");

    const QString Text = QStringLiteral("[Option]\r\nUserID=alice\r\n");
    QByteArray Random(4096, '\0');
    QRandomGenerator Generator(20240607);
    Generator.fillRange(reinterpret_cast<quint32 *>(Random.data()), Random.size() / 4);
    QStringEncoder BigEndian(QStringConverter::Utf16BE);
    QStringEncoder LittleEndian(QStringConverter::Utf16LE);

    QTest::newRow("no permission to read") << Utf16WithBom(Text) << true << "Permission denied";
    const QString Encoding = QStringLiteral("文字コードを読み取れません");
    QTest::newRow("random bytes") << Random << false << Encoding;
    // The mark is right for this byte order, yet the file counts as unreadable: little-endian is
    // the one UTF-16 form accepted here.
    QTest::newRow("UTF-16 big-endian") << QByteArray("\xFE\xFF") + QByteArray(BigEndian.encode(Text))
                                       << false << Encoding;
    QTest::newRow("UTF-16 without byte-order mark") << QByteArray(LittleEndian.encode(Text)) << false
                                                    << Encoding;
    QTest::newRow("Shift_JIS") << QByteArray("[Option]\r\nUserID=\x83\x86\x81\x5B\x83\x55\r\n")
                               << false << Encoding;
}

// A file that is there but cannot be read says why, gives the defaults, and
// is never replaced by a save that would lose what it holds.
void TstOptionsFile::unreadableFileIsNeverWrittenOver()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readProtected);
    QFETCH(QString, reason);
    QVERIFY(WriteBytes(FPath, bytes));
    // First the load must fail with the message, the path and the reason, and leave the default
    // id; then a save with a new id must fail for the same reason. A failed QVERIFY returns from
    // the lambda alone, so the permissions below are still put back.
    auto check = [&] {
        QString Error;
        QVERIFY(!LoadOptionsFrom(FForm, FOptions, FZoomSteps, FPath, &Error));
        QVERIFY2(Error.startsWith(QStringLiteral("設定ファイルを読み込めませんでした。\n") + FPath + "\n"),
                 qPrintable(Error));
        QVERIFY2(Error.contains(reason), qPrintable(Error));
        QCOMPARE(FOptions.UserID, QString());
        FOptions.UserID = QStringLiteral("bob"); // as a first run would set it
        // Cleared so that the reason found next was given by the save and is not left over from
        // the load.
        Error.clear();
        QVERIFY(!SaveOptionsTo(FForm, FOptions, FZoomSteps, FPath, &Error));
        QVERIFY(Error.contains(reason));
    };
    if (readProtected) {
        QFile::setPermissions(FPath, {});
        // Root reads it all the same; the folder lets anyone replace the file.
        QFile::setPermissions(FDir.path(), QFileDevice::Permissions(0x7777));
        if (geteuid() == 0)
            RunAsNobody(check);
        else
            check();
        // The comparison of the contents below needs to read the file again.
        QFile::setPermissions(FPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } else {
        check();
    }
    QCOMPARE(ReadBytes(FPath), bytes);
    // Hidden files are listed too, so a temporary or backup file left by the refused save would
    // show up.
    QCOMPARE(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ZAB.ENV"});
}

void TstOptionsFile::failedSave_data()
{
    QTest::addColumn<QString>("where");

    QTest::newRow("parent is a file") << QStringLiteral("file/ZAB.ENV");
    // The slash at the end tells the test to make a folder of that name; it is cut off again
    // before saving.
    QTest::newRow("path is a folder") << QStringLiteral("ZAB.ENV/");
    QTest::newRow("write cut short") << QStringLiteral("ZAB.ENV");
}

void TstOptionsFile::failedSave()
{
    QFETCH(QString, where);

    const QByteArray Old = Utf16WithBom(QStringLiteral("[Option]\r\nUserID=old\r\nMyKey=mine\r\n"));
    QString Path = FDir.filePath(where);
    if (where.startsWith(QLatin1String("file/")))
        QVERIFY(WriteBytes(FDir.filePath(QStringLiteral("file")), Old));
    else if (where.endsWith(u'/')) {
        QVERIFY(QDir().mkpath(Path));
        Path.chop(1);
    } else
        QVERIFY(WriteBytes(Path, Old));
    // Taken before the save and with hidden entries, so any leftover of the failed attempt makes
    // the two lists differ.
    const QStringList Before = QDir(FDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    SetSampleOptions(FOptions, FZoomSteps);
    QString Error;
    bool Saved;
    {
        // Sixteen bytes hold the byte-order mark and seven characters, far less than the options
        // need. The inner block ends the limit before the checks, whose own output might go to a
        // file.
        TFileSizeLimit Limit(where == QLatin1String("ZAB.ENV") ? 16 : RLIM_INFINITY);
        Saved = SaveOptionsTo(FForm, FOptions, FZoomSteps, Path, &Error);
    }
    QVERIFY(!Saved);
    QVERIFY2(Error.contains(Path), qPrintable(Error));

    // Nothing is left behind, and the old file is whole.
    QCOMPARE(QDir(FDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), Before);
    // True for the cut-short row alone; in the other two, Path is a folder or lies below a plain
    // file.
    if (QFileInfo(Path).isFile())
        QCOMPARE(ReadBytes(Path).toHex(' '), Old.toHex(' '));
}

void TstOptionsFile::declaredFunctionsUseTheFileBesideTheProgram()
{
    const QString Path = SettingsFilePath();
    QCOMPARE(QFileInfo(Path).absolutePath(), QCoreApplication::applicationDirPath());
    QVERIFY(Path.endsWith(QLatin1String("/tst_optionsfile.ENV")));
    // This file lies beside the test program and not in the temporary folder, so cleanup does not
    // reach it. One left by an earlier run would turn the first save into an update.
    QFile::remove(Path);

    SetSampleOptions(FOptions, FZoomSteps);
    const QStringList Saved = Describe(FOptions);
    QString Error;
    const bool Ok = SaveOptions(FForm, FOptions, FZoomSteps, &Error);
    FOptions = TOption();
    LoadOptions(FForm, FOptions, FZoomSteps);
    // Read and removed before anything is checked, because a failing check returns at once and
    // would leave the file behind.
    const QByteArray Bytes = ReadBytes(Path);
    QFile::remove(Path);

    QVERIFY2(Ok, qPrintable(Error));
    QCOMPARE(Bytes.toHex(' '), Utf16WithBom(SampleSections()).toHex(' '));
    QCOMPARE(Describe(FOptions), Saved);
}

QTEST_MAIN(TstOptionsFile)
#include "tst_optionsfile.moc"
