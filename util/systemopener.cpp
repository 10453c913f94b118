#include "util/systemopener.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace {
QString HandOffProgram(const QUrl &target)
{
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!xdgOpen.isEmpty() || target.isLocalFile())
        return xdgOpen;
    // $BROWSER is a list of browsers separated by colons; the first one found.
    const QStringList browsers = qEnvironmentVariable("BROWSER").split(QLatin1Char(':'),
                                                                      Qt::SkipEmptyParts);
    for (const QString &browser : browsers) {
        const QString found = QFileInfo(browser).isAbsolute()
                                  ? (QFileInfo(browser).isExecutable() ? browser : QString())
                                  : QStandardPaths::findExecutable(browser);
        if (!found.isEmpty())
            return found;
    }
    return {};
}
} // namespace

TSystemOpener *TSystemOpener::Open(const QUrl &target)
{
    return new TSystemOpener(target);
}

TSystemOpener::TSystemOpener(const QUrl &target)
{
    FProgram = HandOffProgram(target);
    if (FProgram.isEmpty()) {
        // Answered from the event loop, so that the caller can connect first.
        QTimer::singleShot(0, this, [this] {
            Answer(false, tr("xdg-open が見つかりません"));
            deleteLater();
        });
        return;
    }
    FProcess = new QProcess(this);
    FProcess->setProgram(FProgram);
    FProcess->setArguments({target.toString(QUrl::FullyEncoded)});
    FProcess->setStandardInputFile(QProcess::nullDevice());
    FProcess->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(FProcess, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        Answer(false, FProcess->errorString());
        deleteLater();
    });
    connect(FProcess, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit)
            Answer(false, tr("%1 が異常終了しました").arg(QFileInfo(FProgram).fileName()));
        else if (code != 0)
            Answer(false, tr("%1 が終了コード %2 で終わりました")
                              .arg(QFileInfo(FProgram).fileName())
                              .arg(code));
        else
            Answer(true);
        deleteLater();
    });
    FSettle = new QTimer(this);
    FSettle->setSingleShot(true);
    connect(FSettle, &QTimer::timeout, this, [this] { Answer(true); });
    FSettle->start(SettleMs);
    FProcess->start();
}

void TSystemOpener::Answer(bool opened, const QString &reason)
{
    if (FAnswered)
        return;
    FAnswered = true;
    if (FSettle)
        FSettle->stop();
    if (opened)
        emit Opened();
    else
        emit Failed(reason);
}
