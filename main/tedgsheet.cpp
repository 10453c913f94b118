#include "main/tedgsheet.h"

#include "controls/tintlist.h"
#include "main/pagescripts.h"
#include "settings/zabopst.h"
#include "util/openwithosbrowser.h"
#include "util/searchurl.h"
#include "util/titlebadge.h"
#include "webview/twvbrowser.h"
#include "webview/twvloader.h"
#include "webview/twvwindowparent.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTabWidget>
#include <QThread>

namespace {
constexpr int SEARCH_SELECTION_ID = 1001;
const QString SearchCaption = QStringLiteral("選択文字列を Google で検索");
const QString NotifyTab = QStringLiteral("通知");
const QString ChatTab = QStringLiteral("チャット");
}

TEDGSheet::TEDGSheet(QWidget *AOwner) : QWidget(AOwner)
{
    FWVP = new TWVWindowParent(this);
    // Window parents of all tabs share one owner: their names must differ.
    FWVP->setObjectName(QStringLiteral("FWVP_%1")
                            .arg(quintptr(this) & 0xFFFFFFFFu, 8, 16, QLatin1Char('0'))
                            .toUpper());
    FWVB = new TWVBrowser(AOwner);
    FWVP->setBrowser(FWVB);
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
    if (FWVP) {
        FWVP->setGeometry(rect());
        FWVP->UpdateSize();
    }
}

void TEDGSheet::Loaded()
{
    if (FStarted)
        return;
    FStarted = true;
    FWVP->setParent(this);
    FWVP->setGeometry(rect());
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
    connect(FWVB, &TWVBrowser::OnRenderProcessTerminated, this,
            &TEDGSheet::WVBRenderProcessTerminated);
    if (Options.RMenuType == 1) {
        connect(FWVB, &TWVBrowser::OnWidget0CompMsg, this, &TEDGSheet::WVBWidget0CompMsg);
        BuildPopup();
    }

    // The environment is made through the event loop; wait for it here, but
    // not for an environment that has failed and will never come.
    QPointer<TEDGSheet> self(this);
    TWVLoader *loader = GlobalWebView2Loader;
    while (loader && !loader->Initialized() && !loader->InitializationError()) {
        QApplication::processEvents(QEventLoop::AllEvents);
        if (!self || GlobalWebView2Loader != loader)
            return; // closed while waiting
        QThread::msleep(10);
    }

    FWVBReady = false;
    FWVB->CreateBrowser(FWVP);
}

void TEDGSheet::WVBAfterCreated()
{
    FWVP->UpdateSize();
    FWVB->setIsVisible(true);
    FWVB->setDefaultContextMenusEnabled(Options.RMenuType == 0);
    if (!Options.DownloadPath.isEmpty())
        FWVB->setDefaultDownloadFolderPath(Options.DownloadPath);
    if (Options.ColorScheme >= 0 && Options.ColorScheme <= 2)
        FWVB->setPreferredColorScheme(Options.ColorScheme);
    if (FTabIDX >= 0 && ZoomStepList && FTabIDX < ZoomStepList->Count()
        && ZoomStepList->Items(FTabIDX) >= 0)
        FWVB->setZoomStep(ZoomStepList->Items(FTabIDX));

    const bool switches[] = {Options.HideSideBar, Options.HideADS, Options.RevCarousel,
                             Options.RevProfTabs};
    FPendingCnt = 0;
    for (int i = 0; i < PageScriptCount(); ++i) {
        if (!switches[i])
            continue;
        ++FPendingCnt;
        // A registration refused at once gets no confirmation: count it now.
        if (!FWVB->AddScriptToExecuteOnDocumentCreated(PageScriptText(i)))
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
                                QStringLiteral("WebView2 初期化エラー: [%1] %2")
                                    .arg(FTabName, errorMessage),
                                QMessageBox::Ok, window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void TEDGSheet::OpenByUseOSBrowser(const QString &url)
{
    if (Options.UseOSBrowser == 0)
        emit OpenAdHocTabRequested(url);
    else if (Options.UseOSBrowser == 1)
        OpenWithOSBrowser(url);
}

void TEDGSheet::WVBNewWindowRequested(TWVNewWindowRequest *args)
{
    args->Handled = true;
    if (args->URI.isEmpty())
        return;
    OpenByUseOSBrowser(args->URI);
}

void TEDGSheet::WVBDocumentTitleChanged()
{
    ShowTitle(FWVB->DocumentTitle());
}

bool TEDGSheet::IsBadgeTab() const
{
    return FTabName == NotifyTab || FTabName == ChatTab;
}

void TEDGSheet::ShowTitle(const QString &title)
{
    if (FAdHoc) {
        setCaption(AdHocCaption(title));
        return;
    }
    const bool notify = FTabName == NotifyTab;
    if (!notify && FTabName != ChatTab)
        return;
    if (title.isEmpty())
        return;
    QString badge = TitleBadge(title);
    if (!badge.isEmpty()) {
        FLastBadge = badge;
        if (notify)
            FViewed = false;
    } else if (notify && !FViewed && !FLastBadge.isEmpty()) {
        badge = FLastBadge;
    }
    emit LedStatusChanged(!badge.isEmpty());
    setCaption(QStringLiteral("%1 %2").arg(FTabName, badge).trimmed());
}

void TEDGSheet::WVBContextMenuRequested(QMenu *menuItems)
{
    delete FGoogleItem.data();
    FGoogleItem = FWVB->CreateContextMenuItem(SearchCaption, this);
    if (!FGoogleItem)
        return;
    FGoogleCmdID = FGoogleItem->data().toInt();
    menuItems->addAction(FGoogleItem);
}

void TEDGSheet::WVBCustomItemSelected(QAction *item)
{
    if (item && item->data().toInt() == FGoogleCmdID && item == FGoogleItem)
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
    FWVB->ShowHtml(QStringLiteral(
                       "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                       "<title>表示プロセス終了</title></head>"
                       "<body style=\"font-family:sans-serif;margin:3em\">"
                       "<h2>このページを表示していたプロセスが終了しました。</h2>"
                       "<p><a id=\"zab-reload\" href=\"%1\">再読み込み</a></p>"
                       "<p style=\"color:gray\">%1</p></body></html>")
                       .arg(url),
                   QStringLiteral("about:blank"));
}

void TEDGSheet::BuildPopup()
{
    FPopup = new QMenu(this);
    QAction *back = FPopup->addAction(QStringLiteral("戻る"));
    connect(back, &QAction::triggered, this, [this] {
        if (FWVB->CanGoBack())
            FWVB->GoBack();
    });
    QAction *forward = FPopup->addAction(QStringLiteral("進む"));
    connect(forward, &QAction::triggered, this, [this] {
        if (FWVB->CanGoForward())
            FWVB->GoForward();
    });
    QAction *reload = FPopup->addAction(QStringLiteral("リロード"));
    connect(reload, &QAction::triggered, this, [this] { FWVB->Refresh(); });
    FPopup->addSeparator();
    QAction *copy = FPopup->addAction(QStringLiteral("コピー"));
    connect(copy, &QAction::triggered, this,
            [this] { FWVB->ExecuteScript(QStringLiteral("document.execCommand(\"copy\")"), 0); });
    QAction *selectAll = FPopup->addAction(QStringLiteral("すべて選択"));
    connect(selectAll, &QAction::triggered, this, [this] {
        FWVB->ExecuteScript(QStringLiteral("document.execCommand(\"selectAll\")"), 0);
    });
    FPopup->addSeparator();
    QAction *search = FPopup->addAction(SearchCaption);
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
