/*
 * Turns each new card list into row changes that a view can animate. setItems either resets the
 * rows or goes over them in passes: mark those that go, insert those that come, then refresh the
 * items of those that stay. A marked row still counts in rowCount but not in the copy's indexes,
 * which modelRow translates. It stays until release gets its serial or a reset clears it.
 */
#include "notifications/screens/home/animated_attention_model.h"

#include <QHash>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

Q_LOGGING_CATEGORY(attentionListLog, "melodeck.notifications.attention", QtInfoMsg)

// Each keyed item in order; an item without a key is left out.
QList<std::pair<QString, QVariant>> keyedItems(const QVariantList &items)
{
    QList<std::pair<QString, QVariant>> keyed;
    for (const QVariant &item : items) {
        const QString key = item.toMap().value(u"key"_s).toString();
        if (key.isEmpty()) {
            qCCritical(attentionListLog) << "An attention card without a key is left out:" << item;
            continue;
        }
        keyed.append({key, item});
    }
    return keyed;
}

} // namespace

AnimatedAttentionModel::Row AnimatedAttentionModel::makeRow(const QString &key,
                                                            const QVariant &item, bool entering)
{
    // Serials count up over the model's life, resets included, so a key that leaves and comes back
    // gets a new one and a late release of the old row cannot hit the new row.
    return Row{key, item, m_nextSerial++, false, entering};
}

void AnimatedAttentionModel::setItems(const QVariantList &items)
{
    const auto incoming = keyedItems(items);
    // Asked before m_given is overwritten, since it is about the previous list, where items
    // without keys count as nothing.
    const bool givenEmpty = keyedItems(m_given).isEmpty();
    m_given = items;
    Q_EMIT itemsChanged();
    if (incoming.isEmpty())
        return;

    // Rows that are all on their way out count as nothing held; the reset then drops them without
    // waiting for their release.
    const bool heldEmpty =
        std::none_of(m_rows.cbegin(), m_rows.cend(), [](const Row &row) { return !row.leaving; });
    if (givenEmpty || heldEmpty) {
        beginResetModel();
        m_rows.clear();
        for (const auto &[key, item] : incoming)
            m_rows.append(makeRow(key, item, false));
        endResetModel();
        return;
    }

    QHash<QString, QVariant> byKey;
    for (const auto &[key, item] : incoming)
        byKey.insert(key, item);
    for (int row = int(m_rows.size()) - 1; row >= 0; --row) {
        Row &held = m_rows[row];
        if (held.leaving || byKey.contains(held.key))
            continue;
        held.leaving = true;
        const QModelIndex changed = index(row);
        Q_EMIT dataChanged(changed, changed, {LeavingRole});
    }
    // Leaving rows are not held, so a key that returns during its exit gets a second row beside
    // the old one.
    QSet<QString> heldKeys;
    for (const Row &row : m_rows) {
        if (!row.leaving)
            heldKeys.insert(row.key);
    }
    for (int i = 0; i < incoming.size(); ++i) {
        const auto &[key, item] = incoming[i];
        if (heldKeys.contains(key))
            continue;
        // With rows A (leaving) and B and the new list C, B, index 0 maps to row 1: C goes in
        // after A and before B.
        const int at = modelRow(i);
        beginInsertRows({}, at, at);
        m_rows.insert(at, makeRow(key, item, true));
        endInsertRows();
        // A key given twice gets one row in this pass; byKey keeps the later item, which the pass
        // below puts into it.
        heldKeys.insert(key);
    }
    for (int row = 0; row < m_rows.size(); ++row) {
        Row &held = m_rows[row];
        if (held.leaving || held.item == byKey.value(held.key))
            continue;
        held.item = byKey.value(held.key);
        const QModelIndex changed = index(row);
        Q_EMIT dataChanged(changed, changed, {ModelDataRole});
    }
}

int AnimatedAttentionModel::modelRow(int index) const
{
    int seen = 0;
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row].leaving)
            continue;
        if (seen == index)
            return row;
        ++seen;
    }
    return int(m_rows.size());
}

void AnimatedAttentionModel::releaseLater(int serial)
{
    // With this as the context object, Qt drops the queued call if the model is destroyed first.
    QMetaObject::invokeMethod(this, [this, serial] { release(serial); }, Qt::QueuedConnection);
}

void AnimatedAttentionModel::release(int serial)
{
    for (int row = 0; row < m_rows.size(); ++row) {
        // A serial released twice, or one whose row is not leaving, changes nothing.
        if (m_rows[row].serial != serial || !m_rows[row].leaving)
            continue;
        beginRemoveRows({}, row, row);
        m_rows.removeAt(row);
        endRemoveRows();
        return;
    }
}

QStringList AnimatedAttentionModel::rowKeys() const
{
    QStringList keys;
    for (const Row &row : m_rows)
        keys.append(row.key);
    return keys;
}

int AnimatedAttentionModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant AnimatedAttentionModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows[index.row()];
    switch (role) {
    case ModelDataRole:
        return row.item;
    case ItemKeyRole:
        return row.key;
    case LeavingRole:
        return row.leaving;
    case EnteringRole:
        return row.entering;
    case SerialRole:
        return row.serial;
    default:
        return {};
    }
}

QHash<int, QByteArray> AnimatedAttentionModel::roleNames() const
{
    return {{ModelDataRole, "modelData"},
            {ItemKeyRole, "itemKey"},
            {LeavingRole, "leaving"},
            {EnteringRole, "entering"},
            {SerialRole, "serial"}};
}

} // namespace melodeck
