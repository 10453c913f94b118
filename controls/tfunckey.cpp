#include "controls/tfunckey.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <stdexcept>

namespace {
constexpr int BarHeight = 24;
constexpr int FirstTag = 112; // F1's tag unless the owner sets others; the keys count on
// Web engine hand-backs arrive a little later, possibly after another press.
constexpr std::size_t PressMemory = 16;
constexpr Qt::KeyboardModifiers ChordModifiers =
    Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;
}

TFuncKey::TFuncKey(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    resize(width(), BarHeight);

    FCapList = new TStringList(this);
    FTagList = new TStringList(this);
    FHntList = new TStringList(this);
    FCapList->setOnChange([this](QObject *) { CapListChange(); });
    FTagList->setOnChange([this](QObject *) { TagListChange(); });
    FHntList->setOnChange([this](QObject *) { HintListChange(); });

    for (int i = 0; i < KeyTotal; ++i) {
        auto *key = new TFKeyButton(this);
        FKey[i] = key;
        connect(key, &QAbstractButton::clicked, this, [this, key] { KeyButtonClick(key); });
        FCapList->Add(QStringLiteral("F%1").arg(i + 1));
        FTagList->Add(QString::number(i + FirstTag));
        FHntList->Add(QString());
    }

    qApp->installEventFilter(this);
    Loaded();
}

TFuncKey::~TFuncKey()
{
    qApp->removeEventFilter(this);
}

void TFuncKey::Loaded()
{
    CapListChange();
    TagListChange();
    HintListChange();
    ArrangeKeys();
}

void TFuncKey::CopyFrom(const TFuncKey *Source)
{
    if (!Source)
        return;
    // The keys keep reporting through this bar; OnClick is copied below.
    for (int i = 0; i < KeyTotal; ++i)
        FKey[i]->setAction(Source->FKey[i]->Action());
    FCapList->Assign(Source->FCapList);
    FTagList->Assign(Source->FTagList);
    FHntList->Assign(Source->FHntList);
    FFiller = Source->FFiller;
    FKeyCnt = Source->FKeyCnt;
    FKey10Grp = Source->FKey10Grp;
    FKeyHook = Source->FKeyHook;
    FBlankClickable = Source->FBlankClickable;
    FOnKeyClick = Source->FOnKeyClick;
    // Enabled states follow the copied BlankClickable; the layout values
    // apply at the next layout.
    CapListChange();
}

TFKeyButton *TFuncKey::Items(int TX) const
{
    return TX >= 0 && TX < KeyTotal ? FKey[TX] : nullptr;
}

void TFuncKey::setFiller(int Value)
{
    if (Value < 0 || Value > 15)
        return;
    FFiller = Value;
    ArrangeKeys();
}

void TFuncKey::setKeyCount(int Value)
{
    if (Value != 8 && Value != 10 && Value != 12)
        return;
    FKeyCnt = Value;
    ArrangeKeys();
}

void TFuncKey::setKey10Grp(int Value)
{
    if (Value != 2 && Value != 3)
        return;
    FKey10Grp = Value;
    ArrangeKeys();
}

QSize TFuncKey::sizeHint() const
{
    return QSize(KeyTotal * 40, BarHeight);
}

void TFuncKey::CapListChange()
{
    const int n = std::min(FCapList->Count(), KeyTotal);
    for (int i = 0; i < n; ++i) {
        TFKeyButton *key = FKey[i];
        const QString caption = FCapList->Strings(i);
        key->setText(caption);
        // Said with its key: "F1 ホーム".
        const QString keyName = QStringLiteral("F%1").arg(i + 1);
        key->setAccessibleName(caption.isEmpty() ? keyName : keyName + QLatin1Char(' ') + caption);
        if (caption.isEmpty())
            key->setEnabled(FBlankClickable);
        else
            key->setEnabled(key->Action() ? key->Action()->isEnabled() : true);
    }
}

void TFuncKey::TagListChange()
{
    const int n = std::min(FTagList->Count(), KeyTotal);
    for (int i = 0; i < n; ++i) {
        const QString text = FTagList->Strings(i);
        bool ok = false;
        const int tag = text.toInt(&ok, 10);
        if (!ok)
            throw std::invalid_argument(
                QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString());
        FKey[i]->setTag(tag);
    }
}

void TFuncKey::HintListChange()
{
    const int n = std::min(FHntList->Count(), KeyTotal);
    for (int i = 0; i < n; ++i) {
        TFKeyButton *key = FKey[i];
        const QString hint = FHntList->Strings(i);
        if (key->Action() && hint.isEmpty())
            key->setToolTip(key->Action()->toolTip());
        else
            key->setToolTip(hint);
    }
}

void TFuncKey::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    ArrangeKeys();
}

void TFuncKey::ArrangeKeys()
{
    const int W = width();
    const int F = FFiller;
    const int K = FKeyCnt;
    const int G = FKey10Grp;

    const int totalGap = K == 12 ? 2 * F : K == 10 ? F * (G - 1) : F;
    const int w = (W - totalGap) / K;
    const int r = W - totalGap - K * w;

    for (int i = 0; i < KeyTotal; ++i) {
        int left = i * w;
        if (K == 12 || (K == 10 && G == 3)) {
            // Three groups of four; the remainder widens both gaps.
            if (i >= 8)
                left += 2 * F + r;
            else if (i >= 4)
                left += F + r / 2;
        } else if (K == 10) {
            if (i >= 5)
                left += F + r;
        } else if (i >= 4) {
            left += F + r;
        }
        // Keys from KeyCount on start at the right edge or beyond: outside
        // the bar, hidden there (no screen reader finds a button nobody sees),
        // but not disabled: they still answer to their function keys.
        FKey[i]->setGeometry(left, 0, w, height());
        FKey[i]->setVisible(i < K);
    }
}

void TFuncKey::KeyButtonClick(TFKeyButton *Sender)
{
    // A copy, so the handler may replace OnClick or delete the bar.
    if (TFKeyClickEvent handler = FOnKeyClick)
        handler(Sender, Sender->Tag());
}

bool TFuncKey::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const auto *keyEvent = static_cast<const QKeyEvent *>(event);
        const int code = keyEvent->key();
        if (code >= Qt::Key_F1 && code <= Qt::Key_F12) {
            if (type == QEvent::KeyRelease) {
                if (!FRecentPresses.empty() && FRecentPresses.back().Key == code)
                    FLastPressReleased = true;
            } else if (IsNewPress(keyEvent) && !(keyEvent->modifiers() & ChordModifiers)) {
                // With a modifier the key means something else (Shift+F10 the
                // context menu, Ctrl+F5 a reload without the cache).
                AppKeyHook(code - Qt::Key_F1);
            }
        }
    }
    // The press goes on to the focused control in any case.
    return QFrame::eventFilter(watched, event);
}

bool TFuncKey::IsNewPress(const QKeyEvent *Event)
{
    const TKeyPressMark mark{Event->key(),         Event->modifiers(),
                             Event->timestamp(),   Event->isAutoRepeat(),
                             Event->nativeScanCode(), Event->nativeVirtualKey()};
    if (!FRecentPresses.empty()) {
        if (!Event->spontaneous()) {
            // Sent on by the application (the web engine's hand-back of a key
            // the page left alone, or the same object travelling up to the
            // parents): a copy of a press already seen.
            if (std::find(FRecentPresses.begin(), FRecentPresses.end(), mark) != FRecentPresses.end())
                return false;
        } else if (mark == FRecentPresses.back() && !FLastPressReleased) {
            // The same press travelling from the window to the focus widget
            // and on to its parents.
            return false;
        }
    }
    FRecentPresses.push_back(mark);
    if (FRecentPresses.size() > PressMemory)
        FRecentPresses.pop_front();
    FLastPressReleased = false;
    return true;
}

void TFuncKey::AppKeyHook(int Index)
{
    if (!FKeyHook)
        return;
    // A press that an open popup menu receives is the menu's. Neither is a
    // press the bar's window cannot take while a modal window (a dialog, a
    // message box) stands in front of it.
    if (QApplication::activePopupWidget())
        return;
    if (const QWidget *modal = QApplication::activeModalWidget(); modal && modal != window())
        return;
    TFKeyButton *key = FKey[Index];
    if (!key->isEnabled())
        return;
    key->click();
}
