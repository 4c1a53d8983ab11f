/*
 * Turns one user's record into the values a QML page binds to. Attaching subscribes to that user's
 * detail and to the signed-in admin's id, and both routes end in `arrived`, which updates the
 * stored state and emits `changed`. Nearly all getters are rebuilt from that state on each read:
 * some go through `shown()`, which can fall back to the directory row, while others need the full
 * detail and give an empty, null or placeholder result without it. Refreshing runs as a coroutine
 * that reports only its end; its outcome travels through the subscription.
 */
#include "admin_user_detail_screen_state.h"

#include "admin_directory_list_model.h"
#include "admin_screens.h"
#include "core/api_error_message.h"
#include "features/admin/application/admin_access.h"
#include "features/admin/presentation/admin_format.h"
#include "features/auth/application/app_text_lookup.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// A missing key, a JSON null or a value of another type, such as the number 5, gives a null
// QString instead of the exception `get` would throw, so callers test with `isEmpty()`.
QString textOf(const nlohmann::ordered_json &json, const char *key)
{
    const auto found = json.find(key);
    return found != json.end() && found->is_string()
               ? QString::fromStdString(found->get<std::string>())
               : QString();
}

// An absent or unparsable date ends up as an invalid QDateTime, which becomes a dash, so the rows
// never hand an invalid date to `adminDate`.
QString dateText(const nlohmann::ordered_json &json, const char *key)
{
    const QString text = textOf(json, key);
    const QDateTime date = QDateTime::fromString(text, Qt::ISODate);
    return date.isValid() ? adminDate(date) : u"—"_s;
}

} // namespace

AdminUserDetailScreenState::AdminUserDetailScreenState(QObject *parent) : ScreenState(parent) {}

// The subscription is bound to the `m_userId` of this moment, so QML has to set `userId` before
// the state attaches.
void AdminUserDetailScreenState::attached()
{
    const auto &member = adminUserDetailProvider(m_userId);
    m_subscription =
        registry()->listen(member, [this](const auto &, const auto &next) { arrived(next); });
    // The detail may stay the same when the admin changes, so this listener reads it again and
    // lets `arrived` judge it against the new admin id.
    m_adminSubscription =
        registry()->listen(adminUiUserIdProvider, [this](const auto &, const auto &) {
            arrived(registry()->read(adminUserDetailProvider(m_userId)));
        });
    // Seeds the page with the value the provider holds now, without waiting for the next change.
    arrived(registry()->read(member));
}

// Order matters: the old detail is dropped on a change of admin or user before a new one may be
// taken. With admin 7 on user 42 the pair is {7, 42}; a switch to admin 9 gives {9, 42} and clears
// what admin 7 had loaded. A value without data for an unchanged pair leaves the detail in place.
void AdminUserDetailScreenState::arrived(const AsyncValue<AdminUserDetail> &value)
{
    m_value = value;
    const std::optional<qint64> adminId = registry()->read(adminUiUserIdProvider);
    const std::pair<std::optional<qint64>, qint64> pair{adminId, m_userId};
    if (m_seen != pair) {
        m_seen = pair;
        m_detail.reset();
    }
    // With no admin id nothing is adopted, so after a sign-out the detail cleared above stays
    // empty even if the provider still holds a value.
    if (adminId && value.hasValue())
        m_detail = value.value();
    // The open platform is matched again with the clients of the user now shown, after `m_detail`
    // is settled because `shown()` reads it.
    if (const AdminProfileData data = shown(); data.user)
        m_expandedPlatform = adminExpandedPlatform(data.user->clients, m_expandedPlatform);
    Q_EMIT changed();
}

// The detail wins over the directory row. The row counts only when its id equals `m_userId`: a row
// for user 41 on the page of user 42 leaves `user` empty. `detail` stays empty in the fallback,
// which tells the helpers that only the row is known.
AdminProfileData AdminUserDetailScreenState::shown() const
{
    AdminProfileData data;
    data.detail = m_detail;
    if (m_detail)
        data.user = m_detail->user;
    else if (m_initialUser.canConvert<AdminUser>() &&
             m_initialUser.value<AdminUser>().id == m_userId)
        data.user = m_initialUser.value<AdminUser>();
    return data;
}

QString AdminUserDetailScreenState::title() const
{
    const AdminProfileData data = shown();
    return data.user ? adminUserName(*data.user) : adminLabel(u"user_detail"_s);
}

// The map is empty while no user is known. Optional texts become empty strings, `deleted` is the
// inverse of the record's `active`, and a missing last login gets its own label instead of a date.
QVariantMap AdminUserDetailScreenState::identity() const
{
    const AdminProfileData data = shown();
    if (!data.user)
        return {};
    const AdminUser &user = *data.user;
    return {{u"name"_s, adminUserName(user)},
            {u"email"_s, user.email.value_or(QString())},
            {u"photo"_s, user.profilePhotoUrl.value_or(QString())},
            {u"admin"_s, user.admin},
            {u"deleted"_s, !user.active},
            {u"userId"_s, u"#"_s + QString::number(m_userId)},
            {u"language"_s, user.languageCode ? adminEnum(*user.languageCode) : QString()},
            {u"createdAt"_s, adminDate(user.createdAt)},
            {u"lastActive"_s, adminDate(user.lastActive)},
            {u"lastLogin"_s,
             user.lastLoginAt ? adminDate(user.lastLoginAt) : adminLabel(u"not_recorded"_s)}};
}

// Each key serves both to look up the count and to name it in the map, so the QML side has to use
// these same spellings.
QVariantMap AdminUserDetailScreenState::counts() const
{
    const AdminProfileData data = shown();
    QVariantMap map;
    for (const QString &key :
         {u"songs"_s, u"setlists"_s, u"songbooks"_s, u"recordings_uploaded"_s,
          u"live_sessions_30d"_s, u"live_sessions_led_30d"_s, u"messages_30d"_s, u"imports_total"_s,
          u"imports_30d"_s, u"ai_imports_this_month"_s, u"orgs_owned"_s, u"orgs_member"_s})
        map.insert(key, data.count(key));
    return map;
}

// The visible figure and the accessible text come from the same byte count, so they cannot drift
// apart. The unit is the letter plus "B": "G" gives "GB".
QVariantMap AdminUserDetailScreenState::storage() const
{
    const qint64 bytes = shown().count(u"storage_bytes"_s);
    const AdminStorageFigure figure = adminStorageFigure(bytes);
    return {{u"value"_s, figure.value},
            {u"fractionDigits"_s, figure.fractionDigits},
            {u"letter"_s, figure.unitLetter},
            {u"unit"_s, figure.unitLetter + u"B"_s},
            {u"accessible"_s, adminLabel(u"storage_bytes"_s) + u": "_s + adminBytes(bytes)}};
}

// Both branches fill the same four keys, so a delegate can bind to them before and after the
// detail arrives; `dated` tells whether the value is a real date.
QVariantList AdminUserDetailScreenState::latestActivity() const
{
    QVariantList list;
    if (!m_detail) {
        // Placeholders in the given order until the detail arrives.
        for (const QString &key : {u"last_song"_s, u"last_setlist"_s, u"last_live"_s})
            list.append(QVariantMap{{u"key"_s, key},
                                    {u"label"_s, adminLabel(key)},
                                    {u"dated"_s, false},
                                    {u"value"_s, QVariant()}});
        return list;
    }
    for (const AdminActivityEvent &event : adminLatestActivity(*m_detail))
        list.append(QVariantMap{{u"key"_s, event.key},
                                {u"label"_s, event.label},
                                {u"dated"_s, event.date.has_value()},
                                {u"value"_s, adminDate(event.date)}});
    return list;
}

// Built from `shown()`, not from `m_detail`, so the directory row alone can already feed the bars.
QVariantList AdminUserDetailScreenState::activityBars() const
{
    QVariantList list;
    for (const AdminActivityBar &bar : adminActivityBars(shown()))
        list.append(QVariantMap{{u"key"_s, bar.key},
                                {u"label"_s, bar.label},
                                {u"count"_s, bar.count},
                                {u"fraction"_s, bar.fraction}});
    return list;
}

QVariant AdminUserDetailScreenState::appClients() const
{
    const AdminProfileData data = shown();
    if (!data.user)
        return {};
    QVariantList list;
    for (const AdminAppClient &client : data.user->clients) {
        // The build is added only when known: version "4.2" with build 310 reads "4.2 (310)", and
        // without a build just "4.2".
        QString version = client.appVersion;
        if (client.appBuild)
            version += u" ("_s + QString::number(*client.appBuild) + u")"_s;
        list.append(QVariantMap{{u"platform"_s, client.platform},
                                {u"platformLabel"_s, adminEnum(client.platform)},
                                {u"version"_s, version},
                                {u"lastUsed"_s, adminDate(client.lastSeenAt)},
                                {u"firstSeen"_s, adminDate(client.firstSeenAt)},
                                {u"versionChanged"_s, adminDate(client.versionChangedAt)}});
    }
    return list;
}

// One platform at most is open. With "ios" open, toggling "android" replaces it, and toggling
// "android" again leaves none open.
void AdminUserDetailScreenState::toggleClient(const QString &platform)
{
    m_expandedPlatform =
        m_expandedPlatform == platform ? std::nullopt : std::optional<QString>(platform);
    Q_EMIT changed();
}

QVariant AdminUserDetailScreenState::identities() const
{
    if (!m_detail)
        return {};
    QVariantList list;
    for (const AdminStatsGroup &identity : m_detail->identities) {
        const auto &json = identity.json();
        const QString email = textOf(json, "email");
        list.append(QVariantMap{{u"provider"_s, adminEnum(textOf(json, "provider"))},
                                {u"email"_s, email.isEmpty() ? u"—"_s : email},
                                {u"createdAt"_s, dateText(json, "created_at")},
                                {u"lastLogin"_s, dateText(json, "last_login_at")}});
    }
    return list;
}

// The user id is part of the key, so each user has an own entry; one never set reads as false,
// meaning closed.
bool AdminUserDetailScreenState::olderDevicesOpen() const
{
    return m_disclosures.value(u"older-device-registrations-"_s + QString::number(m_userId));
}

void AdminUserDetailScreenState::setOlderDevicesOpen(bool open)
{
    m_disclosures.insert(u"older-device-registrations-"_s + QString::number(m_userId), open);
    Q_EMIT changed();
}

// Keeps the order of `m_detail->organizations`, because `openOrganization` takes a row's index
// back into that list. Sorting or filtering here would open the wrong organization.
QVariantList AdminUserDetailScreenState::organizations() const
{
    QVariantList list;
    if (!m_detail)
        return list;
    for (const AdminStatsGroup &organization : m_detail->organizations) {
        const auto &json = organization.json();
        const QString status = textOf(json, "status");
        const auto members = json.find("members");
        // A member count that is missing or not a JSON integer shows as 0; even 12.0 does, since
        // it is stored as a float.
        list.append(QVariantMap{
            {u"name"_s, textOf(json, "name")},
            {u"line"_s, adminEnum(textOf(json, "role")) + u" · "_s +
                            adminEnum(textOf(json, "organization_type")) + u" · "_s +
                            adminLabel(u"members"_s) + u": "_s +
                            adminNumber(members != json.end() && members->is_number_integer()
                                            ? members->get<qint64>()
                                            : 0)},
            {u"status"_s, status},
            {u"statusLabel"_s, adminEnum(status)}});
    }
    return list;
}

QVariantList AdminUserDetailScreenState::devices() const
{
    QVariantList list;
    if (!m_detail)
        return list;
    // The rows follow the order `adminDevicesBySight` returns, so a row's index must not be used
    // on `m_detail->devices`.
    for (const AdminStatsGroup &device : adminDevicesBySight(m_detail->devices)) {
        const auto &json = device.json();
        const QString platform = textOf(json, "platform");
        const QString label = textOf(json, "device_label");
        // The value prefers the device's label, then its platform, then a dash. The kind ignores
        // case: "iOS" and "Android" give "phone", another named platform gives "desktop", and an
        // empty one gives "device".
        list.append(QVariantMap{
            {u"title"_s, platform.isEmpty() ? adminLabel(u"platforms"_s) : adminEnum(platform)},
            {u"value"_s, !label.isEmpty()      ? label
                         : !platform.isEmpty() ? adminEnum(platform)
                                               : u"—"_s},
            {u"kind"_s, platform.isEmpty() ? u"device"_s
                        : platform.compare(u"ios"_s, Qt::CaseInsensitive) == 0 ||
                                platform.compare(u"android"_s, Qt::CaseInsensitive) == 0
                            ? u"phone"_s
                            : u"desktop"_s},
            {u"createdAt"_s, dateText(json, "created_at")},
            {u"lastSeenAt"_s, dateText(json, "last_seen_at")}});
    }
    return list;
}

// Counts the devices beyond the first three: 5 give 2. The size becomes an int before the
// subtraction, so 2 devices give -1, which is raised to 0.
int AdminUserDetailScreenState::olderDevices() const
{
    return m_detail ? std::max<int>(0, int(m_detail->devices.size()) - 3) : 0;
}

// Goes through `failed()`, so an old error does not count while a reload is under way.
bool AdminUserDetailScreenState::notFound() const
{
    return failed() && apiErrorCode(m_value.error()) == u"ADMIN_USER_NOT_FOUND"_s;
}

QString AdminUserDetailScreenState::errorMessage() const
{
    if (!failed())
        return {};
    return buildApiErrorMessage(m_value.error(), Tr::t(u"admin.request_failed"_s), appTextLookup());
}

// `runRefresh` uses the registry unchecked, so the call is dropped while there is none. The
// returned task can be discarded because a QCoro task starts at once and runs on without its
// handle.
void AdminUserDetailScreenState::refresh()
{
    if (registry())
        runRefresh();
}

// Invalidation comes first, so that the future awaited belongs to the new load and not to the
// finished one. The guard is taken before the wait because the page may be destroyed during it.
QCoro::Task<> AdminUserDetailScreenState::runRefresh()
{
    const auto alive = aliveGuard();
    registry()->invalidate(adminUserDetailProvider(m_userId));
    auto reloading = registry()->notifier(adminUserDetailProvider(m_userId)).future();
    try {
        co_await reloading;
    } catch (...) {
        // The page shows the failure through the watched value.
    }
    // Reached after success and failure alike, so whatever waits for the signal is released in
    // both cases.
    if (alive)
        Q_EMIT refreshFinished();
}

// The index comes from QML and may be outdated, so it is checked against the current list. The
// directory opens with the organization's name, and "deleted" is passed on only for an
// organization with that status.
void AdminUserDetailScreenState::openOrganization(QQuickItem *from, int index, bool workspaceLayout)
{
    if (!registry() || !m_detail || index < 0 || index >= m_detail->organizations.size())
        return;
    const auto &json = m_detail->organizations.at(index).json();
    openAdminDirectory(*registry(), from, workspaceLayout, textOf(json, "name"),
                       textOf(json, "status") == u"deleted"_s ? u"deleted"_s : QString());
}

} // namespace melodeck
