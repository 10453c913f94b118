#include "main/tsettingssession.h"

#include "main/telluser.h"
#include "settings/tsettingssaver.h"
#include "util/zabdatalocation.h"

#include <QMessageBox>
#include <QWidget>

TSettingsSession::TSettingsSession(QWidget *window, const QString &path, int saveDelayMs)
    : FWindow(window), FPath(path)
{
    // Changed settings reach the file soon, whatever ends the program later.
    FSaver = new TSettingsSaver(saveDelayMs, [this](QString *error) {
        return SaveOptionsTo(FWindow, FOptions, FZoomSteps, FPath, error);
    }, this);
    connect(FSaver, &TSettingsSaver::Failed, this, &TSettingsSession::SaveFailed);
}

void TSettingsSession::Load()
{
    FOptions = TOption();
    FStatus = TStatus();
    FZoomSteps.Clear();
    FZoomSteps.SetCount(9);
    FStatus.ZABCache = ZabDataLocation().DataDir + QStringLiteral("/ZABCache");
    QString error;
    if (!LoadOptionsFrom(FWindow, FOptions, FZoomSteps, FPath, &error)) {
        FUnreadable = true;
        // Said at once, not only at the end when the settings cannot be kept.
        TellUser(FWindow, error + QLatin1Char('\n')
                              + tr("このファイルが読めるようになるまで、設定は保存されません。"));
    }
}

void TSettingsSession::RequestSave()
{
    FSaver->Request();
}

void TSettingsSession::CancelSave()
{
    FSaver->Cancel();
}

void TSettingsSession::SaveFailed(const QString &error)
{
    // An unreadable file was said to be kept as it is at the start.
    if (FUnreadable)
        return;
    // Said once for the same reason, not at every change.
    if (error == FLastSaveError || FUnattended) {
        qWarning("%s", qPrintable(error));
        return;
    }
    FLastSaveError = error;
    TellUser(FWindow, error);
}

void TSettingsSession::SaveAtClose()
{
    QString error;
    if (SaveOptionsTo(FWindow, FOptions, FZoomSteps, FPath, &error))
        return;
    qWarning("%s", qPrintable(error));
    if (!FUnattended)
        QMessageBox::warning(FWindow, FWindow->windowTitle(), error);
}
