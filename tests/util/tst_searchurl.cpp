// The selection search: quotes stripped from the script's JSON result and the
// query value encoded the way the search address needs it.

#include "util/searchurl.h"

#include <QTest>

class TestSearchURL : public QObject {
    Q_OBJECT
private slots:
    void encodesQueryValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        // A blank turns into a plus, which is why a plus in the text has to become %2B, as in the
        // reserved characters row.
        QTest::newRow("blank and ampersand") << "a b&c" << "a+b%26c";
        QTest::newRow("Japanese") << "検索" << "%E6%A4%9C%E7%B4%A2";
        // In a QString this character is a surrogate pair. Both halves must be encoded together as
        // one four-byte UTF-8 sequence.
        QTest::newRow("outside the BMP") << QString::fromUcs4(U"\U0001F600") << "%F0%9F%98%80";
        QTest::newRow("tilde is encoded") << "~" << "%7E";
        QTest::newRow("kept characters") << "Az09!$'()*-.@_" << "Az09!$'()*-.@_";
        QTest::newRow("reserved characters") << "#/?=+%" << "%23%2F%3F%3D%2B%25";
        // The text holds a backslash and the letter n, not a line break: the backslash becomes %5C
        // and the n stays.
        QTest::newRow("escaped line break stays two characters") << "a\\nb" << "a%5Cnb";
    }
    void encodesQueryValue()
    {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        QCOMPARE(URLEncodeQueryValue(text), encoded);
        QCOMPARE(SearchURL(text), "https://www.google.com/search?q=" + encoded);
    }

    void stripsOuterQuotes_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("text");
        QTest::newRow("string") << "\"abc\"" << "abc";
        QTest::newRow("empty selection") << "\"\"" << "";
        // Whole runs of quotes go at both ends, while the quote between a and b stays.
        QTest::newRow("runs of quotes") << "\"\"a\"b\"\"" << "a\"b";
        // Only the ends are stripped and JSON escapes are not decoded, so the backslashes come
        // through as they were.
        QTest::newRow("inner escapes untouched") << "\"a\\\"b\\n\"" << "a\\\"b\\n";
        QTest::newRow("only quotes") << "\"\"\"" << "";
        QTest::newRow("not a string") << "null" << "null";
    }
    void stripsOuterQuotes()
    {
        QFETCH(QString, json);
        QFETCH(QString, text);
        QCOMPARE(StripOuterQuotes(json), text);
    }
};

QTEST_MAIN(TestSearchURL)
#include "tst_searchurl.moc"
