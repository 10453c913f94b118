#pragma once
// A small window of the program's own for a page's popup (a sign-in window
// opened with window features): it adopts the engine's request, so the page
// that opened it keeps its opener relation and hears its messages. It shows
// the page's title and origin, has no function keys or tab strip, closes
// when its page asks to or with the window that owns it.

#include <QUrl>
#include <QWidget>

class QLineEdit;
class QWebEngineNewWindowRequest;
class QWebEnginePage;
class TPermissionStore;
class TWVPage;
class TWVView;
struct TOption;
struct TWVNewWindowRequest;

class TPopupWindow : public QWidget {
    Q_OBJECT
public:
    // Opens the request in a new popup window owned by the owner's window;
    // the popup's page takes the opener page's profile and page scripts, and
    // the tabs' remembered permissions. The options, which decide where other
    // programs' addresses go, must outlive the popup.
    static TPopupWindow *Adopt(QWebEngineNewWindowRequest &request, QWebEnginePage *opener,
                               QWidget *owner, const TOption &options,
                               TPermissionStore *permissions);

    TWVView *View() const { return FView; }
    TWVPage *Page() const { return FPage; }
    // "title — origin", or the origin alone while the page has no title.
    static QString Caption(const QString &title, const QUrl &url);
    static QString Origin(const QUrl &url);

signals:
    // The popup's page asks for a window in its turn.
    void NewWindowRequested(TWVNewWindowRequest *args);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TPopupWindow(QWebEnginePage *opener, QWidget *owner, const TOption &options,
                 TPermissionStore *permissions);
    void PlaceFor(const QRect &requested, QWidget *owner);
    void ShowIdentity();
    // Gives the page its view and shows the window.
    void Reveal();

    TWVView *FView = nullptr;
    TWVPage *FPage = nullptr;
    QLineEdit *FOrigin = nullptr;
    bool FRevealed = false;
};
