#include "webview/twvpage.h"

#include "webview/schemepolicy.h"
#include "webview/tdialogguard.h"
#include "webview/txpagescripts.h"
#include "webview/tpagedialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPointer>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {
// The dialog says whose it is: the page's origin, not the program.
QString OriginTitle(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery
                        | QUrl::RemoveFragment)
        .toString();
}

// "image/png" and ".png" alike become "*.png"; wildcards ("image/*") are left
// to the "all files" filter.
QStringList NameFilters(const QStringList &accepted)
{
    QMimeDatabase mimes;
    QStringList patterns;
    for (const QString &entry : accepted) {
        if (entry.startsWith(QLatin1Char('.')))
            patterns << QLatin1Char('*') + entry;
        else
            patterns << mimes.mimeTypeForName(entry).globPatterns();
    }
    patterns.removeDuplicates();
    QStringList filters;
    if (!patterns.isEmpty())
        filters << patterns.join(QLatin1Char(' '));
    filters << QStringLiteral("*");
    return filters;
}

template <class Dialog>
bool Ask(QObject *owner, const QPointer<Dialog> &dialog)
{
    return TDialogGuard::Run(owner, dialog) == QDialog::Accepted && dialog;
}
}

QWidget *TWVPage::DialogParent() const
{
    QWebEngineView *view = QWebEngineView::forPage(this);
    return view ? view->window() : nullptr;
}

void TWVPage::javaScriptAlert(const QUrl &securityOrigin, const QString &msg)
{
    FDialogs->Alert(OriginTitle(securityOrigin), msg);
}

bool TWVPage::javaScriptConfirm(const QUrl &securityOrigin, const QString &msg)
{
    if (!FDialogs->MayAsk())
        return false;
    QPointer<QMessageBox> box = FDialogs->NewBox(QMessageBox::Question, OriginTitle(securityOrigin),
                                                 msg, QMessageBox::Ok | QMessageBox::Cancel);
    box->setDefaultButton(QMessageBox::Ok);
    TDialogGuard::Run(this, box);
    const bool ok = box && box->clickedButton() && box->clickedButton() == box->button(QMessageBox::Ok);
    delete box.data();
    return ok;
}

bool TWVPage::javaScriptPrompt(const QUrl &securityOrigin, const QString &msg,
                               const QString &defaultValue, QString *result)
{
    if (!FDialogs->MayAsk())
        return false;
    FDialogs->Count();
    QPointer<QInputDialog> input = new QInputDialog(DialogParent());
    input->setWindowTitle(OriginTitle(securityOrigin));
    input->setLabelText(msg);
    input->setTextValue(defaultValue);
    const bool ok = Ask(this, input);
    if (ok && result)
        *result = input->textValue();
    delete input.data();
    return ok;
}

QStringList TWVPage::chooseFiles(FileSelectionMode mode, const QStringList &oldFiles,
                                 const QStringList &acceptedMimeTypes)
{
    // Qt's own dialog: a desktop's dialog in another process could not be
    // ended when the tab or the program closes.
    QPointer<QFileDialog> chooser = new QFileDialog(DialogParent(), OriginTitle(url()));
    chooser->setOption(QFileDialog::DontUseNativeDialog);
    switch (mode) {
    case FileSelectOpenMultiple:
        chooser->setFileMode(QFileDialog::ExistingFiles);
        break;
    case FileSelectUploadFolder:
        chooser->setFileMode(QFileDialog::Directory);
        break;
    case FileSelectSave:
        chooser->setFileMode(QFileDialog::AnyFile);
        chooser->setAcceptMode(QFileDialog::AcceptSave);
        break;
    default:
        chooser->setFileMode(QFileDialog::ExistingFile);
        break;
    }
    if (mode != FileSelectUploadFolder)
        chooser->setNameFilters(NameFilters(acceptedMimeTypes));
    if (!oldFiles.isEmpty())
        chooser->selectFile(oldFiles.first());
    QStringList chosen;
    if (Ask(this, chooser))
        chosen = chooser->selectedFiles();
    delete chooser.data();
    return chosen;
}

TWVPage::TWVPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent), FXScripts(new TXPageScripts(this)),
      FDialogs(new TPageDialogs(this))
{
    // The engine asks acceptNavigationRequest before it hands an unknown
    // scheme to the system, and only when the user started the navigation;
    // a page's script alone never gets that far.
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowUnknownUrlSchemesFromUserInteraction);
}

bool TWVPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    TNavigationFacts facts;
    facts.MainFrame = isMainFrame;
    facts.ByProgram = type == NavigationTypeTyped || type == NavigationTypeReload
                      || type == NavigationTypeBackForward;
    facts.ServedHere = profile()->urlSchemeHandler(url.scheme().toLatin1()) != nullptr;
    switch (SchemeAction(url, facts)) {
    case TSchemeAction::Load:
        if (!QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame))
            return false;
        if (isMainFrame)
            FXScripts->MainFrameHeadingTo(url);
        return true;
    case TSchemeAction::AskSystem:
        // Refused here: the engine would hand the address over itself.
        QMetaObject::invokeMethod(
            this, [this, url] { emit ExternalSchemeRequested(url); }, Qt::QueuedConnection);
        return false;
    case TSchemeAction::Refuse:
        break;
    }
    return false;
}
