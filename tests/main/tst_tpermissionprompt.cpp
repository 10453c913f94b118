#include "main/tpermissionprompt.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// What the engine was told, per request.
struct Told {
    int Calls = 0;
    bool Grant = false;
    bool Remembered = false;
};

} // namespace

class tst_TPermissionPrompt : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<TPermissionStore> store;
    std::unique_ptr<QWidget> owner;

    TWVPermissionRequest Request(Told *told, TPermissionKind kind = TPermissionKind::Notifications,
                                 const QString &origin = "https://x.com")
    {
        return TWVPermissionRequest(QUrl(origin), kind, store.get(), [told](bool grant, bool remembered) {
            ++told->Calls;
            told->Grant = grant;
            told->Remembered = remembered;
        });
    }

    TPermissionStore::Decision Remembered(TPermissionKind kind = TPermissionKind::Notifications)
    {
        return store->Lookup(QUrl("https://x.com"), kind);
    }

private slots:
    void init()
    {
        QFile::remove(dir.filePath("permissions.json"));
        store = std::make_unique<TPermissionStore>(dir.filePath("permissions.json"));
        owner = std::make_unique<QWidget>();
        owner->resize(400, 300);
        owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
    }

    void cleanup()
    {
        owner.reset();
        store.reset();
    }

    void namesTheSiteAndWhatItWants()
    {
        Told told;
        TPermissionPrompt *prompt =
            TPermissionPrompt::Ask(Request(&told, TPermissionKind::CameraAndMicrophone, "https://X.com:443/i/spaces"), owner.get());
        QCOMPARE(prompt->windowTitle(), QStringLiteral("サイトの許可 - https://x.com"));
        QVERIFY(prompt->Question().contains(QStringLiteral("https://x.com")));
        QVERIFY(prompt->Question().contains(QStringLiteral("カメラとマイクの使用")));
        QCOMPARE(prompt->AllowButton()->text(), QStringLiteral("許可"));
        QCOMPARE(prompt->BlockButton()->text(), QStringLiteral("ブロック"));
        QVERIFY(!prompt->isModal());
        QTRY_COMPARE(QApplication::focusWidget(), prompt->BlockButton());
        QCOMPARE(told.Calls, 0); // waits for the user
        delete prompt;
    }

    void answers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("grant");
        QTest::addColumn<bool>("remembered");
        QTest::newRow("allow") << "allow" << true << true;
        QTest::newRow("block") << "block" << false << true;
        QTest::newRow("escape") << "escape" << false << false;
        QTest::newRow("close box") << "close" << false << false;
        QTest::newRow("tab closed") << "owner gone" << false << false;
    }

    void answers()
    {
        QFETCH(QString, how);
        QFETCH(bool, grant);
        QFETCH(bool, remembered);
        Told told;
        QPointer<TPermissionPrompt> prompt = TPermissionPrompt::Ask(Request(&told), owner.get());
        if (how == "allow" || how == "block") {
            // A click or key the moment the prompt appears was meant for
            // what was there before: it answers nothing.
            QTest::mouseClick(how == "allow" ? prompt->AllowButton() : prompt->BlockButton(),
                              Qt::LeftButton);
            QTest::keyClick(prompt->BlockButton(), Qt::Key_Space);
            QCOMPARE(told.Calls, 0);
            QTest::qWait(TPermissionPrompt::InputGuardMs);
        }
        if (how == "allow")
            QTest::mouseClick(prompt->AllowButton(), Qt::LeftButton);
        else if (how == "block")
            QTest::mouseClick(prompt->BlockButton(), Qt::LeftButton);
        else if (how == "escape")
            QTest::keyClick(prompt->BlockButton(), Qt::Key_Escape);
        else if (how == "close")
            prompt->close();
        else
            owner.reset();
        // Settled at once, inside the user's action, not later.
        QCOMPARE(told.Calls, 1);
        QCOMPARE(told.Grant, grant);
        QCOMPARE(told.Remembered, remembered);
        QCOMPARE(Remembered(), !remembered ? TPermissionStore::Decision::None
                               : grant     ? TPermissionStore::Decision::Allow
                                           : TPermissionStore::Decision::Block);
        QTRY_VERIFY(prompt.isNull());
    }

    void oneQuestionForRepeatedRequests()
    {
        Told first, second, camera;
        TPermissionPrompt *prompt = TPermissionPrompt::Ask(Request(&first), owner.get());
        QCOMPARE(TPermissionPrompt::Ask(Request(&second), owner.get()), prompt);
        TPermissionPrompt *other = TPermissionPrompt::Ask(Request(&camera, TPermissionKind::Camera), owner.get());
        QVERIFY(other != prompt);
        QTest::qWait(TPermissionPrompt::InputGuardMs);
        QTest::mouseClick(prompt->AllowButton(), Qt::LeftButton);
        QCOMPARE(first.Calls, 1);
        QCOMPARE(second.Calls, 1);
        QVERIFY(second.Grant);
        QCOMPARE(camera.Calls, 0);
        QTest::keyClick(other->BlockButton(), Qt::Key_Escape);
        QCOMPARE(camera.Calls, 1);
        QVERIFY(!camera.Grant);
    }
};

QTEST_MAIN(tst_TPermissionPrompt)
#include "tst_tpermissionprompt.moc"
