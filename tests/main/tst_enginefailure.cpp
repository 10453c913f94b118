// A browser environment that cannot start: tabs stop waiting for it, report
// the failure with their name, drop their address and stay usable.

#include "controls/tintlist.h"
#include "main/tedgsheet.h"
#include "settings/zabopst.h"
#include "webview/twvbrowser.h"
#include "webview/twvloader.h"

#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

class TestEngineFailure : public QObject {
    Q_OBJECT
    // The settings handed to the tabs, as no file gives them.
    TOption Options;
    TIntList ZoomStepList;
    QString errorBoxText() const
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
                return box->text();
        return QString();
    }

private slots:
    void tabsOfAFailedEnvironmentTurnReadyWithoutABrowser_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("fixed tab") << "通知";
        QTest::newRow("ad-hoc tab") << "";
    }
    void tabsOfAFailedEnvironmentTurnReadyWithoutABrowser()
    {
        QFETCH(QString, name);
        TWVLoader loader;
        // A data folder that can never be made.
        loader.UserDataFolder = "/proc/zab-no-such-folder/ZABCache";
        QSignalSpy failed(&loader, &TWVLoader::OnInitializationError);
        loader.StartWebView2();

        QTabWidget pages;
        auto *sheet = new TEDGSheet(&pages, Options, ZoomStepList, &loader);
        sheet->FTabName = name;
        sheet->setPageControl(&pages);
        sheet->Loaded(); // must come back although the environment never arrives
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY(loader.InitializationError());
        QVERIFY(sheet->Ready());
        QVERIFY(!sheet->WVB()->Initialized());
        QTRY_VERIFY(errorBoxText().startsWith("ブラウザエンジン 初期化エラー: [" + name + "] "));

        sheet->NavigateTo("https://x.com/home"); // ignored without a browser
        QVERIFY(sheet->PendingURL().isEmpty());
        QVERIFY(sheet->WVB()->Source().isEmpty());
        delete sheet;
    }
};

QTEST_MAIN(TestEngineFailure)
#include "tst_enginefailure.moc"
