// A window's permission questions in turn: one prompt at a time, a hidden
// tab's request once the tab is shown, a closed tab's refused "not now".

#include "main/tpermissionprompt.h"
#include "main/tpermissionqueue.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
struct Told {
    int Calls = 0;
    bool Grant = false;
};
}

class tst_TPermissionQueue : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<TPermissionStore> store;
    std::unique_ptr<QWidget> window;
    QWidget *shown = nullptr;
    QWidget *hidden = nullptr;

    TWVPermissionRequest Request(Told *told, TPermissionKind kind)
    {
        return TWVPermissionRequest(QUrl("https://x.com"), kind, store.get(),
                                    [told](bool grant, bool) {
                                        ++told->Calls;
                                        told->Grant = grant;
                                    });
    }

    static QList<TPermissionPrompt *> Prompts()
    {
        QList<TPermissionPrompt *> open;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *prompt = qobject_cast<TPermissionPrompt *>(w); prompt && prompt->isVisible())
                open << prompt;
        return open;
    }

private slots:
    void init()
    {
        QFile::remove(dir.filePath("permissions.json"));
        store = std::make_unique<TPermissionStore>(dir.filePath("permissions.json"));
        window = std::make_unique<QWidget>();
        shown = new QWidget(window.get());
        hidden = new QWidget(window.get());
        hidden->hide();
        window->resize(400, 300);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        window.reset();
        store.reset();
    }

    void oneAtATimeThenTheHiddenTabsOnceShown()
    {
        Told camera, microphone, fromBehind;
        TPermissionQueue *queue = TPermissionQueue::For(shown);
        QCOMPARE(TPermissionQueue::For(hidden), queue);
        queue->Add(Request(&fromBehind, TPermissionKind::Geolocation), hidden);
        queue->Add(Request(&camera, TPermissionKind::Camera), shown);
        queue->Add(Request(&microphone, TPermissionKind::Microphone), shown);
        QCOMPARE(Prompts().size(), 1);
        QVERIFY(queue->Current()->Question().contains(QStringLiteral("カメラの使用")));
        QTest::qWait(TPermissionPrompt::InputGuardMs);
        QTest::mouseClick(queue->Current()->AllowButton(), Qt::LeftButton);
        QCOMPARE(camera.Calls, 1);
        QVERIFY(camera.Grant);
        // The next in turn; the hidden tab's still waits.
        QTRY_VERIFY(queue->Current()
                    && queue->Current()->Question().contains(QStringLiteral("マイクの使用")));
        QCOMPARE(Prompts().size(), 1);
        QTest::keyClick(queue->Current()->BlockButton(), Qt::Key_Escape);
        QCOMPARE(microphone.Calls, 1);
        QTest::qWait(100);
        QVERIFY(!queue->Current());
        QCOMPARE(fromBehind.Calls, 0);
        shown->hide();
        hidden->show();
        QTRY_VERIFY(queue->Current()
                    && queue->Current()->Question().contains(QStringLiteral("位置情報の利用")));
        // Its tab closed: "not now".
        delete hidden;
        QCOMPARE(fromBehind.Calls, 1);
        QVERIFY(!fromBehind.Grant);
    }
};

QTEST_MAIN(tst_TPermissionQueue)
#include "tst_tpermissionqueue.moc"
