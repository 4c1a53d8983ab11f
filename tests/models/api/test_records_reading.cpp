/*
 * Checks the JSON reading rules that records are built on, the free integer and boolean
 * conversions, and the ISO date parser. In the main table a row names a rule and gives a raw JSON
 * value; applyRule calls the matching JsonReader method, and the describe overloads turn its typed
 * result into text. Results of different types thus fit one expected column, where "absent" means
 * no value and "fails" means a format error. The expected local times depend on the zone that
 * initTestCase sets before the other slots run.
 */
#include "models/api/iso_date_time.h"
#include "models/api/json_reader.h"
#include "record_test_support.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// A minimal record with the static fromJson that recordList and the nested object rules are used
// with here. Its id is strict, so a bad element shows up as an error of the whole read.
struct Element
{
    qint64 id = 0;
    static Element fromJson(const Json &json)
    {
        return Element{JsonReader(json, "Element").requiredInt("id")};
    }
};

// The overloads take optionals, and applyRule wraps plain results to match. A bare integer would
// convert equally well to the integer, bool and real versions, and the call would be ambiguous.
QString describe(const std::optional<qint64> &value)
{
    return value ? QString::number(*value) : u"absent"_s;
}

QString describe(const std::optional<bool> &value)
{
    return value ? (*value ? u"true"_s : u"false"_s) : u"absent"_s;
}

// The prefix keeps an empty text, shown as "text ", apart from a missing one and from a text that
// itself reads "absent".
QString describe(const std::optional<QString> &value)
{
    return value ? u"text "_s + *value : u"absent"_s;
}

// Two fixed decimals show that an integer was read as a real: 12 becomes "real 12.00".
QString describe(const std::optional<double> &value)
{
    return value ? u"real "_s + QString::number(*value, 'f', 2) : u"absent"_s;
}

QString describe(const QStringList &texts)
{
    return u"["_s + texts.join(u',') + u"]"_s;
}

// Applies one named rule to the key "k" and describes the result, or "fails".
QString applyRule(const QString &rule, const Json &object)
{
    try {
        // The constructor throws for a value that is no object, so it has to stay inside the try.
        const JsonReader reader(object, "Probe");
        if (rule == "requiredInt"_L1)
            return describe(std::optional(reader.requiredInt("k")));
        if (rule == "optionalInt"_L1)
            return describe(reader.optionalInt("k"));
        if (rule == "requiredText"_L1)
            return describe(std::optional(reader.requiredText("k")));
        if (rule == "optionalText"_L1)
            return describe(reader.optionalText("k"));
        if (rule == "requiredBool"_L1)
            return describe(std::optional(reader.requiredBool("k")));
        if (rule == "optionalBool"_L1)
            return describe(reader.optionalBool("k"));
        if (rule == "trueOnlyFlag"_L1)
            return describe(std::optional(reader.trueOnlyFlag("k")));
        if (rule == "optionalReal"_L1)
            return describe(reader.optionalReal("k"));
        // 99 is the fallback for a missing key. No row sends 99, so seeing it means that the
        // fallback was used.
        if (rule == "optionalTruncatedInt"_L1)
            return describe(std::optional(reader.optionalTruncatedInt("k", 99)));
        if (rule == "lenientInt"_L1)
            return describe(reader.lenientInt("k"));
        if (rule == "lenientBool"_L1)
            return describe(reader.lenientBool("k"));
        if (rule == "filteredTextList"_L1)
            return describe(reader.filteredTextList("k"));
        if (rule == "strictTextList"_L1)
            return describe(reader.strictTextList("k"));
        if (rule == "recordList"_L1) {
            QStringList ids;
            for (const Element &element : reader.recordList<Element>("k"))
                ids.append(QString::number(element.id));
            return describe(ids);
        }
        if (rule == "nestedObject"_L1) {
            const std::optional<Element> element = reader.nestedObject<Element>("k");
            return element ? u"element "_s + QString::number(element->id) : u"absent"_s;
        }
        if (rule == "requiredNestedObject"_L1)
            return u"element "_s + QString::number(reader.requiredNestedObject<Element>("k").id);
        // This rule keeps a missing list apart from an empty one, while the text and record lists
        // give [] for both.
        if (rule == "optionalIntList"_L1) {
            const std::optional<QList<qint64>> list = reader.optionalIntList("k");
            if (!list)
                return u"absent"_s;
            QStringList texts;
            for (const qint64 value : *list)
                texts.append(QString::number(value));
            return describe(texts);
        }
    } catch (const RecordFormatError &) {
        return u"fails"_s;
    }
    // A misspelt rule name aborts the run here; returning "fails" would let a row that expects
    // failure pass unnoticed. qFatal does not return, so no value is needed after it.
    qFatal("unknown rule");
}

} // namespace

class TestRecordsReading : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this slot before the first test and its data slot, so the local times built in
    // the tables use the same zone as the parser.
    void initTestCase()
    {
        // A zone with a half-hour offset and no daylight saving shows any local/UTC mix-up.
        qputenv("TZ", "Asia/Kolkata");
    }

    void rules_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected");

        // The name of a row is its rule and value, such as "requiredInt 12". The value is raw
        // JSON, so a JSON text needs its own escaped quotes: "\"12\"" is a text and "12" a number.
        const auto row = [](const char *rule, const char *value, const QString &expected) {
            QTest::addRow("%s %s", rule, value)
                << QString::fromLatin1(rule) << QByteArray(value) << expected;
        };
        row("requiredInt", "12", u"12"_s);
        row("requiredInt", "-3", u"-3"_s);
        // 12.0 has no fraction but is still a JSON real, and the strict rule goes by kind.
        row("requiredInt", "12.0", u"fails"_s);
        row("requiredInt", "\"12\"", u"fails"_s);
        row("requiredInt", "true", u"fails"_s);
        row("requiredInt", "null", u"fails"_s);
        row("requiredInt", "<missing>", u"fails"_s);
        // 2^63 - 1 is the largest qint64 and must be read exactly. The next row is 2^64 - 1, which
        // fits only an unsigned 64-bit integer and has to fail instead of wrapping to -1.
        row("requiredInt", "9223372036854775807", u"9223372036854775807"_s);
        row("requiredInt", "18446744073709551615", u"fails"_s);
        row("optionalInt", "<missing>", u"absent"_s);
        row("optionalInt", "null", u"absent"_s);
        row("optionalInt", "7", u"7"_s);
        row("optionalInt", "7.5", u"fails"_s);
        row("optionalInt", "\"7\"", u"fails"_s);
        row("requiredText", "\"a\"", u"text a"_s);
        // Required means present and of the right kind; an empty text satisfies that.
        row("requiredText", "\"\"", u"text "_s);
        row("requiredText", "3", u"fails"_s);
        row("requiredText", "null", u"fails"_s);
        row("optionalText", "null", u"absent"_s);
        // The doubled backslash hands the escape to the JSON parser, while the expected literal
        // already holds the character, so the row checks that the escape is decoded.
        row("optionalText", "\"\\u00e9\"", u"text \u00e9"_s);
        row("optionalText", "[]", u"fails"_s);
        row("requiredBool", "false", u"false"_s);
        row("requiredBool", "1", u"fails"_s);
        row("requiredBool", "<missing>", u"fails"_s);
        row("optionalBool", "true", u"true"_s);
        row("optionalBool", "\"true\"", u"fails"_s);
        row("optionalBool", "<missing>", u"absent"_s);
        // Only a JSON true gives true. The other values listed, including the text "true", the
        // number 1 and a missing key, give false without an error.
        row("trueOnlyFlag", "true", u"true"_s);
        row("trueOnlyFlag", "false", u"false"_s);
        row("trueOnlyFlag", "\"true\"", u"false"_s);
        row("trueOnlyFlag", "1", u"false"_s);
        row("trueOnlyFlag", "{}", u"false"_s);
        row("trueOnlyFlag", "<missing>", u"false"_s);
        row("optionalReal", "12", u"real 12.00"_s);
        row("optionalReal", "0.25", u"real 0.25"_s);
        row("optionalReal", "\"1.5\"", u"fails"_s);
        row("optionalReal", "null", u"absent"_s);
        row("optionalTruncatedInt", "2.0", u"2"_s);
        // The cut goes toward zero: -2.9 becomes -2, where rounding down would give -3.
        row("optionalTruncatedInt", "-2.9", u"-2"_s);
        row("optionalTruncatedInt", "3", u"3"_s);
        row("optionalTruncatedInt", "\"3\"", u"fails"_s);
        row("optionalTruncatedInt", "<missing>", u"99"_s);
        // The value lies far outside qint64, and a plain C++ cast of it would be undefined, so the
        // rule must reject it.
        row("optionalTruncatedInt", "1e300", u"fails"_s);
        row("lenientInt", "12.0", u"12"_s);
        // The lenient rule trims and parses text, and gives absent for "x" where the strict rules
        // fail.
        row("lenientInt", "\" 42 \"", u"42"_s);
        row("lenientInt", "\"x\"", u"absent"_s);
        row("lenientInt", "<missing>", u"absent"_s);
        row("lenientBool", "1", u"true"_s);
        row("lenientBool", "\"maybe\"", u"absent"_s);
        // Elements that are not text are dropped, leaving a and b. The leniency stops at the list
        // itself: null gives an empty list, but an object or a text fails.
        row("filteredTextList", "[\"a\", 1, null, \"b\", {}]", u"[a,b]"_s);
        row("filteredTextList", "null", u"[]"_s);
        row("filteredTextList", "{}", u"fails"_s);
        row("filteredTextList", "\"a\"", u"fails"_s);
        row("strictTextList", "[\"a\", \"b\"]", u"[a,b]"_s);
        // One wrong element fails the whole strict list, and a null element counts as wrong too.
        row("strictTextList", "[\"a\", 1]", u"fails"_s);
        row("strictTextList", "[\"a\", null]", u"fails"_s);
        row("strictTextList", "<missing>", u"[]"_s);
        row("recordList", "[{\"id\": 1}, {\"id\": 2}]", u"[1,2]"_s);
        row("recordList", "null", u"[]"_s);
        row("recordList", "{\"id\": 1}", u"fails"_s);
        row("recordList", "[{\"id\": 1}, 2]", u"fails"_s);
        // The list is well formed here; the error comes from the strict id in Element and must
        // pass through recordList.
        row("recordList", "[{\"id\": 1}, {\"id\": 2.0}]", u"fails"_s);
        row("nestedObject", "{\"id\": 5}", u"element 5"_s);
        // A value that is no object counts as absent, but an object with bad contents still fails,
        // as {"id": "5"} shows. The required variant fails in both cases.
        row("nestedObject", "\"text\"", u"absent"_s);
        row("nestedObject", "[]", u"absent"_s);
        row("nestedObject", "{\"id\": \"5\"}", u"fails"_s);
        row("requiredNestedObject", "{\"id\": 5}", u"element 5"_s);
        row("requiredNestedObject", "\"text\"", u"fails"_s);
        row("requiredNestedObject", "<missing>", u"fails"_s);
        row("optionalIntList", "[3, 9]", u"[3,9]"_s);
        row("optionalIntList", "null", u"absent"_s);
        row("optionalIntList", "[3, 9.0]", u"fails"_s);
        row("optionalIntList", "{}", u"fails"_s);
    }

    void rules()
    {
        QFETCH(QString, rule);
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        // The value has to be stored under "k", the key that applyRule reads.
        QCOMPARE(applyRule(rule, withKey(Json::object(), "k", value)), expected);
    }

    void keysAreMatchedExactly()
    {
        // Just an upper-case K is sent, so absent instead of 1 shows that case matters.
        QCOMPARE(applyRule(u"optionalInt"_s, parseJson(R"({"K": 1})")), u"absent"_s);
    }

    void aNonObjectIsNoRecord_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("list") << QByteArray("[]");
        // This is a JSON text that happens to contain braces. It must not be parsed a second time
        // into an object.
        QTest::newRow("text") << QByteArray("\"{}\"");
        QTest::newRow("null") << QByteArray("null");
    }

    void aNonObjectIsNoRecord()
    {
        QFETCH(QByteArray, json);
        const Json value = parseJson(json);
        // No key is read, so the error can come only from the constructor. The message therefore
        // names the record but no key.
        QCOMPARE(formatErrorOf([&] { JsonReader(value, "Probe"); }),
                 u"Probe: expected a JSON object"_s);
    }

    void errorsNameTheRecordAndTheKey()
    {
        const Json object = parseJson(R"({"count": 12.0})");
        // The key exists with the wrong kind, so the message asks for an integer. The title below
        // is not there at all and gets the "is required" wording.
        QCOMPARE(formatErrorOf([&] { JsonReader(object, "Probe").requiredInt("count"); }),
                 u"Probe: key \"count\" must be an integer"_s);
        QCOMPARE(formatErrorOf([&] { JsonReader(object, "Probe").requiredText("title"); }),
                 u"Probe: key \"title\" is required"_s);
    }

    void firstPresentSkipsMissingAndNull()
    {
        const Json object = parseJson(R"({"a": null, "c": 1, "d": 2})");
        const JsonReader reader(object, "Probe");
        // a is null and b does not exist, so c is the answer. d is usable as well, which shows
        // that the order of the argument list decides.
        QCOMPARE(reader.firstPresent({"a", "b", "c", "d"}), std::optional<std::string_view>("c"));
        QCOMPARE(reader.firstPresent({"a", "b"}), std::optional<std::string_view>());
    }

    void intValue_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("integer") << QByteArray("7") << u"7"_s;
        QTest::newRow("real") << QByteArray("7.9") << u"7"_s;
        // Reals are cut toward zero, so -7.9 gives -7 and not -8.
        QTest::newRow("negative real") << QByteArray("-7.9") << u"-7"_s;
        QTest::newRow("text with blanks") << QByteArray("\" 42 \"") << u"42"_s;
        QTest::newRow("signed text") << QByteArray("\"-42\"") << u"-42"_s;
        QTest::newRow("plus text") << QByteArray("\"+5\"") << u"5"_s;
        // Hexadecimal text is accepted: 0x1F is 1 * 16 + 15 = 31. In the next row the sign stands
        // before the prefix.
        QTest::newRow("hex text") << QByteArray("\"0x1F\"") << u"31"_s;
        QTest::newRow("negative hex text") << QByteArray("\"-0x10\"") << u"-16"_s;
        // The cut applies to JSON reals only; a text has to be an integer as a whole, so "12.5"
        // gives nothing.
        QTest::newRow("fraction text") << QByteArray("\"12.5\"") << u"absent"_s;
        QTest::newRow("trailing letter") << QByteArray("\"4x\"") << u"absent"_s;
        QTest::newRow("empty text") << QByteArray("\"\"") << u"absent"_s;
        // The number exceeds the qint64 maximum of 9223372036854775807 and must give no value
        // instead of a clipped one.
        QTest::newRow("huge text") << QByteArray("\"99999999999999999999\"") << u"absent"_s;
        QTest::newRow("huge real") << QByteArray("1e300") << u"absent"_s;
        // A boolean is not taken as 0 or 1.
        QTest::newRow("boolean") << QByteArray("true") << u"absent"_s;
        QTest::newRow("null") << QByteArray("null") << u"absent"_s;
        QTest::newRow("list") << QByteArray("[1]") << u"absent"_s;
        QTest::newRow("object") << QByteArray("{}") << u"absent"_s;
    }

    void intValue()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        // The namespace is spelled out because the slot has the same name and would hide the free
        // function.
        QCOMPARE(describe(melodeck::intValue(parseJson(value))), expected);
    }

    void boolValue_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("true") << QByteArray("true") << u"true"_s;
        QTest::newRow("false") << QByteArray("false") << u"false"_s;
        QTest::newRow("two") << QByteArray("2") << u"true"_s;
        QTest::newRow("real zero") << QByteArray("0.0") << u"false"_s;
        // The number is compared with zero as it is. Cutting it to an integer first would turn 0.5
        // into 0 and give false.
        QTest::newRow("small real") << QByteArray("0.5") << u"true"_s;
        // Blanks around the word and its case are ignored, but just known words count: "yes" below
        // gives no value.
        QTest::newRow("TRUE with blanks") << QByteArray("\" TRUE \"") << u"true"_s;
        QTest::newRow("text 1") << QByteArray("\"1\"") << u"true"_s;
        QTest::newRow("text 0") << QByteArray("\"0\"") << u"false"_s;
        QTest::newRow("text False") << QByteArray("\"False\"") << u"false"_s;
        QTest::newRow("text yes") << QByteArray("\"yes\"") << u"absent"_s;
        QTest::newRow("null") << QByteArray("null") << u"absent"_s;
        QTest::newRow("list") << QByteArray("[true]") << u"absent"_s;
    }

    void boolValue()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        QCOMPARE(describe(melodeck::boolValue(parseJson(value))), expected);
    }

    void isoDateTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        // An invalid QDateTime in the expected column marks a text that must not parse.
        const QDateTime none;
        QTest::newRow("date alone is local midnight")
            << u"2024-03-05"_s << QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::LocalTime);
        QTest::newRow("Z is a UTC instant")
            << u"2024-03-05T10:20:30Z"_s
            << QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30), Qt::UTC);
        QTest::newRow("no zone is local")
            << u"2024-03-05T10:20"_s << QDateTime(QDate(2024, 3, 5), QTime(10, 20), Qt::LocalTime);
        QTest::newRow("space separator")
            << u"2024-03-05 10:20:30"_s
            << QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30), Qt::LocalTime);
        // QTime holds milliseconds, so the digits after .123 are lost.
        QTest::newRow("fraction") << u"2024-03-05T10:20:30.123456Z"_s
                                  << QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30, 123), Qt::UTC);
        // The digits are a fraction of a second: .5 means 500 milliseconds, not 5.
        QTest::newRow("short fraction")
            << u"2024-03-05T10:20:30.5Z"_s
            << QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30, 500), Qt::UTC);
        // An offset is subtracted to reach UTC: 10:20 minus 2:30 is 7:50. With -0100 below, an
        // hour is added and 01:00 becomes 02:00.
        QTest::newRow("offset with colon") << u"2024-03-05T10:20:00+02:30"_s
                                           << QDateTime(QDate(2024, 3, 5), QTime(7, 50), Qt::UTC);
        QTest::newRow("offset without colon")
            << u"2024-03-05T01:00:00-0100"_s << QDateTime(QDate(2024, 3, 5), QTime(2, 0), Qt::UTC);
        // 00:30 minus one hour is 23:30 on the day before, so the date has to move along with the
        // time.
        QTest::newRow("offset crossing a day")
            << u"2024-03-05T00:30:00+01:00"_s
            << QDateTime(QDate(2024, 3, 4), QTime(23, 30), Qt::UTC);
        QTest::newRow("bad month") << u"2024-13-05"_s << none;
        // A day that does not exist is rejected and does not roll over into March.
        QTest::newRow("bad day") << u"2024-02-30"_s << none;
        QTest::newRow("bad hour") << u"2024-03-05T25:00"_s << none;
        QTest::newRow("hour without minutes") << u"2024-03-05T10"_s << none;
        QTest::newRow("zone on a date alone") << u"2024-03-05Z"_s << none;
        QTest::newRow("two-digit year") << u"24-03-05"_s << none;
        QTest::newRow("words") << u"yesterday"_s << none;
        QTest::newRow("trailing text") << u"2024-03-05T10:20:30Zx"_s << none;
        // The whole text has to match. In a regular expression, $ alone would by default let a
        // final newline through.
        QTest::newRow("a trailing newline") << u"2024-03-05T10:20:30Z\n"_s << none;
    }

    void isoDateTimes()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const std::optional<QDateTime> parsed = parseIsoDateTime(text);
        QCOMPARE(parsed.has_value(), expected.isValid());
        if (parsed) {
            QCOMPARE(*parsed, expected);
            // QDateTime compares instants, so a UTC and a local value can be equal. The spec is
            // compared separately to catch a result of the wrong kind.
            QCOMPARE(parsed->timeSpec(), expected.timeSpec());
        }
    }

    void dateTimeRules_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("required, Z")
            << u"required"_s << QByteArray("\"2024-01-02T03:04:05Z\"") << u"2024-01-02T03:04:05Z"_s;
        QTest::newRow("required, missing")
            << u"required"_s << QByteArray("<missing>") << u"fails"_s;
        QTest::newRow("required, unparsable")
            << u"required"_s << QByteArray("\"soon\"") << u"fails"_s;
        QTest::newRow("required, number")
            << u"required"_s << QByteArray("1700000000") << u"fails"_s;
        QTest::newRow("optional, null") << u"optional"_s << QByteArray("null") << u"absent"_s;
        QTest::newRow("optional, unparsable")
            << u"optional"_s << QByteArray("\"soon\"") << u"fails"_s;
        // The zone set in initTestCase is 5:30 ahead of UTC, so 03:04:05Z becomes 08:34:05. A
        // local time is written without a zone suffix, hence no Z at the end.
        QTest::newRow("local, Z converted")
            << u"local"_s << QByteArray("\"2024-01-02T03:04:05Z\"") << u"2024-01-02T08:34:05"_s;
        QTest::newRow("local, missing") << u"local"_s << QByteArray("<missing>") << u"absent"_s;
        QTest::newRow("local, unparsable") << u"local"_s << QByteArray("\"x\"") << u"fails"_s;
    }

    void dateTimeRules()
    {
        QFETCH(QString, rule);
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        const Json object = withKey(Json::object(), "k", value);
        QString actual;
        try {
            const JsonReader reader(object, "Probe");
            std::optional<QDateTime> read;
            if (rule == "required"_L1)
                read = reader.requiredDateTime("k");
            else if (rule == "optional"_L1)
                read = reader.optionalDateTime("k");
            else
                read = reader.localDateTime("k");
            actual = read ? read->toString(Qt::ISODate) : u"absent"_s;
            // The text of a local time names no zone, so the spec needs a check of its own.
            if (read && rule == "local"_L1)
                QCOMPARE(read->timeSpec(), Qt::LocalTime);
        } catch (const RecordFormatError &) {
            actual = u"fails"_s;
        }
        QCOMPARE(actual, expected);
    }
};

QTEST_GUILESS_MAIN(TestRecordsReading)
#include "test_records_reading.moc"
