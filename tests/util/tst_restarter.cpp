// Starting anew after the run: a start that fails says why instead of
// ending in silence, and a start that works runs the program asked for.

#include "util/restarter.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestRestarter : public QObject {
    Q_OBJECT
private slots:
    void startsOrSaysWhyNot()
    {
        QString error;
        QVERIFY(TRestarter::StartIfRequested(&error)); // nothing asked, nothing to fail
        QCOMPARE(error, QString());

        TRestarter::Request(QStringLiteral("/nonexistent/ZAB"), {});
        QVERIFY(!TRestarter::StartIfRequested(&error));
        QVERIFY2(error.startsWith(QStringLiteral("/nonexistent/ZAB: ")), qPrintable(error));
        QVERIFY(!TRestarter::Requested());

        QTemporaryDir dir;
        const QString marker = dir.filePath("started");
        TRestarter::Request(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), "touch '" + marker + "'"});
        QVERIFY(TRestarter::StartIfRequested(&error));
        QTRY_VERIFY(QFileInfo::exists(marker));
    }
};

QTEST_GUILESS_MAIN(TestRestarter)
#include "tst_restarter.moc"
