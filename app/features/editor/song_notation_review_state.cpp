/*
 * Runs the review of a song's notation segments: it loads their source texts, saves a picked
 * profile through the song repository and derives what the editor and import screens show. Host
 * inputs arrive through the setters, which either keep the loaded review or call resetReview; the
 * getters then prefer loaded data to the host's. Service calls go through run, which admits one
 * operation at a time and turns exceptions into review state. Fetched songs and segments are
 * applied only while m_generation still has the number noted at the start, so a reset during a
 * request discards its answer.
 */
#include "features/editor/song_notation_review_state.h"

#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/editor/song_chord_review_rules.h"
#include "features/library/song_repository.h"
#include "localization/translator.h"
#include "registry/provider_container.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Two objects count as one song state when id, version and content agree; other fields, such as
// the chord validation, may differ. setSong uses this to tell another copy of the loaded song from
// a changed one.
bool sameSongState(const SongResponse &a, const SongResponse &b)
{
    return a.id() == b.id() && a.version() == b.version() && a.content() == b.content();
}

} // namespace

SongNotationReviewState::SongNotationReviewState(QObject *parent) : ScreenState(parent) {}

SongNotationReviewState::~SongNotationReviewState() = default;

void SongNotationReviewState::attached()
{
    // catalogParser only reads the provider's present value, so this listener is what makes labels
    // and cards be built again once the catalogue arrives.
    listen(catalogChordParserProvider, [this](auto &, auto &) { emit changed(); });
    // setSongId, setSong and setSegments return early before attachment and only store their
    // input, so the latch and the preload are caught up here.
    updateEditorReviewPending();
    preload();
    emit changed();
}

// --- host parameters ----------------------------------------------------------------------

void SongNotationReviewState::setModes(bool editorMode, bool importMode, bool canEdit)
{
    m_editorMode = editorMode;
    m_importMode = importMode;
    // The three flags are set together, so readers of the signals below see them in one consistent
    // state.
    m_canEdit = canEdit;
    emit inputsChanged();
    emit changed();
}

void SongNotationReviewState::setSongId(qint64 id)
{
    if (id == m_songId)
        return;
    m_songId = id;
    // The latch belongs to one song and resetReview leaves it alone, so it is dropped here.
    // updateEditorReviewPending may set it again from the song object still held.
    m_reviewPending = false;
    emit inputsChanged();
    if (!isAttached())
        return;
    updateEditorReviewPending();
    resetReview();
}

void SongNotationReviewState::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    emit inputsChanged();
    // Being expanded is one of the conditions preload checks. Folding drops nothing: loaded texts
    // and picked options are there when the card opens again.
    if (isAttached() && expanded)
        preload();
    emit changed();
}

QVariant SongNotationReviewState::songValue() const
{
    return m_song ? QVariant::fromValue(*m_song) : QVariant();
}

void SongNotationReviewState::setSongValue(const QVariant &song)
{
    // An invalid variant, or one holding another type, clears the song instead of leaving the
    // previous one in place. setChordValidationValue treats its input the same way.
    setSong(song.isValid() && song.canConvert<SongResponse>()
                ? std::optional<SongResponse>(song.value<SongResponse>())
                : std::nullopt);
}

// Ends in one of two ways: the review is kept, when the new object stands for what is already held
// or loaded, or it is reset. With version 5 loaded, another copy of version 5 with the same
// content keeps open previews and picks; version 6 starts the review over.
void SongNotationReviewState::setSong(std::optional<SongResponse> song)
{
    // The old value is kept for the comparisons below, which need to know whether the host passed
    // a new object or the same one again.
    const std::optional<SongResponse> previous = m_song;
    m_song = std::move(song);
    emit inputsChanged();
    if (!isAttached())
        return;
    updateEditorReviewPending();
    if (m_song && (!previous || !m_song->sharesDataWith(*previous)) && m_loadedSong &&
        sameSongState(*m_loadedSong, *m_song)) {
        // The host holds the song the review loaded: keep the open previews.
        m_loadedSong = m_song;
        // Without separately loaded segments, currentSegments falls through to the notation of the
        // song just adopted. The source texts stay, so no new request is needed.
        m_loadedSegments.reset();
        emit changed();
        return;
    }
    // Nothing is lost by a repeated assignment of the same shared data, or of no song after no
    // song. Going from a song to none is a change and resets the review.
    const bool sameObject = (m_song && previous && m_song->sharesDataWith(*previous)) ||
                            (m_song && m_loadedSong && m_song->sharesDataWith(*m_loadedSong)) ||
                            (!m_song && !previous);
    if (sameObject) {
        emit changed();
        return;
    }
    resetReview();
}

QVariant SongNotationReviewState::chordValidationValue() const
{
    return m_validation ? QVariant::fromValue(*m_validation) : QVariant();
}

void SongNotationReviewState::setChordValidationValue(const QVariant &value)
{
    setChordValidation(value.isValid() && value.canConvert<SongChordValidation>()
                           ? std::optional<SongChordValidation>(value.value<SongChordValidation>())
                           : std::nullopt);
}

void SongNotationReviewState::setChordValidation(std::optional<SongChordValidation> validation)
{
    // A new validation never resets the review: it arrives while the user types, and the loaded
    // sources still belong to the stored song.
    m_validation = std::move(validation);
    emit inputsChanged();
    if (isAttached())
        updateEditorReviewPending();
    emit changed();
}

QVariantList SongNotationReviewState::segmentsValue() const
{
    QVariantList list;
    for (const SongNotationSegment &segment : m_segments)
        list.append(QVariant::fromValue(segment));
    return list;
}

void SongNotationReviewState::setSegmentsValue(const QVariantList &segments)
{
    QList<SongNotationSegment> list;
    for (const QVariant &segment : segments) {
        // Entries of another type are skipped, so the stored list can be shorter than the one
        // passed in.
        if (segment.canConvert<SongNotationSegment>())
            list.append(segment.value<SongNotationSegment>());
    }
    setSegments(std::move(list));
}

void SongNotationReviewState::setSegments(QList<SongNotationSegment> segments)
{
    // Both lists have to be looked at before the move. Replacing an empty list with an empty list
    // is then no reason to reset.
    const bool hadAny = !m_segments.isEmpty() || !segments.isEmpty();
    m_segments = std::move(segments);
    emit inputsChanged();
    if (!isAttached())
        return;
    // The host's own segments identify the reviewed material only while there is no song; with
    // one, a new list just refreshes the view.
    if (!m_song && hadAny) {
        resetReview();
        return;
    }
    emit changed();
}

// The flag selects which validation is shown and blocks choosing and refreshing. The latch is
// looked at again because a valid status can clear it only once the flag is down.
void SongNotationReviewState::setHasUnsavedChanges(bool unsaved)
{
    if (unsaved == m_hasUnsavedChanges)
        return;
    m_hasUnsavedChanges = unsaved;
    emit inputsChanged();
    if (isAttached())
        updateEditorReviewPending();
    emit changed();
}

// Sets or clears m_reviewPending, and leaves it as it was for a missing validation or any other
// status. For example, needs_review sets it; a valid status with unsaved changes keeps it; the
// same status after saving clears it. Outside editor mode the latch is not touched.
void SongNotationReviewState::updateEditorReviewPending()
{
    if (!m_editorMode)
        return;
    // The latch follows the song as stored: what is being typed (an empty pair on its way
    // to a chord) shows through the shown validation and goes when the text is right again.
    const std::optional<SongChordValidation> validation =
        m_song ? std::optional<SongChordValidation>(m_song->chordValidation()) : m_validation;
    if (!validation)
        return;
    if (validation->status() == u"needs_review"_s)
        m_reviewPending = true;
    else if (!m_hasUnsavedChanges && validation->status() == u"valid"_s)
        m_reviewPending = false;
}

// Forgets all that was loaded, picked or reported for the previous song state. Host inputs,
// m_reviewPending and m_busy stay: the first two are not review results, and a running operation
// lowers m_busy itself when it ends.
void SongNotationReviewState::resetReview()
{
    // Raised before anything else, so a request still under way finds a different number and does
    // not write its answer into the new review.
    ++m_generation;
    m_loadedSong.reset();
    m_loadedSegments.reset();
    m_sourceTexts.reset();
    m_expandedSources.clear();
    m_selectedProfiles.clear();
    m_choiceSaved = false;
    m_needsRefresh = false;
    m_segmentChanged = false;
    m_errorMessage.reset();
    // Has to follow the resets above, since preload does nothing while m_sourceTexts is set.
    preload();
    emit changed();
}

// --- derived values -----------------------------------------------------------------------

std::optional<SongResponse> SongNotationReviewState::currentSong() const
{
    // A loaded song wins because a save or refresh can put it ahead of the object the host last
    // passed.
    return m_loadedSong ? m_loadedSong : m_song;
}

QList<SongNotationSegment> SongNotationReviewState::currentSegments() const
{
    // The order is: segments fetched on their own, the notation of the current song, the host's
    // list. A fetched but empty list counts as an answer and ends the search here.
    if (m_loadedSegments)
        return *m_loadedSegments;
    const std::optional<SongResponse> song = currentSong();
    if (song && song->notation())
        return song->notation()->segments();
    return m_segments;
}

QVariantList SongNotationReviewState::currentSegmentsValue() const
{
    QVariantList list;
    for (const SongNotationSegment &segment : currentSegments())
        list.append(QVariant::fromValue(segment));
    return list;
}

std::optional<SongChordValidation> SongNotationReviewState::shownValidation() const
{
    // The stored song's validation does not cover text being edited, so the host's value is used,
    // even when it is empty.
    if (m_hasUnsavedChanges)
        return m_validation;
    if (const std::optional<SongResponse> song = currentSong())
        return song->chordValidation();
    return m_validation;
}

QVariant SongNotationReviewState::shownValidationValue() const
{
    const std::optional<SongChordValidation> validation = shownValidation();
    return validation ? QVariant::fromValue(*validation) : QVariant();
}

QString SongNotationReviewState::shownMessage() const
{
    if (!m_errorMessage)
        return QString();
    const std::optional<SongChordValidation> validation = shownValidation();
    // After a changed segment the message asks for attention until the user's edit makes the
    // chords valid. It is hidden here and not erased, so it shows again if the text becomes
    // invalid before saving.
    if (m_segmentChanged && m_hasUnsavedChanges && validation && validation->status() == u"valid"_s)
        return QString();
    return *m_errorMessage;
}

std::optional<CatalogChordParser> SongNotationReviewState::catalogParser() const
{
    // Without segments there is nothing to label or offer, so the provider is not read. An empty
    // result also covers a catalogue still loading or failed; callers then fall back or disable
    // the choice.
    if (!registry() || currentSegments().isEmpty())
        return std::nullopt;
    const AsyncValue<CatalogChordParser> parser = registry()->read(catalogChordParserProvider);
    if (!parser.hasValue())
        return std::nullopt;
    return parser.value();
}

bool SongNotationReviewState::reasonApplies() const
{
    const std::optional<SongChordValidation> validation = shownValidation();
    return m_reviewPending || (validation && validation->status() == u"needs_review"_s) ||
           !shownMessage().isEmpty() || m_needsRefresh;
}

bool SongNotationReviewState::editorCardVisible() const
{
    // A reason to review shows the card whatever the segments are. Without one, it shows only if a
    // segment can still be corrected, and not after a changed segment: that one has to be fixed in
    // the text.
    if (reasonApplies())
        return true;
    if (m_segmentChanged)
        return false;
    for (const SongNotationSegment &segment : currentSegments()) {
        if (segment.correctable())
            return true;
    }
    return false;
}

QString SongNotationReviewState::editorTitleKey() const
{
    return reasonApplies() ? u"song_import.chord_review_reason_short"_s
                           : u"song_import.notation_source_title"_s;
}

QString SongNotationReviewState::editorNote() const
{
    if (!reasonApplies())
        return QString();
    // The notes go from the most specific to the most general, and the first match wins. With
    // unsaved changes and two correctable segments, for instance, the user is told to save first;
    // after saving, the same segments give the hint to choose.
    if (const QString message = shownMessage(); !message.isEmpty())
        return message;
    const QList<SongNotationSegment> segments = currentSegments();
    bool anyFixed = false;
    // One segment that cannot be corrected is enough to show the confirmation note for the whole
    // song.
    for (const SongNotationSegment &segment : segments)
        anyFixed = anyFixed || !segment.correctable();
    if (m_segmentChanged || anyFixed)
        return Tr::t(u"song_import.notation_confirmation_only"_s);
    if (m_hasUnsavedChanges && !segments.isEmpty())
        return Tr::t(u"song_import.notation_save_first_short"_s);
    if (!segments.isEmpty())
        return Tr::t(u"song_import.notation_choose_hint_short"_s);
    return Tr::t(u"song_import.chord_review_editor_hint"_s);
}

bool SongNotationReviewState::importSaved() const
{
    const std::optional<SongChordValidation> validation = shownValidation();
    // A saved choice alone is not enough: the reply must also validate, and no later edit, error
    // or refresh demand may stand against it.
    return m_choiceSaved && !m_hasUnsavedChanges && validation &&
           validation->status() == u"valid"_s && shownMessage().isEmpty() && !m_needsRefresh;
}

bool SongNotationReviewState::showsManualEdit() const
{
    if (!m_canEdit || !currentSegments().isEmpty())
        return false;
    const std::optional<SongChordValidation> validation = shownValidation();
    // Text editing is offered only when no segments are left to choose for, and then needs a
    // changed segment or concrete issues; a bare needs_review status without issues does not offer
    // it.
    return m_segmentChanged || (validation && validation->status() == u"needs_review"_s &&
                                !validation->issues().isEmpty());
}

QString SongNotationReviewState::profileLabel(const std::optional<QString> &profileId) const
{
    if (!profileId)
        return Tr::t(u"song_import.notation_unresolved"_s);
    if (const std::optional<CatalogChordParser> parser = catalogParser()) {
        const auto &profiles = parser->catalog().profiles();
        if (const CatalogProfile *profile = profiles.find(*profileId)) {
            const CatalogLabels &labels = profile->labels;
            const QString language = Translator::instance().locale().language();
            // The outer loop runs over languages, so the user's language beats English wherever
            // each stands among the labels. With language cs and labels en and de, the first round
            // finds nothing and the second returns the en label.
            for (const QString &code : {language, u"en"_s}) {
                for (const auto &[lang, label] : labels) {
                    if (lang == code)
                        return label;
                }
            }
        }
    }
    // Reached when the catalogue is not ready, does not know the id, or has no label in either
    // language. Two ids have translations of their own; another one is shown as it is.
    if (*profileId == u"standard"_s)
        return Tr::t(u"song_import.notation_standard"_s);
    if (*profileId == u"german"_s)
        return Tr::t(u"song_import.notation_german"_s);
    return *profileId;
}

bool SongNotationReviewState::mayChoose(const SongNotationSegment &segment) const
{
    // Unsaved changes block a choice because the service reinterprets the stored song, not the
    // text in the editor. saveProfile asks again just before sending.
    return !m_busy && !m_hasUnsavedChanges && !m_needsRefresh && m_canEdit &&
           segment.correctable() && !m_segmentChanged;
}

std::optional<SongNotationSegment> SongNotationReviewState::segmentAt(qint64 segmentIndex) const
{
    // Looks for the service's index, which need not equal the position in the list.
    for (const SongNotationSegment &segment : currentSegments()) {
        if (segment.segmentIndex() == segmentIndex)
            return segment;
    }
    return std::nullopt;
}

// Builds one map per segment from a single reading of segments and catalogue, so the cards of one
// call agree with each other. It changes nothing; all user actions come back through the invokable
// methods with the segmentIndex given here.
QVariantList SongNotationReviewState::cards() const
{
    QVariantList list;
    const QList<SongNotationSegment> segments = currentSegments();
    const std::optional<CatalogChordParser> parser = catalogParser();
    // Captures the local parser by reference, so it must not outlive this call. Without a
    // catalogue no tag counts as a section.
    const std::function<bool(const QString &)> isSection = [&parser](const QString &tag) {
        return parser && parser->catalog().isSection(tag);
    };
    for (qsizetype position = 0; position < segments.size(); ++position) {
        const SongNotationSegment &segment = segments[position];
        const qint64 index = segment.segmentIndex();
        const bool sourceLoaded = m_sourceTexts && m_sourceTexts->contains(index);
        // An index can stay in m_expandedSources after its text is gone, so an open preview also
        // needs the text.
        const bool sourceOpen = m_expandedSources.contains(index) && sourceLoaded;
        // Being busy comes first, so each card shows the loading label while any operation runs,
        // not only the card that started it.
        QString sourceLabel = m_busy         ? u"song_import.notation_loading"_s
                              : sourceOpen   ? u"song_import.notation_hide_source"_s
                              : m_importMode ? u"song_import.notation_decision_source"_s
                                             : u"song_import.notation_show_source"_s;
        std::optional<QString> suggested;
        // A suggestion the catalogue does not know is dropped, since no option could show it as
        // recommended or picked.
        if (parser && segment.suggestedProfileId() &&
            parser->catalog().profiles().contains(*segment.suggestedProfileId()))
            suggested = segment.suggestedProfileId();
        // The user's pick beats the suggestion. With german suggested and standard picked, german
        // stays marked as recommended while standard is marked as picked; confirmAsync follows the
        // same order.
        const std::optional<QString> picked =
            m_selectedProfiles.contains(index)
                ? std::optional<QString>(m_selectedProfiles.value(index))
                : suggested;
        const bool confirmationOnly = !segment.correctable() || m_segmentChanged;
        // Options also wait for the source text, so a decision is made with the passage at hand.
        // chooseEnabled does not wait for it, because opening the profile menu loads the sources
        // first.
        const bool optionsDisabled = m_busy || m_hasUnsavedChanges || !m_canEdit ||
                                     m_needsRefresh || confirmationOnly || !parser || !sourceLoaded;
        QVariantList options;
        bool pickedKnown = false;
        if (parser) {
            for (const CatalogProfile &profile : parser->catalog().profiles()) {
                // An empty optional equals no id. Without a pick or a suggestion, or with a pick
                // missing from the catalogue, pickedKnown stays false and confirming stays
                // disabled.
                const bool isPicked = picked == profile.id;
                pickedKnown = pickedKnown || isPicked;
                QString label = profileLabel(profile.id);
                QString meaning;
                if (profile.id == u"standard"_s) {
                    label = Tr::t(u"song_import.notation_option_standard"_s);
                    meaning = Tr::t(u"song_import.notation_meaning_standard"_s);
                } else if (profile.id == u"german"_s) {
                    label = Tr::t(u"song_import.notation_option_german"_s);
                    meaning = Tr::t(u"song_import.notation_meaning_german"_s);
                }
                options.append(QVariantMap{{u"id"_s, profile.id},
                                           {u"label"_s, label},
                                           {u"meaning"_s, meaning},
                                           {u"recommended"_s, suggested == profile.id},
                                           {u"picked"_s, isPicked}});
            }
        }
        const QString notice = m_hasUnsavedChanges ? u"song_import.notation_save_first"_s
                               : !segment.correctable()
                                   ? u"song_import.notation_confirmation_only"_s
                                   : u"song_import.notation_confirm_hint"_s;
        list.append(QVariantMap{
            {u"segmentIndex"_s, index},
            {u"position"_s, int(position) + 1},
            {u"segment"_s, QVariant::fromValue(segment)},
            {u"chooseVisible"_s,
             m_canEdit && !m_importMode && segment.correctable() && !m_segmentChanged},
            {u"chooseEnabled"_s, !m_busy && !m_hasUnsavedChanges && !m_needsRefresh && parser},
            {u"chooseLabel"_s, segment.profileId() ? profileLabel(segment.profileId())
                                                   : Tr::t(u"song_import.notation_choose"_s)},
            {u"sourceLabel"_s, Tr::t(sourceLabel)},
            {u"sourceOpen"_s, sourceOpen},
            {u"sourceHtml"_s, sourceOpen ? sourcePreviewHtml(m_sourceTexts->value(index),
                                                             m_chordColor, m_mutedColor, isSection)
                                         : QString()},
            {u"decisionTitle"_s, segments.size() <= 1
                                     ? Tr::t(u"song_import.notation_decision_title"_s)
                                     : Tr::t(u"song_import.notation_decision_part"_s,
                                             {{u"number"_s, int(position) + 1}})},
            {u"showsScope"_s, segments.size() > 1},
            {u"options"_s, options},
            {u"optionsEnabled"_s, !optionsDisabled},
            {u"notice"_s, Tr::t(notice)},
            {u"confirmationOnly"_s, confirmationOnly},
            {u"confirmEnabled"_s, !optionsDisabled && pickedKnown},
        });
    }
    return list;
}

// --- operations ---------------------------------------------------------------------------

QCoro::Task<bool> SongNotationReviewState::run(std::function<QCoro::Task<>()> operation,
                                               bool lockEditor)
{
    // A second operation is refused, not queued; the caller sees false and its operation is never
    // started.
    if (m_busy)
        co_return false;
    QPointer<SongNotationReviewState> self(this);
    // Noted before the first suspension, to tell after it whether the failure still concerns the
    // review on screen.
    const int generation = m_generation;
    m_busy = true;
    m_errorMessage.reset();
    emit changed();
    if (lockEditor)
        emit busyChanged(true);
    bool succeeded = true;
    std::exception_ptr failure;
    try {
        // The operation is a parameter and so lives in this coroutine's frame, which keeps the
        // lambda's captures valid while its task is suspended.
        auto task = operation();
        co_await std::move(task);
    } catch (...) {
        // Only stored here: the members may be touched only after the check that the object still
        // exists. The exception does not travel on; callers see false or a result left empty.
        failure = std::current_exception();
        succeeded = false;
    }
    if (!self)
        co_return false;
    // A failure from before a reset is not shown, but m_busy is still lowered below, or no
    // operation could start again.
    if (failure && generation == m_generation) {
        const std::optional<QString> code = apiErrorCode(failure);
        // With these two codes the local version or segment index no longer matches the service,
        // so repeating the request would not help. Choices stay blocked until refreshAsync
        // succeeds or the review is reset.
        if (code == u"SONG_VERSION_CONFLICT"_s || code == u"SONG_NOTATION_SEGMENT_NOT_FOUND"_s) {
            m_needsRefresh = true;
            m_errorMessage = Tr::t(u"song_import.notation_refresh_needed"_s);
        } else {
            // The segment's text no longer fits its notation data, which calls for editing the
            // text; m_segmentChanged therefore turns the cards into confirmation only.
            if (code == u"SONG_NOTATION_SEGMENT_CHANGED"_s)
                m_segmentChanged = true;
            m_errorMessage = apiFailureMessage(failure);
        }
    }
    m_busy = false;
    emit changed();
    if (lockEditor)
        emit busyChanged(false);
    co_return succeeded;
}

// Fetches the song, if none is held, and all its segments. The three members are written together
// after both answers, so a failure in between leaves the old state whole; the exception goes up to
// run.
QCoro::Task<> SongNotationReviewState::loadSources()
{
    QPointer<SongNotationReviewState> self(this);
    const int generation = m_generation;
    const auto repository = registry()->read(songRepositoryProvider);
    std::optional<SongResponse> song = currentSong();
    if (!song) {
        auto load = repository->getSong(m_songId);
        song = co_await std::move(load);
    }
    auto listing = repository->getSongNotationSegments(m_songId);
    const QList<SongNotationSegment> segments = co_await std::move(listing);
    if (!self || generation != m_generation)
        co_return;
    QHash<qint64, QString> texts;
    // A segment without raw text gets an empty string, so it still counts as loaded and is not
    // reported as missing.
    for (const SongNotationSegment &segment : segments)
        texts.insert(segment.segmentIndex(), segment.rawText().value_or(QString()));
    m_loadedSong = song;
    m_loadedSegments = segments;
    m_sourceTexts = texts;
    emit changed();
}

// With expand set it toggles a preview; without it, it only makes sure the texts are loaded, which
// preload and sourcesReadyToChoose use. Closing needs no service and works even while another
// operation runs.
QCoro::Task<> SongNotationReviewState::showSourceAsync(int segmentIndex, bool expand)
{
    if (!isAttached())
        co_return;
    if (expand && m_expandedSources.contains(segmentIndex)) {
        m_expandedSources.remove(segmentIndex);
        emit changed();
        co_return;
    }
    QPointer<SongNotationReviewState> self(this);
    std::function<QCoro::Task<>()> operation = [this, self, segmentIndex,
                                                expand]() -> QCoro::Task<> {
        // One load covers every segment, so opening a second preview later makes no request.
        if (!m_sourceTexts) {
            auto load = loadSources();
            co_await std::move(load);
        }
        if (!self)
            co_return;
        // The segments known here and those of the service have drifted apart if the index has no
        // text. The message survives because run clears it only at the start.
        if (!m_sourceTexts || !m_sourceTexts->contains(segmentIndex)) {
            m_errorMessage = Tr::t(u"song_import.notation_source_missing"_s);
            m_needsRefresh = true;
        } else if (expand) {
            m_expandedSources.insert(segmentIndex);
        }
        emit changed();
    };
    // The editor stays unlocked, since reading sources changes nothing in the song.
    auto running = run(std::move(operation), false);
    co_await std::move(running);
}

void SongNotationReviewState::preload()
{
    if (!m_importMode || !m_expanded || currentSegments().isEmpty() || m_sourceTexts || !registry())
        return;
    QPointer<SongNotationReviewState> self(this);
    // Posted so that loading starts outside the setter that led here. Things may change until it
    // runs, so existence, expansion, busyness and texts are checked again; two posted calls thus
    // do not load twice.
    registry()->scheduler().post([self] {
        if (!self || !self->m_expanded || self->m_busy || self->m_sourceTexts)
            return;
        const QList<SongNotationSegment> segments = self->currentSegments();
        // The first index stands for all of them, since loading brings every text; with expand
        // false, no preview opens.
        if (!segments.isEmpty())
            self->showSourceAsync(int(segments.first().segmentIndex()), false);
    });
}

void SongNotationReviewState::pickOption(int segmentIndex, const QString &profileId)
{
    // Only remembered here; nothing is sent before confirmAsync. Picking again for the same index
    // replaces the earlier pick.
    m_selectedProfiles.insert(segmentIndex, profileId);
    emit changed();
}

// The shared gate of the menu and the confirm button. It refuses unknown segments and blocked
// choices, loads missing texts, and then checks that the review was not reset meanwhile.
QCoro::Task<bool> SongNotationReviewState::sourcesReadyToChoose(int segmentIndex)
{
    const std::optional<SongNotationSegment> segment = segmentAt(segmentIndex);
    if (!isAttached() || !segment || !mayChoose(*segment))
        co_return false;
    QPointer<SongNotationReviewState> self(this);
    const int generation = m_generation;
    if (!m_sourceTexts) {
        auto load = showSourceAsync(segmentIndex, false);
        co_await std::move(load);
    }
    co_return self &&generation == m_generation &&m_sourceTexts &&
        m_sourceTexts->contains(segmentIndex);
}

void SongNotationReviewState::openProfileMenu(int segmentIndex)
{
    // The returned task is dropped on purpose by the plain invokable form; a QCoro task starts at
    // once and runs on without being awaited.
    openProfileMenuAsync(segmentIndex);
}

QCoro::Task<> SongNotationReviewState::openProfileMenuAsync(int segmentIndex)
{
    const int generation = m_generation;
    auto ready = sourcesReadyToChoose(segmentIndex);
    // A true answer also means the object still exists, so the members may be used below.
    if (!co_await std::move(ready))
        co_return;
    const std::optional<SongNotationSegment> current = segmentAt(segmentIndex);
    if (!current)
        co_return;
    // The generation travels with the request and comes back in chooseProfile. A menu opened at
    // generation 3 and answered after a reset to 4 saves nothing.
    emit profileMenuRequested(segmentIndex, current->profileId().value_or(QString()), generation);
}

void SongNotationReviewState::chooseProfile(int segmentIndex, const QString &profileId,
                                            int generation)
{
    chooseProfileAsync(segmentIndex, profileId, generation);
}

QCoro::Task<> SongNotationReviewState::chooseProfileAsync(int segmentIndex, QString profileId,
                                                          int generation)
{
    auto save = saveProfile(segmentIndex, profileId, generation);
    co_await std::move(save);
}

// Sends the choice to the service and adopts the song it returns. Both the menu and the confirm
// path end here, and an empty profile id is refused without a message.
QCoro::Task<> SongNotationReviewState::saveProfile(qint64 segmentIndex, QString profileId,
                                                   int generation)
{
    const std::optional<SongNotationSegment> segment = segmentAt(segmentIndex);
    // The conditions are taken again: the menu itself does not make the review busy.
    if (!isAttached() || profileId.isEmpty() || !segment || !mayChoose(*segment) ||
        generation != m_generation)
        co_return;
    const std::optional<SongResponse> song = currentSong();
    if (!song)
        co_return;
    // The version tells the service which state the choice was made on; run turns its conflict
    // answer into the demand to refresh.
    const qint64 version = song->version();
    QPointer<SongNotationReviewState> self(this);
    std::optional<SongResponse> reply;
    const auto repository = registry()->read(songRepositoryProvider);
    // Writing reply by reference is possible because this coroutine stays suspended, with its
    // locals alive, until run has finished. The other values are copies and do not depend on the
    // object.
    std::function<QCoro::Task<>()> operation = [&reply, repository, songId = m_songId, segmentIndex,
                                                version, profileId]() -> QCoro::Task<> {
        auto request =
            repository->reinterpretSongNotationSegment(songId, segmentIndex, version, profileId);
        reply = co_await std::move(request);
    };
    auto running = run(std::move(operation), true);
    co_await std::move(running);
    // The reply stays empty if run refused or the request failed, and run has already dealt with
    // the message.
    if (!self || !reply || generation != m_generation)
        co_return;
    m_loadedSong = reply;
    // The segments fetched earlier describe the song before the choice; without them
    // currentSegments reads the notation in the reply. The source texts are kept, so open previews
    // stay open.
    m_loadedSegments.reset();
    m_choiceSaved = true;
    m_segmentChanged = false;
    emit changed();
    // The review already holds the reply at this point, so a host that passes the same song back
    // through setSong does not reset it.
    emit songUpdated(QVariant::fromValue(*reply), true);
    if (onSongUpdated) {
        auto hand = onSongUpdated(*reply, true);
        co_await std::move(hand);
    }
}

QCoro::Task<> SongNotationReviewState::confirmAsync(int segmentIndex)
{
    const int generation = m_generation;
    auto ready = sourcesReadyToChoose(segmentIndex);
    if (!co_await std::move(ready))
        co_return;
    // Gives an empty string when nothing was picked. The suggestion then stands in, under the same
    // catalogue condition as in cards, so what is confirmed is what the card showed as picked.
    QString picked = m_selectedProfiles.value(segmentIndex);
    if (picked.isEmpty()) {
        const std::optional<CatalogChordParser> parser = catalogParser();
        const std::optional<SongNotationSegment> current = segmentAt(segmentIndex);
        if (parser && current && current->suggestedProfileId() &&
            parser->catalog().profiles().contains(*current->suggestedProfileId()))
            picked = *current->suggestedProfileId();
    }
    auto save = saveProfile(segmentIndex, picked, generation);
    co_await std::move(save);
}

// Fetches song and segments anew even if they are loaded, which is the way out of needsRefresh. It
// is refused with unsaved changes, because the fetched song is handed to the host as its new
// state.
QCoro::Task<> SongNotationReviewState::refreshAsync()
{
    if (!isAttached() || m_hasUnsavedChanges)
        co_return;
    QPointer<SongNotationReviewState> self(this);
    const int generation = m_generation;
    const auto repository = registry()->read(songRepositoryProvider);
    std::optional<SongResponse> song;
    QList<SongNotationSegment> segments;
    // Results go to locals first. If the second request fails, the first answer is thrown away and
    // the review stays as it was.
    std::function<QCoro::Task<>()> operation = [&song, &segments, repository,
                                                songId = m_songId]() -> QCoro::Task<> {
        auto load = repository->getSong(songId);
        song = co_await std::move(load);
        auto listing = repository->getSongNotationSegments(songId);
        segments = co_await std::move(listing);
    };
    auto running = run(std::move(operation), true);
    const bool ok = co_await std::move(running);
    if (!self || !ok || !song || generation != m_generation)
        co_return;
    QHash<qint64, QString> texts;
    for (const SongNotationSegment &segment : segments)
        texts.insert(segment.segmentIndex(), segment.rawText().value_or(QString()));
    m_loadedSong = song;
    m_loadedSegments = segments;
    m_sourceTexts = texts;
    // The blocks on choosing are lifted only now, after song, segments and texts come from the
    // same refresh.
    m_needsRefresh = false;
    m_segmentChanged = false;
    // Picks were made on the previous segments and could fall on different passages, so they are
    // dropped; suggestions count again.
    m_selectedProfiles.clear();
    emit changed();
    // False tells the host that this song was only read again and no notation choice was saved.
    emit songUpdated(QVariant::fromValue(*song), false);
    if (onSongUpdated) {
        auto hand = onSongUpdated(*song, false);
        co_await std::move(hand);
    }
}

} // namespace melodeck
