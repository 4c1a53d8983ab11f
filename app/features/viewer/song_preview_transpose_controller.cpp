/*
 * Previews a transposition on the viewer and then either commits it there, publishes it to a live
 * session or rewrites the song itself in the new key. `openDraft` takes a snapshot of the viewer's
 * state, `preview` changes what is shown, and `dismissDraft` or a failed save brings the snapshot
 * back. `applyDraft` chooses between `commitTranspose` and `saveTransposedSong`. These are
 * coroutines, so the controller or its viewer may be gone or exchanged after a wait; guarded
 * pointers are compared before either is used again.
 */
#include "features/viewer/song_preview_transpose_controller.h"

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

#include <QColor>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

std::optional<bool> optionalFlag(const QVariant &value)
{
    return value.isValid() && !value.isNull() ? std::optional<bool>(value.toBool()) : std::nullopt;
}

std::optional<QString> optionalText(const QVariant &value)
{
    return value.isValid() && !value.isNull() ? std::optional<QString>(value.toString())
                                              : std::nullopt;
}

// An absent text becomes an invalid QVariant, which QML sees as undefined and can tell from an
// empty string.
QVariant textOrNull(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant();
}

bool isBlank(const std::optional<QString> &text)
{
    return !text || text->trimmed().isEmpty();
}

// A save's conflict review while its controller is there and still on the viewer the save
// started from; otherwise the review counts as not shown.
class GuardedConflictReview : public SongConflictReviewPresenter
{
public:
    // Takes a function instead of a pointer, because the controller may go or change its viewer
    // during the save; each call asks for the presenter anew.
    explicit GuardedConflictReview(std::function<SongConflictReviewPresenter *()> review)
        : m_review(std::move(review))
    {
    }
    bool callerShown() const override
    {
        SongConflictReviewPresenter *review = m_review();
        return review && review->callerShown();
    }
    QCoro::Task<bool> review(QList<SongConflictDifference> differences) override
    {
        // Without a presenter the answer is false and no dialog opens.
        SongConflictReviewPresenter *review = m_review();
        if (!review)
            co_return false;
        co_return co_await review->review(std::move(differences));
    }

private:
    std::function<SongConflictReviewPresenter *()> m_review;
};

QCoro::Task<CatalogChordParser> loadedParser(ProviderContainer &container)
{
    // A parser that is ready is used at once; otherwise the catalogue is awaited. An empty
    // snapshot throws, which the save's catch block turns into an error toast.
    const AsyncValue<CatalogChordParser> parser = container.read(catalogChordParserProvider);
    if (parser.hasValue())
        co_return parser.value();
    const ChordCatalogSnapshotPtr snapshot =
        co_await container.notifier(chordCatalogProvider).future();
    if (!snapshot)
        throw StateError("The chord catalogue is not loaded.");
    co_return CatalogChordParser(snapshot->catalog);
}

} // namespace

SongPreviewTransposeController::~SongPreviewTransposeController() = default;

QObject *SongPreviewTransposeController::viewer() const
{
    return m_viewer;
}

void SongPreviewTransposeController::setViewer(QObject *viewer)
{
    // An object of another type casts to null and so detaches the viewer.
    auto *next = qobject_cast<SongPreviewNotifier *>(viewer);
    if (next == m_viewer)
        return;
    m_viewer = next;
    // The snapshot belongs to the previous viewer; kept, it could later be restored onto a
    // different song.
    m_snapshot.reset();
    Q_EMIT viewerChanged();
}

void SongPreviewTransposeController::setSaving(bool saving)
{
    if (saving == m_saving)
        return;
    m_saving = saving;
    Q_EMIT savingChanged();
}

void SongPreviewTransposeController::preview(int steps, const QVariant &preferFlats,
                                             const QVariant &targetKey)
{
    if (m_viewer)
        m_viewer->previewTranspose(steps, optionalFlag(preferFlats), optionalText(targetKey));
}

QCoro::Task<> SongPreviewTransposeController::commitTranspose(std::optional<bool> preferFlats,
                                                              int steps,
                                                              std::optional<QString> targetKey)
{
    ProviderContainer *registry = container();
    const QPointer<SongPreviewNotifier> notifier = m_viewer;
    if (!registry || !notifier)
        co_return;
    // Keeps the live layer while it works, whatever becomes of this viewer.
    const std::shared_ptr<SongPreviewLiveControls> live =
        registry->read(songPreviewLiveLayersProvider)->find(notifier->args());
    // Previewed first, so the new key is seen while a live session is still being told.
    notifier->previewTranspose(steps, preferFlats, targetKey);
    const std::optional<qint64> entry = notifier->state().currentSetlistSongId;
    // Publishing needs a joined or started session, a set list and a current entry; if one is
    // missing, the transposition is applied to this viewer only. With entry 15 and 2 steps, the
    // pair (15, 2) is published and `applyTranspose` is not called.
    if (live->hasStartedOrJoinedLiveSession() && notifier->args().setlistId && entry) {
        QCoro::Task<> published = live->commitLiveTranspose(*entry, steps);
        co_await std::move(published);
        co_return;
    }
    notifier->applyTranspose(steps, preferFlats, std::move(targetKey));
}

void SongPreviewTransposeController::openDraft()
{
    if (m_viewer)
        m_snapshot = m_viewer->state();
    setSaving(false);
}

void SongPreviewTransposeController::dismissDraft()
{
    // Once a draft has been applied the snapshot is gone, so closing the panel afterwards does not
    // undo the new key.
    if (m_viewer && m_snapshot)
        m_viewer->restoreState(*m_snapshot);
    m_snapshot.reset();
}

void SongPreviewTransposeController::applyDraft(bool saveTransposedToSong, const QVariant &song,
                                                const QJSValue &onDone)
{
    // QML may leave out the callback: a value that is not callable is skipped.
    std::function<void()> done = [onDone]() mutable {
        if (onDone.isCallable())
            onDone.call();
    };
    const SongResponse shown = song.value<SongResponse>();
    applyDraft(saveTransposedToSong, shown, std::move(done));
}

QCoro::Task<> SongPreviewTransposeController::applyDraft(bool saveTransposedToSong,
                                                         SongResponse song,
                                                         std::function<void()> onDone)
{
    // While a save runs, a second apply ends here.
    if (!m_viewer || !container() || m_saving)
        co_return;
    // The draft is whatever the viewer shows now, as `preview` writes straight to it. If
    // `openDraft` took no snapshot, the draft stands in for it and a restore changes nothing.
    const SongPreviewState draft = m_viewer->state();
    const SongPreviewState snapshot = m_snapshot.value_or(draft);
    const QPointer<SongPreviewTransposeController> self(this);
    const QPointer<SongPreviewNotifier> viewer = m_viewer;
    // Runs after a wait, so it does nothing when the controller is gone or shows another viewer.
    // Dropping the snapshot comes before the callback, which may close the panel and lead to
    // `dismissDraft`.
    std::function<void()> done = [self, viewer, onDone = std::move(onDone)] {
        if (!self || self->m_viewer != viewer)
            return;
        self->m_snapshot.reset();
        if (onDone)
            onDone();
    };
    // Without saving, the song's stored text stays in its key and only the transposition is
    // committed.
    if (!saveTransposedToSong) {
        QCoro::Task<> committed =
            commitTranspose(draft.preferFlats, draft.transposeSteps, draft.transposeTargetKey);
        co_await std::move(committed);
        done();
        co_return;
    }
    QCoro::Task<> saved = saveTransposedSong(draft, std::move(done), snapshot, std::move(song));
    co_await std::move(saved);
}

QCoro::Task<> SongPreviewTransposeController::saveTransposedSong(SongPreviewState draft,
                                                                 std::function<void()> onDone,
                                                                 SongPreviewState snapshot,
                                                                 SongResponse song)
{
    const QPointer<SongPreviewTransposeController> self(this);
    ProviderContainer *container = this->container();
    // Copied into the coroutine, as are the arguments: after a wait, `this` may be used only when
    // `self` is still set.
    const QPointer<SongPreviewNotifier> notifier = m_viewer;
    // The save reaches the screen while this controller still shows the viewer it started on.
    const auto viewerOpen = [self, notifier] {
        return self && self->m_viewer == notifier && self->shown();
    };
    const auto setSaving = [self](bool on) {
        if (self)
            self->setSaving(on);
    };
    const auto toast = [container](const QString &message) {
        container->notifier(appToastProvider).showErrorToast(message);
    };

    const ChordRendering chords = container->read(chordRenderingProvider);
    // The key is stored with the song, so without one the save ends before the question is asked;
    // the draft stays open and nothing is restored.
    const std::optional<QString> key = melodeck::transposedSongDefaultKey(chords, song, draft);
    if (!key) {
        toast(Tr::t(u"preview.transpose_save_no_key"_s));
        co_return;
    }
    const QString keyLabel =
        melodeck::formatPreviewKey(chords, container->read(chordNotationProvider), *key);
    const bool confirmed = co_await confirmSaveTransposed(keyLabel);
    // The user may have left or changed the viewer while the dialog was open, so a confirmation
    // alone is not enough. `saving` is set only after this point, so declining leaves it
    // unchanged.
    if (!self || self->m_viewer != notifier || !confirmed)
        co_return;
    setSaving(true);

    const auto restoreSnapshot = [notifier, snapshot] {
        if (notifier)
            notifier->restoreState(snapshot);
    };
    try {
        const std::optional<bool> flats = resolvedTransposePreferFlats(chords, song, draft);
        const CatalogChordParser parser = co_await loadedParser(*container);
        // Content and both ends of the tone range move by the same steps with the same choice of
        // accidentals, so they keep matching each other.
        const QString content =
            transposeSongContent(parser, song.content(), draft.transposeSteps, flats);
        const std::optional<QString> low =
            ToneRangeTransposer::transpose(song.toneRangeLow(), draft.transposeSteps, flats);
        const std::optional<QString> high =
            ToneRangeTransposer::transpose(song.toneRangeHigh(), draft.transposeSteps, flats);
        // One filled end is enough to send both; with both blank the tone range is left out of the
        // review and the update.
        const bool includeToneRange =
            !isBlank(song.toneRangeLow()) || !isBlank(song.toneRangeHigh());
        if (!viewerOpen())
            co_return;

        // These are the values the conflict review compares; `write` below sends the same ones. A
        // field added to one belongs in the other as well, or the review would not match what is
        // stored.
        SongDraft changes{{u"content"_s, content}, {u"key"_s, *key}};
        if (includeToneRange) {
            changes.append({u"tone_range_low"_s, low ? QVariant(*low) : QVariant()});
            changes.append({u"tone_range_high"_s, high ? QVariant(*high) : QVariant()});
        }
        const std::shared_ptr<SongNotifierPort> songs = container->read(songNotifierProvider);
        const qint64 songId = song.id();
        // The lambdas hold their own copies, and the shared pointer keeps the port alive as long
        // as they exist.
        LoadLatestSong load = [container, songs, songId] {
            return songs->getSongById(*container, songId);
        };
        // The base version is a parameter, not fixed to `song.version()`, so the same values can
        // be written on a newer version after a conflict.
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
        // Yields this controller as presenter only while it still shows the viewer the save began
        // on.
        std::function<SongConflictReviewPresenter *()> shownReview =
            [self, notifier]() -> SongConflictReviewPresenter * {
            return self && self->m_viewer == notifier ? self.data() : nullptr;
        };
        GuardedConflictReview review(std::move(shownReview));
        const std::optional<SongResponse> saved = co_await saveSongWithConflictReview(
            review, std::move(load), song.version(), std::move(changes), std::move(write));
        // No result means nothing was saved: the viewer goes back to the snapshot even if this
        // controller has moved on, but the `saving` flag is touched only while it has not.
        if (!saved) {
            restoreSnapshot();
            if (viewerOpen())
                setSaving(false);
            co_return;
        }
        if (viewerOpen())
            Q_EMIT self->songSaved(QVariant::fromValue(*saved));
        // Done whether or not the panel is still open, because the song is already stored. A song
        // in C saved with 2 steps is now in D; if the steps were not set to 0 below, the viewer
        // would transpose again and show E.
        propagateSongUpdated(*container, song, *saved);
        // The stored song is in the new key now.
        if (notifier)
            notifier->applyTranspose(0);
        // Asked again before each step, since handlers of `songSaved` or the callback may close
        // the panel.
        if (viewerOpen()) {
            container->notifier(appToastProvider)
                .showSuccessToast(Tr::t(u"songs.update_success"_s));
            if (onDone)
                onDone();
        }
        if (viewerOpen())
            setSaving(false);
    } catch (...) {
        // Catches whatever the parser, the review or the request threw. The message and the
        // snapshot matter only to a viewer that is still open, so a late failure stays silent.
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

QVariant SongPreviewTransposeController::songBaseKey(const QVariant &song) const
{
    ProviderContainer *registry = container();
    // A value that is no song gives an empty result instead of the key of a default-constructed
    // one.
    if (!registry || !song.canConvert<SongResponse>())
        return {};
    return textOrNull(
        melodeck::songBaseKey(registry->read(chordRenderingProvider), song.value<SongResponse>()));
}

QVariant SongPreviewTransposeController::transposedSongDefaultKey(const QVariant &song) const
{
    ProviderContainer *registry = container();
    if (!registry || !m_viewer || !song.canConvert<SongResponse>())
        return {};
    // Uses the viewer's state as previewed, so the answer follows each key the user tries, before
    // anything is applied.
    return textOrNull(melodeck::transposedSongDefaultKey(
        registry->read(chordRenderingProvider), song.value<SongResponse>(), m_viewer->state()));
}

QString SongPreviewTransposeController::formatPreviewKey(const QString &key) const
{
    ProviderContainer *registry = container();
    // Without a registry there is no notation to look up, so the key comes back as it was passed.
    if (!registry)
        return key;
    return melodeck::formatPreviewKey(registry->read(chordRenderingProvider),
                                      registry->read(chordNotationProvider), key);
}

QCoro::Task<bool> SongPreviewTransposeController::confirmSaveTransposed(QString keyLabel)
{
    // Named before the co_await: this compiler mishandles braced temporaries there.
    const QUrl dialog = componentsDialog(u"ConfirmationDialog"_s);
    const QVariantMap properties{
        {u"title"_s, Tr::t(u"preview.transpose_save_confirm_title"_s)},
        {u"message"_s, Tr::t(u"preview.transpose_save_confirm_message"_s, {{u"key"_s, keyLabel}})},
        {u"confirmLabel"_s, Tr::t(u"common.apply"_s)}};
    const QVariantMap options{{u"barrierColor"_s, QColor::fromRgbF(0, 0, 0, 0.54f)}};
    const QVariant result = co_await showDialog(dialog, properties, options);
    // Only an explicit true confirms: a dialog closed without an answer, or a result of another
    // type, counts as declined.
    co_return result.typeId() == QMetaType::Bool &&result.toBool();
}

} // namespace melodeck
