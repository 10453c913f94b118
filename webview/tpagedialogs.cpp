#include "webview/tpagedialogs.h"

#include <QCheckBox>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

TPageDialogs::TPageDialogs(QWebEnginePage *page) : QObject(page), FPage(page)
{
    // A new document starts with its dialogs allowed again, as in other browsers.
    connect(page, &QWebEnginePage::loadStarted, this, [this] {
        FStopped = false;
        FCount = 0;
    });
}

TPageDialogs::~TPageDialogs()
{
    // The page has gone: so has whatever it said.
    delete FAlertBox.data();
}

bool TPageDialogs::ViewShown() const
{
    const QWebEngineView *view = QWebEngineView::forPage(FPage);
    return view && view->isVisible();
}

QWidget *TPageDialogs::Parent() const
{
    QWebEngineView *view = QWebEngineView::forPage(FPage);
    return view ? view->window() : nullptr;
}

QMessageBox *TPageDialogs::NewBox(int icon, const QString &title, const QString &message,
                                  int buttons)
{
    auto *box = new QMessageBox(QMessageBox::Icon(icon), title, message,
                                QMessageBox::StandardButtons(buttons), Parent());
    if (++FCount >= OfferStopFrom) {
        auto *stop = new QCheckBox(tr("このページでこれ以上ダイアログを表示しない"), box);
        box->setCheckBox(stop);
        connect(box, &QDialog::finished, this, [this, stop] {
            if (stop->isChecked())
                FStopped = true;
        });
    }
    return box;
}

void TPageDialogs::Alert(const QString &title, const QString &message)
{
    if (FStopped)
        return;
    if (FAlertPending || FAlertBox) {
        ++FDropped;
        return;
    }
    FAlertPending = true;
    FAlertTitle = title;
    FAlertMessage = message;
    // Shown from the event loop, after the engine's call has returned.
    QTimer::singleShot(0, this, &TPageDialogs::ShowPendingAlert);
}

void TPageDialogs::ShowPendingAlert()
{
    if (!FAlertPending || FAlertBox)
        return;
    QWebEngineView *view = QWebEngineView::forPage(FPage);
    if (!view)
        return;
    if (!view->isVisible()) {
        // Held back until its tab is shown.
        if (FWatchedView != view) {
            FWatchedView = view;
            view->installEventFilter(this);
        }
        return;
    }
    FAlertPending = false;
    if (FStopped)
        return;
    FAlertBox = NewBox(QMessageBox::NoIcon, FAlertTitle, FAlertMessage, QMessageBox::Ok);
    FAlertBox->setAttribute(Qt::WA_DeleteOnClose);
    FAlertBox->setWindowModality(Qt::NonModal);
    FAlertBox->show();
    FAlertBox->raise();
    FAlertBox->activateWindow();
}

QMessageBox *TPageDialogs::OpenAlert() const
{
    return FAlertBox;
}

bool TPageDialogs::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FWatchedView && event->type() == QEvent::Show && FAlertPending)
        QTimer::singleShot(0, this, &TPageDialogs::ShowPendingAlert);
    return false;
}
