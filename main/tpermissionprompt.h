#pragma once
// Asks the user whether a site may have a permission: names the site and what
// it wants, with "許可" and "ブロック". It is not modal and takes the focus;
// Escape or closing it answers "not now", which refuses this request only.

#include "webview/twvpermissionrequest.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;

class TPermissionPrompt : public QDialog {
    Q_OBJECT
public:
    // Shows a prompt for the request over the owner's window, or adds it to
    // the owner's open prompt that already asks the same.
    static TPermissionPrompt *Ask(const TWVPermissionRequest &request, QWidget *owner);
    // What a kind of permission lets the site do, as the prompt says it.
    static QString WhatText(TPermissionKind kind);

    // A prompt that goes unanswered (its tab closed) answers "not now".
    ~TPermissionPrompt() override;

    QString Question() const;
    QPushButton *AllowButton() const { return btAllow; }
    QPushButton *BlockButton() const { return btBlock; }

public slots:
    void done(int result) override;

private:
    TPermissionPrompt(const TWVPermissionRequest &request, QWidget *owner);
    void Answer(TWVPermissionRequest::Answer answer);

    QList<TWVPermissionRequest> FRequests;
    QLabel *lbQuestion = nullptr;
    QPushButton *btAllow = nullptr;
    QPushButton *btBlock = nullptr;
    bool FAnswered = false;
};
