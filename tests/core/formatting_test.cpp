/*
 * Checks the text, colour, date and id helpers against tables of expected results. Each test is a
 * pair: the slot ending in _data declares the columns and named rows, then Qt Test runs the slot
 * of the matching name once per row, which fetches the columns and compares. QFETCH finds a column
 * by name and type, so the two halves have to change together. Nothing is shared between rows, and
 * the current time is passed in as an argument, so results don't depend on the day of the run.
 */
#include "core/date_formatting.h"
#include "core/max_contrast.h"
#include "core/qml_ids.h"
#include "core/text_case.h"

#include <QTest>

using namespace melodeck;
using namespace Qt::StringLiterals;

class FormattingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void titleCase_data();
    void titleCase();
    void letterCase_data();
    void letterCase();
    void typedWordStart_data();
    void typedWordStart();
    void maxContrastOfColours_data();
    void maxContrastOfColours();
    void dateTexts_data();
    void dateTexts();
    void monthDayParts_data();
    void monthDayParts();
    void humanReadableDate_data();
    void humanReadableDate();
    void qmlIds_data();
    void qmlIds();
};

void FormattingTest::titleCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("capitalized");
    QTest::addColumn<QString>("titleCase");

    // capitalize raises the first letter of the text only, toTitleCase the first letter of each
    // word.
    QTest::newRow("three words") << u"new york city"_s << u"en"_s << u"New york city"_s
                                 << u"New York City"_s;
    // Both blanks have to survive, so splitting at blanks and joining with one would fail here.
    QTest::newRow("two blanks kept") << u"a  b"_s << u"en"_s << u"A  b"_s << u"A  B"_s;
    // Lowering the rest of the word would turn this into "Mcgregor".
    QTest::newRow("later letters keep their case")
        << u"mcGREGOR"_s << u"en"_s << u"McGREGOR"_s << u"McGREGOR"_s;
    QTest::newRow("empty") << QString() << u"en"_s << QString() << QString();
    // The first character has no upper case, so capitalize returns the text unchanged and doesn't
    // go looking for a later letter. Title case still reaches "jan", because it starts a word of
    // its own.
    QTest::newRow("not a letter first") << u"5. jan"_s << u"hr"_s << u"5. jan"_s << u"5. Jan"_s;
    QTest::newRow("accented") << u"čeština éte"_s << u"cs"_s << u"Čeština éte"_s
                              << u"Čeština Éte"_s;
    QTest::newRow("Turkish dotted i") << u"iş yeri"_s << u"tr"_s << u"İş yeri"_s << u"İş Yeri"_s;
    // The text is the one from the Turkish row, so only the locale argument can account for the
    // different capital.
    QTest::newRow("dotted i elsewhere") << u"iş yeri"_s << u"en"_s << u"Iş yeri"_s << u"Iş Yeri"_s;
}

void FormattingTest::titleCase()
{
    QFETCH(QString, text);
    QFETCH(QString, locale);
    QFETCH(QString, capitalized);
    QFETCH(QString, titleCase);
    QCOMPARE(capitalize(text, locale), capitalized);
    QCOMPARE(toTitleCase(text, locale), titleCase);
}

// A text changes case by the rules of its language: Turkish keeps the dot of i and İ and the
// lack of it in ı and I, where other languages pair i with I.
void FormattingTest::letterCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");

    QTest::newRow("Turkish i") << u"içe aktar"_s << u"tr"_s << u"İÇE AKTAR"_s << u"içe aktar"_s;
    QTest::newRow("Turkish I") << u"Işık"_s << u"tr"_s << u"IŞIK"_s << u"ışık"_s;
    QTest::newRow("Turkish İ") << u"İçe Aktar"_s << u"tr"_s << u"İÇE AKTAR"_s << u"içe aktar"_s;
    QTest::newRow("i elsewhere") << u"içe aktar"_s << u"en"_s << u"IÇE AKTAR"_s << u"içe aktar"_s;
    QTest::newRow("I elsewhere") << u"Işık"_s << u"en"_s << u"IŞIK"_s << u"işık"_s;
    // Outside Turkish, İ lowers to i followed by the combining dot U+0307, so three characters
    // become four. Code that maps positions between a text and its lowered form can't count on
    // equal lengths.
    QTest::newRow("İ elsewhere keeps its dot") << u"İçe"_s << u"en"_s << u"İÇE"_s << u"i\u0307çe"_s;
    // Upper case can lengthen a text too: ß becomes SS, six letters turn into seven.
    QTest::newRow("German sharp s") << u"Straße"_s << u"de"_s << u"STRASSE"_s << u"straße"_s;
    QTest::newRow("no language") << u"Işık"_s << QString() << u"IŞIK"_s << u"işık"_s;
}

void FormattingTest::letterCase()
{
    QFETCH(QString, text);
    QFETCH(QString, locale);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QCOMPARE(toUpperCase(text, locale), upper);
    QCOMPARE(toLowerCase(text, locale), lower);
}

// capitalizeTypedWordStart sees the text before and after one edit and has to work out from the
// two what was typed. It raises a letter only if this edit added it, alone, at the start of a
// word.
void FormattingTest::typedWordStart_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first letter") << u""_s << u"a"_s << u"A"_s;
    QTest::newRow("inside a word") << u"A"_s << u"An"_s << u"An"_s;
    QTest::newRow("after a blank") << u"Ana "_s << u"Ana m"_s << u"Ana M"_s;
    // The new letter isn't at the end: "m" lands at index 4, after the blank, and is raised there.
    // Looking only at the last character would miss it.
    QTest::newRow("inserted at a word start")
        << u"Ana Horvat"_s << u"Ana mHorvat"_s << u"Ana MHorvat"_s;
    // The "d" was there before this edit, so its lower case counts as the user's choice and stays.
    // Only the added "e" is looked at, and it stands inside a word.
    QTest::newRow("corrected back to lower case") << u"d"_s << u"de"_s << u"de"_s;
    // Several characters arriving at once are left as they are, so names with lower-case particles
    // can be pasted.
    QTest::newRow("pasted") << u""_s << u"van der berg"_s << u"van der berg"_s;
    QTest::newRow("digit") << u""_s << u"1"_s << u"1"_s;
    QTest::newRow("deleted") << u"Ana"_s << u"An"_s << u"An"_s;
    QTest::newRow("accented letter") << u""_s << u"č"_s << u"Č"_s;
}

void FormattingTest::typedWordStart()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, expected);
    QCOMPARE(capitalizeTypedWordStart(before, after), expected);
}

void FormattingTest::maxContrastOfColours_data()
{
    QTest::addColumn<QList<QColor>>("colors");
    QTest::addColumn<QColor>("expected");

    // No colours means no average to compare with the line, so this case has a fixed answer:
    // white.
    QTest::newRow("empty") << QList<QColor>() << QColor(Qt::white);
    QTest::newRow("pure white") << QList<QColor>{QColor(Qt::white)} << QColor(Qt::black);
    QTest::newRow("pure black") << QList<QColor>{QColor(Qt::black)} << QColor(Qt::white);
    // Yellow: 0.2127 + 0.7152 = 0.93, far above the 0.342 line.
    QTest::newRow("yellow") << QList<QColor>{QColor(0xFF, 0xFF, 0x00)} << QColor(Qt::black);
    // Without green a colour can't reach the line: full red adds 0.2127 and full blue about 0.07,
    // together below 0.342.
    QTest::newRow("indigo") << QList<QColor>{QColor(0x4B, 0x00, 0x82)} << QColor(Qt::white);
    // White and black average to 0.5: black.
    QTest::newRow("white and black")
        << QList<QColor>{QColor(Qt::white), QColor(Qt::black)} << QColor(Qt::black);
    // Pure green alone: 0.7152; with two blacks it averages 0.238: white.
    QTest::newRow("green and two blacks")
        << QList<QColor>{QColor(Qt::green), QColor(Qt::black), QColor(Qt::black)}
        << QColor(Qt::white);
}

void FormattingTest::maxContrastOfColours()
{
    QFETCH(QList<QColor>, colors);
    QFETCH(QColor, expected);
    QCOMPARE(maxContrast(colors), expected);
}

void FormattingTest::dateTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("monthDay");
    QTest::addColumn<QString>("monthYear");
    QTest::addColumn<QString>("time");

    // The blank before PM is the narrow no-break space U+202F, not a plain one; the two look alike
    // in an editor but don't compare equal.
    QTest::newRow("en") << u"en"_s << u"Jan 5, 2026"_s << u"Jan 5"_s << u"Jan 2026"_s
                        << u"6:30\u202FPM"_s;
    QTest::newRow("de") << u"de"_s << u"5. Jan. 2026"_s << u"5. Jan."_s << u"Jan. 2026"_s
                        << u"18:30"_s;
    // A month is capitalised only where it starts the text, as a label starts; inside it keeps the
    // language's own case.
    QTest::newRow("sr_Latn") << u"sr_Latn"_s << u"5. jan 2026."_s << u"5. jan"_s << u"Jan 2026"_s
                             << u"18:30"_s;
    QTest::newRow("es") << u"es"_s << u"5 ene 2026"_s << u"5 ene"_s << u"Ene 2026"_s << u"18:30"_s;
    QTest::newRow("pt_BR") << u"pt_BR"_s << u"5 de jan. de 2026"_s << u"5 de jan."_s
                           << u"Jan. 2026"_s << u"18:30"_s;
    QTest::newRow("ru") << u"ru"_s << u"5 янв. 2026\u202Fг."_s << u"5 янв."_s << u"Янв. 2026"_s
                        << u"18:30"_s;
    QTest::newRow("hr") << u"hr"_s << u"5. sij 2026."_s << u"5. sij"_s << u"Sij 2026"_s
                        << u"18:30"_s;
    // Month and year stay in that order in every row, even here, where the short date begins with
    // the year.
    QTest::newRow("ko") << u"ko"_s << u"2026년 1월 5일"_s << u"1월 5일"_s << u"1월 2026"_s
                        << u"오후 6:30"_s;
    // The same month shows both cases: "jan." inside the full date, "Jan." once the year is gone
    // and the month comes first.
    QTest::newRow("hu") << u"hu"_s << u"2026. jan. 5."_s << u"Jan. 5."_s << u"Jan. 2026"_s
                        << u"18:30"_s;
    QTest::newRow("fr") << u"fr"_s << u"5 janv. 2026"_s << u"5 janv."_s << u"Janv. 2026"_s
                        << u"18:30"_s;
}

void FormattingTest::dateTexts()
{
    QFETCH(QString, locale);
    QFETCH(QString, shortDate);
    QFETCH(QString, monthDay);
    QFETCH(QString, monthYear);
    QFETCH(QString, time);

    // A one-digit day shows up any zero padding, and an hour after noon tells 12-hour from 24-hour
    // locales.
    const QDateTime dateTime(QDate(2026, 1, 5), QTime(18, 30));
    QCOMPARE(toFormattedShortDate(dateTime, locale), shortDate);
    QCOMPARE(toFormattedMonthDay(dateTime, locale), monthDay);
    QCOMPARE(toFormattedMonthYear(dateTime, locale), monthYear);
    QCOMPARE(toFormattedTime(dateTime, locale), time);
    // Date and time are joined by one plain blank in every locale, with no comma or word between
    // them.
    QCOMPARE(toFormattedShortDateWithTime(dateTime, locale), shortDate + u' ' + time);
    QCOMPARE(toFormattedTimeOfDay(QTime(18, 30), locale), time);
}

// The parts are taken out of each locale's own way of writing a day and month: the month as an
// upper-case name, the day as bare digits without dot, counter or linking word.
void FormattingTest::monthDayParts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");

    const QDate january(2026, 1, 5);
    QTest::newRow("month first (Jan 5)") << u"en"_s << january << u"JAN"_s << u"5"_s;
    QTest::newRow("day first with a dot (5. Jan)") << u"sr_Latn"_s << january << u"JAN"_s << u"5"_s;
    QTest::newRow("day first with a dot (5. Sij)") << u"hr"_s << january << u"SIJ"_s << u"5"_s;
    QTest::newRow("day first without a dot (5 Ene)") << u"es"_s << january << u"ENE"_s << u"5"_s;
    // Upper case follows the locale here as well: "Nis" becomes "NİS", where English rules would
    // give "NIS".
    QTest::newRow("Turkish April keeps the dot (5 Nis)")
        << u"tr"_s << QDate(2026, 4, 5) << u"NİS"_s << u"5"_s;
    // The linking "de" is dropped, but the dot belongs to the abbreviation and stays with the
    // month.
    QTest::newRow("words between (5 de jan.)") << u"pt_BR"_s << january << u"JAN."_s << u"5"_s;
    // This locale writes the month as a number in its short pattern, so the name has to come from
    // somewhere other than that pattern.
    QTest::newRow("month as a number (5/01)") << u"pt_PT"_s << january << u"JAN."_s << u"5"_s;
    QTest::newRow("month as a number with dots (5. 1.)")
        << u"cs"_s << january << u"LED"_s << u"5"_s;
    QTest::newRow("December as a number (31. 12.)")
        << u"sk"_s << QDate(2026, 12, 31) << u"DEC"_s << u"31"_s;
    // The counter 월 is part of the month's name and stays, while 일 after the day is dropped.
    QTest::newRow("month first with a counter (1월 5일)")
        << u"ko"_s << january << u"1월"_s << u"5"_s;
}

void FormattingTest::monthDayParts()
{
    QFETCH(QString, locale);
    QFETCH(QDate, date);
    QFETCH(QString, month);
    QFETCH(QString, day);
    const auto parts = toFormattedMonthDayParts(QDateTime(date, QTime(9, 0)), locale);
    QCOMPARE(parts.month, month);
    QCOMPARE(parts.day, day);
}

void FormattingTest::humanReadableDate_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("label"); // empty: the short date with time

    // "Now" is Wednesday 7 January 2026.
    QTest::newRow("today") << 0 << u"time_ago.today"_s;
    QTest::newRow("tomorrow") << 1 << u"time_in.tomorrow"_s;
    QTest::newRow("in two days") << 2 << u"time_in.friday"_s;
    // Tuesday 13 January is the last day shown by its weekday. One day further is Wednesday again,
    // which could be taken for today, so the date is shown instead.
    QTest::newRow("in six days") << 6 << u"time_in.tuesday"_s;
    QTest::newRow("in seven days") << 7 << QString();
    QTest::newRow("in eight days") << 8 << QString();
    QTest::newRow("yesterday") << -1 << u"time_ago.yesterday"_s;
    QTest::newRow("three days back") << -3 << u"time_ago.days_ago#3"_s;
    QTest::newRow("six days back") << -6 << u"time_ago.days_ago#6"_s;
    // The past has the same limit: -6 still counts days, -7 gives the date, here 31 December of
    // the year before.
    QTest::newRow("seven days back") << -7 << QString();
}

void FormattingTest::humanReadableDate()
{
    QFETCH(int, days);
    QFETCH(QString, label);

    // Returns the key itself in place of a translation, and key#count for a counted text, so the
    // comparison shows which key and which number were chosen.
    const TextLookup lookup{[](const QString &key, const QVariantMap &) { return key; },
                            [](const QString &key, double count, const QVariantMap &) {
                                // QString::number writes the double 3.0 as "3", which is why the
                                // rows carry no decimals.
                                return key + u'#' + QString::number(count);
                            }};
    // Late evening against just after midnight proves that calendar days are counted, not spans of
    // 24 hours: "tomorrow" is only 25 minutes away, while "yesterday" lies 47 hours and 35 minutes
    // back.
    const QDateTime now(QDate(2026, 1, 7), QTime(23, 50));
    const QDateTime dateTime(QDate(2026, 1, 7).addDays(days), QTime(0, 15));
    const QString expected = label.isEmpty() ? toFormattedShortDateWithTime(dateTime, u"en"_s)
                                             : label + u", "_s + toFormattedTime(dateTime, u"en"_s);
    QCOMPARE(toHumanReadableDate(dateTime, now, u"en"_s, lookup), expected);
}

void FormattingTest::qmlIds_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("id");

    QTest::newRow("undefined") << QVariant() << QVariant();
    // A JavaScript null arrives as a valid variant holding nullptr, unlike undefined, which
    // arrives as an invalid one. Both have to mean "no id".
    QTest::newRow("null") << QVariant::fromValue(nullptr) << QVariant();
    QTest::newRow("number") << QVariant(42) << QVariant(qint64(42));
    // -1 stands for the personal library.
    QTest::newRow("personal") << QVariant(-1) << QVariant(qint64(-1));
    QTest::newRow("numeric text") << QVariant(u"17"_s) << QVariant(qint64(17));
    // Text that isn't a number gives no id. QVariant's own conversion would give 0, which looks
    // like a real id.
    QTest::newRow("text") << QVariant(u"abc"_s) << QVariant();
}

void FormattingTest::qmlIds()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, id);

    const std::optional<qint64> parsed = idFromVariant(value);
    // An invalid variant in the id column stands for "no id", so the two flags have to agree
    // before the value is read.
    QCOMPARE(parsed.has_value(), id.isValid());
    if (parsed)
        QCOMPARE(*parsed, id.toLongLong());
    // The way back has to keep the difference: a missing id becomes an invalid variant again, not
    // 0.
    QCOMPARE(idToVariant(parsed), id);
}

QTEST_MAIN(FormattingTest)
#include "formatting_test.moc"
