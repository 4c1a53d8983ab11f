/*
 * Runs a set-list-wide settings write as a coroutine behind a progress overlay and turns the
 * outcome into a toast. applyTextStyleToSetlist hands the overlay runner an operation that starts
 * writeWithProgress, whose callback relabels the overlay as songs are done. The container and the
 * overlay are held by plain reference across the co_await, so both must outlive the coroutine.
 */
#include "features/viewer/apply_text_style_to_setlist.h"

#include "components/app_toast_notifier.h"
#include "components/deferred_loading_run.h"
#include "core/state_error.h"
#include "features/viewer/song_preview_notifier.h"
#include "localization/translator.h"
#include "registry/provider_container.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Everything is taken by value: the parameters then live in the coroutine's frame and outlast the
// lambda call that started it. The viewer is tested once, before the write begins.
QCoro::Task<SetlistApplyResult> writeWithProgress(QPointer<SongPreviewNotifier> viewer,
                                                  SongPreviewState state,
                                                  QPointer<DeferredLoadingOverlayController> label)
{
    if (!viewer)
        throw StateError("Song preview was closed.");
    // Named before the co_await: a temporary with a destructor inside the awaited
    // expression is destroyed twice by this compiler.
    std::function<void(int, int)> progress = [label](int done, int total) {
        // The QPointer turns null if the controller is destroyed during the write; the label is
        // then skipped and the write goes on.
        if (label) {
            label->setLabel(
                Tr::t(u"preview.apply_setlist_style_progress"_s,
                      {{u"done"_s, QString::number(done)}, {u"total"_s, QString::number(total)}}));
        }
    };
    co_return co_await viewer->applyDisplaySettingsToSetlist(std::move(state), progress);
}

} // namespace

QCoro::Task<> applyTextStyleToSetlist(ProviderContainer &container, SongPreviewNotifier &viewer,
                                      LoadingDialogPresenter &overlay, SongPreviewState state,
                                      std::function<void()> onCurrentSongSaved)
{
    const QPointer<SongPreviewNotifier> holder(&viewer);
    std::function<QCoro::Task<SetlistApplyResult>(DeferredLoadingOverlayController &)> operation =
        [holder, state](DeferredLoadingOverlayController &controller) {
            return writeWithProgress(holder, state, &controller);
        };
    AppToastNotifier &toasts = container.notifier(appToastProvider);
    QList<DeferredLoadingMessage> messages;
    messages.append({Milliseconds(0), Tr::t(u"preview.apply_setlist_style"_s)});
    DeferredLoadingOptions atOnce;
    atOnce.showDelay = Milliseconds(0);
    // With no minimum time, a quick write does not keep the overlay up.
    atOnce.minimumVisibleDuration = Milliseconds(0);
    try {
        const SetlistApplyResult result =
            co_await runWithControlledDeferredLoadingOverlay<SetlistApplyResult>(
                container.clock(), overlay, operation, messages, atOnce);
        // Tested after the co_await because the screen may have gone meanwhile. Returning here
        // also skips onCurrentSongSaved, even if the song was stored.
        if (!overlay.callerShown())
            co_return;
        // Done before the outcome is sorted, so a partly failed write still reports the current
        // song when it is among the saved ones. The callback may be empty, and calling an empty
        // std::function throws.
        if (result.saved.contains(state.currentSongId) && onCurrentSongSaved)
            onCurrentSongSaved();
        if (result.total == 0) {
            // Nothing failed and nothing was written: "0 of 0" would read as a failure.
            toasts.showErrorToast(Tr::t(u"preview.apply_setlist_style_no_songs"_s));
        } else if (result.failed.isEmpty()) {
            toasts.showSuccessToast(Tr::t(u"preview.apply_setlist_style_success"_s));
        } else {
            // The total, not the saved count, is passed as the plural's number: 3 saved of 5
            // passes 5.
            toasts.showErrorToast(Tr::plural(
                u"preview.apply_setlist_style_partial"_s, double(result.total),
                {{u"done"_s, qint64(result.saved.size())}, {u"total"_s, qint64(result.total)}}));
        }
    } catch (...) {
        // Reached by whatever the try block throws, onCurrentSongSaved included.
        if (overlay.callerShown())
            toasts.showErrorToast(Tr::t(u"preview.apply_setlist_style_error"_s));
    }
}

} // namespace melodeck
