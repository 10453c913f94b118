#include "main/tpermissionprompt.h"

#include "util/sitename.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QPushButton>
#include <QVBoxLayout>

QString TPermissionPrompt::WhatText(TPermissionKind kind)
{
    switch (kind) {
    case TPermissionKind::Notifications: return tr("通知の表示");
    case TPermissionKind::Geolocation: return tr("位置情報の利用");
    case TPermissionKind::Camera: return tr("カメラの使用");
    case TPermissionKind::Microphone: return tr("マイクの使用");
    case TPermissionKind::CameraAndMicrophone: return tr("カメラとマイクの使用");
    case TPermissionKind::ScreenCapture: return tr("画面の共有");
    case TPermissionKind::ScreenCaptureWithAudio: return tr("画面と音声の共有");
    }
    return QString();
}

TPermissionPrompt *TPermissionPrompt::Ask(const TWVPermissionRequest &request, QWidget *owner,
                                          bool takeFocus)
{
    // A page that asks again while the question is open gets the same answer.
    for (TPermissionPrompt *open : owner->findChildren<TPermissionPrompt *>(Qt::FindDirectChildrenOnly)) {
        if (open->Covers(request)) {
            open->Join(request);
            return open;
        }
    }
    auto *prompt = new TPermissionPrompt(request, owner);
    prompt->btBlock->setFocus();
    if (!takeFocus)
        prompt->setAttribute(Qt::WA_ShowWithoutActivating);
    prompt->show();
    prompt->raise();
    if (takeFocus)
        prompt->activateWindow();
    return prompt;
}

TPermissionPrompt::TPermissionPrompt(const TWVPermissionRequest &request, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                         | Qt::CustomizeWindowHint)
{
    FRequests.append(request);
    // Shown in ASCII (a look-alike host would read as X's); remembered by its key.
    const QString site = SiteName(QUrl(TPermissionStore::OriginKey(request.Origin())));
    setWindowTitle(tr("サイトの許可 - %1").arg(site));
    setModal(false);

    lbQuestion = new QLabel(this);
    lbQuestion->setTextFormat(Qt::PlainText);
    lbQuestion->setWordWrap(true);
    lbQuestion->setText(tr("%1 が「%2」の許可を求めています。")
                            .arg(site, WhatText(request.Kind())));
    btAllow = new QPushButton(tr("許可"), this);
    btBlock = new QPushButton(tr("ブロック"), this);
    // Return answers the focused button; no button answers for the user.
    for (QPushButton *button : {btAllow, btBlock}) {
        button->setAutoDefault(true);
        button->setDefault(false);
    }
    connect(btAllow, &QPushButton::clicked, this, [this] { Answer(TWVPermissionRequest::Answer::Allow); });
    connect(btBlock, &QPushButton::clicked, this, [this] { Answer(TWVPermissionRequest::Answer::Block); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btAllow);
    buttons->addWidget(btBlock);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbQuestion);
    layout->addLayout(buttons);
    setMinimumWidth(360);
}

bool TPermissionPrompt::Covers(const TWVPermissionRequest &request) const
{
    return !FAnswered && FRequests.first().Key() == request.Key();
}

TPermissionPrompt::~TPermissionPrompt()
{
    for (const TWVPermissionRequest &request : std::as_const(FRequests))
        request.Settle(TWVPermissionRequest::Answer::NotNow);
}

QString TPermissionPrompt::Question() const
{
    return lbQuestion->text();
}

void TPermissionPrompt::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FShown.start();
}

void TPermissionPrompt::Answer(TWVPermissionRequest::Answer answer)
{
    if (FAnswered)
        return;
    // "Not now" refuses this time only: harmless whenever it comes.
    if (answer != TWVPermissionRequest::Answer::NotNow
        && (!FShown.isValid() || FShown.elapsed() < InputGuardMs))
        return;
    FAnswered = true;
    for (const TWVPermissionRequest &request : std::as_const(FRequests))
        request.Settle(answer);
    QDialog::done(answer == TWVPermissionRequest::Answer::Allow ? Accepted : Rejected);
    deleteLater();
}

// Escape and the close box end here without an answer: "not now", at once.
void TPermissionPrompt::done(int result)
{
    if (FAnswered) {
        QDialog::done(result);
        return;
    }
    Answer(TWVPermissionRequest::Answer::NotNow);
}
