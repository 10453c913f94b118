// Only regular files are read, and never more than the limit: a FIFO must not
// block the reader, a link to an endless device must not fill the memory.

#include "util/regularfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestRegularFile : public QObject {
    Q_OBJECT
private slots:
    void readsByKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("truncated");
        QTest::newRow("regular") << "regular" << int(TRegularFileRead::Read) << QByteArray("abcdef") << false;
        QTest::newRow("link to regular") << "link" << int(TRegularFileRead::Read) << QByteArray("abcdef") << false;
        QTest::newRow("over the limit") << "large" << int(TRegularFileRead::Read) << QByteArray("0123456789") << true;
        QTest::newRow("empty") << "empty" << int(TRegularFileRead::Read) << QByteArray() << false;
        QTest::newRow("missing") << "missing" << int(TRegularFileRead::Missing) << QByteArray() << false;
        QTest::newRow("fifo") << "fifo" << int(TRegularFileRead::Failed) << QByteArray() << false;
        QTest::newRow("link to /dev/zero") << "zero" << int(TRegularFileRead::Failed) << QByteArray() << false;
        QTest::newRow("folder") << "folder" << int(TRegularFileRead::Failed) << QByteArray() << false;
    }

    void readsByKind()
    {
        QFETCH(QString, kind);
        QFETCH(int, outcome);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, truncated);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file"));
        auto write = [](const QString &to, const QByteArray &content) {
            QFile file(to);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        };
        if (kind == QLatin1String("regular"))
            write(path, "abcdef");
        else if (kind == QLatin1String("empty"))
            write(path, "");
        else if (kind == QLatin1String("large"))
            write(path, "0123456789ABCDEF");
        else if (kind == QLatin1String("link")) {
            write(dir.filePath(QStringLiteral("target")), "abcdef");
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("target")), path));
        } else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("file")));

        QElapsedTimer clock;
        clock.start();
        const TRegularFileRead read = ReadRegularFile(path, 10);
        QVERIFY2(clock.elapsed() < 2000, "the read waited");
        QCOMPARE(int(read.Outcome), outcome);
        QCOMPARE(read.Bytes, bytes);
        QCOMPARE(read.Truncated, truncated);
        // A failure says what is wrong; other outcomes have nothing to say.
        QCOMPARE(read.Error.isEmpty(), outcome != int(TRegularFileRead::Failed));
    }

    void readsFileWhoseSizeSaysNothing()
    {
        // Files of /proc are regular and say 0 bytes, yet hold text.
        const TRegularFileRead read = ReadRegularFile(QStringLiteral("/proc/self/status"), 1 << 20);
        QVERIFY(read.Ok());
        QVERIFY(read.Bytes.startsWith("Name:"));
        QVERIFY(read.Bytes.contains("\nPid:"));
    }
};

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
