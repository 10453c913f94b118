#pragma once
// The page of one browser: the engine's hooks that decide, on the user's
// behalf, what a page may do beyond showing itself.

#include <QWebEnginePage>

class TXPageScripts;
class TPageDialogs;

class TWVPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit TWVPage(QWebEngineProfile *profile, QObject *parent = nullptr);
    TPageDialogs *Dialogs() const { return FDialogs; }

    // The program's scripts for X's pages, kept to X's documents.
    TXPageScripts *XScripts() const { return FXScripts; }

protected:
    // An alert is never waited for; a confirm or a prompt waits for an
    // answer that the user, a closed tab or the end of the program may give
    // (see TDialogGuard), or is answered "cancel" at once (see TPageDialogs).
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &msg,
                          const QString &defaultValue, QString *result) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList &oldFiles,
                            const QStringList &acceptedMimeTypes) override;

    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

signals:
    // The page wants an address that only another program of the system can
    // open. It has been refused; raised later, through the event loop, so
    // that whoever asks the user does so outside the engine's callback.
    void ExternalSchemeRequested(const QUrl &url);

private:
    QWidget *DialogParent() const;

    TXPageScripts *FXScripts = nullptr;
    TPageDialogs *FDialogs = nullptr;
};
