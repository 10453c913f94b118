// Where downloads go: always into the download folder under a free name, never
// into a folder that is missing or cannot be written (and never creating one
// on a page's behalf), and only a saved file still in place is handed out.

#include "webview/twvdownloadmanager.h"

#include "tests/util/unprivileged.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {
void WriteFile(const QString &path, const QByteArray &data = "data")
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}
}

class TestDownloadManager : public QObject {
    Q_OBJECT
private slots:
    void namesTheSiteAsSpelt_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("site");
        QTest::newRow("X") << "https://user@x.com/i/files?a=1#b" << "https://x.com";
        QTest::newRow("look-alike of X, Cyrillic") << "https://\u0445.com/f" << "https://xn--u1a.com";
        QTest::newRow("no host") << "blob:https://x.com/0b1c" << "blob";
    }
    void namesTheSiteAsSpelt()
    {
        QFETCH(QString, url);
        QFETCH(QString, site);
        QCOMPARE(TWVDownloadManager::SiteName(QUrl(url)), site);
    }

    void staysInsideFolderUnderFreeName()
    {
        QTemporaryDir root;
        const QString folder = root.filePath("dl");
        QVERIFY(QDir().mkdir(folder));
        WriteFile(folder + "/x");
        QVERIFY(QFile::link(root.filePath("nowhere"), folder + "/link"));

        TWVDownloadManager manager;
        QSignalSpy added(&manager, &TWVDownloadManager::Added);
        const QStringList suggested = {"../../x", root.filePath("x"), "..%2F..%2Fx", "link"};
        const QStringList expected = {"x (1)", "x (2)", "x (3)", "link (1)"};
        for (int i = 0; i < suggested.size(); ++i) {
            const TWVDownloadManager::TEntry e = manager.Place(suggested[i], folder);
            QCOMPARE(e.State, TWVDownloadManager::InProgress);
            QCOMPARE(e.Folder, folder);
            // Names of running downloads stay taken though no file exists yet.
            QCOMPARE(e.FileName, expected[i]);
            QCOMPARE(added.count(), i + 1);
        }
        // A finished download frees its name for the next one.
        manager.Finish(manager.Entries().first().Id, TWVDownloadManager::Failed, "gone");
        QCOMPARE(manager.Place("x", folder).FileName, QString("x (1)"));
        // Nothing beside the folder, and nothing but the fixture in it.
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{"dl"});
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList({"link", "x"}));
    }

    void refusesFolderThatCannotTakeFiles_data()
    {
        QTest::addColumn<QString>("folder"); // below a temporary folder
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing" << "保存先のフォルダがありません: ";
        QTest::newRow("missing below missing") << "a/b" << "保存先のフォルダがありません: ";
        QTest::newRow("a file") << "file" << "保存先がフォルダではありません: ";
        QTest::newRow("read-only") << "readonly" << "保存先のフォルダに書き込めません: ";
    }
    void refusesFolderThatCannotTakeFiles()
    {
        QFETCH(QString, folder);
        QFETCH(QString, reason);
        if (folder == "readonly" && geteuid() == 0)
            RunAsNobody([&] { refuses(folder, reason); });
        else
            refuses(folder, reason);
    }
    void refuses(const QString &folder, const QString &reason)
    {
        QTemporaryDir root;
        WriteFile(root.filePath("file"));
        QVERIFY(QDir().mkdir(root.filePath("readonly")));
        QFile::setPermissions(root.filePath("readonly"), QFile::ReadOwner | QFile::ExeOwner);
        const QStringList before = QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        TWVDownloadManager manager;
        manager.StandardFolder = root.filePath("Downloads");
        const QString path = root.filePath(folder);
        const TWVDownloadManager::TEntry e = manager.Place("x.zip", path);
        QCOMPARE(e.State, TWVDownloadManager::Failed);
        QCOMPARE(e.Reason, reason + path);
        QCOMPARE(e.FileName, QString("x.zip"));
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(QDir(root.filePath("readonly")).isEmpty());
        QFile::setPermissions(root.filePath("readonly"), QFile::ReadOwner | QFile::WriteOwner
                                                             | QFile::ExeOwner);
    }

    void createsOnlyTheStandardFolder()
    {
        QTemporaryDir root;
        TWVDownloadManager manager;
        manager.StandardFolder = root.filePath("Downloads");
        QCOMPARE(manager.Place("x", manager.StandardFolder).State, TWVDownloadManager::InProgress);
        QVERIFY(QFileInfo(root.filePath("Downloads")).isDir());

        // One level only: a standard folder whose parent is gone is refused.
        manager.StandardFolder = root.filePath("gone/Downloads");
        QCOMPARE(manager.Place("x", manager.StandardFolder).State, TWVDownloadManager::Failed);
        QVERIFY(!QFileInfo::exists(root.filePath("gone")));
        QCOMPARE(manager.Place("x", QString()).State, TWVDownloadManager::Failed);
    }

    void handsOutOnlyFinishedFileInPlace()
    {
        QTemporaryDir root;
        const QString folder = root.filePath("dl");
        QVERIFY(QDir().mkdir(folder));
        TWVDownloadManager manager;
        const int id = manager.Place("a.txt", folder).Id;
        WriteFile(folder + "/a.txt");
        QCOMPARE(manager.FinishedFile(id), QString()); // still running
        manager.Finish(id, TWVDownloadManager::Done, QString());
        QCOMPARE(manager.FinishedFile(id), folder + "/a.txt");

        // Swapped for a link to elsewhere, or gone: nothing.
        WriteFile(root.filePath("secret"));
        QVERIFY(QFile::remove(folder + "/a.txt"));
        QVERIFY(QFile::link(root.filePath("secret"), folder + "/a.txt"));
        QCOMPARE(manager.FinishedFile(id), QString());
        QVERIFY(QFile::remove(folder + "/a.txt"));
        QCOMPARE(manager.FinishedFile(id), QString());

        const int failed = manager.Place("b.txt", root.filePath("missing")).Id;
        QCOMPARE(manager.FinishedFile(failed), QString());
    }
};

QTEST_GUILESS_MAIN(TestDownloadManager)
#include "tst_twvdownloadmanager.moc"
