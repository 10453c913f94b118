#include "controls/tintlist.h"

#include <QList>
#include <QTest>

#include <algorithm>
#include <new>

namespace {

QList<int> Entries(const TIntList &List)
{
    QList<int> Result;
    for (int i = 0; i < List.Count(); ++i)
        Result.append(List.Items(i));
    return Result;
}

void Fill(TIntList &List, const QList<int> &Values)
{
    for (int v : Values)
        List.Add(v);
}

int CompareCalls = 0;

int Ascending(int a, int b)
{
    ++CompareCalls;
    return a < b ? -1 : (a > b ? 1 : 0);
}

int Descending(int a, int b)
{
    return Ascending(b, a);
}

class TBigStepList : public TIntList
{
protected:
    void Grow() override { SetCapacity(Capacity() + 100); }
};

} // namespace

class TstTIntList : public QObject
{
    Q_OBJECT

private slots:
    void newListHasNoStorage();
    void addGrowsByTheRule();
    void countWritesResizeExactly();
    void insertDeleteKeepOrder();
    void move_data();
    void move();
    void searchAndRemove();
    void sort_data();
    void sort();
    void sortOfEmptyListNeverCompares();
    void clearReleasesStorage();
    void addUsesTheOverriddenGrow();
    void failedResizeKeepsTheList();
};

void TstTIntList::newListHasNoStorage()
{
    TIntList List;
    QCOMPARE(List.Count(), 0);
    QCOMPARE(List.Capacity(), 0);
    QVERIFY(List.List() == nullptr);
}

void TstTIntList::addGrowsByTheRule()
{
    TIntList List;
    QList<int> Capacities;
    for (int i = 0; i < 120; ++i) {
        QCOMPARE(List.Add(i * 10), i);
        if (Capacities.isEmpty() || Capacities.last() != List.Capacity())
            Capacities.append(List.Capacity());
    }
    QCOMPARE(Capacities, (QList<int>{4, 8, 12, 28, 44, 60, 76, 95, 118, 147}));
    QCOMPARE(List.Count(), 120);
    QCOMPARE(List.First(), 0);
    QCOMPARE(List.Last(), 1190);
    QCOMPARE(List.Items(57), 570);

    // Expand grows only a full list and hands back the list itself.
    TIntList Full;
    Fill(Full, {1, 2, 3, 4});
    QCOMPARE(Full.Expand(), &Full);
    QCOMPARE(Full.Capacity(), 8);
    QCOMPARE(Full.Expand(), &Full);
    QCOMPARE(Full.Capacity(), 8);
    QCOMPARE(Entries(Full), (QList<int>{1, 2, 3, 4}));
}

void TstTIntList::countWritesResizeExactly()
{
    TIntList List;
    List.SetCount(9);
    QCOMPARE(List.Capacity(), 9);
    QCOMPARE(Entries(List), QList<int>(9, 0));
    List.Add(7);
    QCOMPARE(List.Capacity(), 25);

    TIntList Five;
    Fill(Five, {1, 2, 3, 4, 5});
    const int Capacity = Five.Capacity();
    Five.SetCount(2);
    QCOMPARE(Five.Capacity(), Capacity);
    Five.SetCount(5);
    QCOMPARE(Entries(Five), (QList<int>{1, 2, 0, 0, 0}));

    // A capacity write leaves Count alone and keeps the entries that fit.
    Five.SetCapacity(3);
    QCOMPARE(Five.Capacity(), 3);
    QCOMPARE(Five.Count(), 5);
    Five.SetCount(3);
    QCOMPARE(Entries(Five), (QList<int>{1, 2, 0}));
}

void TstTIntList::insertDeleteKeepOrder()
{
    TIntList List;
    Fill(List, {10, 20, 30, 40}); // full: the next insert grows
    List.Insert(1, 15);
    QCOMPARE(List.Capacity(), 8);
    List.Insert(0, 5);
    List.Insert(List.Count(), 50);
    QCOMPARE(Entries(List), (QList<int>{5, 10, 15, 20, 30, 40, 50}));

    List.Delete(0);
    List.Delete(List.Count() - 1);
    List.Delete(2);
    QCOMPARE(Entries(List), (QList<int>{10, 15, 30, 40}));
    QCOMPARE(List.Capacity(), 8);

    List.Exchange(0, 3);
    List.SetItems(1, -1);
    QCOMPARE(Entries(List), (QList<int>{40, -1, 30, 10}));
}

void TstTIntList::move_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("after");

    QTest::newRow("first to last") << QList<int>{1, 2, 3} << 0 << 2 << QList<int>{2, 3, 1};
    QTest::newRow("last to first") << QList<int>{1, 2, 3} << 2 << 0 << QList<int>{3, 1, 2};
    QTest::newRow("middle down") << QList<int>{1, 2, 3, 4} << 1 << 2 << QList<int>{1, 3, 2, 4};
    QTest::newRow("same place") << QList<int>{1, 2, 3} << 1 << 1 << QList<int>{1, 2, 3};
}

void TstTIntList::move()
{
    QFETCH(QList<int>, before);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, after);

    TIntList List;
    Fill(List, before);
    List.Move(from, to);
    QCOMPARE(Entries(List), after);
}

void TstTIntList::searchAndRemove()
{
    TIntList List;
    Fill(List, {3, 7, 3});
    QCOMPARE(List.IndexOf(3), 0);
    QCOMPARE(List.LastIndexOf(3), 2);
    QCOMPARE(List.IndexOf(5), -1);
    QCOMPARE(List.LastIndexOf(5), -1);

    QCOMPARE(List.Remove(5), -1);
    QCOMPARE(Entries(List), (QList<int>{3, 7, 3}));
    QCOMPARE(List.Remove(3), 0);
    QCOMPARE(Entries(List), (QList<int>{7, 3}));
    QCOMPARE(List.Remove(3), 1);
    QCOMPARE(Entries(List), (QList<int>{7}));
}

void TstTIntList::sort_data()
{
    QTest::addColumn<QList<int>>("values");

    QTest::newRow("duplicates") << QList<int>{5, 1, 4, 1};
    QTest::newRow("one") << QList<int>{42};
    QTest::newRow("sorted") << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("reversed") << QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    QTest::newRow("all equal") << QList<int>{2, 2, 2, 2, 2};
    QTest::newRow("extremes") << QList<int>{0, INT_MAX, -1, INT_MIN, 1, INT_MAX};
    QList<int> Many;
    for (int i = 0; i < 300; ++i)
        Many.append((i * 7919) % 101 - 50);
    QTest::newRow("many") << Many;
}

void TstTIntList::sort()
{
    QFETCH(QList<int>, values);

    TIntList List;
    Fill(List, values);
    QList<int> Expected = values;
    std::sort(Expected.begin(), Expected.end());
    List.Sort(Ascending);
    QCOMPARE(Entries(List), Expected);

    std::reverse(Expected.begin(), Expected.end());
    List.Sort(Descending);
    QCOMPARE(Entries(List), Expected);
}

void TstTIntList::sortOfEmptyListNeverCompares()
{
    CompareCalls = 0;
    TIntList Empty;
    Empty.Sort(Ascending);
    TIntList Emptied; // storage, but no entries
    Fill(Emptied, {3, 1});
    Emptied.SetCount(0);
    Emptied.Sort(Ascending);
    QCOMPARE(CompareCalls, 0);
    QCOMPARE(Emptied.Count(), 0);
}

void TstTIntList::clearReleasesStorage()
{
    TIntList List;
    Fill(List, {1, 2, 3, 4, 5});
    List.Clear();
    QCOMPARE(List.Count(), 0);
    QCOMPARE(List.Capacity(), 0);
    QVERIFY(List.List() == nullptr);
    QCOMPARE(List.Add(9), 0);
    QCOMPARE(List.Capacity(), 4);
}

void TstTIntList::addUsesTheOverriddenGrow()
{
    TBigStepList List;
    List.Add(1);
    QCOMPARE(List.Capacity(), 100);
    List.Insert(0, 2);
    QCOMPARE(List.Capacity(), 100);
    QCOMPARE(Entries(List), (QList<int>{2, 1}));
}

void TstTIntList::failedResizeKeepsTheList()
{
    TIntList List;
    Fill(List, {1, 2, 3});
    const PIntegerList Storage = List.List();
    QVERIFY_THROWS_EXCEPTION(std::bad_alloc, List.SetCapacity(-1));
    QCOMPARE(List.Capacity(), 4);
    QCOMPARE(List.List(), Storage);
    QCOMPARE(Entries(List), (QList<int>{1, 2, 3}));
}

QTEST_APPLESS_MAIN(TstTIntList)
#include "tst_tintlist.moc"
