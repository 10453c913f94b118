#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

using TNotifyEvent = std::function<void(QObject *Sender)>;

// A list of strings that reports every change through one callback, run once
// per operation after the content has changed. A callback that throws leaves
// the new content in place; the exception reaches the caller of the operation.
class TStringList : public QObject
{
    Q_OBJECT

public:
    explicit TStringList(QObject *parent = nullptr);

    int Add(const QString &S);
    void Insert(int Index, const QString &S);
    void Delete(int Index);
    void Clear();
    void Assign(const QStringList &Source);
    void Assign(const TStringList *Source);

    QString Strings(int Index) const;
    void setString(int Index, const QString &S);
    int Count() const { return FList.size(); }
    QStringList Text() const { return FList; }

    void setOnChange(TNotifyEvent Handler) { FOnChange = std::move(Handler); }

private:
    void CheckIndex(int Index, int Limit) const;
    void Changed();

    QStringList FList;
    TNotifyEvent FOnChange;
};
