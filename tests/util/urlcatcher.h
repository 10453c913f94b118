#pragma once
// Stands in for the system's programs: a fake xdg-open, first on PATH while
// the catcher lives, logs every address handed to the system and exits with
// the code set (0: the hand-off worked).

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class UrlCatcher {
public:
    UrlCatcher() : FPath(qgetenv("PATH"))
    {
        SetEnd("exit 0");
        QFile script(FDir.filePath("xdg-open"));
        script.open(QIODevice::WriteOnly);
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n. '%2'\n")
                         .arg(FDir.filePath("log"), FDir.filePath("code"))
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(FDir.path()) + ":" + FPath);
    }
    ~UrlCatcher() { qputenv("PATH", FPath); }

    // How the fake ends, as shell commands: "exit 4", "sleep 9; exit 0".
    void SetEnd(const QByteArray &commands)
    {
        QFile f(FDir.filePath("code"));
        f.open(QIODevice::WriteOnly);
        f.write(commands + "\n");
    }
    // No xdg-open on PATH at all (the fake's folder alone on it) until Restore().
    void Remove()
    {
        QFile::rename(FDir.filePath("xdg-open"), FDir.filePath("xdg-open.off"));
        qputenv("PATH", QFile::encodeName(FDir.path()));
    }
    void Restore()
    {
        QFile::rename(FDir.filePath("xdg-open.off"), FDir.filePath("xdg-open"));
        qputenv("PATH", QFile::encodeName(FDir.path()) + ":" + FPath);
    }

    // What was handed over, once `count` hand-offs came; with a count of 0, a
    // moment is left for one that should not come.
    QStringList Opened(int count = 0) const
    {
        if (count == 0)
            QTest::qWait(150);
        else
            (void)QTest::qWaitFor([&] { return Read().size() >= count; }, 5000);
        return Read();
    }
    void Clear() { QFile::remove(FDir.filePath("log")); }

private:
    QStringList Read() const
    {
        QFile f(FDir.filePath("log"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir FDir;
    QByteArray FPath;
};
