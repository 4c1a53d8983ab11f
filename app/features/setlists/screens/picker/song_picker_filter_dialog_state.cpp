/*
 * Keeps a working copy of the picker's filters and announces edits through the one signal
 * changed(), on which every property is re-read. A change of the tag query restarts a delay; when
 * it runs out, loadSuggestions() asks the song repository and numbers the request, so that a late
 * answer to an older one is dropped. attached() creates the timer from the registry's clock, and
 * until then nothing is scheduled. The working copy may hold combinations the dialog does not
 * return: selection() settles those on the way out, and result() passes that on as a map.
 */
#include "song_picker_filter_dialog_state.h"

#include "features/library/song_repository.h"
#include "features/songs/song_filters_draft.h"
#include "models/api/song_tags.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

SongPickerFilterDialogState::SongPickerFilterDialogState(QObject *parent) : ScreenState(parent) {}

SongPickerFilterDialogState::~SongPickerFilterDialogState() = default;

void SongPickerFilterDialogState::attached()
{
    m_timer = std::make_unique<ClockTimer>(registry()->clock());
    // The first suggestions, for the empty query, come shortly after opening.
    scheduleSuggestions();
}

void SongPickerFilterDialogState::setInitialSelection(const QVariantMap &selection)
{
    m_initial = selection;
    // A map that cannot be read gives the default selection, not the one held before.
    m_selection =
        SongPickerFilterSelection::fromVariant(selection).value_or(SongPickerFilterSelection());
    m_selection.tags = normalizeSongTags(m_selection.tags);
    Q_EMIT changed();
}

QStringList SongPickerFilterDialogState::selectedTags() const
{
    return normalizeSongTags(m_selection.tags);
}

QStringList SongPickerFilterDialogState::suggestions() const
{
    // The stored list also contains the chosen tags. Filtering on each read lets a chosen or
    // removed tag change what shows without a new request.
    return visibleTagSuggestions(m_suggestions, m_selection.tags, m_tagQuery, suggestionLimit);
}

void SongPickerFilterDialogState::selectSortBy(const QString &field)
{
    m_selection.sortBy = pickerSortFieldFromName(field);
    // Choosing a field overwrites an order set earlier with chooseAscending().
    m_selection.sortOrder =
        m_selection.sortBy == ApiSongSortField::title ? ApiSortOrder::asc : ApiSortOrder::desc;
    Q_EMIT changed();
}

void SongPickerFilterDialogState::chooseAscending(bool ascending)
{
    m_selection.sortOrder = ascending ? ApiSortOrder::asc : ApiSortOrder::desc;
    Q_EMIT changed();
}

void SongPickerFilterDialogState::toggleAuthor()
{
    m_selection.searchAuthor = !m_selection.searchAuthor;
    Q_EMIT changed();
}

void SongPickerFilterDialogState::toggleLyrics()
{
    m_selection.searchLyrics = !m_selection.searchLyrics;
    Q_EMIT changed();
}

void SongPickerFilterDialogState::setTagQuery(const QString &text)
{
    m_tagQuery = text.trimmed();
    Q_EMIT changed();
    scheduleSuggestions();
}

void SongPickerFilterDialogState::selectTag(const QString &tag)
{
    const QString trimmed = tag.trimmed();
    // Tags compare by key, not by spelling, so a second spelling with the same key is ignored and
    // no signal is sent.
    if (trimmed.isEmpty() || songTagKeys(m_selection.tags).contains(songTagKey(trimmed)))
        return;
    m_selection.tags.append(trimmed);
    // The added tag leaves the suggestions in hand; nothing is asked again.
    m_tagQuery.clear();
    Q_EMIT changed();
}

void SongPickerFilterDialogState::removeTag(const QString &tag)
{
    const QString key = songTagKey(tag);
    m_selection.tags.removeIf([&](const QString &chosen) { return songTagKey(chosen) == key; });
    Q_EMIT changed();
}

void SongPickerFilterDialogState::reset()
{
    // Fixed values, not the selection the dialog opened with; m_initial stays as it was.
    m_selection = SongPickerFilterSelection{
        ApiSongSortField::lastOpenedAt, ApiSortOrder::desc, true, true, {}};
    m_tagQuery.clear();
    Q_EMIT changed();
}

SongPickerFilterSelection SongPickerFilterDialogState::selection() const
{
    // Works on a copy: with last opened and ascending chosen, the result says descending while
    // ascending() still reads true.
    SongPickerFilterSelection result = m_selection;
    if (result.sortBy == ApiSongSortField::lastOpenedAt)
        result.sortOrder = ApiSortOrder::desc;
    result.tags = normalizeSongTags(result.tags);
    return result;
}

QVariantMap SongPickerFilterDialogState::result() const
{
    return selection().toVariant();
}

void SongPickerFilterDialogState::scheduleSuggestions()
{
    // A query set before attached() is not lost: the request scheduled there reads m_tagQuery when
    // it starts.
    if (!m_timer)
        return;
    m_timer->start(suggestionDelay, [this] { loadSuggestions(this); });
}

// Static with a QPointer, because the dialog can be destroyed while the request is waiting; self
// has to be tested again after the co_await.
QCoro::Task<>
SongPickerFilterDialogState::loadSuggestions(QPointer<SongPickerFilterDialogState> self)
{
    if (!self || !self->registry())
        co_return;
    // If request 1 is still waiting when request 2 starts, m_request is 2 and answer 1 returns
    // early, leaving m_loading for request 2 to clear.
    const qint64 request = ++self->m_request;
    self->m_loading = true;
    Q_EMIT self->changed();
    const std::shared_ptr<SongRepository> repository =
        self->registry()->read(songRepositoryProvider);
    const QString query = self->m_tagQuery;
    std::optional<QStringList> fetched;
    try {
        auto asking = repository->suggestSongTags(query);
        fetched = co_await asking;
    } catch (...) {
        // Nothing is reported: no suggestion stays visible.
    }
    if (!self || request != self->m_request)
        co_return;
    // A suggestion equal to a chosen tag takes the chosen spelling.
    self->m_suggestions =
        normalizeSongTags(fetched ? self->m_selection.tags + *fetched : self->m_selection.tags);
    self->m_loading = false;
    Q_EMIT self->changed();
}

} // namespace melodeck
