/*
 * Checks how users, their app settings, organisations and invitations are read from JSON, and how
 * users and settings are written back. Rows patch a small valid object, and the test of the same
 * name reduces the record to a short text, or to "fails" when a RecordFormatError is thrown. The
 * writing tests compare key order and the printed form of numbers, then read the output again to
 * see that nothing was lost. Enum parsing is tested apart from the records, since unknown words
 * fall back to a value instead of failing.
 */
#include "models/api/invitation_response.h"
#include "models/api/organization_response.h"
#include "models/api/user_response.h"
#include "record_test_support.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Just the keys a user needs. It is the base for patches and also the "minimal" row of
// userRoundTrip, so another key here changes the key list expected there.
const QByteArray kUser = R"({"id": 5, "language_code": "en"})";

// Lists the keys in the order the object yields them, for example "id,language_code,admin". The
// order is part of what the callers compare, so the keys are not sorted.
QString keysOf(const Json &object)
{
    QStringList keys;
    for (const auto &[key, value] : object.items())
        keys.append(QString::fromStdString(key));
    return keys.join(u',');
}

// The printed form keeps the kind of a number: a real 18 prints as "18.0", an integer 1 as "1".
// Comparing numeric values alone would not show that difference.
QString dumped(const Json &json)
{
    return QString::fromStdString(json.dump());
}

} // namespace

class TestRecordsUser : public QObject
{
    Q_OBJECT

private slots:
    void displayName_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first name trimmed")
            << QByteArray(R"({"first_name": "  Ana  "})") << u"Ana"_s;
        QTest::newRow("both names")
            << QByteArray(R"({"first_name": "Ana", "last_name": "Diaz"})") << u"Ana Diaz"_s;
        // A name wins over the e-mail even when only the last name is given, so "x@y" plays no
        // part.
        QTest::newRow("last name only")
            << QByteArray(R"({"last_name": "Diaz", "email": "x@y"})") << u"Diaz"_s;
        // Only the part before the at sign is used. It is split at dots, hyphens and underscores,
        // and each word gets a capital: john.doe-smith becomes "John Doe Smith".
        QTest::newRow("from e-mail")
            << QByteArray(R"({"email": "john.doe-smith@example.com"})") << u"John Doe Smith"_s;
        // Only the first letter of a word is raised and the rest stays as typed, so mary_ANN gives
        // "Mary ANN" and not "Mary Ann".
        QTest::newRow("e-mail keeps the rest of each word")
            << QByteArray(R"({"email": "mary_ANN@x"})") << u"Mary ANN"_s;
        QTest::newRow("e-mail without at sign")
            << QByteArray(R"({"email": "solo.artist"})") << u"Solo Artist"_s;
        // Two underscores contain no word, so nothing is left of the address and the fixed name
        // "Guest" is used. Blank names without an e-mail end the same way.
        QTest::newRow("e-mail of separators")
            << QByteArray(R"({"email": "__@example.com"})") << u"Guest"_s;
        QTest::newRow("blank names, no e-mail")
            << QByteArray(R"({"first_name": " ", "last_name": ""})") << u"Guest"_s;
        QTest::newRow("nothing") << QByteArray("{}") << u"Guest"_s;
    }

    void displayName()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, expected);
        QCOMPARE(UserResponse::fromJson(patched(parseJson(kUser), patch)).displayName(), expected);
    }

    void userKeys_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("expected");
        QTest::newRow("admin true") << QByteArray(R"({"admin": true})") << u"admin=1"_s;
        // Only the JSON boolean true makes an admin. The text "true" and the number 1 read as
        // false, and they do not fail the record either.
        QTest::newRow("admin as text") << QByteArray(R"({"admin": "true"})") << u"admin=0"_s;
        QTest::newRow("admin as number") << QByteArray(R"({"admin": 1})") << u"admin=0"_s;
        // Settings that are not an object are dropped and the user still loads. An object is read
        // strictly instead: the 2.0 columns below fail the whole user.
        QTest::newRow("settings as list ignored")
            << QByteArray(R"({"app_settings": []})") << u"settings=absent"_s;
        QTest::newRow("settings as text ignored")
            << QByteArray(R"({"app_settings": "dark"})") << u"settings=absent"_s;
        QTest::newRow("settings with real columns")
            << QByteArray(R"({"app_settings": {"song_preview_columns": 2.0}})") << u"fails"_s;
        QTest::newRow("language missing")
            << QByteArray(R"({"language_code": "<missing>"})") << u"fails"_s;
        QTest::newRow("language of wrong kind")
            << QByteArray(R"({"language_code": 1})") << u"fails"_s;
        // The e-mail may be missing, but a value that is there must be a text.
        QTest::newRow("e-mail of wrong kind") << QByteArray(R"({"email": false})") << u"fails"_s;
    }

    void userKeys()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, expected);
        QString actual;
        try {
            const UserResponse user = UserResponse::fromJson(patched(parseJson(kUser), patch));
            // The prefix of the expected text decides what is shown. A row that expects "fails"
            // but parses gives a settings text, which still differs from "fails".
            actual = expected.startsWith("admin"_L1)
                         ? u"admin=%1"_s.arg(user.admin())
                         : (user.appSettings() ? u"settings=present"_s : u"settings=absent"_s);
        } catch (const RecordFormatError &) {
            actual = u"fails"_s;
        }
        QCOMPARE(actual, expected);
    }

    void emptySettingsGiveTheDefaults()
    {
        const UserResponse user =
            UserResponse::fromJson(patched(parseJson(kUser), R"({"app_settings": {}})"));
        // An empty object counts as settings that are present, with each value at its default. The
        // check must come before the dereference below; when it fails, the test ends here.
        QVERIFY(user.appSettings().has_value());
        const UserAppSettingsResponse &settings = *user.appSettings();
        QCOMPARE(settings.notationStyle(), u"shorthand"_s);
        QCOMPARE(settings.notationSystem(), u"standard"_s);
        QCOMPARE(settings.showSongPreviewControls(), true);
        // The song settings test uses the same helper, so both records must agree on the preview
        // defaults. Changing a default in one of them alone breaks a test.
        compareSongPreviewDefaults(settings);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(settings.appThemeIndex(), u"303CFB-A950FB"_s);
        QCOMPARE(settings.inlineChordAutocomplete(), true);
        QCOMPARE(settings.inherited(), false);
        // The device id has no default value. It stays absent, which is why it is also missing
        // from the keys written by a default record.
        QCOMPARE(settings.deviceId(), std::nullopt);
    }

    void settingsKeys_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        // Guitar difficulty accepts a real and cuts it: 2.7 gives 2. The chord size, text align
        // and colour index rows below are refused even for whole reals such as 2.0.
        QTest::newRow("guitar difficulty truncated")
            << QByteArray(R"({"song_preview_guitar_difficulty": 2.7})") << u"difficulty=2"_s;
        QTest::newRow("guitar difficulty integer")
            << QByteArray(R"({"song_preview_guitar_difficulty": 3})") << u"difficulty=3"_s;
        QTest::newRow("chord size as real")
            << QByteArray(R"({"song_preview_chord_size_level": 2.0})") << u"fails"_s;
        QTest::newRow("text align as real")
            << QByteArray(R"({"song_preview_text_align": 1.0})") << u"fails"_s;
        QTest::newRow("chord colour index as real")
            << QByteArray(R"({"song_preview_chord_color_index": 1.0})") << u"fails"_s;
        // The text "18" is not converted to a number.
        QTest::newRow("font size as text")
            << QByteArray(R"({"song_preview_font_size": "18"})") << u"fails"_s;
        QTest::newRow("theme of wrong kind")
            << QByteArray(R"({"app_theme_index": 3})") << u"fails"_s;
        QTest::newRow("inherited as number") << QByteArray(R"({"inherited": 1})") << u"fails"_s;
    }

    void settingsKeys()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        QString actual;
        try {
            // Each row reads the difficulty, whatever key it sets. For the rows about other keys
            // the parse should throw before this getter is reached.
            actual = u"difficulty=%1"_s.arg(
                UserAppSettingsResponse::fromJson(parseJson(json)).songPreviewGuitarDifficulty());
        } catch (const RecordFormatError &) {
            actual = u"fails"_s;
        }
        QCOMPARE(actual, expected);
    }

    void settingsToJsonKeepsOrderAndKinds()
    {
        // A default record is written here, so the list shows the keys that are always present.
        // The device id is absent and therefore not in it.
        const Json json = UserAppSettingsResponse().toJson();
        QCOMPARE(
            keysOf(json),
            u"notation_style,notation_system,show_song_preview_controls,"
            "song_preview_font_size,song_preview_diagram_zoom,song_preview_guitar_difficulty,"
            "song_preview_chord_size_level,song_preview_text_align,"
            "song_preview_uppercase_lyrics,song_preview_dim_lyrics,song_preview_show_lyrics,"
            "song_preview_show_chords,song_preview_columns,song_preview_chord_color_index,"
            "song_preview_chord_color_hue,song_preview_chord_color_is_white,"
            "song_preview_chord_opacity,app_theme_index,inline_chord_autocomplete,inherited"_s);
        // Font size is written as a real and columns as an integer. The kinds matter on the way
        // back: the reader refuses a real for columns, so writing 1.0 there would produce output
        // that cannot be read again.
        QCOMPARE(dumped(json.at("song_preview_font_size")), u"18.0"_s);
        QCOMPARE(dumped(json.at("song_preview_columns")), u"1"_s);
        QCOMPARE(dumped(json.at("song_preview_chord_color_hue")), u"255.0"_s);
    }

    void userRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expectedKeys");
        // The input has no admin key, yet one is written, since it always has a value. Optional
        // fields without a value, such as the e-mail, are left out rather than written as null.
        QTest::newRow("minimal") << kUser << u"id,language_code,admin"_s;
        // The input lists its keys in another order than the output, with app_settings first and
        // id last. The expected order therefore comes from toJson() and cannot be copied from the
        // input.
        QTest::newRow("complete")
            << QByteArray(R"({"app_settings": {"song_preview_font_size": 21.5,
                "song_preview_columns": 3, "device_id": "dev-1", "inherited": true},
                "admin": true, "language_code": "pt", "profile_photo_url": "p.png",
                "last_name": "Diaz", "first_name": "Ana", "email": "ana@x.org", "id": 9})")
            << u"id,email,first_name,last_name,profile_photo_url,language_code,admin,"
               "app_settings"_s;
    }

    void userRoundTrip()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expectedKeys);
        const UserResponse user = UserResponse::fromJson(parseJson(json));
        const Json written = user.toJson();
        QCOMPARE(keysOf(written), expectedKeys);

        // Reading the written form again and comparing the fields shows a value lost on either
        // way. The check on the key list alone would miss a wrong value.
        const UserResponse reread = UserResponse::fromJson(written);
        QCOMPARE(reread.id(), user.id());
        QCOMPARE(reread.email(), user.email());
        QCOMPARE(reread.firstName(), user.firstName());
        QCOMPARE(reread.lastName(), user.lastName());
        QCOMPARE(reread.profilePhotoUrl(), user.profilePhotoUrl());
        QCOMPARE(reread.languageCode(), user.languageCode());
        QCOMPARE(reread.admin(), user.admin());
        QCOMPARE(reread.appSettings().has_value(), user.appSettings().has_value());
        // Only the "complete" row has settings, and the literals 21.5, 3 and "dev-1" belong to it.
        // Another row with settings would have to use the same values or take them from its own
        // columns.
        if (user.appSettings()) {
            QCOMPARE(dumped(reread.appSettings()->toJson()), dumped(user.appSettings()->toJson()));
            QCOMPARE(reread.appSettings()->songPreviewFontSize(), 21.5);
            QCOMPARE(reread.appSettings()->songPreviewColumns(), 3);
            QCOMPARE(reread.appSettings()->deviceId(), u"dev-1"_s);
            QCOMPARE(reread.appSettings()->inherited(), true);
            // When a device id is present it is written last, after inherited. Without one,
            // inherited is the final key.
            QCOMPARE(keysOf(written.at("app_settings")).endsWith("inherited,device_id"_L1), true);
        }
        // The written form is itself stable.
        QCOMPARE(dumped(reread.toJson()), dumped(written));
    }

    void organizationType_data()
    {
        // The value is JSON source text, so a string carries its own escaped quotes: "\"band\"" is
        // the JSON string "band", whereas "null" and "3" are not strings.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<OrganizationType>("expected");
        // Null and blank mean that no type was given, which is read as church. A word that is not
        // known, or a value that is not a text, is read as other.
        QTest::newRow("null") << QByteArray("null") << OrganizationType::church;
        QTest::newRow("blank") << QByteArray("\"  \"") << OrganizationType::church;
        QTest::newRow("CHURCH") << QByteArray("\"CHURCH\"") << OrganizationType::church;
        QTest::newRow("band in lower case") << QByteArray("\"band\"") << OrganizationType::band;
        // Blanks around the word and its case are ignored. memberStatusFromString() also ignores
        // case but does not trim.
        QTest::newRow("choir with blanks") << QByteArray("\" Choir \"") << OrganizationType::choir;
        QTest::newRow("school") << QByteArray("\"SCHOOL\"") << OrganizationType::school;
        QTest::newRow("event") << QByteArray("\"event\"") << OrganizationType::event;
        QTest::newRow("studio") << QByteArray("\"Studio\"") << OrganizationType::studio;
        QTest::newRow("unknown word") << QByteArray("\"ORCHESTRA\"") << OrganizationType::other;
        QTest::newRow("number") << QByteArray("3") << OrganizationType::other;
        QTest::newRow("boolean") << QByteArray("true") << OrganizationType::other;
        QTest::newRow("object") << QByteArray("{}") << OrganizationType::other;
    }

    void organizationType()
    {
        QFETCH(QByteArray, value);
        QFETCH(OrganizationType, expected);
        QCOMPARE(organizationTypeFromApi(parseJson(value)), expected);
    }

    void organization_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("expected");
        // The parts are name, owner id, the number of the type and the member count. Band is 1 and
        // church is 0, so reordering the enumerators changes these texts.
        QTest::newRow("complete") << QByteArray("{}") << u"Choir|3|1|absent"_s;
        QTest::newRow("type missing is church")
            << QByteArray(R"({"organization_type": null})") << u"Choir|3|0|absent"_s;
        QTest::newRow("member count as text")
            << QByteArray(R"({"member_count": "12"})") << u"Choir|3|1|12"_s;
        // An unparsable member count reads as absent, while the text "12" in the row above is
        // accepted as 12. The owner id is strict: the text "3" fails the record.
        QTest::newRow("member count unparsable")
            << QByteArray(R"({"member_count": "lots"})") << u"Choir|3|1|absent"_s;
        QTest::newRow("updated at missing")
            << QByteArray(R"({"updated_at": "<missing>"})") << u"fails"_s;
        QTest::newRow("updated at unparsable")
            << QByteArray(R"({"updated_at": "x"})") << u"fails"_s;
        QTest::newRow("owner as text") << QByteArray(R"({"owner_id": "3"})") << u"fails"_s;
        QTest::newRow("image of wrong kind") << QByteArray(R"({"image_url": 1})") << u"fails"_s;
    }

    void organization()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, expected);
        // The type is band on purpose. With church as the base, the fallback for a null type could
        // not be told from the type simply being kept.
        const Json base = parseJson(R"({"id": 1, "name": "Choir", "owner_id": 3,
            "organization_type": "band", "created_at": "2024-01-01T00:00:00Z",
            "updated_at": "2024-01-02T00:00:00Z"})");
        QString actual;
        try {
            const OrganizationResponse organization =
                OrganizationResponse::fromJson(patched(base, patch));
            QCOMPARE(organization.createdAt(), QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC));
            actual = QStringList{organization.name(), QString::number(organization.ownerId()),
                                 QString::number(int(organization.organizationType())),
                                 organization.memberCount()
                                     ? QString::number(*organization.memberCount())
                                     : u"absent"_s}
                         .join(u'|');
        } catch (const RecordFormatError &) {
            actual = u"fails"_s;
        }
        QCOMPARE(actual, expected);
    }

    void memberStatus_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<MemberStatus>("expected");
        QTest::newRow("PENDING") << u"PENDING"_s << MemberStatus::pending;
        QTest::newRow("accepted in lower case") << u"accepted"_s << MemberStatus::accepted;
        QTest::newRow("Declined") << u"Declined"_s << MemberStatus::declined;
        QTest::newRow("CANCELED") << u"CANCELED"_s << MemberStatus::canceled;
        QTest::newRow("removed") << u"removed"_s << MemberStatus::removed;
        QTest::newRow("LEFT") << u"LEFT"_s << MemberStatus::left;
        // Unknown words fall back to pending, as this enum is not given an "other" here. A leading
        // blank is enough to make " LEFT" unknown.
        QTest::newRow("unknown word") << u"BANNED"_s << MemberStatus::pending;
        QTest::newRow("with blanks") << u" LEFT"_s << MemberStatus::pending;
    }

    void memberStatus()
    {
        // Declares a local variable called text, which hides the helper function text() within
        // this test.
        QFETCH(QString, text);
        QFETCH(MemberStatus, expected);
        QCOMPARE(memberStatusFromString(text), expected);
        // Writes the status in its wire form and reads it back, so each status used in a row is
        // checked in both directions and not only in the spelling given there.
        QCOMPARE(memberStatusFromString(wireForm(expected)), expected);
    }

    void invitation_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("expected");
        QTest::newRow("accepted lower case")
            << QByteArray(R"({"status": "accepted"})") << u"status=1 joined=absent"_s;
        // The status is shown as a number: pending is 0, accepted is 1. An unknown word is
        // accepted as pending, whereas a missing status or one of the wrong kind fails.
        QTest::newRow("unknown status")
            << QByteArray(R"({"status": "WAITING"})") << u"status=0 joined=absent"_s;
        QTest::newRow("joined at") << QByteArray(R"({"joined_at": "2024-02-03T04:05:06Z"})")
                                   << u"status=0 joined=2024-02-03T04:05:06Z"_s;
        QTest::newRow("joined at null")
            << QByteArray(R"({"joined_at": null})") << u"status=0 joined=absent"_s;
        // Null means that the member has not got a joining date. A text that is not a date fails
        // the record and is not treated as absent.
        QTest::newRow("joined at unparsable")
            << QByteArray(R"({"joined_at": "last week"})") << u"fails"_s;
        QTest::newRow("status missing") << QByteArray(R"({"status": "<missing>"})") << u"fails"_s;
        QTest::newRow("status of wrong kind") << QByteArray(R"({"status": 1})") << u"fails"_s;
        QTest::newRow("permission as number")
            << QByteArray(R"({"can_edit_songs": 1})") << u"fails"_s;
        QTest::newRow("organisation name missing")
            << QByteArray(R"({"organization_name": null})") << u"fails"_s;
    }

    void invitation()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, expected);
        const Json base = parseJson(R"({"id": 1, "organization_id": 2,
            "organization_name": "Band", "user_id": 3, "status": "PENDING"})");
        QString actual;
        try {
            const InvitationResponse invitation =
                InvitationResponse::fromJson(patched(base, patch));
            // The dereference of the date is guarded by the condition. With the base record
            // unpatched the text would be "status=0 joined=absent".
            actual = u"status=%1 joined=%2"_s.arg(int(invitation.status()))
                         .arg(invitation.joinedAt() ? invitation.joinedAt()->toString(Qt::ISODate)
                                                    : u"absent"_s);
        } catch (const RecordFormatError &) {
            actual = u"fails"_s;
        }
        QCOMPARE(actual, expected);
    }

    void invitationPermissions()
    {
        // Leaves out the permission keys. A missing permission must read as false, so that a right
        // is granted only when the JSON says so. A value of the wrong kind is an error and not a
        // false, as the row with 1 for can_edit_songs shows.
        const InvitationResponse none = InvitationResponse::fromJson(parseJson(
            R"({"id": 1, "organization_id": 2, "organization_name": "Band", "user_id": 3,
                "status": "PENDING"})"));
        QCOMPARE(none.canEditOrganization(), false);
        QCOMPARE(none.canEditSongs(), false);
        QCOMPARE(none.canEditSongbooks(), false);
        QCOMPARE(none.canEditSetlists(), false);
        QCOMPARE(none.canInviteMembers(), false);
        QCOMPARE(none.canCopyOutOfOrganization(), false);
        QCOMPARE(none.email(), std::nullopt);

        // Sets each permission to true, which shows that the false values above are defaults and
        // that the keys are really read.
        const InvitationResponse all = InvitationResponse::fromJson(parseJson(
            R"({"id": 1, "organization_id": 2, "organization_name": "Band", "user_id": 3,
                "status": "ACCEPTED", "email": "a@b", "organization_image_url": "i.png",
                "can_edit_organization": true, "can_edit_songs": true,
                "can_edit_songbooks": true, "can_edit_setlists": true,
                "can_invite_members": true, "can_copy_out_of_organization": true})"));
        QCOMPARE(all.organizationImageUrl(), u"i.png"_s);
        QCOMPARE(all.canEditOrganization(), true);
        QCOMPARE(all.canEditSongs(), true);
        QCOMPARE(all.canEditSongbooks(), true);
        QCOMPARE(all.canEditSetlists(), true);
        QCOMPARE(all.canInviteMembers(), true);
        QCOMPARE(all.canCopyOutOfOrganization(), true);
    }
};

QTEST_GUILESS_MAIN(TestRecordsUser)
#include "test_records_user.moc"
