#pragma once
// The question before an address leaves ZAB for another program of the
// system (mail, telephone, a program's own scheme): it names the address and
// the kind of program, and "cancel" is its default answer. It does not block
// the window, and one question is asked at a time.

#include <QMessageBox>
#include <QPointer>
#include <QUrl>

struct TOption;

class TExternalAppPrompt : public QMessageBox {
    Q_OBJECT
public:
    // Asks about the address unless the options' UseOSBrowser sends nothing
    // to the system (2 and above) or a question is already open; then returns
    // nullptr. The options are read again at the answer, and must outlive it.
    static TExternalAppPrompt *Ask(QWidget *parent, const QUrl &url, const TOption &options);
    static TExternalAppPrompt *Current() { return FCurrent; }

    QUrl Address() const { return FURL; }
    QAbstractButton *OpenButton() const { return FOpen; }

private:
    TExternalAppPrompt(QWidget *parent, const QUrl &url, const TOption &options);
    void Answered();

    static QPointer<TExternalAppPrompt> FCurrent;
    const TOption &FOptions;
    QUrl FURL;
    QAbstractButton *FOpen = nullptr;
};
