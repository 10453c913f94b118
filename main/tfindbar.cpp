#include "main/tfindbar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWebEngineFindTextResult>
#include <QWebEnginePage>

TFindBar::TFindBar(QWidget *host) : QFrame(host)
{
    setObjectName(QStringLiteral("FindBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 3, 4, 3);
    layout->setSpacing(3);
    FEdit = new QLineEdit(this);
    FEdit->setObjectName(QStringLiteral("edFind"));
    FEdit->setPlaceholderText(tr("ページ内検索"));
    FEdit->setAccessibleName(tr("ページ内検索"));
    FEdit->setMinimumWidth(180);
    FEdit->installEventFilter(this);
    FCount = new QLabel(this);
    FCount->setObjectName(QStringLiteral("lbFindCount"));
    FCount->setMinimumWidth(48);
    FCount->setAlignment(Qt::AlignCenter);
    auto button = [this](const char *name, const QString &text, const QString &tip) {
        auto *b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setToolTip(tip);
        b->setAccessibleName(tip);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    FPrevious = button("btFindPrevious", QStringLiteral("▲"), tr("前を検索 (Shift+Enter)"));
    FNext = button("btFindNext", QStringLiteral("▼"), tr("次を検索 (Enter)"));
    FClose = button("btFindClose", QStringLiteral("×"), tr("閉じる (Esc)"));
    layout->addWidget(FEdit);
    layout->addWidget(FCount);
    layout->addWidget(FPrevious);
    layout->addWidget(FNext);
    layout->addWidget(FClose);
    connect(FEdit, &QLineEdit::textChanged, this, [this] { Find(false); });
    connect(FPrevious, &QToolButton::clicked, this, &TFindBar::FindPrevious);
    connect(FNext, &QToolButton::clicked, this, &TFindBar::FindNext);
    connect(FClose, &QToolButton::clicked, this, &TFindBar::Close);
    host->installEventFilter(this);
    hide();
}

void TFindBar::Open(QWebEnginePage *page)
{
    if (FPage && FPage != page) {
        FPage->findText(QString());
        disconnect(FPage, nullptr, this, nullptr);
    }
    if (FPage != page && page) {
        connect(page, &QWebEnginePage::findTextFinished, this, &TFindBar::ShowResult);
        // A page that goes away (its tab closed) takes the bar with it.
        connect(page, &QObject::destroyed, this, [this] {
            hide();
            emit Closed();
        });
    }
    FPage = page;
    adjustSize();
    Place();
    show();
    raise();
    FEdit->setFocus(Qt::ShortcutFocusReason);
    FEdit->selectAll();
    if (!FEdit->text().isEmpty())
        Find(false);
}

void TFindBar::Close()
{
    if (FPage) {
        FPage->findText(QString());
        disconnect(FPage, nullptr, this, nullptr);
    }
    FPage = nullptr;
    FCount->clear();
    const bool wasVisible = isVisible();
    hide();
    if (wasVisible)
        emit Closed();
}

void TFindBar::FindNext()
{
    Find(false);
}

void TFindBar::FindPrevious()
{
    Find(true);
}

void TFindBar::Find(bool backward)
{
    if (!FPage)
        return;
    const QString text = FEdit->text();
    if (text.isEmpty())
        FCount->clear();
    FPage->findText(text, backward ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags());
}

void TFindBar::ShowResult(const QWebEngineFindTextResult &result)
{
    if (FEdit->text().isEmpty()) {
        FCount->clear();
        return;
    }
    FCount->setText(QStringLiteral("%1/%2").arg(result.activeMatch()).arg(result.numberOfMatches()));
}

QString TFindBar::CountText() const
{
    return FCount->text();
}

void TFindBar::Place()
{
    QWidget *host = parentWidget();
    if (!host)
        return;
    int top = 0;
    if (auto *tabs = qobject_cast<QTabWidget *>(host))
        top = tabs->tabBar()->isVisible() ? tabs->tabBar()->height() : 0;
    move(host->width() - width() - 16, top + 2);
}

bool TFindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        Place();
    } else if (watched == FEdit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            Close();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Find(key->modifiers().testFlag(Qt::ShiftModifier));
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
