/*
 * Derives the chord validation and the preview from the edited lyrics, and takes over a song saved
 * outside the editor's own save path. The stored validation is reused while the content equals the
 * saved song; changed content is validated locally. onSongUpdated makes the given song the new
 * starting point for detecting changes.
 */
#include "features/editor/create_edit_song_screen_state.h"

#include "features/chords/chord_document_validator.h"
#include "features/chords/song_preview_parser.h"
#include "features/library/song_change_fan_out.h"

using namespace Qt::StringLiterals;

namespace melodeck {

SongChordValidation CreateEditSongMobileScreenState::chordValidation() const
{
    const SongChordValidation stored =
        m_currentSong ? m_currentSong->chordValidation() : SongChordValidation();
    // Validating needs the session's parser, so without a session the stored result stands, or an
    // empty one for a new song.
    if (!m_session)
        return stored;
    const QString storage = m_session->storageContent();
    if (m_currentSong && storage == m_currentSong->content())
        return stored;
    const ChordDocumentValidation validation =
        ChordDocumentValidator(m_session->parser()).validate(storage);
    SongChordValidation::Fields fields;
    fields.status = validation.issues().isEmpty() ? u"valid"_s : u"needs_review"_s;
    fields.schemaVersion = validation.schemaVersion();
    fields.catalogRevision = validation.catalogRevision();
    // The validator's issues and the song's issues are different types; JSON is the form they
    // share.
    for (const ChordIssue &issue : validation.issues())
        fields.issues.append(SongChordIssue::fromJson(issue.toJson()));
    return SongChordValidation(std::move(fields));
}

QVariant CreateEditSongMobileScreenState::chordValidationValue() const
{
    return QVariant::fromValue(chordValidation());
}

void CreateEditSongMobileScreenState::refreshPreview()
{
    const std::optional<ChordCatalog> catalog =
        m_session ? std::optional<ChordCatalog>(m_session->parser().catalog()) : std::nullopt;
    // The lambda refers to the local catalog, so this parser must not outlive the function.
    // Without a catalog no bracket counts as a heading.
    const SongPreviewParser parser(
        [&catalog](const QString &tag) { return catalog && catalog->isSection(tag); });
    const QString text = m_content->text();
    m_preview->setDocument(text.trimmed().isEmpty() ? PreviewSongDocument()
                                                    : parser.parseDocument(text));
}

QCoro::Task<> CreateEditSongMobileScreenState::onSongUpdated(SongResponse song, bool notationSaved)
{
    if (!isAttached())
        co_return;
    // Copied before it is overwritten, because propagateSongUpdated needs the state before and
    // after.
    const std::optional<SongResponse> previous = m_currentSong;
    m_currentSong = song;
    applySavedSong(song);
    // The snapshot has to follow applySavedSong, so that it holds the saved values and later edits
    // are compared with them.
    captureCurrentSnapshotAsInitial();
    updateSuggestions();
    refreshPreview();
    m_hasChanges = false;
    if (notationSaved)
        m_savedWhileOpen = true;
    emit stateChanged();
    // Without a previous song there is no change to pass on.
    if (previous)
        propagateSongUpdated(*registry(), *previous, song);
    co_return;
}

void CreateEditSongMobileScreenState::songUpdatedFromReview(const QVariant &song,
                                                            bool notationSaved)
{
    // A value of another type is ignored. onSongUpdated awaits nothing, so its work is done when
    // this call returns.
    if (song.canConvert<SongResponse>())
        onSongUpdated(song.value<SongResponse>(), notationSaved);
}

void CreateEditSongMobileScreenState::setReviewBusy(bool busy)
{
    // Focus is given up before the saving state starts, the same order saveAsync uses.
    if (busy)
        emit dropFocusRequested();
    setSaving(busy);
}

} // namespace melodeck
