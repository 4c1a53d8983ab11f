#include "admin_seed.h"

#include <QDateTime>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace admin_stats_seed {

// A small deterministic generator, so every fresh state file holds the same figures.
class SeedSequence
{
public:
    explicit SeedSequence(quint64 seed)
        : m_state(seed * 6364136223846793005ULL + 1442695040888963407ULL)
    {
    }
    int below(int bound)
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Mixed on the way out: the raw states of neighbouring seeds share their high bits, so
        // every user drew the same version.
        quint64 mixed = m_state;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9ULL;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebULL;
        mixed ^= mixed >> 31;
        return int(mixed % quint64(bound));
    }

private:
    quint64 m_state;
};

const QStringList kDevicePlatforms{u"IOS"_s, u"ANDROID"_s, u"MACOS"_s, u"WEB"_s, u"WINDOWS"_s};
const QStringList kClientPlatforms{u"IOS"_s,     u"ANDROID"_s, u"MACOS"_s,
                                   u"WINDOWS"_s, u"LINUX"_s,   u"WEB"_s};
const QStringList kVersions{u"1.4.2"_s, u"1.5.0"_s, u"1.5.1"_s, u"1.6.0"_s};
const QStringList kLanguages{u"en"_s, u"de"_s,      u"pt_BR"_s, u"pt-br"_s, u"fr"_s,
                             u"es"_s, u"sr-Latn"_s, u"nl"_s,    u"en"_s};
const QStringList kProviders{u"google"_s, u"apple"_s, u"otp"_s};

QString array(const QStringList &values)
{
    Json list = Json::array();
    for (const QString &value : values)
        list.push_back(value.toStdString());
    return QString::fromStdString(list.dump());
}

bool neverActiveIndex(int index);

// A time between `from` and `until`, both included.
QDateTime between(SeedSequence &random, const QDateTime &from, const QDateTime &until)
{
    const qint64 hours = std::max<qint64>(0, from.secsTo(until) / 3600);
    return hours == 0 ? until : until.addSecs(-3600 * random.below(int(hours) + 1));
}

// Devices, builds and sign-in providers of one user; every seventh never signed in. What the
// facts tell agrees with the rest: nothing is seen before the user signed up nor after the
// user was last active, and the fixture users, who made the fixtures' data, are active now.
void addFacts(ServiceState &state, qint64 userId, int index, bool fixtureUser)
{
    SeedSequence random(quint64(index) + 17);
    const QDateTime now = state.now();
    const auto user = state.db.one(u"SELECT created_at FROM users WHERE id = ?"_s, {userId});
    const QDateTime created =
        std::min(now, QDateTime::fromString(user->value(0).toString(), Qt::ISODateWithMs));
    const bool neverActive = !fixtureUser && neverActiveIndex(index);
    const bool deleted = !fixtureUser && index % 11 == 5;
    const bool inactive = !fixtureUser && index % 13 == 6;
    // Installations on distinct platforms; the push platforms are those of the installations
    // that can receive pushes, so a row's platforms and its version chips tell one story.
    const QDateTime lastActive =
        fixtureUser ? now : std::max(created, now.addSecs(-3600 * random.below(24 * 45)));
    QStringList platforms;
    Json clients = Json::array();
    if (!neverActive) {
        QStringList choices = kClientPlatforms;
        const int installations = 1 + random.below(2);
        for (int i = 0; i < installations; ++i) {
            const QString platform = choices.takeAt(random.below(choices.size()));
            if (kDevicePlatforms.contains(platform))
                platforms.append(platform);
            // The first installation is the one the user was last active on.
            const QDateTime last = i == 0 ? lastActive : between(random, created, lastActive);
            const QDateTime first = between(random, created, last);
            Json client{{"platform", platform.toStdString()},
                        {"app_version", kVersions.at(random.below(kVersions.size())).toStdString()},
                        {"app_build", 50 + random.below(30)},
                        {"first_seen_at", ServiceState::isoText(first).toStdString()},
                        {"last_seen_at", ServiceState::isoText(last).toStdString()},
                        {"version_changed_at",
                         ServiceState::isoText(std::min(last, first.addDays(10))).toStdString()}};
            if (random.below(5) == 0)
                client["app_build"] = nullptr;
            clients.push_back(std::move(client));
        }
    }
    const QString provider =
        fixtureUser ? u"otp"_s : kProviders.at(random.below(kProviders.size()));
    const QVariant active = neverActive ? QVariant() : QVariant(ServiceState::isoText(lastActive));
    state.db.run(u"INSERT INTO admin_user_facts (user_id, platforms, login_providers, clients,"
                 " last_active, last_login_at, active, deleted) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                 {userId, array(platforms), array({provider}),
                  QString::fromStdString(clients.dump()), active, active, inactive ? 0 : 1,
                  deleted ? 1 : 0});
    if (fixtureUser)
        return;
    // A generated user's content is only counted: the counts are what the directory sorts.
    const bool empty = neverActive || random.below(6) == 0;
    const QVariant otpRequested = neverActive && random.below(2) == 0
                                      ? QVariant(ServiceState::isoText(std::max(
                                            created, now.addSecs(-3600 * random.below(24 * 20)))))
                                      : QVariant();
    state.db.run(u"UPDATE admin_user_counts SET songs = ?, setlists = ?, songbooks = ?,"
                 " live_sessions_30d = ?, otp_requested_at = ? WHERE user_id = ?"_s,
                 {empty ? 0 : random.below(80), empty ? 0 : random.below(14),
                  empty ? 0 : random.below(6), empty ? 0 : random.below(10), otpRequested, userId});
}

bool neverActiveIndex(int index)
{
    return index % 7 == 3;
}

// Counts of the users that were there before the columns were kept (an older state file).
void countExistingContent(ServiceState &state)
{
    if (state.db.meta(u"admin_user_counts"_s))
        return;
    state.db.run(u"INSERT OR IGNORE INTO admin_user_counts (user_id) SELECT id FROM users"_s);
    state.db.run(
        u"UPDATE admin_user_counts SET"
        " songs = (SELECT COUNT(*) FROM songs s WHERE s.user_id = admin_user_counts.user_id),"
        " setlists = (SELECT COUNT(*) FROM setlists t WHERE t.user_id = admin_user_counts.user_id),"
        " songbooks = (SELECT COUNT(*) FROM songbooks b"
        " WHERE b.user_id = admin_user_counts.user_id),"
        " live_sessions_30d = (SELECT COUNT(*) FROM live_presence p"
        " WHERE p.user_id = admin_user_counts.user_id)"_s);
    state.db.setMeta(u"admin_user_counts"_s, u"1"_s);
}

const QStringList kOrganizationTypes{u"CHURCH"_s, u"BAND"_s,   u"CHOIR"_s, u"SCHOOL"_s,
                                     u"EVENT"_s,  u"STUDIO"_s, u"OTHER"_s};

// Organisations of generated owners with a few generated members; some archived or deleted.
void addOrganizations(ServiceState &state, const QList<qint64> &activeUsers)
{
    const int count = int(activeUsers.size() / 40);
    for (int i = 0; i < count; ++i) {
        SeedSequence random(quint64(i) + 5003);
        const qint64 owner = activeUsers.at((i * 37) % activeUsers.size());
        const QString created = ServiceState::isoText(state.now().addDays(-1 - random.below(300)));
        const qint64 id = state.db.insert(
            u"INSERT INTO organizations (name, owner_id, organization_type, created_at,"
            " updated_at) VALUES (?, ?, ?, ?, ?)"_s,
            {u"Ensemble %1"_s.arg(i + 1), owner,
             kOrganizationTypes.at(i % kOrganizationTypes.size()), created, created});
        state.db.run(u"INSERT INTO members (organization_id, user_id, status, role, joined_at,"
                     " can_edit_organization, can_edit_songs, can_edit_songbooks,"
                     " can_edit_setlists, can_invite_members, can_copy_out_of_organization)"
                     " VALUES (?, ?, 'ACCEPTED', 'OWNER', ?, 1, 1, 1, 1, 1, 1)"_s,
                     {id, owner, created});
        const int members = 1 + random.below(8);
        for (int m = 1; m <= members; ++m) {
            const qint64 member = activeUsers.at((i * 37 + m * 11) % activeUsers.size());
            if (member == owner)
                continue;
            state.db.run(u"INSERT OR IGNORE INTO members (organization_id, user_id, status, role,"
                         " joined_at) VALUES (?, ?, 'ACCEPTED', ?, ?)"_s,
                         {id, member, m == 1 ? u"ADMIN"_s : u"MEMBER"_s, created});
        }
        const QString status =
            i % 11 == 5 ? u"deleted"_s : (i % 7 == 4 ? u"archived"_s : u"active"_s);
        state.db.run(u"INSERT INTO admin_organization_status (organization_id, status)"
                     " VALUES (?, ?)"_s,
                     {id, status});
    }
}

} // namespace admin_stats_seed

const QStringList &adminMetrics()
{
    static const QStringList metrics{u"signups"_s,       u"songs"_s,   u"setlists"_s,
                                     u"live_sessions"_s, u"imports"_s, u"messages"_s,
                                     u"organizations"_s};
    return metrics;
}

void seedAdminFixtures(ServiceState &state, int extraUsers)
{
    admin_stats_seed::countExistingContent(state);
    // A state file made before the mark was kept has its facts already.
    if (state.db.meta(u"admin_facts"_s) ||
        state.db.count(u"SELECT COUNT(*) FROM admin_user_facts"_s) > 0)
        return;
    state.db.transaction([&] {
        const auto users = state.db.all(u"SELECT id FROM users ORDER BY id"_s);
        int index = 0;
        for (const QSqlRecord &user : users)
            admin_stats_seed::addFacts(state, user.value(0).toLongLong(), index++, true);
        QList<qint64> activeUsers;
        for (int i = 0; i < extraUsers; ++i) {
            admin_stats_seed::SeedSequence random(quint64(i) + 101);
            const QDateTime created = state.now().addSecs(-3600LL * (1 + random.below(24 * 150)));
            // The never active sign up from one domain, so a search finds a batch of them.
            const bool neverActive = admin_stats_seed::neverActiveIndex(index);
            const qint64 id = state.db.insert(
                u"INSERT INTO users (email, first_name, last_name, language_code, created_at)"
                " VALUES (?, ?, ?, ?, ?)"_s,
                {u"user%1@%2"_s.arg(i + 1, 5, 10, QChar(u'0'))
                     .arg(neverActive ? u"trial.melodeck.test"_s : u"melodeck.test"_s),
                 u"User"_s, QString::number(i + 1),
                 admin_stats_seed::kLanguages.at(i % admin_stats_seed::kLanguages.size()),
                 ServiceState::isoText(created)});
            admin_stats_seed::addFacts(state, id, index++, false);
            if (!neverActive)
                activeUsers.append(id);
        }
        admin_stats_seed::addOrganizations(state, activeUsers);
        state.db.setMeta(u"admin_facts"_s, u"1"_s);
    });
}

} // namespace melodeck::standin
