#pragma once
// A growable list of 32-bit integers. No operation tests an index: callers
// keep 0 <= Index < Count (0 <= Index <= Count for Insert) themselves.

#include <cstdint>

using PIntegerList = std::int32_t *;

// Negative when a sorts before b, positive when after, 0 when equal.
using TIntegerListSortCompare = int (*)(int a, int b);

class TIntList
{
public:
    TIntList() = default;
    TIntList(const TIntList &) = delete;
    TIntList &operator=(const TIntList &) = delete;
    virtual ~TIntList();

    int Add(int Item);
    void Insert(int Index, int Item);
    void Delete(int Index);
    int Remove(int Item);
    void Clear();
    void Exchange(int Index1, int Index2);
    void Move(int CurIndex, int NewIndex);
    int IndexOf(int Item) const;
    int LastIndexOf(int Item) const;
    int First() const;
    int Last() const;
    TIntList *Expand();
    void Sort(TIntegerListSortCompare Compare);

    int Items(int Index) const { return Get(Index); }
    void SetItems(int Index, int Item) { Put(Index, Item); }

    int Capacity() const { return FCapacity; }
    // Resizes the storage to exactly NewCapacity entries; Count is left alone.
    void SetCapacity(int NewCapacity);
    int Count() const { return FCount; }
    // Growing zero-fills the new entries (and raises Capacity to exactly
    // NewCount when needed); shrinking keeps the storage.
    void SetCount(int NewCount);
    PIntegerList List() const { return FList; }

protected:
    int Get(int Index) const { return FList[Index]; }
    void Put(int Index, int Item) { FList[Index] = Item; }
    virtual void Grow();

private:
    void QuickSort(int L, int R, TIntegerListSortCompare Compare);

    PIntegerList FList = nullptr;
    int FCount = 0;
    int FCapacity = 0;
};
