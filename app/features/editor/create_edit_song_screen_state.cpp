/*
 * Runs the song form from loading to change detection. attached() copies the request into the
 * fields, takes a first snapshot and calls installCatalog(), which runs again whenever the chord
 * parser changes and builds the notation session once the catalogue knows the user's profile and
 * style. After that, edits pass through setField() or onContentValueChanged() into onChanged(),
 * which updates the session, compares currentValues() with the snapshot and refreshes suggestions
 * and preview. While m_applyingSavedSong is set, onChanged() does nothing, so loading a song is
 * not taken for editing.
 */
#include "features/editor/create_edit_song_screen_state.h"

#include "async/clock_timer.h"
#include "core/qml_ids.h"
#include "features/chords/chord_catalog_notifier.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/chords/chord_notation_provider.h"
#include "features/editor/inline_chord_autocomplete.h"
#include "registry/provider_container.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Tests whether a tempo is present, not its value: 120 gives "120", 0 gives "0", and only a
// missing tempo gives an empty field.
QString tempoText(std::optional<qint64> tempo)
{
    return tempo ? QString::number(*tempo) : QString();
}

} // namespace

CreateEditSongMobileScreenState::CreateEditSongMobileScreenState(QObject *parent)
    : ScreenState(parent), m_content(new ChordHighlightController(this)),
      m_preview(new LivePreviewModel(this))
{
    // Connected before any text is loaded, so onContentValueChanged() has to ignore signals that
    // arrive before the screen is attached.
    connect(m_content, &ChordHighlightController::valueChanged, this,
            &CreateEditSongMobileScreenState::onContentValueChanged);
}

// Defaulted here and not in the header, because destroying the std::unique_ptr<ClockTimer> members
// needs the full ClockTimer type, which the header only forward-declares.
CreateEditSongMobileScreenState::~CreateEditSongMobileScreenState() = default;

QVariant CreateEditSongMobileScreenState::songValue() const
{
    return m_requestSong ? QVariant::fromValue(*m_requestSong) : QVariant();
}

void CreateEditSongMobileScreenState::setSongValue(const QVariant &song)
{
    if (isAttached())
        return;
    // A null or unconvertible value clears the request, which makes isEditing() false and leaves
    // an empty form for a new song.
    m_requestSong = song.canConvert<SongResponse>() && !song.isNull()
                        ? std::optional<SongResponse>(song.value<SongResponse>())
                        : std::nullopt;
    emit requestChanged();
}

QVariant CreateEditSongMobileScreenState::songbookIdValue() const
{
    return idToVariant(m_requestSongbookId);
}

QVariant CreateEditSongMobileScreenState::organizationIdValue() const
{
    return idToVariant(m_requestOrganizationId);
}

void CreateEditSongMobileScreenState::setRequestId(std::optional<qint64> &requestId,
                                                   const QVariant &id)
{
    if (isAttached())
        return;
    requestId = recordIdFromVariant(id);
    emit requestChanged();
}

// Replaces all three parts with a single signal. The fields take them over in attached(), so call
// this before the screen is attached.
void CreateEditSongMobileScreenState::setRequest(std::optional<SongResponse> song,
                                                 std::optional<qint64> songbookId,
                                                 std::optional<qint64> organizationId)
{
    m_requestSong = std::move(song);
    m_requestSongbookId = songbookId;
    m_requestOrganizationId = organizationId;
    emit requestChanged();
}

void CreateEditSongMobileScreenState::attached()
{
    ProviderContainer &container = *registry();
    m_currentSong = m_requestSong;
    m_songbookId = m_requestSongbookId;
    // The song's own organization wins over the requested one: a song in 7 opened with a request
    // for 3 uses 7, and a song without one uses 3.
    m_organizationId = m_requestSong && m_requestSong->organizationId()
                           ? m_requestSong->organizationId()
                           : m_requestOrganizationId;
    // A default song stands in when creating, so new and existing songs fill the fields by the
    // same path.
    const SongResponse song = m_requestSong.value_or(SongResponse());
    m_title = song.title();
    m_alternativeTitle = textOrEmpty(song.alternativeTitle());
    m_author = textOrEmpty(song.author());
    m_tempoBpm = tempoText(song.tempoBpm());
    m_timeSignature.initialize(song.timeSignature());
    m_description = textOrEmpty(song.description());
    m_note = textOrEmpty(song.note());
    m_toneRangeLow = textOrEmpty(song.toneRangeLow());
    m_toneRangeHigh = textOrEmpty(song.toneRangeHigh());
    m_audioUrl = textOrEmpty(song.audioUrl());
    m_tags = song.tags();
    const ChordNotation notation = container.read(chordNotationProvider);
    m_inputProfileId = notation.system.id();
    m_inputStyleId = notation.style.id();
    m_keyText = textOrEmpty(song.originalKey());
    m_content->setNotationSystem(m_inputProfileId);
    m_applyingSavedSong = true;
    // Set before replaceDocument(), so that a valueChanged raised by the replacement finds no
    // difference and does not mark the lyrics as touched.
    m_lastContentText = song.content();
    m_content->replaceDocument(song.content());
    m_applyingSavedSong = false;
    m_tagSuggestionTimer = std::make_unique<ClockTimer>(container.clock());
    m_tagSuggestionHideTimer = std::make_unique<ClockTimer>(container.clock());
    // Needs the fields, the content and the organization and songbook ids in place, since the
    // snapshot is built from all of them.
    captureCurrentSnapshotAsInitial();
    m_hasChanges = false;

    installCatalog();
    listen(catalogChordParserProvider, [this](auto &, auto &) { installCatalog(); });
    listen(inlineChordAutocompleteProvider, [this](auto, auto) { emit suggestionsChanged(); });
    watchSessionForDraft();
    refreshPreview();
    emit fieldsChanged();
    emit stateChanged();
}

// Safe to run repeatedly: the first usable catalogue creates the session from the stored song,
// while later ones only hand their parser to the existing session, so the typed text stays.
void CreateEditSongMobileScreenState::installCatalog()
{
    const AsyncValue<CatalogChordParser> parser = registry()->read(catalogChordParserProvider);
    // An error counts as failed only without a value; a parser that still holds an earlier value
    // next to an error goes on being used.
    QString status = parser.hasError() && !parser.hasValue() ? u"failed"_s : u"loading"_s;
    if (parser.hasValue()) {
        const ChordCatalog &catalog = parser.value().catalog();
        const bool usable = catalog.profiles().contains(m_inputProfileId) &&
                            catalog.styles().contains(m_inputStyleId);
        // An open session keeps the status at "ready" even if a refreshed catalogue lacks the
        // profile or style; session and builder then keep the parser they had.
        status = usable || m_session ? u"ready"_s : u"unavailable"_s;
        if (usable && !m_session) {
            m_applyingSavedSong = true;
            const auto restore = qScopeGuard([this] { m_applyingSavedSong = false; });
            const QString stored = m_currentSong ? m_currentSong->content() : QString();
            m_session = std::make_shared<ChordEditorSession>(parser.value(), m_inputProfileId,
                                                             m_inputStyleId, stored);
            m_content->setSession(m_session);
            m_lastContentText = m_session->text();
            m_content->replaceDocument(m_session->text());
            m_initialKeyDisplay = m_session->displayStorage(
                m_currentSong ? textOrEmpty(m_currentSong->originalKey()) : QString());
            m_keyText = m_initialKeyDisplay;
            // The snapshot from attached() was taken before the session could convert the key, so
            // it is retaken once m_keyText and the content have their session form. Otherwise the
            // conversion alone could count as an edit.
            captureCurrentSnapshotAsInitial();
        } else if (usable) {
            m_session->setParser(parser.value());
        }
        if (usable)
            m_builder.emplace(parser.value(), m_inputProfileId, m_inputStyleId);
    }
    if (status != m_catalogStatus) {
        m_catalogStatus = status;
        emit catalogChanged();
    } else if (parser.hasValue()) {
        // Also sent when the status stays the same, because naturalNotes and sectionTags share
        // this signal and a new catalogue may change them.
        emit catalogChanged();
    }
    recomputeHasChanges();
    updateSuggestions();
    refreshPreview();
    emit fieldsChanged();
}

void CreateEditSongMobileScreenState::retryCatalog()
{
    if (!registry())
        return;
    registry()->notifier(chordCatalogProvider).refresh();
}

// --- fields and change detection -------------------------------------------------------

void CreateEditSongMobileScreenState::setField(QString &field, const QString &text)
{
    if (field == text)
        return;
    field = text;
    emit fieldsChanged();
    onChanged();
}

void CreateEditSongMobileScreenState::onChanged()
{
    // During a load the fields change one after another; comparing halfway would report changes
    // the user never made.
    if (!isAttached() || m_applyingSavedSong)
        return;
    if (m_session)
        m_session->updateText(m_content->text());
    recomputeHasChanges();
    updateSuggestions();
    refreshPreview();
}

void CreateEditSongMobileScreenState::onContentValueChanged()
{
    if (!isAttached())
        return;
    // The signal can come without new text. onChanged() still runs then, so the suggestions are
    // updated, but the lyrics are not marked as touched.
    const bool textChanged = m_content->text() != m_lastContentText;
    m_lastContentText = m_content->text();
    if (textChanged)
        m_lyricsTouched = true;
    // The session takes the text first: what the fields show (the chord review among them)
    // is read from it.
    onChanged();
    if (textChanged)
        emit fieldsChanged();
}

// Returns the stored key untouched while the user has not picked one and the text still matches
// its initial display. If a stored "B" is displayed as "H", an unedited "H" gives back "B" without
// being parsed again. Otherwise the session normalizes the text, or the trimmed text is used as it
// is when no session exists.
QString CreateEditSongMobileScreenState::normalizedOriginalKey() const
{
    const QString key = m_keyText.trimmed();
    if (!m_keyPickedByUser && key == m_initialKeyDisplay)
        return m_currentSong ? textOrEmpty(m_currentSong->originalKey()) : QString();
    return m_session ? m_session->normalizeInput(key) : key;
}

// Trims the single fields, so a space typed after the title yields the same values as before. The
// content is taken untrimmed.
SongEditorValues CreateEditSongMobileScreenState::currentValues() const
{
    SongEditorValues values;
    values.title = m_title.trimmed();
    values.alternativeTitle = nullableTrimmed(m_alternativeTitle);
    values.author = nullableTrimmed(m_author);
    values.tempoBpm = normalizedTempoBpm(m_tempoBpm);
    values.timeSignature = m_timeSignature.current();
    values.description = nullableTrimmed(m_description);
    values.note = nullableTrimmed(m_note);
    values.originalKey = normalizedOriginalKey();
    values.content = m_content->text();
    values.toneRangeLow = nullableTrimmed(m_toneRangeLow);
    values.toneRangeHigh = nullableTrimmed(m_toneRangeHigh);
    values.audioUrl = nullableTrimmed(m_audioUrl);
    values.tags = m_tags;
    values.organizationId = m_organizationId;
    values.songbookId = m_songbookId;
    return values;
}

void CreateEditSongMobileScreenState::captureCurrentSnapshotAsInitial()
{
    m_snapshot = currentValues();
}

void CreateEditSongMobileScreenState::recomputeHasChanges()
{
    // Compares against the snapshot instead of recording edits, so typing a letter and deleting it
    // again makes the form clean.
    const bool changed = !currentValues().sameAs(m_snapshot);
    if (changed == m_hasChanges)
        return;
    m_hasChanges = changed;
    emit stateChanged();
}

// Refills the form from `song` but leaves m_currentSong, the snapshot and m_hasChanges alone; a
// caller that wants the form to count as clean must update those itself.
void CreateEditSongMobileScreenState::applySavedSong(const SongResponse &song)
{
    m_applyingSavedSong = true;
    const auto restore = qScopeGuard([this] { m_applyingSavedSong = false; });
    m_title = song.title();
    m_alternativeTitle = textOrEmpty(song.alternativeTitle());
    m_author = textOrEmpty(song.author());
    m_tempoBpm = tempoText(song.tempoBpm());
    m_description = textOrEmpty(song.description());
    m_note = textOrEmpty(song.note());
    m_toneRangeLow = textOrEmpty(song.toneRangeLow());
    m_toneRangeHigh = textOrEmpty(song.toneRangeHigh());
    m_audioUrl = textOrEmpty(song.audioUrl());
    m_tags = song.tags();
    // Starts from fresh fields so that nothing of the previous signature, such as a custom one,
    // survives into initialize().
    m_timeSignature = TimeSignatureFields();
    m_timeSignature.initialize(song.timeSignature());
    if (m_session) {
        // A new session replaces the old one, so m_content must be given it as well, or it would
        // keep working on the previous song's session.
        m_session = std::make_shared<ChordEditorSession>(m_session->parser(), m_inputProfileId,
                                                         m_inputStyleId, song.content());
        m_content->setSession(m_session);
        m_lastContentText = m_session->text();
        m_content->replaceDocument(m_session->text());
        m_initialKeyDisplay = m_session->displayStorage(textOrEmpty(song.originalKey()));
    } else {
        m_lastContentText = song.content();
        m_content->replaceDocument(song.content());
        m_initialKeyDisplay = textOrEmpty(song.originalKey());
    }
    m_keyPickedByUser = false;
    m_keyText = m_initialKeyDisplay;
    emit fieldsChanged();
}

void CreateEditSongMobileScreenState::setFlag(bool &flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    emit stateChanged();
}

QVariant CreateEditSongMobileScreenState::currentSongValue() const
{
    return m_currentSong ? QVariant::fromValue(*m_currentSong) : QVariant();
}

} // namespace melodeck
