// What the inbox screens draw from a notification: the tile's tone, group and detail pills,
// the body's view, the wide layout, the subtitle, the counters' memory and an
// announcement's kind.
#include "localization/translator.h"
#include "notifications/domain/announcement_kind.h"
#include "notifications/domain/notification_tile_rules.h"
#include "notifications/presentation/announcement_layout.h"
#include "notifications/presentation/announcement_visibility.h"
#include "notifications/presentation/inbox_layout.h"
#include "notifications/presentation/summary_counter_memory.h"

#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using Json = nlohmann::ordered_json;

// QTest::addColumn and QFETCH carry values by their meta type, so the types outside Qt's own that
// serve as columns below are declared here. The macro has to stand at global scope, after the
// alias it names.
Q_DECLARE_METATYPE(Json)
Q_DECLARE_METATYPE(QList<melodeck::VisibilityAncestor>)

namespace {

// Builds a response from a type and its data alone. The id is fixed at 1 and the other fields keep
// their defaults, so a result in these tests can only come from the type or the data. The data is
// taken by value and moved on, and is an empty object when left out.
NotificationResponse notification(const QString &type, Json data = Json::object())
{
    NotificationResponse::Fields fields;
    fields.id = 1;
    fields.type = type;
    fields.data = std::move(data);
    return NotificationResponse(std::move(fields));
}

// Keeps the order of the pills, so comparing the result with a list checks their number and order
// as well as their texts.
QStringList labels(const QList<NotificationDetailPillData> &pills)
{
    QStringList result;
    for (const NotificationDetailPillData &pill : pills)
        result.append(pill.label);
    return result;
}

} // namespace

// Most slots here come in pairs: QTest runs a slot once for each row that the slot with the same
// name plus "_data" adds. The functions tested take their input as arguments, but two things
// outlive a slot: the Translator's language and the SummaryCounterMemory. Expected texts are
// English unless a slot sets a language, so a slot that changes it has to set English again.
class NotificationTileRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void tone_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<uint>("tone");
        // Two rows show which rule wins. ORG_INVITED is red although ORG_MEMBER_LEFT, also an
        // organisation type, is pink, so urgency goes before category. Likewise an import that
        // ended with errors is amber, not the green of a plain import.
        QTest::newRow("urgent whatever its category")
            << u"ORG_INVITED"_s << uint(notification_tones::red);
        QTest::newRow("import with errors")
            << u"SONG_IMPORT_COMPLETED_WITH_ERRORS"_s << uint(notification_tones::amber);
        QTest::newRow("import") << u"SONG_IMPORT_COMPLETED"_s << uint(notification_tones::green);
        QTest::newRow("organisation") << u"ORG_MEMBER_LEFT"_s << uint(notification_tones::pink);
        QTest::newRow("general") << u"GENERAL"_s << uint(notification_tones::grey);
    }
    void tone()
    {
        QFETCH(QString, type);
        QFETCH(uint, tone);
        QCOMPARE(uint(notificationToneFor(notification(type))), tone);
    }

    void reviewAndGroup()
    {
        // This type is not among the rows of tone_data, yet it is amber and asks for review too,
        // so the two answers have to stay in step for types that end in _WITH_ERRORS.
        const NotificationResponse withErrors = notification(u"SONG_IMPORT_X_WITH_ERRORS"_s);
        QVERIFY(withErrors.requiresReview());
        QCOMPARE(uint(notificationToneFor(withErrors)), uint(notification_tones::amber));
        // The rule returns a translation key, not a text, and Tr::t resolves it in the current
        // language. The expected words therefore hold only while that language is English.
        QCOMPARE(Tr::t(notificationGroupLabelKey(NotificationGroup::asyncResults)),
                 u"Imports and tasks"_s);
        QCOMPARE(notificationGroupIcon(NotificationGroup::setlistAndLive), NotificationGlyph::live);
        QCOMPARE(notificationCategoryGlyph(AppNotificationCategory::imports),
                 NotificationGlyph::import);
        QCOMPARE(notificationGlyphName(NotificationGlyph::songCount), u"songCount"_s);
    }

    void detailPills_data()
    {
        QTest::addColumn<Json>("data");
        QTest::addColumn<QStringList>("labels");
        // Five usable keys come in and four pills go out. Platform is first in the data, and
        // ordered_json keeps that order, yet it is the one dropped: the pills follow the rule's
        // own order (song count, error code, set list, song) and the cut comes after sorting by
        // it.
        QTest::newRow("first four only")
            << Json{{"platform", "web"},
                    {"song_id", 7},
                    {"setlist_id", 42},
                    {"error_code", "E12"},
                    {"song_count", 3}}
            << QStringList{u"3 songs"_s, u"Error code E12"_s, u"Set list 42"_s, u"Song 7"_s};
        // A null song_count is treated like a missing key, so it gives neither a "0 songs" nor an
        // empty pill. The action beside it still gets its pill, showing the value without a key
        // name.
        QTest::newRow("null makes no pill")
            << Json{{"song_count", nullptr}, {"action", "moved"}} << QStringList{u"moved"_s};
        QTest::newRow("value alone")
            << Json{{"participant_name", "Ann"}, {"device_label", "Laptop"}}
            << QStringList{u"Ann"_s, u"Laptop"_s};
        // A key the rule does not know is left out rather than shown raw, so data with nothing
        // else in it gives an empty list.
        QTest::newRow("unknown keys") << Json{{"title", "x"}} << QStringList{};
    }
    void detailPills()
    {
        QFETCH(Json, data);
        QFETCH(QStringList, labels);
        // The leading :: is needed because QFETCH has just declared a local variable named labels,
        // which hides the helper function.
        QCOMPARE(::labels(notificationDetailPills(notification(u"GENERAL"_s, data))), labels);
    }

    void detailPillTones()
    {
        const auto pills = notificationDetailPills(
            notification(u"GENERAL"_s, Json{{"song_id", "5"}, {"platform", "ios"}}));
        // The size is checked first because QCOMPARE leaves the slot on a mismatch, which keeps
        // the indexing below within the list.
        QCOMPARE(pills.size(), 2);
        // The id arrives as the string "5" and reads the same as the number would. This pill names
        // its key and leaves the tone empty, while the platform pill shows the bare value and
        // brings amber with it.
        QCOMPARE(pills[0], (NotificationDetailPillData{NotificationGlyph::song, u"Song 5"_s, {}}));
        QCOMPARE(pills[1], (NotificationDetailPillData{NotificationGlyph::platform, u"ios"_s,
                                                       notification_tones::amber, true}));
    }

    // Every key a pill names reads in the language, in the form its value asks for; a key no
    // table has a text for, or a count that is no number, keeps the name built from the key.
    void dataKeyLabels_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("key");
        QTest::addColumn<Json>("value");
        QTest::addColumn<QString>("label");
        QTest::newRow("German set list") << u"de"_s << u"setlist_id"_s << Json(8) << u"Setlist 8"_s;
        QTest::newRow("German organisation")
            << u"de"_s << u"organization_id"_s << Json("1") << u"Organisation 1"_s;
        QTest::newRow("Russian session")
            << u"ru"_s << u"session_id"_s << Json(2) << u"Live-сессия 2"_s;
        // Russian picks the word by the number's last digits: 5 takes "песен", but 21 takes the
        // singular "песня" like 1 does. The 21 is sent as a string, so a count has to be read as a
        // number before its form is chosen.
        QTest::newRow("Russian 5 songs") << u"ru"_s << u"song_count"_s << Json(5) << u"5 песен"_s;
        QTest::newRow("Russian 21 songs")
            << u"ru"_s << u"song_count"_s << Json("21") << u"21 песня"_s;
        QTest::newRow("Korean new songbook")
            << u"ko"_s << u"new_songbook_id"_s << Json(4) << u"새 노래집 4"_s;
        QTest::newRow("Korean error code")
            << u"ko"_s << u"error_code"_s << Json("E12") << u"오류 코드 E12"_s;
        QTest::newRow("Portuguese recording")
            << u"pt"_s << u"recording_id"_s << Json(3) << u"Gravação 3"_s;
        // No table has a text for choir_id, so the label comes from the key itself: "_id" goes,
        // the first letter is raised and the value follows, giving "Choir 5" even in German. In
        // the next row "many" cannot choose a plural form, so song_count falls back the same way
        // to "Song Count many".
        QTest::newRow("key of no table") << u"de"_s << u"choir_id"_s << Json(5) << u"Choir 5"_s;
        QTest::newRow("count of no number")
            << u"de"_s << u"song_count"_s << Json("many") << u"Song Count many"_s;
    }
    void dataKeyLabels()
    {
        QFETCH(QString, tag);
        QFETCH(QString, key);
        QFETCH(Json, value);
        QFETCH(QString, label);
        // The language belongs to the one Translator the whole process shares. The label is taken
        // first and English set again before the comparison, because a failing QCOMPARE returns at
        // once and would leave the row's language to the slots that follow.
        Translator::instance().setLocale(AppLocale::fromTag(tag));
        const QString shown = notificationDataKeyLabel(key, value);
        Translator::instance().setLocale(AppLocale::english());
        QCOMPARE(shown, label);
    }

    // No pill that names a key falls back to the name built from it (in Korean, where no
    // text of theirs reads as English does).
    void everyNamedKeyHasAText()
    {
        Translator::instance().setLocale(AppLocale::fromTag(u"ko"_s));
        // The checks in the loop can leave the slot at several points, so a scope guard sets
        // English again on whichever way out is taken.
        const auto english =
            qScopeGuard([] { Translator::instance().setLocale(AppLocale::english()); });
        for (const char *key : {"song_count", "error_code", "setlist_id", "song_id", "songbook_id",
                                "new_songbook_id", "organization_id", "session_id", "recording_id",
                                "affected_user_id", "participant_user_id"}) {
            // One key per notification keeps the limit of four pills out of play, so exactly one
            // pill is expected. The inner braces hold a pair that starts with a string, which
            // nlohmann turns into an object with that key.
            const auto pills = notificationDetailPills(notification(u"GENERAL"_s, Json{{key, 3}}));
            QCOMPARE(pills.size(), 1);
            QVERIFY2(!pills[0].valueOnly, key);
            // For song_count the fallback would read "Song Count 3", so a label equal to that
            // means the Korean text was not found. The key is passed as the message, since a bare
            // failure would not say which turn of the loop it was.
            QVERIFY2(pills[0].label != humanizeDataKey(QString::fromLatin1(key)) + u" 3"_s, key);
        }
    }

    void humanize_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        QTest::newRow("count") << u"song_count"_s << u"Song Count"_s;
        QTest::newRow("id") << u"organization_id"_s << u"Organization"_s;
        QTest::newRow("two words") << u"new_songbook_id"_s << u"New Songbook"_s;
        QTest::newRow("user") << u"affected_user_id"_s << u"Affected User"_s;
        // "_id" is removed wherever it stands, not just at the end: "an_idea" loses its middle,
        // becomes "anea" and then "Anea". The other rows show the remaining steps, with
        // underscores turned into spaces and the first letter of a word raised.
        QTest::newRow("id inside") << u"an_idea"_s << u"Anea"_s;
        // Only the first letter of a word is changed. The capitals of "URL" stay as they came, so
        // the words are not lowercased on the way.
        QTest::newRow("rest unchanged") << u"sessionURL_id"_s << u"SessionURL"_s;
        QTest::newRow("only id") << u"_id"_s << QString();
    }
    void humanize()
    {
        QFETCH(QString, key);
        QFETCH(QString, label);
        QCOMPARE(humanizeDataKey(key), label);
    }

    void intData()
    {
        // Ids may come as numbers or as digits in a string, and both are read. Text that is no
        // number, a null and a missing key all give nullopt, so a caller cannot tell these three
        // apart.
        const Json data{{"organization_id", "17"}, {"user_id", 4}, {"x", "a"}, {"n", nullptr}};
        QCOMPARE(notificationIntData(data, u"organization_id"_s), std::optional<qint64>(17));
        QCOMPARE(notificationIntData(data, u"user_id"_s), std::optional<qint64>(4));
        QCOMPARE(notificationIntData(data, u"x"_s), std::nullopt);
        QCOMPARE(notificationIntData(data, u"n"_s), std::nullopt);
        QCOMPARE(notificationIntData(data, u"missing"_s), std::nullopt);
    }

    void bodyKey_data()
    {
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<bool>("items");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("key");
        // The rows fix the order of the cases. Without items the body is loading, error or empty,
        // and the filter does not show in the key: filter 1 still gives "empty". Once there are
        // items the list wins even over an error, and its key names the filter, so changing the
        // filter changes the key.
        QTest::newRow("loading") << true << false << false << 0 << u"loading"_s;
        QTest::newRow("error") << false << true << false << 0 << u"error"_s;
        QTest::newRow("empty") << false << false << false << 1 << u"empty"_s;
        QTest::newRow("error with items") << false << true << true << 0 << u"list-all"_s;
        QTest::newRow("unread") << false << false << true << 1 << u"list-unread"_s;
        QTest::newRow("read") << false << false << true << 2 << u"list-read"_s;
    }
    void bodyKey()
    {
        QFETCH(bool, loading);
        QFETCH(bool, failed);
        QFETCH(bool, items);
        QFETCH(int, filter);
        QFETCH(QString, key);
        NotificationsState state;
        // The column holds the filter as an int; by the expected keys 0 is all, 1 is unread and 2
        // is read. Reordering the enum would break these rows.
        state.filter = NotificationFilter(filter);
        PagedListState<NotificationResponse>::Changes changes;
        changes.isInitialLoading = loading;
        if (items)
            changes.items = QList<NotificationResponse>{notification(u"GENERAL"_s)};
        // The page state holds its error as an exception_ptr. It is made here without throwing,
        // and the key depends on its presence, not on its text.
        if (failed)
            changes.error = std::make_exception_ptr(std::runtime_error("down"));
        state.page = state.page.copyWith(changes);
        QCOMPARE(mobileBodyStateKey(state), key);
    }

    void workspaceLayout_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("shortestSide");
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("gap");
        // At a width of 700 the window's shortest side decides: 500 gives the narrow layout, 650
        // the wide one with a panel of 232. At 800 a shortest side of 500 no longer matters. The
        // panel grows in steps, not smoothly: 276 at both 800 and 899, then 320 at 1000. The
        // narrow layout has neither panel nor gap.
        QTest::newRow("700 in a small window") << 700.0 << 500.0 << true << 0 << 0;
        QTest::newRow("700 in a large window") << 700.0 << 650.0 << false << 232 << 14;
        QTest::newRow("800") << 800.0 << 500.0 << false << 276 << 18;
        QTest::newRow("899") << 899.0 << 900.0 << false << 276 << 18;
        QTest::newRow("1000") << 1000.0 << 700.0 << false << 320 << 18;
    }
    void workspaceLayout()
    {
        QFETCH(double, width);
        QFETCH(double, shortestSide);
        QFETCH(bool, narrow);
        QFETCH(int, panel);
        QFETCH(int, gap);
        QCOMPARE(inboxWorkspaceLayout(width, shortestSide),
                 (InboxWorkspaceLayout{narrow, panel, gap}));
    }

    void subtitle_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("unread");
        QTest::addColumn<int>("read");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("English") << u"en"_s << 3 << 12 << u"3 unread • 12 read"_s;
        // The two counts are inflected apart from each other. In Croatian 21 takes the same form
        // as 1, "nepročitana", while 5 takes the genitive plural "pročitanih", so one shared form
        // for the line would be wrong.
        QTest::newRow("Croatian forms") << u"hr"_s << 21 << 5 << u"21 nepročitana • 5 pročitanih"_s;
        QTest::newRow("French one and other") << u"fr"_s << 1 << 2 << u"1 non lue • 2 lues"_s;
    }
    // Each count reads with its own word in the form the count asks for.
    void subtitle()
    {
        QFETCH(QString, tag);
        QFETCH(int, unread);
        QFETCH(int, read);
        QFETCH(QString, subtitle);
        Translator::instance().setLocale(AppLocale::fromTag(tag));
        const QString shown = inboxCountSubtitle(unread, read);
        Translator::instance().setLocale(AppLocale::english());
        QCOMPARE(shown, subtitle);
    }

    void countersRememberPerKindAndKey()
    {
        // The memory reached through cards() is kept between calls, so the order of these lines
        // matters: what one call stores, the next one reads.
        SummaryCounterMemory &cards = SummaryCounterMemory::cards();
        // Nothing is remembered for this key yet, so the counter starts at its own value, 3, and
        // that value is stored.
        QCOMPARE(cards.created(u"workspace_notifications_unread"_s, 3), 3);
        // Reopened after the count rose: the figure seen last, then the new one.
        QCOMPARE(cards.created(u"workspace_notifications_unread"_s, 5), 3);
        // A rebuild from 3 to 5 returns the new figure and stores it. That is why the next
        // created() gives 5, where the one before the rebuild still gave 3.
        QCOMPARE(cards.rebuilt(u"workspace_notifications_unread"_s, 3, 5), 5);
        QCOMPARE(cards.created(u"workspace_notifications_unread"_s, 5), 5);
        // Another key and the other kind start from their own value.
        QCOMPARE(cards.created(u"workspace_notifications_read"_s, 12), 12);
        QCOMPARE(SummaryCounterMemory::pills().created(u"workspace_notifications_unread"_s, 9), 9);
        QCOMPARE(cards.rebuilt(u"workspace_notifications_read"_s, 12, 12), 12);
    }

    void cardVisibility_data()
    {
        using Kind = VisibilityAncestor::Kind;
        using Chain = QList<VisibilityAncestor>;
        QTest::addColumn<QRectF>("card");
        QTest::addColumn<Chain>("ancestors");
        QTest::addColumn<bool>("visible");
        const QRectF card(0, 100, 300, 200);
        // The list is a clip 300 wide and 400 high that starts at the origin. A card's rectangle
        // uses the same coordinates, so what shows of it is its overlap with this one.
        const VisibilityAncestor list{Kind::clip, QRectF(0, 0, 300, 400)};
        QTest::newRow("wholly inside") << card << Chain{list} << true;
        // The card runs from 310 to 510 and the list ends at 400, so 90 of its 200 show, which is
        // 45 %. From 280 it shows 120 of 200, 60 %, and counts as visible.
        QTest::newRow("45 % of its height") << QRectF(0, 310, 300, 200) << Chain{list} << false;
        QTest::newRow("60 % of its height") << QRectF(0, 280, 300, 200) << Chain{list} << true;
        // A card of 900 could never show 60 % of itself in a list of 400, so the share is taken of
        // the list's height instead. From 160 it covers 240 of 400, 60 %, and from 180 only 220,
        // 55 %.
        QTest::newRow("taller than its list, covering 60 % of it")
            << QRectF(0, 160, 300, 900) << Chain{list} << true;
        QTest::newRow("taller than its list, covering 55 % of it")
            << QRectF(0, 180, 300, 900) << Chain{list} << false;
        // Width has a stricter limit than height. Here 269 of 300 show, just under 90 %, and the
        // card does not count although its full height is in view.
        QTest::newRow("cut to 90 % of its width")
            << card << Chain{{Kind::clip, QRectF(0, 0, 269, 400)}, list} << false;
        // A hidden or transparent ancestor rules the card out wherever it stands in the chain:
        // last in this row, first in the next. Its rectangle is left empty because it plays no
        // part.
        QTest::newRow("on a hidden tab") << card << Chain{list, {Kind::hidden, {}}} << false;
        QTest::newRow("behind opacity 0") << card << Chain{{Kind::transparent, {}}, list} << false;
        QTest::newRow("scrolled away") << QRectF(0, 500, 300, 200) << Chain{list} << false;
        // A card without width is not visible even with no ancestor to clip it, so the empty size
        // is caught without dividing by it.
        QTest::newRow("no size") << QRectF(0, 100, 0, 200) << Chain{} << false;
    }
    void cardVisibility()
    {
        QFETCH(QRectF, card);
        QFETCH(QList<VisibilityAncestor>, ancestors);
        QFETCH(bool, visible);
        QCOMPARE(announcementCardVisible(card, ancestors), visible);
    }

    void summaryLines_data()
    {
        QTest::addColumn<double>("available");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<int>("lines");
        // Title 40, gap 10, lines of 20.
        QTest::newRow("room for two") << 95.0 << 3 << 2;
        // Title and gap take 50 of the height. From 95 that leaves 45, room for two whole lines of
        // 20; from 400 it leaves 350, room for 17, which the maximum cuts to 3. With 30 nothing is
        // left, and one line is still given.
        QTest::newRow("at most the maximum") << 400.0 << 3 << 3;
        QTest::newRow("never fewer than one") << 30.0 << 2 << 1;
    }
    void summaryLines()
    {
        QFETCH(double, available);
        QFETCH(int, maxLines);
        QFETCH(int, lines);
        QCOMPARE(announcementSummaryBodyLines(available, 40, 10, 20, maxLines), lines);
    }

    void carousel()
    {
        // The height is 240 times the scale, but a scale below 1 does not shrink it: 1.3 gives
        // 312, while 0.9 gives 240 and not 216.
        QCOMPARE(announcementCarouselHeight(1.3, false), 312.0);
        QCOMPARE(announcementCarouselHeight(0.9, false), 240.0);
        QCOMPARE(announcementCarouselHeight(1.0, true), 210.0);
        // Arrows need both a false flag and more than one announcement, so a single one has none,
        // and neither do three when the flag is true.
        QVERIFY(!announcementCarouselShowsArrows(false, 1));
        QVERIFY(announcementCarouselShowsArrows(false, 3));
        QVERIFY(!announcementCarouselShowsArrows(true, 3));
        QCOMPARE(announcementCarouselCounterWidth(0, 30, true), 0.0);
        QCOMPARE(announcementCarouselCounterWidth(3, 29.2, true), 110.0);
        QCOMPARE(announcementCarouselCounterWidth(1, 29.2, false), 58.0);
        // The page is the offset divided by the width, rounded and kept within the pages. 610 /
        // 300 is about 2.03 and gives 2; 1400 / 300 would round to 5 but stops at 2, the last of
        // three; 140 / 300 is below one half and gives 0. A width of 0 gives page 0 instead of a
        // division.
        QCOMPARE(announcementCarouselPage(610, 300, 3), 2);
        QCOMPARE(announcementCarouselPage(1400, 300, 3), 2);
        QCOMPARE(announcementCarouselPage(140, 300, 3), 0);
        QCOMPARE(announcementCarouselPage(140, 0, 3), 0);
    }

    void kindLabel_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("glyph");
        QTest::newRow("news") << u"NEWS"_s << u"NEWS"_s << int(AnnouncementKindGlyph::general);
        QTest::newRow("feature") << u"FEATURE"_s << u"NEW FEATURE"_s
                                 << int(AnnouncementKindGlyph::feature);
        QTest::newRow("maintenance")
            << u"MAINTENANCE"_s << u"MAINTENANCE"_s << int(AnnouncementKindGlyph::maintenance);
        // A kind without a text of its own is shown in capitals as it was sent and shares the
        // general glyph with news, so a new kind from the service still gets a readable tile.
        QTest::newRow("unknown kind reads as sent")
            << u"survey"_s << u"SURVEY"_s << int(AnnouncementKindGlyph::general);
    }
    void kindLabel()
    {
        QFETCH(QString, kind);
        QFETCH(QString, label);
        QFETCH(int, glyph);
        // The pattern matches a message with at least one character, so a warning logged while the
        // label or glyph is looked up fails the row, the unknown kind included. It has to be set
        // before the calls it watches.
        QTest::failOnWarning(QRegularExpression(u"."_s));
        QCOMPARE(announcementKindLabel(kind), label);
        QCOMPARE(int(announcementKindGlyph(kind)), glyph);
    }
};

// None of these rules needs a window, so a main without GUI is enough. The class with Q_OBJECT
// lives in a .cpp file, so its moc output has to be included after it or the program does not
// link.
QTEST_GUILESS_MAIN(NotificationTileRulesTest)
#include "test_notification_tile_rules.moc"
