// Freed heap goes back to the system once trimmed, and requests in a burst
// trim once, however long the burst goes on only so long.

#include "util/memorytrim.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// Resident anonymous memory of this process, in KiB.
qint64 residentAnonKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').first().toLongLong();
    return -1;
}

} // namespace

class TestMemoryTrim : public QObject {
    Q_OBJECT
private slots:
    void freedHeapIsHandedBack()
    {
#if !defined(__GLIBC__)
        QSKIP("only the GNU C library keeps freed pages and trims them");
#endif
        // Many small blocks, as a browser's heap holds them: freed, they stay
        // with the process, below one block that is still in use at the top.
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int i = 0; i < 200000; ++i) {
            blocks.emplace_back(new char[1000]);
            blocks.back()[0] = char(i);
            blocks.back()[999] = char(i);
        }
        auto top = std::make_unique<char[]>(1000);
        top[0] = 1;
        blocks.clear();
        const qint64 before = residentAnonKib();
        QVERIFY(TMemoryTrim::ReleaseFreeMemory());
        const qint64 after = residentAnonKib();
        QVERIFY2(before - after > 100 * 1024,
                 qPrintable(QStringLiteral("%1 KiB -> %2 KiB").arg(before).arg(after)));
    }

    void burstTrimsOnceAndNotForever()
    {
        TMemoryTrim trim;
        trim.DelayMs = 100;
        trim.MaxWaitMs = 600;
        QSignalSpy trimmed(&trim, &TMemoryTrim::Trimmed);

        for (int i = 0; i < 20; ++i)
            trim.Request();
        QVERIFY(trim.Pending());
        QTRY_COMPARE(trimmed.size(), 1);
        QTest::qWait(300);
        QCOMPARE(trimmed.size(), 1);

        // Requests that never pause still trim, within the longest wait.
        QElapsedTimer clock;
        clock.start();
        while (trimmed.size() < 2 && clock.elapsed() < 3000) {
            trim.Request();
            QTest::qWait(20);
        }
        QCOMPARE(trimmed.size(), 2);
        QVERIFY2(clock.elapsed() < 1200, qPrintable(QString::number(clock.elapsed())));
    }
};

QTEST_MAIN(TestMemoryTrim)
#include "tst_memorytrim.moc"
