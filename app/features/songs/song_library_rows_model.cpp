/*
 * Keeps one ready-made row for each library song, so that data() has nothing to compute while a
 * view scrolls. Songs come in from the paged source or straight through showSongs, which updates
 * rows in place where it can and otherwise rebuilds the list around the rows it can keep. Inputs
 * such as selection, rights and badges come through setInputs, which recomputes only the fields
 * they feed. m_items holds the songs behind the rows at the same positions; both update paths
 * compare against it, so it must change together with the rows.
 */
#include "features/songs/song_library_rows_model.h"

#include "features/library/paged_song_list_model.h"
#include "features/songs/relative_date.h"
#include "features/songs/song_list_texts.h"
#include "features/songs/song_title_chapters.h"
#include "features/songs/workspace_row_texts.h"
#include "localization/language_switch.h"
#include "localization/translator.h"
#include "models/api/song_tags.h"

using namespace Qt::StringLiterals;

namespace melodeck {

// Songs are compared by shared data, not by content, so a separately loaded copy of an equal song
// counts as a change. The alternative title, author, recordings and tile are left out because they
// follow from the song alone.
bool operator==(const SongLibraryRow &a, const SongLibraryRow &b)
{
    return a.key == b.key && a.song.sharesDataWith(b.song) && a.chapter == b.chapter &&
           a.organizationLine == b.organizationLine && a.keyText == b.keyText &&
           a.range == b.range && a.tagLabels == b.tagLabels &&
           a.hiddenTagCount == b.hiddenTagCount && a.editable == b.editable &&
           a.selected == b.selected && a.badgeKey == b.badgeKey && a.badgeColor == b.badgeColor &&
           a.badgeTappable == b.badgeTappable && a.date == b.date;
}

namespace {

// Missing, empty and blank texts all give the fallback.
QString trimmedOr(const std::optional<QString> &text, const QString &fallback)
{
    const QString trimmed = text.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? fallback : trimmed;
}

bool isEditable(const SongResponse &song, const SongLibraryRowInputs &inputs)
{
    return !song.organizationId() ||
           inputs.editableOrganizationIds.contains(*song.organizationId());
}

bool isSelected(const SongResponse &song, const SongLibraryRowInputs &inputs)
{
    return inputs.allSelected || inputs.selectedIds.contains(song.id());
}

// The line is either a translated text or the organisation's own name. The last step reads the
// name without a test, so it relies on workspaceOrganizationLineKey giving a key whenever no name
// was found.
QString organizationLine(const SongResponse &song, const SongLibraryRowInputs &inputs)
{
    std::optional<QString> name;
    if (song.organizationId()) {
        const auto found = inputs.organizationNames.constFind(*song.organizationId());
        if (found != inputs.organizationNames.cend())
            name = *found;
    }
    const auto key = workspaceOrganizationLineKey(song.organizationId(), name);
    return key ? Tr::t(*key) : *name;
}

} // namespace

// The formatter, the measurer and the clock are set before setSource, because that call already
// builds rows with them. These first rows use default inputs; setInputs corrects them later. The
// clock is held as a plain pointer and must outlive the model.
SongLibraryRowsModel::SongLibraryRowsModel(PagedSongListModel *source, KeyFormatter formatKey,
                                           TagLabelMeasurer measureTag, Clock &clock,
                                           QObject *parent)
    : KeyedRowsModel<SongLibraryRow>(parent), m_formatKey(std::move(formatKey)),
      m_measureTag(std::move(measureTag)), m_clock(&clock)
{
    setSource(source);
    onLanguageSwitch(this, &SongLibraryRowsModel::retranslate);
}

// The organisation line and the last-opened date are texts of the interface language.
void SongLibraryRowsModel::retranslate()
{
    QList<QPair<qsizetype, SongLibraryRow>> changed;
    // Both counts bound the loop, since the index is used on the songs and on the rows.
    for (qsizetype i = 0; i < rowCount() && i < m_items.size(); ++i) {
        SongLibraryRow row = buildRow(m_items.at(i), i > 0 ? &m_items.at(i - 1) : nullptr);
        // Rows whose texts come out the same are not reported as changed.
        if (!(row == rows().at(i)))
            changed.append({i, std::move(row)});
    }
    changeAndAppend(changed, {});
}

// Replaces the source and builds all rows anew. A null source leaves an empty list, which the
// caller can then fill through showSongs.
void SongLibraryRowsModel::setSource(PagedSongListModel *source)
{
    // The old connections go first; otherwise the former source would still trigger updates here.
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_source = source;
    m_items.clear();
    if (source) {
        const auto sync = [this] { syncFromSource(); };
        m_connections = {connect(source, &QAbstractItemModel::modelReset, this, sync),
                         connect(source, &QAbstractItemModel::rowsInserted, this, sync),
                         connect(source, &QAbstractItemModel::rowsRemoved, this, sync),
                         connect(source, &QAbstractItemModel::rowsMoved, this, sync),
                         connect(source, &QAbstractItemModel::dataChanged, this, sync)};
    }
    // The count before the change is remembered so that countChanged is emitted after the rows are
    // in place, and only when the number differs.
    const int before = rowCount();
    QList<SongLibraryRow> next;
    if (source) {
        m_items = source->items();
        next.reserve(m_items.size());
        for (qsizetype i = 0; i < m_items.size(); ++i)
            next.append(buildRow(m_items.at(i), i > 0 ? &m_items.at(i - 1) : nullptr));
    }
    applyRows(std::move(next), true);
    if (rowCount() != before)
        Q_EMIT countChanged();
}

// The source tells of its changes one step at a time; its records match its rows again
// once the last step is done, and only then are the rows brought in line.
void SongLibraryRowsModel::syncFromSource()
{
    // m_source is a QPointer and becomes null when the source is deleted; the rows then stay as
    // they are.
    if (!m_source || m_source->rowCount() != m_source->items().size())
        return;
    showSongs(m_source->items());
}

// Works in place when every old song is still at its position by id, with new ones at most at the
// end. From songs 1, 2, 3 to 1, a new copy of 2, 3, 4, row 1 is rebuilt, row 2 is checked for its
// chapter and row 3 is appended. A shorter list, or another id at any old position, takes the
// second path.
void SongLibraryRowsModel::showSongs(const QList<SongResponse> &items)
{
    const int before = rowCount();
    // The loop below uses one index for old songs and rows, so their numbers must agree before it
    // may run.
    bool inPlace = items.size() >= m_items.size() && m_items.size() == rowCount();
    QList<QPair<qsizetype, SongLibraryRow>> changed;
    for (qsizetype i = 0; inPlace && i < m_items.size(); ++i) {
        if (items.at(i).sharesDataWith(m_items.at(i))) {
            // A changed title moves the chapter of the row after it.
            if (!changed.isEmpty() && changed.last().first == i - 1) {
                // The row is compared after building, so a neighbour whose chapter stays the same
                // causes no signal.
                SongLibraryRow row = buildRow(items.at(i), &items.at(i - 1));
                if (!(row == rows().at(i)))
                    changed.append({i, std::move(row)});
            }
            continue;
        }
        // Another id here means that songs moved. The changes gathered so far are dropped, and the
        // second path starts from the old songs, which are still untouched.
        if (items.at(i).id() != m_items.at(i).id()) {
            inPlace = false;
            break;
        }
        changed.append({i, buildRow(items.at(i), i > 0 ? &items.at(i - 1) : nullptr)});
    }
    if (inPlace) {
        QList<SongLibraryRow> appended;
        appended.reserve(items.size() - m_items.size());
        // The first appended song is compared with the last one already listed, so a chapter that
        // runs on across two pages does not get a second heading.
        for (qsizetype i = m_items.size(); i < items.size(); ++i)
            appended.append(buildRow(items.at(i), i > 0 ? &items.at(i - 1) : nullptr));
        // The old songs are needed for the comparison above and are replaced only now, before the
        // rows are changed.
        m_items = items;
        changeAndAppend(changed, std::move(appended));
    } else {
        // A song added, removed or moved: rows whose song is the same copy are kept, only
        // their chapter is looked at again when the row before them changed.
        QHash<qint64, qsizetype> held;
        held.reserve(m_items.size());
        // Maps each id to its old position. Should an id occur twice, the later position wins.
        for (qsizetype j = 0; j < m_items.size() && j < rowCount(); ++j)
            held.insert(m_items.at(j).id(), j);
        QList<SongLibraryRow> next;
        next.reserve(items.size());
        for (qsizetype i = 0; i < items.size(); ++i) {
            const SongResponse *previous = i > 0 ? &items.at(i - 1) : nullptr;
            const auto found = held.constFind(items.at(i).id());
            // A song that is new, or has the same id but other data, gets a fresh row.
            if (found == held.cend() || !items.at(i).sharesDataWith(m_items.at(*found))) {
                next.append(buildRow(items.at(i), previous));
                continue;
            }
            // The kept row is copied with its selection, badge and date; this saves formatting the
            // key and measuring the tags again.
            SongLibraryRow row = rows().at(*found);
            const qsizetype was = *found;
            // The row before is the same if this song was and is the first, or if its old
            // neighbour is the same copy. From A1, A2, B1 with A1 removed, A2 was at 1 and now has
            // no neighbour, so its chapter is looked at again. B1 still follows A2 and is left
            // alone.
            const bool samePrevious =
                previous ? was > 0 && previous->sharesDataWith(m_items.at(was - 1)) : was == 0;
            if (!samePrevious)
                row.chapter = chapterOf(items.at(i), previous);
            next.append(std::move(row));
        }
        m_items = items;
        applyRows(std::move(next), false);
    }
    if (rowCount() != before)
        Q_EMIT countChanged();
}

// The cache is mutable because const methods fill it. It is keyed by the text as given, before any
// trimming, and without a formatter the key is shown unchanged.
QString SongLibraryRowsModel::formattedKey(const QString &key) const
{
    const auto found = m_keyTexts.constFind(key);
    if (found != m_keyTexts.cend())
        return *found;
    const QString text = m_formatKey ? m_formatKey(key) : key;
    m_keyTexts.insert(key, text);
    return text;
}

// An empty text means no heading. Songs with the labels A, A, B get "A", nothing and "B"; the
// first song of the list gets its label whenever chapters are on.
QString SongLibraryRowsModel::chapterOf(const SongResponse &song,
                                        const SongResponse *previous) const
{
    if (!m_inputs.chapters)
        return {};
    const QString label = songTitleChapterLabel(song);
    return !previous || songTitleChapterLabel(*previous) != label ? label : QString();
}

// Derives all fields from the song, the song before it and m_inputs, so m_inputs must be up to
// date before the call. A missing author, key or recording is shown as a dash.
SongLibraryRow SongLibraryRowsModel::buildRow(const SongResponse &song,
                                              const SongResponse *previous) const
{
    SongLibraryRow row;
    row.key = song.id();
    row.song = song;
    row.alternativeTitle = song.alternativeTitle().value_or(QString()).trimmed();
    row.author = trimmedOr(song.author(), u"-"_s);
    row.recordings = song.recordingsCount() >= 1 ? QString::number(song.recordingsCount()) : u"-"_s;
    row.tile = songTileData(song);
    row.chapter = chapterOf(song, previous);
    row.organizationLine = organizationLine(song, m_inputs);
    const QString key = song.originalKey().value_or(QString());
    row.keyText = key.trimmed().isEmpty() ? u"-"_s : formattedKey(key);
    row.range = workspaceRangeLabel(song.toneRangeLow(), song.toneRangeHigh());
    // The tags are normalised before they are fitted to the column width, so the hidden count
    // refers to the normalised list.
    const WorkspaceTagLayout tags =
        visibleTagLayout(normalizeSongTags(song.tags()), tagColumnWidth, m_measureTag);
    row.tagLabels = tags.labels;
    row.hiddenTagCount = tags.hiddenCount;
    row.editable = isEditable(song, m_inputs);
    row.selected = isSelected(song, m_inputs);
    // Without a badge the fields keep their defaults: no key, an invalid colour and not tappable.
    if (const auto badge =
            songStatusBadge(m_inputs.highlightedIds.contains(song.id()),
                            m_inputs.reviewIds.contains(song.id()), m_inputs.canMarkReviewed)) {
        row.badgeKey = badge->labelKey;
        row.badgeColor = badge->color;
        row.badgeTappable = badge->tappable;
    }
    // A song that was never opened has an empty date. The text is relative to the clock at this
    // moment and stays until the row is built again.
    if (song.lastOpenedAt())
        row.date = formatRelativeDate(*song.lastOpenedAt(), *m_clock);
    return row;
}

// The new inputs are stored before applyInputs runs, because it computes from m_inputs and needs
// the old ones only to see what differs.
void SongLibraryRowsModel::setInputs(const SongLibraryRowInputs &inputs)
{
    if (inputs == m_inputs)
        return;
    const SongLibraryRowInputs before = std::exchange(m_inputs, inputs);
    applyInputs(before);
}

// The cache must be emptied before the loop, or formattedKey would return texts of the old
// notation.
void SongLibraryRowsModel::setKeyFormatter(KeyFormatter formatKey)
{
    m_formatKey = std::move(formatKey);
    m_keyTexts.clear();
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < rowCount(); ++i) {
        SongLibraryRow &row = mutableRow(i);
        const QString key = row.song.originalKey().value_or(QString());
        const QString text = key.trimmed().isEmpty() ? u"-"_s : formattedKey(key);
        if (text == row.keyText)
            continue;
        row.keyText = text;
        first = first < 0 ? i : first;
        last = i;
    }
    // One range covers the first to the last changed row. If rows 2 and 5 changed, it runs from 2
    // to 5 and includes the unchanged rows between them.
    if (first >= 0)
        emitChanged(first, last, {KeyTextRole});
}

// Only the fields an input feeds are computed again; one signal covers every row that
// changed (select-all is one signal).
void SongLibraryRowsModel::applyInputs(const SongLibraryRowInputs &before)
{
    // Each flag says whether one group of fields can have changed at all, so a new selection does
    // not cause names or chapters to be worked out for every row.
    const bool selection =
        before.selectedIds != m_inputs.selectedIds || before.allSelected != m_inputs.allSelected;
    const bool names = before.organizationNames != m_inputs.organizationNames;
    const bool rights = before.editableOrganizationIds != m_inputs.editableOrganizationIds;
    const bool chapters = before.chapters != m_inputs.chapters;
    const bool badges = before.highlightedIds != m_inputs.highlightedIds ||
                        before.reviewIds != m_inputs.reviewIds ||
                        before.canMarkReviewed != m_inputs.canMarkReviewed;
    qsizetype first = -1;
    qsizetype last = -1;
    QList<int> roles;
    // Rows are visited in ascending order, so the latest marked row is also the end of the range.
    // Each role is listed once, however many rows changed it.
    const auto mark = [&](qsizetype i, int role) {
        first = first < 0 ? i : first;
        last = i;
        if (!roles.contains(role))
            roles.append(role);
    };
    for (qsizetype i = 0; i < rowCount(); ++i) {
        SongLibraryRow &row = mutableRow(i);
        const SongResponse &song = row.song;
        if (selection) {
            const bool selected = isSelected(song, m_inputs);
            if (selected != row.selected) {
                row.selected = selected;
                mark(i, SelectedRole);
            }
        }
        if (names) {
            const QString line = organizationLine(song, m_inputs);
            if (line != row.organizationLine) {
                row.organizationLine = line;
                mark(i, OrganizationLineRole);
            }
        }
        if (rights) {
            const bool editable = isEditable(song, m_inputs);
            if (editable != row.editable) {
                row.editable = editable;
                mark(i, EditableRole);
            }
        }
        // Follows the same rule as chapterOf, with the song before taken from the rows. When
        // chapters are switched off, the label stays empty and existing headings are removed.
        if (chapters) {
            QString chapter;
            if (m_inputs.chapters) {
                const QString label = songTitleChapterLabel(song);
                if (i == 0 || songTitleChapterLabel(mutableRow(i - 1).song) != label)
                    chapter = label;
            }
            if (chapter != row.chapter) {
                row.chapter = chapter;
                mark(i, ChapterRole);
            }
        }
        if (badges) {
            const auto badge =
                songStatusBadge(m_inputs.highlightedIds.contains(song.id()),
                                m_inputs.reviewIds.contains(song.id()), m_inputs.canMarkReviewed);
            const QString key = badge ? badge->labelKey : QString();
            // The three badge fields are set together. When a badge goes away, the key becomes
            // empty, differs from the old one and so resets the colour and the tappable flag as
            // well.
            if (key != row.badgeKey || (badge && badge->tappable != row.badgeTappable)) {
                row.badgeKey = key;
                row.badgeColor = badge ? badge->color : QColor();
                row.badgeTappable = badge && badge->tappable;
                mark(i, BadgeKeyRole);
                mark(i, BadgeColorRole);
                mark(i, BadgeTappableRole);
            }
        }
    }
    if (first >= 0)
        emitChanged(first, last, roles);
}

// Both ends are part of the range, as dataChanged expects.
void SongLibraryRowsModel::emitChanged(qsizetype first, qsizetype last, const QList<int> &roles)
{
    Q_EMIT dataChanged(index(static_cast<int>(first)), index(static_cast<int>(last)), roles);
}

// Searches the rows in order and gives -1 for a song that is not listed. Test for that before
// calling songAt, which uses the row number directly.
int SongLibraryRowsModel::rowOfSong(qint64 songId) const
{
    for (int i = 0; i < rowCount(); ++i) {
        if (rows().at(i).key == songId)
            return i;
    }
    return -1;
}

// An invalid index, or one with a parent, gives an invalid variant, as this is a flat list.
QVariant SongLibraryRowsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SongLibraryRow &row = rows().at(index.row());
    const SongResponse &song = row.song;
    switch (role) {
    case SongIdRole:
        return song.id();
    case Qt::DisplayRole:
    case TitleRole:
        return song.title();
    case AlternativeTitleRole:
        return row.alternativeTitle;
    case AuthorRole:
        return row.author;
    case OrganizationIdRole:
        // A personal song gives an invalid variant here, not an id of 0.
        return song.organizationId() ? QVariant(*song.organizationId()) : QVariant();
    case OrganizationLineRole:
        return row.organizationLine;
    case ChapterRole:
        return row.chapter;
    case KeyTextRole:
        return row.keyText;
    case RangeRole:
        return row.range;
    case RecordingsRole:
        return row.recordings;
    case TagLabelsRole:
        return row.tagLabels;
    case HiddenTagCountRole:
        return row.hiddenTagCount;
    case EditableRole:
        return row.editable;
    case SelectedRole:
        return row.selected;
    case BadgeKeyRole:
        return row.badgeKey;
    case BadgeColorRole:
        return row.badgeColor;
    case BadgeTappableRole:
        return row.badgeTappable;
    case DateRole:
        return row.date;
    case TileRole:
        return row.tile;
    default:
        return {};
    }
}

// QML delegates reach a value by these names, so a new role needs an entry here as well as a case
// in data(). Qt::DisplayRole has no name in this map; delegates use "title".
QHash<int, QByteArray> SongLibraryRowsModel::roleNames() const
{
    return {{SongIdRole, "songId"},
            {TitleRole, "title"},
            {AlternativeTitleRole, "alternativeTitle"},
            {AuthorRole, "author"},
            {OrganizationIdRole, "organizationId"},
            {OrganizationLineRole, "organizationLine"},
            {ChapterRole, "chapter"},
            {KeyTextRole, "keyText"},
            {RangeRole, "range"},
            {RecordingsRole, "recordings"},
            {TagLabelsRole, "tagLabels"},
            {HiddenTagCountRole, "hiddenTagCount"},
            {EditableRole, "editable"},
            {SelectedRole, "selected"},
            {BadgeKeyRole, "badgeKey"},
            {BadgeColorRole, "badgeColor"},
            {BadgeTappableRole, "badgeTappable"},
            {DateRole, "date"},
            {TileRole, "tile"}};
}

} // namespace melodeck
