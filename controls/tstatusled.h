#pragma once
// A small indicator lamp: an elongated hexagon lit in its colour when its
// status is on and grey when off, lying horizontally unless it is taller than
// wide.

#include <QColor>
#include <QString>
#include <QWidget>

class TStatusLED : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Status READ status WRITE setStatus)
    Q_PROPERTY(QColor Color READ color WRITE setColor)

public:
    explicit TStatusLED(QWidget *parent = nullptr);

    bool status() const { return FStatus; }
    void setStatus(bool value);
    QColor color() const { return FColor; }
    void setColor(const QColor &value);

    // What a screen reader says of the lamp lit and not lit, after its name.
    void setStateTexts(const QString &on, const QString &off);
    QString StateText() const { return FStatus ? FOnText : FOffText; }

    QSize sizeHint() const override { return QSize(24, 13); }

public slots:
    void LedON() { setStatus(true); }
    void LedOFF() { setStatus(false); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool FStatus = false;
    QColor FColor = QColor(0x00, 0xFF, 0x00);
    QString FOnText;
    QString FOffText;
};
