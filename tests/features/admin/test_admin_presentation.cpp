/*
 * Checks the admin console's number and date texts, column counts, derived statistics, chart
 * states and scroll placement against fixed expectations. Qt Test pairs a slot with the slot of
 * the same name ending in _data and runs it once for each row added there. Statistics start from
 * one JSON fixture that a test alters before it is parsed, so parsing and derivation are exercised
 * together. Chart tests drive their animation through a fake clock, and their steps build on one
 * another, so the order of calls matters. The translator is one shared instance, which is why its
 * language is set again before every run.
 */
#include "admin_daily_chart_state.h"
#include "admin_distribution_state.h"
#include "fake_clock.h"
#include "features/admin/presentation/admin_format.h"
#include "features/admin/presentation/admin_growth_series.h"
#include "features/admin/presentation/admin_layout.h"
#include "features/admin/presentation/admin_overview_figures.h"
#include "features/admin/presentation/directory_floating_controls.h"
#include "localization/translator.h"
#include "models/api/record_format_error.h"

#include "admin_fixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Builds the fixture JSON anew for each call, lets the caller alter it and then parses it, so
// changes never carry over from one test to another. An exception raised by the parse passes
// through to the caller, which figuresWithoutAnOverview allows for.
AdminStatsOverview overviewWith(const std::function<void(Json &)> &change)
{
    Json json = adminOverviewJson();
    change(json);
    return AdminStatsOverview::fromJson(json);
}

// Makes a series of consecutive days from 1 December 2026, one point for each count, with the
// total kept equal to their sum. Counts {2, 4} give 2026-12-01 with 2, 2026-12-02 with 4 and a
// total of 6. A test that appends a point itself leaves that total as it was.
AdminTimeSeries seriesOf(const QList<qint64> &counts, const QString &metric = u"songs"_s)
{
    AdminTimeSeries series{metric, 0, {}};
    for (qsizetype i = 0; i < counts.size(); ++i) {
        series.points.append({QDate(2026, 12, 1).addDays(i).toString(Qt::ISODate), counts.at(i)});
        series.total += counts.at(i);
    }
    return series;
}

// Keeps order and duplicates, so comparing the result also checks the order of the entries, and
// counting a key in it shows whether entries were merged.
QStringList keysOf(const QList<AdminBreakdown> &entries)
{
    QStringList keys;
    for (const AdminBreakdown &entry : entries)
        keys.append(entry.key());
    return keys;
}

} // namespace

// The console's formatting, layout arithmetic, derived figures and chart states.
class AdminPresentationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. A failed comparison leaves
    // its function at once, so a test that stops while another language is set would otherwise
    // pass that language on to the next one.
    void init() { Translator::instance().setLocale(AppLocale::english()); }

    void bytes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << u"0 B"_s;
        QTest::newRow("1023") << qint64(1023) << u"1023 B"_s;
        QTest::newRow("1024") << qint64(1024) << u"1 KB"_s;
        // 1536 / 1024 is 1.5 and keeps its decimal, while the exact 1 KB above is written without
        // one.
        QTest::newRow("1536") << qint64(1536) << u"1.5 KB"_s;
        // 1024^4 bytes are 1 TB, so 1024^5 shows that TB is the last unit: the figure goes on
        // growing instead of moving to a larger unit.
        QTest::newRow("1024^5") << qint64(1LL << 50) << u"1024 TB"_s;
    }

    void bytes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(adminBytes(bytes, u"en"_s), text);
    }

    void labelsAndCounts()
    {
        // German would group with points. The plain count keeps its commas even so, and only the
        // function that is handed a language tag follows that language.
        Translator::instance().setLocale(AppLocale::fromTag(u"de"_s));
        QCOMPARE(adminCount(1234567), u"1,234,567"_s);
        QCOMPARE(adminNumber(1234567, u"de"_s), u"1.234.567"_s);
        Translator::instance().setLocale(AppLocale::english());
        // A value without a known label comes back unchanged, including its mixed case, so a new
        // value from the service is still readable.
        QCOMPARE(adminEnum(u"SUSPENDED_Later"_s), u"SUSPENDED_Later"_s);
        QCOMPARE(adminEnum(u"ANDROID"_s), u"Android"_s);
        QCOMPARE(adminEnum(u"pt-BR"_s), u"Portuguese (Brazil)"_s);
        QCOMPARE(adminDate(std::nullopt), u"Never"_s);
        QCOMPARE(adminLabel(u"signups"_s), u"Sign-ups"_s);
        // The time is built as local time, so the expected 15:07 does not depend on the time zone
        // of the machine. Only that part is checked, which leaves the wording of the date free.
        QVERIFY(adminDate(QDateTime(QDate(2026, 3, 4), QTime(15, 7), Qt::LocalTime), u"en"_s)
                    .contains(u"15:07"_s));
    }

    // A counted text holds its figure where the language puts it, in the form the figure asks
    // for and agreeing with what its section counts: "5 novas" songs, "5 novos" set lists.
    void countedTexts_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << u"en"_s << u"recordings_short"_s << 1.0 << u"1 recording"_s;
        QTest::newRow("two") << u"en"_s << u"recordings_short"_s << 2.0 << u"2 recordings"_s;
        // Zero takes the plural form in German, as it does in English.
        QTest::newRow("German none") << u"de"_s << u"recordings_short"_s << 0.0 << u"0 Aufnahmen"_s;
        // French has a separate plural form for whole millions, which brings in the "d’" before
        // the noun. The groups are parted by the narrow no-break space U+202F, not by an ordinary
        // space.
        QTest::newRow("French million") << u"fr"_s << u"recordings_short"_s << 1e6
                                        << u"1\u202f000\u202f000 d’enregistrements"_s;
        QTest::newRow("Korean counter") << u"ko"_s << u"recordings_short"_s << 3.0 << u"녹음 3개"_s;
        QTest::newRow("Portuguese songs")
            << u"pt"_s << u"songs_new_in_30d"_s << 5.0 << u"5 novas em 30 dias"_s;
        QTest::newRow("Portuguese set lists")
            << u"pt"_s << u"setlists_new_in_30d"_s << 5.0 << u"5 novos em 30 dias"_s;
        QTest::newRow("Italian set list")
            << u"it"_s << u"setlists_new_in_30d"_s << 1.0 << u"1 nuova in 30 giorni"_s;
        // The figure stands in the middle of the sentence, so a text cannot be made by putting the
        // number in front of a translated noun.
        QTest::newRow("Turkish number inside")
            << u"tr"_s << u"sessions_last_7d"_s << 4.0 << u"Son 7 günde 4 oturum"_s;
    }
    void countedTexts()
    {
        QFETCH(QString, tag);
        QFETCH(QString, key);
        QFETCH(double, count);
        QFETCH(QString, text);
        Translator::instance().setLocale(AppLocale::fromTag(tag));
        const QString shown = Tr::plural(u"admin_dashboard."_s + key, count);
        // English is restored before the comparison, because a failing comparison returns from the
        // function right there.
        Translator::instance().setLocale(AppLocale::english());
        QCOMPARE(shown, text);
    }

    void numberParts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("integer");
        QTest::addColumn<qint64>("fraction");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("label");
        // 12.36 is rounded to 12.4 first and then split, which gives 12 and 4. Cutting off digits
        // instead would give 3 as the fraction.
        QTest::newRow("12.36, one digit")
            << 12.36 << 1 << u"en"_s << qint64(12) << qint64(4) << u"."_s << u"12.4%"_s;
        QTest::newRow("German separator")
            << 12.36 << 1 << u"de"_s << qint64(12) << qint64(4) << u","_s << u"12,4%"_s;
        // The value rounds to nothing, but the requested digit stays in the label: "0.0%", not
        // "0%".
        QTest::newRow("0.04") << 0.04 << 1 << u"en"_s << qint64(0) << qint64(0) << u"."_s
                              << u"0.0%"_s;
        QTest::newRow("3") << 3.0 << 1 << u"en"_s << qint64(3) << qint64(0) << u"."_s << u"3.0%"_s;
        // With no digits asked for, 1234.6 rounds up to 1235, the decimal separator is empty and
        // the grouping is the comma of a plain count, although the language is German.
        QTest::newRow("a count") << 1234.6 << 0 << u"de"_s << qint64(1235) << qint64(0) << QString()
                                 << u"1,235%"_s;
    }

    void numberParts()
    {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(QString, locale);
        QFETCH(qint64, integer);
        QFETCH(qint64, fraction);
        QFETCH(QString, separator);
        QFETCH(QString, label);
        const AdminNumberParts parts = adminNumberParts(value, digits, u"%"_s, locale);
        QCOMPARE(parts.integerPart, integer);
        QCOMPARE(parts.fractionPart, fraction);
        QCOMPARE(parts.decimalSeparator, separator);
        QCOMPARE(parts.accessibleLabel, label);
        // The grouping follows the language only when decimals are shown. German thus gives a
        // point for 12,4% but a comma for the count 1,235%.
        QCOMPARE(parts.groupingSeparator,
                 digits == 0 ? u","_s : (locale == u"de"_s ? u"."_s : u","_s));
    }

    void gridColumns_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("columns");
        // The rows come in pairs one unit apart to pin both sides of a threshold. The summary goes
        // from four columns straight to two at 674, never to three, and to one below 265.
        QTest::newRow("summary 675") << u"summary"_s << 675.0 << 1.0 << 4;
        QTest::newRow("summary 674") << u"summary"_s << 674.0 << 1.0 << 2;
        QTest::newRow("summary 265") << u"summary"_s << 265.0 << 1.0 << 2;
        QTest::newRow("summary 264") << u"summary"_s << 264.0 << 1.0 << 1;
        // The same 675 that holds four columns at scale 1 holds two at scale 2, because larger
        // text needs wider columns.
        QTest::newRow("summary at text scale 2") << u"summary"_s << 675.0 << 2.0 << 2;
        // The test passes infinity as the second argument for this grid, so no width is enough for
        // four columns and even 5000 stays at two.
        QTest::newRow("summary of phones") << u"phone"_s << 5000.0 << 1.0 << 2;
        // Both thresholds of this grid fit tiles of 220 with gaps of 16: 4 * 220 + 3 * 16 = 928
        // and 2 * 220 + 16 = 456.
        QTest::newRow("attention 928") << u"attention"_s << 928.0 << 1.0 << 4;
        QTest::newRow("attention 927") << u"attention"_s << 927.0 << 1.0 << 2;
        QTest::newRow("attention 456") << u"attention"_s << 456.0 << 1.0 << 2;
        QTest::newRow("attention 455") << u"attention"_s << 455.0 << 1.0 << 1;
        // Two columns of at least 300 and the gap of 32 between them need exactly 632, so one unit
        // less falls back to a single column.
        QTest::newRow("two columns of 300") << u"columns"_s << 632.0 << 1.0 << 2;
        QTest::newRow("one column of 300") << u"columns"_s << 631.0 << 1.0 << 1;
        // At text scale 1.3 a column of 300 needs 390, and two of them with the gap no longer fit
        // into 632.
        QTest::newRow("a larger text") << u"columns"_s << 632.0 << 1.3 << 1;
    }

    void gridColumns()
    {
        QFETCH(QString, grid);
        QFETCH(double, width);
        QFETCH(double, scale);
        QFETCH(int, columns);
        int actual = 0;
        if (grid == u"summary"_s)
            actual = adminSummaryGridColumns(width, 150, scale);
        else if (grid == u"phone"_s)
            actual = adminSummaryGridColumns(width, std::numeric_limits<double>::infinity(), scale);
        else if (grid == u"attention"_s)
            actual = adminAttentionColumns(width, scale);
        else
            actual = adminSectionColumns(width, 300, 2, 32, scale);
        QCOMPARE(actual, columns);
    }

    void growthHeader()
    {
        const AdminGrowthHeader wide = adminGrowthHeader(900, false, 90, 40, 16, 80);
        QCOMPARE(wide.pickerWidth, 169.0);
        QCOMPARE(wide.switchWidth, 220.0);
        QCOMPARE(wide.switchHeight, 42.0);
        QVERIFY(wide.totalInline);
        // Inline, the total gets what the picker, the switch and 24 of spacing leave over: 900 -
        // 169 - 220 - 24 = 487.
        QCOMPARE(wide.totalWidth, 900.0 - 169 - 220 - 24);
        // In the narrow form the switch takes half of the 360, and the total leaves the row and
        // gets the full width.
        const AdminGrowthHeader phone = adminGrowthHeader(360, true, 90, 30, 30, 80);
        QCOMPARE(phone.switchWidth, 180.0);
        QCOMPARE(phone.switchHeight, 50.0);
        QVERIFY(!phone.totalInline);
        QCOMPARE(phone.totalWidth, 360.0);
    }

    void languages()
    {
        const AdminStatsOverview overview = overviewWith([](Json &json) {
            // Two spellings of one language, pt_BR with 3 and pt-br with 2, stand on either side
            // of an unknown key, so the merge has to work on entries that are not neighbours.
            json["users"]["by_language"] = Json::array({{{"key", "pt_BR"}, {"count", 3}},
                                                        {{"key", "xx"}, {"count", 1}},
                                                        {{"key", "pt-br"}, {"count", 2}}});
        });
        const QList<AdminBreakdown> entries = AdminOverviewFigures::from(overview).languages;
        QCOMPARE(entries.at(0), AdminBreakdown(u"pt-BR"_s, 5));
        QCOMPARE(entries.at(1), AdminBreakdown(u"xx"_s, 1));
        QCOMPARE(entries.at(2), AdminBreakdown(u"en"_s, 0));
        // The 21 interface languages are always listed, those without users as 0, and the unknown
        // xx adds one more: 22.
        QCOMPARE(entries.size(), 22);
        QVERIFY(!keysOf(entries).mid(2).contains(u"pt-BR"_s));

        // Two names of one interface language become one entry.
        const AdminStatsOverview portuguese = overviewWith([](Json &json) {
            json["users"]["by_language"] =
                Json::array({{{"key", "pt_PT"}, {"count", 2}}, {{"key", "pt"}, {"count", 3}}});
        });
        const QList<AdminBreakdown> merged = AdminOverviewFigures::from(portuguese).languages;
        QCOMPARE(merged.first(), AdminBreakdown(u"pt"_s, 5));
        QCOMPARE(keysOf(merged).count(u"pt"_s), 1);
        QVERIFY(!keysOf(merged).contains(u"pt_PT"_s));
        // Both keys belong to one interface language, so 2 + 3 = 5 falls on a single entry and the
        // list stays at 21.
        QCOMPARE(merged.size(), 21);
    }

    void derivations()
    {
        const AdminStatsOverview overview = overviewWith([](Json &json) {
            // Only a platform outside the five fixed ones is reported. The five must still come
            // first with 0 users, and the reported one follows them.
            json["platforms"] =
                Json::array({{{"platform", "WINDOWS"}, {"users", 5}, {"users_active_30d", 2}}});
            // Three times 1024^5 bytes is 3 * 1024 = 3072 in TB, the largest unit.
            json["content"]["storage_bytes"] = 3 * (1LL << 50);
            // A zero here and in the active users below makes the divisors of the failure rate and
            // of the daily activity share zero. Both must come out as 0, since a NaN would reach
            // the labels.
            json["imports"]["imports_30d"] = 0;
            json["users"]["active_30d"] = 0;
            json["organizations"]["by_status"] = Json::array(
                {{{"key", "suspended"}, {"count", 1}}, {{"key", "active"}, {"count", 4}}});
        });
        const AdminOverviewFigures figures = AdminOverviewFigures::from(overview);
        QStringList platforms;
        for (const AdminPlatformStats &platform : figures.platforms)
            platforms.append(platform.platform);
        QCOMPARE(platforms, (QStringList{u"IOS"_s, u"ANDROID"_s, u"MACOS"_s, u"WEB"_s, u"UNKNOWN"_s,
                                         u"WINDOWS"_s}));
        QCOMPARE(figures.platforms.at(0).users, 0);
        QCOMPARE(figures.platforms.last().users, 5);
        QCOMPARE(figures.storageValue, 3072.0);
        QCOMPARE(figures.storageDecimals, 1);
        QCOMPARE(figures.storageUnit, u"TB"_s);
        // The failed imports keep the fixture's count of 2 while the rate is 0, so the count does
        // not depend on the zeroed number of imports.
        QCOMPARE(figures.failedImports, 2);
        QCOMPARE(figures.importFailureRate, 0.0);
        QCOMPARE(adminNumberParts(figures.importFailureRate, 1, u"%"_s, u"en"_s).accessibleLabel,
                 u"0.0%"_s);
        QCOMPARE(figures.dailyActivityShare, 0.0);
        // The input names suspended before active. The result has its own order and also holds the
        // statuses the input leaves out.
        QCOMPARE(keysOf(figures.organizationStatuses),
                 (QStringList{u"active"_s, u"archived"_s, u"deleted"_s, u"suspended"_s}));
        QCOMPARE(figures.organizationStatuses.at(0).count(), 4);
        // The comparison covers the whole list, so it also shows that the one suspended
        // organization adds no entry here.
        QCOMPARE(figures.attention,
                 (QList<AdminBreakdown>{AdminBreakdown(u"never_active"_s, 7),
                                        AdminBreakdown(u"failed_imports"_s, 2)}));

        // One byte below 1024 nothing is divided, so the value stays whole and the number of
        // divisions is 0.
        const AdminScaledBytes small = adminScaledBytes(1023);
        QCOMPARE(small.value, 1023.0);
        QCOMPARE(small.divisions, 0);
        QCOMPARE(adminScaledBytes(1536).value, 1.5);
    }

    void figuresWithoutAnOverview()
    {
        // Without an overview the breakdowns still hold their full, ordered set of keys, so the
        // page can lay out its rows before the figures arrive.
        const AdminOverviewFigures figures = AdminOverviewFigures::from(std::nullopt);
        QCOMPARE(keysOf(figures.importStatuses),
                 (QStringList{u"completed"_s, u"failed"_s, u"pending"_s, u"processing"_s,
                              u"queued"_s, u"cancelled"_s}));
        QCOMPARE(keysOf(figures.organizationTypes),
                 (QStringList{u"CHURCH"_s, u"BAND"_s, u"CHOIR"_s, u"SCHOOL"_s, u"EVENT"_s,
                              u"STUDIO"_s, u"OTHER"_s}));
        QCOMPARE(figures.platforms.size(), 5);
        QCOMPARE(figures.languages.size(), 21);
        const QVariantMap map = adminOverviewFiguresMap(std::nullopt);
        QCOMPARE(map.value(u"usersTotal"_s).toLongLong(), 0);
        QCOMPARE(map.value(u"clients"_s).toList().size(), 6);
        // Every key the column reads is in the service's overview.
        const QVariantMap full =
            adminOverviewFiguresMap(AdminStatsOverview::fromJson(adminOverviewJson()));
        QCOMPARE(full.value(u"usersTotal"_s).toLongLong(), 120);
        // Parsing and building the map both stand inside the checked expression, so the missing
        // key may be reported by either of them.
        QVERIFY_THROWS_EXCEPTION(RecordFormatError,
                                 adminOverviewFiguresMap(overviewWith(
                                     [](Json &json) { json["chat"].erase("senders_30d"); })));
    }

    void chartGeometry()
    {
        // Each of n points gets a slot of 1 / n, and its bar is centred in it: the second of four
        // is at 1.5 / 4 = 0.375. With a maximum of zero the heights must be 0, not the result of a
        // division by zero.
        const QList<DailyBarGeometry> zeros = dailyChartGeometry(seriesOf({0, 0, 0, 0}));
        QCOMPARE(zeros.size(), 4);
        QCOMPARE(zeros.at(1).centre, 0.375);
        QCOMPARE(zeros.at(1).width, 0.25);
        QCOMPARE(zeros.at(1).height, 0.0);
        AdminTimeSeries repeated = seriesOf({2, 4});
        // The first date comes a second time, making three points but two bars. The later point
        // wins: its value 1 and its place, (2 + 0.5) / 3, replace the first ones, while the bar
        // keeps its index in the list.
        repeated.points.append({repeated.points.at(0).date, 1});
        const QList<DailyBarGeometry> bars = dailyChartGeometry(repeated);
        QCOMPARE(bars.size(), 2);
        QCOMPARE(bars.at(0).value, 1.0);
        QCOMPARE(bars.at(0).centre, 2.5 / 3);
        // Halfway, a bar that goes keeps its place and a new one stands at its own.
        const QList<DailyBarGeometry> start{{u"a"_s, 0.25, 0.5, 1, 10}};
        const QList<DailyBarGeometry> target{{u"b"_s, 0.75, 0.5, 0.5, 4}};
        // The two bars have different keys, so nothing is blended between them and both appear
        // with their own geometry.
        const QList<DailyBarGeometry> shown = dailyChartBarsAt(start, target, 0.5);
        QCOMPARE(shown, (QList<DailyBarGeometry>{start.at(0), target.at(0)}));
    }

    void dailyChart()
    {
        // Declared before the chart, so it is destroyed after it and the pointer the chart was
        // given stays valid for the chart's whole life.
        FakeClock clock;
        AdminDailyChartState chart;
        // The bars' rows keep the model's invariants through every series and tick below.
        QAbstractItemModelTester tester(chart.barsModel(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        chart.setClock(&clock);
        chart.setInteractive(true);
        chart.setSeries(seriesOf({0, 0, 0}));
        QCOMPARE(chart.maximum(), 0);
        QCOMPARE(chart.currentBars().at(0).height, 0.0);
        // The selected bar height does not drop to 0 with the data: it stays at 1, so there is
        // something to see even on a day without a count.
        QCOMPARE(chart.selectedBarHeight(), 1.0);
        QCOMPARE(chart.axisLabels().size(), 3);

        chart.setSeries(seriesOf({1, 5, 3, 0, 2}));
        QVERIFY(chart.animating());
        // Hovering while the bars grow selects nothing.
        chart.select(100, 500);
        QVERIFY(!chart.cardVisible());
        // 320 milliseconds complete the growth. Afterwards the day with 5 out of a maximum of 5
        // has height 1, and input is accepted.
        clock.advance(std::chrono::milliseconds(320));
        QVERIFY(!chart.animating());
        QCOMPARE(chart.currentBars().at(1).height, 1.0);
        QCOMPARE(chart.axisLabels().size(), 3);
        // Five slots over a width of 500 are 100 wide, so 10 falls into the first day, whose count
        // is 1. The card was hidden before and therefore appears in place.
        chart.select(10, 500);
        QVERIFY(chart.cardVisible());
        QVERIFY(!chart.animateCardPosition());
        QCOMPARE(chart.cardCount(), u"1"_s);
        QCOMPARE(chart.cardMetric(), u"Songs"_s);
        // A switch of the interface language has the axis and the card read again.
        QSignalSpy series(&chart, &AdminDailyChartState::seriesChanged);
        QSignalSpy selection(&chart, &AdminDailyChartState::selectionChanged);
        // Two switches are made, there and back, so each signal must arrive twice, once for every
        // switch.
        Translator::instance().setLocale(AppLocale::fromTag(u"de"_s));
        Translator::instance().setLocale(AppLocale::english());
        QCOMPARE(series.size(), 2);
        QCOMPARE(selection.size(), 2);
        // The first bar's centre is at 50. A card of 120 centred there would begin at -10, so it
        // is held at the left edge.
        QCOMPARE(chart.cardLeft(500, 120), 0.0);
        // 120 lies in the second slot. The card is already visible, so this time it slides, and
        // the highest bar fills the whole bar area.
        chart.select(120, 500);
        QCOMPARE(chart.selectedIndex(), 1);
        QVERIFY(chart.animateCardPosition());
        QCOMPARE(chart.selectedBarHeight(), AdminDailyChartState::kBarArea);
        // The last bar's centre is at 450, which would put the card at 390 and its right side at
        // 510. It is held at 500 - 120 = 380.
        chart.select(499, 500);
        QCOMPARE(chart.cardLeft(500, 120), 380.0);
        // A touch ends: hidden; the next selection appears without sliding.
        chart.hideValue();
        QVERIFY(!chart.cardVisible());
        chart.select(250, 500);
        QVERIFY(!chart.animateCardPosition());
        // The same series again changes nothing; a chart that stops taking input hides its card.
        chart.setSeries(seriesOf({1, 5, 3, 0, 2}));
        QVERIFY(!chart.animating());
        QVERIFY(chart.cardVisible());
        chart.setInteractive(false);
        QVERIFY(!chart.cardVisible());
        // A selection is ignored as long as the chart takes no input, so it cannot bring the
        // hidden card back.
        chart.select(250, 500);
        QVERIFY(!chart.cardVisible());
        // A single point has one date on its axis.
        chart.setSeries(seriesOf({4}));
        QCOMPARE(chart.axisLabels().size(), 1);
    }

    void distribution()
    {
        FakeClock clock;
        AdminDistributionState state;
        state.setClock(&clock);
        state.setItems({AdminBreakdown(u"a"_s, 1), AdminBreakdown(u"b"_s, 3)});
        QVERIFY(state.animating());
        // Shares grow from 0 towards their target: b ends at 3 / (1 + 3) = 0.75 once the 520
        // milliseconds are over.
        QCOMPARE(state.current().at(1).share, 0.0);
        clock.advance(std::chrono::milliseconds(520));
        QCOMPARE(state.current().at(1).share, 0.75);
        // The same keys and counts do not start again.
        state.setItems({AdminBreakdown(u"b"_s, 3), AdminBreakdown(u"a"_s, 1)});
        QVERIFY(!state.animating());
        // A key that goes and comes back keeps its colour.
        state.setItems({AdminBreakdown(u"b"_s, 3), AdminBreakdown(u"c"_s, 3)});
        clock.advance(std::chrono::milliseconds(520));
        state.setItems({AdminBreakdown(u"a"_s, 2), AdminBreakdown(u"c"_s, 2)});
        QCOMPARE(state.colorIndex(u"a"_s), 0);
        QCOMPARE(state.colorIndex(u"b"_s), 1);
        QCOMPARE(state.colorIndex(u"c"_s), 2);
        // All zeros: empty shares.
        state.setItems({AdminBreakdown(u"a"_s, 0), AdminBreakdown(u"c"_s, 0)});
        clock.advance(std::chrono::milliseconds(520));
        for (const AdminShare &share : state.current())
            QCOMPARE(share.share, 0.0);
        QCOMPARE(state.accessibleLabel(), u"a: 0, c: 0"_s);
    }

    void zeroSeries()
    {
        // The given day is the last one and counts among the 30. From 1 March 2026, 29 days back
        // crosses the 28 days of February and ends at 31 January.
        const AdminTimeSeries series = adminZeroSeries(u"signups"_s, 30, QDate(2026, 3, 1));
        QCOMPARE(series.points.size(), 30);
        QCOMPARE(series.points.first().date, u"2026-01-31"_s);
        QCOMPARE(series.points.last().date, u"2026-03-01"_s);
        QCOMPARE(series.total, 0);
    }

    // The floating controls' shift: the overlap clamped to the paint extent left, taken off
    // what the child is given and added to where it paints.
    void floatingControlsShift_data()
    {
        QTest::addColumn<double>("overlap");
        QTest::addColumn<double>("remaining");
        QTest::addColumn<double>("shift");
        QTest::newRow("nothing pinned above") << 0.0 << 800.0 << 0.0;
        QTest::newRow("the tabs over its start") << 48.0 << 800.0 << 48.0;
        QTest::newRow("partly over it") << 24.0 << 800.0 << 24.0;
        // The overlap of 60 is limited to the 40 that remain, so the child is given an overlap of
        // 20 and a remaining extent of 0, never a negative one.
        QTest::newRow("more overlap than room") << 60.0 << 40.0 << 40.0;
        QTest::newRow("no room left") << 48.0 << 0.0 << 0.0;
        // A negative overlap causes no shift and is handed on to the child as it is.
        QTest::newRow("pulled past the top") << -10.0 << 800.0 << 0.0;
    }
    void floatingControlsShift()
    {
        QFETCH(double, overlap);
        QFETCH(double, remaining);
        QFETCH(double, shift);
        const ScrollSegmentConstraints constraints{30, overlap, remaining};
        QCOMPARE(directoryFloatingControlsShift(constraints), shift);
        const ScrollSegmentGeometry childGeometry{120, -4, 90, 90, -30};
        // Stays empty until the child is laid out, so the check further down proves that the child
        // was called before its constraints are read.
        std::optional<ScrollSegmentConstraints> given;
        const ScrollSegmentLayout child = [&](const ScrollSegmentConstraints &inner) {
            given = inner;
            return childGeometry;
        };
        const ScrollSegmentGeometry geometry = layoutDirectoryFloatingControls(constraints, child);
        QVERIFY(given);
        QCOMPARE(given->scrollOffset, 30.0);
        QCOMPARE(given->overlap, overlap - shift);
        QCOMPARE(given->remainingPaintExtent, remaining - shift);
        // Starting from a copy of the child's geometry makes the comparison cover every field:
        // only the paint origin may differ, and only by the shift.
        ScrollSegmentGeometry expected = childGeometry;
        expected.paintOrigin += shift;
        QCOMPARE(geometry, expected);
    }

    // A page header of 100, tabs of 48 pinned at the top, then controls of 120, in a viewport
    // of 800 (or the bare controls of a page): where the tabs and the controls paint after
    // each scroll position in turn.
    void directoryTopSegments_data()
    {
        QTest::addColumn<double>("leading");
        QTest::addColumn<double>("pinned");
        QTest::addColumn<QList<double>>("offsets");
        // How the list moves into each offset: '.' still, '^' towards its start, 'v' down.
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QList<double>>("pinnedY");
        QTest::addColumn<QList<double>>("headerY");
        // The controls paint at 148 minus the offset plus the overlap with the tabs, which grows
        // to at most 48. At 124 that is 24 + 24 = 48, at 148 it is 0 + 48, and at 200 it is -52 +
        // 48 = -4, so they rest under the tabs and then leave.
        QTest::newRow("scrolling away")
            << 100.0 << 48.0 << QList<double>{0, 50, 100, 124, 148, 200, 400} << u".vvvvvv"_s
            << QList<double>{100, 50, 0, 0, 0, 0, 0}
            << QList<double>{148, 98, 48, 48, 48, -4, -204};
        // Moving up brings the controls back from just out of sight, 48 - 120 = -72, and not from
        // -204. 20 up gives -52, 80 more give 28, and the next 50 stop at 48 under the tabs. 10
        // down then takes them to 38.
        QTest::newRow("back up from far away, then down again")
            << 100.0 << 48.0 << QList<double>{0, 400, 380, 300, 250, 260, 0} << u".v^^^v^"_s
            << QList<double>{100, 0, 0, 0, 0, 0, 100}
            << QList<double>{148, -204, -52, 28, 48, 38, 148};
        // The offset drops from 400 to 396 although the list moves down, and from 420 to 410 while
        // it rests. Neither may reveal the controls, so they keep to 196 minus the offset: -200
        // and -214.
        QTest::newRow("the list's start re-estimated while it moves down or rests")
            << 100.0 << 48.0 << QList<double>{0, 400, 396, 420, 410} << u".vvv."_s
            << QList<double>{100, 0, 0, 0, 0} << QList<double>{148, -204, -200, -224, -214};
        // A negative offset moves the tabs and the controls down together by 30, with no gap
        // opening between them.
        QTest::newRow("pulled past the top") << 100.0 << 48.0 << QList<double>{0, -30} << u".^"_s
                                             << QList<double>{100, 130} << QList<double>{148, 178};
        // Without tabs the controls return from -120 and stop at 0: 10 up gives -110, 90 more give
        // -20, and the last 50 are cut off at the top.
        QTest::newRow("a page without pinned tabs")
            << 0.0 << 0.0 << QList<double>{0, 300, 290, 200, 150} << u".v^^^"_s
            << QList<double>{0, 0, 0, 0, 0} << QList<double>{0, -300, -110, -20, 0};
    }
    void directoryTopSegments()
    {
        QFETCH(double, leading);
        QFETCH(double, pinned);
        QFETCH(QList<double>, offsets);
        QFETCH(QString, moves);
        QFETCH(QList<double>, pinnedY);
        QFETCH(QList<double>, headerY);
        // One object serves the whole row, because a placement depends on the positions before it.
        // Making a new one for each offset would lose how far the controls have been revealed.
        DirectoryTopSegments segments;
        for (qsizetype i = 0; i < offsets.size(); ++i) {
            // The moves and both lists of expected positions are read with the index of the
            // offsets, so each row must give them all the same length.
            const QChar move = moves.at(i);
            const ScrollDirection direction = move == u'^'   ? ScrollDirection::TowardStart
                                              : move == u'v' ? ScrollDirection::TowardEnd
                                                             : ScrollDirection::Idle;
            const DirectoryTopPlacement placement =
                segments.layout(offsets.at(i), direction, leading, pinned, 120, 800);
            QCOMPARE(placement.pinnedY, pinnedY.at(i));
            QCOMPARE(placement.headerY, headerY.at(i));
        }
    }
};

// Runs with a core application and without a GUI one, so no display is needed. The moc file
// included after it is required because the class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(AdminPresentationTest)
#include "test_admin_presentation.moc"
