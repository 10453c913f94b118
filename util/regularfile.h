#pragma once
// Reads the files that the user or another program may have put in place
// (the settings file, the permission answers, ZAB.css and ZAB.js): only a
// regular file, or a link to one, and never more than a limit. A FIFO would
// block the reader until someone writes to it, a device such as /dev/zero
// never ends, and neither has a size to check beforehand.

#include <QByteArray>
#include <QString>

struct TRegularFileRead {
    enum Result { Missing, Read, Failed };
    Result Outcome = Missing;
    QByteArray Bytes;       // at most the limit
    bool Truncated = false; // the file holds more than the limit
    QString Error;          // why it failed, for the user

    bool Ok() const { return Outcome == Read; }
};

TRegularFileRead ReadRegularFile(const QString &path, qint64 limit);
