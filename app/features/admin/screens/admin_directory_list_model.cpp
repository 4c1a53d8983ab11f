/*
 * Holds the rows of a directory list, users or organizations, with each row's display values
 * worked out ahead so that data() only hands them over. show() compares the incoming items with
 * the rows held and turns the difference into removals, changes and insertions; rowOf() builds
 * each row from its item. The item stays in the row because it is needed for that comparison, for
 * itemAt() and for rebuilding the texts when the language switches.
 */
#include "admin_directory_list_model.h"

#include "features/admin/presentation/admin_format.h"
#include "localization/language_switch.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// A missing date becomes an invalid QDateTime and not an empty variant, so the role delivers the
// same type for every row of its kind.
QVariant dateValue(const std::optional<QDateTime> &date)
{
    return date ? QVariant(*date) : QVariant(QDateTime());
}

// Every requested key ends up in the map. A key that is absent or isn't an integer gives 0, so
// 12.5 or a null reads as 0; checking first keeps count() from being asked for such a key.
QVariantMap metricsOf(const AdminStatsGroup &figures, const QStringList &keys)
{
    QVariantMap metrics;
    for (const QString &key : keys) {
        const QByteArray name = key.toLatin1();
        const auto &json = figures.json();
        metrics.insert(key, json.is_object() && json.contains(name.constData()) &&
                                    json.at(name.constData()).is_number_integer()
                                ? figures.count(name.constData())
                                : 0);
    }
    return metrics;
}

// Builds one line from the parts that exist. A user with no push platforms, no login providers and
// the language "en" gets the otp_only label followed by " · EN"; the sign-in part is the only one
// that is present for every user.
QString userFacts(const AdminUser &user)
{
    QStringList parts;
    if (!user.platforms.isEmpty()) {
        QStringList platforms;
        for (const QString &platform : user.platforms)
            platforms.append(adminEnum(platform));
        parts.append(adminLabelValue(adminLabel(u"push_platforms"_s), platforms.join(u" / "_s)));
    }
    if (user.loginProviders.isEmpty()) {
        parts.append(adminLabel(u"otp_only"_s));
    } else {
        QStringList providers;
        for (const QString &provider : user.loginProviders)
            providers.append(adminEnum(provider));
        parts.append(providers.join(u" / "_s));
    }
    if (user.languageCode && !user.languageCode->isEmpty())
        parts.append(user.languageCode->toUpper());
    return parts.join(u" · "_s);
}

} // namespace

QString adminUserName(const AdminUser &user)
{
    const QString name = user.name();
    if (!name.isEmpty())
        return name;
    if (user.email && !user.email->isEmpty())
        return *user.email;
    return adminLabel(u"deleted_account"_s);
}

AdminDirectoryListModel::AdminDirectoryListModel(QObject *parent) : QAbstractListModel(parent)
{
    // A row holds its facts, labels and owner line in the interface language.
    onLanguageSwitch(this, [this] {
        // rowOf() returns a complete new row before the assignment, so passing the item of the
        // very row being overwritten is fine.
        for (Row &row : m_rows)
            row = rowOf(row.item);
        // An empty model has no first or last index to report. With no roles named, the signal
        // stands for all of them, as any text may have changed.
        if (!m_rows.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
    });
}

int AdminDirectoryListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: only the invisible root has rows, and an item has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant AdminDirectoryListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case IdRole:
        return row.item.id();
    case NameRole:
        return row.name;
    case EmailRole:
        return row.email;
    case PhotoRole:
        return row.photo;
    case AdminRole:
        return row.admin;
    case DeletedRole:
        return row.deleted;
    case FactsRole:
        return row.facts;
    case ClientsRole:
        return row.clients;
    case CreatedAtRole:
        return row.createdAt;
    case LastActiveRole:
        return row.lastActive;
    case MetricsRole:
        return row.metrics;
    case TypeLabelRole:
        return row.typeLabel;
    case StatusRole:
        return row.status;
    case StatusLabelRole:
        return row.statusLabel;
    case LastLiveAtRole:
        return row.lastLiveAt;
    case OwnerIdRole:
        return row.ownerId;
    case OwnerTextRole:
        return row.ownerText;
    default:
        return {};
    }
}

QHash<int, QByteArray> AdminDirectoryListModel::roleNames() const
{
    // Delegates bind to these names, so renaming one here means changing the QML that reads it.
    return {{IdRole, "itemId"},
            {NameRole, "name"},
            {EmailRole, "email"},
            {PhotoRole, "photo"},
            {AdminRole, "isAdmin"},
            {DeletedRole, "isDeleted"},
            {FactsRole, "facts"},
            {ClientsRole, "clients"},
            {CreatedAtRole, "createdAt"},
            {LastActiveRole, "lastActive"},
            {MetricsRole, "metrics"},
            {TypeLabelRole, "typeLabel"},
            {StatusRole, "status"},
            {StatusLabelRole, "statusLabel"},
            {LastLiveAtRole, "lastLiveAt"},
            {OwnerIdRole, "ownerId"},
            {OwnerTextRole, "ownerText"}};
}

// Fills only the fields of the item's kind. The others keep their defaults, so a user row has an
// invalid typeLabel and an ownerId of 0, and an organization row has an invalid email.
AdminDirectoryListModel::Row AdminDirectoryListModel::rowOf(const AdminDirectoryItem &item)
{
    Row row;
    row.item = item;
    if (const AdminUser *user = item.user()) {
        row.name = adminUserName(*user);
        // The e-mail is given only beside a real name. Without one, adminUserName() has already
        // put the e-mail in the name, and it would show twice.
        row.email = !user->name().isEmpty() && user->email ? *user->email : QString();
        row.photo = user->profilePhotoUrl.value_or(QString());
        row.admin = user->admin;
        row.deleted = !user->active;
        row.facts = userFacts(*user);
        QStringList clients;
        for (const AdminAppClient &client : user->clients)
            clients.append(adminEnum(client.platform) + u' ' + client.appVersion);
        row.clients = clients;
        row.createdAt = user->createdAt;
        row.lastActive = dateValue(user->lastActive);
        row.metrics = metricsOf(
            user->figures, {u"songs"_s, u"setlists"_s, u"songbooks"_s, u"live_sessions_30d"_s});
    } else if (const AdminOrganization *organization = item.organization()) {
        row.name = organization->name;
        row.photo = organization->imageUrl.value_or(QString());
        row.typeLabel = adminEnum(organization->organizationType);
        row.status = organization->status;
        row.statusLabel = adminEnum(organization->status);
        row.createdAt = organization->createdAt;
        row.lastLiveAt = dateValue(organization->lastLiveAt);
        row.metrics = metricsOf(organization->figures,
                                {u"members"_s, u"songs"_s, u"setlists"_s, u"live_sessions_30d"_s});
        const AdminOrganizationOwner &owner = organization->owner;
        row.ownerId = owner.id;
        // The owner follows the same order as adminUserName(), but is a type of its own and so
        // needs its own copy of the rule.
        const QString ownerName = !owner.name().isEmpty() ? owner.name()
                                  : owner.email && !owner.email->isEmpty()
                                      ? *owner.email
                                      : adminLabel(u"deleted_account"_s);
        row.ownerText = adminLabelValue(adminLabel(u"owner"_s), ownerName);
    }
    return row;
}

void AdminDirectoryListModel::show(const QList<AdminDirectoryItem> &items)
{
    const qsizetype held = m_rows.size();
    // The held rows must be the start of the new list, compared by id. Held 1, 2, 3 against 1, 2,
    // 3, 4, 5 keeps the three and inserts two; against 1, 2 or 2, 1, 3 it removes all and starts
    // over.
    bool prefix = items.size() >= held;
    for (qsizetype i = 0; prefix && i < held; ++i)
        prefix = m_rows.at(i).item.id() == items.at(i).id();
    if (!prefix) {
        // At least one row is held here: an empty model counts as a prefix of any list, so the
        // last index can't become -1.
        beginRemoveRows({}, 0, int(held - 1));
        m_rows.clear();
        endRemoveRows();
        insert(items);
        return;
    }
    for (qsizetype i = 0; i < held; ++i) {
        // Same id but different content means the entry was updated. Equal entries are skipped,
        // which spares both rebuilding their texts and refreshing their delegates.
        if (m_rows.at(i).item == items.at(i))
            continue;
        m_rows[i] = rowOf(items.at(i));
        Q_EMIT dataChanged(index(int(i)), index(int(i)));
    }
    insert(items);
}

void AdminDirectoryListModel::insert(const QList<AdminDirectoryItem> &items)
{
    const qsizetype held = m_rows.size();
    // Nothing to add must return before beginInsertRows(), whose last index would otherwise lie
    // before the first. The range is inclusive: 3 held and 5 items announce rows 3 to 4.
    if (items.size() <= held)
        return;
    beginInsertRows({}, int(held), int(items.size() - 1));
    for (qsizetype i = held; i < items.size(); ++i)
        m_rows.append(rowOf(items.at(i)));
    endInsertRows();
}

// The pointer leads into m_rows and holds only until the rows change next, so use it at once and
// don't store it. A row outside the list gives null.
const AdminDirectoryItem *AdminDirectoryListModel::itemAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? &m_rows.at(row).item : nullptr;
}

} // namespace melodeck
