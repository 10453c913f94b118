// A settings file that cannot be read or written is said to the user, and
// only as often as it helps: an unreadable file once, at the start (it is
// never written over); a failing write once for the same reason, not at each
// change; with nobody there to answer, in the log only.

#include "main/tsettingssession.h"
#include "settings/tsettingssaver.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

QStringList Messages(const QWidget &window)
{
    QStringList texts;
    for (const QMessageBox *box : window.findChildren<QMessageBox *>())
        texts << box->text();
    return texts;
}

} // namespace

class TestTSettingsSession : public QObject {
    Q_OBJECT
private slots:
    void failuresAreSaidOnce_data()
    {
        QTest::addColumn<bool>("unreadableAtStart");
        QTest::addColumn<bool>("unattended");
        QTest::addColumn<int>("saidAtStart");
        QTest::addColumn<int>("saidInAll");
        QTest::newRow("unreadable from the start") << true << false << 1 << 1;
        QTest::newRow("unwritable later") << false << false << 0 << 1;
        QTest::newRow("unwritable later, nobody there") << false << true << 0 << 0;
    }
    void failuresAreSaidOnce()
    {
        QFETCH(bool, unreadableAtStart);
        QFETCH(bool, unattended);
        QFETCH(int, saidAtStart);
        QFETCH(int, saidInAll);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A folder where the file should be: it can be neither read nor written.
        const QString path = dir.filePath(QStringLiteral("ZAB.ENV"));
        const QString kept = path + QStringLiteral("/keep.txt");
        if (unreadableAtStart)
            QVERIFY(QDir().mkpath(path));
        QWidget window;
        TSettingsSession session(&window, path, 0);
        session.Load();
        const QStringList atStart = Messages(window);
        QCOMPARE(atStart.size(), saidAtStart);
        if (saidAtStart) {
            QVERIFY(atStart.first().contains(path));
            QVERIFY(atStart.first().contains(QStringLiteral("設定は保存されません")));
        }
        if (unattended)
            session.SetUnattended();
        if (!unreadableAtStart)
            QVERIFY(QDir().mkpath(path));
        QFile marker(kept);
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();

        QSignalSpy failed(session.findChild<TSettingsSaver *>(), &TSettingsSaver::Failed);
        for (int change = 1; change <= 3; ++change) {
            session.RequestSave();
            QVERIFY(failed.wait());
        }
        QCOMPARE(Messages(window).size(), saidInAll);
        QCOMPARE(QDir(path).entryList(QDir::Files), QStringList{QStringLiteral("keep.txt")});
    }
};

QTEST_MAIN(TestTSettingsSession)
#include "tst_tsettingssession.moc"
