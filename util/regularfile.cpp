#include "util/regularfile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString Text(const char *source)
{
    return QCoreApplication::translate("RegularFile", source);
}

QString NotRegular(mode_t mode)
{
    if (S_ISDIR(mode))
        return Text(QT_TRANSLATE_NOOP("RegularFile", "フォルダです (ファイルではありません)"));
    if (S_ISFIFO(mode))
        return Text(QT_TRANSLATE_NOOP("RegularFile", "名前付きパイプです (通常のファイルではありません)"));
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Text(QT_TRANSLATE_NOOP("RegularFile", "デバイスです (通常のファイルではありません)"));
    return Text(QT_TRANSLATE_NOOP("RegularFile", "通常のファイルではありません"));
}
}

TRegularFileRead ReadRegularFile(const QString &path, qint64 limit)
{
    TRegularFileRead result;
    const QByteArray name = QFile::encodeName(path);
    // The kind is checked before opening: opening some devices does something.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return result;
        result.Outcome = TRegularFileRead::Failed;
        result.Error = QString::fromLocal8Bit(std::strerror(errno));
        return result;
    }
    result.Outcome = TRegularFileRead::Failed;
    if (!S_ISREG(info.st_mode)) {
        result.Error = NotRegular(info.st_mode);
        return result;
    }
    // Without blocking, and checked again on what was opened: the path may
    // have been replaced in between.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.Error = QString::fromLocal8Bit(std::strerror(errno));
        return result;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.Error = NotRegular(info.st_mode);
        ::close(fd);
        return result;
    }
    // One byte past the limit tells a file that holds more.
    result.Bytes.resize(qMin<qint64>(qMax<qint64>(info.st_size, 0), limit) + 1);
    qint64 got = 0;
    while (got <= limit) {
        if (got == result.Bytes.size())
            result.Bytes.resize(qMin<qint64>(result.Bytes.size() * 2, limit + 1));
        const ssize_t n = ::read(fd, result.Bytes.data() + got, size_t(result.Bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.Error = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            result.Bytes.clear();
            return result;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    result.Truncated = got > limit;
    result.Bytes.resize(qMin(got, limit));
    result.Outcome = TRegularFileRead::Read;
    return result;
}
