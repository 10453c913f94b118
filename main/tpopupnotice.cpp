#include "main/tpopupnotice.h"

#include "main/noticebar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QUrl>

namespace {
constexpr int ShownAddressLength = 200;
}

TPopupNotice::TPopupNotice(QWidget *parent) : QFrame(parent)
{
    QHBoxLayout *row = SetUpNoticeBar(this, QStringLiteral("PopupNotice"), QColor(0xFF, 0xF4, 0xC2));
    FText = new QLabel(this);
    FText->setTextFormat(Qt::PlainText);
    // A long address must not widen the tab.
    FText->setMinimumWidth(1);
    FText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    FOpen = new QToolButton(this);
    FOpen->setText(tr("開く"));
    FOpen->setAccessibleName(tr("ポップアップを開く"));
    FClose = new QToolButton(this);
    FClose->setText(QStringLiteral("×"));
    FClose->setToolTip(tr("閉じる"));
    FClose->setAccessibleName(tr("ポップアップの通知を閉じる"));
    FClose->setAutoRaise(true);
    row->addWidget(FText, 1);
    row->addWidget(FOpen);
    row->addWidget(FClose);
    connect(FOpen, &QToolButton::clicked, this, [this] {
        const QString url = FURL;
        Dismiss();
        emit OpenRequested(url);
    });
    connect(FClose, &QToolButton::clicked, this, &TPopupNotice::Dismiss);
    hide();
}

void TPopupNotice::Block(const QString &url)
{
    FURL = url;
    // Spelt in ASCII, blanks and all: the page chooses the address, and its
    // words, bidi controls or look-alike host must not read as the bar's own.
    // A data: address can be megabytes long.
    const QString spelt = QUrl(url).toString(QUrl::EncodeUnicode | QUrl::EncodeSpaces);
    const QString shown = spelt.size() > ShownAddressLength
                              ? spelt.left(ShownAddressLength) + QStringLiteral("…")
                              : spelt;
    FText->setText(tr("ポップアップをブロックしました: ") + shown);
    FText->setToolTip(shown);
    if (isHidden()) {
        show();
        raise();
        emit Changed();
    }
}

void TPopupNotice::Dismiss()
{
    FURL.clear();
    hide();
    emit Changed();
}
