#pragma once
// The page of one browser: the engine's hooks that decide, on the user's
// behalf, what a page may do beyond showing itself.

#include <QWebEnginePage>

class TWVPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit TWVPage(QWebEngineProfile *profile, QObject *parent = nullptr);

protected:
    // The page's dialogs wait for an answer that the user, a closed tab or
    // the end of the program may give (see TDialogGuard).
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &msg,
                          const QString &defaultValue, QString *result) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList &oldFiles,
                            const QStringList &acceptedMimeTypes) override;

private:
    QWidget *DialogParent() const;
};
