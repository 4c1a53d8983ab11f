#pragma once

#include "features/library/library_view_host.h"
#include "features/library/song_conflict_review.h"

#include <QVariantList>

namespace melodeck {

// The conflict review of a view that saves songs: the view's state holder passes it to
// saveSongWithConflictReview; SongConflictReview.qml opens the dialog for each conflict.
class SongConflictReviewer : public LibraryViewHost, public SongConflictReviewPresenter
{
    Q_OBJECT
    QML_ELEMENT
public:
    using LibraryViewHost::LibraryViewHost;

    bool callerShown() const override { return shown(); }
    // True when the dialog closed with true (overwrite).
    QCoro::Task<bool> review(QList<SongConflictDifference> differences) override;

    // Each difference as the dialog shows it: field, label, current and draft texts.
    static QVariantList differencesForView(const QList<SongConflictDifference> &differences);
};

} // namespace melodeck
