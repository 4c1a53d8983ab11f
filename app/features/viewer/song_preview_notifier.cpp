/*
 * Holds what the song viewer shows and keeps it in step with the stored settings. Setters publish
 * a new state at once and queue a patch; queued keys merge until a timer, a song change or a
 * set-list run flushes them. Writes and deletes of settings pass through one serial chain, so they
 * reach the repository in order. Replies become the confirmed state, which diffs and rollbacks
 * start from, and a generation number turns late loads away. Coroutines test an alive guard after
 * each wait before they touch the notifier, and a work count keeps it alive meanwhile.
 */
#include "features/viewer/song_preview_notifier.h"

#include "async/clock_timer.h"
#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "core/device_identity_service.h"
#include "core/serial_stage.h"
#include "core/settings_cache_keys.h"
#include "core/state_error.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/auth/application/auth_notifier.h"
#include "features/auth/domain/email_rules.h"
#include "features/library/song_providers.h"
#include "features/library/song_repository.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/data/setlist_repository.h"
#include "features/viewer/account_display_defaults.h"
#include "features/viewer/display_settings_patch.h"
#include "localization/translator.h"
#include "preferences/shared_preferences_provider.h"

#include <QLoggingCategory>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace Wire = DisplaySettingsWire;

// The two lists are hashed by the address of the shared object, not by their contents, so equality
// has to tell them apart in the same way. A missing id hashes as -1.
size_t qHash(const SongPreviewNotifierArgs &args, size_t seed) noexcept
{
    return qHashMulti(seed, args.songId, args.songIds.get(), args.setlistId.value_or(-1),
                      args.settingsSetlistId.value_or(-1), args.setlistSongId.value_or(-1),
                      args.setlistSongIds.get(), args.isLiveLaunch);
}

SongPreviewNotifier::SongPreviewNotifier(Ref &ref, SongPreviewNotifierArgs args)
    : Notifier(ref, SongPreviewState()), m_args(std::move(args)),
      m_patchDebounceTimer(std::make_unique<ClockTimer>(ref.clock())),
      m_patchChain(std::make_shared<SerialStage>())
{
    // Both values go into the cache scope that settingsQueryFor builds.
    ref.watch(deviceIdProvider);
    ref.watch(authProvider);
    m_songIdsContext = *m_args.songIds;
    m_setlistSongIdsContext = *m_args.setlistSongIds;
    // A rebuild drops the queued patch with the timer.
    ref.onDispose([timer = m_patchDebounceTimer.get()] { timer->stop(); });

    std::optional<SetlistDetailResponse> detail;
    if (m_args.setlistId) {
        ref.listen(setlistDetailApiProvider(*m_args.setlistId),
                   [this](const auto &, const AsyncValue<SetlistDetailResponse> &next) {
                       if (next.hasValue())
                           onSetlistDetail(next.value());
                   });
        // Empty while the set list is still loading; the listener above then brings the entry and
        // its transposition later.
        detail = currentSetlistDetail();
    }
    const std::optional<SetlistSongResponse> entry =
        findSetlistSong(detail, m_args.setlistSongId, m_args.songId);
    SongPreviewState initial;
    initial.currentSongId = m_args.songId;
    initial.currentSetlistSongId =
        entry ? std::optional<qint64>(entry->id()) : m_args.setlistSongId;
    initial.transposeSteps = entry ? entry->transposeSteps() : 0;
    // Account defaults fill the time until the song's own settings arrive from the load started
    // below.
    initial = Wire::applyAccountDefaults(initial, ref.read(accountDisplayDefaultsProvider));
    publish(initial);
    m_confirmedState = initial;
    loadDisplaySettingsForCurrentContext(m_args.songId);
}

SongPreviewNotifier::~SongPreviewNotifier() = default;

// Counts overlapping work and takes the keep-alive hold at the first. Each call needs exactly one
// endWork, or the hold is never released or goes while work is still running.
void SongPreviewNotifier::beginWork()
{
    if (m_work++ == 0 && mounted())
        m_keepAlive.emplace(ref().keepAlive());
}

void SongPreviewNotifier::endWork()
{
    if (--m_work == 0)
        m_keepAlive.reset();
}

// Every state published here leaves selection mode, so callers needn't clear the flag.
void SongPreviewNotifier::publishState(SongPreviewState next)
{
    next.isSelectionMode = false;
    publish(std::move(next));
}

// For states that come from the repository, the cache or the defaults. Edits by the user go
// through publishState alone, so the confirmed state stays behind as the point to return to.
void SongPreviewNotifier::publishConfirmed(SongPreviewState next)
{
    publishState(next);
    m_confirmedState = std::move(next);
}

std::optional<SetlistDetailResponse> SongPreviewNotifier::currentSetlistDetail()
{
    if (!m_args.setlistId || !mounted())
        return std::nullopt;
    const AsyncValue<SetlistDetailResponse> value =
        ref().read(setlistDetailApiProvider(*m_args.setlistId));
    if (!value.hasValue())
        return std::nullopt;
    return value.value();
}

// Prefers the entry id and falls back to the first entry with the song. If entries 11 and 12 both
// hold song 5, asking for 12 gives 12, while asking for the song without an entry id gives 11,
// unless the entry shown is 12 and belongs to that song.
std::optional<SetlistSongResponse>
SongPreviewNotifier::findSetlistSong(const std::optional<SetlistDetailResponse> &detail,
                                     std::optional<qint64> setlistSongId,
                                     std::optional<qint64> songId) const
{
    if (!detail)
        return std::nullopt;
    // A current song id of 0 counts as not set.
    const qint64 id =
        songId ? *songId : (state().currentSongId ? state().currentSongId : m_args.songId);
    const std::optional<qint64> entryId =
        setlistSongId ? setlistSongId : state().currentSetlistSongId;
    if (entryId) {
        for (const SetlistSongResponse &song : detail->songs()) {
            // The entry shown stands only for its own song: a move to another song without
            // an entry id of its own (unpaired context lists) looks the entry up by that song.
            if (song.id() == *entryId && (setlistSongId || song.songId() == id))
                return song;
        }
    }
    for (const SetlistSongResponse &song : detail->songs()) {
        if (song.songId() == id)
            return song;
    }
    return std::nullopt;
}

// Takes over the stored transposition when the set list changes, unless a write of our own is
// still on its way.
void SongPreviewNotifier::onSetlistDetail(const SetlistDetailResponse &detail)
{
    const std::optional<SetlistSongResponse> entry = findSetlistSong(detail);
    if (!entry)
        return;
    const int stored = entry->transposeSteps();
    // After a write of 3, a refresh that still says 0 is skipped, and the first that says 3 clears
    // the wait.
    if (m_pendingTransposeSetlistSongId == entry->id() && m_pendingTransposeSteps) {
        // A refresh from before the write is ignored; the one showing it ends the wait.
        if (*m_pendingTransposeSteps != stored)
            return;
        clearPendingTranspose();
    }
    const SongPreviewState &current = state();
    if (current.currentSetlistSongId == entry->id() && current.transposeSteps == stored)
        return;
    // In a live launch the transposition shown for the current entry stands, even if the stored
    // one differs.
    if (m_args.isLiveLaunch && current.currentSetlistSongId == entry->id())
        return;
    SongPreviewState next = current.withTranspose(stored);
    next.currentSetlistSongId = entry->id();
    publishState(next);
}

std::optional<qint64> SongPreviewNotifier::contextSetlistSongIdAt(int index) const
{
    // The lists are read side by side, so with different lengths an index in one says nothing
    // about the other.
    if (m_setlistSongIdsContext.size() != m_songIdsContext.size() || index < 0 ||
        index >= m_setlistSongIdsContext.size()) {
        return std::nullopt;
    }
    return m_setlistSongIdsContext.at(index);
}

void SongPreviewNotifier::goToContextIndex(int index)
{
    if (index < 0 || index >= m_songIdsContext.size())
        return;
    // Compares the entry as well as the song, so moving between two entries of the same song still
    // counts as a move.
    if (m_songIdsContext.at(index) == state().currentSongId &&
        contextSetlistSongIdAt(index) == state().currentSetlistSongId) {
        return;
    }
    moveTo(index, std::nullopt);
}

// Doesn't skip the current position, as the transposition may be new even when the song isn't.
void SongPreviewNotifier::goToContextIndexWithTranspose(int index, int transposeSteps)
{
    if (index < 0 || index >= m_songIdsContext.size())
        return;
    moveTo(index, transposeSteps);
}

// The caller must have checked the index. The display settings come from the cache or the account
// defaults first, so the new song appears without waiting for its load.
void SongPreviewNotifier::moveTo(int index, std::optional<int> transposeSteps)
{
    const qint64 target = m_songIdsContext.at(index);
    // Sends the old song's changes now rather than leaving them to the timer while another song is
    // shown.
    flushDisplaySettingsPatch();
    const std::optional<qint64> setlistSongId = contextSetlistSongIdAt(index);
    // The awaited transposition belongs to the entry being left and would hold back refreshes if
    // we returned to it.
    clearPendingTranspose();
    const std::optional<SetlistSongResponse> entry =
        findSetlistSong(currentSetlistDetail(), setlistSongId, target);
    // A given transposition wins over the stored one, and without either the song starts at 0.
    const int steps = transposeSteps ? *transposeSteps : (entry ? entry->transposeSteps() : 0);
    SongPreviewState next = state().withTranspose(steps);
    next.currentSongId = target;
    if (entry)
        next.currentSetlistSongId = entry->id();
    else if (setlistSongId)
        next.currentSetlistSongId = setlistSongId;
    next = applyCachedOrGlobalDisplaySettings(next);
    publishConfirmed(next);
    loadDisplaySettingsForCurrentContext(target);
}

// Swaps the lists alone; the song shown stays until the next move.
void SongPreviewNotifier::replaceContext(const QList<qint64> &setlistSongIds,
                                         const QList<qint64> &songIds)
{
    m_setlistSongIdsContext = setlistSongIds;
    m_songIdsContext = songIds;
}

// publishState drops the flag itself, so publishing the same state again is enough.
SongPreviewState SongPreviewNotifier::clearSelectionMode()
{
    publishState(state());
    return state();
}

// Builds the key for loads and for the cache from the song, the settings set list, the device and
// the account, so replies for one account aren't found under another.
SongSettingsQuery SongPreviewNotifier::settingsQueryFor(qint64 songId)
{
    std::optional<QString> email;
    const AsyncValue<AuthState> auth = ref().read(authProvider);
    if (auth.hasValue() && auth.value().isAuthenticated)
        email = auth.value().email;
    // Without a signed-in email the stored one is used, and if that is missing too, the scope is
    // built without an email.
    if (!email) {
        try {
            email = ref().read(sharedPreferencesProvider)->getString(u"auth_email"_s);
        } catch (const std::exception &) {
            // No preferences store in this registry.
        }
    }
    return SongSettingsQuery(
        {songId, m_args.settingsSetlistId,
         settingsCacheScope(ref().read(deviceIdProvider), normalizeOptionalEmail(email))});
}

void SongPreviewNotifier::loadDisplaySettingsForCurrentContext(qint64 songId)
{
    // Raising the number makes any load already under way stale.
    const int generation = ++m_settingsLoadGeneration;
    loadDisplaySettings(settingsQueryFor(songId), songId, generation);
}

QCoro::Task<> SongPreviewNotifier::loadDisplaySettings(SongSettingsQuery query, qint64 songId,
                                                       int generation)
{
    auto alive = aliveGuard();
    // Taken before the wait, because the notifier and its ref may be gone afterwards.
    ProviderContainer *container = &ref().container();
    try {
        // Listened to while awaited, so the family entry stays for the wait.
        const Subscription hold =
            container->listen(songSettingsProvider(query), [](auto &, auto &) {});
        const SongSettingsResponse reply =
            co_await container->notifier(songSettingsProvider(query)).future();
        // A reply counts only if the notifier lives, no newer load has started and the same song
        // is still shown.
        if (!alive || m_settingsLoadGeneration != generation || state().currentSongId != songId)
            co_return;
        m_settingsCache.insert(query, reply);
        publishConfirmed(Wire::applySettings(state(), reply));
    } catch (...) {
        // Silent: the viewer keeps what it shows.
    }
}

SongPreviewState SongPreviewNotifier::applyCachedOrGlobalDisplaySettings(const SongPreviewState &s)
{
    const auto cached = m_settingsCache.constFind(settingsQueryFor(s.currentSongId));
    if (cached != m_settingsCache.constEnd())
        return Wire::applySettings(s, *cached);
    return Wire::applyAccountDefaults(s, ref().read(accountDisplayDefaultsProvider));
}

// Merges the change into the waiting patch. Font size 20, then 22, then columns 2 before a flush
// go out as one patch with 22 and 2.
void SongPreviewNotifier::queueDisplaySettingsPatch(const nlohmann::ordered_json &patch)
{
    if (patch.empty())
        return;
    const qint64 song = state().currentSongId;
    // The waiting patch has a single song id, so changes for another song must leave first.
    if (m_pendingPatchSongId && *m_pendingPatchSongId != song)
        flushDisplaySettingsPatch();
    // The waiting patch owns one work hold however many changes join it; flushDisplaySettingsPatch
    // gives it back.
    if (!m_pendingPatchSongId)
        beginWork();
    m_pendingPatchSongId = song;
    for (const auto &[key, value] : patch.items())
        m_pendingPatch[key] = value;
    m_patchDebounceTimer->start(std::chrono::milliseconds(debounceMs),
                                [this] { flushDisplaySettingsPatch(); });
}

void SongPreviewNotifier::flushDisplaySettingsPatch()
{
    m_patchDebounceTimer->stop();
    // Emptied before sending, so changes made while the write is out start a new patch.
    nlohmann::ordered_json patch = std::exchange(m_pendingPatch, nlohmann::ordered_json::object());
    const std::optional<qint64> song = std::exchange(m_pendingPatchSongId, std::nullopt);
    // The write takes its own hold before it first waits, so the count doesn't drop to 0 between
    // the two.
    if (!patch.empty())
        sendDisplaySettingsPatch(std::move(patch), song.value_or(state().currentSongId));
    // Tied to the song id and not to the patch, since runSetlistApply can empty the patch while
    // its hold is still open.
    if (song)
        endWork();
}

void SongPreviewNotifier::sendDisplaySettingsPatch(nlohmann::ordered_json patch, qint64 songId)
{
    // Nothing waits for this task, so the coroutine has to handle its own failures.
    writeDisplaySettingsPatch(songId, std::move(patch));
}

QCoro::Task<> SongPreviewNotifier::writeDisplaySettingsPatch(qint64 songId,
                                                             nlohmann::ordered_json patch)
{
    if (patch.empty() || !mounted())
        co_return;
    beginWork();
    auto alive = aliveGuard();
    ProviderContainer *container = &ref().container();
    // The turn lasts until the coroutine ends, so the next write starts only after this reply has
    // been handled.
    const SerialStage::Turn turn = co_await m_patchChain->enter();
    if (!alive) // the holder was rebuilt or released meanwhile
        co_return;
    try {
        std::shared_ptr<SongRepository> repository = container->read(songRepositoryProvider);
        // Not a conditional expression: g++ 12 destroys a co_await result in one twice.
        SongSettingsResponse reply;
        if (m_args.settingsSetlistId) {
            reply = co_await repository->patchSetlistSongSettings(patch, *m_args.settingsSetlistId,
                                                                  songId);
        } else {
            reply = co_await repository->patchSongSettings(songId, patch);
        }
        if (!alive)
            co_return;
        const SongSettingsQuery query = settingsQueryFor(songId);
        // The reply is kept even if the user has moved on, and is then there when the song is
        // opened again; only the shown song is published.
        m_settingsCache.insert(query, reply);
        container->invalidate(songSettingsProvider(query));
        if (state().currentSongId == songId)
            publishConfirmed(Wire::applySettings(state(), reply));
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        // Rejected diagram values aren't tried again, as they would fail the same way. Other
        // failures are queued again only while this song is shown and no other song's patch is
        // waiting.
        if (alive && !restoreRejectedDiagramSettings(error, songId, patch) &&
            state().currentSongId == songId &&
            (!m_pendingPatchSongId || *m_pendingPatchSongId == songId)) {
            // The failed keys go out with the next change; newer values win.
            if (!m_pendingPatchSongId)
                beginWork();
            m_pendingPatchSongId = songId;
            for (const auto &[key, value] : patch.items()) {
                // If columns 2 failed and the user has since chosen 3, the 3 stays.
                if (!m_pendingPatch.contains(key))
                    m_pendingPatch[key] = value;
            }
        }
    }
    if (alive)
        endWork();
}

// Puts back the last confirmed diagram values after the server refused them. True means the
// failure is dealt with and the patch must not be queued again; false leaves it to the caller.
bool SongPreviewNotifier::restoreRejectedDiagramSettings(std::exception_ptr error, qint64 songId,
                                                         const nlohmann::ordered_json &patch)
{
    if (apiErrorCode(error) != u"VALIDATION_ERROR"_s ||
        (!patch.contains(Wire::diagramZoom) && !patch.contains(Wire::guitarDifficulty))) {
        return false;
    }
    qDebug().noquote()
        << u"[DiagramSettings] VALIDATION_ERROR for song %1; restored saved values."_s.arg(songId);
    // Nothing on screen shows the refused values any more, but the failure still counts as
    // handled.
    if (state().currentSongId != songId)
        return true;
    const SongPreviewState source = m_confirmedState.value_or(state());
    SongPreviewState next = state();
    // Goes back only if the refused value is still the one shown. If zoom 2.0 was refused and the
    // user has since picked 1.5, the 1.5 stays.
    if (patch.contains(Wire::diagramZoom) &&
        next.diagramZoom == patch[Wire::diagramZoom].get<double>()) {
        next.diagramZoom = source.diagramZoom;
    }
    if (patch.contains(Wire::guitarDifficulty) &&
        next.guitarDifficulty == patch[Wire::guitarDifficulty].get<int>()) {
        next.guitarDifficulty = source.guitarDifficulty;
    }
    publishState(next);
    return true;
}

namespace {

// Works on a copy, so the published state isn't altered before publishState receives the new one.
template <typename F> SongPreviewState changed(const SongPreviewState &state, F change)
{
    SongPreviewState next = state;
    change(next);
    return next;
}

} // namespace

// Clamps once and uses the result twice, so the value shown and the value sent agree. The other
// setters follow the same pattern.
void SongPreviewNotifier::setFontSize(double value)
{
    const double size = Wire::clampFontSize(value);
    publishState(changed(state(), [&](auto &s) { s.fontSize = size; }));
    queueDisplaySettingsPatch({{Wire::fontSize, size}});
}

// Shows the size without queueing a write; the change is stored only once setFontSize or
// applyDisplaySettings follows.
void SongPreviewNotifier::previewFontSize(double value)
{
    publishState(changed(state(), [&](auto &s) { s.fontSize = Wire::clampFontSize(value); }));
}

void SongPreviewNotifier::setDiagramZoom(double value)
{
    const double zoom = Wire::clampDiagramZoom(value);
    publishState(changed(state(), [&](auto &s) { s.diagramZoom = zoom; }));
    queueDisplaySettingsPatch({{Wire::diagramZoom, zoom}});
}

void SongPreviewNotifier::previewDiagramZoom(double value)
{
    publishState(changed(state(), [&](auto &s) { s.diagramZoom = Wire::clampDiagramZoom(value); }));
}

void SongPreviewNotifier::setGuitarDifficulty(int value)
{
    const int level = Wire::clampGuitarDifficulty(value);
    publishState(changed(state(), [&](auto &s) { s.guitarDifficulty = level; }));
    queueDisplaySettingsPatch({{Wire::guitarDifficulty, level}});
}

void SongPreviewNotifier::setChordSizeLevel(int value)
{
    const int level = Wire::clampChordSizeLevel(value);
    publishState(changed(state(), [&](auto &s) { s.chordSizeLevel = level; }));
    queueDisplaySettingsPatch({{Wire::chordSizeLevel, level}});
}

void SongPreviewNotifier::setColumns(int value)
{
    const int columns = Wire::clampColumns(value);
    publishState(changed(state(), [&](auto &s) { s.columns = columns; }));
    queueDisplaySettingsPatch({{Wire::columns, columns}});
}

// The state keeps the enum, while the patch carries its wire value.
void SongPreviewNotifier::setTextAlign(PreviewTextAlign align)
{
    publishState(changed(state(), [&](auto &s) { s.textAlign = align; }));
    queueDisplaySettingsPatch({{Wire::textAlign, Wire::textAlignValue(align)}});
}

void SongPreviewNotifier::toggleChords()
{
    // The patch carries the resulting value and not the flip, so sending it again after a failure
    // gives the same result.
    const bool show = !state().showChords;
    publishState(changed(state(), [&](auto &s) { s.showChords = show; }));
    queueDisplaySettingsPatch({{Wire::showChords, show}});
}

void SongPreviewNotifier::toggleUppercaseLyrics()
{
    const bool upper = !state().uppercaseLyrics;
    publishState(changed(state(), [&](auto &s) { s.uppercaseLyrics = upper; }));
    queueDisplaySettingsPatch({{Wire::uppercaseLyrics, upper}});
}

// Either direction also turns the lyrics on, since dimming means nothing while they are hidden,
// and both keys go out together.
void SongPreviewNotifier::toggleDimLyrics()
{
    const bool dim = !state().dimLyrics;
    publishState(changed(state(), [&](auto &s) {
        s.dimLyrics = dim;
        s.showLyrics = true;
    }));
    queueDisplaySettingsPatch({{Wire::dimLyrics, dim}, {Wire::showLyrics, true}});
}

// Picking a hue ends the white setting, which would otherwise keep the hue from taking effect.
void SongPreviewNotifier::previewChordColorHue(double hue)
{
    publishState(changed(state(), [&](auto &s) {
        s.chordColorHue = Wire::clampChordColorHue(hue);
        s.chordColorIsWhite = false;
    }));
}

// Queues the hue that previewChordColorHue left in the state, already clamped there.
void SongPreviewNotifier::commitChordColorHue()
{
    queueDisplaySettingsPatch(
        {{Wire::chordColorHue, state().chordColorHue}, {Wire::chordColorIsWhite, false}});
}

// The hue stays in the state and isn't sent.
void SongPreviewNotifier::setChordColorWhite()
{
    publishState(changed(state(), [](auto &s) { s.chordColorIsWhite = true; }));
    queueDisplaySettingsPatch({{Wire::chordColorIsWhite, true}});
}

void SongPreviewNotifier::previewChordOpacity(double opacity)
{
    publishState(
        changed(state(), [&](auto &s) { s.chordOpacity = Wire::clampChordOpacity(opacity); }));
}

// The counterpart of previewChordOpacity: the many steps are only shown, and the last one is
// stored.
void SongPreviewNotifier::commitChordOpacity()
{
    queueDisplaySettingsPatch({{Wire::chordOpacity, state().chordOpacity}});
}

void SongPreviewNotifier::previewDisplaySettings(const SongPreviewState &next)
{
    publishState(state().withDisplaySettingsOf(next));
}

void SongPreviewNotifier::applyDisplaySettings(const SongPreviewState &next)
{
    // Compared with the confirmed state, because the shown one may already hold previewed values.
    // With 18 confirmed and 24 previewed, applying 24 still sends 24, where a comparison with the
    // screen would find no change. It also runs before the preview, so the fallback to state()
    // still sees the old values.
    const nlohmann::ordered_json patch =
        Wire::patchBetween(m_confirmedState.value_or(state()), next);
    previewDisplaySettings(next);
    queueDisplaySettingsPatch(patch);
}

void SongPreviewNotifier::resetDisplaySettings()
{
    // Another song's waiting changes are still wanted and go out; those of this song are dropped
    // below, as the reset replaces them.
    if (m_pendingPatchSongId && *m_pendingPatchSongId != state().currentSongId)
        flushDisplaySettingsPatch();
    m_patchDebounceTimer->stop();
    m_pendingPatch = nlohmann::ordered_json::object();
    // Gives back the hold of the dropped patch, which no flush will do now.
    if (std::exchange(m_pendingPatchSongId, std::nullopt))
        endWork();
    publishState(state().withResetDisplaySettings());
    deleteDisplaySettingsOverride(state().currentSongId);
}

QCoro::Task<> SongPreviewNotifier::deleteDisplaySettingsOverride(qint64 songId)
{
    beginWork();
    auto alive = aliveGuard();
    ProviderContainer *container = &ref().container();
    const std::optional<qint64> setlistId = m_args.settingsSetlistId;
    // Behind the writes already queued: a PATCH still in flight must not land after
    // the DELETE and bring the override back.
    const SerialStage::Turn turn = co_await m_patchChain->enter();
    if (!alive)
        co_return;
    try {
        std::shared_ptr<SongRepository> repository = container->read(songRepositoryProvider);
        SongSettingsResponse reply;
        if (setlistId)
            reply = co_await repository->deleteSetlistSongSettings(*setlistId, songId);
        else
            reply = co_await repository->deleteSongSettings(songId);
        if (!alive)
            co_return;
        const SongSettingsQuery query = settingsQueryFor(songId);
        if (state().currentSongId == songId) {
            m_settingsCache.insert(query, reply);
            publishConfirmed(Wire::applySettings(state(), reply));
        }
        container->invalidate(songSettingsProvider(query));
    } catch (...) {
        // The reset is already on screen, so after a failed delete the stored settings are loaded
        // again.
        if (alive)
            loadDisplaySettingsForCurrentContext(songId);
    }
    if (alive)
        endWork();
}

// Writes one set of display settings to every song of the set list. A call made during a run joins
// it and gets that run's result; its own state and progress callback aren't used.
QCoro::Task<SetlistApplyResult>
SongPreviewNotifier::applyDisplaySettingsToSetlist(SongPreviewState state,
                                                   std::function<void(int, int)> progress)
{
    if (m_setlistApplyInFlight) {
        // A local copy keeps the run alive through the wait, even after the member is cleared.
        const std::shared_ptr<SetlistApplyRun> running = m_setlistApplyInFlight;
        SetlistApplyResult shared = co_await SetlistApplyRun::wait(running);
        co_return shared;
    }
    if (!m_args.settingsSetlistId)
        throw StateError("A setlist settings scope is required.");
    // Noted before the first wait, so runSetlistApply can tell if the account or device changes on
    // the way.
    const QString scope = settingsQueryFor(state.currentSongId).cacheScope();
    // The flushed patch enters the serial chain ahead of the run, so an older single change can't
    // land on top of the new settings.
    flushDisplaySettingsPatch();
    auto run = std::make_shared<SetlistApplyRun>();
    // Set before anything is awaited; a second call in between would otherwise start a run of its
    // own.
    m_setlistApplyInFlight = run;
    auto alive = aliveGuard();
    try {
        SetlistApplyResult result =
            co_await runSetlistApply(std::move(state), std::move(progress), scope);
        run->result = std::move(result);
    } catch (...) {
        run->error = std::current_exception();
    }
    // Cleared before finish, so a caller woken by it can start a new run at once.
    if (alive && m_setlistApplyInFlight == run)
        m_setlistApplyInFlight.reset();
    run->finish();
    // The starting call gets its result or error in the same way as those that joined.
    SetlistApplyResult result = co_await SetlistApplyRun::wait(run);
    co_return result;
}

QCoro::Task<SetlistApplyResult>
SongPreviewNotifier::runSetlistApply(SongPreviewState given, std::function<void(int, int)> progress,
                                     QString scope)
{
    beginWork();
    // The run can end by return or by several throws, and this gives the work hold back on each
    // path while the notifier lives.
    struct WorkEnd
    {
        SongPreviewNotifier *self;
        NotifierBase::AliveGuard alive;
        ~WorkEnd()
        {
            if (alive)
                self->endWork();
        }
    } workEnd{this, aliveGuard()};
    auto alive = aliveGuard();
    ProviderContainer *container = &ref().container();
    const qint64 setlistId = *m_args.settingsSetlistId;
    // Kept for the whole run, so single-song writes and deletes wait until the last song is done.
    const SerialStage::Turn turn = co_await m_patchChain->enter();
    if (!alive)
        throw StateError("Song preview was closed.");
    const SetlistDetailResponse detail =
        co_await container->read(setlistRepositoryProvider)->getSetlist(setlistId);
    // A song that stands twice is written once. Entries with songs 5, 7, 5 give a total of 2, so
    // progress counts songs and not entries.
    QList<qint64> songIds;
    for (const SetlistSongResponse &song : detail.songs()) {
        if (!songIds.contains(song.songId()))
            songIds.append(song.songId());
    }
    SetlistApplyResult result;
    result.total = int(songIds.size());
    if (progress)
        progress(0, result.total);
    // Loads that began before the run may carry old settings, so they are made stale.
    if (alive)
        ++m_settingsLoadGeneration;
    const nlohmann::ordered_json body = Wire::setlistBody(given);
    for (const qint64 songId : std::as_const(songIds)) {
        if (!alive)
            throw StateError("Song preview was closed.");
        // Checked before each song; carrying on would write the rest under a different account or
        // device.
        if (settingsQueryFor(given.currentSongId).cacheScope() != scope)
            throw StateError("The account or device changed.");
        try {
            const SongSettingsResponse reply =
                co_await container->read(songRepositoryProvider)
                    ->patchSetlistSongSettings(body, setlistId, songId);
            result.saved.insert(songId);
            if (alive) {
                const SongSettingsQuery query = settingsQueryFor(songId);
                m_settingsCache.insert(query, reply);
                container->invalidate(songSettingsProvider(query));
                if (state().currentSongId == songId) {
                    // Also turns away a load started since the run began, which could bring back
                    // the settings from before this write.
                    ++m_settingsLoadGeneration;
                    publishConfirmed(Wire::applySettings(state(), reply));
                    // A waiting change to a key just written is older than this run's value and
                    // would undo it at the next flush.
                    for (const auto &[key, value] : body.items())
                        m_pendingPatch.erase(key);
                }
            }
        } catch (...) {
            if (alive)
                restoreRejectedDiagramSettings(std::current_exception(), songId, body);
            // One failed song doesn't stop the run; it is reported in the result and counts
            // towards progress like a saved one.
            result.failed.insert(songId);
        }
        if (progress)
            progress(int(result.saved.size() + result.failed.size()), result.total);
    }
    co_return result;
}

// Changes only what is shown. applyTranspose adds the write, which stores the steps but not the
// flats choice or the target key.
void SongPreviewNotifier::previewTranspose(int steps, std::optional<bool> preferFlats,
                                           std::optional<QString> targetKey)
{
    publishState(state().withTranspose(steps, preferFlats, std::move(targetKey)));
}

void SongPreviewNotifier::applyTranspose(int steps, std::optional<bool> preferFlats,
                                         std::optional<QString> targetKey)
{
    previewTranspose(steps, preferFlats, std::move(targetKey));
    persistSetlistTranspose(steps);
}

void SongPreviewNotifier::clearPendingTranspose()
{
    m_pendingTransposeSetlistSongId.reset();
    m_pendingTransposeSteps.reset();
}

QCoro::Task<> SongPreviewNotifier::persistSetlistTranspose(int steps)
{
    // Outside a set list the transposition has nowhere to be stored and lives only in the state.
    if (!m_args.setlistId || !state().currentSetlistSongId)
        co_return;
    const qint64 setlistId = *m_args.setlistId;
    const qint64 entry = *state().currentSetlistSongId;
    // Noted before the request leaves, so onSetlistDetail can ignore any refresh that still shows
    // the old steps.
    m_pendingTransposeSetlistSongId = entry;
    m_pendingTransposeSteps = steps;
    beginWork();
    auto alive = aliveGuard();
    // The registry may go while the write is out (its requests then end too).
    QPointer<ProviderContainer> container(&ref().container());
    try {
        co_await container->read(setlistRepositoryProvider)
            ->updateSetlistSong(setlistId, entry, steps);
        // Depends on the container and not on the notifier, so the set list is refreshed even if
        // the viewer has closed meanwhile.
        if (container)
            container->invalidate(setlistDetailApiProvider(setlistId));
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        // A later transposition may have replaced the awaited one, and its wait must go on.
        // Otherwise the wait ends here, so the refresh below isn't mistaken for an outdated one.
        if (alive && m_pendingTransposeSetlistSongId == entry && m_pendingTransposeSteps == steps)
            clearPendingTranspose();
        // Say so, and bring back what the set list stores.
        if (container) {
            container->notifier(appToastProvider).showErrorToast(apiFailureMessage(error));
            container->invalidate(setlistDetailApiProvider(setlistId));
        }
    }
    if (alive)
        endWork();
}

const NotifierFamily<SongPreviewNotifierArgs, SongPreviewNotifier> songPreviewNotifierProvider =
    makeNotifierFamily<SongPreviewNotifierArgs, SongPreviewNotifier>(
        u"songPreviewNotifierProvider"_s);

} // namespace melodeck
