// The notification records and the inbox resource: how a notification and a preference
// read, the type rules and labels, and the requests the repository sends.
#include "../features/library/library_fixture.h"

#include "localization/translator.h"
#include "notifications/data/notification_repository.h"
#include "notifications/domain/notification_preference.h"
#include "notifications/domain/notification_response.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

// Lets the data tables hold JSON columns. It must come before the first addColumn or QFETCH of
// that type.
Q_DECLARE_METATYPE(nlohmann::ordered_json)

namespace {

// The moment handed to the parser as "now". A fixed value lets the rows state exactly which
// creation time a notification gets when its own is absent or unreadable.
const QDateTime parsedAt(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);

NotificationResponse read(const Json &json)
{
    return NotificationResponse::fromJson(json, parsedAt);
}

} // namespace

// The first tests read JSON straight into records with no service involved. The last one sends
// requests through the repository to the fake service and checks both what was sent and how the
// reply reads.
class NotificationRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row changes one detail of the JSON and states all five fields, so the values used for
    // absent keys are checked along the way: id 0, type GENERAL, an empty message, unread, and the
    // parse time.
    void fields_data()
    {
        QTest::addColumn<Json>("json");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("isRead");
        QTest::addColumn<QDateTime>("createdAt");

        // A month before the parse time, so a date that was read cannot be mistaken for the
        // fallback.
        const QDateTime created(QDate(2026, 2, 1), QTime(8, 0), Qt::UTC);
        QTest::newRow("id as text") << Json{{"id", "17"}, {"type", "SONG_CREATED"}} << qint64(17)
                                    << u"SONG_CREATED"_s << QString() << false << parsedAt;
        // A real number is not taken as an id, even without a fraction: 17.0 gives 0. Tap
        // destinations are more lenient and cut 12.9 down to 12.
        QTest::newRow("id as real")
            << Json{{"id", 17.0}} << qint64(0) << u"GENERAL"_s << QString() << false << parsedAt;
        // The text must be a number as a whole. The leading 17 of "17a" is not used.
        QTest::newRow("id as other text")
            << Json{{"id", "17a"}} << qint64(0) << u"GENERAL"_s << QString() << false << parsedAt;
        // Blank text counts as absent under both type keys, so the general type remains.
        QTest::newRow("blank type") << Json{{"id", 1}, {"notification_type", "  "}, {"type", " "}}
                                    << qint64(1) << u"GENERAL"_s << QString() << false << parsedAt;
        // The case must survive, because the type rules tested further down tell "org_invited"
        // from "ORG_INVITED".
        QTest::newRow("type trimmed, case kept")
            << Json{{"id", 1}, {"notification_type", " org_invited "}} << qint64(1)
            << u"org_invited"_s << QString() << false << parsedAt;
        QTest::newRow("second type key") << Json{{"id", 1}, {"type", "ORG_RENAMED"}} << qint64(1)
                                         << u"ORG_RENAMED"_s << QString() << false << parsedAt;
        // A blank message is passed over and the body comes next, trimmed. The description is not
        // reached.
        QTest::newRow("message from body")
            << Json{{"id", 2}, {"message", " "}, {"body", " Hello "}, {"description", "x"}}
            << qint64(2) << u"GENERAL"_s << u"Hello"_s << false << parsedAt;
        // A time of reading outweighs the flag: the notification is read although is_read says
        // false.
        QTest::newRow("read by read_at")
            << Json{{"id", 3}, {"is_read", false}, {"read_at", "2026-02-01T08:00:00Z"}} << qint64(3)
            << u"GENERAL"_s << QString() << true << parsedAt;
        // Only a JSON true sets the flag. Neither the text "true" nor the number 1 in the next row
        // does.
        QTest::newRow("is_read as text") << Json{{"id", 4}, {"is_read", "true"}} << qint64(4)
                                         << u"GENERAL"_s << QString() << false << parsedAt;
        QTest::newRow("is_read 1") << Json{{"id", 4}, {"is_read", 1}} << qint64(4) << u"GENERAL"_s
                                   << QString() << false << parsedAt;
        // The key alone is not enough: a null read_at leaves the notification unread.
        QTest::newRow("read_at null") << Json{{"id", 4}, {"read_at", nullptr}} << qint64(4)
                                      << u"GENERAL"_s << QString() << false << parsedAt;
        // 09:00 at one hour ahead of UTC is 08:00 UTC, the value of "created" above.
        QTest::newRow("created with zone")
            << Json{{"id", 5}, {"created_at", "2026-02-01T09:00:00+01:00"}} << qint64(5)
            << u"GENERAL"_s << QString() << false << created;
        QTest::newRow("created unreadable")
            << Json{{"id", 5}, {"created_at", "yesterday"}} << qint64(5) << u"GENERAL"_s
            << QString() << false << parsedAt;
    }

    void fields()
    {
        QFETCH(Json, json);
        QFETCH(qint64, id);
        QFETCH(QString, type);
        QFETCH(QString, message);
        QFETCH(bool, isRead);
        QFETCH(QDateTime, createdAt);
        const NotificationResponse notification = read(json);
        QCOMPARE(notification.id(), id);
        QCOMPARE(notification.type(), type);
        QCOMPARE(notification.message(), message);
        QCOMPARE(notification.isRead(), isRead);
        QCOMPARE(notification.createdAt(), createdAt);
        // Needed besides the comparison above, because QDateTime calls two values equal when they
        // mean the same instant, whatever their zones.
        QCOMPARE(notification.createdAt().timeSpec(), Qt::UTC);
    }

    // The data map starts from the "data" object and is filled up with certain top-level keys. The
    // rows settle which side wins, what is left out and the resulting order.
    void dataMap_data()
    {
        QTest::addColumn<Json>("json");
        QTest::addColumn<Json>("data");
        // A key present in the data wins even when it is null, so the top-level 5 does not replace
        // it.
        QTest::newRow("null entry kept")
            << Json{{"data", {{"song_id", nullptr}}}, {"song_id", 5}} << Json{{"song_id", nullptr}};
        // Data that is not an object is dropped whole, but the top-level keys are still gathered.
        QTest::newRow("array data")
            << Json{{"data", Json::array({1, 2})}, {"setlist_id", 9}} << Json{{"setlist_id", 9}};
        QTest::newRow("top-level null copied")
            << Json{{"organization_id", nullptr}} << Json{{"organization_id", nullptr}};
        // conversation_id is not among the keys copied from the top level, so it is left behind.
        QTest::newRow("unknown top-level key not copied")
            << Json{{"data", {{"a", "b"}}}, {"conversation_id", 4}} << Json{{"a", "b"}};
        // The copied keys follow the order of the parser's own list, not of the input:
        // organizationId comes before songId although the JSON has them the other way round.
        QTest::newRow("order: data first, then the listed keys")
            << Json{{"songId", 2}, {"organizationId", 1}, {"data", {{"x", 1}}}}
            << Json{{"x", 1}, {"organizationId", 1}, {"songId", 2}};
    }

    void dataMap()
    {
        QFETCH(Json, json);
        QFETCH(Json, data);
        // Comparing the dumped text covers the order of the keys as well as their values.
        QCOMPARE(read(json).data().dump(), data.dump());
    }

    // Values the record works out from its type and data rather than reading them from one key.
    void derivedValues()
    {
        const NotificationResponse imported =
            read(Json{{"id", 1},
                      {"type", "SONG_IMPORT_COMPLETED_WITH_ERRORS"},
                      {"data", {{"songImportId", "12"}, {"due_at", "2026-04-01T10:00:00Z"}}}});
        // The import's id arrives as text inside the data, and it also serves as the entity id.
        QCOMPARE(imported.songImportId(), std::optional<qint64>(12));
        QCOMPARE(imported.entityId(), std::optional<qint64>(12));
        QCOMPARE(imported.category(), AppNotificationCategory::imports);
        QCOMPARE(imported.notificationGroup(), NotificationGroup::asyncResults);
        QVERIFY(imported.requiresReview());
        QCOMPARE(imported.dueAt(), QDateTime(QDate(2026, 4, 1), QTime(10, 0), Qt::UTC));

        const NotificationResponse topImport =
            read(Json{{"id", 1}, {"songImportId", 3}, {"data", {{"song_import_id", 4}}}});
        // For this id the top level wins over the data: 3, not 4. The two places spell the key
        // differently, so merging them would not settle it.
        QCOMPARE(topImport.songImportId(), std::optional<qint64>(3));

        const NotificationResponse copied = read(Json{
            {"id", 2}, {"type", "SONG_COPIED_TO_ORG"}, {"song_id", 8}, {"organization_id", 3}});
        QCOMPARE(copied.category(), AppNotificationCategory::organizations);
        QCOMPARE(copied.notificationGroup(), NotificationGroup::orgCollaboration);
        QCOMPARE(copied.priority(), AppNotificationPriority::normal);
        // The entity is the copied song 8, not the organisation 3, although the type counts as an
        // organisation matter.
        QCOMPARE(copied.entityId(), std::optional<qint64>(8));
        QVERIFY(!copied.requiresReview());

        // Marking as read returns a changed copy. The original must stay unread, so a caller still
        // holding it has the earlier state.
        const NotificationResponse marked = copied.markRead();
        QVERIFY(marked.isRead());
        QVERIFY(!copied.isRead());
        QCOMPARE(marked.title(), copied.title());
        QVERIFY(marked.data() == copied.data());
    }

    // Category, group and priority are looked up separately from the type, so each row pins all
    // three. Related types can differ in one of them.
    void typeRules_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<AppNotificationCategory>("category");
        QTest::addColumn<NotificationGroup>("group");
        QTest::addColumn<AppNotificationPriority>("priority");
        using C = AppNotificationCategory;
        using G = NotificationGroup;
        using P = AppNotificationPriority;
        QTest::newRow("org chat") << u"ORG_CHAT_MESSAGE"_s << C::organizations
                                  << G::orgCollaboration << P::normal;
        QTest::newRow("set-list chat")
            << u"SETLIST_CHAT_MESSAGE"_s << C::setlists << G::setlistAndLive << P::normal;
        // Direct messages get the same values as an unknown type, unlike the organisation and
        // set-list chats above.
        QTest::newRow("direct") << u"DIRECT_MESSAGE"_s << C::system << G::general << P::normal;
        QTest::newRow("new device")
            << u"SECURITY_NEW_DEVICE_LOGIN"_s << C::system << G::security << P::urgent;
        // Bulk copies count as imports, while the single copy in derivedValues() counts as an
        // organisation matter.
        QTest::newRow("bulk copy")
            << u"BULK_COPY_COMPLETED"_s << C::imports << G::asyncResults << P::normal;
        QTest::newRow("shared songbook") << u"SONG_ADDED_TO_SHARED_SONGBOOK"_s << C::organizations
                                         << G::orgCollaboration << P::normal;
        QTest::newRow("recording added")
            << u"SONG_RECORDING_ADDED"_s << C::organizations << G::orgCollaboration << P::normal;
        // Not the counterpart of the row above: removing a recording falls to the general values,
        // while adding one belongs to the organisation.
        QTest::newRow("recording removed")
            << u"SONG_RECORDING_REMOVED"_s << C::system << G::general << P::normal;
        QTest::newRow("invited") << u"ORG_INVITED"_s << C::organizations << G::orgCollaboration
                                 << P::urgent;
        // The end of a live session is urgent, while the reminder below, in the same category and
        // group, is not.
        QTest::newRow("live ended")
            << u"LIVE_SESSION_ENDED"_s << C::setlists << G::setlistAndLive << P::urgent;
        QTest::newRow("reminder") << u"SETLIST_REMINDER_24H"_s << C::setlists << G::setlistAndLive
                                  << P::normal;
        // The rules match the exact spelling, so a lower-case type gets the values of an unknown
        // one.
        QTest::newRow("lower case is not known")
            << u"org_invited"_s << C::system << G::general << P::normal;
    }

    void typeRules()
    {
        QFETCH(QString, type);
        QFETCH(AppNotificationCategory, category);
        QFETCH(NotificationGroup, group);
        QFETCH(AppNotificationPriority, priority);
        QCOMPARE(categoryForNotificationType(type), category);
        QCOMPARE(notificationGroupForType(type), group);
        QCOMPARE(priorityForNotificationType(type), priority);
    }

    void typeLabels()
    {
        // Labels are more lenient than the rules: blanks are trimmed and case does not matter.
        // Unknown and blank types share one general label.
        QCOMPARE(localizedNotificationTypeLabel(u" org_invited "_s), u"Organization invitation"_s);
        QCOMPARE(localizedNotificationTypeLabel(u"SOMETHING_NEW"_s), u"Notification"_s);
        QCOMPARE(localizedNotificationTypeLabel(u"  "_s), u"Notification"_s);
        // Every type the client tells apart has its own English label.
        const Translator english(Translator::bundledTableDirectory());
        // Looks into the English table itself, because the general label would otherwise hide a
        // missing entry. A type added to the known ones needs its label there too.
        for (const QString &type : knownNotificationTypes()) {
            QVERIFY2(english.englishTable().contains(u"notifications_workspace.types."_s + type),
                     qPrintable(type));
        }
    }

    void preferences()
    {
        QCOMPARE(tryNotificationPreferenceGroup(u"MESSAGES"_s),
                 std::optional(NotificationPreferenceGroup::messages));
        // Group names match in their exact case only, and anything else gives an empty result.
        QCOMPARE(tryNotificationPreferenceGroup(u"messages"_s), std::nullopt);
        const auto messages = NotificationPreferenceResponse::tryFromJson(
            Json{{"group", "MESSAGES"}, {"push_enabled", true}, {"inbox_enabled", nullptr}});
        QVERIFY(messages);
        QVERIFY(messages->pushEnabled());
        // A null switch reads as off.
        QVERIFY(!messages->inboxEnabled());
        // The first argument is the inbox and the second is push. An empty one keeps the old
        // value, so only the inbox changes.
        const auto changed = messages->copyWith(true, std::nullopt);
        QVERIFY(changed.inboxEnabled());
        QVERIFY(changed.pushEnabled());
        QCOMPARE(changed.group(), NotificationPreferenceGroup::messages);
        // The two readers differ on an unknown group: this one gives an empty result, the other
        // throws an exception that names the field and quotes the value.
        QVERIFY(!NotificationPreferenceResponse::tryFromJson(Json{{"group", "OTHER"}}));
        try {
            NotificationPreferenceResponse::fromJson(Json{{"group", "OTHER"}});
            // Reached only when nothing was thrown. Without it, a reader that accepted the group
            // would pass unnoticed.
            QFAIL("An unknown group was read");
        } catch (const std::invalid_argument &error) {
            QVERIFY(QString::fromUtf8(error.what()).startsWith(u"group: "_s));
            QVERIFY(QString::fromUtf8(error.what()).contains(u"\"OTHER\""_s));
        }
    }

    // The requests each operation sends and how the replies read.
    void repositoryRequests()
    {
        LibraryFixture fixture;
        FakeService &service = fixture.service;
        const auto repository = fixture.container().read(notificationRepositoryProvider);

        // The reply is set before the call and stays in place for the second listing further down.
        // Its unread count is text on purpose and must read as 4.
        service.on(
            u"GET"_s, u"/notification"_s,
            FakeReply::json(
                200,
                Json{{"meta",
                      {{"page", 2}, {"page_size", 30}, {"total_items", 31}, {"unread_count", "4"}}},
                     {"content", Json::array({{{"id", 31}}})}}));
        const auto page = valueOf(
            settle(repository->listNotifications(false, PageRequest({.page = 2, .pageSize = 30}))));
        QCOMPARE(page.meta().unreadCount(), std::optional<qint64>(4));
        QCOMPARE(page.content().first().id(), 31);
        const RecordedRequest list = service.requests(u"GET"_s, u"/notification"_s).last();
        // Compares the complete query, so the order of its parameters counts as well.
        QCOMPARE(list.query.toString(), u"is_read=false&page=2&page_size=30"_s);
        // With no arguments there is no is_read filter at all, which asks for read and unread
        // alike, and paging falls back to the first page of 30.
        valueOf(settle(repository->listNotifications()));
        QCOMPARE(service.requests(u"GET"_s, u"/notification"_s).last().query.toString(),
                 u"page=1&page_size=30"_s);

        service.on(u"GET"_s, u"/notification/unread-count"_s,
                   FakeReply::json(200, envelope(Json::object())));
        // A reply without a count means 0.
        QCOMPARE(valueOf(settle(repository->unreadCount())), 0);
        service.on(u"GET"_s, u"/notification/unread-count"_s,
                   FakeReply::json(200, envelope({{"count", "7"}})));
        // A count given as text is an error here, although the list's meta data accepts it.
        QVERIFY(settle(repository->unreadCount()).error);

        service.on(u"POST"_s, u"/notification/5/mark-read"_s,
                   FakeReply::json(200, envelope({{"id", 5}, {"is_read", true}})));
        QVERIFY(valueOf(settle(repository->markRead(5))).isRead());
        // The path alone names the notification; nothing goes in the body.
        QVERIFY(service.requests(u"POST"_s, u"/notification/5/mark-read"_s).first().body.isEmpty());

        // A 204 has no body to read, and the call must still end as a success.
        service.on(u"POST"_s, u"/notification/mark-all-read"_s, FakeReply::text(204, {}));
        QVERIFY(settle(repository->markAllRead()).value);
        service.on(u"DELETE"_s, u"/notification/5"_s,
                   FakeReply::json(404, Json{{"code", "NOT_FOUND"}}));
        // Deleting something that is already gone comes back as an error; the repository does not
        // turn the 404 into a success.
        QVERIFY(settle(repository->deleteNotification(5)).errorAs<ApiClientError>());

        service.on(u"GET"_s, u"/notification/preferences"_s,
                   FakeReply::json(
                       200, envelope(Json::array({{{"group", "MESSAGES"}, {"push_enabled", true}},
                                                  {{"group", "NEWS"}, {"push_enabled", true}},
                                                  "text"}))));
        const auto preferences = valueOf(settle(repository->listPreferences()));
        // One entry of three remains. The unknown group and the bare text are passed over, so a
        // single odd entry does not cost the user the whole list.
        QCOMPARE(preferences.size(), 1);
        QCOMPARE(preferences.first().group(), NotificationPreferenceGroup::messages);
        QVERIFY(preferences.first().pushEnabled());
        // The reply did not mention the inbox, which reads as off.
        QVERIFY(!preferences.first().inboxEnabled());

        service.on(u"PUT"_s, u"/notification/preferences"_s,
                   FakeReply::json(200, envelope({{"group", "MARKETING"},
                                                  {"push_enabled", false},
                                                  {"inbox_enabled", true}})));
        // Inbox comes first, then push, so this asks for inbox on and push off.
        const auto updated = valueOf(settle(
            repository->updatePreference(NotificationPreferenceGroup::marketing, true, false)));
        QVERIFY(updated.inboxEnabled());
        // Checks the exact bytes, including the order of the keys, where push stands before inbox,
        // unlike in the arguments.
        QCOMPARE(service.requests(u"PUT"_s, u"/notification/preferences"_s).first().body,
                 QByteArray(R"({"group":"MARKETING","push_enabled":false,"inbox_enabled":true})"));
        service.on(u"PUT"_s, u"/notification/preferences"_s,
                   FakeReply::json(200, envelope({{"group", "NEWS"}})));
        // A single reply is read strictly: an unknown group that the list would pass over is an
        // error here, since there is no other preference to return.
        QVERIFY(settle(repository->updatePreference(NotificationPreferenceGroup::marketing, true,
                                                    false))
                    .errorAs<std::invalid_argument>());
    }
};

QTEST_GUILESS_MAIN(NotificationRecordsTest)
#include "test_notification_records.moc"
