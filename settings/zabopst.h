#pragma once
// The program's settings and run-time status, and the settings file that
// keeps them with the per-tab zoom memory. The main window owns one of each
// and hands them, or the values, to what needs them.

#include <QString>

class QWidget;
class TIntList;

struct TOption {
    QString UserID;
    QString OpenTabs;
    bool BrowserUA = false;   // carried without use
    QString UserAgent;        // one line; empty: the engine's own, as the Chrome it is
    bool HideSideBar = false;
    bool HideADS = false;
    bool RevCarousel = false;
    bool RevProfTabs = false;
    int UseOSBrowser = 0;     // 0 new tab of ZAB, 1 system browser, else nowhere
    int RMenuType = 0;        // 0 engine menu + search item, 1 own menu, else none
    QString DownloadPath;
    int ColorScheme = 0;      // 0 follow the system, 1 light, 2 dark
    bool DisableGPU = false;
    // Page adjustments beyond the first four, each off unless chosen.
    bool HideGrok = false;        // Grok's entries and buttons
    bool HideWhoToFollow = false; // the right column's follow, trend and offer cards
    bool FollowingTab = false;    // home opens on "Following"
    bool HideCounts = false;      // view and engagement counts
    int FreezeMinutes = 5;    // a hidden fixed tab is frozen after this, 0 never
    int DiscardMinutes = 30;  // and discarded after this, 0 never
};

struct TStatus {
    QString ZABCache;         // browser data folder
};

// The executable's name with ".ENV" for an extension, in the folder that
// ZabDataLocation() chose for the settings.
QString SettingsFilePath();

// Reads the settings file into the form's bounds, options and zoomSteps (one
// remembered zoom step per fixed tab, -1 for none, as many as it counts).
// A file that exists but cannot be read gives the defaults, returns false and
// fills error; SaveOptions then refuses to write over it.
bool LoadOptions(QWidget *form, TOption &options, TIntList &zoomSteps, QString *error = nullptr);

// Writes the form's bounds, options and zoomSteps into the settings file,
// keeping keys and sections it does not know. Returns false and fills error
// when the file could not be written; the old file is then left whole.
bool SaveOptions(QWidget *form, const TOption &options, const TIntList &zoomSteps,
                 QString *error = nullptr);

// The same on a settings file at the given path.
bool LoadOptionsFrom(QWidget *form, TOption &options, TIntList &zoomSteps, const QString &path,
                     QString *error = nullptr);
bool SaveOptionsTo(QWidget *form, const TOption &options, const TIntList &zoomSteps,
                   const QString &path, QString *error = nullptr);
