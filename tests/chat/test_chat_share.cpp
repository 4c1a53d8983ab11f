/*
 * Runs the share functions, the pickers' list providers and the stored song-picker filter against
 * a fake HTTP service and a test registry. A share test builds a ShareFixture, settles the task
 * that a share function returns, then looks at two outcomes: the recorded picker openings and the
 * toast text. The recorded list is shared with the lambdas that override the picker provider, so
 * it has to exist before the container is built. Provider tests register a reply for a path before
 * they read the provider, then inspect the recorded request. Filter tests write raw preference
 * keys and compare them with what the code under test reads and stores.
 */
#include "timeline_fixture.h"

#include "chat/providers/chat_attachment_picker_provider.h"
#include "chat/utils/chat_song_picker_filter_preferences.h"
#include "chat/utils/chat_song_picker_port.h"
#include "chat/workflows/chat_attachment_share_workflow.h"
#include "components/app_toast_notifier.h"
#include "preferences/preferences_store.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

// QTest columns need a type known to the meta-type system, and filterPreferences_data has a column
// of this enum. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(ApiSongSortField)

namespace {

// One opening of a picker: "modal" or "threads" by the callback that ran, with the attachment it
// was given.
struct Opened
{
    QString picker;
    ConversationMessageAttachment attachment;
};

// A base of its own because bases are built in the order they are listed: ShareFixture passes
// `opened` to the constructor of TimelineFixture, which no member of ShareFixture itself could
// serve, as members are built after all bases. Keep it first in the base list.
struct OpenedHolder
{
    // Shared, because the picker lambdas hold their own copy of the pointer and append through it.
    std::shared_ptr<QList<Opened>> opened = std::make_shared<QList<Opened>>();
};

// The chat with a window of `width` and pickers that record what they were handed.
struct ShareFixture : OpenedHolder, TimelineFixture
{
    // The default width lies above both widths tried in pickerByWidth, so tests that say nothing
    // about width run as a wide window.
    explicit ShareFixture(double width = 1000)
        : TimelineFixture({3, ConversationType::org, std::nullopt, 3}, pickers(width, opened))
    {
        // Sharing an organisation's item looks its name up here. A test that needs another answer
        // registers the same path again before it shares.
        service.on(u"GET"_s, u"/organization"_s, organizations());
        container().notifier(appToastProvider).attachHost();
    }

    // The list holds one organisation, id 3, so an item of 3 finds its name and an item of 99 does
    // not. Static and public so that a test can also release it as the late answer to a held
    // request.
    static FakeReply organizations()
    {
        const Json choir{{"id", 3},
                         {"name", "Choir"},
                         {"owner_id", 7},
                         {"organization_type", "CHOIR"},
                         {"image_url", "https://img.test/choir.png"},
                         {"created_at", "2025-01-01T00:00:00Z"},
                         {"updated_at", "2025-01-01T00:00:00Z"}};
        return FakeReply::json(200, chatEnvelope(Json::array({choir})));
    }

    // No toast reads as an empty string, so comparing with QString() is how the tests show that
    // nothing was announced.
    QString toast()
    {
        const auto toast = container().read(appToastProvider).toast;
        return toast ? toast->message : QString();
    }

private:
    // Static because it runs while the base is still to be built: it may use its arguments only,
    // no state of the fixture. The lambdas capture the pointer by value, and the width is handed
    // over as a function since that is what the provider holds.
    static std::vector<Override> pickers(double width, const std::shared_ptr<QList<Opened>> &opened)
    {
        ChatSharePicker picker;
        picker.showModal = [opened](auto &, const ConversationMessageAttachment &attachment) {
            opened->append({u"modal"_s, attachment});
        };
        picker.pushThreadsPicker = [opened](auto &,
                                            const ConversationMessageAttachment &attachment) {
            opened->append({u"threads"_s, attachment});
        };
        return {chatSharePickerProvider.overrideWithValue(picker),
                chatShareWindowWidthProvider.overrideWithValue(
                    std::function<double()>([width] { return width; }))};
    }
};

// Without an organisation id this is a personal song. Author and key are put on top of the common
// JSON so that attachmentsOfEachKind can follow them into the attachment.
SongResponse song(std::optional<qint64> organizationId)
{
    Json json = songJson(11, u"Amazing Grace"_s, u"2026-01-01T10:00:00Z"_s, organizationId);
    json["author"] = "John Newton";
    json["original_key"] = "G";
    return SongResponse::fromJson(json);
}

// The cover colour and the count of 12 are set here so that the attachment can be checked for
// them.
SongbookResponse songbook(std::optional<qint64> organizationId)
{
    Json json = songbookJson(21, u"Hymns"_s, organizationId);
    json["cover_color"] = "112233;445566";
    json["song_count"] = 12;
    return SongbookResponse::fromJson(json);
}

// `songs` is empty while `song_count` is 5, so an attachment that says 5 took the stated count and
// not the length of the list.
SetlistDetailResponse setlist(std::optional<qint64> organizationId)
{
    Json json{{"id", 31},
              {"title", "Sunday"},
              {"user_id", 7},
              {"set_type", "rehearsal"},
              {"performance_date", "2026-03-08T10:00:00Z"},
              {"song_count", 5},
              {"created_at", "2026-01-01T10:00:00Z"},
              {"updated_at", "2026-01-01T10:00:00Z"},
              {"songs", Json::array()}};
    // A personal set list leaves the key out altogether instead of sending a null.
    if (organizationId)
        json["organization_id"] = *organizationId;
    return SetlistDetailResponse::fromJson(json);
}

} // namespace

// QTest calls the private slots one after another and takes a test's rows from the slot of the
// same name ending in _data. Each row builds its own fixture or registry, so no recorded opening,
// toast or preference carries over.
class ChatShareTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void personalItemsAreRefused_data();
    void personalItemsAreRefused();
    void pickerByWidth_data();
    void pickerByWidth();
    void attachmentsOfEachKind();
    void unknownOrganizationIsSharedWithoutItsName();
    void failedOrganizationListToasts();
    void aScreenGoneDuringTheLookUpOpensNothing_data();
    void aScreenGoneDuringTheLookUpOpensNothing();
    void songSourceNeedsAnOrganization();
    void setlistAndSongbookSources();
    void filterPreferences_data();
    void filterPreferences();
    void filterPreferencesOfAnotherKindThrow();
    void songPickerPortKeepsTheChatsFilter();
};

// The strings choose the share function in the test; whatever is neither "song" nor "songbook"
// falls through to the set list there.
void ChatShareTest::personalItemsAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("song") << u"song"_s;
    QTest::newRow("songbook") << u"songbook"_s;
    QTest::newRow("set list") << u"setlist"_s;
}

void ChatShareTest::personalItemsAreRefused()
{
    QFETCH(QString, kind);
    ShareFixture f;
    auto task = kind == u"song"_s ? shareSongInChat(f.container(), this, song(std::nullopt))
                : kind == u"songbook"_s
                    ? shareSongbookInChat(f.container(), this, songbook(std::nullopt))
                    : shareSetlistInChat(f.container(), this, setlist(std::nullopt));
    // A refusal is not a failed task: it still finishes with a value, and the user learns of it
    // from the toast alone.
    QVERIFY(settle(std::move(task)).value);
    QCOMPARE(f.toast(), u"Personal songs, songbooks and set lists can't be shared in a chat."_s);
    QVERIFY(f.opened->isEmpty());
}

// Only a songbook at 500 without `modalAsked` goes to the threads picker. The other rows change
// one thing each: another kind, the modal asked for, or a width of 600, which already counts as
// wide.
void ChatShareTest::pickerByWidth_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("modalAsked");
    QTest::addColumn<QString>("picker");
    QTest::newRow("a set list at 500") << 500.0 << u"setlist"_s << false << u"modal"_s;
    QTest::newRow("a song at 500") << 500.0 << u"song"_s << false << u"modal"_s;
    QTest::newRow("a workspace songbook at 500") << 500.0 << u"songbook"_s << false << u"threads"_s;
    QTest::newRow("the songbook screen at 500") << 500.0 << u"songbook"_s << true << u"modal"_s;
    QTest::newRow("a workspace songbook at 600") << 600.0 << u"songbook"_s << false << u"modal"_s;
}

// `modalAsked` reaches the songbook function only; in the song and set list rows the value has no
// effect.
void ChatShareTest::pickerByWidth()
{
    QFETCH(double, width);
    QFETCH(QString, kind);
    QFETCH(bool, modalAsked);
    QFETCH(QString, picker);
    ShareFixture f(width);
    auto task = kind == u"song"_s ? shareSongInChat(f.container(), this, song(3))
                : kind == u"songbook"_s
                    ? shareSongbookInChat(f.container(), this, songbook(3), modalAsked)
                    : shareSetlistInChat(f.container(), this, setlist(3));
    QVERIFY(settle(std::move(task)).value);
    QCOMPARE(f.toast(), QString());
    // Exactly one entry shows that the other picker was not opened as well.
    QCOMPARE(f.opened->size(), 1);
    QCOMPARE(f.opened->first().picker, picker);
}

// The shares are settled one at a time, so the order of the entries is fixed: 0 is the song, 1 the
// songbook, 2 the set list.
void ChatShareTest::attachmentsOfEachKind()
{
    ShareFixture f;
    QVERIFY(settle(shareSongInChat(f.container(), this, song(3))).value);
    QVERIFY(settle(shareSongbookInChat(f.container(), this, songbook(3))).value);
    QVERIFY(settle(shareSetlistInChat(f.container(), this, setlist(3))).value);
    QCOMPARE(f.opened->size(), 3);
    // The references to the fields point into the recorded list. They hold because nothing is
    // shared after this line; a further share could move the entries.
    const auto &songFields = f.opened->at(0).attachment.fields();
    QCOMPARE(songFields.type, ConversationAttachmentType::song);
    QCOMPARE(songFields.songId, std::optional<qint64>(11));
    QCOMPARE(songFields.author.value_or(QString()), u"John Newton"_s);
    QCOMPARE(songFields.originalKey.value_or(QString()), u"G"_s);
    QCOMPARE(songFields.organizationName.value_or(QString()), u"Choir"_s);
    QCOMPARE(songFields.organizationImageUrl.value_or(QString()), u"https://img.test/choir.png"_s);
    QVERIFY(songFields.isAccessible);
    const auto &bookFields = f.opened->at(1).attachment.fields();
    QCOMPARE(bookFields.songbookId, std::optional<qint64>(21));
    QCOMPARE(bookFields.title, u"Hymns"_s);
    QCOMPARE(bookFields.coverColor.value_or(QString()), u"112233;445566"_s);
    QCOMPARE(bookFields.songCount, std::optional<qint64>(12));
    QVERIFY(!bookFields.author);
    const auto &setFields = f.opened->at(2).attachment.fields();
    QCOMPARE(setFields.setlistId, std::optional<qint64>(31));
    QCOMPARE(setFields.setType.value_or(QString()), u"rehearsal"_s);
    QCOMPARE(setFields.songCount, std::optional<qint64>(5));
    QCOMPARE(setFields.performanceDate->toUTC(),
             QDateTime(QDate(2026, 3, 8), QTime(10, 0), Qt::UTC));
    // Fields that belong to the other kinds stay unset, so a receiver can't mistake a set list for
    // a song or a songbook.
    QVERIFY(!setFields.songId && !setFields.songbookId && !setFields.coverColor);
    // Only the type and the id go to the service; title, count and date serve the local preview.
    // The comparison is by text, so it also fixes the order of the keys.
    QCOMPARE(f.opened->at(2).attachment.toSendJson().dump(),
             R"({"type":"SETLIST","setlist_id":31})");
}

// The list loads but has no entry for 99. The share goes on with the bare id, unlike a list that
// fails to load, which stops it.
void ChatShareTest::unknownOrganizationIsSharedWithoutItsName()
{
    ShareFixture f;
    QVERIFY(settle(shareSongInChat(f.container(), this, song(99))).value);
    QCOMPARE(f.opened->size(), 1);
    const auto &fields = f.opened->first().attachment.fields();
    QCOMPARE(fields.organizationId, std::optional<qint64>(99));
    QVERIFY(!fields.organizationName && !fields.organizationImageUrl);
}

// The 500 takes the place of the fixture's answer. The share ends without a picker, and the task
// still finishes normally. The wording of the toast is left open; it just can't be empty.
void ChatShareTest::failedOrganizationListToasts()
{
    ShareFixture f;
    f.service.on(u"GET"_s, u"/organization"_s,
                 FakeReply::json(500, Json{{"code", "INTERNAL_SERVER_ERROR"}}));
    QVERIFY(settle(shareSongInChat(f.container(), this, song(3))).value);
    QVERIFY(f.opened->isEmpty());
    QVERIFY(!f.toast().isEmpty());
}

void ChatShareTest::aScreenGoneDuringTheLookUpOpensNothing_data()
{
    QTest::addColumn<bool>("gone");
    QTest::newRow("still there") << false;
    QTest::newRow("gone") << true;
}

// The request is held open so that the screen can be destroyed at a known moment, between the
// look-up and the picker.
void ChatShareTest::aScreenGoneDuringTheLookUpOpensNothing()
{
    QFETCH(bool, gone);
    ShareFixture f;
    f.service.on(u"GET"_s, u"/organization"_s, FakeReply::noAnswer());
    // This object stands for the screen that asked. It is heap-allocated so that the test can end
    // its life while the task is still waiting.
    auto screen = std::make_unique<QObject>();
    auto task = shareSongInChat(f.container(), screen.get(), song(3));
    // Wait for the request to be held first: otherwise the screen could go before the look-up
    // began, and there would be no request to release.
    QTRY_COMPARE(f.service.openHeld(), 1);
    // The row that keeps the screen is the control: it shows that a late answer does open the
    // picker, so the empty list in the other row comes from the lost screen.
    if (gone)
        screen.reset();
    f.service.releaseHeld(ShareFixture::organizations());
    QVERIFY(settle(std::move(task)).value);
    QCOMPARE(f.opened->size(), gone ? 0 : 1);
    // Silent in both rows: a screen that has gone is no error to report.
    QCOMPARE(f.toast(), QString());
}

void ChatShareTest::songSourceNeedsAnOrganization()
{
    ShareFixture f;
    PagedSongsQuery personal;
    personal.scope = ApiSongScope::personal;
    // The refusal has to come out of the read itself. QFAIL is reached only when the read returns,
    // so a provider that merely loaded nothing would fail here.
    try {
        f.container().read(chatAttachmentSongsProvider(personal));
        QFAIL("expected a failure");
    } catch (const std::invalid_argument &error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 u"Chat attachment songs require an organization-scoped query."_s);
    }
    PagedSongsQuery organization;
    organization.scope = ApiSongScope::organization;
    organization.organizationId = 3;
    f.service.on(u"GET"_s, u"/song"_s, FakeReply::json(200, songPage(1, 2, 1, 20, 2)));
    // The callback is empty because the test doesn't rely on notices: it polls the provider below
    // until both songs of the page are there.
    auto listener = f.container().listen(chatAttachmentSongsProvider(organization),
                                         [](const auto &, const auto &) {});
    QVERIFY(f.waitUntil([&] {
        return f.container().read(chatAttachmentSongsProvider(organization)).items().size() == 2;
    }));
    // The scope and the id must both reach the service, the id as text.
    const RecordedRequest request = f.service.requests(u"GET"_s, u"/song"_s).first();
    QCOMPARE(request.query.queryItemValue(u"scope"_s), u"organization"_s);
    QCOMPARE(request.query.queryItemValue(u"organization_id"_s), u"3"_s);
}

// The first half runs signed in and loads organisation 3, the second runs signed out and asks for
// 4.
void ChatShareTest::setlistAndSongbookSources()
{
    ShareFixture f;
    f.service.on(
        u"GET"_s, u"/songbook"_s,
        FakeReply::json(200, chatEnvelope(Json::array({songbookJson(21, u"Hymns"_s, 3)}))));
    auto songbooks = settle(f.container().notifier(chatAttachmentSongbooksProvider(3)).future());
    QCOMPARE(songbooks.value->size(), 1);
    const RecordedRequest request = f.service.requests(u"GET"_s, u"/songbook"_s).first();
    // The whole query is compared, so an added parameter or another order fails too.
    QCOMPARE(request.query.toString(), u"scope=organization&organization_id=3"_s);
    // Signed out: nothing, and no request.
    f.session().signOut();
    f.registry.settle();
    // Organisation 4 has not been read before, so its provider is built after the sign-out and
    // can't answer with the list loaded for 3.
    auto empty = settle(f.container().notifier(chatAttachmentSongbooksProvider(4)).future());
    QVERIFY(empty.value->isEmpty());
    auto noSetlists = settle(f.container().notifier(chatAttachmentSetlistsProvider(4)).future());
    QVERIFY(noSetlists.value->isEmpty());
    // Still the one request from the signed-in half.
    QCOMPARE(f.count(u"GET"_s, u"/songbook"_s), 1);
}

// An empty field means that the key is not written at all. Stored values are matched against
// member names, so "createdAt" is found while "created_at" is unknown and gives the same default
// as an empty store.
void ChatShareTest::filterPreferences_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<ApiSongSortField>("read");
    QTest::newRow("nothing stored") << QString() << ApiSongSortField::lastOpenedAt;
    QTest::newRow("the wire form is no member")
        << u"created_at"_s << ApiSongSortField::lastOpenedAt;
    QTest::newRow("a member name") << u"createdAt"_s << ApiSongSortField::createdAt;
    QTest::newRow("title") << u"title"_s << ApiSongSortField::title;
}

void ChatShareTest::filterPreferences()
{
    QFETCH(QString, field);
    QFETCH(ApiSongSortField, read);
    TestRegistry r;
    PreferencesStore &store = *r.preferences;
    if (!field.isEmpty())
        store.setString(u"chat_song_picker_filter_sort_field"_s, field);
    // The repeated tag is dropped on reading and the first places are kept: Hymn, Psalm, Hymn
    // becomes Hymn, Psalm.
    store.setStringList(u"chat_song_picker_filter_tags"_s, {u"Hymn"_s, u"Psalm"_s, u"Hymn"_s});
    const auto preferences = ChatSongPickerFilterPreferences::read(store);
    QCOMPARE(preferences.sortField, read);
    // Neither the order nor the two search switches were stored, so these are the defaults.
    QCOMPARE(preferences.sortOrder, ApiSortOrder::desc);
    QVERIFY(preferences.searchAuthor && preferences.searchLyrics);
    QCOMPARE(preferences.tags, (QStringList{u"Hymn"_s, u"Psalm"_s}));

    // Both changed fields move away from their defaults. If persist left one out, the next read
    // would fall back to the default and the last comparison would fail.
    ChatSongPickerFilterPreferences changed = preferences;
    changed.sortOrder = ApiSortOrder::asc;
    changed.searchLyrics = false;
    changed.persist(store);
    QCOMPARE(store.getString(u"chat_song_picker_filter_sort_order"_s).value_or(QString()),
             u"asc"_s);
    QCOMPARE(ChatSongPickerFilterPreferences::read(store), changed);
}

// A value of the wrong type throws, whereas an unknown text in the same key quietly becomes the
// default.
void ChatShareTest::filterPreferencesOfAnotherKindThrow()
{
    TestRegistry r;
    r.preferences->setInt(u"chat_song_picker_filter_sort_field"_s, 3);
    QVERIFY_THROWS_EXCEPTION(PreferencesError,
                             ChatSongPickerFilterPreferences::read(*r.preferences));
}

// The set lists' picker in chat mode lists the chat's organisation songs and starts from,
// and stores, the chat's own filter keys.
void ChatShareTest::songPickerPortKeepsTheChatsFilter()
{
    TestRegistry r;
    const SetlistSongPickerChatPort port = chatSongPickerPort();
    // Compares addresses: the port has to hand out this very provider, not one that behaves alike.
    QCOMPARE(port.songs, &chatAttachmentSongsProvider);
    // Sort field, order and lyrics switch all differ from their defaults, so a reader that ignored
    // the store would be caught. The author switch is left unset and is expected to read as true.
    r.preferences->setString(u"chat_song_picker_filter_sort_field"_s, u"title"_s);
    r.preferences->setString(u"chat_song_picker_filter_sort_order"_s, u"asc"_s);
    r.preferences->setBool(u"chat_song_picker_filter_search_lyrics"_s, false);
    r.preferences->setStringList(u"chat_song_picker_filter_tags"_s, {u"Hymn"_s});
    const std::optional<SongPickerFilterSelection> read = port.readFilter(*r.container);
    QVERIFY(read);
    QCOMPARE(*read, (SongPickerFilterSelection{
                        ApiSongSortField::title, ApiSortOrder::asc, true, false, {u"Hymn"_s}}));
    // Each of the five values differs from the one before, so a field that persistFilter skipped
    // would show its old value below.
    port.persistFilter(
        *r.container, {ApiSongSortField::createdAt, ApiSortOrder::desc, false, true, {u"Psalm"_s}});
    // Read through the preferences class instead of the port, which shows that both use the same
    // keys.
    const auto stored = ChatSongPickerFilterPreferences::read(*r.preferences);
    QCOMPARE(stored,
             (ChatSongPickerFilterPreferences{
                 ApiSongSortField::createdAt, ApiSortOrder::desc, false, true, {u"Psalm"_s}}));
}

QTEST_MAIN(ChatShareTest)
#include "test_chat_share.moc"
