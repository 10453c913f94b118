#pragma once

#include <QAction>
#include <QPointer>
#include <QToolButton>

// One key of the function-key bar: a flat button that never takes the
// keyboard focus, with a numeric tag and an optional action whose enabled
// state it follows.
class TFKeyButton : public QToolButton
{
    Q_OBJECT

public:
    explicit TFKeyButton(QWidget *parent = nullptr);

    int Tag() const { return FTag; }
    void setTag(int Value) { FTag = Value; }

    QAction *Action() const { return FAction; }
    void setAction(QAction *Value);

private:
    int FTag = 0;
    QPointer<QAction> FAction;
    QMetaObject::Connection FActionLink;
};
