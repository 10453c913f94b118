#include "controls/tstringlist.h"

#include <stdexcept>

TStringList::TStringList(QObject *parent)
    : QObject(parent)
{
}

int TStringList::Add(const QString &S)
{
    FList.append(S);
    Changed();
    return FList.size() - 1;
}

void TStringList::Insert(int Index, const QString &S)
{
    CheckIndex(Index, FList.size() + 1);
    FList.insert(Index, S);
    Changed();
}

void TStringList::Delete(int Index)
{
    CheckIndex(Index, FList.size());
    FList.removeAt(Index);
    Changed();
}

void TStringList::Clear()
{
    // Clearing an empty list is no change.
    if (FList.isEmpty())
        return;
    FList.clear();
    Changed();
}

void TStringList::Assign(const QStringList &Source)
{
    FList = Source;
    Changed();
}

void TStringList::Assign(const TStringList *Source)
{
    // Copy first: assigning a list to itself keeps its content.
    Assign(Source ? Source->Text() : QStringList());
}

QString TStringList::Strings(int Index) const
{
    CheckIndex(Index, FList.size());
    return FList.at(Index);
}

void TStringList::setString(int Index, const QString &S)
{
    CheckIndex(Index, FList.size());
    FList[Index] = S;
    Changed();
}

void TStringList::CheckIndex(int Index, int Limit) const
{
    if (Index < 0 || Index >= Limit)
        throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
}

void TStringList::Changed()
{
    if (FOnChange)
        FOnChange(this);
}
