/*
 * Turns the presentation state of one set list into two row lists, sections with their slide tiles
 * and a timeline with one entry per song. subscribe() listens to the presentation and the songs
 * refresh; a change in the first rebuilds both lists, a change in the second only emits changed(),
 * since the rows do not depend on it. After a rebuild, tileLater() raises the number of tiled
 * songs frame by frame to spread the work of creating tiles. The other getters read the notifiers
 * directly, and showSlide() and showSong() send the user's choice back to them.
 */
#include "features/presentation_cockpit/workspace/presentation_cockpit_model.h"

#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/lyrics_presentation/lyrics_presentation_songs_refresh_notifier.h"
#include "features/lyrics_presentation/presentation_display_texts.h"
#include "features/presentation_cockpit/workspace/cockpit_layout_rules.h"
#include "features/presentation_cockpit/workspace/inspector_tab_rules.h"
#include "features/presentation_cockpit/workspace/workspace_tile_texts.h"
#include "localization/translator.h"
#include "registry/provider_container.h"

#include <QPointer>

#include <limits>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// About a dozen tiles a frame.
constexpr int kSongsTiledPerFrame = 4;

} // namespace

PresentationCockpitModel::PresentationCockpitModel(QObject *parent) : ScreenState(parent) {}

void PresentationCockpitModel::languageSwitched()
{
    // The slide counts are texts of the interface language.
    if (registry() && m_setlistId > 0)
        rebuild();
}

void PresentationCockpitModel::setSetlistId(qint64 setlistId)
{
    if (m_setlistId == setlistId)
        return;
    m_setlistId = setlistId;
    Q_EMIT setlistIdChanged();
    subscribe();
}

// Old subscriptions go first, so a previous set list can no longer cause a rebuild. rebuild() uses
// the registry without checking it, which is why this returns early without a registry or a
// positive id.
void PresentationCockpitModel::subscribe()
{
    m_presentation = {};
    m_refresh = {};
    if (!registry() || m_setlistId <= 0)
        return;
    m_presentation = registry()->listen(lyricsPresentationNotifierProvider(m_setlistId),
                                        [this](const auto &, const auto &) { rebuild(); });
    m_refresh = registry()->listen(lyricsPresentationSongsRefreshProvider(m_setlistId),
                                   [this](const auto &, const auto &) { Q_EMIT changed(); });
    // Fills the rows from the current state at once instead of waiting for the first change.
    rebuild();
}

void PresentationCockpitModel::rebuild()
{
    const LyricsPresentationState &state =
        registry()->notifier(lyricsPresentationNotifierProvider(m_setlistId)).state();
    // -1 stands for no selection. It equals no loop index below, so no row is then marked as
    // selected.
    m_selectedSlide = selectedBrowserSlideIndex(state).value_or(-1);
    m_selectedSong = selectedTimelineSongIndex(state).value_or(-1);
    // One empty bucket per song, so songs without slides still get their section and timeline
    // entry.
    QList<QVariantList> slidesBySong(state.songs().size());
    const auto &slides = state.draftSlides();
    for (int i = 0; i < slides.size(); ++i) {
        const LyricsPresentationSlide &slide = slides.at(i);
        // A slide whose song index lies outside the song list gets no tile, though
        // draftSlideCount() still counts it.
        if (slide.songIndex() < 0 || slide.songIndex() >= slidesBySong.size())
            continue;
        // The index runs through the whole presentation, not through the song: if the first song
        // has three slides, the second song's first tile has index 3. showSlide() expects this
        // same number.
        slidesBySong[slide.songIndex()].append(
            QVariantMap{{u"id"_s, i},
                        {u"index"_s, i},
                        {u"position"_s, slideTilePosition(slide)},
                        {u"label"_s, slide.sectionLabel().value_or(QString()).trimmed()},
                        {u"lyrics"_s, slideTileLyrics(slide.lyrics())},
                        {u"isEnd"_s, slide.isSongEndSlide()},
                        {u"selected"_s, i == m_selectedSlide}});
    }
    m_sections.clear();
    m_timeline.clear();
    for (int i = 0; i < state.songs().size(); ++i) {
        const SetlistSongResponse &entry = state.songs().at(i);
        const int count = int(slidesBySong.at(i).size());
        const bool selected = i == m_selectedSong;
        const bool live = isLivePresentationSetlistSong(state, entry);
        std::optional<int> position;
        // Only the selected song has a position, counted from 1: a draft slide at index 2 in its
        // song gives 3. The dereference relies on a selected song coming with a draft slide.
        if (selected)
            position = state.draftSlide()->slideIndexInSong() + 1;
        const TimelineSongProgress progress = timelineSongProgress(count, position);
        m_sections.append(
            QVariantMap{{u"id"_s, i},
                        {u"songIndex"_s, i},
                        {u"number"_s, presentationOrdinal(i + 1)},
                        {u"title"_s, presentationSongTitle(entry)},
                        {u"live"_s, live},
                        {u"countText"_s, Tr::plural(u"presentation.slide_count"_s, count)},
                        {u"slides"_s, slidesBySong.at(i)}});
        // The id is the place in the set list, so a song that appears twice still gets two
        // distinct rows. A song without slides is not tappable, and -1 marks a song without an
        // organisation.
        m_timeline.append(QVariantMap{
            {u"id"_s, i},
            {u"songIndex"_s, i},
            {u"setlistSongId"_s, entry.id()},
            {u"number"_s, presentationOrdinal(i + 1)},
            {u"title"_s, presentationSongTitle(entry)},
            {u"countLine"_s, progress.countLine},
            {u"progress"_s, progress.progress},
            {u"selected"_s, selected},
            {u"live"_s, live},
            {u"tappable"_s, count > 0},
            {u"songOrganizationId"_s, entry.toSongResponse().organizationId().value_or(-1)}});
    }
    // Emitted only when both lists are complete, so the view cannot read new sections beside an
    // old timeline.
    Q_EMIT changed();
    // With no sections the first step would already count as finished and set the maximum, and
    // songs arriving later would all be tiled in one go.
    if (!m_sections.isEmpty())
        tileLater();
}

// Runs as a chain of single frame callbacks, with m_tiling allowing one pending at a time, however
// often rebuild() calls. Starting from 0 with ten songs, the count goes to 4, then 8, then 12,
// which covers them all and becomes the maximum. From then on further calls return at once.
void PresentationCockpitModel::tileLater()
{
    if (m_tiling || m_tiledSongs == std::numeric_limits<int>::max())
        return;
    m_tiling = true;
    // The callback may outlive the model, hence the guarded pointer.
    registry()->scheduler().afterFrame([model = QPointer(this)] {
        if (!model)
            return;
        // Must be cleared before the call below, which would otherwise return at once and end the
        // chain after one step.
        model->m_tiling = false;
        model->m_tiledSongs += kSongsTiledPerFrame;
        // Done: songs that come later are tiled at once.
        if (model->m_tiledSongs >= model->m_sections.size())
            model->m_tiledSongs = std::numeric_limits<int>::max();
        Q_EMIT model->tilingChanged();
        if (model->m_tiledSongs != std::numeric_limits<int>::max())
            model->tileLater();
    });
}

bool PresentationCockpitModel::hasSlides() const
{
    return registry() && m_setlistId > 0 &&
           !registry()
                ->notifier(lyricsPresentationNotifierProvider(m_setlistId))
                .state()
                .draftSlides()
                .isEmpty();
}

// Returns 0 for the first slide and also when there is no set list; hasSlides() tells whether
// there is a slide at all.
int PresentationCockpitModel::draftSlideIndex() const
{
    if (!registry() || m_setlistId <= 0)
        return 0;
    return registry()
        ->notifier(lyricsPresentationNotifierProvider(m_setlistId))
        .state()
        .draftSlideIndex();
}

int PresentationCockpitModel::draftSlideCount() const
{
    if (!registry() || m_setlistId <= 0)
        return 0;
    return int(registry()
                   ->notifier(lyricsPresentationNotifierProvider(m_setlistId))
                   .state()
                   .draftSlides()
                   .size());
}

bool PresentationCockpitModel::isRefreshing() const
{
    return registry() && m_setlistId > 0 &&
           registry()
               ->notifier(lyricsPresentationSongsRefreshProvider(m_setlistId))
               .state()
               .isRefreshing;
}

QString PresentationCockpitModel::refreshStatus() const
{
    if (!registry() || m_setlistId <= 0)
        return u"idle"_s;
    // Without a default branch, compilers can warn when a new status is added but not handled
    // here.
    switch (
        registry()->notifier(lyricsPresentationSongsRefreshProvider(m_setlistId)).state().status) {
    case LyricsPresentationSongsRefreshStatus::updated:
        return u"updated"_s;
    case LyricsPresentationSongsRefreshStatus::updatesAvailable:
        return u"updatesAvailable"_s;
    case LyricsPresentationSongsRefreshStatus::idle:
        break;
    }
    return u"idle"_s;
}

// Identifies the song that waits to be followed, so a different target gives a different text. A
// missing half becomes -1: set list song 12 without a song id gives "12:-1". Empty means that
// nothing is pending.
QString PresentationCockpitModel::pendingFollowKey() const
{
    if (!registry() || m_setlistId <= 0)
        return {};
    const LyricsPresentationState &state =
        registry()->notifier(lyricsPresentationNotifierProvider(m_setlistId)).state();
    if (!state.pendingLiveFollowSetlistSongId() && !state.pendingLiveFollowSongId())
        return {};
    return u"%1:%2"_s.arg(state.pendingLiveFollowSetlistSongId().value_or(-1))
        .arg(state.pendingLiveFollowSongId().value_or(-1));
}

double PresentationCockpitModel::tileWidth(double bodyWidth) const
{
    return slideBrowserTileWidth(bodyWidth);
}

double PresentationCockpitModel::tilesHeight(int slideTiles, bool endTile, double tileWidth,
                                             double width) const
{
    return slideBrowserTilesHeight(slideTiles, endTile, tileWidth, width);
}

double PresentationCockpitModel::programColumnWidth(double rowWidth) const
{
    // The namespace is required: the member hides the free function of the same name, so an
    // unqualified call would recurse without end. The wrappers below qualify their calls for the
    // same reason.
    return melodeck::programColumnWidth(rowWidth);
}

double PresentationCockpitModel::timelineViewportWidth(double available) const
{
    return melodeck::timelineViewportWidth(available);
}

double PresentationCockpitModel::timelineScrollTarget(int songIndex, double viewportWidth,
                                                      double maxOffset) const
{
    return melodeck::timelineScrollTarget(songIndex, viewportWidth, maxOffset);
}

double PresentationCockpitModel::centredScrollTarget(double itemTop, double itemHeight,
                                                     double offset, double viewportHeight,
                                                     double maxOffset) const
{
    return melodeck::centredScrollTarget(itemTop, itemHeight, offset, viewportHeight, 0, maxOffset);
}

// Returns the inspector tab the view should show after the selection; the model does not store it.
// Unlike the getters, this needs the registry to be present.
QString PresentationCockpitModel::showSlide(int index, const QString &inspectorTab)
{
    const QString tab =
        inspectorTabId(inspectorTabForSongSlideSelection(inspectorTabFromId(inspectorTab)));
    registry()->notifier(lyricsPresentationNotifierProvider(m_setlistId)).showSlide(index);
    return tab;
}

QString PresentationCockpitModel::showSong(int songIndex, const QString &inspectorTab)
{
    auto &presentation = registry()->notifier(lyricsPresentationNotifierProvider(m_setlistId));
    const auto first = firstSlideOfSong(presentation.state(), songIndex);
    // A song without slides changes nothing, and the empty result tells the caller that there is
    // no tab to switch to.
    if (!first)
        return {};
    return showSlide(*first, inspectorTab);
}

} // namespace melodeck
