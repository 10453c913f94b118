#pragma once
// The bar at the top of a tab that says a page's window was blocked, with a
// button that opens the address once as a click would, and one that closes
// the bar.

#include <QFrame>
#include <QString>

class QLabel;
class QToolButton;

class TPopupNotice : public QFrame {
    Q_OBJECT
public:
    explicit TPopupNotice(QWidget *parent = nullptr);

    // Shows the bar for the latest blocked address.
    void Block(const QString &url);
    QString Address() const { return FURL; }
    QToolButton *OpenButton() const { return FOpen; }

signals:
    // The user wants the blocked address after all; the bar has closed.
    void OpenRequested(const QString &url);
    // The bar was shown or hidden: the tab lays out its page again.
    void Changed();

private:
    void Dismiss();

    QLabel *FText = nullptr;
    QToolButton *FOpen = nullptr;
    QToolButton *FClose = nullptr;
    QString FURL;
};
