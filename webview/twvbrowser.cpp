#include "webview/twvbrowser.h"

#include "webview/documentscript.h"
#include "webview/scriptoutcome.h"
#include "webview/tdialogguard.h"
#include "webview/twvloader.h"
#include "webview/twvpage.h"
#include "webview/txpagescripts.h"
#include "webview/twvpermissionbroker.h"
#include "webview/twvview.h"
#include "webview/twvwindowparent.h"

#include <QAction>
#include <QChildEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QKeyEvent>
#include <QTimer>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineHistory>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include <cmath>

const int TWVBrowser::ZoomPercent[ZoomStepCount] = {25, 33, 50, 67, 75, 90, 100, 110,
                                                    125, 150, 175, 200, 250, 300, 400, 500};

int TWVBrowser::ZoomStepOfFactor(double factor)
{
    const double percent = factor * 100.0;
    int best = 0;
    for (int i = 1; i < ZoomStepCount; ++i) {
        // Strictly nearer only: a tie keeps the lower step.
        if (std::abs(ZoomPercent[i] - percent) < std::abs(ZoomPercent[best] - percent) - 1e-9)
            best = i;
    }
    return best;
}

TWVNewWindowRequest TWVNewWindowRequest::Of(QWebEngineNewWindowRequest &request)
{
    TWVNewWindowRequest args;
    args.URI = request.requestedUrl().toString();
    args.Background = request.destination() == QWebEngineNewWindowRequest::InNewBackgroundTab;
    args.UserInitiated = request.isUserInitiated();
    args.Dialog = request.destination() == QWebEngineNewWindowRequest::InNewDialog;
    args.Request = &request;
    return args;
}

TWVBrowser::TWVBrowser(TWVLoader *loader, QObject *owner) : QObject(owner), FLoader(loader) {}

TWVBrowser::~TWVBrowser()
{
    QWebEnginePage *page = Page();
    if (page && TDialogGuard::IsOpen(page)) {
        // The engine's call that shows the page's dialog is still on the
        // stack: end the dialog and let the view go once that call has
        // returned. Kept by the window meanwhile, so it still goes before
        // the profile.
        QPointer<TWVView> view = FView;
        view->hide();
        view->setParent(qobject_cast<QWidget *>(parent()));
        TDialogGuard::Refuse(page);
        TDialogGuard::WhenClosed(page, view, [view] { view->deleteLater(); });
        return;
    }
    delete FView.data();
}

QWebEnginePage *TWVBrowser::Page() const
{
    return FView ? FView->page() : nullptr;
}

bool TWVBrowser::CreateBrowser(TWVWindowParent *parent)
{
    TWVLoader *loader = FLoader;
    if (!loader || !loader->Initialized() || !parent) {
        const QString why = loader && loader->InitializationError()
                                ? loader->ErrorMessage()
                                : QStringLiteral("the browser environment is not available");
        emit OnInitializationError(-1, why);
        return false;
    }
    FView = new TWVView(parent);
    auto *page = new TWVPage(loader->Profile(), FView);
    // Off by default in this engine: without it a page's video cannot go
    // full screen, and the window never hears of it.
    page->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    auto *permissions = new TWVPermissionBroker(page, loader->PermissionStore());
    connect(permissions, &TWVPermissionBroker::PromptNeeded, this, &TWVBrowser::OnPermissionRequested);
    FView->setPage(page);
    FView->setGeometry(parent->rect());
    WireView();
    FView->show();
    // The engine makes the view at once; the tab hears of it through the loop.
    QTimer::singleShot(0, this, [this] {
        if (FView)
            emit OnAfterCreated();
    });
    return true;
}

void TWVBrowser::WireView()
{
    QWebEnginePage *page = FView->page();
    connect(page, &QWebEnginePage::titleChanged, this, &TWVBrowser::OnDocumentTitleChanged);
    connect(page, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest &request) {
                TWVNewWindowRequest args = TWVNewWindowRequest::Of(request);
                emit OnNewWindowRequested(&args);
                // Not opened in a page of ours: the engine opens nothing itself.
            });
    connect(page, &QWebEnginePage::fullScreenRequested, this,
            [this](QWebEngineFullScreenRequest request) {
                request.accept();
                FFullScreen = request.toggleOn();
                emit OnContainsFullScreenElementChanged();
            });
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
                if (status == QWebEnginePage::NormalTerminationStatus)
                    return;
                // The first address lost: the page shown in its place can lose its
                // renderer too.
                if (FLostURL.isEmpty())
                    FLostURL = FView->page()->url().toString();
                emit OnRenderProcessTerminated(int(status), exitCode);
            });
    connect(page, &QWebEnginePage::urlChanged, this, [this](const QUrl &url) {
        if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
            FLostURL.clear();
    });
    if (auto *ours = qobject_cast<TWVPage *>(page))
        connect(ours, &TWVPage::ExternalSchemeRequested, this,
                &TWVBrowser::OnExternalSchemeRequested);
    connect(FView, &TWVView::ContextMenuRequested, this, &TWVBrowser::OnContextMenuRequested);
    // The widget that draws the page appears with the first navigation.
    FView->installEventFilter(this);
    for (QObject *child : FView->children())
        if (child->isWidgetType())
            child->installEventFilter(this);
}

bool TWVBrowser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FView) {
        if (event->type() == QEvent::ChildAdded) {
            QObject *child = static_cast<QChildEvent *>(event)->child();
            if (child->isWidgetType())
                child->installEventFilter(this);
        }
        return false;
    }
    // This engine leaves a page's full screen only when asked; Escape is the
    // user's way out, as in other browsers. The page still sees the key.
    if (FFullScreen && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        FView->page()->triggerAction(QWebEnginePage::ExitFullScreen);
    emit OnWidget0CompMsg(watched, event);
    return false;
}

void TWVBrowser::setIsVisible(bool visible)
{
    if (FView)
        FView->setVisible(visible);
}

bool TWVBrowser::DefaultContextMenusEnabled() const
{
    return FView ? FView->DefaultContextMenusEnabled : true;
}

void TWVBrowser::setDefaultContextMenusEnabled(bool enabled)
{
    if (FView)
        FView->DefaultContextMenusEnabled = enabled;
}

void TWVBrowser::setDefaultDownloadFolderPath(const QString &path)
{
    if (FView)
        FView->page()->profile()->setDownloadPath(path);
}

int TWVBrowser::ZoomStep() const
{
    return FView ? ZoomStepOfFactor(FView->page()->zoomFactor()) : 6;
}

void TWVBrowser::setZoomStep(int step)
{
    if (FView && step >= 0 && step < ZoomStepCount)
        FView->page()->setZoomFactor(ZoomPercent[step] / 100.0);
}

void TWVBrowser::IncZoomStep()
{
    const int step = ZoomStep();
    if (step < ZoomStepCount - 1)
        setZoomStep(step + 1);
}

void TWVBrowser::DecZoomStep()
{
    const int step = ZoomStep();
    if (step > 0)
        setZoomStep(step - 1);
}

QString TWVBrowser::Source() const
{
    return FView ? FView->page()->url().toString() : QString();
}

QString TWVBrowser::DocumentTitle() const
{
    return FView ? FView->page()->title() : QString();
}

bool TWVBrowser::Navigate(const QString &url)
{
    if (!FView)
        return false;
    FView->page()->load(QUrl(url));
    return true;
}

void TWVBrowser::Refresh()
{
    Reload(QWebEnginePage::Reload);
}

void TWVBrowser::RefreshIgnoringCache()
{
    Reload(QWebEnginePage::ReloadAndBypassCache);
}

void TWVBrowser::Reload(int action)
{
    if (!FView)
        return;
    // As the engine's own reload after a failed renderer: the lost page, not
    // the page shown in its place.
    if (!FLostURL.isEmpty())
        Navigate(FLostURL);
    else
        FView->page()->triggerAction(QWebEnginePage::WebAction(action));
}

void TWVBrowser::ShowHtml(const QString &html, const QString &baseUrl)
{
    if (FView)
        FView->page()->setHtml(html, QUrl(baseUrl));
}

bool TWVBrowser::CanGoBack() const
{
    return FView && FView->page()->history()->canGoBack();
}

bool TWVBrowser::CanGoForward() const
{
    return FView && FView->page()->history()->canGoForward();
}

void TWVBrowser::GoBack()
{
    if (FView)
        FView->page()->triggerAction(QWebEnginePage::Back);
}

void TWVBrowser::GoForward()
{
    if (FView)
        FView->page()->triggerAction(QWebEnginePage::Forward);
}

void TWVBrowser::MoveFocus(int reason)
{
    Q_UNUSED(reason);
    if (FView)
        FView->setFocus(Qt::OtherFocusReason);
}

bool TWVBrowser::AddScriptToExecuteOnDocumentCreated(const QString &script)
{
    if (!FView)
        return false;
    const QString id = QString::number(++FScriptSerial);
    auto *page = qobject_cast<TWVPage *>(FView->page());
    if (!page)
        return false;
    page->XScripts()->Add(QStringLiteral("zab-script-") + id, script);
    // Qt registers at once; the contract is a completion through the loop.
    QTimer::singleShot(0, this, [this, id] {
        emit OnAddScriptToExecuteOnDocumentCreatedCompleted(0, id);
    });
    return true;
}

bool TWVBrowser::ExecuteScript(const QString &script, int executionId)
{
    if (!FView)
        return false;
    static int serial = 0;
    const int run = ++serial;
    QPointer<TWVBrowser> self(this);
    // A world of the program's own: the page's replacements of getSelection
    // and the like never answer for the program.
    QPointer<QWebEnginePage> page(FView->page());
    auto report = [self, executionId](TScriptOutcome outcome, const QVariant &value) {
        if (!self)
            return;
        // The value as JSON text, as the page's value would print.
        const QByteArray array = QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)})
                                     .toJson(QJsonDocument::Compact);
        emit self->OnExecuteScriptCompleted(int(outcome),
                                            QString::fromUtf8(array.mid(1, array.size() - 2)),
                                            executionId);
    };
    page->runJavaScript(GuardedScript(script, run), QWebEngineScript::ApplicationWorld,
                        [page, run, report](const QVariant &value) {
        const TScriptResult result = ReadGuardedResult(value);
        if (result.Value.isValid() || !page) {
            report(page ? result.Outcome : TScriptOutcome::NotRun, result.Value);
            return;
        }
        // Nothing came back: a value of undefined, or a script that never ran.
        page->runJavaScript(RanScript(run), QWebEngineScript::ApplicationWorld,
                            [report](const QVariant &ran) {
            report(ran.toBool() ? TScriptOutcome::Succeeded : TScriptOutcome::NotRun, QVariant());
        });
    });
    return true;
}

QAction *TWVBrowser::CreateContextMenuItem(const QString &label, QObject *owner)
{
    if (!FView)
        return nullptr;
    auto *item = new QAction(label, owner);
    connect(item, &QAction::triggered, this, [this, item] { emit OnCustomItemSelected(item); });
    return item;
}
