/*
 * Drives the admin user directory, organisation directory and user detail page in a real view
 * against a scripted service, and tests the list model and the pure layout, date, storage and menu
 * functions without one. A screen test builds a fixture, scripts the replies, loads the admin,
 * opens a page and then looks items up by object name, so the replies must be in place before the
 * page is pushed. Two kinds of waiting mix throughout: the QTRY macros spin the event loop in real
 * time, while the fixture's pass moves the registry's clock on which debounces and fades run.
 * Expected figures follow from ids, because the helpers compute a row's counts and status from its
 * id.
 */
#include "admin_directory_list_model.h"
#include "admin_directory_screen_state.h"
#include "admin_screen_fixture.h"
#include "admin_user_detail_screen_state.h"
#include "features/admin/presentation/admin_user_profile.h"
#include "features/admin/presentation/directory_layout.h"
#include "features/admin/presentation/directory_menus.h"
#include "idle_frames.h"
#include "localization/translator.h"
#include "pull_gesture.h"
#include "quick_items.h"
#include "screen_test_case.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QtQuickTest/quicktest.h>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;
using namespace std::chrono_literals;

namespace {

// The scripted replies, the request counts and the query lookups are all keyed by these paths, so
// a test compares what the screen asked for with the same text it scripted.
const QString kUsers = u"/admin/stats/users"_s;
const QString kOrganizations = u"/admin/stats/organizations"_s;

// Figures are derived from the id so that a test can pick a user by the counts it needs. User 4
// gets 12 % 7 = 5 songs, 1 set list, 0 live sessions and a google login; user 7 gets 21 % 7 = 0
// songs, 1 set list and 3 live sessions. Multiples of 5 are inactive and user 1 alone is an admin.
// Changing a formula moves the expected numbers in several tests.
Json userRow(qint64 id, const QDateTime &lastActive)
{
    Json user{{"id", id},
              {"email", u"user%1@example.com"_s.arg(id).toStdString()},
              {"first_name", "User"},
              {"last_name", std::to_string(id)},
              {"profile_photo_url", nullptr},
              {"language_code", "de"},
              {"created_at", "2025-03-02T10:00:00Z"},
              {"last_active", lastActive.toString(Qt::ISODate).toStdString()},
              {"last_login_at", nullptr},
              {"active", id % 5 != 0},
              {"admin", id == 1},
              {"platforms", Json::array({"IOS"})},
              {"login_providers", id % 2 ? Json::array() : Json::array({"google"})},
              {"clients", Json::array({{{"platform", "WINDOWS"},
                                        {"app_version", "1.6.0"},
                                        {"app_build", 57},
                                        {"first_seen_at", "2026-01-02T10:00:00Z"},
                                        {"last_seen_at", "2026-02-02T10:00:00Z"},
                                        {"version_changed_at", "2026-01-20T10:00:00Z"}}})},
              {"songs", id * 3 % 7},
              {"setlists", id % 3},
              {"songbooks", 0},
              {"live_sessions_30d", id % 4}};
    return user;
}

// The status cycles with the id: 1 is active, 2 archived, 3 deleted, 4 active again. Each
// organisation has an owner whose email and names are null, so the list also has to show owners
// about whom nothing but the id is known.
Json organizationRow(qint64 id)
{
    return {
        {"id", id},
        {"name", u"Ensemble %1"_s.arg(id).toStdString()},
        {"organization_type", "CHOIR"},
        {"status", id % 3 == 0 ? "deleted" : (id % 3 == 1 ? "active" : "archived")},
        {"image_url", nullptr},
        {"created_at", "2025-03-02T10:00:00Z"},
        {"last_live_at", nullptr},
        {"members", id * 2},
        {"songs", 0},
        {"setlists", id},
        {"live_sessions_30d", 1},
        {"owner",
         {{"id", 40 + id}, {"email", nullptr}, {"first_name", nullptr}, {"last_name", nullptr}}}};
}

// The total is passed on its own and not taken from the items, since a page usually holds fewer
// rows than exist: 50 items with a total of 120 is what makes the screen say there is more to
// load.
Json pageOf(const Json &items, qint64 page, qint64 pageSize, qint64 total)
{
    return {{"meta", {{"page", page}, {"page_size", pageSize}, {"total_items", total}}},
            {"content", items}};
}

// 120 users in pages of 50; organisations in one page.
void scriptDirectory(AdminScreenFixture &fixture, const QDateTime &now)
{
    // The time is captured by value because the handler runs on later requests, after this
    // function has returned. Only the page is read from the query; search, filters and sort do not
    // change the rows, so tests of those look at the query that was sent and not at the users that
    // came back.
    fixture.service.on(u"GET"_s, kUsers, [now](const RecordedRequest &request) {
        // A query without a page would parse as 0 and yield ids from -49 to 0, so the rows are
        // only right when the screen sends its page number.
        const int page = request.query.queryItemValue(u"page"_s).toInt();
        Json items = Json::array();
        // Page 1 gives ids 1 to 50, page 2 gives 51 to 100, and page 3 stops at 120 with twenty
        // rows. A page past the end gives an empty list with the total still at 120.
        for (int i = (page - 1) * 50 + 1; i <= std::min(page * 50, 120); ++i)
            items.push_back(userRow(i, now.addSecs(-3600 * i)));
        return FakeReply::json(200, pageOf(items, page, 50, 120));
    });
    // The same six organisations come back whatever is asked, even for a search by name or a
    // status filter. What a test can prove about such a request is therefore in its query.
    fixture.service.on(u"GET"_s, kOrganizations, [](const RecordedRequest &) {
        Json items = Json::array();
        for (int i = 1; i <= 6; ++i)
            items.push_back(organizationRow(i));
        return FakeReply::json(200, pageOf(items, 1, 50, 6));
    });
}

// A user's detail: every count, one deleted organisation, one identity, five devices (the
// last without a platform) and three installations, two of them on Windows.
Json userDetailOf(qint64 id, const QDateTime &now)
{
    // Starts from the directory row of the same user, so the list and the detail agree on the
    // shared counts unless a line below overrides one.
    Json detail = userRow(id, now);
    detail["recordings_uploaded"] = 2;
    detail["storage_bytes"] = 1536;
    detail["last_song_created_at"] = nullptr;
    detail["last_setlist_created_at"] = "2026-05-01T10:00:00Z";
    detail["last_live_joined_at"] = "2026-05-03T10:00:00Z";
    detail["organizations"] = Json::array({{{"id", 3},
                                            {"name", "Old Choir"},
                                            {"role", "MEMBER"},
                                            {"organization_type", "CHOIR"},
                                            {"members", 1200},
                                            {"status", "deleted"}}});
    detail["identities"] = Json::array({{{"provider", "google"},
                                         {"email", nullptr},
                                         {"created_at", "2026-01-01T10:00:00Z"},
                                         {"last_login_at", nullptr}}});
    Json devices = Json::array();
    // Sightings run from 1 May for the first device to 5 May for the fifth, oldest first, which is
    // the reverse of the order the page shows. The device without a platform is also the newest,
    // so it lands among the three that are visible at once.
    for (int i = 1; i <= 5; ++i)
        devices.push_back({{"platform", i == 5 ? Json(nullptr) : Json("IOS")},
                           {"device_label", nullptr},
                           {"created_at", "2026-01-01T10:00:00Z"},
                           {"last_seen_at", u"2026-05-0%1T10:00:00Z"_s.arg(i).toStdString()}});
    detail["devices"] = devices;
    // Both are copies of the row's single Windows installation, taken before the list grows, so
    // changing them leaves the first entry at 1.6.0. The finished list is Windows 1.6.0, iOS
    // 1.6.0, Windows 1.5.0, and the tests of the installation toggles rely on those positions.
    Json windows = detail["clients"][0];
    Json ios = windows;
    ios["platform"] = "IOS";
    windows["app_version"] = "1.5.0";
    detail["clients"].push_back(ios);
    detail["clients"].push_back(windows);
    for (const char *key :
         {"imports_total", "imports_30d", "ai_imports_this_month", "orgs_owned", "orgs_member"})
        detail[key] = 1;
    // Replaces the row's own count, which is 4 % 4 = 0 for user 4. The three figures are chosen so
    // that the largest is in the middle and one is zero.
    detail["live_sessions_30d"] = 2;
    detail["live_sessions_led_30d"] = 4;
    detail["messages_30d"] = 0;
    return detail;
}

// Gives null until the screen exists, and callers that use the result at once have first waited
// for a row or for this state itself.
AdminDirectoryScreenState *stateIn(AdminScreenFixture &fixture)
{
    QQuickItem *screen = fixture.item(u"adminDirectoryScreen"_s);
    return screen ? screen->findChild<AdminDirectoryScreenState *>() : nullptr;
}

// What the screen lists is decided by the kind property alone, as the last argument stays the same
// for users and organisations. The name and status presets default to null strings, which leaves
// the directory without a search or filter of its own.
void openDirectory(AdminScreenFixture &fixture, const QString &kind, bool workspace,
                   const QString &name = {}, const QString &status = {})
{
    const auto navigator = fixture.registry.container->read(rootNavigatorProvider);
    navigator->push(navigator->navigator(), adminScreenUrl(u"AdminDirectoryScreen"_s),
                    {{u"kind"_s, kind},
                     {u"workspaceLayout"_s, workspace},
                     {u"presetName"_s, name},
                     {u"presetStatus"_s, status}},
                    u"admin/organizations"_s);
}

int requests(AdminScreenFixture &fixture, const QString &path)
{
    return fixture.service.count(u"GET"_s, path);
}

// Takes the last entry of a list, which must not be empty, so a test waits until the request has
// been counted before it calls this.
QUrlQuery lastQuery(AdminScreenFixture &fixture, const QString &path)
{
    return fixture.service.requests(u"GET"_s, path).last().query;
}

} // namespace

// The directory: its data bound to the screen, the search debounce on the registry's clock,
// the menus, the chips, the rows in their three forms, paging, the empty and error states.
class AdminDirectoryScreensTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    // Runs before each test function and again before each data row. The warnings are emptied so
    // that cleanup judges one run only, and the language goes back to English because a test that
    // fails halfway through a French part returns before its own reset.
    void init()
    {
        qmlWarnings().clear();
        Translator::instance().setLocale(AppLocale::english());
    }
    // Makes a QML warning fail the test that caused it, even when the test's own checks passed.
    // Joining the warnings and comparing them with an empty text prints them in the failure
    // message.
    void cleanup() { QCOMPARE(qmlWarnings().join(u'\n'), QString()); }

    // A page merges as inserted rows and changed rows; another query's rows replace the held
    // ones by removal and insertion. Never a reset, which would cancel the delegates the list
    // is still making.
    void theRowsChangeWithoutAReset()
    {
        // One time for all the rows built below. The model tells changed rows from unchanged ones,
        // and a fresh time per call could make a repeated user differ in its last activity alone.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const auto users = [&](const QList<qint64> &ids, qint64 songsOfThree = -1) {
            QList<AdminDirectoryItem> items;
            for (const qint64 id : ids) {
                Json row = userRow(id, now);
                // The default of -1 leaves user 3 with the 9 % 7 = 2 songs of its row; a value of
                // 0 or more replaces them, which is how one known row is made to differ between
                // two pages.
                if (id == 3 && songsOfThree >= 0)
                    row["songs"] = songsOfThree;
                items.append(AdminDirectoryItem::userFromJson(row));
            }
            return items;
        };
        // The first and last row of the one signal a spy holds, which it gives up.
        const auto span = [](QSignalSpy &spy) {
            // Anything but a single signal gives -1 and the number seen, a pair that matches no
            // expected span: two insertions read as (-1, 2). The failure then shows how many
            // signals came.
            if (spy.size() != 1)
                return std::pair(-1, int(spy.size()));
            // Taking the signal out leaves the spy empty, so the next check starts from zero.
            // Arguments 1 and 2 are the first and last row; argument 0 is the parent index.
            const QList<QVariant> signal = spy.takeFirst();
            return std::pair(signal.at(1).toInt(), signal.at(2).toInt());
        };
        AdminDirectoryListModel model;
        // Watches the model from here on and checks its signals against its row count and data at
        // each change, reporting a breach as a failure of this test.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&model, &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.show(users({1, 2, 3}));
        QCOMPARE(span(inserted), std::pair(0, 2));
        // Page 2 repeats user 3 with newer figures.
        model.show(users({1, 2, 3, 4, 5}, 99));
        // Users 1 and 2 came again with equal values and stay silent; only row 2, which holds user
        // 3, is announced. The signal is read but not taken, so it stays in the spy until the spy
        // is cleared further down.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 2);
        QCOMPARE(model.data(model.index(2), AdminDirectoryListModel::MetricsRole)
                     .toMap()
                     .value(u"songs"_s)
                     .toInt(),
                 99);
        QCOMPARE(span(inserted), std::pair(3, 4));
        // Another query starts empty, then brings its own first page.
        model.show({});
        QCOMPARE(span(removed), std::pair(0, 4));
        QCOMPARE(model.rowCount(), 0);
        model.show(users({7, 8}));
        QCOMPARE(span(inserted), std::pair(0, 1));
        // User 8 is in both lists, but the first row is now another user, so this counts as
        // another query: rows 0 to 1 go and rows 0 to 2 arrive, with no attempt to keep user 8.
        model.show(users({8, 9, 10}));
        QCOMPARE(span(removed), std::pair(0, 1));
        QCOMPARE(span(inserted), std::pair(0, 2));
        QCOMPARE(model.data(model.index(0), AdminDirectoryListModel::IdRole).toLongLong(), 8);
        QCOMPARE(resets.size(), 0);
        // Each span call took the one signal it checked, so a signal still held here would be a
        // change nobody expected.
        QVERIFY(inserted.isEmpty() && removed.isEmpty());

        // A switch of the interface language rewrites every row in place.
        const auto facts = [&] {
            return model.data(model.index(0), AdminDirectoryListModel::FactsRole).toString();
        };
        const QString english = facts();
        // Drops the signal left by the merged page, so that what is counted next comes from the
        // two language switches alone.
        changed.clear();
        Translator::instance().setLocale(AppLocale::fromTag(u"fr"_s));
        const QString french = facts();
        Translator::instance().setLocale(AppLocale::english());
        QVERIFY2(french.contains(u"\u00a0: "_s), qPrintable(french));
        QVERIFY(!english.contains(u"\u00a0"_s));
        // One change of every row for each of the two switches.
        QCOMPARE(changed.size(), 2);
        // The two arguments are the top left and bottom right index of one signal. With three rows
        // held they must be rows 0 and 2, which means a single announcement covers the whole list.
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), model.rowCount() - 1);
        QCOMPARE(resets.size(), 0);
        QVERIFY(inserted.isEmpty() && removed.isEmpty());
    }

    // Widths sit in pairs on both sides of a limit, since an error of one pixel shows only there.
    // For users with three metrics the wide form starts at 940, so 939 is still medium and 940 is
    // wide.
    void listLayout_data()
    {
        QTest::addColumn<bool>("organizations");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("metrics");
        QTest::newRow("users 939") << false << u"last_active"_s << 939.0 << 1.0 << u"medium"_s << 3;
        QTest::newRow("users 940") << false << u"last_active"_s << 940.0 << 1.0 << u"wide"_s << 3;
        // Sorting users by live sessions brings in a fourth metric, and its column costs 100
        // pixels: the wide form now starts at 1040 instead of 940.
        QTest::newRow("users 1039 live")
            << false << u"live_sessions_30d"_s << 1039.0 << 1.0 << u"medium"_s << 4;
        QTest::newRow("users 1040 live")
            << false << u"live_sessions_30d"_s << 1040.0 << 1.0 << u"wide"_s << 4;
        // The text scale multiplies the limit: 940 x 1.5 = 1410, so 1409 is not yet wide.
        QTest::newRow("users 1409 at 1.5")
            << false << u"songs"_s << 1409.0 << 1.5 << u"medium"_s << 3;
        QTest::newRow("users 1410 at 1.5")
            << false << u"songs"_s << 1410.0 << 1.5 << u"wide"_s << 3;
        QTest::newRow("users 639") << false << u"songs"_s << 639.0 << 1.0 << u"narrow"_s << 3;
        // Organisations show four metrics whatever the sort here, turn medium at 740 and are wide
        // at 1040, the same width as users with four metrics.
        QTest::newRow("organisations 739") << true << u"name"_s << 739.0 << 1.0 << u"narrow"_s << 4;
        QTest::newRow("organisations 740") << true << u"name"_s << 740.0 << 1.0 << u"medium"_s << 4;
        QTest::newRow("organisations 1040") << true << u"name"_s << 1040.0 << 1.0 << u"wide"_s << 4;
    }

    void listLayout()
    {
        QFETCH(bool, organizations);
        QFETCH(QString, sort);
        QFETCH(double, width);
        QFETCH(double, scale);
        QFETCH(QString, form);
        QFETCH(int, metrics);
        const DirectoryListLayoutValues layout =
            directoryListLayout(organizations, sort, width, scale);
        // The two flags fold into one word, with wide taking precedence; narrow is what remains
        // when neither is set.
        QCOMPARE(layout.wide ? u"wide"_s : (layout.medium ? u"medium"_s : u"narrow"_s), form);
        QCOMPARE(layout.metrics.size(), metrics);
    }

    void compactColumns()
    {
        // 150 / 70 rounded down: the third metric wraps onto a second line.
        QCOMPARE(directoryCompactColumns(false, 150, 1, 3), 2);
        // 60 / 70 rounds down to 0, which is raised to one column so that the metrics still have a
        // place.
        QCOMPARE(directoryCompactColumns(false, 60, 1, 3), 1);
        // 400 / 70 would allow five columns, but there are only three metrics to fill them.
        QCOMPARE(directoryCompactColumns(false, 400, 1, 3), 3);
        QCOMPARE(directoryCompactColumns(true, 280, 1, 4), 4);
        // Here 279 / 70 leaves room for three columns, yet two are expected: four metrics would
        // otherwise break into a line of three and a line of one. Below 140 a single column
        // remains.
        QCOMPARE(directoryCompactColumns(true, 279, 1, 4), 2);
        QCOMPARE(directoryCompactColumns(true, 139, 1, 4), 1);
    }

    void shortDates()
    {
        // The present is passed in, so the result does not depend on the day the test runs.
        const QDateTime now(QDate(2026, 5, 10), QTime(9, 0));
        // Yesterday goes by the calendar and not by 24 hours: 21:05 is less than twelve hours
        // before 9:00 the next morning and still reads as yesterday.
        QCOMPARE(shortDirectoryDate(QDateTime(QDate(2026, 5, 9), QTime(21, 5)), now, u"en"_s),
                 u"Yesterday, 21:05"_s);
        QCOMPARE(shortDirectoryDate(QDateTime(QDate(2026, 5, 10), QTime(8, 1)), now, u"en"_s),
                 u"Today, 08:01"_s);
        QCOMPARE(shortDirectoryDate(QDateTime(QDate(2026, 3, 2), QTime(8, 1)), now, u"en"_s),
                 u"Mar 2"_s);
        // The year appears only when it differs from the present one; the same day and month in
        // 2026 is written without it just above.
        QCOMPARE(shortDirectoryDate(QDateTime(QDate(2025, 3, 2), QTime(8, 1)), now, u"en"_s),
                 u"Mar 2, 2025"_s);
        // An invalid date stands for something that has not happened, such as a user without any
        // activity, and becomes a word instead of an empty text.
        QCOMPARE(shortDirectoryDate(QDateTime(), now, u"en"_s), u"Never"_s);
    }

    void storageFigure_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("letter");
        // Zero has no unit letter and no decimals, unlike the two larger figures, which keep one.
        QTest::newRow("0") << qint64(0) << 0.0 << 0 << QString();
        // 1536 / 1024 = 1.5, so one division is made and the letter is K.
        QTest::newRow("1,536") << qint64(1536) << 1.5 << 1 << u"K"_s;
        // T is the last unit: 5 x 1024^5 bytes are 5 x 1024 = 5120 of it, and the figure grows on
        // instead of finding a larger letter. The first factor is a qint64 so that the whole
        // product is computed in 64 bits; as plain ints it would overflow.
        QTest::newRow("5 x 1024^5")
            << qint64(5) * 1024 * 1024 * 1024 * 1024 * 1024 << 5120.0 << 1 << u"T"_s;
    }

    void storageFigure()
    {
        QFETCH(qint64, bytes);
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(QString, letter);
        const AdminStorageFigure figure = adminStorageFigure(bytes);
        QCOMPARE(figure.value, value);
        QCOMPARE(figure.fractionDigits, digits);
        QCOMPARE(figure.unitLetter, letter);
    }

    void profileCountsEventsAndDevices()
    {
        AdminProfileData data;
        // User 4 has 4 x 3 % 7 = 5 songs. No detail is set yet, which is the state of the page
        // between the tap on a row and the reply.
        data.user = AdminUser::fromJson(userRow(4, QDateTime::currentDateTimeUtc()));
        // The row's counts at once; recordings and storage wait for the detail.
        QCOMPARE(data.count(u"songs"_s), 5);
        // Figures the row does not carry read as 0 and not as an error while the detail is absent.
        QCOMPARE(data.count(u"recordings_uploaded"_s), 0);
        QCOMPARE(data.count(u"storage_bytes"_s), 0);

        Json detail = userRow(4, QDateTime::currentDateTimeUtc());
        detail["recordings_uploaded"] = 2;
        detail["storage_bytes"] = 1536;
        detail["last_song_created_at"] = nullptr;
        detail["last_setlist_created_at"] = "2026-05-01T10:00:00Z";
        detail["last_live_joined_at"] = "2026-05-03T10:00:00Z";
        detail["organizations"] = Json::array();
        detail["identities"] = Json::array();
        Json devices = Json::array();
        // The second device was never seen. It stands neither first nor last in the input, so only
        // real sorting can move it to the end.
        for (int i = 1; i <= 5; ++i)
            devices.push_back(
                {{"platform", "IOS"},
                 {"device_label", nullptr},
                 {"created_at", "2026-01-01T10:00:00Z"},
                 {"last_seen_at",
                  i == 2 ? Json(nullptr) : Json(u"2026-05-0%1T10:00:00Z"_s.arg(i).toStdString())}});
        detail["devices"] = devices;
        // With the detail set, the same count calls find the recordings and the storage; the
        // caller does not have to ask another object.
        data.detail = AdminUserDetail::fromJson(detail);
        QCOMPARE(data.count(u"recordings_uploaded"_s), 2);
        QCOMPARE(data.count(u"storage_bytes"_s), 1536);

        // The detail names its dates as song (null), set list (1 May) and live session (3 May).
        // Newest first turns that around, and the event without a date stays in the list, at its
        // end, with an empty date.
        const QList<AdminActivityEvent> events = adminLatestActivity(*data.detail);
        QCOMPARE(events.at(0).label, u"Last live session"_s);
        QCOMPARE(events.at(1).label, u"Last set list"_s);
        QCOMPARE(events.at(2).label, u"Last song"_s);
        QVERIFY(!events.at(2).date);

        // Newest sighting first: device 5 of 5 May leads and the device with a null sighting comes
        // last, where comparing nulls as text or as early dates must not put it elsewhere.
        const QList<AdminStatsGroup> sorted = adminDevicesBySight(data.detail->devices);
        QCOMPARE(QString::fromStdString(sorted.at(0).json()["last_seen_at"].get<std::string>()),
                 u"2026-05-05T10:00:00Z"_s);
        QVERIFY(sorted.last().json()["last_seen_at"].is_null());
    }

    // Choosing another sort key also sets the order that suits it: ascending for texts such as
    // email and name, descending for counts such as songs. Choosing the key that is already active
    // leaves the order alone, even when it is not the key's usual one, as with songs ascending.
    void sortMenu_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("fromOrder");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("order");
        QTest::newRow("email from last active")
            << u"last_active"_s << u"desc"_s << u"email"_s << u"asc"_s;
        QTest::newRow("songs from email") << u"email"_s << u"asc"_s << u"songs"_s << u"desc"_s;
        QTest::newRow("the same key keeps the order")
            << u"songs"_s << u"asc"_s << u"songs"_s << u"asc"_s;
        QTest::newRow("name") << u"created_at"_s << u"desc"_s << u"name"_s << u"asc"_s;
    }

    void sortMenu()
    {
        QFETCH(QString, from);
        QFETCH(QString, fromOrder);
        QFETCH(QString, chosen);
        QFETCH(QString, order);
        DirectorySelection selection;
        selection.sort = from;
        selection.order = fromOrder;
        // Built by hand and not taken from the menu's sections, so the rule for pressing an option
        // is tested without depending on which options the menu offers.
        const DirectoryMenuOption option{DirectoryMenuOption::Kind::sort, u"sort"_s, chosen, {}, 0};
        const DirectorySelection next = pressDirectoryOption(selection, option);
        QCOMPARE(next.sort, chosen);
        QCOMPARE(next.order, order);
    }

    void orderLabelsFollowTheSort()
    {
        // The second section holds the two orders, ascending first. Its options carry no fixed
        // wording, because the label is worked out from the selection each time.
        const auto sections = directorySortSections(true);
        const DirectoryMenuOption asc = sections.at(1).options.at(0);
        DirectorySelection selection{.sort = u"name"_s, .order = u"asc"_s};
        // One and the same option reads as a range of letters for a name and as a quantity for
        // members, after nothing but the selection's sort has changed.
        QCOMPARE(directoryOptionLabel(selection, asc), u"Name A to Z"_s);
        selection.sort = u"members"_s;
        QCOMPARE(directoryOptionLabel(selection, asc), u"Fewest first"_s);
        QCOMPARE(directoryOptionLabel(selection, sections.at(1).options.at(1)), u"Most first"_s);
        // The organisation types are sent in upper case, in their declared order.
        const auto filters = directoryFilterSections(true, false);
        QCOMPARE(filters.at(0).options.at(1).value, u"CHURCH"_s);
        QCOMPARE(filters.at(0).options.last().value, u"OTHER"_s);
        // The deleted accounts come after the application platforms on desktop, last on phones.
        QCOMPARE(directoryFilterSections(false, false).at(1).options.first().kind,
                 DirectoryMenuOption::Kind::deletedToggle);
        QCOMPARE(directoryFilterSections(false, true).last().options.first().kind,
                 DirectoryMenuOption::Kind::deletedToggle);
    }

    // The row names end up in the screenshot file names with spaces turned into dashes, so
    // renaming a row renames its picture. The phone sizes go with the workspace layout switched
    // off.
    void directories_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("workspace");
        QTest::newRow("users table") << u"users"_s << QSize(1280, 900) << true;
        QTest::newRow("users medium") << u"users"_s << QSize(800, 900) << true;
        QTest::newRow("users phone") << u"users"_s << QSize(420, 860) << false;
        QTest::newRow("organizations table") << u"organizations"_s << QSize(1280, 900) << true;
        QTest::newRow("organizations phone") << u"organizations"_s << QSize(420, 860) << false;
    }

    void directories()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        QFETCH(bool, workspace);
        AdminScreenFixture fixture(size);
        QVERIFY(fixture.view);
        // Scripted before the admin is loaded and the page is pushed, since the directory asks for
        // its first page as soon as it is opened. The rows' times come from the registry's clock,
        // the one the screen measures them against.
        scriptDirectory(fixture, fixture.registry.clock.now());
        // The admin's id is 7; waiting for it here gives the directory an admin to load for.
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        openDirectory(fixture, kind, workspace);
        const QString first = kind == u"users"_s ? u"admin-user-1"_s : u"admin-org-1"_s;
        QTRY_VERIFY(fixture.item(first));
        // Lets the rows finish fading in on the registry's clock; the wait that follows covers
        // movement in real time. The screenshot needs both to have ended.
        fixture.pass();
        QVERIFY(waitUntilSettled(*fixture.view));
        saveScreenshot(fixture.view->grabWindow(),
                       u"admin-directory-%1.png"_s.arg(
                           QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')));
        // The page and its search name what the directory lists, in words, not by the key's name.
        QQuickItem *search = fixture.item(u"admin-directory-search"_s);
        QVERIFY(search);
        QCOMPARE(search->property("hintText").toString(),
                 Tr::t(u"admin_dashboard.search_"_s + kind));
        // The translated title must be on screen and the bare key must not: a missing translation
        // or a property bound to the kind itself would show the lower-case word.
        const QStringList shown = visibleTexts(fixture.view->contentItem());
        QVERIFY(shown.contains(Tr::t(u"admin_dashboard."_s + kind)));
        QVERIFY(!shown.contains(kind));
        if (kind == u"users"_s) {
            AdminDirectoryScreenState *state = stateIn(fixture);
            QVERIFY(state);
            // Rows held against the total the service reported: one page of 50 has been loaded out
            // of 120.
            QCOMPARE(state->footerText(), u"50 / 120"_s);
            QCOMPARE(state->resultsLabel(), u"results"_s);
        }
    }

    // `status` 0: the first page never comes. `shown` must show and `absent` must not; a
    // first page that failed shows the error alone, without the empty state.
    void theStatesOfTheList_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("users");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("absent");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("footer");
        // Nothing is named as shown, because this row waits for the open request and not for an
        // item.
        QTest::newRow("loading") << 0 << 0 << true << false << QString() << u"adminLoadError"_s
                                 << u"results"_s << u"0 / 0"_s;
        QTest::newRow("empty") << 200 << 0 << false << false << u"adminDirectoryEmpty"_s
                               << u"adminLoadError"_s << u"results"_s << u"0 / 0"_s;
        QTest::newRow("error") << 500 << 0 << false << true << u"adminLoadError"_s
                               << u"adminDirectoryEmpty"_s << u"results"_s << u"0 / 0"_s;
        // One user is what separates the singular label from the plural, which zero also uses. The
        // user has id 2, the first id the test generates.
        QTest::newRow("one") << 200 << 1 << false << false << u"admin-user-2"_s
                             << u"adminLoadError"_s << u"result"_s << u"1 / 1"_s;
    }

    void theStatesOfTheList()
    {
        QFETCH(int, status);
        QFETCH(int, users);
        QFETCH(bool, loading);
        QFETCH(bool, failed);
        QFETCH(QString, shown);
        QFETCH(QString, absent);
        QFETCH(QString, results);
        QFETCH(QString, footer);
        AdminScreenFixture fixture({1280, 800});
        QVERIFY(fixture.view);
        Json rows = Json::array();
        // Runs from 2 up to 1 + users, so zero users give an empty page and one user gives only
        // user 2, who is not an admin.
        for (int id = 2; id < 2 + users; ++id)
            rows.push_back(userRow(id, fixture.registry.clock.now()));
        // Status 0 is no HTTP status but the mark for a request that stays unanswered; 200 sends
        // the rows with a matching total, and any other value goes out as an error reply.
        fixture.service.on(u"GET"_s, kUsers,
                           status == 0     ? FakeReply::noAnswer()
                           : status == 200 ? FakeReply::json(200, pageOf(rows, 1, 50, users))
                                           : FakeReply::json(status, Json{{"code", "BOOM"}}));
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        openDirectory(fixture, u"users"_s, true);
        QTRY_VERIFY(stateIn(fixture));
        AdminDirectoryScreenState *directory = stateIn(fixture);
        // While loading there is no item to wait for, so the test waits until the service holds
        // one unanswered request. The other rows wait for the item that marks their state.
        if (loading)
            QTRY_COMPARE(fixture.service.openHeld(), 1);
        else
            QTRY_VERIFY(fixture.item(shown));
        fixture.pass();
        QCOMPARE(directory->initialLoading(), loading);
        // The failed column is compared with the presence of a message, so a success that leaves
        // an old message behind fails as well.
        QCOMPARE(!directory->errorMessage().isEmpty(), failed);
        QVERIFY(!fixture.item(absent));
        QCOMPARE(directory->resultsLabel(), results);
        QCOMPARE(directory->footerText(), footer);
        saveScreenshot(
            fixture.view->grabWindow(),
            u"admin-directory-users-%1.png"_s.arg(QString::fromLatin1(QTest::currentDataTag())));
        // Ends the request that the loading row left open before the fixture goes out of scope;
        // the other rows hold none.
        fixture.service.releaseHeld();
    }

    // The rows fade in when the skeletons give way to them; another admin's total rolls on a
    // counter of its own, from 0.
    void theRowsFadeInAndTheCounterRestartsPerAdmin()
    {
        AdminScreenFixture fixture({1280, 800});
        QVERIFY(fixture.view);
        scriptDirectory(fixture, fixture.registry.clock.now());
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        openDirectory(fixture, u"users"_s, true);
        QTRY_VERIFY(fixture.item(u"admin-user-1"_s));
        // Looked at before any time is let pass: the content has already replaced the skeletons
        // but its fade has not run to the end. Moving the pass call above this would hide the fade
        // altogether.
        QQuickItem *body = fixture.item(u"adminDirectoryBody"_s);
        QCOMPARE(body->property("contentKey").toString(), u"content"_s);
        QVERIFY(body->property("contentOpacity").toDouble() < 1);
        fixture.pass();
        QCOMPARE(body->property("contentOpacity").toDouble(), 1.0);
        // The guarded pointer turns null when the counter is destroyed, which is how the test
        // below can tell a new counter from the old one with a new value.
        QPointer<QQuickItem> counter = fixture.item(u"admin-user-results"_s);
        QVERIFY(counter);
        QCOMPARE(counter->property("value").toDouble(), 120.0);

        // Replaces the reply of 120 users before the admin changes, so the new admin's first
        // request already finds an empty directory.
        fixture.service.on(u"GET"_s, kUsers, FakeReply::json(200, pageOf(Json::array(), 1, 50, 0)));
        // The refresh makes the app read the changed account, now id 8. Its result is discarded
        // because the effect is checked through the screen.
        fixture.setMe(true, 8);
        static_cast<void>(await(fixture.registry.container->notifier(userMeProvider).refresh()));
        fixture.registry.settle();
        // The old counter has to be gone, not merely show another number. If it lived on, the
        // total would roll down from 120 under the new admin.
        QTRY_VERIFY(!counter);
        // One request per admin: the change of account loads the directory again by itself and
        // does so once.
        QTRY_COMPARE(requests(fixture, kUsers), 2);
        QTRY_VERIFY(fixture.item(u"adminDirectoryEmpty"_s));
        QQuickItem *next = fixture.item(u"admin-user-results"_s);
        QVERIFY(next);
        QCOMPARE(next->property("value").toDouble(), 0.0);
    }

    // A figure in a larger style than its sentence shares the sentence's baseline, not its
    // bottom.
    void aMetricTextStandsOnTheFiguresBaseline()
    {
        AdminScreenFixture fixture({400, 200});
        QVERIFY(fixture.view);
        QQmlComponent component(fixture.view->engine());
        // The component is written inline because no page offers a figure this much larger than
        // its words. The URL gives the text a place to resolve from and a name in error messages.
        component.setData(
            "import QtQuick\nimport Melodeck.Theme\nimport Melodeck.Admin\n"
            "AdminAnimatedMetricText { value: 12; leading: 'All '; trailing: ' songs';"
            " numberStyle: AppTextStyles.with(AppTextStyles.bodySmall, { size: 28 }) }",
            QUrl(u"qrc:/MetricProbe.qml"_s));
        // An object made by create belongs to the caller. It is declared after the fixture, so it
        // is destroyed before the view it is shown in.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *metric = qobject_cast<QQuickItem *>(object.get());
        // Without a parent item in the window the metric would not be polished, and its positions
        // are only read after that polish.
        metric->setParentItem(fixture.view->contentItem());
        QVERIFY(QQuickTest::qWaitForPolish(fixture.view.get()));
        QQuickItem *figure = findItem(metric, u"adminMetricFigure"_s);
        QQuickItem *leading = findItem(metric, u"adminMetricLeading"_s);
        QQuickItem *trailing = findItem(metric, u"adminMetricTrailing"_s);
        QVERIFY(figure && leading && trailing);
        // Makes sure the size of 28 took effect. With a figure as small as the words, equal
        // baselines and equal bottoms would be hard to tell apart and the checks below would prove
        // little.
        QVERIFY(figure->baselineOffset() > 20);
        // An item's baseline offset counts from its own top, so the y position is added to get a
        // line that can be compared between the figure and the words around it.
        const qreal baseline = figure->y() + figure->baselineOffset();
        QCOMPARE(leading->y() + leading->baselineOffset(), baseline);
        QCOMPARE(trailing->y() + trailing->baselineOffset(), baseline);
        // The figure's own descent stays below the words.
        QVERIFY(figure->y() + figure->height() > trailing->y() + trailing->height());
    }

    void aZeroMetricIsDimmedUnlessSortedByIt()
    {
        AdminScreenFixture fixture({1280, 900});
        QVERIFY(fixture.view);
        scriptDirectory(fixture, fixture.registry.clock.now());
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        openDirectory(fixture, u"users"_s, true);
        // User 7 has no songs or songbooks and one set list.
        const auto dimmed = [&](const QString &key) {
            // Gives an invalid variant while the row or the metric is not there, which keeps
            // missing apart from not dimmed. The row is looked up on each call because a reload
            // can replace it.
            QQuickItem *row = fixture.item(u"admin-user-7"_s);
            QQuickItem *metric = row ? findItem(row, u"admin-directory-metric-"_s + key) : nullptr;
            return metric ? QVariant(metric->property("dimmed")) : QVariant();
        };
        QTRY_VERIFY(dimmed(u"songs"_s).isValid());
        QVERIFY(dimmed(u"songs"_s).toBool());
        QVERIFY(!dimmed(u"setlists"_s).toBool());
        AdminDirectoryScreenState *directory = stateIn(fixture);
        // The second argument tells the two menus apart: false applies the sort menu, true the
        // filter menu. The map holds only the values that the sort menu sets.
        directory->applyMenu(directory->captureAdmin(), false,
                             QVariantMap{{u"sort"_s, u"songs"_s}, {u"order"_s, u"desc"_s}});
        // An invalid variant does not equal false, so this also waits through the time in which
        // the row is away for the reload. User 7 still has 0 songs; only the sort makes the figure
        // count.
        QTRY_COMPARE(dimmed(u"songs"_s), QVariant(false));
        // Being sorted by songs frees that one figure, and the other zero in the row stays dimmed.
        QCOMPARE(dimmed(u"songbooks"_s), QVariant(true));
    }

    void quickLettersMakeOneRequestAndAFilterJoinsThem()
    {
        AdminScreenFixture fixture({1280, 800});
        QVERIFY(fixture.view);
        scriptDirectory(fixture, fixture.registry.clock.now());
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        openDirectory(fixture, u"users"_s, true);
        QTRY_VERIFY(fixture.item(u"admin-user-1"_s));
        AdminDirectoryScreenState *directory = stateIn(fixture);
        // Counted from here on, so the checks below speak of added requests and do not depend on
        // how many the opening took.
        const int before = requests(fixture, kUsers);
        // Each text comes 100 ms after the one before, and each starts the wait again. If the
        // first letter's wait ran on, its request would leave within this loop or soon after it.
        for (const QString &text : {u"a"_s, u"an"_s, u"ann"_s, u"anna"_s}) {
            directory->searchChanged(text);
            fixture.pass(100ms);
        }
        // The loop already let 100 ms go by after the last letter, so this makes 299 ms with
        // nothing sent; the single millisecond that follows completes 300 and releases the one
        // request.
        fixture.pass(199ms);
        QCOMPARE(requests(fixture, kUsers), before);
        fixture.pass(1ms);
        QTRY_COMPARE(requests(fixture, kUsers), before + 1);
        QCOMPARE(lastQuery(fixture, kUsers).queryItemValue(u"search"_s), u"anna"_s);

        // A filter chosen while the search waits carries both, in one request.
        directory->searchChanged(u" bob "_s);
        fixture.pass(100ms);
        // Starts from the current selection and changes one entry, because applying the menu sets
        // the whole selection and not just the difference.
        QVariantMap selection = directory->menuSelection();
        selection.insert(u"platform"_s, u"ANDROID"_s);
        directory->applyMenu(directory->captureAdmin(), true, selection);
        QTRY_COMPARE(requests(fixture, kUsers), before + 2);
        // Longer than the 300 ms debounce: the search that was waiting when the filter was applied
        // has gone out with it and must not be sent a second time.
        fixture.pass(400ms);
        QCOMPARE(requests(fixture, kUsers), before + 2);
        const QUrlQuery sent = lastQuery(fixture, kUsers);
        // The spaces around the typed name are trimmed before it is sent.
        QCOMPARE(sent.queryItemValue(u"search"_s), u"bob"_s);
        QCOMPARE(sent.queryItemValue(u"platform"_s), u"ANDROID"_s);
        QTRY_VERIFY(fixture.item(u"admin-user-filter-platform"_s));

        // The filter reset keeps the sort.
        directory->applyMenu(directory->captureAdmin(), false,
                             QVariantMap{{u"sort"_s, u"songs"_s}, {u"order"_s, u"desc"_s}});
        QTRY_COMPARE(requests(fixture, kUsers), before + 3);
        // With true the filters are emptied and the sort by songs is kept; with false the sort
        // goes back to the directory's default, last activity.
        const QVariantMap reset = directory->menuReset(true);
        QCOMPARE(reset.value(u"sort"_s).toString(), u"songs"_s);
        QCOMPARE(reset.value(u"platform"_s).toString(), QString());
        QCOMPARE(directory->menuReset(false).value(u"sort"_s).toString(), u"last_active"_s);
        // Removing the chip reloads from page 1 without the filter.
        const int beforeRemoval = requests(fixture, kUsers);
        directory->removeFilter(u"admin-user-filter-platform"_s);
        QTRY_COMPARE(requests(fixture, kUsers), beforeRemoval + 1);
        // The parameter is left out altogether when there is no filter, not sent with an empty
        // value.
        QVERIFY(!lastQuery(fixture, kUsers).hasQueryItem(u"platform"_s));
        QCOMPARE(lastQuery(fixture, kUsers).queryItemValue(u"page"_s), u"1"_s);
    }

    void nearTheEndOnePageLoadsAndNoneWhileAnErrorShows()
    {
        AdminScreenFixture fixture({1280, 800});
        QVERIFY(fixture.view);
        scriptDirectory(fixture, fixture.registry.clock.now());
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        openDirectory(fixture, u"users"_s, true);
        QTRY_VERIFY(fixture.item(u"admin-user-1"_s));
        AdminDirectoryScreenState *directory = stateIn(fixture);
        // The first page is the one request so far; the counts of 2 further down are this one plus
        // a single attempt at the second page.
        QCOMPARE(requests(fixture, kUsers), 1);
        // The argument is the distance that is left to the end of the list: at 600 nothing is
        // loaded yet, at 300 the next page is asked for.
        directory->scrolled(600);
        fixture.pass(10ms);
        QCOMPARE(requests(fixture, kUsers), 1);
        // Leaves the second page unanswered, so that the next two scrolls arrive while its request
        // is still open and can be seen to add none.
        fixture.service.on(u"GET"_s, kUsers, FakeReply::noAnswer());
        directory->scrolled(300);
        directory->scrolled(200);
        directory->scrolled(100);
        QTRY_COMPARE(fixture.service.openHeld(), 1);
        fixture.pass(10ms);
        QCOMPARE(requests(fixture, kUsers), 2);
        fixture.service.releaseHeld(FakeReply::json(500, Json{{"code", "BOOM"}}));
        QTRY_VERIFY(directory->hasError());
        // Nearer to the end than before, yet no request follows while the error shows. Otherwise a
        // failing service would be asked again with each movement of the list.
        directory->scrolled(10);
        fixture.pass(10ms);
        QCOMPARE(requests(fixture, kUsers), 2);
        QTRY_VERIFY(fixture.item(u"adminLoadError"_s));
    }

    // A filter applied far down the list starts the new query at the top without asking the
    // list for a row it was making among the rows of the old query, which are gone by then.
    void aFilterFarDownStartsAtTheTopWithoutStaleRows()
    {
        // Turns a matching warning from Qt's delegate model into a failure. Such a message is a
        // log line and leaves the screen looking right, so no check on the items would notice it.
        QTest::failOnWarning(QRegularExpression(u"DelegateModel"_s));
        AdminScreenFixture fixture({1280, 800});
        QVERIFY(fixture.view);
        scriptDirectory(fixture, fixture.registry.clock.now());
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        openDirectory(fixture, u"users"_s, true);
        QTRY_VERIFY(fixture.item(u"admin-user-1"_s));
        AdminDirectoryScreenState *directory = stateIn(fixture);
        QQuickItem *list = fixture.item(u"admin-user-list"_s);
        QVERIFY(list);
        // The list's top need not be at 0, so distances are measured from where it stands now.
        const qreal start = list->property("contentY").toReal();
        // From here on neither the next page nor the filtered query is answered. The list
        // therefore stays empty after the filter, and the moment between the two queries can be
        // examined at leisure.
        fixture.service.on(u"GET"_s, kUsers, FakeReply::noAnswer());
        list->setProperty("contentY", start + 3000);
        QTRY_VERIFY(fixture.item(u"admin-user-30"_s));
        QVariantMap selection = directory->menuSelection();
        selection.insert(u"platform"_s, u"IOS"_s);
        directory->applyMenu(directory->captureAdmin(), true, selection);
        // The old rows leave as soon as the filter is applied, without waiting for the new query's
        // reply.
        QTRY_COMPARE(list->property("count").toInt(), 0);
        fixture.pass(100ms);
        // The top of a list view is its origin, which moves as rows are removed and sizes
        // estimated anew; comparing with 0 would be wrong after a long scroll.
        QTRY_COMPARE(list->property("contentY").toReal(), list->property("originY").toReal());
        QVERIFY(!fixture.item(u"admin-user-30"_s));
    }

    void openedFromADeletedOrganisation()
    {
        AdminScreenFixture fixture({1280, 800});
        QVERIFY(fixture.view);
        scriptDirectory(fixture, fixture.registry.clock.now());
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        openDirectory(fixture, u"organizations"_s, true, u"Ensemble 3"_s, u"deleted"_s);
        // A single request: the presets are part of the first query and are not applied after an
        // unfiltered one.
        QTRY_COMPARE(requests(fixture, kOrganizations), 1);
        // The whole query is compared as text, so the order of the parameters and the default sort
        // of organisations, newest created first, are fixed here too. Full decoding keeps the
        // space in the name readable.
        QCOMPARE(
            lastQuery(fixture, kOrganizations).toString(QUrl::FullyDecoded),
            u"page=1&page_size=50&sort=created_at&order=desc&search=Ensemble 3&status=deleted"_s);
        QTRY_VERIFY(fixture.item(u"admin-organization-filter-status"_s));
        QQuickItem *search = fixture.item(u"admin-directory-search"_s);
        QVERIFY(search);
        // The search field shows the preset name, so the user can see and edit what limits the
        // list.
        QCOMPARE(search->property("text").toString(), u"Ensemble 3"_s);
        fixture.pass();
        saveScreenshot(fixture.view->grabWindow(), u"admin-directory-organizations-chips.png"_s);
    }

    void onPhonesTheSortChipComesFirst()
    {
        AdminScreenFixture fixture({420, 860});
        QVERIFY(fixture.view);
        scriptDirectory(fixture, fixture.registry.clock.now());
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        openDirectory(fixture, u"users"_s, false);
        QTRY_VERIFY(fixture.item(u"admin-directory-sort"_s));
        // The sort control has another name on phones, and only one of the two may exist at a
        // time.
        QVERIFY(!fixture.item(u"admin-user-sort"_s));
        AdminDirectoryScreenState *directory = stateIn(fixture);
        QVariantMap selection = directory->menuSelection();
        selection.insert(u"activity"_s, u"7"_s);
        directory->applyMenu(directory->captureAdmin(), true, selection);
        QTRY_VERIFY(fixture.item(u"admin-user-filter-activity"_s));
        QQuickItem *sortChip = fixture.item(u"admin-directory-sort"_s);
        QQuickItem *activity = fixture.item(u"admin-user-filter-activity"_s);
        // Compared in scene coordinates, because an x position counts from the item's own parent
        // and the two chips need not share one.
        QVERIFY(sortChip->mapToScene({0, 0}).x() < activity->mapToScene({0, 0}).x());
        fixture.pass();
        QVERIFY(waitUntilSettled(*fixture.view));
        saveScreenshot(fixture.view->grabWindow(), u"admin-directory-users-phone-chips.png"_s);
        // The phone's sort menu is a dialog.
        QMetaObject::invokeMethod(sortChip, "clicked");
        QTRY_VERIFY(fixture.item(u"directoryFiltersDialog"_s));
        fixture.pass();
        QVERIFY(waitUntilSettled(*fixture.view));
        saveScreenshot(fixture.view->grabWindow(),
                       u"admin-directory-users-phone-sort-dialog.png"_s);
        // The filters dialog holds the version field above the sections.
        QMetaObject::invokeMethod(fixture.item(u"directoryFiltersDialog"_s), "close",
                                  Q_ARG(QVariant, QVariant()));
        QTRY_VERIFY(!fixture.item(u"directoryFiltersDialog"_s));
        QQuickItem *filters = fixture.item(u"admin-user-filters"_s);
        // A real mouse click goes to a position, so the button has to stop moving first; the sort
        // chip above was triggered by its signal and did not need that.
        QVERIFY(filters && waitUntilStill(filters));
        QTest::mouseClick(fixture.view.get(), Qt::LeftButton, {}, centreOf(filters));
        QTRY_VERIFY(fixture.item(u"directoryFiltersDialog"_s));
        QVERIFY(fixture.item(u"admin-directory-version"_s));
        fixture.pass();
        QVERIFY(waitUntilSettled(*fixture.view));
        saveScreenshot(fixture.view->grabWindow(),
                       u"admin-directory-users-phone-filters-dialog.png"_s);
    }

    // A row's label and date join as the language writes them: French puts a no-break space
    // before the colon.
    void aLabelAndItsDateJoinAsTheLanguageWritesThem()
    {
        // Set before the fixture is built, so the page is French from its first text on.
        Translator::instance().setLocale(AppLocale::fromTag(u"fr"_s));
        AdminScreenFixture fixture({420, 860});
        QVERIFY(fixture.view);
        scriptDirectory(fixture, fixture.registry.clock.now());
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        openDirectory(fixture, u"users"_s, false);
        QStringList joined;
        QStringList english;
        // Empties both lists on each attempt, since the retry macro calls it until French texts
        // appear and leftovers from an earlier attempt would be counted again.
        const auto look = [&] {
            joined.clear();
            english.clear();
            test::visitItems(fixture.view->contentItem(), [&](QQuickItem *item) {
                // Items that are not visible texts give an empty string, which matches neither
                // pattern below.
                const QString text = item->inherits("QQuickText") && item->isVisible()
                                         ? item->property("text").toString()
                                         : QString();
                if (text.contains(u"\u00a0: "_s))
                    joined.append(text);
                else if (text.contains(QRegularExpression(u"\\p{L}: "_s)))
                    english.append(text);
            });
            return !joined.isEmpty();
        };
        QTRY_VERIFY(look());
        // The texts are already collected, so the switch back cannot change the outcome.
        Translator::instance().setLocale(AppLocale::english());
        // A letter directly followed by a colon and a space marks a join in the English manner.
        // Joining the finds prints the offending texts if there are any.
        QCOMPARE(english.join(u"\n"_s), QString());
    }

    // On a phone's dashboard the users' list scrolls the page header away, pins the tabs at
    // the top and keeps its floating controls below them: they slide away while the list
    // scrolls down and come back as soon as it scrolls up.
    void theFloatingControlsStayBelowThePinnedTabs()
    {
        AdminScreenFixture fixture({420, 860});
        QVERIFY(fixture.view);
        scriptDirectory(fixture, fixture.registry.clock.now());
        // The dashboard opens on its overview, so that section needs its figures and its curves
        // before the users' section can be chosen. The curves are built for the metric and the
        // number of days each request names.
        fixture.service.on(u"GET"_s, u"/admin/stats/overview"_s,
                           FakeReply::json(200, envelope(adminOverviewJson())));
        fixture.service.on(
            u"GET"_s, u"/admin/stats/timeseries"_s, [](const RecordedRequest &request) {
                return FakeReply::json(200, envelope(adminSeriesJson(
                                                request.query.queryItemValue(u"metric"_s),
                                                request.query.queryItemValue(u"days"_s).toInt())));
            });
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        fixture.openDashboard(false);
        QTRY_VERIFY(fixture.item(u"adminOverviewColumn"_s));
        QVERIFY(waitUntilStill(fixture.item(u"adminOverviewColumn"_s)));
        QQuickItem *tabs = fixture.item(u"admin-navigation-tabs"_s);
        QVERIFY(tabs);
        QMetaObject::invokeMethod(tabs, "sectionSelected", Q_ARG(QString, u"users"_s));
        QTRY_VERIFY(fixture.item(u"admin-user-1"_s));
        fixture.pass();
        QQuickItem *list = fixture.item(u"admin-user-list"_s);
        QQuickItem *controls = fixture.item(u"adminDirectoryControls"_s);
        QVERIFY(list && controls);
        // Positions are taken in the list's own frame, where 0 is its upper edge on the screen.
        // They therefore change as the content scrolls, while the list itself stays in place.
        const auto top = [&](QQuickItem *item) { return item->mapToItem(list, {0, 0}).y(); };
        const double tabsHeight = tabs->height();
        // Offsets count from the list's origin, so 0 means the very top. The positions are read
        // only after a polish, as they are settled there. A failed check in here is recorded but
        // leaves only the lambda.
        const auto scrollTo = [&](double offset) {
            list->setProperty("contentY", list->property("originY").toDouble() + offset);
            QVERIFY(QQuickTest::qWaitForPolish(fixture.view.get()));
        };
        // At the top: the page header, the tabs under it, the controls under them.
        const double headerHeight = top(tabs);
        // Guards the checks that follow: with a header of no height, scrolling by half of it would
        // move nothing and they would pass without testing anything.
        QVERIFY(headerHeight > 40);
        QCOMPARE(top(controls), headerHeight + tabsHeight);
        // Halfway through the header everything still scrolls together, so the tabs and the
        // controls have both moved up by the same half.
        scrollTo(headerHeight / 2);
        QCOMPARE(top(tabs), headerHeight / 2);
        QCOMPARE(top(controls), headerHeight / 2 + tabsHeight);
        // The tabs reach the top and stay; the controls stay under them until their own
        // place has passed under the tabs, then slide away.
        scrollTo(headerHeight + tabsHeight);
        QCOMPARE(top(tabs), 0.0);
        QCOMPARE(top(controls), tabsHeight);
        // 30 pixels past the point where the controls touched the tabs, they are 30 pixels behind
        // them: they leave at the speed of the list.
        scrollTo(headerHeight + tabsHeight + 30);
        QCOMPARE(top(controls), tabsHeight - 30);
        scrollTo(1500);
        QCOMPARE(top(tabs), 0.0);
        // The lower edge of the controls is at or above the lower edge of the tabs, so nothing of
        // them shows below.
        QVERIFY(top(controls) + controls->height() <= tabsHeight);
        // Scrolling back up brings them in under the tabs, however far down the list is.
        const auto scrollBy = [&](double distance) {
            // Moves from the present position and not from the origin, which may have shifted
            // since the long scroll.
            list->setProperty("contentY", list->property("contentY").toDouble() + distance);
            QVERIFY(QQuickTest::qWaitForPolish(fixture.view.get()));
        };
        // They come in by as much as the list moved, whatever its origin does meanwhile.
        const double slidOut = std::min(tabsHeight - top(controls), controls->height());
        scrollBy(-40);
        // Counted from just out of sight, and not from however far they had scrolled away: the
        // hidden distance is capped at the controls' height, so 40 pixels of scrolling up uncover
        // 40 pixels of them.
        QCOMPARE(top(controls), tabsHeight - slidOut + 40);
        // Far more than what is still hidden. The controls stop under the tabs instead of
        // following the list further down.
        scrollBy(-400);
        QCOMPARE(top(controls), tabsHeight);
        QCOMPARE(top(tabs), 0.0);
        fixture.pass();
        QVERIFY(waitUntilSettled(*fixture.view));
        saveScreenshot(fixture.view->grabWindow(), u"admin-directory-users-phone-floating.png"_s);
    }

    // A pull on the user's page turns until the detail it asked for again is in.
    void aPullWaitsForTheDetail()
    {
        AdminScreenFixture fixture({1280, 1000});
        QVERIFY(fixture.view);
        scriptDirectory(fixture, fixture.registry.clock.now());
        Json detail = userDetailOf(4, fixture.registry.clock.now());
        Json refreshed = detail;
        refreshed["recordings_uploaded"] = 3;
        // The first reply serves the opening of the page, the second the pull. They differ in one
        // count, 2 against 3 recordings, and the delay keeps the second open long enough for the
        // turning indicator to be observed.
        fixture.service.onSequence(u"GET"_s, u"/admin/stats/users/4"_s,
                                   {FakeReply::json(200, envelope(detail)),
                                    FakeReply::json(200, envelope(refreshed)).after(400ms)});
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        openDirectory(fixture, u"users"_s, true);
        QTRY_VERIFY(fixture.item(u"admin-user-4"_s));
        // 3 is the row of user 4, as rows count from 0 and the users are listed from id 1.
        stateIn(fixture)->openUser(fixture.item(u"admin-user-4"_s), 3, true);
        QTRY_VERIFY(fixture.item(u"adminUserDetailScreen"_s));
        auto *state =
            fixture.item(u"adminUserDetailScreen"_s)->findChild<AdminUserDetailScreenState *>();
        QTRY_VERIFY(state->hasDetail());
        QQuickItem *scroller = fixture.item(u"adminUserScroller"_s);
        // The pull is made of pointer positions, so the page's entrance has to be over before it
        // starts.
        QVERIFY(scroller && waitUntilStill(scroller));
        QVERIFY(pullDown(fixture.view.get(), scroller));
        QTRY_VERIFY(scroller->property("refreshing").toBool());
        QTRY_VERIFY(!scroller->property("refreshing").toBool());
        // Read without waiting: the new figure must be there the moment the indicator stops. An
        // indicator that ended with the request's start would still find 2 here.
        QCOMPARE(state->counts().value(u"recordings_uploaded"_s).toInt(), 3);
        fixture.pass();
    }

    void userDetail_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::newRow("loading") << u"loading"_s;
        QTest::newRow("loaded") << u"loaded"_s;
        QTest::newRow("not found") << u"not found"_s;
        QTest::newRow("failed refresh") << u"failed refresh"_s;
    }

    void userDetail()
    {
        QFETCH(QString, reply);
        AdminScreenFixture fixture({1280, 1000});
        QVERIFY(fixture.view);
        scriptDirectory(fixture, fixture.registry.clock.now());
        const Json detail = userDetailOf(4, fixture.registry.clock.now());
        const QString path = u"/admin/stats/users/4"_s;
        // Loaded and failed refresh share the last branch. Both open with the full detail, and the
        // 500 that follows it is used up only by the one that refreshes.
        if (reply == u"loading"_s)
            fixture.service.on(u"GET"_s, path, FakeReply::noAnswer());
        else if (reply == u"not found"_s)
            fixture.service.on(
                u"GET"_s, path,
                FakeReply::json(404, Json{{"code", "ADMIN_USER_NOT_FOUND"}, {"detail", "gone"}}));
        else
            fixture.service.onSequence(u"GET"_s, path,
                                       {FakeReply::json(200, envelope(detail)),
                                        FakeReply::json(500, Json{{"code", "BOOM"}})});
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        openDirectory(fixture, u"users"_s, true);
        QTRY_VERIFY(fixture.item(u"admin-user-4"_s));
        AdminDirectoryScreenState *directory = stateIn(fixture);
        directory->openUser(fixture.item(u"admin-user-4"_s), 3, true);
        QTRY_VERIFY(fixture.item(u"adminUserDetailScreen"_s));
        auto *state =
            fixture.item(u"adminUserDetailScreen"_s)->findChild<AdminUserDetailScreenState *>();
        QVERIFY(state);
        if (reply == u"loading"_s) {
            // The row's header and counts at once; recordings and storage wait.
            QCOMPARE(state->title(), u"User 4"_s);
            // Both figures come from the row the page was opened with: user 4 has 5 songs there,
            // and recordings are not part of a row.
            QCOMPARE(state->counts().value(u"songs"_s).toInt(), 5);
            QCOMPARE(state->counts().value(u"recordings_uploaded"_s).toInt(), 0);
            // What only the detail knows shimmers: one identity, three devices, the events.
            QVERIFY(state->identities().isNull());
            QTRY_VERIFY(fixture.item(u"admin-user-identity-0"_s));
            QVERIFY(!fixture.item(u"admin-user-identity-1"_s));
            QCOMPARE(countVisible(fixture.view->contentItem(), u"admin-user-device"_s), 3);
            QVERIFY(!fixture.item(u"adminUserOlderDevices"_s));
            QVERIFY(state->latestActivity().first().toMap().value(u"value"_s).isNull());
            // Two placeholder organisation rows, which open nothing.
            QCOMPARE(
                countVisible(fixture.view->contentItem(), u"admin-user-organization-placeholder"_s),
                2);
            // Remembered before the click: a page opened by a placeholder would add to the depth,
            // and a directory would ask for organisations as well.
            const int depth = fixture.depth();
            QMetaObject::invokeMethod(fixture.item(u"admin-user-organization-placeholder"_s),
                                      "clicked");
            fixture.registry.settle();
            QCOMPARE(fixture.depth(), depth);
            QCOMPARE(requests(fixture, kOrganizations), 0);
            // The row's installation is known at once.
            QCOMPARE(state->appClients().toList().size(), 1);
        } else if (reply == u"not found"_s) {
            // This error code gets a view of its own in place of the content, although the row's
            // figures are known and could still be drawn.
            QTRY_VERIFY(fixture.item(u"adminUserNotFound"_s));
            QVERIFY(!fixture.item(u"adminUserContent"_s));
        } else {
            QTRY_VERIFY(state->hasDetail());
            QCOMPARE(state->counts().value(u"recordings_uploaded"_s).toInt(), 2);
            // 1536 bytes come out as 1.5 of the first unit above bytes, for which the page writes
            // the letter and a B.
            QCOMPARE(state->storage().value(u"unit"_s).toString(), u"KB"_s);
            QCOMPARE(state->latestActivity().first().toMap().value(u"label"_s).toString(),
                     u"Last live session"_s);
            // Bars at a half, full and empty of the largest count.
            QList<double> fractions;
            for (const QVariant &bar : state->activityBars())
                fractions.append(bar.toMap().value(u"fraction"_s).toDouble());
            // The counts behind the bars are 2, 4 and 0, divided by the largest, 4.
            QCOMPARE(fractions, (QList<double>{0.5, 1.0, 0.0}));
            // An identity without an email shows a dash, so its line is not left blank.
            QCOMPARE(state->identities().toList().first().toMap().value(u"email"_s).toString(),
                     u"—"_s);
            // Five devices: the three newest, then a closed disclosure of the other two.
            QTRY_COMPARE(countVisible(fixture.view->contentItem(), u"admin-user-device"_s), 3);
            QVERIFY(fixture.item(u"adminUserOlderDevices"_s));
            QVERIFY(!state->olderDevicesOpen());
            QQuickItem *toggle = fixture.item(u"adminUserOlderDevicesToggle"_s);
            QCOMPARE(fixture.item(u"adminUserOlderDevicesTitle"_s)->property("text").toString(),
                     u"Older registrations (2)"_s);
            QMetaObject::invokeMethod(toggle, "clicked");
            QTRY_COMPARE(countVisible(fixture.view->contentItem(), u"admin-user-device"_s), 5);
            QVERIFY(state->olderDevicesOpen());
            // Both Windows installations open together; the iOS one stays closed.
            state->toggleClient(u"WINDOWS"_s);
            QTRY_VERIFY(fixture.item(u"admin-user-app-client-facts-0"_s));
            QVERIFY(fixture.item(u"admin-user-app-client-facts-2"_s));
            QVERIFY(!fixture.item(u"admin-user-app-client-facts-1"_s));
            state->toggleClient(u"WINDOWS"_s);
            QTRY_VERIFY(!fixture.item(u"admin-user-app-client-facts-0"_s));
            // Opened again after the check that it closes, so that the screenshots show the facts
            // of both installations.
            state->toggleClient(u"WINDOWS"_s);
            if (reply == u"failed refresh"_s) {
                // Takes the second reply of the sequence, the 500.
                state->refresh();
                QTRY_VERIFY(fixture.item(u"adminLoadError"_s));
                // A failed refresh keeps what was loaded under the error.
                QVERIFY(fixture.item(u"adminUserContent"_s));
                QVERIFY(state->hasDetail());
            }
        }
        fixture.pass();
        QVERIFY(waitUntilSettled(*fixture.view));
        saveScreenshot(fixture.view->grabWindow(),
                       u"admin-user-detail-%1.png"_s.arg(QString(reply).replace(u' ', u'-')));
        if (reply == u"loaded"_s) {
            QQuickItem *scroller = fixture.item(u"adminUserScroller"_s);
            // The largest scroll position: the content's height less the part that is in view at
            // once.
            scroller->setProperty("contentY", scroller->property("contentHeight").toDouble() -
                                                  scroller->height());
            QVERIFY(QQuickTest::qWaitForPolish(fixture.view.get()));
            saveScreenshot(fixture.view->grabWindow(), u"admin-user-detail-loaded-devices.png"_s);
            // Back to the top, so the page is in its opening position before the organisation is
            // chosen.
            scroller->setProperty("contentY", 0);
            QVERIFY(QQuickTest::qWaitForPolish(fixture.view.get()));
            // A deleted organisation opens the directory with its name and the status chip.
            QQuickItem *organization = fixture.item(u"admin-user-organization-0"_s);
            QVERIFY(organization);
            QMetaObject::invokeMethod(organization, "clicked");
            QTRY_VERIFY(fixture.item(u"admin-organization-filter-status"_s));
            // The directory asks once, already with the organisation's name as its search.
            QTRY_COMPARE(requests(fixture, kOrganizations), 1);
            QCOMPARE(lastQuery(fixture, kOrganizations).queryItemValue(u"search"_s),
                     u"Old Choir"_s);
        }
        fixture.service.releaseHeld();
    }

    // The compact page: the dates in two columns of their own, a lone last identity across
    // the row, and the storage unit's letter fading in while its room widens.
    void theCompactDetailsLayout()
    {
        AdminScreenFixture fixture({800, 1400});
        QVERIFY(fixture.view);
        // The page is pushed straight from the navigator here, without a directory and so without
        // a row to borrow from. Before the reply it knows only the user id, which is why the
        // storage starts at zero bytes.
        Json detail = userDetailOf(4, fixture.registry.clock.now());
        Json identity = detail["identities"][0];
        // The one identity three times over: an odd number in two columns leaves a last one
        // without a neighbour. The copy is taken first, as the assignment replaces the list it
        // comes from.
        detail["identities"] = Json::array({identity, identity, identity});
        fixture.service.on(u"GET"_s, u"/admin/stats/users/4"_s, FakeReply::noAnswer());
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        const auto navigator = fixture.registry.container->read(rootNavigatorProvider);
        navigator->push(navigator->navigator(), adminScreenUrl(u"AdminUserDetailScreen"_s),
                        {{u"userId"_s, 4}, {u"workspaceLayout"_s, false}}, u"admin/users/4"_s);
        QTRY_VERIFY(fixture.item(u"adminUserDates"_s));
        fixture.pass();
        QVERIFY(!fixture.item(u"adminUserInlineDates"_s));
        QQuickItem *created = fixture.item(u"adminUserCreatedAt"_s);
        QQuickItem *lastActive = fixture.item(u"adminUserLastActive"_s);
        QVERIFY(created && lastActive);
        QCOMPARE(created->y(), lastActive->y());
        // The second column begins 20 pixels after the end of the first.
        QCOMPARE(lastActive->x(), created->x() + created->width() + 20);
        QQuickItem *unit = fixture.item(u"adminUserStorageUnit"_s);
        QQuickItem *letter = fixture.item(u"adminUserStorageLetter"_s);
        QVERIFY(unit && letter);
        // Zero bytes have no unit letter, so no room is kept for one.
        QCOMPARE(unit->width(), 0.0);

        fixture.service.releaseHeld(FakeReply::json(200, envelope(detail)));
        auto *state =
            fixture.item(u"adminUserDetailScreen"_s)->findChild<AdminUserDetailScreenState *>();
        QTRY_VERIFY(state->hasDetail());
        // Bytes turn to kilobytes: "K" fades in as its room opens, on the registry's clock.
        QCOMPARE(letter->property("text").toString(), u"K"_s);
        // Read before the registry's clock has moved: the text is already the new letter, while
        // its opacity and its room are still at the start.
        QCOMPARE(letter->opacity(), 0.0);
        QCOMPARE(unit->width(), 0.0);
        fixture.registry.settle();
        // The clock is moved by hand to stop in the middle of the animation. The bounds of 0.3 and
        // 0.7 leave room for the easing curve, so the checks ask only that both are well on their
        // way together.
        fixture.registry.clock.advance(128ms);
        const double full = letter->implicitWidth();
        QVERIFY(letter->opacity() > 0.3 && letter->opacity() < 0.7);
        QVERIFY(unit->width() > 0.3 * full && unit->width() < 0.7 * full);
        // 328 ms in all, by which time the animation has ended.
        fixture.pass(200ms);
        QCOMPARE(letter->opacity(), 1.0);
        QCOMPARE(unit->width(), full);

        // Three identities in two columns: the third has the row to itself.
        QQuickItem *grid = fixture.item(u"adminUserIdentityGrid"_s);
        QTRY_VERIFY(fixture.item(u"admin-user-identity-2"_s));
        QQuickItem *first = fixture.item(u"admin-user-identity-0"_s);
        QQuickItem *last = fixture.item(u"admin-user-identity-2"_s);
        // The two columns share what a gap of 32 leaves: a grid 732 wide would give 350 to each.
        QCOMPARE(first->width(), (grid->width() - 32) / 2);
        QCOMPARE(last->width(), grid->width());
        QCOMPARE(last->x(), 0.0);
        QVERIFY(last->y() > first->y());
        // The page's push runs on real time.
        QVERIFY(waitUntilSettled(*fixture.view));
        fixture.pass();
        saveScreenshot(fixture.view->grabWindow(), u"admin-user-detail-compact.png"_s);
        QQuickItem *scroller = fixture.item(u"adminUserScroller"_s);
        // Brings the grid to 200 pixels below the upper edge. Its position is taken within the
        // scrolled content, so it does not depend on how far the page is scrolled at the time.
        scroller->setProperty(
            "contentY",
            grid->mapToItem(scroller->property("contentItem").value<QQuickItem *>(), QPointF(0, 0))
                    .y() -
                200);
        QVERIFY(QQuickTest::qWaitForPolish(fixture.view.get()));
        saveScreenshot(fixture.view->grabWindow(), u"admin-user-detail-compact-identities.png"_s);
    }

    void enterInTheVersionFieldAppliesTheWholeSelection()
    {
        AdminScreenFixture fixture({1280, 900});
        QVERIFY(fixture.view);
        scriptDirectory(fixture, fixture.registry.clock.now());
        QCOMPARE(fixture.loadAdmin(), std::optional<qint64>(7));
        openDirectory(fixture, u"users"_s, true);
        QTRY_VERIFY(fixture.item(u"admin-user-1"_s));
        // The page's push has ended: a navigator that moves takes no input.
        fixture.pass();
        QQuickItem *filters = fixture.item(u"admin-user-filters"_s);
        QVERIFY(filters);
        QVERIFY(waitUntilStill(filters));
        QQuickItem *button = nullptr;
        // The button has no object name to look for, so it is found by its class. A type written
        // in QML gets a generated suffix on its class name, hence the comparison of the beginning
        // only.
        for (QQuickItem *child : filters->childItems()) {
            if (QString::fromLatin1(child->metaObject()->className())
                    .startsWith(u"WorkspaceHeaderFilterButton"_s))
                button = child;
        }
        QVERIFY(button);
        QMetaObject::invokeMethod(button, "clicked");
        QTRY_VERIFY(fixture.item(u"admin-directory-version"_s));
        fixture.pass();
        QVERIFY(waitUntilSettled(*fixture.view));
        saveScreenshot(fixture.view->grabWindow(), u"admin-directory-users-filter-menu.png"_s);
        // Android among the application platforms, then a version and Enter.
        QQuickItem *android = nullptr;
        // The walk cannot be stopped early, so the first visible match is kept and later ones are
        // ignored. Items without such a property give an empty text and fall through.
        visitItems(fixture.view->contentItem(), [&](QQuickItem *item) {
            if (!android && item->property("labelText").toString() == u"Android"_s &&
                item->isVisible())
                android = item;
        });
        QVERIFY(android);
        QTest::mouseClick(fixture.view.get(), Qt::LeftButton, {}, centreOf(android));
        QQuickItem *version = fixture.item(u"admin-directory-version"_s);
        // The field wraps the item that takes the typing, and the focus has to go to that inner
        // one for the key presses below to arrive.
        QQuickItem *input = version->property("input").value<QQuickItem *>();
        QVERIFY(input);
        input->forceActiveFocus();
        // The byte array leaves out the literal's terminating zero, which a loop over the literal
        // itself would send as a key. The leading space is typed on purpose: the version is sent
        // without it.
        for (const char key : QByteArray(" 1.6.0"))
            QTest::keyClick(fixture.view.get(), key);
        // Counted after the platform was clicked and the version typed, so the one added request
        // is the work of Enter alone and has to carry both values.
        const int before = requests(fixture, kUsers);
        QTest::keyClick(fixture.view.get(), Qt::Key_Return);
        QTRY_COMPARE(requests(fixture, kUsers), before + 1);
        const QUrlQuery sent = lastQuery(fixture, kUsers);
        QCOMPARE(sent.queryItemValue(u"app_platform"_s), u"ANDROID"_s);
        QCOMPARE(sent.queryItemValue(u"app_version"_s), u"1.6.0"_s);
        fixture.pass();
    }
};

// Supplies the main function and the application object. The moc output is included by hand
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(AdminDirectoryScreensTest)
#include "test_admin_directory_screens.moc"
