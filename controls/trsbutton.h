#pragma once
// A push button in the shape of the ellipse inscribed in its rectangle. It
// paints, and reacts to the mouse, only inside that ellipse; it can latch down
// as a member of a group of round buttons of one parent. It takes the focus by
// the Tab key only (a click leaves the focus where it was), shows a ring while
// it has it, and is pressed by Space or Return. At one device pixel per pixel
// it is drawn pixel by pixel; on denser screens with smooth edges.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

class TRSButton : public QWidget
{
    Q_OBJECT
public:
    enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };
    Q_ENUM(TButtonState)
    enum TFontStyle3D { bsLowered, bsRaised };
    Q_ENUM(TFontStyle3D)
    enum TStyleElement { seFont = 0x1, seClient = 0x2 };
    Q_DECLARE_FLAGS(TStyleElements, TStyleElement)
    Q_FLAG(TStyleElements)

private:
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(bool AllowAllUp READ allowAllUp WRITE setAllowAllUp)
    Q_PROPERTY(QColor BackFont READ backFont WRITE setBackFont)
    Q_PROPERTY(QColor Color READ color WRITE setColor)
    Q_PROPERTY(int GroupIndex READ groupIndex WRITE setGroupIndex)
    Q_PROPERTY(bool Down READ down WRITE setDown)
    Q_PROPERTY(bool Font3D READ font3D WRITE setFont3D)
    Q_PROPERTY(int FontDepth READ fontDepth WRITE setFontDepth)
    Q_PROPERTY(QColor FontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(QColor OutLineColor READ outLineColor WRITE setOutLineColor)
    Q_PROPERTY(TFontStyle3D Style3D READ style3D WRITE setStyle3D)
    Q_PROPERTY(TStyleElements StyleElements READ styleElements WRITE setStyleElements)

public:
    // The system colours of the plain look, fixed to the classic desktop values
    // so the button looks the same whatever the desktop theme.
    static const QColor clBtnFace;       // 0xF0F0F0
    static const QColor clBtnShadow;     // 0xA0A0A0
    static const QColor clBtnHighlight;  // 0xFFFFFF

    explicit TRSButton(QWidget *parent = nullptr);
    ~TRSButton() override;

    QString caption() const { return FCaption; }
    void setCaption(const QString &value);
    bool allowAllUp() const { return FAllowAllUp; }
    void setAllowAllUp(bool value);
    QColor backFont() const { return FBackFont; }
    void setBackFont(const QColor &value);
    QColor color() const { return FColor; }
    void setColor(const QColor &value);
    int groupIndex() const { return FGroupIndex; }
    void setGroupIndex(int value);
    bool down() const { return FDown; }
    void setDown(bool value);
    bool font3D() const { return FFont3D; }
    void setFont3D(bool value);
    int fontDepth() const { return FFontDepth; }
    void setFontDepth(int value);
    QColor fontColor() const { return FFontColor; }
    void setFontColor(const QColor &value);
    QColor outLineColor() const { return FOutLineColor; }
    void setOutLineColor(const QColor &value);
    TFontStyle3D style3D() const { return FStyle3D; }
    void setStyle3D(TFontStyle3D value);
    TStyleElements styleElements() const { return FStyleElements; }
    void setStyleElements(TStyleElements value);

    // The current look.
    TButtonState state() const { return FState; }

    // Raises clicked() only while the mouse cursor is over the ellipse.
    void Click();
    // A press by the keyboard or a screen reader: what a click inside the
    // ellipse does, wherever the cursor is.
    void Press();
    bool InEllipse(int X, int Y) const;
    // Tells the other round buttons of the parent in the same group about this
    // one, releasing them when this one is latched.
    void UpdateExclusive();

    // A custom style is active when the application has a style sheet; the
    // styled colours then come from the button's palette, which the sheet sets.
    static bool CustomStyleActive();
    // The rectangle whose corners lie on the ellipse of R at 45 degrees.
    static QRect InscribedRect(const QRect &R);
    // Per-channel c1 + (c2 - c1) * t, rounded half to even.
    static QColor MixColor(const QColor &c1, const QColor &c2, double t);

    QSize sizeHint() const override { return QSize(50, 50); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void GroupNotification(int group, TRSButton *sender);
    void CreatePattern();
    bool FaceStyled() const;
    bool CaptionStyled() const;
    bool Hot() const;
    void DrawCaption(QPainter &painter, const QRect &R0, TButtonState S);
    void PaintSmooth(QPainter &painter, const QColor &face, const QColor &pressed,
                     const QColor &outline, const QColor &shadow, const QColor &highlight,
                     bool styled);
    void DrawFocusRing(QPainter &painter);


    bool FAllowAllUp = false;
    QColor FBackFont = Qt::yellow;
    QColor FColor = clBtnFace;
    bool FDown = false;
    bool FDragging = false;
    bool FFont3D = false;
    quint8 FFontDepth = 1;
    int FGroupIndex = 0;
    QColor FOutLineColor = clBtnShadow;
    TFontStyle3D FStyle3D = bsRaised;
    TStyleElements FStyleElements = TStyleElements(seFont) | seClient;
    QImage FPattern;
    bool FIsHovered = false;
    TButtonState FState = bsUp;
    QString FCaption;
    QColor FFontColor = Qt::black;
    int FShortcutId = 0;
    bool FSpaceDown = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TRSButton::TStyleElements)
