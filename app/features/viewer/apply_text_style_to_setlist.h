#pragma once

#include "features/viewer/song_preview_state.h"

#include <QCoroTask>

#include <functional>

namespace melodeck {

class LoadingDialogPresenter;
class ProviderContainer;
class SongPreviewNotifier;

// Stores the display settings for every song of the viewer's set list behind a progress
// overlay shown at once, calls onCurrentSongSaved when the shown song's were stored, and
// reports the outcome in a toast. The overlay's caller is the viewer screen: once it has
// gone, nothing more is shown.
QCoro::Task<> applyTextStyleToSetlist(ProviderContainer &container, SongPreviewNotifier &viewer,
                                      LoadingDialogPresenter &overlay, SongPreviewState state,
                                      std::function<void()> onCurrentSongSaved);

} // namespace melodeck
