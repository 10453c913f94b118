#include "controls/tintlist.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

TIntList::~TIntList()
{
    Clear();
}

int TIntList::Add(int Item)
{
    if (FCount == FCapacity)
        Grow();
    FList[FCount] = Item;
    return FCount++;
}

void TIntList::Insert(int Index, int Item)
{
    if (FCount == FCapacity)
        Grow();
    if (Index < FCount)
        std::memmove(FList + Index + 1, FList + Index, std::size_t(FCount - Index) * sizeof(*FList));
    FList[Index] = Item;
    ++FCount;
}

void TIntList::Delete(int Index)
{
    --FCount;
    if (Index < FCount)
        std::memmove(FList + Index, FList + Index + 1, std::size_t(FCount - Index) * sizeof(*FList));
}

int TIntList::Remove(int Item)
{
    const int Index = IndexOf(Item);
    if (Index >= 0)
        Delete(Index);
    return Index;
}

void TIntList::Clear()
{
    SetCount(0);
    SetCapacity(0);
}

void TIntList::Exchange(int Index1, int Index2)
{
    std::swap(FList[Index1], FList[Index2]);
}

void TIntList::Move(int CurIndex, int NewIndex)
{
    if (CurIndex == NewIndex)
        return;
    const int Item = Get(CurIndex);
    Delete(CurIndex);
    Insert(NewIndex, Item);
}

int TIntList::IndexOf(int Item) const
{
    for (int i = 0; i < FCount; ++i)
        if (FList[i] == Item)
            return i;
    return -1;
}

int TIntList::LastIndexOf(int Item) const
{
    for (int i = FCount - 1; i >= 0; --i)
        if (FList[i] == Item)
            return i;
    return -1;
}

int TIntList::First() const
{
    return Get(0);
}

int TIntList::Last() const
{
    return Get(FCount - 1);
}

TIntList *TIntList::Expand()
{
    if (FCount == FCapacity)
        Grow();
    return this;
}

void TIntList::Sort(TIntegerListSortCompare Compare)
{
    if (FList && FCount > 0)
        QuickSort(0, FCount - 1, Compare);
}

void TIntList::SetCapacity(int NewCapacity)
{
    if (NewCapacity == FCapacity)
        return;
    if (NewCapacity == 0) {
        std::free(FList);
        FList = nullptr;
    } else {
        // A failed resize keeps the old block and capacity; a negative
        // capacity becomes a size no allocator grants.
        void *Block = std::realloc(FList, std::size_t(NewCapacity) * sizeof(*FList));
        if (!Block)
            throw std::bad_alloc();
        FList = static_cast<PIntegerList>(Block);
    }
    FCapacity = NewCapacity;
}

void TIntList::SetCount(int NewCount)
{
    if (NewCount > FCapacity)
        SetCapacity(NewCount);
    if (NewCount > FCount)
        std::memset(FList + FCount, 0, std::size_t(NewCount - FCount) * sizeof(*FList));
    FCount = NewCount;
}

void TIntList::Grow()
{
    const int c = FCapacity;
    int Delta;
    if (c > 64)
        Delta = c / 4;
    else if (c > 8)
        Delta = 16;
    else
        Delta = 4;
    SetCapacity(c + Delta);
}

void TIntList::QuickSort(int L, int R, TIntegerListSortCompare Compare)
{
    int I;
    do {
        I = L;
        int J = R;
        const int P = FList[(L + R) / 2];
        do {
            while (Compare(FList[I], P) < 0)
                ++I;
            while (Compare(FList[J], P) > 0)
                --J;
            if (I <= J) {
                std::swap(FList[I], FList[J]);
                ++I;
                --J;
            }
        } while (I <= J);
        if (L < J)
            QuickSort(L, J, Compare);
        L = I;
    } while (I < R);
}
