/*
 * Keeps tag chips as sorted model rows that can animate in and out. The first setTags fills the
 * model with visible rows; later calls go through sync, which hides shown rows whose tag is gone,
 * removes them 180 ms later, and inserts new rows hidden to show them after a frame. Delayed work
 * carries a tag's key and not its row, since rows may shift before it runs.
 */
#include "features/songs/search_scope_tag_entries.h"

#include "async/scheduler.h"
#include "components/control_clock.h"
#include "models/api/song_tags.h"
#include "registry/provider_container.h"
#include "registry/qml_holder.h"

#include <QQmlEngine>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

namespace {

// Trimmed, blanks dropped, ordered by their upper-case forms.
QStringList sortedTags(const QStringList &tags)
{
    QStringList sorted;
    for (const QString &tag : tags) {
        const QString trimmed = tag.trimmed();
        if (!trimmed.isEmpty())
            sorted.append(trimmed);
    }
    // Stable, so tags that differ only in case keep the order they were given in.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString &a, const QString &b) { return a.toUpper() < b.toUpper(); });
    return sorted;
}

} // namespace

SearchScopeTagEntries::SearchScopeTagEntries(QObject *parent) : QAbstractListModel(parent) {}

SearchScopeTagEntries::SearchScopeTagEntries(Clock &clock, Scheduler &scheduler, QObject *parent)
    : QAbstractListModel(parent), m_clock(&clock), m_scheduler(&scheduler)
{
}

// The timers go with their entries: nothing fires for a row that is gone.
SearchScopeTagEntries::~SearchScopeTagEntries() = default;

int SearchScopeTagEntries::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant SearchScopeTagEntries::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    case TagKeyRole:
        return u"tag-"_s + entry.key;
    case TagRole:
    case Qt::DisplayRole:
        return entry.tag;
    case ShownRole:
        return entry.shown;
    default:
        return {};
    }
}

QHash<int, QByteArray> SearchScopeTagEntries::roleNames() const
{
    return {{TagKeyRole, "tagKey"}, {TagRole, "tag"}, {ShownRole, "shown"}};
}

bool SearchScopeTagEntries::anyShown() const
{
    return std::any_of(m_entries.cbegin(), m_entries.cend(),
                       [](const Entry &entry) { return entry.shown; });
}

Clock &SearchScopeTagEntries::clock() const
{
    return m_clock ? *m_clock : controlClock(this);
}

void SearchScopeTagEntries::afterFrame(std::function<void()> task)
{
    // Looked up on first use and then kept. Without a container the task runs on a zero timer
    // instead, in a later pass of the event loop.
    if (!m_scheduler) {
        if (ProviderContainer *container = containerForEngine(qmlEngine(this)))
            m_scheduler = &container->scheduler();
    }
    if (m_scheduler)
        m_scheduler->afterFrame(std::move(task));
    else
        QTimer::singleShot(0, this, std::move(task));
}

void SearchScopeTagEntries::setTags(const QStringList &tags)
{
    if (m_built && tags == m_tags)
        return;
    m_tags = tags;
    const QStringList sorted = sortedTags(tags);
    if (!m_built) {
        m_built = true;
        // The first build shows every chip at once.
        beginResetModel();
        m_entries.clear();
        for (const QString &tag : sorted) {
            // Tags sharing a key get one chip, with the spelling that comes first in sorted order.
            if (rowOf(songTagKey(tag)) < 0)
                m_entries.append({songTagKey(tag), tag, true});
        }
        endResetModel();
    } else {
        sync(sorted);
    }
    Q_EMIT tagsChanged();
    // Needed for the first build, which sets the shown flags directly. After sync, setShown has
    // already brought the cached value up to date and this does nothing.
    if (anyShown() != m_anyShown) {
        m_anyShown = anyShown();
        Q_EMIT anyShownChanged();
    }
}

void SearchScopeTagEntries::sync(const QStringList &sorted)
{
    // Comparing by key lets a tag whose spelling changed but whose key did not keep its row.
    QSet<QString> keys;
    for (const QString &tag : sorted)
        keys.insert(songTagKey(tag));

    for (qsizetype row = 0; row < m_entries.size(); ++row) {
        const Entry &entry = m_entries.at(row);
        if (keys.contains(entry.key) || !entry.shown)
            continue;
        const QString key = entry.key;
        // The row stays in the model, only marked as not shown, so the view has something to
        // animate until the timer removes it.
        setShown(row, false);
        auto timer = std::make_shared<ClockTimer>(clock());
        QPointer<SearchScopeTagEntries> self(this);
        timer->start(180ms, [self, key] {
            if (self)
                self->removeKey(key);
        });
        m_pendingRemovals.insert(key, timer);
    }

    for (const QString &tag : sorted) {
        const QString key = songTagKey(tag);
        const qsizetype row = rowOf(key);
        if (row < 0) {
            // In upper-case order, so the list stays sorted without moving rows.
            const auto at = std::find_if(m_entries.cbegin(), m_entries.cend(),
                                         [&](const Entry &entry) { return key < entry.key; });
            // Goes before the first greater key: with A and C present, B lands at 1. With no
            // greater key it goes to the end.
            const int position = static_cast<int>(at - m_entries.cbegin());
            beginInsertRows(QModelIndex(), position, position);
            // Starts hidden so the view has the row for a frame before it is shown, which gives
            // the entrance a state to start from.
            m_entries.insert(position, {key, tag, false});
            endInsertRows();
            QPointer<SearchScopeTagEntries> self(this);
            afterFrame([self, key] {
                if (!self)
                    return;
                // Looked up again, because by now the row may have moved, gone, or been shown by a
                // later call.
                const qsizetype found = self->rowOf(key);
                if (found >= 0 && !self->m_entries.at(found).shown)
                    self->setShown(found, true);
            });
            continue;
        }
        // The tag is wanted, so a removal still pending from an earlier call is cancelled before
        // it can take the row.
        m_pendingRemovals.remove(key);
        Entry &entry = m_entries[row];
        const bool textChanged = entry.tag != tag;
        entry.tag = tag;
        // Becoming visible reports every role, the new text included, so a separate text change is
        // sent only for a chip already shown.
        if (!entry.shown)
            setShown(row, true);
        else if (textChanged)
            Q_EMIT dataChanged(index(static_cast<int>(row)), index(static_cast<int>(row)),
                               {TagRole});
    }
}

void SearchScopeTagEntries::removeKey(const QString &key)
{
    m_pendingRemovals.remove(key);
    for (qsizetype row = m_entries.size() - 1; row >= 0; --row) {
        if (m_entries.at(row).key != key)
            continue;
        beginRemoveRows(QModelIndex(), static_cast<int>(row), static_cast<int>(row));
        m_entries.removeAt(row);
        endRemoveRows();
    }
}

// Does not compare with the old flag, so callers check it first to avoid needless signals. The
// cached m_anyShown makes anyShownChanged fire only when the first chip appears or the last one
// hides.
void SearchScopeTagEntries::setShown(qsizetype row, bool shown)
{
    m_entries[row].shown = shown;
    Q_EMIT dataChanged(index(static_cast<int>(row)), index(static_cast<int>(row)));
    if (anyShown() != m_anyShown) {
        m_anyShown = anyShown();
        Q_EMIT anyShownChanged();
    }
}

qsizetype SearchScopeTagEntries::rowOf(const QString &key) const
{
    for (qsizetype row = 0; row < m_entries.size(); ++row) {
        if (m_entries.at(row).key == key)
            return row;
    }
    return -1;
}

} // namespace melodeck
