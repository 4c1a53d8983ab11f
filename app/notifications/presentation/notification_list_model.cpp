/*
 * Turns successive notification lists into row changes that a view can animate. setNotifications()
 * compares the ids of the rows still shown with the new ids, applies removals and insertions to
 * the differing middle, then refreshes rows whose contents changed. A removed row stays in m_rows,
 * marked as leaving, so there are two numberings, positions among the shown rows and model rows,
 * with modelRow() going from the first to the second. The view later passes the row's serial to
 * release(), which takes it out. m_leavingCount has to match the number of marked rows throughout.
 */
#include "notifications/presentation/notification_list_model.h"

#include "components/animated_list_diff.h"
#include "localization/language_switch.h"
#include "localization/translator.h"
#include "notifications/domain/notification_tile_rules.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// A pill without a tone gets an invalid QVariant, which QML sees as undefined, so a delegate can
// tell it from a real colour.
QVariantList pillsVariant(const QList<NotificationDetailPillData> &pills)
{
    QVariantList result;
    for (const NotificationDetailPillData &pill : pills) {
        result.append(QVariantMap{
            {u"icon"_s, notificationGlyphName(pill.icon)},
            {u"label"_s, pill.label},
            {u"tone"_s, pill.tone ? QVariant(QColor::fromRgba(*pill.tone)) : QVariant()},
            {u"valueOnly"_s, pill.valueOnly}});
    }
    return result;
}

} // namespace

// Counts past the leaving rows: with A, B (leaving), C, shown position 1 is model row 2. A
// position one past the last shown row gives m_rows.size(), which is a valid place to insert at
// the end.
int NotificationListModel::modelRow(int shown) const
{
    if (m_leavingCount == 0)
        return shown;
    int seen = 0;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].leaving)
            continue;
        if (seen == shown)
            return static_cast<int>(i);
        ++seen;
    }
    return static_cast<int>(m_rows.size());
}

void NotificationListModel::setNotifications(const QList<NotificationResponse> &notifications)
{
    QVariantList shownIds;
    for (const Row &row : m_rows) {
        if (!row.leaving)
            shownIds.append(row.notification.id());
    }
    if (shownIds.isEmpty() || notifications.isEmpty()) {
        // First filled or emptied: nothing to animate row by row.
        beginResetModel();
        // Leaving rows are dropped here too, so a later release() with one of their serials finds
        // nothing.
        m_rows.clear();
        m_leavingCount = 0;
        for (const NotificationResponse &notification : notifications)
            m_rows.append({notification, m_nextSerial++, false});
        endResetModel();
        return;
    }
    // Only the stretch between the unchanged ends is matched row by row, so a mark, a
    // deletion or a new page among thousands costs one walk over the rows.
    const qsizetype shownCount = shownIds.size();
    const qsizetype newCount = notifications.size();
    qsizetype prefix = 0;
    while (prefix < shownCount && prefix < newCount &&
           shownIds[prefix].toLongLong() == notifications[prefix].id())
        ++prefix;
    // Capping the suffix at what the prefix left keeps a row from being counted in both. Shown 1,
    // 2, 3, 4 against new 1, 3, 4 gives prefix 1 and suffix 2, so just id 2 is left to match.
    qsizetype suffix = 0;
    while (suffix < shownCount - prefix && suffix < newCount - prefix &&
           shownIds[shownCount - 1 - suffix].toLongLong() ==
               notifications[newCount - 1 - suffix].id())
        ++suffix;
    QVariantList middleIds;
    for (qsizetype i = prefix; i < newCount - suffix; ++i)
        middleIds.append(notifications[i].id());
    const ListSync sync =
        syncAnimatedList(shownIds.mid(prefix, shownCount - prefix - suffix), middleIds);
    if (sync.reset) {
        beginResetModel();
        m_rows.clear();
        m_leavingCount = 0;
        for (const NotificationResponse &notification : notifications)
            m_rows.append({notification, m_nextSerial++, false});
        endResetModel();
        return;
    }
    for (const ListSyncStep &step : sync.steps) {
        // Steps count rows from the start of the middle stretch, hence the added prefix. The model
        // row is worked out anew for every step, because earlier steps may have changed m_rows.
        const int at = modelRow(static_cast<int>(prefix) + step.row);
        switch (step.kind) {
        case ListSyncStep::Remove:
            // The row stays in the model, so there is no beginRemoveRows() here. The count must go
            // up with the flag, or modelRow() could take its shortcut and return the wrong row.
            m_rows[at].leaving = true;
            ++m_leavingCount;
            Q_EMIT dataChanged(index(at), index(at), {LeavingRole});
            break;
        case ListSyncStep::Insert:
            beginInsertRows({}, at, at);
            m_rows.insert(at, {notifications[prefix + step.item], m_nextSerial++, false});
            endInsertRows();
            break;
        // Nothing to do here: the loop below compares the shown rows with their notifications
        // anyway.
        case ListSyncStep::Update:
            break;
        }
    }
    // The shown rows now follow the notifications one to one: refresh what changed.
    qsizetype item = 0;
    for (qsizetype i = 0; i < m_rows.size() && item < newCount; ++i) {
        if (m_rows[i].leaving)
            continue;
        if (!(m_rows[i].notification == notifications[item])) {
            m_rows[i].notification = notifications[item];
            const int row = static_cast<int>(i);
            Q_EMIT dataChanged(index(row), index(row));
        }
        ++item;
    }
}

// Looks the row up by serial, since its position can shift while the exit runs and a notification
// that comes back gets a new row under the same id. An unknown serial or a row that isn't leaving
// changes nothing, so a repeated call has no effect.
void NotificationListModel::release(int serial)
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].serial != serial || !m_rows[i].leaving)
            continue;
        beginRemoveRows({}, static_cast<int>(i), static_cast<int>(i));
        m_rows.removeAt(i);
        --m_leavingCount;
        endRemoveRows();
        return;
    }
}

NotificationListModel::NotificationListModel(QObject *parent) : QAbstractListModel(parent)
{
    // The type and group labels are translated in data(), so a language switch has to make the
    // views read the rows again.
    refreshRowsOnLanguageSwitch(this);
}

int NotificationListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant NotificationListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows[index.row()];
    const NotificationResponse &n = row.notification;
    switch (role) {
    case IdRole:
        return n.id();
    case NotificationRole:
        return QVariant::fromValue(n);
    case TitleRole:
        return n.title();
    case MessageRole:
        return n.message();
    case IsReadRole:
        return n.isRead();
    case TypeLabelRole:
        return localizedNotificationTypeLabel(n.type());
    case ToneRole:
        return QColor::fromRgba(notificationToneFor(n));
    case CategoryGlyphRole:
        return notificationGlyphName(notificationCategoryGlyph(n.category()));
    case GroupLabelRole:
        return Tr::t(notificationGroupLabelKey(n.notificationGroup()));
    case GroupGlyphRole:
        return notificationGlyphName(notificationGroupIcon(n.notificationGroup()));
    case CreatedAtRole:
        return n.createdAt();
    case DueAtRole: {
        const std::optional<QDateTime> due = n.dueAt();
        return due ? QVariant(*due) : QVariant();
    }
    case RequiresReviewRole:
        return n.requiresReview();
    case DetailPillsRole:
        return pillsVariant(notificationDetailPills(n));
    case LeavingRole:
        return row.leaving;
    case SerialRole:
        return row.serial;
    default:
        return {};
    }
}

QHash<int, QByteArray> NotificationListModel::roleNames() const
{
    return {{IdRole, "notificationId"},
            {NotificationRole, "notification"},
            {TitleRole, "title"},
            {MessageRole, "message"},
            {IsReadRole, "isRead"},
            {TypeLabelRole, "typeLabel"},
            {ToneRole, "tone"},
            {CategoryGlyphRole, "categoryGlyph"},
            {GroupLabelRole, "groupLabel"},
            {GroupGlyphRole, "groupGlyph"},
            {CreatedAtRole, "createdAt"},
            {DueAtRole, "dueAt"},
            {RequiresReviewRole, "requiresReview"},
            {DetailPillsRole, "detailPills"},
            {LeavingRole, "leaving"},
            {SerialRole, "serial"}};
}

} // namespace melodeck
