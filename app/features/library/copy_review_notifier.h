#pragma once

#include "features/auth/application/app_text_lookup.h"
#include "features/library/copy_resolutions.h"
#include "registry/notifier.h"

#include <QList>
#include <QString>

#include <exception>
#include <optional>

namespace melodeck {

// What a copy of chosen songs and a copy of a songbook share while being prepared: the
// service's preview, the decision per previewed song, the loading flags and the last failure.
template <typename Preview> struct CopyReviewState
{
    std::optional<Preview> preview;
    CopyResolutions resolutionsBySourceSongId;
    bool isPreviewLoading = false;
    bool isCommitLoading = false;
    std::optional<QString> error;

    // A preview whose conflicts all have a complete decision.
    bool conflictsResolved() const
    {
        return preview && copyConflictsResolved(preview->songs(), resolutionsBySourceSongId);
    }
    QList<BulkSongCopyResolutionInput> commitPayload() const
    {
        return preview ? copyCommitPayload(preview->songs(), resolutionsBySourceSongId)
                       : QList<BulkSongCopyResolutionInput>();
    }
    BulkSongCopyResolutionInput resolutionOf(qint64 sourceSongId) const
    {
        return copyResolutionOf(resolutionsBySourceSongId, sourceSongId);
    }
};

// The steps both copy holders take on a CopyReviewState: loading the preview, deciding per
// song and committing, each failure kept as the state's translated error.
template <typename State> class CopyReviewNotifier : public Notifier<State>
{
    using Preview = typename decltype(State::preview)::value_type;

public:
    void reset() { this->setState({}); }

protected:
    explicit CopyReviewNotifier(Ref &ref) : Notifier<State>(ref, {}) {}

    // A new target or new songs: the old preview and decisions no longer apply.
    static void dropPreview(State &next)
    {
        next.preview.reset();
        next.resolutionsBySourceSongId = {};
        next.error.reset();
    }

    void beginPreviewLoad()
    {
        State next = this->state();
        next.isPreviewLoading = true;
        dropPreview(next);
        this->setState(std::move(next));
    }

    // Every previewed song starts as a new copy.
    void previewLoaded(const Preview &preview)
    {
        State next = this->state();
        next.isPreviewLoading = false;
        next.preview = preview;
        next.resolutionsBySourceSongId = defaultCopyResolutions(preview.songs());
        this->setState(std::move(next));
    }

    void beginCommit()
    {
        State next = this->state();
        next.isCommitLoading = true;
        next.error.reset();
        this->setState(std::move(next));
    }

    void commitDone()
    {
        State next = this->state();
        next.isCommitLoading = false;
        this->setState(std::move(next));
    }

    // Lowers `loading`, keeps the failure's message and passes the failure on.
    [[noreturn]] void fail(bool State::*loading, std::exception_ptr failure)
    {
        State next = this->state();
        next.*loading = false;
        next.error = apiFailureMessage(failure);
        this->setState(std::move(next));
        std::rethrow_exception(failure);
    }

    void decide(qint64 sourceSongId, BulkSongCopyResolutionInput resolution)
    {
        State next = this->state();
        next.resolutionsBySourceSongId.insert(sourceSongId, std::move(resolution));
        next.error.reset();
        this->setState(std::move(next));
    }

    void decideNewCopy(qint64 sourceSongId)
    {
        decide(sourceSongId, newCopyDecision(this->state(), sourceSongId));
    }

    void decideOverwrite(qint64 sourceSongId, qint64 overwriteSongId)
    {
        decide(sourceSongId, this->state()
                                 .resolutionOf(sourceSongId)
                                 .copyWith(SongCopyResolution::overwrite, overwriteSongId));
    }

    static BulkSongCopyResolutionInput newCopyDecision(const State &state, qint64 sourceSongId)
    {
        return state.resolutionOf(sourceSongId)
            .copyWith(SongCopyResolution::newCopy, std::nullopt, true);
    }
};

} // namespace melodeck
