#pragma once
// The program's settings and run-time status, the per-tab zoom memory, and the
// settings file that keeps them beside the executable.

#include <QString>

class QWidget;
class TIntList;

struct TOption {
    QString UserID;
    QString OpenTabs;
    bool BrowserUA = false;   // carried without use
    QString UserAgent;        // carried without use
    bool HideSideBar = false;
    bool HideADS = false;
    bool RevCarousel = false;
    bool RevProfTabs = false;
    int UseOSBrowser = 0;     // 0 new tab of ZAB, 1 system browser, else nowhere
    int RMenuType = 0;        // 0 engine menu + search item, 1 own menu, else none
    QString DownloadPath;
    int ColorScheme = 0;      // 0 follow the system, 1 light, 2 dark
    bool DisableGPU = false;
    int FreezeMinutes = 5;    // a hidden fixed tab is frozen after this, 0 never
    int DiscardMinutes = 30;  // and discarded after this, 0 never
};

struct TStatus {
    QString ZABCache;         // browser data folder beside the executable
};

extern TOption Options;
extern TStatus Status;
extern TIntList *ZoomStepList; // one remembered zoom step per fixed tab, -1 for none

// The executable's path with its extension replaced by ".ENV".
QString SettingsFilePath();

// Reads the settings file into the form's bounds, Options and ZoomStepList.
void LoadOptions(QWidget *form);

// Writes the form's bounds, Options and ZoomStepList into the settings file,
// keeping keys and sections it does not know. Returns false and fills error
// when the file could not be written; the old file is then left whole.
bool SaveOptions(QWidget *form, QString *error = nullptr);

// The same on a settings file at the given path.
void LoadOptionsFrom(QWidget *form, const QString &path);
bool SaveOptionsTo(QWidget *form, const QString &path, QString *error = nullptr);
