/*
 * Turns the opener's loose arguments into a running viewer, follows the record of the current song
 * and derives the text, flags and metadata pieces the frame binds to. attached() builds m_args,
 * the key under which the preview notifier, the recordings layer and the live layer are all
 * obtained. From then on the notifier's state names the current song: its listener calls
 * subscribeToSong, onSongValue stores the record and load status, and `changed` makes the bindings
 * read again. m_mounted gates this: outside the mounted time previewNotifier() gives null and the
 * state falls back to the opening song id. The live layer can swap the context lists while the
 * viewer runs.
 */
#include "features/viewer/song_preview_screen_state.h"

#include "components/chord_spans.h"

#include "core/qml_ids.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/chord_diagrams/chord_diagram_preferences.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/chords/chord_notation_provider.h"
#include "features/chords/tone_range_transposer.h"
#include "features/library/song_providers.h"
#include "features/viewer/preview_transpose_keys.h"
#include "features/viewer/song_preview_metadata.h"
#include "features/viewer/song_preview_notifier.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_loss_notifier.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Keeps order and duplicates, because the song list and the set-list entry list are matched by
// position. A value that is no number becomes 0 and still takes its place.
QList<qint64> idList(const QVariantList &values)
{
    QList<qint64> ids;
    ids.reserve(values.size());
    for (const QVariant &value : values)
        ids.append(value.toLongLong());
    return ids;
}

// Wants exactly a SongResponse: canConvert alone would also accept a type with a registered
// converter. An unset argument or a bare id gives nullopt, so callers can pass on whatever the
// opener set.
std::optional<SongResponse> songOf(const QVariant &value)
{
    if (value.canConvert<SongResponse>() && value.metaType() == QMetaType::fromType<SongResponse>())
        return value.value<SongResponse>();
    return std::nullopt;
}

} // namespace

// The helpers exist from construction because inline forwards such as showsWideToolsPanel() use
// them without a null check, whereas m_live and m_media stay null until attached(). Members are
// initialised in the order the class declares them, so a helper's constructor must not reach for
// one declared after it; m_tools comes last.
SongPreviewScreenState::SongPreviewScreenState(QObject *parent)
    : ScreenState(parent), m_menus(new SongPreviewScreenMenus(*this)),
      m_rights(new SongPreviewScreenRights(*this)), m_zoom(new SongPreviewScreenZoom(*this)),
      m_navigation(new SongPreviewScreenNavigation(*this)),
      m_keys(new SongPreviewScreenKeys(*this)), m_mediaSide(new SongPreviewScreenMedia(*this)),
      m_tools(new SongPreviewScreenTools(*this))
{
}

SongPreviewScreenState::~SongPreviewScreenState()
{
    endOfLife();
    // Cleared before the live layer goes, so that during the teardown isLiveHostMounted() answers
    // false and previewNotifier() gives null.
    m_mounted = false;
    if (container() && m_live)
        container()->read(songPreviewLiveLayersProvider)->detach(m_args);
    // The layer's timers and subscription end with this viewer.
    m_live.reset();
    m_keys->stop();
}

void SongPreviewScreenState::attached()
{
    ProviderContainer &providers = *registry();
    m_host = songPreviewHostModeFromName(m_hostModeName);
    m_setlistId = recordIdFromVariant(m_setlistIdArgument);

    // The overlay hands over records only: the ids come from them.
    QList<qint64> contextIds = idList(m_songIds);
    // Decided before the loop below starts appending, or the first appended id would make the list
    // look as if the opener had supplied it.
    const bool idsFromSongs = contextIds.isEmpty();
    if (const auto song = songOf(m_songArgument)) {
        m_initialSongsById.insert(song->id(), *song);
        // An explicit song id wins over the record's own; the record only fills in a missing one
        // (the default is -1).
        if (m_songId <= 0)
            m_songId = song->id();
    }
    // A record here replaces the single `song` argument's record when both have the same id. Only
    // these records extend the context, and only if the opener gave no ids: with ids [4, 5] and
    // records for 5 and 6, the context stays [4, 5] while both records are kept for showing.
    for (const QVariant &value : std::as_const(m_initialSongs)) {
        if (const auto song = songOf(value)) {
            m_initialSongsById.insert(song->id(), *song);
            if (idsFromSongs)
                contextIds.append(song->id());
        }
    }
    m_songIdsContext = std::make_shared<const QList<qint64>>(contextIds);
    m_setlistSongIdsContext = std::make_shared<const QList<qint64>>(idList(m_setlistSongIds));
    // Joining wins over preparing: with both flags set, only `join` is true.
    const SongPreviewLiveLaunch launch{.prepare = m_prepareLive && !m_joinLive,
                                       .join = m_joinLive,
                                       .sessionId = recordIdFromVariant(m_liveSessionIdArgument)};
    // Must be complete before the layers and the notifier are looked up, since it is the key for
    // them all. It shares the starting lists and is not rebuilt later, so the lookups and the
    // detach in the destructor keep meeting the same key.
    m_args = SongPreviewNotifierArgs{.songId = m_songId,
                                     .songIds = m_songIdsContext,
                                     .setlistId = m_setlistId,
                                     .settingsSetlistId =
                                         m_useSetlistSongSettings ? m_setlistId : std::nullopt,
                                     .setlistSongId = recordIdFromVariant(m_setlistSongIdArgument),
                                     .setlistSongIds = m_setlistSongIdsContext,
                                     .isLiveLaunch = launch.prepare || launch.join};

    m_media = providers.read(songPreviewMediaControlsProvider)(providers, m_args, *m_mediaSide);
    m_live = providers.read(songPreviewLiveControlsProvider)(providers, m_args, launch, *this);
    providers.read(songPreviewLiveLayersProvider)->attach(m_args, m_live);
    Clock &clock = providers.clock();
    m_navigation->start(clock);
    m_zoom->start(clock);

    // Set before the listeners and the calls below, which go through previewNotifier() and would
    // get null from it otherwise.
    m_mounted = true;
    keep(providers.listen(
        songPreviewNotifierProvider(m_args),
        [this](const std::optional<SongPreviewState> &previous, const SongPreviewState &next) {
            // Fetched again on each state change, because the registry may have rebuilt the
            // notifier since the last one.
            m_previewNotifier = &container()->notifier(songPreviewNotifierProvider(m_args));
            if (previous)
                m_navigation->previewStateChanged(*previous, next);
            subscribeToSong(next.currentSongId);
            m_navigation->watchNeighbours();
            Q_EMIT changed();
        }));
    m_previewNotifier = &providers.notifier(songPreviewNotifierProvider(m_args));
    keep(listenForAccessLoss(
        providers, [this](const OrganizationAccessLoss &loss) { closeForAccessLoss(loss); }));
    // Takes the song from the notifier's state, not from m_songId. If the listener above has
    // already subscribed to that song, the call returns at once.
    subscribeToSong(currentPreviewState().currentSongId);
    m_rights->watch();
    m_navigation->watchNeighbours();
    m_keys->start();
    // Started after the notifier, the song subscription and the keys, so the live layer finds a
    // mounted host with a notifier when it calls back.
    m_live->start();
    Q_EMIT changed();
}

// Replaces an earlier record of the same song but does not redraw; the new record counts the next
// time subscribeToSong or onSongValue looks it up.
void SongPreviewScreenState::storeInitialSong(const SongResponse &song)
{
    m_initialSongsById.insert(song.id(), song);
}

bool SongPreviewScreenState::isLiveHostPhone() const
{
    return isPhoneWidth(m_screenWidth);
}

std::optional<SongResponse> SongPreviewScreenState::liveInitialSong(qint64 songId) const
{
    const auto found = m_initialSongsById.constFind(songId);
    if (found == m_initialSongsById.constEnd())
        return std::nullopt;
    return *found;
}

// Makes new lists instead of changing the old ones, which m_args still shares as part of its key.
// The notifier gets the same ids so that its idea of the context and contextIndexOf agree. Before
// mounting there is no notifier, and only the lists are swapped.
void SongPreviewScreenState::replaceLiveContext(const QList<qint64> &setlistSongIds,
                                                const QList<qint64> &songIds)
{
    m_songIdsContext = std::make_shared<const QList<qint64>>(songIds);
    m_setlistSongIdsContext = std::make_shared<const QList<qint64>>(setlistSongIds);
    if (SongPreviewNotifier *notifier = previewNotifier())
        notifier->replaceContext(setlistSongIds, songIds);
    m_navigation->watchNeighbours();
    if (m_mounted)
        Q_EMIT changed();
}

SongPreviewNotifier *SongPreviewScreenState::previewNotifier() const
{
    if (!container() || !m_mounted)
        return nullptr;
    // The fallback below serves the time before the pointer is first set and after the notifier it
    // pointed to was destroyed.
    if (m_previewNotifier)
        return m_previewNotifier;
    return &container()->notifier(songPreviewNotifierProvider(m_args));
}

int SongPreviewScreenState::contextIndexOf(const SongPreviewState &state) const
{
    // The entry id tells repeated songs apart. With songs [7, 9, 7] and entries [31, 32, 33],
    // entry 33 gives index 2, where looking up song 7 would give 0. An entry that is not in the
    // list gives -1, with no second try by song.
    if (state.currentSetlistSongId && !m_setlistSongIdsContext->isEmpty())
        return int(m_setlistSongIdsContext->indexOf(*state.currentSetlistSongId));
    return int(m_songIdsContext->indexOf(state.currentSongId));
}

QObject *SongPreviewScreenState::notifierObject() const
{
    return previewNotifier();
}

SongPreviewState SongPreviewScreenState::currentPreviewState() const
{
    if (const SongPreviewNotifier *notifier = previewNotifier())
        return notifier->state();
    SongPreviewState state;
    state.currentSongId = m_songId;
    return state;
}

void SongPreviewScreenState::setFullscreen(bool fullscreen)
{
    if (m_isFullscreen == fullscreen)
        return;
    m_isFullscreen = fullscreen;
    Q_EMIT changed();
}

void SongPreviewScreenState::setScreenWidth(double width)
{
    if (qFuzzyCompare(m_screenWidth, width))
        return;
    m_screenWidth = width;
    // Done before `changed`, so that bindings see the new width and the settled panel together.
    m_tools->reconcileToolsPanel();
    Q_EMIT changed();
}

// The song record: a performance viewer whose opener gave the record shows it without a
// request; the others show the opener's record at once and the fresh one when it comes.
void SongPreviewScreenState::subscribeToSong(qint64 songId)
{
    // The notifier's listener calls this on every state change, a transposition included; the
    // check keeps the same song from being subscribed again.
    if (!container() || m_watchedSongId == songId)
        return;
    m_watchedSongId = songId;
    // Dropped explicitly because the performance branch below returns without a new subscription,
    // and the previous song's would otherwise live on.
    m_songSubscription = Subscription();
    const auto initial = m_initialSongsById.constFind(songId);
    if (isPerformanceHost() && initial != m_initialSongsById.constEnd()) {
        m_shownSong = *initial;
        m_loadStatus = u"data"_s;
        onSongValue();
        return;
    }
    m_songSubscription = container()->listen(
        songApiProvider(songId),
        [this](const std::optional<AsyncValue<SongResponse>> &, const AsyncValue<SongResponse> &) {
            onSongValue();
        },
        true);
}

void SongPreviewScreenState::onSongValue()
{
    if (!container() || !m_watchedSongId)
        return;
    const qint64 songId = *m_watchedSongId;
    const auto initial = m_initialSongsById.constFind(songId);
    const std::optional<SongResponse> initialSong =
        initial != m_initialSongsById.constEnd() ? std::optional(*initial) : std::nullopt;
    // A performance host with the opener's record skips this, as subscribeToSong has set the song
    // and status and reading the provider could start a request. For the others the fetched record
    // wins over the opener's. If the fetch fails with no value, the opener's record stays in
    // m_shownSong while the status becomes "error", so a song and an error can be present
    // together.
    if (!(isPerformanceHost() && initialSong)) {
        const AsyncValue<SongResponse> value = container()->read(songApiProvider(songId));
        m_shownSong = value.hasValue() ? value.valueOrNull() : initialSong;
        if (value.hasError()) {
            m_loadStatus = u"error"_s;
            m_errorMessage = apiFailureMessage(value.error());
        } else {
            m_loadStatus = m_shownSong ? u"data"_s : u"loading"_s;
            m_errorMessage.clear();
        }
    }
    // Rights are watched again when the organisation differs, not on each new value of the record.
    if (m_shownSong && m_shownSong->organizationId() != m_watchedOrganizationId) {
        m_watchedOrganizationId = m_shownSong->organizationId();
        m_rights->watch();
    }
    // Counts a song as opened once per viewer, however often its record is refreshed or the user
    // returns to it. The id is stored before scheduling, so a second value in the same frame adds
    // no second call. The record is copied because m_shownSong may be another song by then, and
    // the guard covers a screen destroyed before the frame ends.
    if (m_shownSong && !m_openedSongIds.contains(m_shownSong->id())) {
        m_openedSongIds.insert(m_shownSong->id());
        const SongResponse song = *m_shownSong;
        container()->scheduler().afterFrame([this, alive = aliveGuard(), song] {
            if (alive && m_mounted && container())
                registerSongOpened(*container(), song);
        });
    }
    Q_EMIT changed();
}

// Acts on the watched song, since m_songId stays at the song the viewer was opened with.
void SongPreviewScreenState::retry()
{
    if (container() && m_watchedSongId)
        container()->invalidate(songApiProvider(*m_watchedSongId));
}

// The invalid QVariant for "no song" reaches QML as undefined.
QVariant SongPreviewScreenState::shownSongValue() const
{
    return m_shownSong ? QVariant::fromValue(*m_shownSong) : QVariant();
}

QString SongPreviewScreenState::title() const
{
    return m_shownSong ? m_shownSong->title() : QString();
}

QString SongPreviewScreenState::content() const
{
    return m_shownSong ? m_shownSong->content() : QString();
}

QString SongPreviewScreenState::originalKey() const
{
    return m_shownSong ? m_shownSong->originalKey().value_or(QString()) : QString();
}

QVariant SongPreviewScreenState::currentSetlistSongId() const
{
    const auto id = currentPreviewState().currentSetlistSongId;
    return id ? QVariant(*id) : QVariant();
}

QString SongPreviewScreenState::subtitle() const
{
    const QVariantList spans = metadataSpans();
    // The chord pieces in the signs the metadata line draws them with ("Key A♭", "B♭3").
    QString text;
    for (const QVariant &span : spans) {
        const QVariantMap piece = span.toMap();
        const QString shown = piece.value(u"text"_s).toString();
        text += piece.value(u"chord"_s).toBool() ? chordWithAccidentals(shown) : shown;
    }
    return text;
}

// The metadata line in pieces: plain text and chord-styled text (the key and the tones).
QVariantList SongPreviewScreenState::metadataSpans() const
{
    if (!m_shownSong || !container())
        return {};
    const SongResponse &song = *m_shownSong;
    const SongPreviewState state = currentPreviewState();
    const ChordRendering rendering = container()->read(chordRenderingProvider);
    const ChordNotation notation = container()->read(chordNotationProvider);
    auto span = [](const QString &text, bool chord) {
        return QVariantMap{{u"text"_s, text}, {u"chord"_s, chord}};
    };
    QVariantList spans;
    const QString key = song.originalKey().value_or(QString()).trimmed();
    if (!key.isEmpty()) {
        // The key of the chords shown: a transposed song is no longer in its stored key.
        const QString shownKey = transposedSongDefaultKey(rendering, song, state).value_or(key);
        spans.append(span(Tr::t(u"songs.key"_s) + u' ', false));
        spans.append(span(formatPreviewKey(rendering, notation, shownKey), true));
    } else {
        spans.append(span(previewKeyPart(QString(), song.updatedAt()), false));
    }
    // An explicit choice of flats or sharps wins; otherwise the stored key and the steps decide,
    // and a song without a key gets sharps. Both ends of the range use the same steps and the same
    // choice.
    const std::optional<bool> flats =
        state.preferFlats
            ? state.preferFlats
            : std::optional<bool>(!key.isEmpty() &&
                                  rendering.preferFlatsForTranspose(key, state.transposeSteps));
    const auto low = ToneRangeTransposer::transpose(song.toneRangeLow(), state.transposeSteps,
                                                    flats.value_or(false));
    const auto high = ToneRangeTransposer::transpose(song.toneRangeHigh(), state.transposeSteps,
                                                     flats.value_or(false));
    if (const auto range = previewToneRangeLabel(low, high)) {
        const QString prefix = Tr::t(u"preview.range"_s) + u' ';
        spans.append(span(u" • "_s, false));
        spans.append(span(prefix, false));
        // Relies on the label starting with exactly this prefix, which is cut off by length so
        // that only the tones get the chord style. A change to how the label begins has to be made
        // in both places.
        spans.append(span(range->mid(prefix.size()), true));
    }
    return spans;
}

bool SongPreviewScreenState::showClose() const
{
    return isPaneHost() && m_onClose.isCallable();
}

bool SongPreviewScreenState::showFullscreen() const
{
    // Strictly wider than 600: at 600 the button is hidden, at 601 it may show.
    return isPaneHost() && m_onToggleFullscreen.isCallable() && m_screenWidth > 600;
}

// Entry 33 at index 2 gives "33:2", and song 7 without an entry at index 0 gives "7:0". As the
// index is part of it, the key also changes when a new context moves the same song.
QString SongPreviewScreenState::transitionKey() const
{
    const SongPreviewState state = currentPreviewState();
    return QString::number(state.currentSetlistSongId.value_or(state.currentSongId)) + u':' +
           QString::number(contextIndex());
}

QString SongPreviewScreenState::diagramInstrument() const
{
    return container() ? instrumentName(container()->read(chordDiagramInstrumentProvider))
                       : u"guitar"_s;
}

void SongPreviewScreenState::selectSongDisplayMode(const QString &command)
{
    // An open diagrams panel is closed first, whichever of the two forms it has; other panels stay
    // open.
    if (m_tools->wideToolsPanel() == BottomControlsPanel::diagrams)
        m_tools->clearWideToolsPanel();
    else if (m_tools->activeBottomPanel() == BottomControlsPanel::diagrams)
        m_tools->closeBottomPanelConfirmed();
    // Any command but "textView" turns the diagrams on, and any of those but "pianoDiagrams"
    // selects the guitar.
    const bool diagrams = command != u"textView"_s;
    if (diagrams && container())
        container()
            ->notifier(chordDiagramInstrumentProvider)
            .select(command == u"pianoDiagrams"_s ? u"piano"_s : u"guitar"_s);
    // Signals even though the mode is the same: going from guitar to piano diagrams leaves this
    // flag true but changes the instrument.
    if (m_showsChordDiagrams == diagrams) {
        Q_EMIT changed();
        return;
    }
    m_showsChordDiagrams = diagrams;
    Q_EMIT changed();
}

// Static and given its own copy of the action, so the function stays held even if the call
// replaces the screen's handler or destroys the screen. An unset handler is skipped.
void SongPreviewScreenState::callHostAction(QJSValue action, const QJSValueList &arguments)
{
    if (action.isCallable())
        action.call(arguments);
}

// m_watchedSongId is left as it is on purpose of the check in subscribeToSong: a later state
// change with the same song returns there and does not subscribe again. The record already shown
// stays, and an id other than the watched one does nothing.
void SongPreviewScreenState::stopFollowingSong(qint64 songId)
{
    if (m_watchedSongId == songId)
        m_songSubscription = Subscription();
}

// The host's action is a script function, or an object with `call` from C++ openers.
void SongPreviewScreenState::notifySongEdited(qint64 songId)
{
    if (QObject *callback = m_onSongEdited.toQObject()) {
        QMetaObject::invokeMethod(callback, "call", Q_ARG(qint64, songId));
        return;
    }
    // QJSValue has no 64-bit integer constructor, so the id travels as a double, which is exact up
    // to 2^53. The object branch above passes the full qint64.
    callHostAction(m_onSongEdited, {QJSValue(double(songId))});
}

} // namespace melodeck
