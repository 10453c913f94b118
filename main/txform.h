#pragma once
// The main window: the table of section tabs, the operations on tabs, the
// commands of the function keys, top bar and tab menu, and the orderly start
// and shutdown around the settings file. It coordinates: the engine's start,
// zoom, full screen, the focus and the notifications' tabs are classes of
// their own.

#include "main/tsettingssession.h"

#include <QMainWindow>
#include <QStringList>

namespace Ui {
class TXFORM;
}
class QTimer;
class QUrl;
class TEDGSheet;
class TFindBar;
class TFullScreen;
class TPageFocus;
class TTabHandOff;
class TTabMenu;
class TTabPages;
class TTabZoom;
class TUnreadIndicator;
class TMemoryTrim;
class TTabSleeper;
class TNavUnreadReader;
class TTabStarter;
class TWVBrowser;
class TWVLoader;

class TXFORM : public QMainWindow {
    Q_OBJECT
public:
    // The tabs' browsers start in the loader's environment, which outlives
    // the window.
    explicit TXFORM(TWVLoader *Loader, QWidget *parent = nullptr);
    ~TXFORM() override;

    // Start-up, shutdown and the tab table. FormCreate runs once, after the
    // window is made (it may run the first-run settings dialog).
    void FormCreate();
    void FormCloseQuery(bool &CanClose);
    // Closes the orderly way with nobody there to answer (a signal, the end
    // of the session): a failure to save is logged, not put in a message box.
    void CloseUnattended();
    void BuildTabTable();
    void LoadPageRules();
    void CreateEDGSheet(int TabIDX);
    void OpenFirstTabSheets();
    TEDGSheet *OpenAdHocTab(const QString &URL);
    // The same, left behind the active tab.
    TEDGSheet *OpenBackgroundTab(const QString &URL);
    TWVBrowser *ActiveBrowser() const;
    TEDGSheet *ActiveSheet() const;
    bool DeleteActiveTabSheet();
    void DeleteAllTabSheets();
    void ReMakeAllTabSheets();
    void PBASEChange();
    void CustomPanelOpen();
    // Brings the window forward on the tab of the site whose notification
    // the user clicked.
    void ShowNotificationSender(const QUrl &origin);
    // Un-minimised, shown, raised and active.
    void BringForward();
    // Opens addresses given from outside (the command line, another start):
    // X's in their section's tab or a new tab, others where links go; what
    // cannot be opened is reported on stderr.
    void OpenAddresses(const QStringList &addresses);
    // Asks whether to restart now for settings that act only at the next
    // start; true when the window is closing, to start anew or otherwise.
    bool OfferRestart();

    // Function keys and tab commands.
    void FuncKeyClick(QObject *Sender, int Key);
    void PBASEContextPopup(const QPoint &MousePos);
    void rsbReLoadClick();
    void rsbCloseClick();
    void rsbPostClick();
    void rsbCustClick();
    void CopyTABURLToClip();
    void OpenTABwithOSBrowser();
    void OpenAndDelTABwithOSBrowser();

    // Window chrome, zoom and full screen.
    void rsbZoomUPClick();
    void rsbZoomDNClick();
    void rsbFullSCRClick();
    void ToggleFullScreen();
    void WVBContainsFullScreenElementChanged();
    void MoveFocusToEDG();

    QStringList TABList;
    QStringList URLList;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void SetUpTopBar();
    // A tab of the section TabIDX (-1: an ad-hoc tab), wired and added to
    // the tab widget, not yet active.
    TEDGSheet *NewSheet(int TabIDX, const QString &name, const QString &caption);
    void SetUpDailyUse();
    TEDGSheet *NewAdHocTab(const QString &URL, bool Activate);

    // The settings of this run, and short names for what it owns.
    TSettingsSession FSettings;
    TOption &Options;
    TStatus &Status;
    TIntList &ZoomStepList;

    Ui::TXFORM *ui;
    TWVLoader *FLoader;
    TTabMenu *FTabMenu = nullptr;
    TTabPages *FPages = nullptr;
    TFindBar *FFindBar = nullptr;
    TTabZoom *FZoom = nullptr;
    TTabHandOff *FHandOff = nullptr;
    TFullScreen *FFullScreen = nullptr;
    TPageFocus *FPageFocus = nullptr;
    TUnreadIndicator *FUnread = nullptr;
    TTabStarter *FStarter = nullptr;
    TTabSleeper *FSleeper = nullptr;
    TNavUnreadReader *FNavUnread = nullptr;
    TMemoryTrim *FTrim = nullptr;
    QTimer *FRemake = nullptr; // the pause before the tabs are made anew
    bool FTabsInitializing = false;
    bool FClosed = false;
};
