#pragma once

#include "controls/tfkeybutton.h"
#include "controls/tstringlist.h"

#include <QFrame>
#include <QStringList>
#include <array>
#include <deque>
#include <functional>

class QKeyEvent;

// Sender is the clicked key (a TFKeyButton), Key its tag.
using TFKeyClickEvent = std::function<void(QObject *Sender, int Key)>;

// A bar of twelve function keys, docked along the bottom of a window by its
// parent's layout. Captions, tags and hints come from three string lists; a
// press of F1 to F12 without a modifier anywhere in the application clicks the
// key at the same position, and both roads end in OnClick.
class TFuncKey : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int Filler READ Filler WRITE setFiller)
    Q_PROPERTY(int KeyCount READ KeyCount WRITE setKeyCount)
    Q_PROPERTY(int Key10Grp READ Key10Grp WRITE setKey10Grp)
    Q_PROPERTY(bool KeyHook READ KeyHook WRITE setKeyHook)
    Q_PROPERTY(bool BlankClickable READ BlankClickable WRITE setBlankClickable)
    Q_PROPERTY(QStringList CapList READ CapListText WRITE setCapList)
    Q_PROPERTY(QStringList TagList READ TagListText WRITE setTagList)
    Q_PROPERTY(QStringList HintList READ HintListText WRITE setHintList)

public:
    static constexpr int KeyTotal = 12;

    explicit TFuncKey(QWidget *parent = nullptr);
    ~TFuncKey() override;

    // Applies the three lists to the keys and lays them out; call after the
    // properties of a form have been set.
    void Loaded();
    void CopyFrom(const TFuncKey *Source);

    // Key TX (0 is F1); nullptr outside 0 to 11.
    TFKeyButton *Items(int TX) const;

    TStringList *CapList() const { return FCapList; }
    TStringList *TagList() const { return FTagList; }
    TStringList *HintList() const { return FHntList; }
    QStringList CapListText() const { return FCapList->Text(); }
    QStringList TagListText() const { return FTagList->Text(); }
    QStringList HintListText() const { return FHntList->Text(); }
    void setCapList(const QStringList &Value) { FCapList->Assign(Value); }
    void setTagList(const QStringList &Value) { FTagList->Assign(Value); }
    void setHintList(const QStringList &Value) { FHntList->Assign(Value); }

    int Filler() const { return FFiller; }
    void setFiller(int Value);
    int KeyCount() const { return FKeyCnt; }
    void setKeyCount(int Value);
    int Key10Grp() const { return FKey10Grp; }
    void setKey10Grp(int Value);
    bool KeyHook() const { return FKeyHook; }
    void setKeyHook(bool Value) { FKeyHook = Value; }
    // Takes effect at the next change of CapList, at Loaded and at CopyFrom.
    bool BlankClickable() const { return FBlankClickable; }
    void setBlankClickable(bool Value) { FBlankClickable = Value; }

    const TFKeyClickEvent &OnClick() const { return FOnKeyClick; }
    void setOnClick(TFKeyClickEvent Value) { FOnKeyClick = std::move(Value); }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What tells one physical key press from the copies of it that reach the
    // application's event filter: one per receiver while the press travels up
    // to the parents, and again when the web engine hands back a key the page
    // did not handle.
    struct TKeyPressMark
    {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        quint64 Time;
        bool Repeat;
        quint32 ScanCode;
        quint32 VirtualKey;
        bool operator==(const TKeyPressMark &) const = default;
    };

    void CapListChange();
    void TagListChange();
    void HintListChange();
    void ArrangeKeys();
    void KeyButtonClick(TFKeyButton *Sender);
    bool IsNewPress(const QKeyEvent *Event);
    void AppKeyHook(int Index);

    std::array<TFKeyButton *, KeyTotal> FKey{};
    int FFiller = 2;
    int FKeyCnt = 12;
    int FKey10Grp = 2;
    bool FKeyHook = true;
    bool FBlankClickable = false;
    TFKeyClickEvent FOnKeyClick;
    TStringList *FCapList = nullptr;
    TStringList *FTagList = nullptr;
    TStringList *FHntList = nullptr;
    std::deque<TKeyPressMark> FRecentPresses;
    bool FLastPressReleased = true;
};
