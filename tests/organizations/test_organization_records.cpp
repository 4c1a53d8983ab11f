/*
 * Checks the organisation records without any network: JSON is parsed into records, and the
 * helpers that name, sort, match and compare them are called directly. Most cases start from one
 * valid member row, change a key and compare either the parsed record or the fact that
 * RecordFormatError was thrown. Slots ending in _data fill a table, and Qt Test runs the slot of
 * the same name once per table row. The later slots cover the id sets that tell which songs,
 * songbooks, set lists and conversations a user has lost access to.
 */
#include "models/api/record_format_error.h"
#include "organization_test_strings.h"
#include "organizations/domain/member_response.h"
#include "organizations/domain/membership_match.h"
#include "organizations/domain/organization_access_loss.h"
#include "organizations/domain/organization_type_values.h"
#include "organizations/domain/realtime_access_revocation.h"

#include <QTest>

using namespace melodeck;
using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Smallest row the tests build on. Flags, e-mail and joined_at are left out, so a case can add one
// key or erase one and be sure that nothing else changed the result.
Json memberRow()
{
    return Json{{"id", 3},
                {"organization_id", 7},
                {"user_id", 42},
                {"status", "ACCEPTED"},
                {"role", "MEMBER"}};
}

UserResponse user(qint64 id, std::optional<QString> email)
{
    return UserResponse({.id = id, .email = std::move(email)});
}

// The organisation is fixed at 7, and fields not named here keep their defaults, so matching can
// only depend on the user id and the e-mail.
MemberResponse rowFor(qint64 userId, std::optional<QString> email)
{
    return MemberResponse({.organizationId = 7, .userId = userId, .email = std::move(email)});
}

OrganizationResponse organization(qint64 id, const QString &name)
{
    return OrganizationResponse({.id = id, .name = name});
}

} // namespace

// The class has no data members, so the slots share no state and can run alone or in any order.
class OrganizationRecordsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void memberRowReadsEveryField()
    {
        Json row = memberRow();
        row["joined_at"] = "2024-03-01T10:00:00Z";
        row["email"] = "ann@x.com";
        row["first_name"] = "Ann";
        row["app_theme_index"] = "ocean";
        row["can_edit_songs"] = true;
        row["can_copy_out_of_organization"] = true;
        const MemberResponse member = MemberResponse::fromJson(row);
        QCOMPARE(member.id(), std::optional<qint64>(3));
        QCOMPARE(member.organizationId(), 7);
        QCOMPARE(member.userId(), 42);
        QCOMPARE(member.status(), MemberStatus::accepted);
        QCOMPARE(member.role(), OrganizationRole::member);
        // The trailing Z must be read as UTC. If the text were taken as local time, this would
        // fail on machines in other time zones.
        QCOMPARE(member.joinedAt(),
                 std::optional<QDateTime>(QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC)));
        QCOMPARE(member.appThemeIndex(), std::optional<QString>(u"ocean"_s));
        // Flags not named here keep their defaults, so the comparison also fails if parsing
        // switches on a permission that the row never mentions.
        const MemberPermissions expected{.canEditSongs = true, .canCopyOutOfOrganization = true};
        QCOMPARE(member.permissions(), expected);
    }

    // Each case changes one key of memberRow(). Identifiers of the user and organisation, status
    // and role must be present, while id, joined_at and the flags may be missing or null. A value
    // that is present must have the right JSON type: text or 1 is not accepted as a flag.
    void memberRowStrictness_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value"); // JSON text; empty removes the key
        QTest::addColumn<bool>("parses");

        QTest::newRow("flag as text") << u"can_edit_songs"_s << u"\"true\""_s << false;
        QTest::newRow("flag as 1") << u"can_edit_songs"_s << u"1"_s << false;
        QTest::newRow("flag absent") << u"can_edit_songs"_s << QString() << true;
        QTest::newRow("flag null") << u"can_invite_members"_s << u"null"_s << true;
        // 42.0 is a whole number, but the JSON library stores it as a floating-point value, and
        // the row is refused for that type rather than rounded or converted.
        QTest::newRow("user id as real") << u"user_id"_s << u"42.0"_s << false;
        QTest::newRow("user id as text") << u"user_id"_s << u"\"42\""_s << false;
        QTest::newRow("user id missing") << u"user_id"_s << QString() << false;
        QTest::newRow("organization id missing") << u"organization_id"_s << QString() << false;
        QTest::newRow("id null") << u"id"_s << u"null"_s << true;
        QTest::newRow("status missing") << u"status"_s << QString() << false;
        QTest::newRow("role missing") << u"role"_s << QString() << false;
        QTest::newRow("joined_at not ISO") << u"joined_at"_s << u"\"yesterday\""_s << false;
        QTest::newRow("joined_at a number") << u"joined_at"_s << u"1700000000"_s << false;
        QTest::newRow("joined_at absent") << u"joined_at"_s << QString() << true;
        QTest::newRow("email a number") << u"email"_s << u"5"_s << false;
    }
    void memberRowStrictness()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, parses);
        Json row = memberRow();
        // Erasing the key and storing JSON null are separate cases. The text "null" is not empty,
        // so it goes through the parser and leaves the key in place with a null value.
        if (value.isEmpty())
            row.erase(key.toStdString());
        else
            row[key.toStdString()] = Json::parse(value.toStdString());
        bool parsed = true;
        try {
            const MemberResponse member = MemberResponse::fromJson(row);
            // Holds for every case that parses, because those either lack the flags or set one to
            // null. A new accepted case that turns a flag on would fail here and needs its own
            // slot.
            QCOMPARE(member.permissions(), MemberPermissions());
        } catch (const RecordFormatError &) {
            // Only this exception counts as a refusal. Any other type leaves the slot uncaught and
            // so cannot pass for a correctly rejected row.
            parsed = false;
        }
        QCOMPARE(parsed, parses);
    }

    // Case is ignored, and text that is not a known role falls back to member instead of failing.
    // Unknown text therefore never grants ownership.
    void roleParsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<OrganizationRole>("role");
        QTest::newRow("OWNER") << u"OWNER"_s << OrganizationRole::owner;
        QTest::newRow("Owner") << u"Owner"_s << OrganizationRole::owner;
        QTest::newRow("owner") << u"owner"_s << OrganizationRole::owner;
        QTest::newRow("MEMBER") << u"MEMBER"_s << OrganizationRole::member;
        // The null QString becomes an empty JSON string, so the key is still present. A row
        // without the role key is refused, as memberRowStrictness shows.
        QTest::newRow("empty") << QString() << OrganizationRole::member;
        QTest::newRow("admin") << u"ADMIN"_s << OrganizationRole::member;
    }
    void roleParsing()
    {
        QFETCH(QString, text);
        QFETCH(OrganizationRole, role);
        Json row = memberRow();
        row["role"] = text.toStdString();
        QCOMPARE(MemberResponse::fromJson(row).role(), role);
        QCOMPARE(printedName(role), role == OrganizationRole::owner ? u"OrganizationRole.owner"_s
                                                                    : u"OrganizationRole.member"_s);
    }

    // Names are trimmed one by one and joined with a single space: " Ann " and " Lee" give "Ann
    // Lee". If nothing is left of both, the e-mail is used, and after that the word "Unknown".
    void displayName_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("expected");
        // A null text stands for an absent value.
        QTest::newRow("both names") << u" Ann "_s << u" Lee"_s << u"a@x.com"_s << u"Ann Lee"_s;
        QTest::newRow("first only") << u"  Ann  "_s << QString() << u"a@x.com"_s << u"Ann"_s;
        QTest::newRow("last only") << QString() << u"Lee"_s << QString() << u"Lee"_s;
        // Trimming only decides that the names are blank. The e-mail is returned untouched, with
        // its leading space and capitals.
        QTest::newRow("blank names, e-mail as stored")
            << u"  "_s << u" "_s << u" Ann@X.com"_s << u" Ann@X.com"_s;
        QTest::newRow("nothing") << QString() << QString() << QString() << u"Unknown"_s;
    }
    void displayName()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, email);
        QFETCH(QString, expected);
        // Tests isNull() and not isEmpty(), so a present but empty text stays distinct from an
        // absent one.
        const auto optional = [](const QString &text) {
            return text.isNull() ? std::nullopt : std::optional<QString>(text);
        };
        const MemberResponse member(
            {.email = optional(email), .firstName = optional(first), .lastName = optional(last)});
        QCOMPARE(member.displayName(), expected);
    }

    // Changing the status and changing it back must give a record equal to the first. The flag set
    // here gives the copy a non-default permission that it could lose on the way.
    void withStatusKeepsTheRest()
    {
        Json row = memberRow();
        row["can_invite_members"] = true;
        const MemberResponse member = MemberResponse::fromJson(row);
        const MemberResponse canceled = member.withStatus(MemberStatus::canceled);
        QCOMPARE(canceled.status(), MemberStatus::canceled);
        QCOMPARE(canceled.withStatus(MemberStatus::accepted), member);
    }

    void organizationTypeValues()
    {
        QStringList wire;
        QStringList keys;
        QSet<int> glyphs;
        for (const OrganizationType type : organizationTypes()) {
            wire.append(toApiString(type));
            keys.append(labelKey(type));
            glyphs.insert(iconGlyph(type));
            // Each type must survive the trip to its API text and back, so the two conversions
            // cannot drift apart.
            QCOMPARE(organizationTypeFromApi(Json(toApiString(type).toStdString())), type);
        }
        // The order is checked as well as the texts, since organizationTypes() determines the
        // sequence in which they were appended.
        QCOMPARE(wire, (QStringList{u"CHURCH"_s, u"BAND"_s, u"CHOIR"_s, u"SCHOOL"_s, u"EVENT"_s,
                                    u"STUDIO"_s, u"OTHER"_s}));
        QCOMPARE(keys.first(), u"organization.type.church"_s);
        QCOMPARE(keys.last(), u"organization.type.other"_s);
        // A set drops repeats, so seven entries for seven types mean that no two types share a
        // glyph.
        QCOMPARE(glyphs.size(), 7);
        QCOMPARE(iconGlyph(OrganizationType::choir), ScopeGlyphs::organization);
    }

    // The user always has id 7. Rows with id 9 therefore cannot match by id and leave the decision
    // to the e-mail addresses.
    void membershipMatch_data()
    {
        QTest::addColumn<qint64>("rowUser");
        QTest::addColumn<QString>("rowEmail");
        QTest::addColumn<QString>("userEmail");
        QTest::addColumn<bool>("matches");
        QTest::newRow("same user id") << qint64(7) << QString() << QString() << true;
        QTest::newRow("e-mail after trim and case")
            << qint64(9) << u" Ann@X.COM "_s << u"ann@x.com"_s << true;
        QTest::newRow("other e-mail") << qint64(9) << u"bob@x.com"_s << u"ann@x.com"_s << false;
        // Two empty addresses are equal as strings, yet must not match. Otherwise a row without a
        // usable address would belong to any user without one. The next case shows the same for
        // text that is empty only after trimming.
        QTest::newRow("empty row e-mail") << qint64(9) << u""_s << u""_s << false;
        QTest::newRow("blank row e-mail") << qint64(9) << u"  "_s << u" "_s << false;
        QTest::newRow("no row e-mail") << qint64(9) << QString() << u"ann@x.com"_s << false;
        QTest::newRow("no user e-mail") << qint64(9) << u"ann@x.com"_s << QString() << false;
    }
    void membershipMatch()
    {
        QFETCH(qint64, rowUser);
        QFETCH(QString, rowEmail);
        QFETCH(QString, userEmail);
        QFETCH(bool, matches);
        const auto optional = [](const QString &text) {
            return text.isNull() ? std::nullopt : std::optional<QString>(text);
        };
        QCOMPARE(
            isMembershipForUser(rowFor(rowUser, optional(rowEmail)), user(7, optional(userEmail))),
            matches);
    }

    void sortingComparesLowerCasedCodeUnits()
    {
        // "band" comes before "Beta" because the lower-cased "a" is less than "e". Comparing the
        // stored text would put the capital B first.
        const auto sorted = sortedByName({organization(1, u"zeta"_s), organization(2, u"Beta"_s),
                                          organization(3, u"alpha"_s), organization(4, u"Äpfel"_s),
                                          organization(5, u"band"_s)});
        QStringList names;
        for (const auto &item : sorted)
            names.append(item.name());
        // "ä" sorts after every ASCII letter by code unit, unlike in any locale's collation.
        QCOMPARE(names, (QStringList{u"alpha"_s, u"band"_s, u"Beta"_s, u"zeta"_s, u"Äpfel"_s}));
    }

    // One bad element invalidates the whole list: [3,"4"] gives no set at all, not {3}. An empty
    // list is valid and gives an empty set, which differs from null.
    void positiveIntSets_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("duplicates collapse") << u"[3,3,5]"_s << true << QList<qint64>{3, 5};
        QTest::newRow("empty list") << u"[]"_s << true << QList<qint64>{};
        QTest::newRow("number as text") << u"[3,\"4\"]"_s << false << QList<qint64>{};
        QTest::newRow("zero") << u"[0]"_s << false << QList<qint64>{};
        QTest::newRow("negative") << u"[-2]"_s << false << QList<qint64>{};
        QTest::newRow("fraction") << u"[1.5]"_s << false << QList<qint64>{};
        QTest::newRow("not a list") << u"3"_s << false << QList<qint64>{};
        QTest::newRow("null") << u"null"_s << false << QList<qint64>{};
    }
    void positiveIntSets()
    {
        QFETCH(QString, json);
        QFETCH(bool, valid);
        QFETCH(QList<qint64>, ids);
        const auto set = positiveIntSet(Json::parse(json.toStdString()));
        QCOMPARE(set.has_value(), valid);
        // The expected ids are compared only when a set came back, so the empty lists in the
        // invalid cases are just fillers for the column.
        if (set)
            QCOMPARE(*set, QSet<qint64>(ids.begin(), ids.end()));
    }

    void controlFrames()
    {
        // Both keys hold lists. The repeated 3 collapses, and the empty list becomes an empty set
        // without making the frame invalid.
        const auto both = RealtimeAccessRevocation::fromControlFrame(Json::parse(
            R"({"type":"access_revoked","conversation_ids":[3,3,5],"setlist_ids":[]})"));
        QVERIFY(both);
        QCOMPARE(both->conversationIds, (QSet<qint64>{3, 5}));
        QCOMPARE(both->setlistIds, QSet<qint64>());
        QVERIFY(!RealtimeAccessRevocation::fromControlFrame(
            Json::parse(R"({"conversation_ids":[3]})")));
        // The result is a complete pair of sets or nothing. Conversation 3 is not reported on its
        // own here.
        QVERIFY(!RealtimeAccessRevocation::fromControlFrame(
            Json::parse(R"({"conversation_ids":[3],"setlist_ids":["4"]})")));
        QCOMPARE(RealtimeAccessRevocation::forSetlist(4).setlistIds, QSet<qint64>{4});
        QCOMPARE(RealtimeAccessRevocation::forConversation(9).conversationIds, QSet<qint64>{9});
    }

    void lossAffects()
    {
        // The listed ids come from different number ranges, so an id looked up in the wrong set
        // cannot match by accident.
        const OrganizationAccessLoss loss{.sequence = 1,
                                          .organizationId = 4,
                                          .songIds = {11},
                                          .songbookIds = {21},
                                          .setlistIds = {31},
                                          .conversationIds = {41}};
        // Songs and songbooks take the organisation first and the item second. Here organisation 4
        // matches although song 99 is not listed; in the next check song 11 matches without an
        // organisation.
        QVERIFY(loss.affectsSong(4, 99));
        QVERIFY(loss.affectsSong(std::nullopt, 11));
        QVERIFY(!loss.affectsSong(5, 12));
        QVERIFY(loss.affectsSongbook(4, std::nullopt));
        // Absent values match nothing, so an item with neither organisation nor id is left alone.
        QVERIFY(!loss.affectsSongbook(std::nullopt, std::nullopt));
        QVERIFY(loss.affectsSongbook(std::nullopt, 21));
        // A set list of the organisation that was not cached is still affected...
        QVERIFY(loss.affectsSetlist(77, 4));
        // ...a personal one only when listed.
        QVERIFY(!loss.affectsSetlist(77, std::nullopt));
        QVERIFY(loss.affectsSetlist(31, std::nullopt));
        QVERIFY(!loss.affectsSetlist(std::nullopt, std::nullopt));
        // The arguments are the conversation, its set list and then the organisation. Conversation
        // 99 is not listed, but its set list 31 is, and that is enough.
        QVERIFY(loss.affectsConversation(99, 31));
        QVERIFY(loss.affectsConversation(41, std::nullopt));
        QVERIFY(loss.affectsConversation(std::nullopt, std::nullopt, 4));
        QVERIFY(!loss.affectsConversation(99, std::nullopt, 5));
        QCOMPARE(printedName(OrgAccessLossSource::authoritativeOrganizationList),
                 u"OrgAccessLossSource.authoritativeOrganizationList"_s);
    }
};

// Runs with a QCoreApplication, so no display is needed. The class is declared in a .cpp file,
// which is why the generated .moc has to be included after it.
QTEST_GUILESS_MAIN(OrganizationRecordsTest)
#include "test_organization_records.moc"
