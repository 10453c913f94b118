#pragma once
// One tab of the main window: a page of the tab widget holding one browser.
// It starts the browser, applies the per-tab settings once it exists, holds
// back navigation until its page scripts are in place, and decides where
// pages that ask for a new window go.

#include "util/sections.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QWidget>

class QAction;
class QEvent;
class QMenu;
class QTabWidget;
class TThrottle;
class TWVLoader;
class QUrl;
class TPopupNotice;
class TSiteLine;
class TWVBrowser;
class TIntList;
class TWVWindowParent;
struct TOption;
struct TWVNewWindowRequest;

class TEDGSheet : public QWidget {
    Q_OBJECT
public:
    // The options and the remembered zoom steps of the fixed tabs are read
    // when they act (the browser made, a link opened): they outlive the tab.
    // Its browser starts in the loader's environment; without one it never
    // starts (a tab of captions only).
    TEDGSheet(QWidget *AOwner, const TOption &options, const TIntList &zoomSteps,
              TWVLoader *Loader = nullptr);
    ~TEDGSheet() override;

    // Adds the tab to (or removes it from, with nullptr) a tab widget.
    void setPageControl(QTabWidget *pageControl);
    QString Caption() const { return FCaption; }
    void setCaption(const QString &caption);

    // Starts the browser, at once or as soon as the engine's environment is
    // there (BrowserCreated); later calls do nothing.
    void Loaded();
    bool Started() const { return FStarted; }
    bool BrowserAsked() const { return FBrowserCreated; }
    void NavigateTo(const QString &AURL);
    void NavigateToPendingURL();

    TWVBrowser *WVB() const { return FWVB; }
    bool Ready() const { return FWVBReady; }
    int PendingCount() const { return FPendingCnt; }
    QString PendingURL() const { return FPendingURL; }
    TWVWindowParent *WindowParent() const { return FWVP; }
    // The section a fixed tab shows (by its FTabName); nullptr for an
    // ad-hoc tab.
    const TSection *Section() const;
    bool IsSection(TSectionId id) const;
    TBadgeKind Badge() const;
    // A tab whose title feeds a badge and the LED.
    bool IsBadgeTab() const { return Badge() != TBadgeKind::None; }
    // The caption (and the badge LED) for a page title.
    void ShowTitle(const QString &title);
    // Where the page is now. A section tab's page off X shows its site above
    // it and a mark in the caption, and feeds no badge, LED or count.
    void ShowAddress(const QUrl &url);
    bool OffX() const { return FOffX; }
    TSiteLine *SiteLine() const { return FSiteLine; }
    // The badge that X's navigation shows for this tab's kind ("" for none);
    // while one is known, the page title no longer feeds the badge.
    void ShowNavBadge(const QString &badge);
    // The navigation no longer shows this kind: the title rule again.
    void LoseNavBadge();
    bool NavBadgeKnown() const { return FNavKnown; }
    QString NavBadge() const { return FNavBadge; }
    // Opens an address that a page wanted in a new window as a click on a
    // link does: web addresses by UseOSBrowser, others only after a question.
    void OpenNewWindowTarget(const QString &url);
    TPopupNotice *PopupNotice() const { return FNotice; }

    int FTabIDX = -1;
    QString FTabName;
    bool FAdHoc = false;
    QString FLastBadge;
    bool FViewed = false;

signals:
    // Wired by the main window.
    void OpenAdHocTabRequested(const QString &url);
    // A link the user asked to open behind the current tab.
    void OpenBackgroundTabRequested(const QString &url);
    // The badge the caption shows now ("" for none), and whether it came
    // from X's navigation (otherwise from the page title).
    void BadgeChanged(const QString &tabName, const QString &badge, bool fromNav);
    void ContainsFullScreenElementChanged();
    void LedStatusChanged(bool on);
    // The page has a document of its own: the engine committed a load (the
    // page's address changed), well before the document has loaded.
    void PageCommitted();
    // The page finished loading a document (well or not).
    void PageLoadFinished();
    // The browser was asked for, the environment being there or failed.
    void BrowserCreated();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreateBrowser();
    void WVBAfterCreated();
    void WVBAddScriptCompleted(int errorCode, const QString &id);
    void WVBInitializationError(int errorCode, const QString &errorMessage);
    void WVBNewWindowRequested(TWVNewWindowRequest *args);
    void WVBDocumentTitleChanged();
    void WVBExecuteScriptCompleted(int errorCode, const QString &resultAsJson, int executionId);
    void WVBContextMenuRequested(QMenu *menuItems);
    void WVBCustomItemSelected(QAction *item);
    void WVBWidget0CompMsg(QObject *widget, QEvent *event);
    void WVBRenderProcessTerminated(int status, int exitCode);
    void WVBExternalSchemeRequested(const QUrl &url);
    void BuildPopup();
    void OpenByUseOSBrowser(const QString &url);
    void LayOutPage();
    void ApplyBadge(QString badge, bool fromNav);

    const TOption &FOptions;
    const TIntList &FZoomSteps;
    TWVLoader *FLoader;
    TWVWindowParent *FWVP = nullptr;
    TWVBrowser *FWVB = nullptr;
    QMenu *FPopup = nullptr;
    bool FWVBReady = false;
    bool FStarted = false;
    bool FBrowserCreated = false;
    QString FPendingURL;
    int FPendingCnt = 0;
    QPointer<QAction> FGoogleItem;
    QPointer<QTabWidget> FPageControl;
    QString FCaption;
    bool FNavKnown = false;
    QString FNavBadge;
    TThrottle *FTitleThrottle = nullptr;
    TPopupNotice *FNotice = nullptr;
    TSiteLine *FSiteLine = nullptr;
    bool FOffX = false;
    bool FHadAddress = false;
    // When the last window that a page asked for was opened: one click opens one.
    QElapsedTimer FLastNewWindow;
};
