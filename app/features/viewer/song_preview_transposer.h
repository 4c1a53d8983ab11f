#pragma once

#include "features/library/song_conflict_review.h"
#include "features/viewer/song_preview_state.h"
#include "models/api/song_response.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace melodeck {

class ProviderContainer;
class SongPreviewLiveControls;
class SongPreviewNotifier;

// What the transposition needs of the viewer screen that hosts it. The host owns the
// transposer, so a host that goes takes the transposer with it.
class SongTransposeHost
{
public:
    virtual ~SongTransposeHost() = default;
    virtual bool viewerOpen() const = 0;
    // Asks whether to rewrite the song in the named key; true only when confirmed.
    virtual QCoro::Task<bool> confirmSaveTransposed(QString keyLabel) = 0;
    virtual SongConflictReviewPresenter &conflictReview() = 0;
    // The saved song replaces the screen's copy.
    virtual void storeSong(const SongResponse &song) = 0;
};

// Where a transposition the user picked goes: shown, stored on the set-list entry, sent
// to the live session led here, or written into the song itself. A write that has left
// still reaches the lists when the viewer closes meanwhile.
class SongPreviewTransposer : public QObject
{
    Q_OBJECT
public:
    SongPreviewTransposer(ProviderContainer &container, SongPreviewNotifier &notifier,
                          std::shared_ptr<SongPreviewLiveControls> live, SongTransposeHost &host,
                          QObject *parent = nullptr);

    // Shows the choice at once, then hands it to the live session started or joined here,
    // or stores it on the set-list entry.
    QCoro::Task<> commitTranspose(std::optional<bool> preferFlats, int steps,
                                  std::optional<QString> targetKey);

    // The apply step of the panel forms that hold a draft. Without saving, commits the
    // draft and closes. With saving, rewrites the song in the draft's key behind a
    // confirmation and the conflict review; the viewer then returns to 0. A decline or a
    // failure publishes the snapshot and leaves the panel open.
    QCoro::Task<> applyTransposeDraft(SongPreviewState draft, std::function<void()> onDone,
                                      bool saveTransposedToSong,
                                      std::function<void(bool)> setSaving,
                                      SongPreviewState snapshot, SongResponse song);

private:
    QCoro::Task<> saveTransposedSong(SongPreviewState draft, std::function<void()> onDone,
                                     std::function<void(bool)> setSaving, SongPreviewState snapshot,
                                     SongResponse song);

    ProviderContainer *m_container;
    QPointer<SongPreviewNotifier> m_notifier;
    std::shared_ptr<SongPreviewLiveControls> m_live;
    SongTransposeHost &m_host;
};

} // namespace melodeck
