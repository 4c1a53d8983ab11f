#include "features/lyrics_presentation/lyrics_presentation_notifier.h"

#include "features/chords/chord_catalog_providers.h"
#include "features/lyrics_presentation/custom_slide_lists.h"
#include "features/lyrics_presentation/generated_background.h"
#include "features/lyrics_presentation/lyrics_presentation_layout.h"
#include "features/lyrics_presentation/presentation_preference_keys.h"
#include "features/lyrics_presentation/slide_index_rules.h"
#include "features/lyrics_presentation/stored_style_format.h"
#include "models/api/json_reader.h"
#include "preferences/shared_preferences_provider.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

Q_LOGGING_CATEGORY(lcPresentation, "melodeck.presentation", QtInfoMsg)

namespace {

constexpr auto kStylePersistDelay = 350ms;

int firstSlideOfFirstSong(const QList<LyricsPresentationSlide> &slides)
{
    for (int i = 0; i < slides.size(); ++i) {
        if (slides.at(i).songIndex() == 0)
            return i;
    }
    return 0;
}

} // namespace

LyricsPresentationNotifier::LyricsPresentationNotifier(Ref &ref, qint64 setlistId)
    : Notifier(ref,
               LyricsPresentationState(LyricsPresentationState::Fields{.setlistId = setlistId})),
      m_setlistId(setlistId), m_preferences(ref.watch(sharedPreferencesProvider)),
      m_random(ref.read(presentationRandomProvider)()), m_stylePersistTimer(ref.clock()),
      m_countdownTimer(ref.clock())
{
    // A catalogue that arrives later knows more section tags: cut the slides again.
    ref.listen(chordRenderingProvider,
               [this](const std::optional<ChordRendering> &, const ChordRendering &next) {
                   if (next.parser() && !state().songs().isEmpty())
                       rebuildPreservingSelection(state().setlistTitle(), state().songs());
               });
    setState(initialState());
}

LyricsPresentationState LyricsPresentationNotifier::initialState()
{
    m_generatedSongBackgrounds.clear();
    m_editStartGeneratedBackgrounds.reset();
    LyricsPresentationStyle style;
    const auto stored = readStyleFromPrefs(m_preferences->getString(kPresentationStylePreference));
    if (stored) {
        style = *stored;
        if (style.backgroundMode() == LyricsPresentationBackgroundMode::generated &&
            style.backgroundGradientColors().size() < 2)
            style = generatedBackgroundStyle(style, *m_random)
                        .copyWith({.backgroundMode = LyricsPresentationBackgroundMode::generated,
                                   .useGeneratedBackground = true});
    }
    const bool append = m_preferences->getBool(kAppendBlankSongSlidePreference).value_or(false);
    const bool split = m_preferences->getBool(kSplitSongsIntoColumnsPreference).value_or(false);
    const int maxLines = int(
        std::clamp<qint64>(m_preferences->getInt(kMaxLinesPerSlidePreference).value_or(8), 6, 12));
    return LyricsPresentationState({.setlistId = m_setlistId,
                                    .draftStyle = style,
                                    .liveStyle = style,
                                    .appendBlankSongSlide = append,
                                    .liveAppendBlankSongSlide = append,
                                    .splitSongsIntoColumns = split,
                                    .liveSplitSongsIntoColumns = split,
                                    .maxLinesPerSlide = maxLines,
                                    .liveMaxLinesPerSlide = maxLines});
}

QList<LyricsPresentationSlide>
LyricsPresentationNotifier::buildSlides(bool appendBlankSongSlide, int maxLinesPerSlide,
                                        const QList<SetlistSongResponse> &songs,
                                        bool splitSongsIntoColumns)
{
    const LyricsPresentationLayout layout(ref().read(chordRenderingProvider), maxLinesPerSlide);
    return layout.buildSetSlides(songs, appendBlankSongSlide, splitSongsIntoColumns);
}

void LyricsPresentationNotifier::keepGeneratedBackgroundsOf(const QList<SetlistSongResponse> &songs)
{
    QSet<qint64> ids;
    for (const SetlistSongResponse &entry : songs)
        ids.insert(entry.id());
    m_generatedSongBackgrounds.removeIf(
        [&](const auto &entry) { return !ids.contains(entry.key()); });
}

void LyricsPresentationNotifier::configure(const QString &setlistTitle,
                                           const QList<SetlistSongResponse> &songs)
{
    keepGeneratedBackgroundsOf(songs);
    const LyricsPresentationState &s = state();
    const Slides draft = buildSlides(s.appendBlankSongSlide(), s.maxLinesPerSlide(), songs,
                                     s.splitSongsIntoColumns());
    const Slides live = s.isEditMode()
                            ? buildSlides(s.liveAppendBlankSongSlide(), s.liveMaxLinesPerSlide(),
                                          songs, s.liveSplitSongsIntoColumns())
                            : draft;
    const int start = firstSlideOfFirstSong(draft);
    LyricsPresentationState::Changes changes{.setlistTitle = setlistTitle,
                                             .songs = songs,
                                             .draftSlides = draft,
                                             .liveSlides = live,
                                             .draftSlideIndex = start,
                                             .liveSlideIndex = start};
    if (!s.isEditMode()) {
        changes.liveStyle = s.draftStyle();
        changes.liveAppendBlankSongSlide = s.appendBlankSongSlide();
        changes.liveSplitSongsIntoColumns = s.splitSongsIntoColumns();
        changes.liveMaxLinesPerSlide = s.maxLinesPerSlide();
    }
    setState(s.copyWith(changes));
}

void LyricsPresentationNotifier::refreshSongs(const QString &setlistTitle,
                                              const QList<SetlistSongResponse> &songs)
{
    rebuildPreservingSelection(setlistTitle, songs);
    queueLiveFollowIfNeeded();
}

void LyricsPresentationNotifier::rebuildPreservingSelection(const QString &setlistTitle,
                                                            const QList<SetlistSongResponse> &songs)
{
    keepGeneratedBackgroundsOf(songs);
    const LyricsPresentationState &s = state();
    const QList<SetlistSongResponse> oldSongs = s.songs();
    const Slides draft = buildSlides(s.appendBlankSongSlide(), s.maxLinesPerSlide(), songs,
                                     s.splitSongsIntoColumns());
    const int draftIndex = slideIndexFor(draft, s.draftSlide(), songs, oldSongs);
    LyricsPresentationState::Changes changes{.setlistTitle = setlistTitle,
                                             .songs = songs,
                                             .draftSlides = draft,
                                             .draftSlideIndex = draftIndex};
    if (s.isEditMode()) {
        const Slides live = buildSlides(s.liveAppendBlankSongSlide(), s.liveMaxLinesPerSlide(),
                                        songs, s.liveSplitSongsIntoColumns());
        changes.liveSlides = live;
        changes.liveSlideIndex = slideIndexFor(live, s.liveSlide(), songs, oldSongs);
    } else {
        changes.liveSlides = draft;
        changes.liveSlideIndex = draftIndex;
        changes.liveStyle = s.draftStyle();
    }
    setState(s.copyWith(changes));
}

void LyricsPresentationNotifier::toggleEditMode()
{
    if (state().isEditMode()) {
        applyDraftToLive();
        return;
    }
    m_editStartSettings = presentationSettingsSnapshot(state());
    m_editStartGeneratedBackgrounds = m_generatedSongBackgrounds;
    m_pendingEditKeys.clear();
    setState(state().copyWith({.isEditMode = true}));
}

void LyricsPresentationNotifier::applyDraftToLive(bool saveSettings)
{
    const LyricsPresentationState &s = state();
    if (!s.isEditMode())
        return;
    const PresentationSettingsMap current = presentationSettingsSnapshot(s);
    const PresentationSettingsMap start =
        m_editStartSettings.value_or(PresentationSettingsMap::object());
    PresentationSettingsMap changed = PresentationSettingsMap::object();
    for (const QString &key : std::as_const(m_pendingEditKeys)) {
        const std::string name = key.toStdString();
        const auto value = current.value(name, PresentationSettingsMap());
        if (start.value(name, PresentationSettingsMap()) != value)
            changed[name] = value;
    }
    setState(s.copyWith({.liveSlides = s.draftSlides(),
                         .liveCustomSlides = s.draftCustomSlides(),
                         .liveSlideIndex = s.draftSlideIndex(),
                         .liveCustomSlideIndex = s.draftCustomSlideIndex(),
                         .liveStyle = s.draftStyle(),
                         .liveAppendBlankSongSlide = s.appendBlankSongSlide(),
                         .isLiveCustomSlideActive = s.isDraftCustomSlideActive(),
                         .isLiveSelectionCleared = s.isDraftSelectionCleared(),
                         .isEditMode = false,
                         .liveSplitSongsIntoColumns = s.splitSongsIntoColumns(),
                         .liveMaxLinesPerSlide = s.maxLinesPerSlide()}));
    m_editStartSettings.reset();
    m_editStartGeneratedBackgrounds.reset();
    m_pendingEditKeys.clear();
    if (!saveSettings)
        return;
    storeBool(kAppendBlankSongSlidePreference, state().appendBlankSongSlide());
    if (changed.empty())
        return;
    Q_EMIT settingsEdited(changed);
    queueStylePersistence(state().draftStyle());
    storeBool(kSplitSongsIntoColumnsPreference, state().splitSongsIntoColumns());
    storeInt(kMaxLinesPerSlidePreference, state().maxLinesPerSlide());
}

void LyricsPresentationNotifier::cancelEditMode(bool preserveMediaSlides)
{
    const LyricsPresentationState &s = state();
    if (!s.isEditMode())
        return;
    if (m_editStartGeneratedBackgrounds)
        m_generatedSongBackgrounds = *m_editStartGeneratedBackgrounds;
    m_editStartGeneratedBackgrounds.reset();
    m_editStartSettings.reset();
    m_pendingEditKeys.clear();
    const CustomSlides editedDraft = s.draftCustomSlides();
    QHash<qint64, LyricsPresentationCustomSlide> liveById;
    for (const LyricsPresentationCustomSlide &slide : s.liveCustomSlides())
        liveById.insert(slide.id(), slide);
    const LyricsPresentationState restored =
        s.copyWith({.draftSlides = s.liveSlides(),
                    .draftCustomSlides = s.liveCustomSlides(),
                    .draftSlideIndex = s.liveSlideIndex(),
                    .draftCustomSlideIndex = s.liveCustomSlideIndex(),
                    .draftStyle = s.liveStyle(),
                    .appendBlankSongSlide = s.liveAppendBlankSongSlide(),
                    .isDraftCustomSlideActive = s.isLiveCustomSlideActive(),
                    .isDraftSelectionCleared = s.isLiveSelectionCleared(),
                    .isEditMode = false,
                    .splitSongsIntoColumns = s.liveSplitSongsIntoColumns(),
                    .maxLinesPerSlide = s.liveMaxLinesPerSlide()});
    if (!preserveMediaSlides) {
        setState(restored);
        return;
    }
    // Media and countdowns are saved with the slideshow: keep what the edit added or removed.
    CustomSlides merged;
    QSet<qint64> editedIds;
    for (const LyricsPresentationCustomSlide &slide : editedDraft) {
        editedIds.insert(slide.id());
        const bool kept = slide.media() || slide.isCountdown();
        if (liveById.contains(slide.id()))
            merged.append(liveById.value(slide.id()));
        else if (kept)
            merged.append(slide);
    }
    for (const LyricsPresentationCustomSlide &slide : s.liveCustomSlides()) {
        if (!slide.media() && !slide.isCountdown() && !editedIds.contains(slide.id()))
            merged.append(slide);
    }
    setState(withMediaSlides(restored, merged, merged));
}

void LyricsPresentationNotifier::applyServerSettings(const PresentationSettingsMap &settings,
                                                     const PresentationSettingsMap &resolved)
{
    const LyricsPresentationState &s = state();
    PresentationSettingsMap effective = settings;
    if (s.isEditMode() && !m_pendingEditKeys.isEmpty() && effective.is_object()) {
        // The operator's unapplied edits survive the service's values.
        const PresentationSettingsMap snapshot = presentationSettingsSnapshot(s);
        for (const QString &key : std::as_const(m_pendingEditKeys)) {
            const std::string name = key.toStdString();
            effective[name] = snapshot.value(name, PresentationSettingsMap());
        }
    }
    const LyricsPresentationStyle style =
        presentationStyleFromSettings(effective, resolved)
            .copyWith({.isBlanked = s.draftStyle().isBlanked(),
                       .hideSongText = s.draftStyle().hideSongText()});
    const PresentationSettingsMap empty = PresentationSettingsMap::object();
    const JsonReader reader(effective.is_object() ? effective : empty, "presentation settings");
    const bool split = reader.optionalBool("split_songs_into_columns", false);
    const int maxLines = int(reader.optionalInt("max_lines_per_slide", 8));
    const bool append = reader.optionalBool("append_blank_song_slide", false);
    const Slides slides = buildSlides(append, maxLines, s.songs(), split);
    const int index = slideIndexFor(slides, s.draftSlide());
    LyricsPresentationState::Changes changes{.draftSlides = slides,
                                             .draftSlideIndex = index,
                                             .draftStyle = style,
                                             .appendBlankSongSlide = append,
                                             .splitSongsIntoColumns = split,
                                             .maxLinesPerSlide = maxLines};
    if (!s.isEditMode()) {
        changes.liveSlides = slides;
        changes.liveSlideIndex = index;
        changes.liveStyle = style;
        changes.liveAppendBlankSongSlide = append;
        changes.liveSplitSongsIntoColumns = split;
        changes.liveMaxLinesPerSlide = maxLines;
    }
    setState(s.copyWith(changes));
}

void LyricsPresentationNotifier::emitSettingsEdit(const PresentationSettingsMap &before)
{
    const PresentationSettingsMap after = presentationSettingsSnapshot(state());
    PresentationSettingsMap edit = PresentationSettingsMap::object();
    for (const auto &[key, value] : after.items()) {
        if (before.value(key, PresentationSettingsMap()) != value)
            edit[key] = value;
    }
    if (edit.empty())
        return;
    if (state().isEditMode()) {
        for (const auto &[key, value] : edit.items())
            m_pendingEditKeys.insert(QString::fromStdString(key));
        return;
    }
    Q_EMIT settingsEdited(edit);
}

void LyricsPresentationNotifier::queueStylePersistence(const LyricsPresentationStyle &style)
{
    if (state().isEditMode())
        return;
    m_styleToPersist = style;
    m_stylePersistTimer.start(kStylePersistDelay, [this] { persistStyle(); });
}

void LyricsPresentationNotifier::persistStyle()
{
    if (!m_styleToPersist)
        return;
    const LyricsPresentationStyle style = m_styleToPersist->copyWith({.isBlanked = false});
    m_styleToPersist.reset();
    const std::string text = styleToPrefsJson(style).dump();
    try {
        m_preferences->setString(kPresentationStylePreference, QString::fromStdString(text));
    } catch (const PreferencesError &error) {
        qCWarning(lcPresentation) << "The presentation style was not stored:" << error.what();
    }
}

void LyricsPresentationNotifier::storeBool(const QString &key, bool value)
{
    try {
        m_preferences->setBool(key, value);
    } catch (const PreferencesError &error) {
        qCWarning(lcPresentation) << "A presentation setting was not stored:" << error.what();
    }
}

void LyricsPresentationNotifier::storeInt(const QString &key, qint64 value)
{
    try {
        m_preferences->setInt(key, value);
    } catch (const PreferencesError &error) {
        qCWarning(lcPresentation) << "A presentation setting was not stored:" << error.what();
    }
}

void LyricsPresentationNotifier::showCustomSlidesAt(const CustomSlides &slides, int index)
{
    LyricsPresentationState::Changes changes{.draftCustomSlides = slides,
                                             .draftCustomSlideIndex = index,
                                             .isDraftCustomSlideActive = true,
                                             .isDraftSelectionCleared = false};
    if (!state().isEditMode()) {
        changes.liveCustomSlides = slides;
        changes.liveCustomSlideIndex = index;
        changes.isLiveCustomSlideActive = true;
        changes.isLiveSelectionCleared = false;
    }
    setState(state().copyWith(changes));
}

void LyricsPresentationNotifier::updateActiveCustomSlide(int index,
                                                         const LyricsPresentationCustomSlide &slide)
{
    CustomSlides slides = state().draftCustomSlides();
    slides[index] = slide;
    showCustomSlidesAt(slides, index);
}

const NotifierFamily<qint64, LyricsPresentationNotifier> lyricsPresentationNotifierProvider =
    makeNotifierFamily<qint64, LyricsPresentationNotifier>(u"lyricsPresentationNotifierProvider"_s,
                                                           /*autoDispose=*/false);

} // namespace melodeck
