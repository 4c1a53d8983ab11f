/*
 * Checks the rules that turn loaded lists into what the desktop and mobile homes show. HomeSources
 * holds each list as an async value; homeCounts reduces it to counts and unknown flags, and both
 * layouts choose their slots from those counts. Other tests cover greetings, loading and error
 * phases, widths and heights, and counts remembered between cards. Rules that depend on the date
 * get a fixed time, while the translator and the two homes' count tables are shared by the whole
 * process, so a test that changes the language has to put it back.
 */
#include "home_records_fixture.h"
#include "localization/translator.h"
#include "models/api/setlist_type.h"
#include "shell/dashboards/home_geometry.h"
#include "shell/dashboards/home_greeting.h"
#include "shell/dashboards/home_records.h"
#include "shell/dashboards/home_sections.h"
#include "shell/dashboards/home_slots.h"
#include "shell/dashboards/remembered_count.h"
#include "shell/dashboards/upcoming_sets.h"

#include <QScopeGuard>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

// Lets whole HomeSources values stand in a table column of slotsByWhatIsKnown.
Q_DECLARE_METATYPE(HomeSources)

namespace {

// Passed wherever a rule asks for the present, so no result depends on the clock. Mid-afternoon
// leaves room for sets earlier and later on the same day.
const QDateTime kNow(QDate(2025, 7, 15), QTime(15, 0));

// Ids in list order are enough to check both which sets remain and how they are sorted.
QList<qint64> idsOf(const QList<SetlistResponse> &sets)
{
    QList<qint64> ids;
    for (const SetlistResponse &s : sets)
        ids.append(s.id());
    return ids;
}

// Sources with every list known: `songs` songs in the library, `songbooks` songbooks,
// `upcoming` personal sets tomorrow, and the given organisations.
HomeSources knownSources(int songs, int songbooks, int upcoming,
                         QList<OrganizationResponse> organizations = {})
{
    HomeSources sources;
    QList<SongResponse> page;
    // The page holds at most 10 records while its total keeps the full number: 37 songs give 10
    // records and a total of 37.
    for (int i = 1; i <= std::min(songs, 10); ++i)
        page.append(song(i));
    sources.recentSongs = AsyncValue<PaginatedResponse<SongResponse>>::data(songPage(page, songs));
    QList<SongbookResponse> books;
    for (int i = 1; i <= songbooks; ++i)
        books.append(songbook(i));
    sources.songbooks = AsyncValue<QList<SongbookResponse>>::data(books);
    sources.visitedSongbooks = AsyncValue<QList<SongbookResponse>>::data(books);
    QList<SetlistResponse> sets;
    // These sets have no organization, so they count whichever organizations are known.
    for (int i = 1; i <= upcoming; ++i)
        sets.append(setlist(i, kNow.addDays(1)));
    sources.setlists = AsyncValue<QList<SetlistResponse>>::data(sets);
    sources.organizations = AsyncValue<QList<OrganizationResponse>>::data(organizations);
    // An empty list, not a loading one: the invitations are known to be none.
    sources.invitations = AsyncValue<QList<InvitationResponse>>::data({});
    return sources;
}

// Writes the visible slots as numbers in the order of the array below, with "+gap" where a slot
// has space before it. A pane showing recent songs, then the songbook and set guidance, reads "2
// 5+gap 6+gap".
QString slotsText(const DesktopLeftPane &pane)
{
    QStringList entries;
    const HomeSlot shown[] = {pane.nextUp,        pane.recentSongs,       pane.songbooks,
                              pane.songsGuidance, pane.songbooksGuidance, pane.setGuidance};
    // The 6 has to match the length of the array, and the expected texts depend on its order.
    for (int i = 0; i < 6; ++i) {
        if (shown[i].visible)
            entries.append(QString::number(i + 1) + (shown[i].leadingGap ? u"+gap"_s : u""_s));
    }
    return entries.join(u' ');
}

QString sectionsText(const MobileSections &s)
{
    QStringList shown;
    // Names are joined in the order of this array, so the text tells which sections are visible,
    // not where they stand on the screen.
    const std::pair<bool, const char *> all[] = {
        {s.upcomingSets, "sets"},       {s.recentSongs, "songs"},
        {s.quickActions, "quick"},      {s.songbooks, "songbooks"},
        {s.songsPrompt, "songsPrompt"}, {s.songbooksPrompt, "songbooksPrompt"},
        {s.setsEmpty, "setsEmpty"}};
    for (const auto &[visible, name] : all) {
        if (visible)
            shown.append(QString::fromLatin1(name));
    }
    return shown.join(u' ');
}

// Any phase other than Loading or Error reads as "data".
QString phaseName(SectionPhase phase)
{
    return phase == SectionPhase::Loading ? u"loading"_s
           : phase == SectionPhase::Error ? u"error"_s
                                          : u"data"_s;
}

using Ints = AsyncValue<int>;

} // namespace

class HomeRulesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void greetingByLocalHour_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("part");
        // Only the hour reaches the rule; the minutes in the row names show which side of the
        // boundary is meant. The part changes at 5, 12 and 17, and the evening runs on past
        // midnight to 4.
        QTest::newRow("04:59") << 4 << u"evening"_s;
        QTest::newRow("05:00") << 5 << u"morning"_s;
        QTest::newRow("11:59") << 11 << u"morning"_s;
        QTest::newRow("12:00") << 12 << u"afternoon"_s;
        QTest::newRow("16:59") << 16 << u"afternoon"_s;
        QTest::newRow("17:00") << 17 << u"evening"_s;
        QTest::newRow("23:00") << 23 << u"evening"_s;
        QTest::newRow("00:00") << 0 << u"evening"_s;
    }
    void greetingByLocalHour()
    {
        QFETCH(int, hour);
        QFETCH(QString, part);
        const HomeGreeting greeting = homeGreetingFor(hour);
        // The part of the day is the last piece of both keys, so hour 9 gives
        // "dashboard.greeting.morning".
        QCOMPARE(greeting.titleKey, u"dashboard.greeting."_s + part);
        QCOMPARE(greeting.descriptionKey, u"dashboard.greeting_desc."_s + part);
    }

    void greetingTitleNamesTheUserOrAGuest_data()
    {
        QTest::addColumn<std::optional<QString>>("firstName");
        QTest::addColumn<QString>("title");
        // Spaces around the name are trimmed before it goes into the sentence.
        QTest::newRow("name") << std::optional(u" Mara "_s) << u"Good morning, Mara!"_s;
        QTest::newRow("none") << std::optional<QString>() << u"Good morning, Guest!"_s;
        // A name of spaces alone is empty once trimmed and is treated like a missing one.
        QTest::newRow("blank") << std::optional(u"  "_s) << u"Good morning, Guest!"_s;
    }
    void greetingTitleNamesTheUserOrAGuest()
    {
        QFETCH(std::optional<QString>, firstName);
        QFETCH(QString, title);
        // The salutation is passed in, but the sentence around it comes from the current language,
        // so this needs the translator to be on English.
        QCOMPARE(homeGreetingTitle(u"Good morning"_s, firstName), title);
    }

    // Each language places the name and the punctuation: French puts a narrow no-break space
    // before "!", Spanish opens with "¡", Korean names the user first.
    void greetingTitleFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("title");
        QTest::newRow("fr") << u"fr"_s << u"Bonjour, Mara\u202F!"_s;
        QTest::newRow("es") << u"es"_s << u"¡Buenos días, Mara!"_s;
        QTest::newRow("de") << u"de"_s << u"Guten Morgen, Mara!"_s;
        QTest::newRow("ko") << u"ko"_s << u"Mara님, 좋은 아침이에요!"_s;
    }
    void greetingTitleFollowsTheLanguage()
    {
        QFETCH(QString, tag);
        QFETCH(QString, title);
        Translator::instance().setLocale(AppLocale::fromTag(tag));
        // QCOMPARE leaves the function on a failure, so the guard puts English back on that path
        // too; later tests compare English text.
        const auto english =
            qScopeGuard([] { Translator::instance().setLocale(AppLocale::english()); });
        const HomeGreeting greeting = homeGreetingFor(9);
        QCOMPARE(homeGreetingTitle(Tr::t(greeting.titleKey), u"Mara"_s), title);
    }

    void everyKeyBuiltAtRunTimeHasEnglish()
    {
        // A translator of its own, read from the bundled tables, so the language set on the shared
        // instance plays no part.
        const Translator english(Translator::bundledTableDirectory());
        QStringList keys;
        // Every hour is asked, so a change of the boundaries cannot leave a key out. Repeated keys
        // do no harm.
        for (int hour = 0; hour < 24; ++hour) {
            keys << homeGreetingFor(hour).titleKey << homeGreetingFor(hour).descriptionKey;
        }
        // The types are listed by hand: a new SetlistType is covered only once it is added here.
        for (SetlistType type :
             {SetlistType::performance, SetlistType::rehearsal, SetlistType::studioSession,
              SetlistType::recording, SetlistType::workshop, SetlistType::practice})
            keys << labelKey(type);
        // Missing keys are collected first, so one failure does not hide the others.
        QStringList missing;
        for (const QString &key : keys) {
            if (!english.englishTable().contains(key))
                missing.append(key);
        }
        QCOMPARE(missing, QStringList());
    }

    void upcomingSets_data()
    {
        QTest::addColumn<QList<SetlistResponse>>("sets");
        QTest::addColumn<QList<qint64>>("upcoming");
        const QDateTime today = kNow;
        // The limit is the start of the day, not the present moment: a set at 08:00 still counts
        // at 15:00.
        QTest::newRow("today 08:00 seen at 15:00")
            << QList{setlist(1, QDateTime(today.date(), QTime(8, 0)))} << QList<qint64>{1};
        // The start of the day itself is included; the next row lies one minute before it and is
        // left out.
        QTest::newRow("today 00:00")
            << QList{setlist(1, QDateTime(today.date(), QTime(0, 0)))} << QList<qint64>{1};
        QTest::newRow("yesterday 23:59")
            << QList{setlist(1, QDateTime(today.date().addDays(-1), QTime(23, 59)))}
            << QList<qint64>{};
        QTest::newRow("no date") << QList{setlist(1, std::nullopt)} << QList<qint64>{};
        // Organization 7 is the one the test function passes as accessible; the next row uses 9,
        // which is not in that list.
        QTest::newRow("accessible organisation")
            << QList{setlist(1, today.addDays(2), 7)} << QList<qint64>{1};
        QTest::newRow("organisation out of reach")
            << QList{setlist(1, today.addDays(2), 9)} << QList<qint64>{};
        // Set 3 is one hour ahead, set 2 tomorrow and set 1 in three days, so they come out as 3,
        // 2, 1; set 4 lies two days back and is dropped.
        QTest::newRow("earliest first")
            << QList{setlist(1, today.addDays(3)), setlist(2, today.addDays(1), 7),
                     setlist(3, today.addSecs(3600)), setlist(4, today.addDays(-2))}
            << QList<qint64>{3, 2, 1};
    }
    void upcomingSets()
    {
        QFETCH(QList<SetlistResponse>, sets);
        QFETCH(QList<qint64>, upcoming);
        const QList<OrganizationResponse> organizations{organization(7)};
        QCOMPARE(idsOf(visibleUpcomingSets(sets, organizations, kNow)), upcoming);
        // The count has to agree with the list, as the two come from separate calls.
        QCOMPARE(upcomingSetCount(sets, organizations, kNow), upcoming.size());
    }

    void upcomingCountIsUnknownUntilBothListsAre()
    {
        const QList<SetlistResponse> sets{setlist(1, kNow)};
        // A missing list gives no count instead of 0, so "not known yet" cannot be taken for
        // "none".
        QCOMPARE(upcomingSetCount(std::nullopt, QList<OrganizationResponse>{}, kNow), std::nullopt);
        QCOMPARE(upcomingSetCount(sets, std::nullopt, kNow), std::nullopt);
        // An empty list of organizations is known, so the personal set is counted.
        QCOMPARE(upcomingSetCount(sets, QList<OrganizationResponse>{}, kNow), 1);
    }

    void idsKeyJoinsInOrder()
    {
        // The ids keep the order given and are not sorted, so the same ids in another order make
        // another key.
        QCOMPARE(idsKey({12, 7, 30}), u"12-7-30"_s);
        QCOMPARE(idsKey({}), QString());
    }

    void slotsByWhatIsKnown_data()
    {
        QTest::addColumn<HomeSources>("sources");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("mobile");

        // Every count is above zero, so the three content slots show and no guidance does. The
        // first visible slot has no gap and each later one has.
        QTest::newRow("everything there")
            << knownSources(12, 3, 2) << u"1 2+gap 3+gap"_s << u"sets songs quick songbooks"_s;
        // A count known to be zero swaps its content slot for the guidance slot: 1, 2 and 3 give
        // way to 6, 4 and 5.
        QTest::newRow("every count known and zero")
            << knownSources(0, 0, 0) << u"4 5+gap 6+gap"_s
            << u"quick songsPrompt songbooksPrompt setsEmpty"_s;
        QTest::newRow("songs, nothing else") << knownSources(4, 0, 0) << u"2 5+gap 6+gap"_s
                                             << u"songs quick songbooksPrompt setsEmpty"_s;
        QTest::newRow("songbooks, no songs") << knownSources(0, 2, 0) << u"3 4+gap 6+gap"_s
                                             << u"quick songbooks songsPrompt setsEmpty"_s;

        // Without the organizations the number of upcoming sets is unknown. The sets slot then
        // stays and its guidance is held back, and the mobile home leaves out its quick actions.
        HomeSources loadingOrganizations = knownSources(0, 0, 0);
        loadingOrganizations.organizations = AsyncValue<QList<OrganizationResponse>>::loading();
        QTest::newRow("organisations loading")
            << loadingOrganizations << u"1 4+gap 5+gap"_s << u"sets songsPrompt songbooksPrompt"_s;

        // A failure with no earlier value leaves the song count unknown, so the songs slot stays
        // in place of the guidance to add songs.
        HomeSources failedFirst = knownSources(0, 0, 0);
        failedFirst.recentSongs =
            AsyncValue<PaginatedResponse<SongResponse>>::error(offlineFailure());
        QTest::newRow("songs failed before a value")
            << failedFirst << u"2 5+gap 6+gap"_s << u"songs songbooksPrompt setsEmpty"_s;

        // A list that was never built differs from one that is loading: neither the sets slot nor
        // its guidance shows, and the mobile quick actions stay.
        HomeSources noSetLists = knownSources(0, 0, 0);
        noSetLists.setlists.reset();
        QTest::newRow("set lists not built")
            << noSetLists << u"4 5+gap"_s << u"quick songsPrompt songbooksPrompt"_s;
    }
    void slotsByWhatIsKnown()
    {
        QFETCH(HomeSources, sources);
        QFETCH(QString, desktop);
        QFETCH(QString, mobile);
        // Both homes are derived from the same counts, so one row checks them against each other.
        const HomeCounts counts = homeCounts(sources, kNow);
        QCOMPARE(slotsText(desktopLeftPane(counts)), desktop);
        QCOMPARE(sectionsText(mobileSections(counts)), mobile);
    }

    void countsOfTheLibrary()
    {
        HomeSources sources = knownSources(37, 4, 0, {organization(7)});
        // Replaces the empty list: set 1 belongs to organization 9, which is out of reach, set 2
        // to 7, and set 3 is personal and today, which leaves two.
        sources.setlists = AsyncValue<QList<SetlistResponse>>::data(
            {setlist(1, kNow.addDays(1), 9), setlist(2, kNow.addDays(1), 7), setlist(3, kNow)});
        const HomeCounts counts = homeCounts(sources, kNow);
        QCOMPARE(counts.songs, 37);
        QCOMPARE(counts.songbooks, 4);
        QCOMPARE(counts.upcomingSets, 2);
        QVERIFY(counts.hasOrganizations);
        QVERIFY(!counts.setsUnknown && !counts.songsUnknown && !counts.songbooksUnknown);
    }

    void attentionShowsForWhatItHas_data()
    {
        QTest::addColumn<bool>("update");
        QTest::addColumn<bool>("announcements");
        QTest::addColumn<bool>("renderable");
        QTest::addColumn<bool>("shown");
        QTest::newRow("nothing") << false << false << false << false;
        QTest::newRow("an update") << true << false << false << true;
        QTest::newRow("an announcement on the home") << false << true << false << true;
        QTest::newRow("a card of the digest's own") << false << false << true << true;
    }
    void attentionShowsForWhatItHas()
    {
        QFETCH(bool, update);
        QFETCH(bool, announcements);
        QFETCH(bool, renderable);
        QFETCH(bool, shown);
        HomeSources sources = knownSources(1, 1, 1);
        sources.appUpdate = update;
        sources.homeAnnouncements = announcements;
        NotificationsPort port;
        // The callback ignores its inputs and returns the row's value, so the row alone decides
        // what the port answers.
        port.hasRenderableHomeAttention = [renderable](const HomeAttentionInputs &) {
            return renderable;
        };
        QCOMPARE(homeAttentionShown(sources, port), shown);
        // With a port that has no callback, only an update or an announcement may show the
        // section. When the row has either, the condition is already true and checks nothing more.
        QVERIFY(!homeAttentionShown(sources, NotificationsPort()) || update || announcements);
    }

    void attentionInputs()
    {
        HomeSources sources = knownSources(1, 1, 1);
        // The status is left at its default, which has to count as pending.
        InvitationResponse::Fields pending;
        pending.id = 1;
        InvitationResponse::Fields declined;
        declined.id = 2;
        declined.status = MemberStatus::declined;
        // Three invitations, one of them declined, give a count of 2. The two pending ones share
        // an id, so invitations are counted without merging equal ids.
        sources.invitations = AsyncValue<QList<InvitationResponse>>::data(
            {InvitationResponse(pending), InvitationResponse(declined),
             InvitationResponse(pending)});
        sources.unreadChatCount = 3;
        sources.import = {true, 44};
        sources.liveSessions = AsyncValue<QList<LiveSessionSummary>>::data({{5, 50, {}}});
        HomeAttentionInputs inputs = homeAttentionInputs(sources);
        QCOMPARE(inputs.pendingInvitationCount, 2);
        QCOMPARE(inputs.unreadChatCount, 3);
        QCOMPARE(inputs.liveSessionCount, 1);
        QCOMPARE(inputs.activeImportId, 44);
        QVERIFY(inputs.importActive);
        QVERIFY(!inputs.loading);

        sources.liveSessions = AsyncValue<QList<LiveSessionSummary>>::loading();
        QVERIFY(homeAttentionInputs(sources).loading);
        // Takes the loading sessions away again, so the next check can be true only because of the
        // invitations.
        sources.liveSessions.reset();
        sources.invitations = AsyncValue<QList<InvitationResponse>>::loading();
        QVERIFY(homeAttentionInputs(sources).loading);
        sources.invitations = AsyncValue<QList<InvitationResponse>>::data({});
        // The invitations are known again by now, so the last member, true, is the one thing left
        // that can report loading.
        sources.attentionNotifications = HomeAttentionNotifications{{}, {}, true};
        QVERIFY(homeAttentionInputs(sources).loading);
    }

    void desktopQuickActionsWaitForTheFirstLoads()
    {
        HomeSources sources = knownSources(1, 1, 1);
        QVERIFY(desktopQuickActionsReady(sources));
        HomeSources loading = sources;
        loading.recentSongs = AsyncValue<PaginatedResponse<SongResponse>>::loading();
        QVERIFY(!desktopQuickActionsReady(loading));
        loading = sources;
        loading.setlists = AsyncValue<QList<SetlistResponse>>::loading();
        QVERIFY(!desktopQuickActionsReady(loading));
        // A source that is not there is not waited for, unlike one that is loading.
        loading.setlists.reset();
        QVERIFY(desktopQuickActionsReady(loading));
        HomeSources failed = sources;
        // A failed load has finished too, so it does not hold the actions back.
        failed.songbooks = AsyncValue<QList<SongbookResponse>>::error(serverFailure());
        QVERIFY(desktopQuickActionsReady(failed));
        HomeSources reloading = sources;
        // A refresh keeps its earlier value, so only a first load blocks the actions.
        reloading.organizations = sources.organizations.asRefreshing();
        QVERIFY(desktopQuickActionsReady(reloading));
    }

    void sectionPhases_data()
    {
        QTest::addColumn<Ints>("value");
        // The phase the section showed last. Only the mobile rule receives it; the desktop phase
        // follows from the value alone.
        QTest::addColumn<std::optional<SectionPhase>>("shown");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("mobileSetsOrSongs");
        QTest::addColumn<QString>("mobileSongbooks");
        const Ints data = Ints::data(3);
        QTest::newRow("first load") << Ints::loading() << std::optional<SectionPhase>()
                                    << u"loading"_s << u"loading"_s << u"loading"_s;
        QTest::newRow("data") << data << std::optional(SectionPhase::Loading) << u"data"_s
                              << u"data"_s << u"data"_s;
        QTest::newRow("a retry keeps the data")
            << data.asRefreshing() << std::optional(SectionPhase::Data) << u"data"_s << u"data"_s
            << u"data"_s;
        // The one row where the two mobile columns differ: after a dependency changes, sets and
        // songs go back to loading while songbooks keep showing their data.
        QTest::newRow("a dependency reload")
            << data.asReloading() << std::optional(SectionPhase::Data) << u"data"_s << u"loading"_s
            << u"data"_s;
        // The earlier value 3 is still held, yet the failure wins in every column.
        QTest::newRow("failed over a value")
            << Ints::error(serverFailure(), 3) << std::optional(SectionPhase::Data) << u"error"_s
            << u"error"_s << u"error"_s;
        // The value is a plain load again, but mobile keeps the error it had shown, so the card
        // does not flicker during a retry. Desktop, which knows no earlier phase, shows loading.
        QTest::newRow("a retry of a failure keeps its card")
            << Ints::loading() << std::optional(SectionPhase::Error) << u"loading"_s << u"error"_s
            << u"error"_s;
    }
    void sectionPhases()
    {
        QFETCH(Ints, value);
        QFETCH(std::optional<SectionPhase>, shown);
        QFETCH(QString, desktop);
        QFETCH(QString, mobileSetsOrSongs);
        QFETCH(QString, mobileSongbooks);
        QCOMPARE(phaseName(desktopSectionPhase(value)), desktop);
        // The last argument says whether a dependency reload returns the section to loading: true
        // for sets and songs, false for songbooks.
        QCOMPARE(phaseName(mobileSectionPhase(value, shown, true)), mobileSetsOrSongs);
        QCOMPARE(phaseName(mobileSectionPhase(value, shown, false)), mobileSongbooks);
    }

    void offlineFailuresAreToldApart()
    {
        QVERIFY(isOfflineFailure(Ints::error(offlineFailure())));
        // A reply with status 500 came from a service that was reached, so it is not an offline
        // failure.
        QVERIFY(!isOfflineFailure(Ints::error(serverFailure())));
        QVERIFY(!isOfflineFailure(Ints::data(1)));
    }

    void nextUpPhases()
    {
        const Ints none = Ints::loading();
        const Ints value = Ints::data(1);
        const Ints failed = Ints::error(serverFailure());
        QCOMPARE(desktopNextUpPhase(value, value), NextUpPhase::Data);
        // A failure of the sets is told at once, without waiting for the organizations, and it
        // also comes first when both have failed.
        QCOMPARE(desktopNextUpPhase(failed, none), NextUpPhase::SetsError);
        QCOMPARE(desktopNextUpPhase(failed, failed), NextUpPhase::SetsError);
        QCOMPARE(desktopNextUpPhase(value, failed), NextUpPhase::OrganizationsError);
        QCOMPARE(desktopNextUpPhase(value, none), NextUpPhase::Loading);
        // On the desktop a failed reload that still holds a value counts as data.
        QCOMPARE(desktopNextUpPhase(Ints::error(serverFailure(), 1), value), NextUpPhase::Data);
        // The mobile phase looks at the organizations alone, and there an error wins even over a
        // kept value; a reload over a value still shows the sets.
        QCOMPARE(mobileUpcomingPhase(none), UpcomingPhase::OrganizationsLoading);
        QCOMPARE(mobileUpcomingPhase(Ints::error(serverFailure(), 1)),
                 UpcomingPhase::OrganizationsError);
        QCOMPARE(mobileUpcomingPhase(value.asReloading()), UpcomingPhase::Sets);
    }

    void recentSongRowHeight_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("height");
        // The height is 76 times the text scale but never below 76: 0.8 stays at 76, while 1.25
        // gives 95.
        QTest::newRow("0.8") << 0.8 << 76.0;
        QTest::newRow("1") << 1.0 << 76.0;
        QTest::newRow("1.25") << 1.25 << 95.0;
        QTest::newRow("1.5") << 1.5 << 114.0;
    }
    void recentSongRowHeight()
    {
        QFETCH(double, scale);
        QFETCH(double, height);
        QCOMPARE(recentSongTileHeight(scale), height);
    }

    void shelf_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("songbooks");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("spine");
        // Columns are 10 apart, so two of them in 500 get (500 - 10) / 2 = 245 each.
        QTest::newRow("500, two") << 500.0 << 2 << 2 << 245.0;
        QTest::newRow("500, one") << 500.0 << 1 << 1 << 252.0;
        // Three columns share 700 - 20 = 680. Five songbooks would allow more, but four columns
        // would be only 167.5 wide.
        QTest::newRow("700, five") << 700.0 << 5 << 3 << 680.0 / 3;
        // There are no more columns than songbooks, and a spine stops at 252 although (700 - 10) /
        // 2 = 345 would fit.
        QTest::newRow("700, two") << 700.0 << 2 << 2 << 252.0;
        QTest::newRow("300, six") << 300.0 << 6 << 1 << 252.0;
        // Two columns would get 187.5 each, which is too narrow, so one remains at the full 252;
        // at 396 they get 193 and two are used.
        QTest::newRow("385, six") << 385.0 << 6 << 1 << 252.0;
        QTest::newRow("396, six") << 396.0 << 6 << 2 << 193.0;
    }
    void shelf()
    {
        QFETCH(double, width);
        QFETCH(int, songbooks);
        QFETCH(int, columns);
        QFETCH(double, spine);
        const ShelfLayout layout = shelfLayout(width, songbooks);
        QCOMPARE(layout.columns, columns);
        QCOMPARE(layout.spineWidth, spine);
        QCOMPARE(layout.spineHeight, 126.0);
        // With no width known yet, the spine takes its largest width.
        QCOMPARE(shelfLayout(std::nullopt, 3).spineWidth, 252.0);
    }

    void infoGridAndRecentGrid()
    {
        QCOMPARE(infoGridLayout(519).columns, 1);
        QCOMPARE(infoGridLayout(519).tileWidth, 519.0);
        // From 520 on there are two tiles with 10 between them: (520 - 10) / 2 = 255. One less
        // gives a single tile over the full width.
        QCOMPARE(infoGridLayout(520).columns, 2);
        QCOMPARE(infoGridLayout(520).tileWidth, 255.0);
        QCOMPARE(recentSongsGridColumns(759), 2);
        QCOMPARE(recentSongsGridColumns(760), 3);
    }

    void avatarRow_data()
    {
        QTest::addColumn<int>("participants");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("inset");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QList<double>>("positions");
        QTest::addColumn<double>("bubbleX");
        QTest::addColumn<QString>("bubble");
        QTest::addColumn<double>("width");
        // Avatars of 28 stand 18 apart and so overlap. Four are drawn, the bubble for the fifth
        // starts at 4 * 18 = 72, and the row ends at 72 + 28 = 100.
        QTest::newRow("five at 28")
            << 5 << 28.0 << 0.0 << 4 << QList<double>{0, 18, 36, 54} << 72.0 << u"+1"_s << 100.0;
        // The distance shrinks with the avatar: at size 24 it is 18 * 24 / 28, about 15.43.
        const double step = 18.0 * 24 / 28;
        QTest::newRow("six on the hero")
            << 6 << 24.0 << 2.0 << 4 << QList<double>{2, 2 + step, 2 + 2 * step, 2 + 3 * step}
            << 2 + 4 * step << u"+2"_s << 2 + 24 + 4 * step;
        // Exactly the maximum needs no bubble, which is reported as position -1 with an empty
        // text.
        QTest::newRow("four on the hero")
            << 4 << 24.0 << 2.0 << 4 << QList<double>{2, 2 + step, 2 + 2 * step, 2 + 3 * step}
            << -1.0 << QString() << 2 + 24 + 3 * step;
        QTest::newRow("three on a tile")
            << 3 << 21.0 << 1.0 << 3 << QList<double>{1, 14.5, 28} << -1.0 << QString() << 49.0;
        // At size 21 the distance is 13.5, so the bubble stands at 1 + 3 * 13.5 = 41.5 and the row
        // ends at 62.5.
        QTest::newRow("four on a tile")
            << 4 << 21.0 << 1.0 << 3 << QList<double>{1, 14.5, 28} << 41.5 << u"+1"_s << 62.5;
    }
    void avatarRow()
    {
        QFETCH(int, participants);
        QFETCH(double, size);
        QFETCH(double, inset);
        QFETCH(int, maximum);
        QFETCH(QList<double>, positions);
        QFETCH(double, bubbleX);
        QFETCH(QString, bubble);
        QFETCH(double, width);
        const AvatarRowLayout layout = avatarRowLayout(participants, size, inset, maximum);
        // Compared first, because the loop below indexes both lists by the expected length.
        QCOMPARE(layout.positions.size(), positions.size());
        // qFuzzyCompare is of no use when one side is 0, and a first position may be 0, so both
        // sides are moved up by 1.
        for (qsizetype i = 0; i < positions.size(); ++i)
            QVERIFY(qFuzzyCompare(layout.positions[i] + 1, positions[i] + 1));
        // Moved by 2 here, since adding 1 to the -1 of a missing bubble would give that 0 again.
        QVERIFY(qFuzzyCompare(layout.bubbleX + 2, bubbleX + 2));
        QCOMPARE(layout.bubbleText, bubble);
        QVERIFY(qFuzzyCompare(layout.width, width));
        QCOMPARE(layout.height, size);
    }

    // A set at 00:00 has its day alone; any other time of day is shown with it.
    void aSetsTimeOfDay_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("shown");
        QTest::newRow("midnight") << QTime(0, 0) << QString();
        // The time is joined to AM or PM by a narrow no-break space, so a plain space in the
        // expected text would fail.
        QTest::newRow("five past midnight") << QTime(0, 5) << u"12:05\u202FAM"_s;
        QTest::newRow("evening") << QTime(18, 30) << u"6:30\u202FPM"_s;
    }
    void aSetsTimeOfDay()
    {
        QFETCH(QTime, time);
        QFETCH(QString, shown);
        // The clock format follows the language, so English is set here and does not depend on
        // what ran before.
        Translator::instance().setLocale(AppLocale::english());
        const QDateTime at(kNow.date().addDays(1), time, Qt::LocalTime);
        const QVariantMap item = homeSetItem(setlist(1, at), {}, std::nullopt, kNow);
        // True at midnight as well: the empty time means only that the hour is not shown, not that
        // the set has no date.
        QVERIFY(item.value(u"dated"_s).toBool());
        QCOMPARE(item.value(u"time"_s).toString(), shown);
    }

    void theCurrentUserComesFirst()
    {
        const QList<ParticipantResponse> people{participant(1), participant(2), participant(3),
                                                participant(4)};
        QList<qint64> order;
        for (const ParticipantResponse &p : currentUserFirst(people, 3))
            order.append(p.userId());
        // User 3 moves to the front and the others keep their order; without a current user the
        // list stays as it was.
        QCOMPARE(order, (QList<qint64>{3, 1, 2, 4}));
        order.clear();
        for (const ParticipantResponse &p : currentUserFirst(people, std::nullopt))
            order.append(p.userId());
        QCOMPARE(order, (QList<qint64>{1, 2, 3, 4}));
    }

    void railsAndInsetsByWidth()
    {
        // The narrow case is a share of the width plus 50, here 291.8. At 700 the same sum would
        // be 484, but the column is held at 390.
        QCOMPARE(recentSongsColumnWidth(390, 390), 390 * 0.62 + 50);
        QCOMPARE(recentSongsColumnWidth(700, 1280), 390.0);
        QCOMPARE(recentSongsColumnWidth(1100, 1280), 410.0);
        // The share is taken of the second argument: 400 * 0.86 = 344, where 390 would give 335.4.
        QCOMPARE(setsRailColumnWidth(390, 400), 400 * 0.86);
        // Here 0.86 of the width would be 688, so the rail has a fixed width from some size on.
        QCOMPARE(setsRailColumnWidth(800, 800), 380.0);
        QCOMPARE(setsRailColumnWidth(1024, 1280), 400.0);
        QCOMPARE(recentSongsSkeletonTileCount(599), 4);
        QCOMPARE(recentSongsSkeletonTileCount(600), 8);
        QCOMPARE(recentSongsSkeletonTileCount(1280), 8);
        // The inset of 20 ends at exactly 900, hence the pair 899 and 900.
        QCOMPARE(desktopSectionErrorInset(899), 20.0);
        QCOMPARE(desktopSectionErrorInset(900), 0.0);
        QCOMPARE(railSideInset(899), 20.0);
        QCOMPARE(railSideInset(1400), 0.0);
    }

    void rememberedCounts()
    {
        RememberedCounts table;
        // No number yet and nothing in the table, so the card starts from 0.
        RememberedCountState first(table, u"songs"_s, std::nullopt, true);
        QCOMPARE(first.displayValue(), 0);
        first.update(std::nullopt, true);
        QCOMPARE(first.displayValue(), 0);
        // The first number accepted reaches both the card and the table, from which a later card
        // of the same key starts.
        first.update(7, false);
        QCOMPARE(first.displayValue(), 7);
        QCOMPARE(table.value(u"songs"_s), 7);

        // Made again while the count is 9: it starts from 7 and moves at its next update.
        RememberedCountState again(table, u"songs"_s, 9, false);
        QCOMPARE(again.displayValue(), 7);
        // The table already has 9 while the card still shows 7: the new number is stored on
        // construction and displayed at the next update.
        QCOMPARE(table.value(u"songs"_s), 9);
        again.update(9, false);
        QCOMPARE(again.displayValue(), 9);

        // A failing metric keeps its last number.
        again.update(std::nullopt, false);
        // The true flag keeps the 3 out although a number is given, just as a missing number does
        // on the line before.
        again.update(3, true);
        QCOMPARE(again.displayValue(), 9);

        // A first card without anything remembered shows its value.
        QCOMPARE(RememberedCountState(table, u"songbooks"_s, 4, false).displayValue(), 4);
    }

    void theTwoHomesRememberApart()
    {
        // Stays in the process-wide desktop table after this test, so a later test must not expect
        // that key to be absent.
        desktopPulseCounts().insert(u"desktop-home-pulse-Songs"_s, 5);
        QVERIFY(!mobileOverviewCounts().contains(u"desktop-home-pulse-Songs"_s));
        // Compares addresses: the two functions have to return references to different tables, not
        // merely tables with different contents.
        QVERIFY(&desktopPulseCounts() != &mobileOverviewCounts());
    }
};

QTEST_MAIN(HomeRulesTest)
#include "home_rules_test.moc"
