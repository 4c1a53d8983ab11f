/*
 * Holds an editable copy of the library's filters and finds tag suggestions for it. open() fills
 * the copy from the library's state, the editing methods change only the copy, and apply() writes
 * it back. Opening, typing and some tag picks start a delayed request, whose answer replaces the
 * loaded suggestions; the list on show is filtered from them on each read. Every change is
 * announced through the one signal, so bindings to any property are read again.
 */
#include "features/songs/song_filters_draft.h"

#include "features/library/all_songs_notifier.h"
#include "features/library/song_repository.h"
#include "models/api/song_tags.h"
#include "registry/provider_container.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

AllSongsSearchSortField choiceOf(SongSortField field)
{
    switch (field) {
    case SongSortField::title:
        return AllSongsSearchSortField::title;
    case SongSortField::createdAt:
        return AllSongsSearchSortField::dateCreated;
    case SongSortField::lastOpenedAt:
        break;
    }
    return AllSongsSearchSortField::lastViewed;
}

} // namespace

QStringList visibleTagSuggestions(const QStringList &suggestions, const QStringList &selected,
                                  const QString &query, int limit)
{
    QSet<QString> taken;
    for (const QString &tag : selected)
        taken.insert(songTagKey(tag));
    const QString needle = query.trimmed().toUpper();
    QStringList visible;
    for (const QString &tag : suggestions) {
        // Counted on accepted tags, so hidden ones use up no place: with a limit of 2, Rock picked
        // and Rock, Jazz, Folk, Pop loaded, the result is Jazz and Folk.
        if (visible.size() >= limit)
            break;
        if (taken.contains(songTagKey(tag)))
            continue;
        if (!needle.isEmpty() && !tag.toUpper().contains(needle))
            continue;
        visible.append(tag);
    }
    return visible;
}

SongFiltersDraft::SongFiltersDraft(QObject *parent) : ScreenState(parent) {}

SongFiltersDraft::~SongFiltersDraft() = default;

void SongFiltersDraft::attached()
{
    // The clock comes from the registry, so the timer can't be made in the constructor; until it
    // exists scheduleSuggestions() does nothing.
    m_timer = std::make_unique<ClockTimer>(registry()->clock());
}

QString SongFiltersDraft::sortField() const
{
    switch (m_sortField) {
    case AllSongsSearchSortField::title:
        return u"title"_s;
    case AllSongsSearchSortField::dateCreated:
        return u"dateCreated"_s;
    case AllSongsSearchSortField::lastViewed:
        break;
    }
    return u"lastViewed"_s;
}

QStringList SongFiltersDraft::selectedTags() const
{
    // Normalised on reading because selectTag() appends a tag with nothing but its blanks tidied.
    return normalizeSongTags(m_selectedTags);
}

QStringList SongFiltersDraft::suggestions() const
{
    return visibleTagSuggestions(m_suggestions, m_selectedTags, m_tagQuery, m_limit);
}

void SongFiltersDraft::open(const QStringList &knownTags, const QVariant &organizationId)
{
    if (!registry())
        return;
    const AllSongsState state = registry()->read(allSongsNotifierProvider);
    m_sortField = choiceOf(state.sortField);
    m_sortOrder = state.sortOrder;
    m_searchAuthor = state.searchAuthor;
    m_searchLyrics = state.searchLyrics;
    m_selectedTags = normalizeSongTags(state.filterTags);
    // Remembered apart from the selection, so that a tag filtered on at opening can still be
    // suggested after the user removes it.
    m_initialTags = m_selectedTags;
    m_knownTags = knownTags;
    // The service suggests an organisation's tags; the personal scope asks for all.
    m_organizationId =
        organizationId.isNull() || !organizationId.isValid() || organizationId.toLongLong() < 1
            ? std::nullopt
            : std::optional<qint64>(organizationId.toLongLong());
    m_tagQuery.clear();
    m_answeredQuery.reset();
    // Something to offer at once, before the first request is even sent.
    m_suggestions = normalizeSongTags(knownTags + m_selectedTags);
    Q_EMIT changed();
    scheduleSuggestions();
}

void SongFiltersDraft::chooseSortField(const QString &field)
{
    if (field == u"title"_s) {
        m_sortField = AllSongsSearchSortField::title;
        m_sortOrder = SongSortOrder::asc;
    } else {
        // Any text other than the two known ones ends up as last viewed. The order is overwritten
        // as well, so chooseAscending() has to come after this call to have an effect.
        m_sortField = field == u"dateCreated"_s ? AllSongsSearchSortField::dateCreated
                                                : AllSongsSearchSortField::lastViewed;
        m_sortOrder = SongSortOrder::desc;
    }
    Q_EMIT changed();
}

void SongFiltersDraft::chooseAscending(bool ascending)
{
    m_sortOrder = ascending ? SongSortOrder::asc : SongSortOrder::desc;
    Q_EMIT changed();
}

void SongFiltersDraft::toggleAuthor()
{
    m_searchAuthor = !m_searchAuthor;
    Q_EMIT changed();
}

void SongFiltersDraft::toggleLyrics()
{
    m_searchLyrics = !m_searchLyrics;
    Q_EMIT changed();
}

void SongFiltersDraft::setTagQuery(const QString &text)
{
    m_tagQuery = text.trimmed();
    Q_EMIT changed();
    scheduleSuggestions();
}

void SongFiltersDraft::selectTag(const QString &tag)
{
    static const QRegularExpression blanks(u"\\s+"_s);
    // "  indie   rock " becomes "indie rock"; a tag of blanks alone is ignored and leaves the
    // query as it is.
    const QString cleaned = tag.trimmed().replace(blanks, u" "_s);
    if (cleaned.isEmpty())
        return;
    const bool taken =
        std::any_of(m_selectedTags.cbegin(), m_selectedTags.cend(), [&](const QString &selected) {
            return songTagKey(selected) == songTagKey(cleaned);
        });
    if (!taken)
        m_selectedTags.append(cleaned);
    // Has to come before the comparison below, which asks whether the emptied query was the one
    // last answered.
    m_tagQuery.clear();
    Q_EMIT changed();
    // The suggestions for the emptied field are in hand when the last answer was for it:
    // picked tags are left out of them here, so asking again would bring the same list.
    const bool answered =
        m_answeredQuery == m_tagQuery && !m_loading && !(m_timer && m_timer->isActive());
    // After a failed request m_answeredQuery is empty and equals no query, so a newly picked tag
    // then leads to another try.
    if (!taken && m_fetchAfterSelect && !answered)
        scheduleSuggestions();
}

void SongFiltersDraft::removeTag(const QString &tag)
{
    const QString key = songTagKey(tag);
    m_selectedTags.removeIf([&](const QString &selected) { return songTagKey(selected) == key; });
    Q_EMIT changed();
}

void SongFiltersDraft::reset()
{
    // Resets the working copy alone; the library keeps its filters until apply().
    m_sortField = AllSongsSearchSortField::lastViewed;
    m_sortOrder = SongSortOrder::desc;
    m_searchAuthor = false;
    m_searchLyrics = false;
    m_selectedTags.clear();
    m_tagQuery.clear();
    Q_EMIT changed();
}

void SongFiltersDraft::apply()
{
    if (!registry())
        return;
    auto &library = registry()->notifier(allSongsNotifierProvider);
    library.applyFilters(m_searchAuthor, m_searchLyrics, m_sortField, m_sortOrder);
    library.setTagFilters(selectedTags());
    // The selection is dropped on every apply, even when no filter differs.
    library.clearSelection();
}

void SongFiltersDraft::scheduleSuggestions()
{
    if (!m_timer)
        return;
    m_timer->start(suggestionDelay, [this] { loadSuggestions(); });
}

QCoro::Task<> SongFiltersDraft::loadSuggestions()
{
    // Taken before the wait, because the draft may be destroyed while the request is running.
    const auto alive = aliveGuard();
    QPointer<ProviderContainer> container = registry();
    if (!container)
        co_return;
    const qint64 request = ++m_request;
    // A copy, since m_tagQuery can change during the wait and the answer must be recorded under
    // the text it was asked for.
    const QString requested = m_tagQuery;
    m_loading = true;
    Q_EMIT changed();
    // This shared pointer keeps the repository alive across the wait.
    const std::shared_ptr<SongRepository> repository = container->read(songRepositoryProvider);
    std::optional<QStringList> fetched;
    try {
        fetched = co_await repository->suggestSongTags(requested, m_organizationId);
    } catch (...) {
        // No message: the known tags stay on offer.
    }
    // alive is tested first, as m_request may not be read once the draft is gone. An outdated
    // request also leaves m_loading alone, because the newer one still needs it and will clear it.
    if (!alive || request != m_request)
        co_return;
    // Each answer rebuilds the list from the tags of the opening, so results of earlier queries
    // don't pile up.
    m_suggestions = fetched ? normalizeSongTags(m_knownTags + m_initialTags + *fetched)
                            : normalizeSongTags(m_knownTags);
    // A failure is recorded as no answer, not as an empty one, which keeps selectTag() from taking
    // the query as settled.
    m_answeredQuery = fetched ? std::optional<QString>(requested) : std::nullopt;
    m_loading = false;
    Q_EMIT changed();
}

} // namespace melodeck
