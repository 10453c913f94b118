#pragma once
// One tab's browser: creates its view in the shared environment and offers the
// operations and events the tab uses. Completions (browser created, script
// registered, script result) always arrive later through the event loop.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <QAction>
class QEvent;
#include <QMenu>
class QWebEngineNewWindowRequest;
class QWebEnginePage;
#include "webview/twvpermissionrequest.h"
#include "webview/twvview.h"
class TWVLoader;
class TWVWindowParent;

struct TWVNewWindowRequest {
    QString URI;
    bool Handled = false;
    // Asked for as a tab behind the current one (a Ctrl+click, a middle click).
    bool Background = false;
    // The user started it (a click), not a page's script on its own.
    bool UserInitiated = false;
    // A window with features of its own (a sign-in popup), not a tab.
    bool Dialog = false;
    // The engine's request, for a window of ours that adopts it; valid only
    // while the event is handled.
    QWebEngineNewWindowRequest *Request = nullptr;

    // The arguments of the engine's request.
    static TWVNewWindowRequest Of(QWebEngineNewWindowRequest &request);
};

class TWVBrowser : public QObject {
    Q_OBJECT
public:
    static constexpr int ZoomStepCount = 16;
    static const int ZoomPercent[ZoomStepCount];
    // The step whose percentage is nearest to the factor, the lower on a tie.
    static int ZoomStepOfFactor(double factor);

    // Its view is made in the loader's environment.
    explicit TWVBrowser(TWVLoader *loader, QObject *owner = nullptr);
    ~TWVBrowser() override;

    // Asks for the browser inside the parent. A failure to start at all is
    // reported through OnInitializationError before this returns.
    bool CreateBrowser(TWVWindowParent *parent);
    bool Initialized() const { return FView != nullptr; }
    TWVView *View() const { return FView; }
    QWebEnginePage *Page() const;

    void setIsVisible(bool visible);
    bool DefaultContextMenusEnabled() const;
    void setDefaultContextMenusEnabled(bool enabled);
    void setDefaultDownloadFolderPath(const QString &path);

    int ZoomStep() const;
    void setZoomStep(int step);
    void IncZoomStep();
    void DecZoomStep();

    QString Source() const;
    QString DocumentTitle() const;
    bool Navigate(const QString &url);
    // Reloads the page; after its renderer failed, the page that was lost.
    void Refresh();
    // The same, fetching everything again instead of taking it from the cache.
    void RefreshIgnoringCache();
    // Shows a page of the program's own in place of the current one.
    void ShowHtml(const QString &html, const QString &baseUrl);
    bool CanGoBack() const;
    bool CanGoForward() const;
    void GoBack();
    void GoForward();
    bool ContainsFullScreenElement() const { return FFullScreen; }
    void MoveFocus(int reason);

    bool AddScriptToExecuteOnDocumentCreated(const QString &script);
    // Runs in a world of its own, apart from the page's scripts.
    bool ExecuteScript(const QString &script, int executionId);
    // A command item for the standard context menu; choosing it raises
    // OnCustomItemSelected. Nothing when the browser does not exist.
    QAction *CreateContextMenuItem(const QString &label, QObject *owner);

signals:
    void OnAfterCreated();
    void OnInitializationError(int errorCode, const QString &errorMessage);
    void OnAddScriptToExecuteOnDocumentCreatedCompleted(int errorCode, const QString &id);
    void OnDocumentTitleChanged();
    void OnNewWindowRequested(TWVNewWindowRequest *args);
    // errorCode: a TScriptOutcome (0 when the script ran; 1 when it threw, with
    // the exception as the result; 2 when it did not run).
    void OnExecuteScriptCompleted(int errorCode, const QString &resultAsJson, int executionId);
    void OnContextMenuRequested(QMenu *menuItems);
    void OnCustomItemSelected(QAction *item);
    void OnContainsFullScreenElementChanged();
    // Every input event of the widget that draws the page, before the widget.
    void OnWidget0CompMsg(QObject *widget, QEvent *event);
    // The page's renderer process ended abnormally.
    void OnRenderProcessTerminated(int status, int exitCode);
    // The page wants an address of another program; it was not opened.
    void OnExternalSchemeRequested(const QUrl &url);
    // A site asks for a permission the user has not answered yet; the
    // request waits until it is settled.
    void OnPermissionRequested(const TWVPermissionRequest &request);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Reload(int action); // a QWebEnginePage::WebAction
    void WireView();

    TWVLoader *FLoader;
    QPointer<TWVView> FView;
    int FScriptSerial = 0;
    bool FFullScreen = false;
    // The address whose renderer ended, until the tab shows an address again.
    QString FLostURL;
};
