/*
 * Saves the song and reports the outcome. saveAsync runs the checks, then creates or updates the
 * song; a new song also passes through addToSongbook. Exceptions are caught around the awaited
 * call and handed to reportWriteFailure, which ends the saving state. A screen can be destroyed
 * while a request runs, so the write methods test a QPointer before they touch members again.
 */
#include "features/editor/create_edit_song_screen_state.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/chords/chord_document_validator.h"
#include "features/editor/rejected_chords.h"
#include "features/editor/song_notifier.h"
#include "features/editor/song_tag_rules.h"
#include "features/editor/song_update_plan.h"
#include "features/editor/text_fallback.h"
#include "features/library/all_songs_notifier.h"
#include "features/library/paged_songbook_songs_notifier.h"
#include "features/library/song_change_fan_out.h"
#include "features/library/song_conflict_reviewer.h"
#include "features/library/songbook_providers.h"
#include "features/library/songbook_repository.h"
#include "localization/translator.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// A presenter for a view that gave none: a conflict is not overwritten.
class DecliningReview final : public SongConflictReviewPresenter
{
public:
    // Reports the caller as shown and answers every review with no, so a conflict ends without
    // consent to overwrite.
    bool callerShown() const override { return true; }
    QCoro::Task<bool> review(QList<SongConflictDifference>) override { co_return false; }
};

} // namespace

void CreateEditSongMobileScreenState::showError(const QString &message)
{
    if (registry())
        registry()->notifier(appToastProvider).showErrorToast(message);
}

void CreateEditSongMobileScreenState::showSuccess(const QString &message)
{
    if (registry())
        registry()->notifier(appToastProvider).showSuccessToast(message);
}

void CreateEditSongMobileScreenState::setConflictReviewer(QObject *reviewer)
{
    m_reviewerObject = reviewer;
    // The cast gives null for a null object or one of another type; writeExistingSong then falls
    // back to DecliningReview.
    m_presenter = qobject_cast<SongConflictReviewer *>(reviewer);
}

void CreateEditSongMobileScreenState::save()
{
    // The task is not awaited: save returns at the first suspension and the coroutine finishes
    // later.
    saveAsync();
}

// Stops at the first failed check, shows its message and returns false. Failures in the detail
// fields also bring up their pane. storageContent is filled only once the session has taken over
// the current text, so callers use it only after true.
bool CreateEditSongMobileScreenState::runChecks(QString &storageContent)
{
    // The note's limit counts code points, as the service does.
    if (m_note.trimmed().toUcs4().size() > 200) {
        showMetadataPane();
        showError(Tr::t(u"editor.note_too_long"_s));
        return false;
    }
    if (m_title.trimmed().isEmpty()) {
        showMetadataPane();
        showError(trFallback(u"editor.title_required"_s, u"Add a title first."_s));
        return false;
    }
    if (m_content->text().trimmed().isEmpty()) {
        showError(trFallback(u"editor.content_required"_s, u"Add lyrics or chords first."_s));
        return false;
    }
    const QString tempo = m_tempoBpm.trimmed();
    // A blank tempo is allowed and "0" passes, while "-5", "12.5" and "fast" are refused.
    bool tempoOk = true;
    if (!tempo.isEmpty()) {
        const qint64 value = tempo.toLongLong(&tempoOk, 10);
        tempoOk = tempoOk && value >= 0;
    }
    if (!tempoOk) {
        showMetadataPane();
        showError(Tr::t(u"editor.tempo_bpm_invalid"_s));
        return false;
    }
    if (!m_timeSignature.isValid()) {
        showMetadataPane();
        showError(Tr::t(u"editor.time_signature_invalid"_s));
        return false;
    }
    if (!m_session)
        return false;
    // Both storageContent and validateWrite work on the session's text, so it must be brought up
    // to date first.
    m_session->updateText(m_content->text());
    storageContent = m_session->storageContent();
    const std::optional<QString> stored =
        m_currentSong ? std::optional<QString>(m_currentSong->content()) : std::nullopt;
    // Unchanged lyrics skip validation, so a song stored with chords that would now be refused can
    // still get a new title.
    const bool contentChanged = !stored || storageContent != *stored;
    if (contentChanged) {
        const ChordDocumentValidation validation = m_session->validateWrite(stored);
        if (!validation.canWrite()) {
            for (const ChordIssue &issue : validation.issues()) {
                // Issues that do not block are passed over; the first blocking one is selected,
                // and the method returns there.
                if (!issue.blocking().value_or(false))
                    continue;
                m_content->setValue({m_content->text(), issue.startUtf16(), issue.endUtf16()});
                emit focusLyricsRequested();
                emit revealLyricsRange(issue.startUtf16(), issue.endUtf16());
                showError(Tr::t(issue.code() == u"INVALID_DOCUMENT_SYNTAX"_s
                                    ? u"editor.chord_document_invalid"_s
                                    : u"editor.chord_invalid"_s));
                return false;
            }
        }
    }
    const QString key = normalizedOriginalKey();
    const QString storedKey = m_currentSong ? textOrEmpty(m_currentSong->originalKey()) : QString();
    // As with the lyrics, only a changed key is checked. An empty key is passed on as no key.
    if (key != storedKey) {
        const ChordDocumentValidator validator(m_session->parser());
        if (!validator.isValidKey(key.isEmpty() ? std::nullopt : std::optional<QString>(key))) {
            showMetadataPane();
            showError(Tr::t(u"editor.chord_key_invalid"_s));
            return false;
        }
    }
    return true;
}

QCoro::Task<> CreateEditSongMobileScreenState::saveAsync()
{
    // The saving flag is raised before the first wait, so a second call during a running save ends
    // here.
    if (!isAttached() || !m_hasChanges || m_isSaving)
        co_return;
    // The song was created earlier but could not be added to the songbook. Only that step is
    // repeated, which avoids creating the song twice.
    if (m_pendingSongbookSong) {
        emit dropFocusRequested();
        setSaving(true);
        auto retry = addToSongbook(*m_pendingSongbookSong);
        co_await std::move(retry);
        co_return;
    }
    QString storageContent;
    if (!runChecks(storageContent))
        co_return;
    emit dropFocusRequested();
    setSaving(true);
    auto write = m_currentSong ? writeExistingSong(storageContent) : writeNewSong(storageContent);
    co_await std::move(write);
}

// Takes the text by value: the coroutine keeps its own copy across the wait.
QCoro::Task<> CreateEditSongMobileScreenState::writeNewSong(QString storageContent)
{
    QPointer<CreateEditSongMobileScreenState> self(this);
    ProviderContainer &container = *registry();
    std::optional<SongResponse> created;
    std::exception_ptr failure;
    try {
        auto create = container.notifier(editorSongNotifierProvider)
                          .createSong(planSongCreate(currentValues(), storageContent));
        created = co_await std::move(create);
    } catch (...) {
        // Only stored here, so that self is tested before reportWriteFailure uses members.
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        reportWriteFailure(failure);
        co_return;
    }
    // The song exists now: a later save must not create it again.
    m_currentSong = created;
    // Even if adding to the songbook fails next, closing the editor will report that something was
    // saved.
    m_savedWhileOpen = true;
    emit stateChanged();
    auto join = addToSongbook(*created);
    co_await std::move(join);
}

// Last step of creating a song, also used for the retry. Without a songbook it goes straight to
// the success message and closes the editor.
QCoro::Task<> CreateEditSongMobileScreenState::addToSongbook(SongResponse created)
{
    QPointer<CreateEditSongMobileScreenState> self(this);
    ProviderContainer &container = *registry();
    if (m_songbookId) {
        const qint64 songbookId = *m_songbookId;
        std::exception_ptr failure;
        try {
            auto add = container.read(songbookRepositoryProvider)
                           ->addSongToSongbook(songbookId, created.id());
            co_await std::move(add);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self)
            co_return;
        if (failure) {
            // Remembering the song makes the next save come back here instead of writing again.
            m_pendingSongbookSong = created;
            reportWriteFailure(failure);
            co_return;
        }
        // The count, the memberships and the loaded pages were read before the song joined, so all
        // three are marked for a new read.
        container.invalidate(songbookSongCountApiProvider(songbookId));
        container.invalidate(songbookMembershipsBySongIdProvider(songbookId));
        container.invalidateFamily(&pagedSongbookSongsProvider);
    }
    // Cleared only after success. The draft goes at the same point, as its content is now stored.
    m_pendingSongbookSong.reset();
    dropDraft();
    // The song list's tag filters may keep the new song out of sight: say so, and offer to
    // clear them.
    AllSongsNotifier &library = container.notifier(allSongsNotifierProvider);
    if (hiddenByTagFilters(created.tags(), library.state().filterTags)) {
        // The toast's button can be pressed after this screen has closed, so it holds a guarded
        // pointer to the container and nothing of the screen.
        QPointer<ProviderContainer> guard = &container;
        container.notifier(appToastProvider)
            .showSuccessToast(Tr::t(u"songs.create_success_filtered"_s),
                              Tr::t(u"songs.clear_tag_filters"_s), [guard] {
                                  if (guard)
                                      guard->notifier(allSongsNotifierProvider).setTagFilters({});
                              });
    } else {
        showSuccess(Tr::t(u"songs.create_success"_s));
    }
    setSaving(false);
    emit closeRequested(true);
}

QCoro::Task<> CreateEditSongMobileScreenState::writeExistingSong(QString storageContent)
{
    QPointer<CreateEditSongMobileScreenState> self(this);
    ProviderContainer &container = *registry();
    // A copy, since m_currentSong may change during the wait, while the plan, the version and
    // propagateSongUpdated must refer to the same song.
    const SongResponse previous = *m_currentSong;
    const SongUpdatePlan plan =
        planSongUpdate(currentValues(), m_snapshot, storageContent, previous.content(),
                       textOrEmpty(previous.originalKey()));
    // Lives in the coroutine's frame, so the reference below stays valid while the save is
    // suspended.
    DecliningReview declining;
    SongConflictReviewPresenter &presenter = m_presenter ? *m_presenter : declining;
    const qint64 songId = previous.id();
    std::optional<SongResponse> saved;
    std::exception_ptr failure;
    try {
        LoadLatestSong load = [&container, songId]() {
            return container.notifier(editorSongNotifierProvider).getSongById(songId);
        };
        // The base version is an argument rather than part of the plan, so the same fields can be
        // written on another version after a conflict. Each call changes its own copy of them.
        WriteSongOnVersion write = [&container, songId, fields = plan.fields](qint64 base) {
            SongUpdateFields next = fields;
            next.baseSongVersion = base;
            return container.notifier(editorSongNotifierProvider).updateSong(songId, next);
        };
        auto review = saveSongWithConflictReview(presenter, std::move(load), previous.version(),
                                                 plan.draft, std::move(write));
        saved = co_await std::move(review);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        reportWriteFailure(failure);
        co_return;
    }
    // An empty result without an exception means nothing was written: the editor stays open with
    // its edits and its draft, and no message appears.
    if (!saved) {
        setSaving(false);
        co_return;
    }
    propagateSongUpdated(container, previous, *saved);
    m_currentSong = saved;
    // Dropped only after a successful write, so a failed save leaves a kept draft in the store.
    dropDraft();
    showSuccess(Tr::t(u"songs.update_success"_s));
    setSaving(false);
    emit closeRequested(true);
}

// Shared end of failed writes. The chords are marked before saving ends, and the editor stays open
// so the user can correct them and try again.
void CreateEditSongMobileScreenState::reportWriteFailure(std::exception_ptr failure)
{
    if (apiErrorCode(failure) == u"CHORD_VALIDATION_FAILED"_s)
        markRejectedChords(failure);
    showError(apiFailureMessage(failure));
    setSaving(false);
}

void CreateEditSongMobileScreenState::markRejectedChords(std::exception_ptr failure)
{
    const QList<SongChordIssue> issues = blockingIssuesOf(apiErrorParams(failure));
    // Without a session there are no tokens to match the issues against, so an empty list is
    // passed.
    const RejectedChords rejected =
        rejectedChords(issues, m_session ? m_session->tokens() : QList<EditorToken>());
    QVariantList starts;
    for (const ActiveChordRange &range : rejected.ranges)
        starts.append(range.start);
    // The list is handed over even when empty, so starts from an earlier failure are replaced.
    m_content->setServerIssueStarts(starts);
    // A rejected key takes precedence: its pane is shown and no lyrics are selected.
    if (rejected.keyRejected) {
        showMetadataPane();
        return;
    }
    if (rejected.ranges.isEmpty())
        return;
    const ActiveChordRange first = rejected.ranges.first();
    // Keeps the text and moves only the selection, onto the first rejected chord.
    m_content->setValue({m_content->text(), first.start, first.end});
    emit revealLyricsRange(first.start, first.end);
    QPointer<CreateEditSongMobileScreenState> self(this);
    // Saving is still on at this point and reportWriteFailure ends it after this method returns,
    // so focus waits for a frame. The callback gives up if the screen is gone or a new save has
    // begun.
    registry()->scheduler().afterFrame([self] {
        if (self && !self->m_isSaving)
            emit self->focusLyricsRequested();
    });
}

void CreateEditSongMobileScreenState::closeEditor()
{
    // A close during a save is ignored; a successful save requests the close itself.
    if (m_isSaving)
        return;
    if (!m_hasChanges) {
        // The flag tells the receiver whether a song was saved while the editor was open, even if
        // this close follows no new change.
        emit closeRequested(m_savedWhileOpen);
        return;
    }
    emit discardRequested();
}

void CreateEditSongMobileScreenState::discardAndClose()
{
    if (m_isSaving)
        return;
    dropDraft();
    // Discarding affects only the unsaved edits, so an earlier save is still reported.
    emit closeRequested(m_savedWhileOpen);
}

} // namespace melodeck
