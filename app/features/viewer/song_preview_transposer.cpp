/*
 * Takes a picked transposition to its destination. A committed choice is previewed first, then
 * goes either to the live layer or to the notifier's own store step. A choice saved into the song
 * passes through key lookup, confirmation, catalogue loading, text rewriting and a versioned write
 * with conflict review. These steps are coroutines, and the viewer may close at each suspension,
 * so later steps work on local copies and ask again whether the viewer is open before they touch
 * the host.
 */
#include "features/viewer/song_preview_transposer.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "core/state_error.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/chords/chord_notation_provider.h"
#include "features/chords/tone_range_transposer.h"
#include "features/library/song_change_fan_out.h"
#include "features/viewer/ports/song_notifier_port.h"
#include "features/viewer/ports/song_preview_live_controls.h"
#include "features/viewer/preview_transpose_keys.h"
#include "features/viewer/song_preview_notifier.h"
#include "localization/translator.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Forwards to the host's review while the transposer (and so its host) is there; a
// host that went counts as not shown.
class GuardedConflictReview : public SongConflictReviewPresenter
{
public:
    GuardedConflictReview(QPointer<QObject> owner, SongTransposeHost &host)
        : m_owner(std::move(owner)), m_host(host)
    {
    }
    bool callerShown() const override
    {
        // m_owner must be tested first: m_host is a plain reference, and the short circuit keeps a
        // host that is gone from being called.
        return m_owner && m_host.viewerOpen() && m_host.conflictReview().callerShown();
    }
    QCoro::Task<bool> review(QList<SongConflictDifference> differences) override
    {
        if (!m_owner)
            co_return false;
        co_return co_await m_host.conflictReview().review(std::move(differences));
    }

private:
    QPointer<QObject> m_owner;
    SongTransposeHost &m_host;
};

// Uses the provider's parser when it already has a value, otherwise waits for the catalogue and
// builds one from its snapshot. The StateError for a null snapshot lands in the catch block of
// saveTransposedSong.
QCoro::Task<CatalogChordParser> loadedParser(ProviderContainer &container)
{
    const AsyncValue<CatalogChordParser> parser = container.read(catalogChordParserProvider);
    if (parser.hasValue())
        co_return parser.value();
    const ChordCatalogSnapshotPtr snapshot =
        co_await container.notifier(chordCatalogProvider).future();
    if (!snapshot)
        throw StateError("The chord catalogue is not loaded.");
    co_return CatalogChordParser(snapshot->catalog);
}

// An absent text, an empty one and one of spaces only all count as blank.
bool isBlank(const std::optional<QString> &text)
{
    return !text || text->trimmed().isEmpty();
}

} // namespace

SongPreviewTransposer::SongPreviewTransposer(ProviderContainer &container,
                                             SongPreviewNotifier &notifier,
                                             std::shared_ptr<SongPreviewLiveControls> live,
                                             SongTransposeHost &host, QObject *parent)
    : QObject(parent), m_container(&container), m_notifier(&notifier), m_live(std::move(live)),
      m_host(host)
{
}

QCoro::Task<> SongPreviewTransposer::commitTranspose(std::optional<bool> preferFlats, int steps,
                                                     std::optional<QString> targetKey)
{
    if (!m_notifier)
        co_return;
    m_notifier->previewTranspose(steps, preferFlats, targetKey);
    // Read after the preview, from the state the notifier holds now; it is empty when no set-list
    // entry is current.
    const std::optional<qint64> entry = m_notifier->state().currentSetlistSongId;
    // All three must hold: a live session, a viewer opened on a set list and a current entry.
    // Otherwise the choice is stored through the notifier.
    if (m_live->hasStartedOrJoinedLiveSession() && m_notifier->args().setlistId && entry) {
        // Keeps the live layer while it works, whatever becomes of this viewer.
        const std::shared_ptr<SongPreviewLiveControls> live = m_live;
        // Only the entry and the steps are sent here; the flat preference and target key went no
        // further than the preview.
        co_await live->commitLiveTranspose(*entry, steps);
        co_return;
    }
    m_notifier->applyTranspose(steps, preferFlats, std::move(targetKey));
}

QCoro::Task<> SongPreviewTransposer::applyTransposeDraft(
    SongPreviewState draft, std::function<void()> onDone, bool saveTransposedToSong,
    std::function<void(bool)> setSaving, SongPreviewState snapshot, SongResponse song)
{
    if (!saveTransposedToSong) {
        // The commit can suspend, and the form's callback may run only if this object still exists
        // afterwards.
        const QPointer<SongPreviewTransposer> self(this);
        co_await commitTranspose(draft.preferFlats, draft.transposeSteps, draft.transposeTargetKey);
        if (self && onDone)
            onDone();
        co_return;
    }
    co_await saveTransposedSong(std::move(draft), std::move(onDone), std::move(setSaving),
                                std::move(snapshot), std::move(song));
}

QCoro::Task<> SongPreviewTransposer::saveTransposedSong(SongPreviewState draft,
                                                        std::function<void()> onDone,
                                                        std::function<void(bool)> setSaving,
                                                        SongPreviewState snapshot,
                                                        SongResponse song)
{
    // These locals live in the coroutine frame, so the code after a suspension need not read
    // members of an object that may be gone. The container is held as a raw pointer and must
    // outlive the whole save.
    const QPointer<SongPreviewTransposer> self(this);
    ProviderContainer *container = m_container;
    const QPointer<SongPreviewNotifier> notifier = m_notifier;
    // Checks self before reaching m_host through it, so it can be called after any suspension and
    // gives false once the transposer is destroyed.
    const auto viewerOpen = [self] { return self && self->m_host.viewerOpen(); };
    const auto toast = [container](const QString &message) {
        container->notifier(appToastProvider).showErrorToast(message);
    };

    const ChordRendering chords = container->read(chordRenderingProvider);
    // Without a key there is nothing to name in the confirmation or to store as the song's key, so
    // the save stops before the saving flag is raised.
    const std::optional<QString> key = transposedSongDefaultKey(chords, song, draft);
    if (!key) {
        toast(Tr::t(u"preview.transpose_save_no_key"_s));
        co_return;
    }
    const QString keyLabel = formatPreviewKey(chords, container->read(chordNotationProvider), *key);
    const bool confirmed = co_await m_host.confirmSaveTransposed(keyLabel);
    if (!self || !confirmed)
        co_return;
    // Raised only after the confirmation, so the earlier exits have no flag to lower.
    setSaving(true);

    const auto restoreSnapshot = [notifier, snapshot] {
        if (notifier)
            notifier->restoreState(snapshot);
    };
    try {
        // Resolved once and passed to the content and both tone range ends, so that all three are
        // spelled with the same preference.
        const std::optional<bool> flats = resolvedTransposePreferFlats(chords, song, draft);
        const CatalogChordParser parser = co_await loadedParser(*container);
        const QString content =
            transposeSongContent(parser, song.content(), draft.transposeSteps, flats);
        const std::optional<QString> low =
            ToneRangeTransposer::transpose(song.toneRangeLow(), draft.transposeSteps, flats);
        const std::optional<QString> high =
            ToneRangeTransposer::transpose(song.toneRangeHigh(), draft.transposeSteps, flats);
        // Judged on the song's stored values. One filled end is enough to include both fields, and
        // the end without a result is then sent as null.
        const bool includeToneRange =
            !isBlank(song.toneRangeLow()) || !isBlank(song.toneRangeHigh());
        // The last point at which a closed viewer stops the save. Nothing has been written yet;
        // past this line the write goes on without the viewer.
        if (!viewerOpen())
            co_return;

        // The conflict review gets these values while the write closure below sends its own
        // copies, so a field added to one must be added to the other.
        SongDraft changes{{u"content"_s, content}, {u"key"_s, *key}};
        if (includeToneRange) {
            changes.append({u"tone_range_low"_s, low ? QVariant(*low) : QVariant()});
            changes.append({u"tone_range_high"_s, high ? QVariant(*high) : QVariant()});
        }
        const std::shared_ptr<SongNotifierPort> songs = container->read(songNotifierProvider);
        const qint64 songId = song.id();
        // Captures the container pointer, the shared port and the id, but not this object, so a
        // reload still works after the transposer is gone.
        LoadLatestSong load = [container, songs, songId] {
            return songs->getSongById(*container, songId);
        };
        // The base version is a parameter because the review step decides which version to write
        // on; the fields stay the same for every call.
        WriteSongOnVersion write = [=](qint64 baseVersion) {
            SongUpdateFields fields;
            fields.baseSongVersion = baseVersion;
            fields.content = content;
            fields.originalKey = *key;
            fields.toneRangeLow = low;
            fields.toneRangeHigh = high;
            fields.includeToneRangeMetadata = includeToneRange;
            return songs->updateSong(*container, songId, std::move(fields));
        };
        GuardedConflictReview review(QPointer<QObject>(self.data()), m_host);
        const std::optional<SongResponse> saved = co_await saveSongWithConflictReview(
            review, std::move(load), song.version(), std::move(changes), std::move(write));
        // No saved song came back, so the viewer returns to the snapshot, and onDone is not
        // called, which leaves the form open.
        if (!saved) {
            restoreSnapshot();
            if (viewerOpen())
                setSaving(false);
            co_return;
        }
        // Only the screen's copy depends on an open viewer. The fan-out below runs in either case,
        // so the lists learn of a write that outlived the screen.
        if (viewerOpen())
            m_host.storeSong(*saved);
        propagateSongUpdated(*container, song, *saved);
        // The stored song is in the new key now.
        if (notifier)
            notifier->applyTranspose(0);
        if (viewerOpen()) {
            container->notifier(appToastProvider)
                .showSuccessToast(Tr::t(u"songs.update_success"_s));
            if (onDone)
                onDone();
        }
        // Asked anew because onDone may just have closed the viewer.
        if (viewerOpen())
            setSaving(false);
    } catch (...) {
        // Covers a failed catalogue load as well as a failed reload or write. With the viewer
        // closed, the error ends here without a toast.
        const std::exception_ptr error = std::current_exception();
        if (viewerOpen()) {
            toast(buildApiErrorMessage(error, Tr::t(u"preview.transpose_save_failed"_s),
                                       appTextLookup()));
            restoreSnapshot();
        }
        if (viewerOpen())
            setSaving(false);
    }
}

} // namespace melodeck
