#include "components/loading_dialog_presenter.h"
#include "features/viewer/apply_text_style_to_setlist.h"
#include "features/viewer/song_preview_notifier.h"
#include "features/viewer/song_preview_screen_state.h"

namespace melodeck {

QCoro::Task<>
SongPreviewScreenState::applyTextStyleToSetlist(SongPreviewState state,
                                                std::function<void()> onCurrentSongSaved)
{
    SongPreviewNotifier *viewer = previewNotifier();
    if (!viewer || !m_container)
        co_return;
    // The overlay reports the screen gone once its item or this state has left.
    const std::unique_ptr<LoadingDialogPresenter> overlay =
        makeQmlLoadingDialogPresenter(*m_loadingRunner, m_screenItem);
    // Started before the co_await: a temporary with a destructor inside the awaited
    // expression is destroyed twice by this compiler.
    QCoro::Task<> run = melodeck::applyTextStyleToSetlist(
        *m_container, *viewer, *overlay, std::move(state), std::move(onCurrentSongSaved));
    co_await std::move(run);
}

} // namespace melodeck
