/*
 * Keeps unsaved edits when the signed-in session ends and brings them back on request.
 * watchSessionForDraft listens for that end and also looks for a draft kept earlier; keepDraft
 * copies the fields into the draft store, and restoreDraft copies them back. Lyrics are kept in
 * storage notation, so they can be shown in the notation of whichever session restores them.
 */
#include "features/auth/application/auth_notifier.h"
#include "features/editor/create_edit_song_screen_state.h"
#include "features/editor/song_editor_drafts.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Empty means nobody is signed in: it covers a missing session, one without a value, a signed-out
// state and an account without an email.
QString accountOf(const std::optional<AsyncValue<AuthState>> &session)
{
    const auto state = session ? session->valueOrNull() : std::nullopt;
    return state && state->isAuthenticated ? state->email.value_or(QString()) : QString();
}

} // namespace

// Based on the song the screen was opened with, not on m_currentSong, so the key stays the same
// once a new song has been created. Without such a song the key is 0.
qint64 CreateEditSongMobileScreenState::draftKey() const
{
    return m_requestSong ? m_requestSong->id() : 0;
}

void CreateEditSongMobileScreenState::watchSessionForDraft()
{
    QPointer<CreateEditSongMobileScreenState> self(this);
    m_sessionSubscription = registry()->listen(
        authProvider, [self](const auto &previous, const AsyncValue<AuthState> &next) {
            // The session ends under unsaved changes (the service refused to keep it): they
            // are kept before the sign-in screen takes this one away.
            const QString account = accountOf(previous);
            // Only the step from an account to none counts. The account comes from the previous
            // state because the next one no longer names it.
            if (self && self->m_hasChanges && !account.isEmpty() && accountOf(next).isEmpty())
                self->keepDraft(account);
        });
    const QString account = accountOf(registry()->read(authProvider));
    m_hasKeptDraft =
        registry()->read(songEditorDraftsProvider)->find(account, draftKey()) != nullptr;
}

void CreateEditSongMobileScreenState::keepDraft(const QString &account)
{
    SongEditorDraft draft;
    // Keeps the song the edits were made on: writeExistingSong takes the base version from it
    // after a restore.
    draft.baseSong = m_currentSong;
    draft.title = m_title;
    draft.alternativeTitle = m_alternativeTitle;
    draft.author = m_author;
    draft.tempoBpm = m_tempoBpm;
    draft.timeSignature = m_timeSignature;
    draft.description = m_description;
    draft.note = m_note;
    draft.keyText = m_keyText;
    draft.keyPickedByUser = m_keyPickedByUser;
    draft.toneRangeLow = m_toneRangeLow;
    draft.toneRangeHigh = m_toneRangeHigh;
    draft.audioUrl = m_audioUrl;
    draft.tags = m_tags;
    // The session may lag behind the text field, so it gets the current text before storageContent
    // is read from it.
    if (m_session)
        m_session->updateText(m_content->text());
    draft.storageContent = m_session ? m_session->storageContent() : m_content->text();
    registry()->read(songEditorDraftsProvider)->keep(account, draftKey(), std::move(draft));
}

void CreateEditSongMobileScreenState::restoreDraft()
{
    if (!registry() || m_isSaving)
        return;
    const QString account = accountOf(registry()->read(authProvider));
    const SongEditorDraft *kept =
        registry()->read(songEditorDraftsProvider)->find(account, draftKey());
    // The flag goes down even when no draft is found, so an outdated offer does not stay.
    setFlag(m_hasKeptDraft, false);
    if (!kept)
        return;
    // A copy, because the pointer leads into the store and must not be relied on while the fields
    // are filled and signals are sent.
    const SongEditorDraft draft = *kept;
    // A draft without a base song leaves the current one in place.
    if (draft.baseSong)
        m_currentSong = draft.baseSong;
    m_title = draft.title;
    m_alternativeTitle = draft.alternativeTitle;
    m_author = draft.author;
    m_tempoBpm = draft.tempoBpm;
    m_timeSignature = draft.timeSignature;
    m_description = draft.description;
    m_note = draft.note;
    m_keyText = draft.keyText;
    m_keyPickedByUser = draft.keyPickedByUser;
    m_toneRangeLow = draft.toneRangeLow;
    m_toneRangeHigh = draft.toneRangeHigh;
    m_audioUrl = draft.audioUrl;
    m_tags = draft.tags;
    // The lyrics come back in this session's notation.
    const QString shown = m_session ? ChordEditorSession(m_session->parser(), m_inputProfileId,
                                                         m_inputStyleId, draft.storageContent)
                                          .text()
                                    : draft.storageContent;
    m_content->setValue(ChordEditValue::caret(shown, 0));
    emit fieldsChanged();
    onChanged();
}

void CreateEditSongMobileScreenState::discardDraft()
{
    setFlag(m_hasKeptDraft, false);
    dropDraft();
}

// Restoring does not drop the draft; it stays in the store until a successful save or a discard
// calls this.
void CreateEditSongMobileScreenState::dropDraft()
{
    if (registry())
        registry()->read(songEditorDraftsProvider)->drop(draftKey());
}

} // namespace melodeck
