#include "main/tpopupwindow.h"

#include "main/texternalappprompt.h"
#include "main/tpermissionqueue.h"
#include "webview/schemepolicy.h"
#include "util/displaytext.h"
#include "util/sitename.h"
#include "util/titlebadge.h"
#include "webview/twvbrowser.h"
#include "webview/twvpermissionbroker.h"
#include "webview/twvpage.h"
#include "webview/twvview.h"
#include "webview/txpagescripts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>

namespace {
const QSize DefaultPageSize(500, 600);
const QSize SmallestPageSize(200, 150);
// How long a blank popup may wait for its opener to send it somewhere.
constexpr int BlankPopupLifetimeMs = 60000;
}

TPopupWindow *TPopupWindow::Adopt(QWebEngineNewWindowRequest &request, QWebEnginePage *opener,
                                  QWidget *owner, const TOption &options, TPermissionStore *permissions)
{
    auto *popup = new TPopupWindow(opener, owner->window(), options, permissions);
    popup->PlaceFor(request.requestedGeometry(), owner->window());
    // Opened in the opener's name: the page's navigation hook does not see it.
    popup->FPage->XScripts()->MainFrameHeadingTo(request.requestedUrl());
    request.openIn(popup->FPage);
    if (IsWebAddress(request.requestedUrl())) {
        popup->Reveal();
        return popup;
    }
    // The engine ends the whole program when a view shows a blank popup's
    // first document after its opener has written into it. Such a popup
    // stays without a view until its page goes to a web address (as a
    // sign-in popup opened blank does), and closes if it never does.
    connect(popup->FPage, &QWebEnginePage::urlChanged, popup, [popup](const QUrl &url) {
        if (!popup->FRevealed && IsWebAddress(url))
            popup->Reveal();
    });
    QTimer::singleShot(BlankPopupLifetimeMs, popup, [popup] {
        if (!popup->FRevealed)
            popup->close();
    });
    return popup;
}

void TPopupWindow::Reveal()
{
    FRevealed = true;
    FView->setPage(FPage);
    ShowIdentity();
    show();
    raise();
    activateWindow();
}

TPopupWindow::TPopupWindow(QWebEnginePage *opener, QWidget *owner, const TOption &options,
                           TPermissionStore *permissions)
    : QWidget(owner, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("PopupWindow"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/zab.png")));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    FOrigin = new QLineEdit(this);
    FOrigin->setReadOnly(true);
    FOrigin->setFocusPolicy(Qt::ClickFocus);
    FView = new TWVView(this);
    // The same profile as the tabs: cookies, downloads and identity are theirs.
    FPage = new TWVPage(opener->profile(), FView);
    // The page scripts of the opening tab, in the same order, for X's pages.
    if (auto *tab = qobject_cast<TWVPage *>(opener))
        FPage->XScripts()->AddAll(tab->XScripts()->Scripts());
    column->addWidget(FOrigin);
    column->addWidget(FView, 1);

    // The popup's own requests are asked in the popup, as a tab's in its window.
    auto *broker = new TWVPermissionBroker(FPage, permissions);
    connect(broker, &TWVPermissionBroker::PromptNeeded, this,
            [this](const TWVPermissionRequest &request) {
                TPermissionQueue::For(this)->Add(request, this);
            });
    connect(FPage, &QWebEnginePage::titleChanged, this, &TPopupWindow::ShowIdentity);
    connect(FPage, &QWebEnginePage::urlChanged, this, &TPopupWindow::ShowIdentity);
    connect(FPage, &QWebEnginePage::windowCloseRequested, this, &QWidget::close);
    connect(FPage, &TWVPage::ExternalSchemeRequested, this,
            [this, &options](const QUrl &url) { TExternalAppPrompt::Ask(this, url, options); });
    connect(FPage, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest &request) {
                TWVNewWindowRequest args = TWVNewWindowRequest::Of(request);
                emit NewWindowRequested(&args);
            });
    // Closes with the window that owns it.
    owner->installEventFilter(this);
}

void TPopupWindow::PlaceFor(const QRect &requested, QWidget *owner)
{
    const QScreen *screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    QSize page = requested.size().isEmpty() ? DefaultPageSize : requested.size();
    const int originHeight = FOrigin->sizeHint().height();
    page = page.expandedTo(SmallestPageSize)
               .boundedTo(QSize(area.width(), area.height() - originHeight));
    const QSize whole(page.width(), page.height() + originHeight);
    resize(whole);
    // Over the middle of the window that opened it, inside the screen.
    QRect frame(QPoint(0, 0), whole);
    frame.moveCenter(owner->frameGeometry().center());
    frame.moveLeft(qBound(area.left(), frame.left(), area.right() - whole.width() + 1));
    frame.moveTop(qBound(area.top(), frame.top(), area.bottom() - whole.height() + 1));
    move(frame.topLeft());
}

QString TPopupWindow::Origin(const QUrl &url)
{
    return SiteName(url);
}

QString TPopupWindow::Caption(const QString &title, const QUrl &url)
{
    const QString origin = Origin(url);
    // A page that names itself after an address adds nothing to the origin.
    if (title.isEmpty() || title == url.toString() || title == origin)
        return origin;
    // The site stays in sight and reads as it is: no bidi override or
    // invisible run in the title before it, and only the title's start.
    constexpr qsizetype longest = 60;
    const QString shown = WithoutInvisibles(title).simplified();
    const QString start = TextStart(shown, longest);
    return (start.size() < shown.size() ? start + QStringLiteral("…") : start)
           + QStringLiteral(" — ") + origin;
}

void TPopupWindow::ShowIdentity()
{
    const QUrl url = FPage->url().isEmpty() ? FPage->requestedUrl() : FPage->url();
    setWindowTitle(Caption(FPage->title(), url));
    FOrigin->setText(Origin(url));
    FOrigin->setCursorPosition(0);
}

bool TPopupWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Close)
        close();
    return QWidget::eventFilter(watched, event);
}
