#pragma once
// The settings of one run: read at the start, changed by the settings dialog
// and the zoom, written a moment after each change and once more at the
// close. Tabs, their popups and the dialog are handed the values it owns.
// A failure to read or write reaches the user: in a message over the window,
// or, with nobody there to answer, on stderr only.

#include "controls/tintlist.h"
#include "settings/zabopst.h"

#include <QObject>
#include <QString>

class QWidget;
class TSettingsSaver;

class TSettingsSession : public QObject {
    Q_OBJECT
public:
    // `window` is the one whose bounds the file keeps and over which failures
    // are said; `path` is the settings file.
    explicit TSettingsSession(QWidget *window, const QString &path = SettingsFilePath(),
                              int saveDelayMs = 1000);

    TOption &Options() { return FOptions; }
    TStatus &Status() { return FStatus; }
    // One remembered zoom step per fixed tab, -1 for none.
    TIntList &ZoomSteps() { return FZoomSteps; }

    // The defaults, then the file. A file that cannot be read is said at once
    // and is not written over in this run.
    void Load();
    // Something changed: written after a quiet moment.
    void RequestSave();
    // The close writes the settings itself; nothing asked for before is written.
    void CancelSave();
    // The last write, at the close. A failure is said and the close goes on:
    // a window that cannot be closed would be worse than settings not kept.
    void SaveAtClose();
    // Nobody is there to answer: failures go to stderr only.
    void SetUnattended() { FUnattended = true; }

private:
    void SaveFailed(const QString &error);

    QWidget *FWindow;
    QString FPath;
    TOption FOptions;
    TStatus FStatus;
    TIntList FZoomSteps;
    TSettingsSaver *FSaver;
    QString FLastSaveError;
    bool FUnreadable = false; // said at the start: no save can succeed
    bool FUnattended = false;
};
