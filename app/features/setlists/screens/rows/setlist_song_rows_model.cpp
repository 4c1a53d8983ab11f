/*
 * Presents the songs of a set as rows that grow in and collapse out, so a row can outlive its song
 * and the row count can exceed the number of songs. Both setters lead to sync(): another set
 * rebuilds the model at full size, while the same set is matched by entry id and animated.
 * applyOrder() then brings the rows into the wanted order with single removals, moves and
 * insertions. Row texts are cached, so a change of chord settings, selection or mode passes
 * through refreshRows(). A drag merely emits a request; the new order arrives as new songs.
 */
#include "features/setlists/screens/rows/setlist_song_rows_model.h"

#include "components/clock_animation.h"
#include "components/control_clock.h"
#include "components/easing_curves.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/chords/chord_notation_provider.h"
#include "features/songs/song_list_texts.h"
#include "registry/provider_container.h"
#include "registry/qml_holder.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QList<SetlistSongResponse> songsFromVariant(const QVariant &value)
{
    // Takes either the typed list, as songs() returns it, or a general list, in which items of
    // another type are skipped.
    if (value.metaType() == QMetaType::fromType<QList<SetlistSongResponse>>())
        return value.value<QList<SetlistSongResponse>>();
    QList<SetlistSongResponse> songs;
    for (const QVariant &item : value.toList()) {
        if (item.metaType() == QMetaType::fromType<SetlistSongResponse>())
            songs.append(item.value<SetlistSongResponse>());
    }
    return songs;
}

// The same entry holding the same copy of its song: its row stays as it is.
bool sameEntry(const SetlistSongResponse &a, const SetlistSongResponse &b)
{
    // Two entries that both lack a song match here; one with a song and one without do not.
    const bool sameSong =
        a.song() && b.song() ? a.song()->sharesDataWith(*b.song()) : !a.song() && !b.song();
    return sameSong && a.id() == b.id() && a.songId() == b.songId() &&
           a.transposeSteps() == b.transposeSteps() && a.songTitle() == b.songTitle() &&
           a.songAlternativeTitle() == b.songAlternativeTitle() &&
           a.songContent() == b.songContent() && a.songOriginalKey() == b.songOriginalKey();
}

QVariantList metadataVariant(const SetSongRowData &row)
{
    QVariantList entries;
    for (const SetSongMetadataEntry &entry : row.metadataEntries())
        entries.append(QVariantMap{
            {u"labelKey"_s, entry.labelKey}, {u"value"_s, entry.value}, {u"chord"_s, entry.chord}});
    return entries;
}

} // namespace

SetlistSongRowsModel::SetlistSongRowsModel(QObject *parent) : QAbstractListModel(parent) {}

SetlistSongRowsModel::~SetlistSongRowsModel() = default;

Clock &SetlistSongRowsModel::clock() const
{
    return m_clock ? *m_clock : controlClock(this);
}

void SetlistSongRowsModel::componentComplete()
{
    // Without a container the model keeps its default chord settings and follows no changes.
    ProviderContainer *container = containerForEngine(qmlEngine(this));
    if (!container)
        return;
    const QPointer<ProviderContainer> registry(container);
    // Reads both providers whichever of them changed, so the rows never mix a new notation with an
    // old rendering. The guarded pointer covers a container that is gone by the time a callback
    // runs.
    const auto follow = [this, registry] {
        if (registry)
            setPresentation(registry->read(chordRenderingProvider),
                            registry->read(chordNotationProvider));
    };
    m_subscriptions.push_back(container->listen(
        chordRenderingProvider, [follow](const auto &, const auto &) { follow(); }));
    m_subscriptions.push_back(container->listen(
        chordNotationProvider, [follow](const auto &, const auto &) { follow(); }));
    // Fetches the current values once; rows made before this point are recomputed if the values
    // differ from the defaults.
    follow();
}

void SetlistSongRowsModel::setPresentation(ChordRendering rendering, ChordNotation notation)
{
    if (rendering == m_rendering && notation == m_notation)
        return;
    m_rendering = std::move(rendering);
    m_notation = std::move(notation);
    refreshRows();
}

void SetlistSongRowsModel::setSetlistId(qint64 setlistId)
{
    // m_hasSet lets the first id through even when it equals the initial value of m_setlistId.
    if (m_hasSet && setlistId == m_setlistId)
        return;
    // The songs in hand are kept under the new id and rebuilt without animation. Songs assigned
    // after this count as a change within the same set and do animate.
    sync(setlistId, m_songs);
}

QVariant SetlistSongRowsModel::songs() const
{
    return QVariant::fromValue(m_songs);
}

void SetlistSongRowsModel::setSongs(const QVariant &songs)
{
    sync(m_setlistId, songsFromVariant(songs));
}

QVariantList SetlistSongRowsModel::selectedIds() const
{
    QVariantList ids;
    for (const qint64 id : m_selected)
        ids.append(id);
    return ids;
}

void SetlistSongRowsModel::setSelectedIds(const QVariantList &ids)
{
    // Compared as a set, so order and repeats do not matter: 3, 5, 3 equals 5, 3 and refreshes
    // nothing. For the same reason selectedIds() returns the ids in no fixed order.
    QSet<qint64> selected;
    for (const QVariant &id : ids)
        selected.insert(id.toLongLong());
    if (selected == m_selected)
        return;
    m_selected = std::move(selected);
    refreshRows();
    Q_EMIT presentationChanged();
}

void SetlistSongRowsModel::setSelectionMode(bool on)
{
    if (on == m_selectionMode)
        return;
    m_selectionMode = on;
    refreshRows();
    Q_EMIT presentationChanged();
}

void SetlistSongRowsModel::setReorderable(bool on)
{
    if (on == m_reorderable)
        return;
    m_reorderable = on;
    refreshRows();
    Q_EMIT presentationChanged();
}

void SetlistSongRowsModel::setReduceMotion(bool on)
{
    if (on == m_reduceMotion)
        return;
    m_reduceMotion = on;
    Q_EMIT reduceMotionChanged();
    // Animations under way jump to their end at once, instead of running on after motion was
    // switched off.
    if (on)
        finishTransitions();
}

bool SetlistSongRowsModel::transitioning() const
{
    return std::any_of(m_entries.cbegin(), m_entries.cend(), [](const EntryPtr &entry) {
        // The flag is tested as well as the value, because a row that has just begun to leave may
        // still stand at 1.
        return entry->removing || entry->controller->value() < 1;
    });
}

// Start is 1 for a row that appears at full size and 0 for one that is to grow. The model is the
// parent of the controller, so dropping the entry does not delete it; whoever removes an entry
// also has to delete its controller.
SetlistSongRowsModel::EntryPtr SetlistSongRowsModel::makeEntry(const SetlistSongResponse &song,
                                                               int displayIndex, double start)
{
    auto entry = std::make_shared<Entry>();
    entry->song = song;
    entry->displayIndex = displayIndex;
    entry->controller = new ClockAnimation(this);
    entry->controller->setClock(&clock());
    entry->controller->setProperty("duration", m_duration);
    // Set before the signals are connected, so the starting value is not reported as progress of a
    // row that is not in the list yet.
    entry->controller->setValue(start);
    // The connections hold a plain pointer, as a shared one would keep the entry alive for as long
    // as its controller.
    Entry *raw = entry.get();
    connect(entry->controller, &ClockAnimation::valueChanged, this,
            [this, raw] { onProgress(raw); });
    connect(entry->controller, &ClockAnimation::completed, this, [this] { noteTransitioning(); });
    connect(entry->controller, &ClockAnimation::dismissed, this, [this, raw] {
        // Reaching 0 matters only for a row that is still leaving; one whose song has come back
        // stays.
        if (!raw->removing)
            return;
        for (const EntryPtr &held : std::as_const(m_entries)) {
            if (held.get() == raw) {
                dropEntry(held);
                return;
            }
        }
    });
    refreshRow(*entry);
    return entry;
}

// Matches the new songs with the rows by entry id: known ids keep their entry and its animation,
// new ids get an entry, and rows without a song start to collapse. Everything is decided on lists
// on the side; applyOrder() changes the model at the end.
void SetlistSongRowsModel::sync(qint64 setlistId, const QList<SetlistSongResponse> &songs)
{
    const bool sameSet = m_hasSet && setlistId == m_setlistId;
    m_songs = songs;
    if (!sameSet) {
        m_hasSet = true;
        m_setlistId = setlistId;
        Q_EMIT setlistIdChanged();
        rebuild(songs);
        Q_EMIT songsChanged();
        return;
    }
    QSet<qint64> incoming;
    for (const SetlistSongResponse &song : songs)
        incoming.insert(song.id());
    QHash<const Entry *, int> oldIndex;
    QHash<qint64, EntryPtr> byId;
    for (int i = 0; i < m_entries.size(); ++i) {
        EntryPtr entry = m_entries.at(i);
        // Animations started below run with the current duration, also on entries made under
        // another one.
        entry->controller->setProperty("duration", m_duration);
        oldIndex.insert(entry.get(), i);
        byId.insert(entry->song.id(), entry);
    }
    QSet<const Entry *> gone;
    for (const EntryPtr &entry : std::as_const(m_entries)) {
        if (incoming.contains(entry->song.id()))
            continue;
        // With reduced motion a departed row is removed in this same call; otherwise it stays in
        // the model, marked as removing, until its animation has run back.
        if (m_reduceMotion) {
            gone.insert(entry.get());
        } else if (!entry->removing) {
            entry->removing = true;
            entry->controller->reverse();
        }
    }
    QList<EntryPtr> next;
    QSet<const Entry *> used;
    for (int i = 0; i < songs.size(); ++i) {
        const SetlistSongResponse &song = songs.at(i);
        EntryPtr entry = byId.value(song.id());
        // An entry serves one song per pass. If an id occurs twice in the songs, the second
        // occurrence gets an entry of its own, so no entry stands in the list twice.
        if (entry && !gone.contains(entry.get()) && !used.contains(entry.get())) {
            // Has to be compared before the next line overwrites the old song.
            const bool unchanged = sameEntry(entry->song, song);
            entry->song = song;
            entry->displayIndex = i;
            // The cached row is updated by hand, because refreshRow() is skipped for an unchanged
            // song that merely moved.
            entry->row.displayIndex = i;
            // A song that returns while its row collapses grows again from the size reached, not
            // from 0.
            if (entry->removing) {
                entry->removing = false;
                if (m_reduceMotion)
                    entry->controller->setValue(1);
                else
                    entry->controller->forward();
            }
            if (!unchanged)
                refreshRow(*entry);
        } else {
            entry = makeEntry(song, i, m_reduceMotion ? 1 : 0);
            if (!m_reduceMotion)
                entry->controller->forward();
        }
        used.insert(entry.get());
        next.append(entry);
    }
    // What collapses stays where it was, the rows after it sliding up as it shrinks.
    QList<EntryPtr> leftovers;
    for (const EntryPtr &entry : std::as_const(m_entries)) {
        if (entry->removing && !used.contains(entry.get()) && !gone.contains(entry.get()))
            leftovers.append(entry);
    }
    // With rows A, B, C and new songs A, C, next is A, C and B goes back in at its old index 1.
    // Going through the leftovers in old order keeps them in sequence, and the clamp covers an old
    // index beyond the end of a shorter list.
    for (const EntryPtr &entry : std::as_const(leftovers))
        next.insert(std::clamp(oldIndex.value(entry.get()), 0, int(next.size())), entry);
    applyOrder(next);
    Q_EMIT songsChanged();
}

void SetlistSongRowsModel::rebuild(const QList<SetlistSongResponse> &songs)
{
    beginResetModel();
    for (const EntryPtr &entry : std::as_const(m_entries))
        entry->controller->deleteLater();
    m_entries.clear();
    // Made with value 1, so the songs of another set stand there at once instead of growing in.
    for (int i = 0; i < songs.size(); ++i)
        m_entries.append(makeEntry(songs.at(i), i, 1));
    endResetModel();
    Q_EMIT countChanged();
    noteTransitioning();
}

// Turns m_entries into next step by step, comparing entries by identity, so that views keep their
// delegates and see real moves rather than a reset.
void SetlistSongRowsModel::applyOrder(const QList<EntryPtr> &next)
{
    const int countBefore = count();
    const QSet<EntryPtr> kept(next.cbegin(), next.cend());
    // Backwards, so a removal does not shift the rows still to be checked.
    for (int i = int(m_entries.size()) - 1; i >= 0; --i) {
        if (kept.contains(m_entries.at(i)))
            continue;
        beginRemoveRows({}, i, i);
        const EntryPtr entry = m_entries.takeAt(i);
        endRemoveRows();
        entry->controller->deleteLater();
    }
    for (int i = 0; i < next.size(); ++i) {
        if (i < m_entries.size() && m_entries.at(i) == next.at(i))
            continue;
        // Rows before i already match next, so the search starts at i; no match means a new entry.
        // From A, B, C to C, A, B, the first pass finds C at 2 and moves it to 0, after which the
        // others are in place.
        const qsizetype from = m_entries.indexOf(next.at(i), i);
        if (from > i) {
            beginMoveRows({}, int(from), int(from), {}, i);
            m_entries.move(from, i);
            endMoveRows();
        } else {
            beginInsertRows({}, i, i);
            m_entries.insert(i, next.at(i));
            endInsertRows();
        }
    }
    // Rows that did not move may still have a new song or display index, so the whole range is
    // announced.
    if (!m_entries.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_entries.size()) - 1));
    if (count() != countBefore)
        Q_EMIT countChanged();
    noteTransitioning();
}

void SetlistSongRowsModel::dropEntry(const EntryPtr &entry)
{
    const int row = rowOf(entry.get());
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_entries.removeAt(row);
    endRemoveRows();
    entry->controller->deleteLater();
    Q_EMIT countChanged();
    noteTransitioning();
}

void SetlistSongRowsModel::finishTransitions()
{
    QList<EntryPtr> next;
    // Leaving rows are left out of next, which makes applyOrder() remove them. The list is
    // complete before the values are set, since setting them emits signals.
    for (const EntryPtr &entry : std::as_const(m_entries)) {
        if (!entry->removing)
            next.append(entry);
    }
    for (const EntryPtr &entry : std::as_const(next))
        entry->controller->setValue(1);
    applyOrder(next);
}

// Recomputes what data() hands out but announces nothing: the caller sends dataChanged, or the row
// is not in the model yet.
void SetlistSongRowsModel::refreshRow(Entry &entry)
{
    entry.row = SetSongRowData::fromSetlistSong(
        m_reorderable, m_rendering, entry.song.toSongResponse(), entry.displayIndex,
        m_selected.contains(entry.song.id()), m_selectionMode, entry.song, m_notation);
    entry.tile = songTileData(entry.row.song);
    // Replaces the tile's own title, because the row's title can fall back on the entry's when the
    // song has none.
    entry.tile.insert(u"title"_s, entry.row.title);
    entry.metadata = metadataVariant(entry.row);
}

void SetlistSongRowsModel::refreshRows()
{
    for (const EntryPtr &entry : std::as_const(m_entries))
        refreshRow(*entry);
    if (!m_entries.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_entries.size()) - 1));
}

int SetlistSongRowsModel::rowOf(const Entry *entry) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).get() == entry)
            return i;
    }
    // Also the answer for an entry that is not in the list; onProgress() then announces no row.
    return -1;
}

void SetlistSongRowsModel::onProgress(Entry *entry)
{
    const int row = rowOf(entry);
    // Names the two roles that follow the animation, so the other texts need not be read again on
    // every tick.
    if (row >= 0)
        Q_EMIT dataChanged(index(row), index(row), {ProgressRole, GrowingRole});
    noteTransitioning();
}

void SetlistSongRowsModel::noteTransitioning()
{
    const bool now = transitioning();
    // Called after many kinds of change; the stored flag reduces them to one signal when the state
    // really flips.
    if (now == m_transitioning)
        return;
    m_transitioning = now;
    Q_EMIT transitioningChanged();
}

bool SetlistSongRowsModel::acceptDrop(int oldIndex, int newIndex)
{
    // Refused during animations, when collapsing rows still take up indexes and a row number need
    // not match a song's position. The new index may equal count(), the gap after the last row.
    if (transitioning() || oldIndex < 0 || oldIndex >= count() || newIndex < 0 ||
        newIndex > count())
        return false;
    Q_EMIT reorderRequested(oldIndex, newIndex);
    return true;
}

int SetlistSongRowsModel::dropIndex(const QVariantList &rowCenters, double y)
{
    // Counts the rows whose centre lies above y, giving a gap from 0 to the number of rows. With
    // centres 20, 60 and 100, y = 70 gives 2, the gap before the third row; y = 120 gives 3. A
    // centre exactly at y is not counted.
    return int(std::count_if(rowCenters.cbegin(), rowCenters.cend(),
                             [y](const QVariant &center) { return center.toDouble() < y; }));
}

int SetlistSongRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant SetlistSongRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const Entry &entry = *m_entries.at(index.row());
    const SetSongRowData &row = entry.row;
    switch (role) {
    case EntryIdRole:
        return entry.song.id();
    case EntryRole:
        return QVariant::fromValue(entry.song);
    case DisplayIndexRole:
        return entry.displayIndex;
    case OrderTextRole:
        return setSongOrderText(entry.displayIndex);
    case ProgressRole: {
        const double value = entry.controller->value();
        // The controller keeps the plain value and the curve is applied on reading, a different
        // one for each direction.
        return entry.controller->reversing() ? EasingCurves::easeInCubic().valueForProgress(value)
                                             : EasingCurves::easeOutCubic().valueForProgress(value);
    }
    case GrowingRole:
        return !entry.controller->reversing();
    case RemovingRole:
        return entry.removing;
    case TitleRole:
        return row.title;
    case AuthorRole:
        // No author becomes an invalid variant, which QML sees as undefined and not as an empty
        // string.
        return row.author ? QVariant(*row.author) : QVariant();
    case TileRole:
        return entry.tile;
    case MetadataRole:
        return entry.metadata;
    case HasWideMetadataRole:
        return row.hasWideMetadata();
    case SelectedRole:
        return row.selected;
    case SelectionModeRole:
        return row.selectionMode;
    case ReorderableRole:
        return row.reorderable;
    default:
        return {};
    }
}

QHash<int, QByteArray> SetlistSongRowsModel::roleNames() const
{
    // Delegates reach the roles by these names, so a role added to data() needs an entry here too.
    return {{EntryIdRole, "entryId"},
            {EntryRole, "entry"},
            {DisplayIndexRole, "displayIndex"},
            {OrderTextRole, "orderText"},
            {ProgressRole, "progress"},
            {GrowingRole, "growing"},
            {RemovingRole, "removing"},
            {TitleRole, "title"},
            {AuthorRole, "author"},
            {TileRole, "tile"},
            {MetadataRole, "metadata"},
            {HasWideMetadataRole, "hasWideMetadata"},
            {SelectedRole, "selected"},
            {SelectionModeRole, "selectionMode"},
            {ReorderableRole, "reorderable"}};
}

} // namespace melodeck
