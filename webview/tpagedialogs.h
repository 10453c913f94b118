#pragma once
// The alert, confirm and prompt dialogs of one page. The engine waits for
// their answer inside its own call, and while it waits it loads nothing, in
// no tab: so an alert is never waited for (the page goes on at once, the
// message shows beside it), a dialog of a page whose tab is hidden shows only
// once the tab is shown (an alert) or is answered "cancel" at once (a confirm
// or prompt, which cannot wait), and from a page's second dialog on the user
// can stop that page's dialogs until it loads another document.

#include <QObject>
#include <QPointer>
#include <QString>

class QCheckBox;
class QMessageBox;
class QWebEnginePage;
class QWidget;

class TPageDialogs : public QObject {
    Q_OBJECT
public:
    explicit TPageDialogs(QWebEnginePage *page);
    ~TPageDialogs() override;

    // From this dialog of a page on, the user is offered to stop them.
    static constexpr int OfferStopFrom = 2;

    // The user stopped this page's dialogs.
    bool Stopped() const { return FStopped; }
    // Whether a dialog that must be answered at once may be shown now.
    bool MayAsk() const { return !FStopped && ViewShown(); }
    // Shows the alert beside the page, now or once the page is shown; an
    // alert that comes while another is waiting or open is dropped.
    void Alert(const QString &title, const QString &message);
    // A message box for one of this page's dialogs, with the check box that
    // stops them from the page's second one on. The caller shows it.
    QMessageBox *NewBox(int icon, const QString &title, const QString &message, int buttons);
    // Counts a dialog built elsewhere (a prompt).
    void Count() { ++FCount; }
    QMessageBox *OpenAlert() const;
    int DroppedAlerts() const { return FDropped; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool ViewShown() const;
    QWidget *Parent() const;
    void ShowPendingAlert();

    QWebEnginePage *FPage;
    int FCount = 0;
    int FDropped = 0;
    bool FStopped = false;
    bool FAlertPending = false;
    QString FAlertTitle;
    QString FAlertMessage;
    QPointer<QMessageBox> FAlertBox;
    QPointer<QWidget> FWatchedView;
};
