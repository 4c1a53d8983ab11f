/*
 * Checks the bound on JSON nesting and the short summaries made from parsed values. Each test
 * reads its rows from the _data function of the same name. A refusal shows in two forms, a
 * discarded value from parseJsonOrDiscarded and an exception from parseJson, and the depth test
 * demands that both agree for every row.
 */
#include "deep_json.h"
#include "json/bounded_json.h"
#include "json/json_summary.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

QByteArray nestedObjects(int depth)
{
    QByteArray text;
    for (int i = 0; i < depth; ++i)
        text += "{\"a\":";
    // The innermost null adds no level, so depth 2 gives {"a":{"a":null}} and depth 0 gives plain
    // null.
    return text + "null" + QByteArray(depth, '}');
}

} // namespace

class BoundedJsonTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void depthIsBounded_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("read");
        QTest::newRow("64 lists") << nestedLists(kMaxJsonDepth) << true;
        QTest::newRow("65 lists") << nestedLists(kMaxJsonDepth + 1) << false;
        QTest::newRow("64 objects") << nestedObjects(kMaxJsonDepth) << true;
        QTest::newRow("65 objects") << nestedObjects(kMaxJsonDepth + 1) << false;
        // Only the outer list counts here: brackets within a string are text, however many there
        // are.
        QTest::newRow("brackets inside a text")
            << "[\"" + QByteArray(kDeepJson, '[') + "\"]" << true;
        // The string goes on after \", so the brackets behind it are still text. Taking that quote
        // for the end would count them as lists and refuse valid input.
        QTest::newRow("an escaped quote inside a text")
            << "[\"\\\"" + QByteArray(kMaxJsonDepth + 1, '[') + "\"]" << true;
        // Here the string is a single backslash and does end, so the lists after it count: 1 outer
        // plus kMaxJsonDepth inner is one too deep.
        QTest::newRow("an escaped backslash ends a text")
            << "[\"\\\\\"," + nestedLists(kMaxJsonDepth) + "]" << false;
        QTest::newRow("a deep list before a further key")
            << "{\"a\":" + nestedLists() + ",\"b\":1}" << false;
        QTest::newRow("a deep object at the end")
            << "[1," + nestedObjects(kDeepJson) + "]" << false;
        QTest::newRow("not JSON") << QByteArray("{\"a\":") << false;
        // Well-formed and shallow, yet refused because the value does not fit a double.
        QTest::newRow("a number past a double") << QByteArray("[1e999]") << false;
    }

    // Refused like any malformed text, and before the value is built: the parse, the copies of
    // the map as it grows and the value's end each recurse over what was built.
    void depthIsBounded()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, read);
        const SmallStack stack;
        QCOMPARE(!parseJsonOrDiscarded(text).is_discarded(), read);
        QCOMPARE(!parseJsonOrDiscarded<nlohmann::json>(text).is_discarded(), read);
        // Kept in a flag so that one comparison serves the rows that must throw and those that
        // must not.
        bool thrown = false;
        try {
            static_cast<void>(parseJson(text));
        } catch (const nlohmann::json::exception &) {
            thrown = true;
        }
        QCOMPARE(thrown, !read);
    }

    void summaryShowsKindAndSize_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("summary");
        QTest::newRow("null") << QByteArray("null") << u"null"_s;
        QTest::newRow("number") << QByteArray("-12.5") << u"-12.5"_s;
        QTest::newRow("short text") << QByteArray("\"message_created\"") << u"message_created"_s;
        QTest::newRow("64 bytes of text") << "\"" + QByteArray(64, 'x') + "\"" << QString(64, u'x');
        // 64 bytes is the longest text shown as it is; from 65 on, the size stands in for the
        // content.
        QTest::newRow("65 bytes of text")
            << "\"" + QByteArray(65, 'x') + "\"" << u"text of 65 bytes"_s;
        // Only the outermost elements count: [1], [2] and 3 make three.
        QTest::newRow("list") << QByteArray("[[1],[2],3]") << u"list of 3"_s;
        QTest::newRow("object") << QByteArray("{\"a\":{\"b\":1},\"c\":2}") << u"object of 2 keys"_s;
    }

    void summaryShowsKindAndSize()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, summary);
        QCOMPARE(jsonSummary(parseJson(text)), summary);
    }
};

QTEST_GUILESS_MAIN(BoundedJsonTest)
#include "bounded_json_test.moc"
