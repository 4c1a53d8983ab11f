#include "async/scheduler.h"
#include "fake_clock.h"
#include "features/library/deleted_song_texts.h"
#include "features/songs/add_song_dialog_flow.h"
#include "features/songs/add_song_target.h"
#include "features/songs/filters_popover_placement.h"
#include "features/songs/picked_tag_groups.h"
#include "features/songs/relative_date.h"
#include "features/songs/search_scope_tag_entries.h"
#include "features/songs/selection_bar_actions.h"
#include "features/songs/selection_rules.h"
#include "features/songs/song_filter_rules.h"
#include "features/songs/song_tile_texts.h"
#include "features/songs/song_title_chapters.h"
#include "features/songs/songs_header_texts.h"
#include "features/songs/workspace_row_texts.h"
#include "features/songs/workspace_tag_layout.h"
#include "localization/translator.h"
#include "models/api/song_tags.h"

#include <QAbstractItemModelTester>
#include <QScopeGuard>
#include <QTest>

// Lets the struct serve as a column type in popoverPlacement_data, since test cells travel as
// QVariant. The macro must stand at global scope, outside any namespace, which is why the name is
// written out in full.
Q_DECLARE_METATYPE(melodeck::FiltersPopoverPlacement)

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using OptionalText = std::optional<QString>;

// Gives a song of which only the title is set. The other fields keep their defaults, so the
// chapter tests depend on the title alone.
SongResponse songTitled(const QString &title)
{
    return SongResponse(SongResponse::Fields{.title = title});
}

// Keeps the order of the titles, so an index into the titles is also the index into the songs;
// chapterHeadings relies on that.
QList<SongResponse> songsTitled(const QStringList &titles)
{
    QList<SongResponse> songs;
    for (const QString &title : titles)
        songs.append(songTitled(title));
    return songs;
}

OptionalText optionalText(const QString &text)
{
    return text == u"<none>"_s ? std::nullopt : OptionalText(text);
}

// Every character 7 pixels wide, so the fit is exact arithmetic.
qreal fixedWidth(const QString &label, qreal)
{
    // size() counts UTF-16 units, which equals the letters for the plain names in tagLayout_data:
    // 8 letters measure 56, and 40 letters measure 280.
    return label.size() * 7.0;
}

// Goes through the JSON parser, so the entries have to be ones it accepts. Only the id and the
// name vary between tests; the rest is fixed filler. toStdString() yields UTF-8, which the JSON
// library expects, so a name like "Chœur" arrives intact.
OrganizationResponse organization(qint64 id, const QString &name)
{
    return OrganizationResponse::fromJson(
        nlohmann::ordered_json{{"id", id},
                               {"name", name.toStdString()},
                               {"owner_id", 1},
                               {"organization_type", "BAND"},
                               {"created_at", "2024-01-01T00:00:00Z"},
                               {"updated_at", "2024-01-02T00:00:00Z"}});
}

// Flattens the model into one list read through its roles, as a view would read it, so a single
// comparison covers order, text and shown state. A row that is still present but no longer shown
// carries "(hidden)".
QStringList entryTexts(const SearchScopeTagEntries &entries)
{
    QStringList texts;
    for (int row = 0; row < entries.rowCount(); ++row) {
        const QModelIndex index = entries.index(row);
        texts.append(
            index.data(SearchScopeTagEntries::TagRole).toString() +
            (index.data(SearchScopeTagEntries::ShownRole).toBool() ? u""_s : u"(hidden)"_s));
    }
    return texts;
}

// Each group's key, "(out)" while it fades out, "(in)" when it fades in.
QStringList groupTexts(const PickedTagGroups &groups)
{
    QStringList texts;
    for (int row = 0; row < groups.rowCount(); ++row) {
        const QModelIndex index = groups.index(row);
        QString text = index.data(PickedTagGroups::GroupKeyRole).toString();
        // Fading out is tested first, so a group that once came in with a fade reads "(out)" and
        // not "(in)" as soon as it stops being the current one.
        if (!index.data(PickedTagGroups::CurrentRole).toBool())
            text += u"(out)"_s;
        else if (index.data(PickedTagGroups::FadeInRole).toBool())
            text += u"(in)"_s;
        texts.append(text);
    }
    return texts;
}

} // namespace

// QTest finds the private slots through the meta-object and runs them in the order of declaration,
// so a new slot here is a new test without further registration. The object has no fields; what
// can leak from one test to the next is process-wide state such as the translator's language.
class TestSongsRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void chapterLabel_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        // The accent is kept and not folded, so "éclair" is filed under "É" and not under "E".
        QTest::newRow("accent stays") << u"éclair"_s << u"É"_s;
        // Upper case for "ß" is the two letters "SS", which cannot be a one-letter heading, so the
        // title goes under "#".
        QTest::newRow("sharp s widens") << u"ßeta"_s << u"#"_s;
        QTest::newRow("cyrillic") << u"Жизнь"_s << u"Ж"_s;
        QTest::newRow("greek lower") << u"ωmega"_s << u"Ω"_s;
        // The emoji takes two UTF-16 units, so the first QChar is half of a pair and not a letter;
        // it must end up under "#" and never as a broken half.
        QTest::newRow("emoji outside the plane") << u"😀 Joy"_s << u"#"_s;
        QTest::newRow("leading blanks") << u"  amazing"_s << u"A"_s;
        QTest::newRow("digit") << u"7 Days"_s << u"#"_s;
        QTest::newRow("quotation mark") << u"\"Quoted\""_s << u"#"_s;
        // A title with nothing left after trimming still gets a label, the same "#" that digits
        // and punctuation get.
        QTest::newRow("blank") << u"   "_s << u"#"_s;
        QTest::newRow("empty") << QString() << u"#"_s;
        // An ideograph has no upper case but is a letter, so it is its own heading.
        QTest::newRow("ideograph") << u"主"_s << u"主"_s;
    }
    void chapterLabel()
    {
        QFETCH(QString, title);
        QFETCH(QString, label);
        QCOMPARE(songTitleChapterLabel(songTitled(title)), label);
    }

    // A heading belongs to a row whose chapter differs from the row before it. The songs are taken
    // in the order given, without being grouped, so a letter can come back later in the list.
    void chapterHeadings_data()
    {
        QTest::addColumn<QStringList>("titles");
        // False means that the list is not sorted by title, in which case letters would have no
        // meaning and no row gets a heading.
        QTest::addColumn<bool>("enabled");
        // One per index, up to the list's length (included): "" for no heading.
        QTest::addColumn<QStringList>("headings");
        // The labels run A, #, A. The second "A" is a heading again because its neighbour above is
        // "#", even though an "A" chapter came earlier.
        QTest::newRow("each change") << QStringList{u"Abide"_s, u"7 Days"_s, u"Amen"_s} << true
                                     << QStringList{u"A"_s, u"#"_s, u"A"_s, QString()};
        // "  Amazing" and "another" both give "A" once trimmed and upper-cased, so the second has
        // no heading of its own.
        QTest::newRow("same letter once")
            << QStringList{u"  Amazing"_s, u"another"_s, u"Bless"_s} << true
            << QStringList{u"A"_s, QString(), u"B"_s, QString()};
        QTest::newRow("date sort") << QStringList{u"Abide"_s, u"Bless"_s} << false
                                   << QStringList{QString(), QString(), QString()};
    }
    // "No heading" is folded into an empty text by value_or, which lets the table hold plain
    // strings.
    void chapterHeadings()
    {
        QFETCH(QStringList, titles);
        QFETCH(bool, enabled);
        QFETCH(QStringList, headings);
        const QList<SongResponse> songs = songsTitled(titles);
        // Runs over the headings and not the titles, because that list is one longer: with three
        // titles it asks for indexes 0 to 3, and index 3, just past the end, must give no heading
        // instead of reading outside the list.
        for (qsizetype index = 0; index < headings.size(); ++index)
            QCOMPARE(songTitleChapterLabelForIndex(songs, index, enabled).value_or(QString()),
                     headings.at(index));
        // A negative index, which Qt uses for "no row", has no heading either, whether or not
        // headings are enabled.
        QVERIFY(!songTitleChapterLabelForIndex(songs, -1, enabled));
    }

    // Pins the points where the unit changes: a minute, an hour, a day, 7 days, 30 days and 365
    // days. Counts are cut and not rounded, so 61 minutes is "1h" and 29 days is 29 / 7 = "4w".
    void relativeDate_data()
    {
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<QString>("text");
        // QTest requires a cell to have exactly the type of its column, so a bare 59, an int, is
        // refused in a qint64 column. Hence the casts, and hence the type of this constant, which
        // makes products such as 6 * day fit.
        constexpr qint64 day = 86400;
        QTest::newRow("59 s") << qint64(59) << u"Just now"_s;
        // The date lies an hour ahead of the clock. It reads as "Just now" and not as a negative
        // age.
        QTest::newRow("in an hour") << qint64(-3600) << u"Just now"_s;
        QTest::newRow("5 min") << qint64(300) << u"5m ago"_s;
        QTest::newRow("61 min") << qint64(61 * 60) << u"1h ago"_s;
        QTest::newRow("6 days") << 6 * day << u"6d ago"_s;
        QTest::newRow("7 days") << 7 * day << u"1w ago"_s;
        QTest::newRow("29 days") << 29 * day << u"4w ago"_s;
        QTest::newRow("30 days") << 30 * day << u"1mo ago"_s;
        // Months are blocks of 30 days, so 364 / 30 gives 12: a twelfth month appears for the few
        // days before the year takes over at 365.
        QTest::newRow("364 days") << 364 * day << u"12mo ago"_s;
        QTest::newRow("365 days") << 365 * day << u"1y ago"_s;
        QTest::newRow("730 days") << 730 * day << u"2y ago"_s;
    }
    void relativeDate()
    {
        QFETCH(qint64, secondsAgo);
        QFETCH(QString, text);
        // The same clock gives both the date and the moment it is compared with, so the age is
        // exactly secondsAgo and does not depend on when the test runs.
        FakeClock clock;
        QCOMPARE(formatRelativeDate(clock.now().addSecs(-secondsAgo), clock), text);
    }

    // The rows' dates read in the interface language, with its plural forms.
    void relativeDateInTheLanguage_data()
    {
        // The counts are picked for the word forms they need. German tells "1 Tag" from "6 Tagen",
        // Russian takes "лет" after 5, and Korean keeps one form for any number.
        QTest::addColumn<QString>("tag");
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<QString>("text");
        constexpr qint64 day = 86400;
        QTest::newRow("de just now") << u"de"_s << qint64(59) << u"Gerade eben"_s;
        QTest::newRow("de 5 min") << u"de"_s << qint64(300) << u"vor 5 Min."_s;
        QTest::newRow("de 1 day") << u"de"_s << day << u"vor 1 Tag"_s;
        QTest::newRow("de 6 days") << u"de"_s << 6 * day << u"vor 6 Tagen"_s;
        QTest::newRow("ru 2 h") << u"ru"_s << qint64(2 * 3600) << u"2 ч назад"_s;
        // Five times 365 days gives exactly five of the rule's years, as leap days are not
        // counted.
        QTest::newRow("ru 5 years") << u"ru"_s << 5 * 365 * day << u"5 лет назад"_s;
        QTest::newRow("ko 3 weeks") << u"ko"_s << 21 * day << u"3주 전"_s;
    }
    void relativeDateInTheLanguage()
    {
        QFETCH(QString, tag);
        QFETCH(qint64, secondsAgo);
        QFETCH(QString, text);
        Translator::instance().setLocale(AppLocale::fromTag(tag));
        // A failing QCOMPARE returns from the function at once, so the language is put back by a
        // guard and not by a last line, which would be skipped. Otherwise the tests that follow
        // would compare English texts with another language.
        const auto english =
            qScopeGuard([] { Translator::instance().setLocale(AppLocale::english()); });
        FakeClock clock;
        QCOMPARE(formatRelativeDate(clock.now().addSecs(-secondsAgo), clock), text);
    }

    // Both texts count whole units cut toward zero; the deletion is 30 days before the expiry.
    void restoreTimes_data()
    {
        QTest::addColumn<qint64>("secondsLeft");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("deleted");
        constexpr qint64 day = 86400;
        // Five seconds after the deletion 29 full days remain, and the rest of the thirtieth is
        // cut off; the age of 5 seconds is below a minute and reads "just now".
        QTest::newRow("deleted just now")
            << 30 * day - 5 << u"29 days left to restore"_s << u"Deleted just now"_s;
        // 47 hours hold one full day. The deletion lies 30 days minus 47 hours back, which is 28
        // days and 1 hour, cut to 28.
        QTest::newRow("47 hours left")
            << qint64(47 * 3600) << u"1 day left to restore"_s << u"Deleted 28 days ago"_s;
        // Exactly 24 hours still count as a day; the next row, one minute shorter, is the first to
        // be told in hours.
        QTest::newRow("exactly a day left")
            << day << u"1 day left to restore"_s << u"Deleted 29 days ago"_s;
        QTest::newRow("23 hours 59 minutes left")
            << day - 60 << u"23 hours left to restore"_s << u"Deleted 29 days ago"_s;
        // One second short of an hour is told in minutes, and the 59 loose seconds are dropped.
        QTest::newRow("59 minutes 59 seconds left")
            << qint64(3599) << u"59 minutes left to restore"_s << u"Deleted 29 days ago"_s;
        QTest::newRow("90 seconds left")
            << qint64(90) << u"1 minute left to restore"_s << u"Deleted 29 days ago"_s;
        // Zero seconds left still belongs to the restore period, and only the next row, one second
        // later, has it ended. Both lie 30 full days after the deletion.
        QTest::newRow("expiring now")
            << qint64(0) << u"Less than a minute left to restore"_s << u"Deleted 30 days ago"_s;
        QTest::newRow("a second past")
            << qint64(-1) << u"Restore period ended"_s << u"Deleted 30 days ago"_s;
    }
    void restoreTimes()
    {
        QFETCH(qint64, secondsLeft);
        QFETCH(QString, left);
        QFETCH(QString, deleted);
        // A fixed moment in UTC, where a day always has 86400 seconds. That keeps addDays(-30)
        // below in step with the table's 30 * day; a local time could be an hour off around a
        // clock change.
        const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
        const QDateTime expiry = now.addSecs(secondsLeft);
        QCOMPARE(formatRestoreRemaining(expiry, now), left);
        // The deletion moment is worked out from the expiry, so one number in the table drives
        // both texts and the two cannot drift apart.
        QCOMPARE(formatDeletedAgo(expiry.addDays(-30), now), deleted);
    }

    // Tags are trimmed and blank ones dropped before the first three are taken, so a blank tag
    // neither uses up a place nor adds to the count.
    void tagPreview_data()
    {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QString>("preview");
        QTest::newRow("blanks dropped")
            << QStringList{u"   "_s, u"rock"_s, u" live "_s} << u"rock, live"_s;
        // Five tags: three are named and the other 5 - 3 = 2 become "+2".
        QTest::newRow("more than three")
            << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s} << u"a, b, c +2"_s;
        QTest::newRow("only blanks") << QStringList{u" "_s} << QString();
        QTest::newRow("none") << QStringList() << QString();
    }
    void tagPreview()
    {
        QFETCH(QStringList, tags);
        QFETCH(QString, preview);
        QCOMPARE(tagPreviewLabel(tags), preview);
    }

    // The same pair of notes is put through two label functions. The tile's text leaves out a
    // missing end, while the row's text marks its place with "--", so there the lower end can
    // still be told from the upper.
    void ranges_data()
    {
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("row");
        QTest::newRow("both") << u"C3"_s << u"G4"_s << u"C3-G4"_s << u"C3-G4"_s;
        QTest::newRow("high only") << u"<none>"_s << u"G4"_s << u"G4"_s << u"--G4"_s;
        // A blank end counts as missing even though the optional holds a value, and " A3 " is
        // trimmed before it is shown.
        QTest::newRow("low only, blanks") << u" A3 "_s << u"  "_s << u"A3"_s << u"A3--"_s;
        // With neither end the tile has an empty text, while the row puts a dash in its place.
        QTest::newRow("neither") << u"<none>"_s << u"<none>"_s << QString() << u"-"_s;
    }
    void ranges()
    {
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(QString, tile);
        QFETCH(QString, row);
        QCOMPARE(toneRangeLabel(optionalText(low), optionalText(high)), tile);
        QCOMPARE(workspaceRangeLabel(optionalText(low), optionalText(high)), row);
    }

    // An organisation song whose organisation the user's list lacks is still an
    // organisation's song, never a personal one.
    void organizationLine_data()
    {
        QTest::addColumn<bool>("personal");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("personal") << true << u"<none>"_s << u"common.personal"_s;
        // An empty key means that the function returns none: the organisation's own name can be
        // shown, so there is nothing to translate.
        QTest::newRow("known organisation") << false << u"Choir"_s << QString();
        QTest::newRow("unknown organisation") << false << u"<none>"_s << u"common.organization"_s;
    }
    void organizationLine()
    {
        QFETCH(bool, personal);
        QFETCH(QString, name);
        QFETCH(QString, key);
        // The id 4 only says that the song belongs to some organisation. Whether that organisation
        // is known is told by the name alone, which is absent in the third row.
        const std::optional<qint64> organization =
            personal ? std::nullopt : std::optional<qint64>(4);
        QCOMPARE(workspaceOrganizationLineKey(organization, optionalText(name)).value_or(QString()),
                 key);
    }

    // Review comes before imported: the first row has both flags and gets the review badge. The
    // canMark flag picks between the action and the plain badge, and it has no effect where no
    // review is due.
    void statusBadge_data()
    {
        QTest::addColumn<bool>("imported");
        QTest::addColumn<bool>("review");
        QTest::addColumn<bool>("canMark");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("tappable");
        const QColor amber(0xFF, 0xB6, 0x49);
        QTest::newRow("review with action")
            << true << true << true << u"songs.mark_reviewed"_s << amber << true;
        QTest::newRow("review without action")
            << false << true << false << u"songs.review_import_badge"_s << amber << false;
        // Marking is allowed here, yet the badge cannot be tapped, as there is nothing to review.
        QTest::newRow("imported") << true << false << true << u"songs.imported_badge"_s
                                  << QColor(0x4A, 0xDE, 0x80) << false;
        // An empty label means that no badge is expected; the colour after it is filler that the
        // test does not compare.
        QTest::newRow("none") << false << false << true << QString() << QColor() << false;
    }
    void statusBadge()
    {
        QFETCH(bool, imported);
        QFETCH(bool, review);
        QFETCH(bool, canMark);
        QFETCH(QString, label);
        QFETCH(QColor, color);
        QFETCH(bool, tappable);
        const auto badge = songStatusBadge(imported, review, canMark);
        // Whether there is a badge is settled first. The contents are read only if there is one,
        // since reading an empty optional is undefined behaviour.
        QCOMPARE(badge.has_value(), !label.isEmpty());
        if (badge)
            QCOMPARE(*badge, (SongStatusBadge{label, color, tappable}));
    }

    void tagLayout_data()
    {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("hidden");
        // The tags go through normalizeSongTags while the table is built, which trims " Live" and
        // merges it with "live". Two pills are left, in alphabetical order, and both fit.
        QTest::newRow("merged and sorted")
            << normalizeSongTags({u" Live"_s, u"live"_s, u"Acoustic"_s}) << 224.0
            << QStringList{u"Acoustic"_s, u"Live"_s} << 0;
        // Pills of 68 (8 letters): three a line in 224, so two lines hold six; a "+N" pill
        // (26) needs the sixth place.
        QTest::newRow("two lines then a count")
            << QStringList{u"aaaaaaaa"_s, u"bbbbbbbb"_s, u"cccccccc"_s, u"dddddddd"_s,
                           u"eeeeeeee"_s, u"ffffffff"_s, u"gggggggg"_s}
            << 224.0
            << QStringList{u"aaaaaaaa"_s, u"bbbbbbbb"_s, u"cccccccc"_s, u"dddddddd"_s,
                           u"eeeeeeee"_s}
            << 2;
        // A label wider than the column is one clamped pill a line, so the count pill
        // takes the second line.
        QTest::newRow("wide labels")
            << QStringList{u"x"_s.repeated(40), u"y"_s.repeated(40), u"z"_s.repeated(40)} << 100.0
            << QStringList{u"x"_s.repeated(40)} << 2;
        // Without tags there are no pills and no count pill either.
        QTest::newRow("none") << QStringList() << 224.0 << QStringList() << 0;
    }
    void tagLayout()
    {
        QFETCH(QStringList, tags);
        QFETCH(qreal, width);
        QFETCH(QStringList, shown);
        QFETCH(int, hidden);
        // The width function is handed in, so the layout is tested without fonts, which a test
        // without a GUI application could not measure. In the rows shown and hidden add up to the
        // tags given: 5 + 2 = 7 and 1 + 2 = 3.
        QCOMPARE(visibleTagLayout(tags, width, fixedWidth), (WorkspaceTagLayout{shown, hidden}));
    }

    // Whether the bar is shown and what its actions are get checked apart: with nothing selected
    // the four actions are still listed, disabled, even in the row where the bar itself stays
    // hidden.
    void selectionBar_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("showWhenEmpty");
        QTest::addColumn<bool>("onlyDelete");
        QTest::addColumn<bool>("canCopy");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("shown");
        // id=enabled, in order; the last one's label key.
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("deleteKey");
        QTest::newRow("nothing selected, hidden")
            << 0 << false << false << true << false << false
            << QStringList{u"setlist=0"_s, u"songbook=0"_s, u"copy=0"_s, u"delete=0"_s}
            << u"common.delete"_s;
        QTest::newRow("nothing selected, shown when empty")
            << 0 << true << false << true << false << true
            << QStringList{u"setlist=0"_s, u"songbook=0"_s, u"copy=0"_s, u"delete=0"_s}
            << u"common.delete"_s;
        // Refusing the copy disables that one action and leaves it in the list; the others follow
        // the selection count.
        QTest::newRow("copy refused")
            << 2 << false << false << false << false << true
            << QStringList{u"setlist=1"_s, u"songbook=1"_s, u"copy=0"_s, u"delete=1"_s}
            << u"common.delete"_s;
        // Where deleting means taking away from a collection, the action keeps its id "delete" and
        // only its label key changes, so code that goes by the id is not affected.
        QTest::newRow("remove icon") << 1 << false << true << true << true << true
                                     << QStringList{u"delete=1"_s} << u"common.remove"_s;
    }
    void selectionBar()
    {
        QFETCH(int, selected);
        QFETCH(bool, showWhenEmpty);
        QFETCH(bool, onlyDelete);
        QFETCH(bool, canCopy);
        QFETCH(bool, remove);
        QFETCH(bool, shown);
        QFETCH(QStringList, actions);
        QFETCH(QString, deleteKey);
        SelectionBarInput input;
        input.selectedCount = selected;
        input.isSelectionMode = true;
        input.showWhenEmpty = showWhenEmpty;
        // The has... flags decide whether an action is in the list at all, while canCopy decides
        // whether the copy action is enabled.
        input.hasAddToSetlist = !onlyDelete;
        input.hasAddToSongbook = !onlyDelete;
        input.hasCopy = !onlyDelete;
        input.canCopy = canCopy;
        input.deleteIsRemove = remove;
        QCOMPARE(selectionBarShown(input), shown);
        QStringList got;
        for (const SelectionBarAction &action : selectionBarActions(input))
            got.append(action.id + u'=' + (action.enabled ? u'1' : u'0'));
        QCOMPARE(got, actions);
        // Delete is the last action in every row of the table, with or without the others, so
        // last() picks it and the list is never empty here.
        QCOMPARE(selectionBarActions(input).last().labelKey, deleteKey);
        QCOMPARE(selectionBarActions(input).last().color, QColor(0xFF, 0x55, 0x55));
        // Leaving selection mode hides the bar whatever else is set; this is repeated for every
        // row, including those with songs selected or with showWhenEmpty.
        input.isSelectionMode = false;
        QCOMPARE(selectionBarShown(input), false);
    }

    // A caller's own text takes the place of the translation key: the label is filled and labelKey
    // stays empty, so a reader of the action has just one of the two to show. Adding to a setlist
    // or songbook is not requested, so the copy action comes first.
    void selectionBarKeepsGivenLabels()
    {
        SelectionBarInput input;
        input.selectedCount = 1;
        input.isSelectionMode = true;
        input.hasCopy = true;
        input.copyLabel = u"Duplicate"_s;
        const auto actions = selectionBarActions(input);
        QCOMPARE(actions.first().label, u"Duplicate"_s);
        QCOMPARE(actions.first().labelKey, QString());
    }

    // Anchors are given as x, y, width and height. The expected numbers agree with a popover 520
    // wide that lines up its right edge with the button's, sits 8 below it and keeps 8 from the
    // window's edges.
    void popoverPlacement_data()
    {
        QTest::addColumn<QRectF>("anchor");
        QTest::addColumn<QSizeF>("overlay");
        QTest::addColumn<FiltersPopoverPlacement>("placement");
        // The button ends at x = 1000 and y = 100. Left is 1000 - 520 = 480, top is 100 + 8 = 108,
        // and the height left over is 720 - 108 - 8 = 604.
        QTest::newRow("under its button") << QRectF(880, 60, 120, 40) << QSizeF(1280, 720)
                                          << FiltersPopoverPlacement{480, 108, 604};
        // Near the bottom: the least height, moved up to stay inside the window.
        QTest::newRow("low button") << QRectF(880, 560, 120, 40) << QSizeF(1280, 720)
                                    << FiltersPopoverPlacement{480, 472, 240};
        // Lining up the right edges would put the left side at 130 - 520, outside the window, so
        // it is held at the margin of 8.
        QTest::newRow("button at the left edge")
            << QRectF(10, 60, 120, 40) << QSizeF(1280, 720) << FiltersPopoverPlacement{8, 108, 604};
        // The button reaches x = 1370, beyond the window. The left side is held at 1280 - 520 - 8
        // = 752, so the popover ends 8 before the edge.
        QTest::newRow("button past the right edge")
            << QRectF(1250, 60, 120, 40) << QSizeF(1280, 720)
            << FiltersPopoverPlacement{752, 108, 604};
        // Narrower and lower than the popover: pinned to the top left, as high as it can be.
        QTest::newRow("tiny overlay")
            << QRectF(300, 20, 100, 30) << QSizeF(400, 200) << FiltersPopoverPlacement{8, 8, 184};
    }
    void popoverPlacement()
    {
        QFETCH(QRectF, anchor);
        QFETCH(QSizeF, overlay);
        QFETCH(FiltersPopoverPlacement, placement);
        const FiltersPopoverPlacement got = filtersPopoverPlacement(anchor, overlay);
        // The numbers are compared one at a time, so a failure tells which of the three is off.
        QCOMPARE(got.left, placement.left);
        QCOMPARE(got.top, placement.top);
        QCOMPARE(got.maxHeight, placement.maxHeight);
    }

    // The context is known when the selected songs share one owner, with personal counting as an
    // owner. Since 0 is also what a missing organisation reads as, the known column is what
    // separates "personal only" from "mixed".
    void selectionContext_data()
    {
        QTest::addColumn<QList<qint64>>("organizations");
        QTest::addColumn<bool>("known");
        QTest::addColumn<qint64>("organization");
        QTest::addColumn<bool>("personalTarget");
        QTest::addColumn<QList<qint64>>("targets");
        // 0 stands for a personal song; the user edits songs in 4 and 5.
        QTest::newRow("two organisations")
            << QList<qint64>{4, 5} << false << qint64(0) << true << QList<qint64>{};
        // One song is personal already, so personal is no target for the selection; 4 holds the
        // other song and drops out too, which leaves 5.
        QTest::newRow("personal and organisation")
            << QList<qint64>{0, 4} << false << qint64(0) << false << QList<qint64>{5};
        // Two songs of the same organisation count as one owner. A copy may go to personal or to
        // 5, but not back to 4.
        QTest::newRow("one organisation")
            << QList<qint64>{4, 4} << true << qint64(4) << true << QList<qint64>{5};
        // Known is true with no organisation id: the songs share the personal library, and both
        // organisations remain as targets.
        QTest::newRow("personal only")
            << QList<qint64>{0} << true << qint64(0) << false << QList<qint64>{4, 5};
    }
    void selectionContext()
    {
        QFETCH(QList<qint64>, organizations);
        QFETCH(bool, known);
        QFETCH(qint64, organization);
        QFETCH(bool, personalTarget);
        QFETCH(QList<qint64>, targets);
        AllSongsState state;
        // Song ids start at 1 and are entered both as selected and with their owner. A stored
        // nullopt says "personal", which is different from having no entry, meaning "owner not
        // known".
        for (qsizetype i = 0; i < organizations.size(); ++i) {
            state.selectedSongIds.append(i + 1);
            state.selectedSongOrganizationIds.insert(
                i + 1,
                organizations.at(i) ? std::optional<qint64>(organizations.at(i)) : std::nullopt);
        }
        // No listed songs are passed, so the owners have to come from the state alone. The result
        // is an optional and must be checked before the lines below read through it.
        const auto map = selectedSongOrganizationsForAction(state, {});
        QVERIFY(map);
        const SelectionContext context = selectedCollectionContext(map);
        QCOMPARE(context.known, known);
        QCOMPARE(context.organizationId.value_or(0), organization);
        QCOMPARE(allowPersonalCopyTarget(*map), personalTarget);
        QCOMPARE(validOrganizationCopyTargets(*map, {4, 5}), targets);
        // The function passed in answers whether an organisation lets its songs be copied; here it
        // says yes throughout, so only the targets decide.
        const bool copyable =
            hasValidCopyTargetForSelection(map, [](qint64) { return true; }, {4, 5});
        QCOMPARE(copyable, personalTarget || !targets.isEmpty());
        // An organisation that keeps its songs in makes the whole selection uncopyable.
        if (organizations.contains(4))
            QVERIFY(
                !hasValidCopyTargetForSelection(map, [](qint64 id) { return id != 4; }, {4, 5}));
    }

    // Ids the state does not know come from the listed songs, all or nothing.
    void selectionOrganizationsFromListedSongs()
    {
        AllSongsState state;
        // The ids are selected but no owners are stored with them, so they have to be looked up in
        // the listed songs.
        state.selectedSongIds = {1, 2};
        const SongResponse first(SongResponse::Fields{.id = 1, .organizationId = 4});
        const SongResponse second(SongResponse::Fields{.id = 2});
        const auto map = selectedSongOrganizationsForAction(state, {first, second});
        QVERIFY(map);
        QCOMPARE(map->value(1), std::optional<qint64>(4));
        QCOMPARE(map->value(2), std::optional<qint64>());
        // Song 2 is selected but not listed, so there is no map at all. A partial one would let a
        // copy be offered without knowing one song's owner.
        QVERIFY(!selectedSongOrganizationsForAction(state, {first}));
        // An empty selection gives no map either, even though a song is listed.
        QVERIFY(!selectedSongOrganizationsForAction(AllSongsState(), {first}));
    }

    void addSongTarget_data()
    {
        QTest::addColumn<bool>("editsSongs");
        QTest::addColumn<QVariant>("scope");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QVariant>("target");
        // target: invalid for none, -1 for personal, else the organisation.
        QTest::newRow("no editable organisations, all songs")
            << false << QVariant() << u"Personal"_s << QVariant(qint64(-1));
        // With an organisation to choose from and no scope to go by, nothing is preselected and
        // the button asks the user to select.
        QTest::newRow("editable organisations, all songs")
            << true << QVariant() << u"Select"_s << QVariant();
        QTest::newRow("personal scope")
            << true << QVariant(qint64(-1)) << u"Personal"_s << QVariant(qint64(-1));
        QTest::newRow("editable organisation scope")
            << true << QVariant(qint64(4)) << u"Choir"_s << QVariant(qint64(4));
        // Organisation 9 is not among those the user can edit, so it is not taken over as the
        // target; the choice is left open instead of falling back to personal.
        QTest::newRow("organisation not editable")
            << true << QVariant(qint64(9)) << u"Select"_s << QVariant();
    }
    void addSongTarget()
    {
        QFETCH(bool, editsSongs);
        QFETCH(QVariant, scope);
        QFETCH(QString, label);
        QFETCH(QVariant, target);
        const QList<OrganizationResponse> editable =
            editsSongs ? QList<OrganizationResponse>{organization(4, u"Choir"_s)}
                       : QList<OrganizationResponse>{};
        // A scope of -1 is handed on as it is, as the functions themselves read it as "personal".
        // An invalid QVariant becomes nullopt, the scope of all songs.
        const auto initial = initialAddSongTarget(
            editable, scope.isValid() ? std::optional<qint64>(scope.toLongLong()) : std::nullopt);
        QCOMPARE(addSongTargetLabel(initial, editable), label);
        // There are two levels to tell apart: the outer optional says whether a target is chosen,
        // and the organizationId inside it says which, with an empty one meaning personal. The -1
        // in the comparison below is only how the table writes that.
        QCOMPARE(initial.has_value(), target.isValid());
        if (initial)
            QCOMPARE(initial->organizationId.value_or(-1), target.toLongLong());
    }

    // What the add-song dialog closes with, as the shell's add action takes it.
    void addSongChoice_data()
    {
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QVariant>("organization");
        // mode -1: no choice.
        const auto result = [](const char *mode, QVariant organization) {
            // Builds the map the dialog closes with. An invalid organisation is still entered
            // under its key, and the personal row expects it to be read as no organisation.
            return QVariant(QVariantMap{{u"mode"_s, QString::fromLatin1(mode)},
                                        {u"organizationId"_s, organization}});
        };
        QTest::newRow("manual, personal")
            << result("manual", QVariant()) << int(AddSongChoice::Mode::Manual) << QVariant();
        QTest::newRow("text, organisation")
            << result("text", QVariant(qint64(4))) << int(AddSongChoice::Mode::Text) << QVariant(4);
        QTest::newRow("document") << result("document", QVariant(qint64(4)))
                                  << int(AddSongChoice::Mode::Document) << QVariant(4);
        // A mode that is not recognised gives no choice at all, rather than falling back to one of
        // the known modes.
        QTest::newRow("unknown mode") << result("fax", QVariant()) << -1 << QVariant();
        // Closing the dialog without a choice gives an invalid QVariant, not an empty map.
        QTest::newRow("dismissed") << QVariant() << -1 << QVariant();
    }
    void addSongChoice()
    {
        QFETCH(QVariant, result);
        QFETCH(int, mode);
        QFETCH(QVariant, organization);
        const std::optional<AddSongChoice> choice = addSongChoiceOf(result);
        QCOMPARE(choice.has_value(), mode >= 0);
        // The rows without a choice end here; the lines below read through the optional and need a
        // value.
        if (!choice)
            return;
        QCOMPARE(int(choice->mode), mode);
        QCOMPARE(choice->organizationId.has_value(), organization.isValid());
        // The table holds 4 as an int while the dialog's map holds it as a qint64, so both are
        // compared as 64-bit numbers.
        if (organization.isValid())
            QCOMPARE(*choice->organizationId, organization.toLongLong());
    }

    void headerTexts_data()
    {
        QTest::addColumn<QVariant>("scope");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("hint");
        QTest::newRow("all") << QVariant() << u"All songs"_s << u"Search all songs"_s;
        QTest::newRow("personal") << QVariant(qint64(-1)) << u"Personal"_s
                                  << u"Search in Personal"_s;
        QTest::newRow("organisation") << QVariant(qint64(4)) << u"Choir"_s << u"Search in Choir"_s;
        // Organisation 9 is missing from the list. The label falls back to "All songs", but the
        // hint becomes a bare "Search", which does not promise a search through all songs.
        QTest::newRow("organisation gone") << QVariant(qint64(9)) << u"All songs"_s << u"Search"_s;
    }
    void headerTexts()
    {
        QFETCH(QVariant, scope);
        QFETCH(QString, label);
        QFETCH(QString, hint);
        const QList<OrganizationResponse> organizations{organization(4, u" Choir "_s.trimmed())};
        // An invalid QVariant stands for the scope of all songs; any other cell holds the id, or
        // -1 for personal.
        const auto value =
            scope.isValid() ? std::optional<qint64>(scope.toLongLong()) : std::nullopt;
        QCOMPARE(songsScopeLabel(value, organizations), label);
        QCOMPARE(songsSearchHint(value, organizations), hint);
    }

    // The hint is one sentence of the interface language, the library's name inside it.
    void searchHintReadsInTheInterfaceLanguage()
    {
        Translator::instance().setLocale(AppLocale::fromTag(u"fr"_s));
        // Both hints are fetched before any comparison, and English is restored in between. A
        // failing QCOMPARE returns at once and so cannot leave the translator in French. The
        // personal scope needs no organisations, hence the empty list.
        const QString personal = songsSearchHint(qint64(-1), {});
        const QString choir = songsSearchHint(qint64(4), {organization(4, u"Chœur"_s)});
        Translator::instance().setLocale(AppLocale::english());
        QCOMPARE(personal, u"Rechercher dans Personnel"_s);
        QCOMPARE(choir, u"Rechercher dans Chœur"_s);
    }

    // The first argument means "songs without a songbook" and wins over a name given with it. A
    // blank name reads the same as no songbook filter.
    void songbookChip()
    {
        QCOMPARE(songbookChipLabel(true, u"Hymns"_s), u"No songbook"_s);
        QCOMPARE(songbookChipLabel(false, u" Hymns "_s), u"Hymns"_s);
        QCOMPARE(songbookChipLabel(false, u"  "_s), u"All songbooks"_s);
    }

    // The compact screen's chip row: ids in order with their labels; "*" marks a chip drawn
    // as selected, "x" one that removes its filter.
    void activeFilterChips_data()
    {
        // The sort field is held as an int, which QTest knows as a column type without a
        // declaration; the test body turns it back into the enum.
        QTest::addColumn<int>("sortField");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<bool>("author");
        QTest::addColumn<bool>("lyrics");
        // Three cases in one text: empty for no songbook filter, "<unfiled>" for songs in no
        // songbook, and anything else as the name of the chosen songbook.
        QTest::addColumn<QString>("songbook");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QStringList>("chips");
        // The sort chip and the songbook chip are there even with nothing filtered. Neither
        // carries "x", because they are changed rather than removed.
        QTest::newRow("defaults") << int(SongSortField::lastOpenedAt) << false << false << false
                                  << QString() << QStringList()
                                  << QStringList{u"sort:Last viewed*"_s,
                                                 u"songbook:All songbooks"_s};
        // Tags are trimmed, the blank one is dropped and the rest are sorted, so "Advent" comes
        // before "worship". The id is built from the upper-case form, while the label keeps the
        // spelling as written.
        QTest::newRow("title descending, both scopes, a songbook, tags")
            << int(SongSortField::title) << false << true << true << u" Hymns "_s
            << QStringList{u"worship"_s, u" Advent "_s, u"  "_s}
            << QStringList{u"sort:Title Z–A*"_s,     u"author:Author*x"_s,
                           u"lyrics:Lyrics*x"_s,     u"songbook:Hymns*"_s,
                           u"tag-ADVENT:Advent*x"_s, u"tag-WORSHIP:worship*x"_s};
        QTest::newRow("title ascending, no songbook")
            << int(SongSortField::title) << true << false << false << u"<unfiled>"_s
            << QStringList() << QStringList{u"sort:Title A–Z*"_s, u"songbook:No songbook*"_s};
        // The sort is ascending, yet the label names only the field; among these rows the
        // direction shows in the text for the title alone.
        QTest::newRow("date created")
            << int(SongSortField::createdAt) << true << false << true << QString()
            << QStringList{u"rock"_s}
            << QStringList{u"sort:Date created*"_s, u"lyrics:Lyrics*x"_s,
                           u"songbook:All songbooks"_s, u"tag-ROCK:rock*x"_s};
    }
    void activeFilterChips()
    {
        QFETCH(int, sortField);
        QFETCH(bool, ascending);
        QFETCH(bool, author);
        QFETCH(bool, lyrics);
        QFETCH(QString, songbook);
        QFETCH(QStringList, tags);
        QFETCH(QStringList, chips);
        AllSongsState state;
        state.sortField = SongSortField(sortField);
        state.sortOrder = ascending ? SongSortOrder::asc : SongSortOrder::desc;
        state.searchAuthor = author;
        state.searchLyrics = lyrics;
        state.filterTags = tags;
        if (songbook == u"<unfiled>"_s) {
            state.filterSongbookUnfiled = true;
        } else if (!songbook.isEmpty()) {
            // A chosen songbook is stored as an id with its name beside it. The chip's text comes
            // from the name, trimmed; the number 3 is arbitrary.
            state.filterSongbookId = 3;
            state.filterSongbookName = songbook;
        }
        QStringList shown;
        for (const AllSongsFilterChip &chip : allSongsActiveFilterChips(state))
            shown.append(chip.id + u':' + chip.label + (chip.selected ? u"*"_s : QString()) +
                         (chip.removable ? u"x"_s : QString()));
        QCOMPARE(shown, chips);
        // The sort chip comes first in each row and carries the direction as a field, also where
        // its label does not tell it.
        QCOMPARE(allSongsActiveFilterChips(state).first().ascending, ascending);
    }

    // The button lights up as soon as anything differs from the default, which is last viewed,
    // newest first, without tags. The label follows the sort field only, so it can stay the same
    // while the light changes.
    void filtersButton_data()
    {
        QTest::addColumn<int>("sortField");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("lit");
        QTest::newRow("default") << int(SongSortField::lastOpenedAt) << false << QStringList()
                                 << u"Last viewed"_s << false;
        QTest::newRow("a tag with the default sort")
            << int(SongSortField::lastOpenedAt) << false << QStringList{u"Rock"_s}
            << u"Last viewed"_s << true;
        // Same field and same text as the default; turning the direction round is enough to light
        // the button.
        QTest::newRow("oldest first") << int(SongSortField::lastOpenedAt) << true << QStringList()
                                      << u"Last viewed"_s << true;
        QTest::newRow("title") << int(SongSortField::title) << true << QStringList() << u"Title"_s
                               << true;
        QTest::newRow("date created")
            << int(SongSortField::createdAt) << false << QStringList() << u"Date created"_s << true;
    }
    void filtersButton()
    {
        QFETCH(int, sortField);
        QFETCH(bool, ascending);
        QFETCH(QStringList, tags);
        QFETCH(QString, label);
        QFETCH(bool, lit);
        AllSongsState state;
        state.sortField = SongSortField(sortField);
        state.sortOrder = ascending ? SongSortOrder::asc : SongSortOrder::desc;
        state.filterTags = tags;
        QCOMPARE(songsSortButtonLabel(state.sortField), label);
        QCOMPARE(songsFiltersActive(state), lit);
    }

    void songbooksOfScope_data()
    {
        QTest::addColumn<QVariant>("scope");
        QTest::addColumn<QStringList>("names");
        // Sorted without regard to case: by character code "advent" would come after "Band". The
        // test hands the songbooks over in the opposite order, so the sorting cannot be met by
        // chance.
        QTest::newRow("all") << QVariant() << QStringList{u"advent"_s, u"Band"_s, u"Choir book"_s};
        // Personal keeps the songbooks that have no organisation.
        QTest::newRow("personal") << QVariant(qint64(-1)) << QStringList{u"advent"_s, u"Band"_s};
        QTest::newRow("organisation") << QVariant(qint64(4)) << QStringList{u"Choir book"_s};
        QTest::newRow("another organisation") << QVariant(qint64(5)) << QStringList();
    }
    void songbooksOfScope()
    {
        QFETCH(QVariant, scope);
        QFETCH(QStringList, names);
        const QList<SongbookResponse> songbooks{
            SongbookResponse({.id = 1, .name = u"Choir book"_s, .organizationId = 4}),
            SongbookResponse({.id = 2, .name = u"Band"_s}),
            SongbookResponse({.id = 3, .name = u"advent"_s})};
        QStringList shown;
        // The qualified name is needed: inside the class the plain name means this test function,
        // which hides the free function of the same name.
        for (const SongbookResponse &songbook : melodeck::songbooksOfScope(
                 songbooks,
                 scope.isValid() ? std::optional<qint64>(scope.toLongLong()) : std::nullopt))
            shown.append(songbook.name());
        QCOMPARE(shown, names);
    }

    // Tags are matched trimmed and without regard to case, so removing "Rock" takes both " rock "
    // and "ROCK". Leaving one behind would keep the filter active after its chip was removed.
    void removedTagTakesEveryWrittenForm()
    {
        QCOMPARE(tagFiltersWithout({u" rock "_s, u"Blues"_s, u"ROCK"_s}, u"Rock"_s),
                 QStringList{u"Blues"_s});
    }

    void tagEntries()
    {
        FakeClock clock;
        Scheduler scheduler;
        SearchScopeTagEntries entries(clock, scheduler);
        // Follows the model's signals during the whole test and aborts at the first one that does
        // not match the rows. It is declared after the model, so it is destroyed first.
        QAbstractItemModelTester tester(&entries,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The first tags show at once, without the hidden step that later arrivals go through.
        // They are sorted and the blank one is dropped.
        entries.setTags({u"worship"_s, u"Advent"_s, u"  "_s});
        QCOMPARE(entryTexts(entries), (QStringList{u"Advent"_s, u"worship"_s}));
        QVERIFY(entries.anyShown());

        // Taken away and put back within 180 ms: one chip, never removed.
        entries.setTags({u"Advent"_s});
        // The removed tag keeps its row and its place and is only marked as not shown, which gives
        // a view the time to animate it away.
        QCOMPARE(entryTexts(entries), (QStringList{u"Advent"_s, u"worship(hidden)"_s}));
        clock.advance(100ms);
        entries.setTags({u"Advent"_s, u" Worship "_s});
        // The new spelling is taken over with the blanks trimmed, and the row is shown again.
        QCOMPARE(entryTexts(entries), (QStringList{u"Advent"_s, u"Worship"_s}));
        // 300 ms after the removal, well past the 180. The row is still there only if putting the
        // tag back also cancelled its pending removal.
        clock.advance(200ms);
        QCOMPARE(entryTexts(entries), (QStringList{u"Advent"_s, u"Worship"_s}));

        // Gone after its 180 ms; the tags label goes with the last chip.
        entries.setTags({});
        // Goes false at once, although both rows stay in the model until their time is up.
        QVERIFY(!entries.anyShown());
        clock.advance(179ms);
        // One millisecond before the end both rows are still present; the next step completes the
        // 180.
        QCOMPARE(entries.rowCount(), 2);
        clock.advance(1ms);
        QCOMPARE(entries.rowCount(), 0);

        // A new tag comes in hidden and shows after the next frame, in order; one named
        // again before that shows at once.
        entries.setTags({u"rock"_s});
        QCOMPARE(entryTexts(entries), QStringList{u"rock(hidden)"_s});
        // "rock" is named a second time before the frame has come and shows at once, while "Blues"
        // is new and waits. Sorting puts it above the existing row.
        entries.setTags({u"rock"_s, u"Blues"_s});
        QCOMPARE(entryTexts(entries), (QStringList{u"Blues(hidden)"_s, u"rock"_s}));
        // Runs the work queued for the next frame, so the test does not need an event loop.
        scheduler.flush();
        QCOMPARE(entryTexts(entries), (QStringList{u"Blues"_s, u"rock"_s}));

        // Only the case changes: the same row, its text replaced.
        const QPersistentModelIndex rock = entries.index(1);
        entries.setTags({u"Rock"_s, u"Blues"_s});
        QCOMPARE(rock.row(), 1);
        QCOMPARE(rock.data(SearchScopeTagEntries::TagRole).toString(), u"Rock"_s);
        // The key is built from the upper-case form, so it is the same for "rock" and "Rock",
        // which is why the two count as one entry.
        QCOMPARE(rock.data(SearchScopeTagEntries::TagKeyRole).toString(), u"tag-ROCK"_s);
    }

    void pickedTagGroups()
    {
        FakeClock clock;
        PickedTagGroups groups(clock);
        QAbstractItemModelTester tester(&groups,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Set before the tags, as the length of the fade governs what the later changes do.
        groups.setFadeMs(170);
        groups.setTags({u"Advent"_s, u"live"_s});
        // The tags the panel opens with show at once.
        QCOMPARE(groupTexts(groups), QStringList{u"Advent|live"_s});
        // The key joins the tags with "|" to identify the group; the tags themselves are read from
        // this role as a list.
        QCOMPARE(groups.index(0).data(PickedTagGroups::GroupTagsRole).toStringList(),
                 (QStringList{u"Advent"_s, u"live"_s}));

        // A change: the old group fades out under the new one and goes after 170 ms.
        groups.setTags({u"live"_s});
        QCOMPARE(groupTexts(groups), (QStringList{u"Advent|live(out)"_s, u"live(in)"_s}));
        // 169 ms leaves both groups in place and one more removes the old one. The new group still
        // reads "(in)" afterwards, as that role tells how it came in and not that a fade is
        // running.
        clock.advance(169ms);
        QCOMPARE(groups.rowCount(), 2);
        clock.advance(1ms);
        QCOMPARE(groupTexts(groups), QStringList{u"live(in)"_s});

        // Picked again within the fade: the fading group comes back, no copy, and it stays.
        groups.setTags({u"live"_s, u"rock"_s});
        clock.advance(100ms);
        groups.setTags({u"live"_s});
        // The returning group keeps its row, so the group fading out now stands after it, the
        // other way round from the first change.
        QCOMPARE(groupTexts(groups), (QStringList{u"live(in)"_s, u"live|rock(out)"_s}));
        // Long enough for both fades. "live" stays only if its removal, begun 400 ms ago, was
        // cancelled when it was picked again.
        clock.advance(300ms);
        QCOMPARE(groupTexts(groups), QStringList{u"live(in)"_s});

        // None left: the last group fades out and nothing takes its place.
        groups.setTags({});
        QCOMPARE(groupTexts(groups), QStringList{u"live(out)"_s});
        clock.advance(170ms);
        QCOMPARE(groups.rowCount(), 0);

        // Without a fade a change replaces the group at once.
        groups.setFadeMs(0);
        groups.setTags({u"rock"_s});
        groups.setTags({u"jazz"_s});
        QCOMPARE(groupTexts(groups), QStringList{u"jazz"_s});
    }
};

// Starts a QCoreApplication, so the tests run without a display. The include after it is needed
// because a class with Q_OBJECT is defined in this .cpp and its generated code must see that
// definition.
QTEST_GUILESS_MAIN(TestSongsRules)
#include "test_songs_rules.moc"
