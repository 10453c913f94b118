#include "main/tedgsheet.h"

#include "controls/tintlist.h"
#include "main/pagescripts.h"
#include "main/handoffreport.h"
#include "main/tabcaption.h"
#include "main/userpagefiles.h"
#include "main/texternalappprompt.h"
#include "main/tpopupnotice.h"
#include "main/tpopupwindow.h"
#include "main/tpermissionprompt.h"
#include "main/tsiteline.h"
#include "main/tpermissionqueue.h"
#include "settings/zabopst.h"
#include "util/displaytext.h"
#include "util/openwithosbrowser.h"
#include "util/searchurl.h"
#include "util/throttle.h"
#include "util/titlebadge.h"
#include "util/xaddress.h"
#include "util/zabdatalocation.h"
#include "webview/schemepolicy.h"
#include "webview/twvbrowser.h"
#include "webview/twvloader.h"
#include "webview/twvwindowparent.h"

#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTabWidget>
#include <QWebEnginePage>

namespace {
constexpr int SEARCH_SELECTION_ID = 1001;
constexpr int TitleInterval = 250;
// Further windows asked for this soon after one opened, with no press or key
// of the user's on the page in between, came from the same click (the engine
// already marks most of them as not started by the user).
constexpr int OneWindowPerClickMs = 250;

bool IsBlankAddress(const QString &url)
{
    return url.isEmpty() || url == QLatin1String("about:blank");
}
}

TEDGSheet::TEDGSheet(QWidget *AOwner, const TOption &options, const TIntList &zoomSteps, TWVLoader *Loader)
    : QWidget(AOwner), FOptions(options), FZoomSteps(zoomSteps), FLoader(Loader)
{
    FWVP = new TWVWindowParent(this);
    // Window parents of all tabs share one owner: their names must differ.
    FWVP->setObjectName(QStringLiteral("FWVP_%1")
                            .arg(quintptr(this) & 0xFFFFFFFFu, 8, 16, QLatin1Char('0'))
                            .toUpper());
    FWVB = new TWVBrowser(Loader, AOwner);
    FWVP->setBrowser(FWVB);
    // A page may change its title hundreds of times a second: caption, badge
    // and LED follow the latest title a few times a second at most.
    auto showLatest = [this] {
        if (FWVB)
            ShowTitle(FWVB->DocumentTitle());
    };
    FTitleThrottle = new TThrottle(TitleInterval, showLatest, this);
    FSiteLine = new TSiteLine(this);
    connect(FSiteLine, &TSiteLine::Changed, this, &TEDGSheet::LayOutPage);
    FNotice = new TPopupNotice(this);
    connect(FNotice, &TPopupNotice::Changed, this, &TEDGSheet::LayOutPage);
    connect(FNotice, &TPopupNotice::OpenRequested, this, &TEDGSheet::OpenNewWindowTarget);
}

TEDGSheet::~TEDGSheet()
{
    delete FGoogleItem.data();
    delete FWVB;
    FWVB = nullptr;
    delete FWVP;
    FWVP = nullptr;
}

void TEDGSheet::setPageControl(QTabWidget *pageControl)
{
    if (FPageControl == pageControl)
        return;
    if (FPageControl) {
        const int index = FPageControl->indexOf(this);
        if (index >= 0)
            FPageControl->removeTab(index);
    }
    FPageControl = pageControl;
    if (FPageControl)
        FPageControl->addTab(this, FCaption);
}

void TEDGSheet::setCaption(const QString &caption)
{
    if (caption == FCaption)
        return; // a new tab text lays the whole tab bar out again
    FCaption = caption;
    if (FPageControl) {
        const int index = FPageControl->indexOf(this);
        if (index >= 0)
            FPageControl->setTabText(index, caption);
    }
}

void TEDGSheet::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayOutPage();
}

void TEDGSheet::LayOutPage()
{
    if (!FWVP)
        return;
    // The site line and the notice of a blocked window, when shown, sit
    // above the page in that order.
    QRect page = rect();
    for (QWidget *bar : {static_cast<QWidget *>(FSiteLine), static_cast<QWidget *>(FNotice)}) {
        if (!bar || bar->isHidden())
            continue;
        const int height = bar->sizeHint().height();
        bar->setGeometry(0, page.top(), width(), height);
        page.setTop(page.top() + height);
    }
    FWVP->setGeometry(page);
    FWVP->UpdateSize();
}

void TEDGSheet::Loaded()
{
    if (FStarted)
        return;
    FStarted = true;
    FWVP->setParent(this);
    // The tab widget sizes only the tab on show: a tab started hidden would lay
    // its page out at a widget's default 100 x 30 pixels, and all over again
    // when shown. It takes the page area of the tab on show instead.
    if (FPageControl && !isVisible()) {
        if (QWidget *shown = FPageControl->currentWidget(); shown && shown != this)
            resize(shown->size());
    }
    LayOutPage();
    FWVP->show();

    connect(FWVB, &TWVBrowser::OnAfterCreated, this, &TEDGSheet::WVBAfterCreated);
    connect(FWVB, &TWVBrowser::OnAddScriptToExecuteOnDocumentCreatedCompleted, this,
            &TEDGSheet::WVBAddScriptCompleted);
    connect(FWVB, &TWVBrowser::OnInitializationError, this, &TEDGSheet::WVBInitializationError);
    connect(FWVB, &TWVBrowser::OnDocumentTitleChanged, this, &TEDGSheet::WVBDocumentTitleChanged);
    connect(FWVB, &TWVBrowser::OnNewWindowRequested, this, &TEDGSheet::WVBNewWindowRequested);
    connect(FWVB, &TWVBrowser::OnExecuteScriptCompleted, this,
            &TEDGSheet::WVBExecuteScriptCompleted);
    connect(FWVB, &TWVBrowser::OnContextMenuRequested, this, &TEDGSheet::WVBContextMenuRequested);
    connect(FWVB, &TWVBrowser::OnCustomItemSelected, this, &TEDGSheet::WVBCustomItemSelected);
    connect(FWVB, &TWVBrowser::OnContainsFullScreenElementChanged, this,
            &TEDGSheet::ContainsFullScreenElementChanged);
    // Asked over the window without blocking the engine's callback, in turn
    // with the window's other questions, once this tab is shown.
    // Made now, so that it has seen the keys typed before the first request.
    TPermissionQueue::For(this);
    connect(FWVB, &TWVBrowser::OnPermissionRequested, this, [this](const TWVPermissionRequest &request) {
        TPermissionQueue::For(this)->Add(request, this);
    });
    connect(FWVB, &TWVBrowser::OnRenderProcessTerminated, this,
            &TEDGSheet::WVBRenderProcessTerminated);
    connect(FWVB, &TWVBrowser::OnExternalSchemeRequested, this,
            &TEDGSheet::WVBExternalSchemeRequested);
    // A new press or key of the user's on this page is a new click: the
    // windows it asks for are not part of the flood of the one before.
    connect(FWVB, &TWVBrowser::OnWidget0CompMsg, this, [this](QObject *, QEvent *event) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
            FLastNewWindow.invalidate();
    });
    if (FOptions.RMenuType == 1) {
        connect(FWVB, &TWVBrowser::OnWidget0CompMsg, this, &TEDGSheet::WVBWidget0CompMsg);
        BuildPopup();
    }

    // The environment is made through the event loop: the browser follows it,
    // or the error of an environment that has failed and will never come.
    TWVLoader *loader = FLoader;
    if (loader && !loader->Initialized() && !loader->InitializationError()) {
        connect(loader, &TWVLoader::OnEnvironmentCreated, this, &TEDGSheet::CreateBrowser,
                Qt::SingleShotConnection);
        connect(loader, &TWVLoader::OnInitializationError, this, &TEDGSheet::CreateBrowser,
                Qt::SingleShotConnection);
        return;
    }
    CreateBrowser();
}

void TEDGSheet::CreateBrowser()
{
    if (FBrowserCreated)
        return;
    FBrowserCreated = true;
    FWVBReady = false;
    FWVB->CreateBrowser(FWVP);
    emit BrowserCreated();
}

void TEDGSheet::WVBAfterCreated()
{
    FWVP->UpdateSize();
    if (QWebEnginePage *page = FWVB->Page()) {
        connect(page, &QWebEnginePage::loadFinished, this, &TEDGSheet::PageLoadFinished,
                Qt::UniqueConnection);
        connect(page, &QWebEnginePage::urlChanged, this, &TEDGSheet::ShowAddress,
                Qt::UniqueConnection);
        connect(page, &QWebEnginePage::urlChanged, this, &TEDGSheet::PageCommitted,
                Qt::UniqueConnection);
    }
    FWVB->setIsVisible(true);
    FWVB->setDefaultContextMenusEnabled(FOptions.RMenuType == 0);
    if (!FOptions.DownloadPath.isEmpty())
        FWVB->setDefaultDownloadFolderPath(FOptions.DownloadPath);
    if (FTabIDX >= 0 && FTabIDX < FZoomSteps.Count() && FZoomSteps.Items(FTabIDX) >= 0)
        FWVB->setZoomStep(FZoomSteps.Items(FTabIDX));

    // The switched-on page scripts in their order, then the user's own files.
    QStringList scripts;
    for (int i = 0; i < PageScriptCount(); ++i) {
        if (PageScriptSwitchedOn(i, FOptions))
            scripts << PageScriptText(i);
    }
    // Next to the settings file: beside the executable, or the user's folder.
    scripts << UserPageScripts(ZabDataLocation().ConfigDir);
    FPendingCnt = 0;
    for (const QString &script : std::as_const(scripts)) {
        ++FPendingCnt;
        // A registration refused at once gets no confirmation: count it now.
        if (!FWVB->AddScriptToExecuteOnDocumentCreated(script))
            --FPendingCnt;
    }
    if (FPendingCnt <= 0)
        NavigateToPendingURL();
}

void TEDGSheet::WVBAddScriptCompleted(int, const QString &)
{
    --FPendingCnt;
    if (FPendingCnt <= 0 && !FWVBReady)
        NavigateToPendingURL();
}

void TEDGSheet::NavigateTo(const QString &AURL)
{
    if (FWVBReady) {
        if (FWVB->Source() != AURL)
            FWVB->Navigate(AURL);
    } else {
        FPendingURL = AURL;
    }
}

void TEDGSheet::NavigateToPendingURL()
{
    FWVBReady = true;
    if (!FPendingURL.isEmpty()) {
        FWVB->Navigate(FPendingURL);
        FPendingURL.clear();
    }
}

void TEDGSheet::WVBInitializationError(int, const QString &errorMessage)
{
    FWVBReady = true;
    FPendingURL.clear();
    // Not modal: the report must not hold up the engine's other callbacks.
    auto *box = new QMessageBox(QMessageBox::Warning, window()->windowTitle(),
                                tr("ブラウザエンジン 初期化エラー: [%1] %2")
                                    .arg(TabCaption(FTabName), errorMessage),
                                QMessageBox::Ok, window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void TEDGSheet::OpenByUseOSBrowser(const QString &url)
{
    if (FOptions.UseOSBrowser == 0)
        emit OpenAdHocTabRequested(url);
    else if (FOptions.UseOSBrowser == 1)
        ReportFailedHandOff(OpenWithOSBrowser(url), this, tr("標準ブラウザを起動できませんでした"));
}

void TEDGSheet::WVBNewWindowRequested(TWVNewWindowRequest *args)
{
    args->Handled = true;
    // Blocked as other browsers do: windows that a page's script asks for on
    // its own, and a flood of windows from one click.
    const bool flood = FLastNewWindow.isValid() && FLastNewWindow.elapsed() < OneWindowPerClickMs;
    const QUrl url(args->URI);
    if (!args->UserInitiated || flood) {
        // Offered to the user only where opening it would do something.
        if (IsWebAddress(url)
            || SchemeAction(url, TNavigationFacts{}) == TSchemeAction::AskSystem)
            FNotice->Block(args->URI);
        return;
    }
    // A popup that must answer the page that opened it (a sign-in window)
    // opens in a window of ours that keeps it tied to that page.
    if (args->Dialog && args->Request && FWVB->Page()
        && (IsWebAddress(url) || IsBlankAddress(args->URI))) {
        FLastNewWindow.start();
        TPopupWindow *popup = TPopupWindow::Adopt(*args->Request, FWVB->Page(), this, FOptions,
                                                  FLoader ? FLoader->PermissionStore() : nullptr);
        connect(popup, &TPopupWindow::NewWindowRequested, this,
                &TEDGSheet::WVBNewWindowRequested);
        return;
    }
    if (IsWebAddress(url)) {
        FLastNewWindow.start();
        // A Ctrl+click or a middle click: a tab behind the current one.
        if (args->Background && FOptions.UseOSBrowser == 0) {
            emit OpenBackgroundTabRequested(args->URI);
            return;
        }
    }
    OpenNewWindowTarget(args->URI);
}

void TEDGSheet::OpenNewWindowTarget(const QString &url)
{
    if (url.isEmpty())
        return;
    const QUrl target(url);
    // Never a page of its own for anything but a web address.
    if (IsWebAddress(target))
        OpenByUseOSBrowser(url);
    else
        TExternalAppPrompt::Ask(window(), target, FOptions);
}

void TEDGSheet::WVBExternalSchemeRequested(const QUrl &url)
{
    TExternalAppPrompt::Ask(window(), url, FOptions);
}

void TEDGSheet::WVBDocumentTitleChanged()
{
    FTitleThrottle->Request();
}

const TSection *TEDGSheet::Section() const
{
    return FAdHoc ? nullptr : TSections::ByName(FTabName);
}

bool TEDGSheet::IsSection(TSectionId id) const
{
    const TSection *section = Section();
    return section && section->Id == id;
}

TBadgeKind TEDGSheet::Badge() const
{
    const TSection *section = Section();
    return section ? section->Badge : TBadgeKind::None;
}

void TEDGSheet::ShowTitle(const QString &title)
{
    if (FAdHoc) {
        setCaption(AdHocTabCaption(title));
        return;
    }
    if (!IsBadgeTab() || title.isEmpty() || FNavKnown || FOffX)
        return;
    ApplyBadge(TitleBadge(WithoutInvisibles(title).simplified()), false);
}

void TEDGSheet::ShowNavBadge(const QString &badge)
{
    if (FAdHoc || !IsBadgeTab() || FOffX)
        return;
    FNavKnown = true;
    FNavBadge = badge;
    ApplyBadge(badge, true);
}

void TEDGSheet::LoseNavBadge()
{
    FNavKnown = false;
    FNavBadge.clear();
}

// A new badge always wins; the notification tab keeps its last one until the
// user has looked at the tab, the chat tab never does.
void TEDGSheet::ApplyBadge(QString badge, bool fromNav)
{
    const bool notify = Badge() == TBadgeKind::Notifications;
    if (!badge.isEmpty()) {
        FLastBadge = badge;
        if (notify)
            FViewed = false;
    } else if (notify && !FViewed && !FLastBadge.isEmpty()) {
        badge = FLastBadge;
    }
    emit LedStatusChanged(!badge.isEmpty());
    emit BadgeChanged(FTabName, badge, fromNav);
    setCaption(QStringLiteral("%1 %2").arg(TabCaption(FTabName), badge).trimmed());
}

void TEDGSheet::ShowAddress(const QUrl &url)
{
    // An ad-hoc tab is for other sites: its caption is marked as such anyway,
    // and it names the site it shows as a section tab that left X does.
    if (FAdHoc) {
        FSiteLine->ShowFor(url, !IsXAddress(url) && !IsNoAddress(url));
        return;
    }
    // An empty page is no site only before the tab's first one: later, it
    // is one that another window sent the tab to and may be writing into,
    // with that window's origin.
    const bool blank = IsNoAddress(url);
    const bool off = blank ? FHadAddress : !IsXAddress(url);
    FHadAddress = FHadAddress || !blank;
    FSiteLine->ShowFor(url, off);
    if (off == FOffX)
        return;
    FOffX = off;
    if (off) {
        // What X said is forgotten: the next badge comes from X again.
        FLastBadge.clear();
        if (IsBadgeTab()) {
            LoseNavBadge();
            emit LedStatusChanged(false);
            emit BadgeChanged(FTabName, QString(), false);
        }
        setCaption(OffXCaption(FTabName));
    } else {
        setCaption(TabCaption(FTabName));
        if (FWVB)
            ShowTitle(FWVB->DocumentTitle());
    }
}

void TEDGSheet::WVBContextMenuRequested(QMenu *menuItems)
{
    delete FGoogleItem.data();
    FGoogleItem = FWVB->CreateContextMenuItem(tr("選択文字列を Google で検索"), this);
    if (!FGoogleItem)
        return;
    menuItems->addAction(FGoogleItem);
}

void TEDGSheet::WVBCustomItemSelected(QAction *item)
{
    if (item && item == FGoogleItem)
        FWVB->ExecuteScript(QStringLiteral("window.getSelection().toString()"),
                            SEARCH_SELECTION_ID);
}

void TEDGSheet::WVBExecuteScriptCompleted(int errorCode, const QString &resultAsJson,
                                          int executionId)
{
    if (executionId != SEARCH_SELECTION_ID || errorCode != 0)
        return;
    const QString text = StripOuterQuotes(resultAsJson);
    if (text.isEmpty())
        return;
    OpenByUseOSBrowser(SearchURL(text));
}

void TEDGSheet::WVBRenderProcessTerminated(int, int)
{
    // Say so and offer a reload; reloading by itself could loop on a page
    // that kills its renderer every time.
    const QString url = FWVB->Source().toHtmlEscaped();
    // The notice is an empty page of the program's own, not another site's.
    FHadAddress = false;
    FWVB->ShowHtml(QStringLiteral(
                       "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                       "<title>%2</title></head>"
                       "<body style=\"font-family:sans-serif;margin:3em\">"
                       "<h2>%3</h2>"
                       "<p><a id=\"zab-reload\" href=\"%1\">%4</a></p>"
                       "<p style=\"color:gray\">%1</p></body></html>")
                       .arg(url, tr("表示プロセス終了").toHtmlEscaped(),
                            tr("このページを表示していたプロセスが終了しました。").toHtmlEscaped(),
                            tr("再読み込み").toHtmlEscaped()),
                   QStringLiteral("about:blank"));
}

void TEDGSheet::BuildPopup()
{
    FPopup = new QMenu(this);
    QAction *back = FPopup->addAction(tr("戻る"));
    connect(back, &QAction::triggered, this, [this] {
        if (FWVB->CanGoBack())
            FWVB->GoBack();
    });
    QAction *forward = FPopup->addAction(tr("進む"));
    connect(forward, &QAction::triggered, this, [this] {
        if (FWVB->CanGoForward())
            FWVB->GoForward();
    });
    QAction *reload = FPopup->addAction(tr("リロード"));
    connect(reload, &QAction::triggered, this, [this] { FWVB->Refresh(); });
    FPopup->addSeparator();
    QAction *copy = FPopup->addAction(tr("コピー"));
    connect(copy, &QAction::triggered, this,
            [this] { FWVB->ExecuteScript(QStringLiteral("document.execCommand(\"copy\")"), 0); });
    QAction *selectAll = FPopup->addAction(tr("すべて選択"));
    connect(selectAll, &QAction::triggered, this, [this] {
        FWVB->ExecuteScript(QStringLiteral("document.execCommand(\"selectAll\")"), 0);
    });
    FPopup->addSeparator();
    QAction *search = FPopup->addAction(tr("選択文字列を Google で検索"));
    connect(search, &QAction::triggered, this, [this] {
        FWVB->ExecuteScript(QStringLiteral("window.getSelection().toString()"),
                            SEARCH_SELECTION_ID);
    });
}

void TEDGSheet::WVBWidget0CompMsg(QObject *, QEvent *event)
{
    if (!FPopup || event->type() != QEvent::MouseButtonPress)
        return;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::RightButton)
        return;
    // Opened later so the press itself reaches the page first.
    const QPoint at = mouse->globalPosition().toPoint();
    QMetaObject::invokeMethod(this, [this, at] {
        if (FPopup)
            FPopup->popup(at);
    }, Qt::QueuedConnection);
}
