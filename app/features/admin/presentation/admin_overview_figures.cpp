/*
 * Derives the overview column's figures from an optional statistics record and packs them into one
 * map for the screen. AdminOverviewFigures::from first computes the values that need merging,
 * scaling or division; adminOverviewFiguresMap then adds plain counts, labels and rows. A missing
 * overview travels as null group pointers, which the counting helpers turn into zeros, so the map
 * has the same keys either way. Breakdowns are seeded or completed with known keys, so a category
 * the service leaves out still appears.
 */
#include "features/admin/presentation/admin_overview_figures.h"

#include "features/admin/presentation/admin_format.h"
#include "localization/app_language.h"
#include "organizations/domain/organization_type_values.h"

#include <QHash>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Adds `count` under `key`, keeping the entries in first-seen order.
void addTo(QList<AdminBreakdown> &entries, QHash<QString, qsizetype> &index, const QString &key,
           qint64 count)
{
    // `index` holds each key's position in `entries`. Both must be passed together on every call,
    // and entries must not be removed or reordered in between, or a count would land on another
    // key.
    const auto found = index.constFind(key);
    if (found == index.constEnd()) {
        index.insert(key, entries.size());
        entries.append(AdminBreakdown(key, count));
        return;
    }
    AdminBreakdown &entry = entries[*found];
    // The entry is rebuilt with the sum: "pt-BR" with 3 followed by "pt-BR" with 2 leaves a single
    // entry of 5.
    entry = AdminBreakdown(key, entry.count() + count);
}

// Works for any record with a `platform` field. Known platforms come first in the fixed order, and
// reported ones outside it follow in the order they arrive. Codes are compared exactly, so a
// different letter case counts as another platform.
template <typename Stats>
QList<Stats> mergedPlatforms(const QStringList &fixed, const QList<Stats> &reported)
{
    QList<Stats> platforms;
    for (const QString &code : fixed) {
        Stats empty;
        empty.platform = code;
        platforms.append(empty);
    }
    for (const Stats &stats : reported) {
        const auto at = std::find_if(platforms.begin(), platforms.end(), [&](const Stats &entry) {
            return entry.platform == stats.platform;
        });
        // A reported record replaces the whole entry instead of being added to it, so the last of
        // two records for one platform wins, also for a platform appended earlier in this loop.
        if (at != platforms.end())
            *at = stats;
        else
            platforms.append(stats);
    }
    return platforms;
}

// Gives separators and letter case one form for comparison: "pt_BR" and "pt-BR" both become
// "pt-br". The copy is needed because replace() edits the string in place.
QString normalisedLanguage(const QString &code)
{
    return QString(code).replace(u'_', u'-').toLower();
}

} // namespace

qint64 adminGroupCount(const AdminStatsGroup *group, const char *key)
{
    return group ? group->count(key) : 0;
}

QList<AdminBreakdown> adminFixedBreakdown(const AdminStatsGroup *group, const char *key,
                                          const QStringList &fixedKeys)
{
    QList<AdminBreakdown> entries;
    QHash<QString, qsizetype> index;
    // Seeding with 0 before reading the group fixes the order of the known keys, whatever order
    // the service reports them in.
    for (const QString &fixed : fixedKeys)
        addTo(entries, index, fixed, 0);
    if (!group)
        return entries;
    for (const AdminBreakdown &bucket : group->breakdown(key)) {
        const auto found = index.constFind(bucket.key());
        if (found == index.constEnd())
            addTo(entries, index, bucket.key(), bucket.count());
        else
            entries[*found] = bucket;
    }
    return entries;
}

QList<AdminBreakdown> adminLanguageEntries(const AdminStatsGroup *users)
{
    // Maps every normalised spelling of a supported language to its service code, so the buckets
    // below can be merged under one key.
    QHash<QString, QString> serviceCodes;
    for (const AppLanguage &language : appLanguages()) {
        const QString code = backendLanguageCodeFor(language.locale);
        serviceCodes.insert(language.locale.tag(u'-').toLower(), code);
        // The locale's own identifier ("pt_PT" for Portuguese, whose tag is "pt").
        serviceCodes.insert(normalisedLanguage(language.intlLocaleName), code);
    }
    QList<AdminBreakdown> entries;
    QHash<QString, qsizetype> index;
    if (users) {
        for (const AdminBreakdown &bucket : users->breakdown("by_language")) {
            // A language outside the table keeps the key it was reported with, so its users still
            // count in the distribution.
            const QString code = serviceCodes.value(normalisedLanguage(bucket.key()), bucket.key());
            addTo(entries, index, code, bucket.count());
        }
    }
    // Runs after the buckets so that languages with reported users keep the service's order and
    // the unused ones close the list. Testing the index first avoids a second entry for the same
    // code.
    for (const AppLanguage &language : appLanguages()) {
        const QString code = backendLanguageCodeFor(language.locale);
        if (!index.contains(code))
            addTo(entries, index, code, 0);
    }
    return entries;
}

QList<AdminPlatformStats> adminUserPlatforms(const QList<AdminPlatformStats> &reported)
{
    return mergedPlatforms<AdminPlatformStats>(
        {u"IOS"_s, u"ANDROID"_s, u"MACOS"_s, u"WEB"_s, u"UNKNOWN"_s}, reported);
}

QList<AdminClientPlatformStats>
adminAppVersionPlatforms(const QList<AdminClientPlatformStats> &reported)
{
    return mergedPlatforms<AdminClientPlatformStats>(
        {u"IOS"_s, u"ANDROID"_s, u"MACOS"_s, u"WINDOWS"_s, u"LINUX"_s, u"WEB"_s}, reported);
}

double adminPercent(qint64 part, qint64 whole)
{
    // The test avoids a division by zero on an empty service. 3 of 12 gives 25.0; the result isn't
    // limited to 100.
    return whole == 0 ? 0.0 : double(part) / double(whole) * 100.0;
}

AdminOverviewFigures AdminOverviewFigures::from(const std::optional<AdminStatsOverview> &overview)
{
    // These pointers borrow from `overview` and are used only within this call; null stands for a
    // missing overview and is handled by the helpers.
    const AdminStatsGroup *users = overview ? &overview->users() : nullptr;
    const AdminStatsGroup *imports = overview ? &overview->imports() : nullptr;
    const AdminStatsGroup *organizations = overview ? &overview->organizations() : nullptr;
    const AdminStatsGroup *content = overview ? &overview->content() : nullptr;

    AdminOverviewFigures figures;
    figures.languages = adminLanguageEntries(users);
    figures.importStatuses = adminFixedBreakdown(
        imports, "by_status_30d",
        {u"completed"_s, u"failed"_s, u"pending"_s, u"processing"_s, u"queued"_s, u"cancelled"_s});
    // The breakdown holds each key once, so one entry at most matches. std::as_const keeps the
    // loop from detaching the shared list.
    for (const AdminBreakdown &entry : std::as_const(figures.importStatuses)) {
        if (entry.key() == u"failed"_s)
            figures.failedImports += entry.count();
    }
    // Needs the failed total from the loop above, as does the failure rate further down; moving
    // either before the loop would show 0.
    figures.attention = {AdminBreakdown(u"never_active"_s, adminGroupCount(users, "never_active")),
                         AdminBreakdown(u"failed_imports"_s, figures.failedImports)};
    figures.platforms =
        adminUserPlatforms(overview ? overview->platforms() : QList<AdminPlatformStats>());
    // The number of divisions decides the decimals: 1,536 bytes show as 1.5 "KB" with one decimal,
    // 800 bytes as 800 "B" with none.
    const AdminScaledBytes storage =
        adminScaledBytes(double(adminGroupCount(content, "storage_bytes")));
    figures.storageValue = storage.value;
    figures.storageDecimals = storage.divisions > 0 ? 1 : 0;
    figures.storageUnit = storage.unit;
    // Of the users active in 30 days, the percentage active in the last day: 30 of 120 gives 25.
    figures.dailyActivityShare =
        adminPercent(adminGroupCount(users, "active_1d"), adminGroupCount(users, "active_30d"));
    figures.importFailureRate =
        adminPercent(figures.failedImports, adminGroupCount(imports, "imports_30d"));
    // Takes the keys from the organisation type list, so a type added there gets its zero entry
    // here without a change.
    QStringList types;
    for (const OrganizationType type : melodeck::organizationTypes())
        types.append(toApiString(type));
    figures.organizationTypes = adminFixedBreakdown(organizations, "by_type", types);
    figures.organizationStatuses =
        adminFixedBreakdown(organizations, "by_status", {u"active"_s, u"archived"_s, u"deleted"_s});
    figures.importKinds = adminFixedBreakdown(
        imports, "by_kind_30d", {u"single_file"_s, u"zip"_s, u"image_batch"_s, u"text_paste"_s});
    return figures;
}

namespace {

QVariantMap row(const QString &label, qint64 count)
{
    return {{u"label"_s, label}, {u"count"_s, count}};
}

// Each key serves twice, as the name of the count and as the label's suffix: "deleted" reads that
// count and the text "admin_dashboard.deleted". A new key therefore needs both.
QVariantList rows(const AdminStatsGroup *group, std::initializer_list<const char *> keys)
{
    QVariantList list;
    for (const char *key : keys)
        list.append(row(adminLabel(QString::fromLatin1(key)), adminGroupCount(group, key)));
    return list;
}

// Labels come from the value names here, not from the label keys as in rows(), so a code without a
// translation shows as sent.
QVariantList breakdownRows(const QList<AdminBreakdown> &entries)
{
    QVariantList list;
    for (const AdminBreakdown &entry : entries)
        list.append(row(adminEnum(entry.key()), entry.count()));
    return list;
}

QVariantList periods(const AdminStatsGroup *users, const QString &prefix)
{
    QVariantList list;
    // The prefix "active_" reads "active_1d", "active_7d" and "active_30d", and the list keeps
    // that order. The Latin-1 bytes are a temporary that lives until the whole expression ends,
    // long enough for the lookup.
    for (const int days : {1, 7, 30})
        list.append(adminGroupCount(users, (prefix + u"%1d"_s.arg(days)).toLatin1().constData()));
    return list;
}

} // namespace

QVariantMap adminOverviewFiguresMap(const std::optional<AdminStatsOverview> &overview)
{
    const AdminOverviewFigures figures = AdminOverviewFigures::from(overview);
    const AdminStatsGroup *users = overview ? &overview->users() : nullptr;
    const AdminStatsGroup *login = overview ? &overview->loginProviders() : nullptr;
    const AdminStatsGroup *organizations = overview ? &overview->organizations() : nullptr;
    const AdminStatsGroup *content = overview ? &overview->content() : nullptr;
    const AdminStatsGroup *live = overview ? &overview->live() : nullptr;
    const AdminStatsGroup *imports = overview ? &overview->imports() : nullptr;
    const AdminStatsGroup *chat = overview ? &overview->chat() : nullptr;

    QVariantList attention;
    // The item keys double as label suffixes, so renaming one in AdminOverviewFigures::from also
    // changes the text looked up here.
    for (const AdminBreakdown &item : figures.attention)
        attention.append(QVariantMap{{u"key"_s, item.key()},
                                     {u"count"_s, item.count()},
                                     {u"label"_s, adminLabel(item.key())}});
    QVariantList platforms;
    // `fraction` runs on a scale where 1 means all users, unlike the percentages elsewhere in the
    // map: 5 active of 20 gives 0.25. A platform without users gets 0 rather than a division by
    // zero.
    for (const AdminPlatformStats &platform : figures.platforms)
        platforms.append(QVariantMap{
            {u"platform"_s, platform.platform},
            {u"label"_s, adminEnum(platform.platform)},
            {u"users"_s, platform.users},
            {u"active"_s, platform.usersActive30d},
            {u"fraction"_s, platform.users == 0
                                ? 0.0
                                : double(platform.usersActive30d) / double(platform.users)}});
    QVariantList clients;
    // Merged here rather than in AdminOverviewFigures::from, since only this map uses the result.
    // A client without a latest version carries an invalid QVariant, which keeps "unknown" apart
    // from an empty text.
    for (const AdminClientPlatformStats &client : adminAppVersionPlatforms(
             overview ? overview->clients() : QList<AdminClientPlatformStats>()))
        clients.append(
            QVariantMap{{u"platform"_s, client.platform},
                        {u"label"_s, adminEnum(client.platform)},
                        {u"users"_s, client.users},
                        {u"active"_s, client.usersActive30d},
                        {u"latestVersion"_s,
                         client.latestVersion ? QVariant(*client.latestVersion) : QVariant()},
                        {u"hasVersions"_s, !client.versions.isEmpty()},
                        {u"versions"_s, QVariant::fromValue(client.versions)}});
    // `languageCount` is the length of the completed list, so it includes supported languages with
    // no users.
    return {
        {u"usersTotal"_s, adminGroupCount(users, "total")},
        {u"usersNew7d"_s, adminGroupCount(users, "new_7d")},
        {u"active30d"_s, adminGroupCount(users, "active_30d")},
        {u"dailyActivityShare"_s, figures.dailyActivityShare},
        {u"activeNow"_s, adminGroupCount(live, "active_now")},
        {u"sessions7d"_s, adminGroupCount(live, "sessions_7d")},
        {u"attention"_s, attention},
        {u"activityActive"_s, periods(users, u"active_"_s)},
        {u"activityNew"_s, periods(users, u"new_"_s)},
        {u"activityLoggedIn"_s, periods(users, u"logged_in_"_s)},
        {u"userFacts"_s, rows(users, {"never_active", "deleted"})},
        {u"unusedPurgeable"_s, adminGroupCount(users, "unused_purgeable")},
        {u"neverLoggedIn"_s, adminGroupCount(users, "never_logged_in")},
        {u"login"_s, rows(login, {"google", "apple", "otp_only"})},
        {u"platforms"_s, platforms},
        {u"clients"_s, clients},
        {u"songs"_s, adminGroupCount(content, "songs")},
        {u"songsNew30d"_s, adminGroupCount(content, "songs_new_30d")},
        {u"songsPersonal"_s, adminGroupCount(content, "songs_personal")},
        {u"setlists"_s, adminGroupCount(content, "setlists")},
        {u"setlistsNew30d"_s, adminGroupCount(content, "setlists_new_30d")},
        {u"songbooks"_s, adminGroupCount(content, "songbooks")},
        {u"storageValue"_s, figures.storageValue},
        {u"storageDecimals"_s, figures.storageDecimals},
        {u"storageUnit"_s, figures.storageUnit},
        {u"recordings"_s, adminGroupCount(content, "recordings")},
        {u"organizationsMini"_s, rows(organizations, {"total", "accepted_members", "new_30d"})},
        {u"organizationTypes"_s, QVariant::fromValue(figures.organizationTypes)},
        {u"organizationStatuses"_s, breakdownRows(figures.organizationStatuses)},
        {u"imports30d"_s, adminGroupCount(imports, "imports_30d")},
        {u"importFailureRate"_s, figures.importFailureRate},
        {u"aiUsedThisMonth"_s, adminGroupCount(imports, "ai_used_this_month")},
        {u"importStatuses"_s, QVariant::fromValue(figures.importStatuses)},
        {u"importKinds"_s, breakdownRows(figures.importKinds)},
        {u"live"_s, rows(live, {"active_now", "sessions_7d", "sessions_30d", "participants_30d"})},
        {u"chat"_s, rows(chat, {"messages_7d", "messages_30d", "senders_30d"})},
        {u"languages"_s, QVariant::fromValue(figures.languages)},
        {u"languageCount"_s, figures.languages.size()},
    };
}

} // namespace melodeck
