#pragma once

#include <QCoroTask>

namespace melodeck {

// What a screen that lists result cards does for them: opens a song its own way, marks it
// reviewed and hears of its edits. Without a host a card opens and edits the song itself.
class ImportResultCardHost
{
public:
    virtual ~ImportResultCardHost() = default;
    virtual void openCardSong(qint64 songId, bool neededReview) = 0;
    virtual QCoro::Task<> markCardReviewed(qint64 songId) = 0;
    virtual QCoro::Task<> cardSongEdited(qint64 songId, bool neededReview) = 0;
};

} // namespace melodeck
