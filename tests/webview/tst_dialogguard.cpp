// Dialogs run in loops of their own that can be ended from outside; whoever
// waits for them hears of it only once the loop has returned, inner loops of
// other owners included.

#include "webview/tdialogguard.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

class TestDialogGuard : public QObject {
    Q_OBJECT

    static QDialog *dialog()
    {
        // Has no parent, so the test that asks for the dialog must delete it.
        auto *d = new QDialog;
        d->resize(120, 60);
        return d;
    }

private slots:
    void refusedDialogEndsBeforeTheWaiterRuns()
    {
        QObject owner, context;
        QStringList log;
        QScopedPointer<QDialog> shown(dialog());
        // Run does not return while the dialog is open, so whatever has to happen meanwhile is
        // queued on a timer beforehand.
        QTimer::singleShot(100, [&] {
            QVERIFY(shown->isVisible());
            QVERIFY(!shown->isModal());
            QVERIFY(TDialogGuard::IsOpen(&owner));
            TDialogGuard::Refuse(&owner);
            // This still runs inside the dialog's loop. The waiter is registered after the refusal
            // but before Run has returned, and must not be called until it has.
            TDialogGuard::WhenClosed(&owner, &context, [&] {
                log << QStringLiteral("waiter, open %1").arg(TDialogGuard::IsOpen(&owner));
            });
        });
        const int result = TDialogGuard::Run(&owner, shown.data());
        log << QStringLiteral("returned %1").arg(result);
        QTRY_COMPARE(log.size(), 2);
        // The 0 after "returned" is QDialog::Rejected; the 0 after "open" shows that the owner's
        // dialog no longer counts as open when the waiter runs.
        QCOMPARE(log, (QStringList{"returned 0", "waiter, open 0"}));

        // Later dialogs of that owner answer at once, unseen.
        QScopedPointer<QDialog> next(dialog());
        QElapsedTimer clock;
        clock.start();
        QTimer safety; // answers a dialog that was wrongly shown
        safety.callOnTimeout([&] { next->accept(); });
        safety.start(2000);
        QCOMPARE(TDialogGuard::Run(&owner, next.data()), int(QDialog::Rejected));
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(!next->isVisible());
        // Stopped before the dialog is used again, so that only the 50 ms timer below can answer
        // it.
        safety.stop();
        // Another owner's dialog is still shown and answered.
        QObject other;
        QTimer::singleShot(50, [&] { next->accept(); });
        // A refusal holds for its owner only: the very dialog turned down above is shown and
        // accepted here.
        QCOMPARE(TDialogGuard::Run(&other, next.data()), int(QDialog::Accepted));
    }

    // Dialog b runs in a loop nested inside that of a. Refusing a hides its dialog at once, but
    // its Run cannot return before the inner one does. So b is answered and returns 1 first, then
    // a returns 0, and only then do the waiters run.
    void waiterSeesTheOuterLoopReturnAfterAnInnerOne()
    {
        QObject a, b, context;
        QStringList log;
        QScopedPointer<QDialog> outer(dialog()), inner(dialog());
        QTimer::singleShot(50, [&] {
            // Another page shows a dialog while the first one waits.
            QTimer::singleShot(50, [&] {
                TDialogGuard::Refuse(&a);
                TDialogGuard::WhenClosed(&a, &context, [&] { log << "waiter a"; });
                // Without an owner the waiter waits for the dialogs of all owners, b included.
                TDialogGuard::WhenClosed(nullptr, &context, [&] { log << "waiter all"; });
                QVERIFY(!outer->isVisible());
                QTimer::singleShot(200, [&] {
                    log << "answer b";
                    inner->accept();
                });
            });
            log << QStringLiteral("b %1").arg(TDialogGuard::Run(&b, inner.data()));
        });
        log << QStringLiteral("a %1").arg(TDialogGuard::Run(&a, outer.data()));
        QTRY_COMPARE(log.size(), 5);
        QCOMPARE(log, (QStringList{"answer b", "b 1", "a 0", "waiter a", "waiter all"}));
    }

    void waiterWhoseContextWentIsDropped()
    {
        QObject owner;
        bool called = false;
        auto *context = new QObject;
        QScopedPointer<QDialog> shown(dialog());
        QTimer::singleShot(50, [&] {
            TDialogGuard::WhenClosed(&owner, context, [&] { called = true; });
            // The context goes while the dialog is still open, so the waiter is already registered
            // but has not been called.
            delete context;
            shown->reject();
        });
        TDialogGuard::Run(&owner, shown.data());
        // Gives a late call time to arrive; checking at once could miss it.
        QTest::qWait(100);
        QVERIFY(!called);
    }

    void dialogDeletedUnderTheLoopEndsIt()
    {
        QObject owner;
        // A QPointer, because the timer deletes the dialog itself; a scoped pointer would delete
        // it a second time.
        QPointer<QDialog> shown = dialog();
        QTimer::singleShot(50, [&] { delete shown.data(); });
        // Deletion counts as a rejection: Run has to return without touching the dialog again.
        QCOMPARE(TDialogGuard::Run(&owner, shown.data()), int(QDialog::Rejected));
        QVERIFY(!TDialogGuard::IsOpen());
    }

    // Last: refusing everybody is for the end of the program.
    void refusingEverybody()
    {
        QObject a, b;
        QScopedPointer<QDialog> shown(dialog()), later(dialog());
        QTimer::singleShot(50, [&] { TDialogGuard::Refuse(); });
        QCOMPARE(TDialogGuard::Run(&a, shown.data()), int(QDialog::Rejected));
        // Owner b was never named and has shown no dialog, yet the refusal without an owner covers
        // it.
        QVERIFY(TDialogGuard::Refused(&b));
        QCOMPARE(TDialogGuard::Run(&b, later.data()), int(QDialog::Rejected));
        QVERIFY(!later->isVisible());
    }
};

QTEST_MAIN(TestDialogGuard)
#include "tst_dialogguard.moc"
