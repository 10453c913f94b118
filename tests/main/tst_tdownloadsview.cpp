// The downloads view: it comes up by itself when a download starts, shows each
// outcome in words, and its actions hand the system the saved file or its
// folder and nothing else.

#include "main/tdownloadsview.h"
#include "tests/util/urlcatcher.h"
#include "webview/twvdownloadmanager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class TestDownloadsView : public QObject {
    Q_OBJECT
    UrlCatcher catcher;

    static QString Text(QWidget *row, const char *name)
    {
        return row->findChild<QLabel *>(name)->text();
    }
    static QPushButton *Button(QWidget *row, const char *name)
    {
        return row->findChild<QPushButton *>(name);
    }
    // A download folder and a view of its downloads beside a window.
    struct Fixture {
        QTemporaryDir root;
        QString folder = root.filePath("dl");
        QWidget window;
        TWVDownloadManager manager;
        TDownloadsView view{&manager, &window};
        Fixture() { QDir().mkdir(folder); }
        // A download saved as `name` with `bytes` in it.
        int Saved(const QString &name, int bytes)
        {
            const int id = manager.Place(name, folder).Id;
            QFile file(manager.Entry(id)->SavedPath());
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray(bytes, 'x'));
            file.close();
            manager.Finish(id, TWVDownloadManager::Done, QString());
            return id;
        }
    };

private slots:
    void init() { catcher.Clear(); }
    void cleanup() { catcher.SetEnd("exit 0"); }

    void showsEachOutcome()
    {
        Fixture f;
        TWVDownloadManager &manager = f.manager;
        TDownloadsView &view = f.view;
        QVERIFY(!view.isVisible());

        const int running = manager.Place("../report.pdf", f.folder).Id;
        QVERIFY(view.isVisible());
        QWidget *row = view.Row(running);
        QCOMPARE(Text(row, "name"), QString("report.pdf"));
        QVERIFY(!Button(row, "open")->isEnabled());
        QVERIFY(!Button(row, "folder")->isEnabled());

        row = view.Row(f.Saved("../notes.txt", 2048));
        QCOMPARE(Text(row, "name"), QString("notes.txt"));
        QCOMPARE(Text(row, "status"), QString("完了 (2.0 kB)"));
        QVERIFY(Button(row, "open")->isEnabled());
        QVERIFY(Button(row, "folder")->isEnabled());

        const QString missing = f.root.filePath("missing");
        row = view.Row(manager.Place("a.zip", missing).Id);
        QCOMPARE(Text(row, "status"), "失敗: 保存先のフォルダがありません: " + missing);
        QVERIFY(!Button(row, "open")->isEnabled());

        const int broken = manager.Place("b.zip", f.folder).Id;
        manager.Finish(broken, TWVDownloadManager::Failed, "ネットワークエラー");
        QCOMPARE(Text(view.Row(broken), "status"), QString("失敗: ネットワークエラー"));
        QVERIFY(!Button(view.Row(broken), "folder")->isEnabled());

        // Each entry names the site that started it.
        row = view.Row(manager.Place("c.zip", f.folder, QString(), "https://x.com").Id);
        QCOMPARE(Text(row, "site"), QString("https://x.com から"));

        // Escape puts it away; it stays a window of its own, not a dialog.
        QVERIFY(!view.isModal());
        QTest::keyClick(&view, Qt::Key_Escape);
        QVERIFY(!view.isVisible());
    }

    void actionsHandOverSavedFileOnly()
    {
        Fixture f;
        const QString folder = f.folder;
        TDownloadsView &view = f.view;
        const int id = f.Saved("a.txt", 1);

        // One after the other: each hand-off is a program of its own, which
        // would otherwise log in either order.
        QTest::mouseClick(Button(view.Row(id), "open"), Qt::LeftButton);
        QCOMPARE(catcher.Opened(1), QStringList({QUrl::fromLocalFile(folder + "/a.txt").toString()}));
        QTest::mouseClick(Button(view.Row(id), "folder"), Qt::LeftButton);
        QCOMPARE(catcher.Opened(2), QStringList({QUrl::fromLocalFile(folder + "/a.txt").toString(),
                                                 QUrl::fromLocalFile(folder).toString()}));

        // The file was swapped for a link to somewhere else: nothing leaves.
        QVERIFY(QFile::remove(folder + "/a.txt"));
        QVERIFY(QFile::link("/etc/hostname", folder + "/a.txt"));
        catcher.Clear();
        QTest::mouseClick(Button(view.Row(id), "open"), Qt::LeftButton);
        QTest::mouseClick(Button(view.Row(id), "folder"), Qt::LeftButton);
        QCOMPARE(catcher.Opened(), QStringList());
    }

    // The system could not open the file: said over the window, the file kept.
    void failedOpenIsSaid()
    {
        Fixture f;
        f.window.show();
        const int id = f.Saved("b.txt", 1);
        catcher.SetEnd("exit 2");
        QTest::mouseClick(Button(f.view.Row(id), "open"), Qt::LeftButton);
        QMessageBox *box = nullptr;
        QTRY_VERIFY((box = f.window.findChild<QMessageBox *>()));
        QCOMPARE(box->text(), QStringLiteral("ファイルを開くプログラムを起動できませんでした: "
                                             "xdg-open が終了コード 2 で終わりました"));
        QVERIFY(box->isVisible() && !box->isModal());
        QCOMPARE(catcher.Opened(1), QStringList{QUrl::fromLocalFile(f.folder + "/b.txt").toString()});
        QVERIFY(QFile::exists(f.folder + "/b.txt"));
    }

    void runnableFileIsKeptOnlyWhenTheUserSaysSo_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("keep") << true;
        QTest::newRow("discard") << false;
    }
    void runnableFileIsKeptOnlyWhenTheUserSaysSo()
    {
        QFETCH(bool, keep);
        Fixture f;
        const int id = f.Saved("../../.config/autostart/evil.desktop", 10);
        QWidget *row = f.view.Row(id);
        // Saved under a hidden name that opens as nothing.
        QCOMPARE(f.manager.Entry(id)->State, TWVDownloadManager::Unconfirmed);
        QCOMPARE(QDir(f.folder).entryList(QDir::Files), QStringList());
        QVERIFY(f.view.isVisible());
        QVERIFY(!Button(row, "open")->isEnabled());
        QVERIFY(!Button(row, "keep")->isHidden());
        // The keyboard lands on the answer that keeps nothing.
        f.view.ShowView(true);
        QCOMPARE(f.view.focusWidget(), Button(row, "discard"));

        QTest::mouseClick(Button(row, keep ? "keep" : "discard"), Qt::LeftButton);
        QVERIFY(Button(row, "keep")->isHidden());
        QCOMPARE(QDir(f.folder).entryList(QDir::Files | QDir::Hidden),
                 keep ? QStringList{"evil.desktop"} : QStringList());
        if (keep) {
            QCOMPARE(QFileInfo(f.folder + "/evil.desktop").size(), 10);
            QVERIFY(Button(row, "open")->isEnabled());
        } else {
            QCOMPARE(Text(row, "status"), QString("失敗: 破棄しました"));
        }
    }

    void unansweredRunnableFileGoesWithTheProgram()
    {
        QTemporaryDir folder;
        {
            TWVDownloadManager manager;
            const int id = manager.Place("run.sh", folder.path()).Id;
            QFile file(manager.Entry(id)->SavedPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            manager.Finish(id, TWVDownloadManager::Done, QString());
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        }
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_MAIN(TestDownloadsView)
#include "tst_tdownloadsview.moc"
