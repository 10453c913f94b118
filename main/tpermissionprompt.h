#pragma once
// Asks the user whether a site may have a permission: names the site and what
// it wants, with "許可" and "ブロック". It is not modal; it takes the focus
// unless told not to (the user is typing). Its two buttons ignore clicks and
// keys for a moment after it appears, so that a click or key meant for what
// was there before answers nothing. Escape or closing it answers "not now",
// which refuses this request only.

#include "webview/twvpermissionrequest.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QList>

class QLabel;
class QPushButton;

class TPermissionPrompt : public QDialog {
    Q_OBJECT
public:
    // Shows a prompt for the request over the owner's window, or adds it to
    // the owner's open prompt that already asks the same.
    static TPermissionPrompt *Ask(const TWVPermissionRequest &request, QWidget *owner,
                                  bool takeFocus = true);
    // How long the buttons ignore input after the prompt appears.
    static constexpr int InputGuardMs = 500;
    // What a kind of permission lets the site do, as the prompt says it.
    static QString WhatText(TPermissionKind kind);

    // A prompt that goes unanswered (its tab closed) answers "not now".
    ~TPermissionPrompt() override;

    // Whether this prompt's answer also answers `request` (the same site
    // asking the same), and adding it to those it answers.
    bool Covers(const TWVPermissionRequest &request) const;
    void Join(const TWVPermissionRequest &request) { FRequests.append(request); }

    QString Question() const;
    QPushButton *AllowButton() const { return btAllow; }
    QPushButton *BlockButton() const { return btBlock; }

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    TPermissionPrompt(const TWVPermissionRequest &request, QWidget *owner);
    void Answer(TWVPermissionRequest::Answer answer);

    QList<TWVPermissionRequest> FRequests;
    QLabel *lbQuestion = nullptr;
    QPushButton *btAllow = nullptr;
    QPushButton *btBlock = nullptr;
    bool FAnswered = false;
    QElapsedTimer FShown;
};
