#pragma once

#include "components/screen_state.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// What the songs screens show of the song import: its activity card, and while an import is
// under review the banner and that import's songs in place of the song list; marking a song
// reviewed from a row's badge or after it was edited.
class SongsImportPoints : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // Empty while the import is not part of the program: nothing takes room.
    Q_PROPERTY(QUrl activityCard READ activityCard NOTIFY changed)
    Q_PROPERTY(QUrl reviewBanner READ reviewBanner NOTIFY changed)
    Q_PROPERTY(bool historyAvailable READ historyAvailable NOTIFY changed)
    Q_PROPERTY(bool hasActiveReview READ hasActiveReview NOTIFY changed)
    Q_PROPERTY(QString activeReviewName READ activeReviewName NOTIFY changed)
    // The songs of the import under review (the songs screens list them with their rows).
    Q_PROPERTY(int reviewSongCount READ reviewSongCount NOTIFY changed)
    Q_PROPERTY(QUrl resultsScreen READ resultsScreen NOTIFY changed)

public:
    explicit SongsImportPoints(QObject *parent = nullptr);
    ~SongsImportPoints() override;

    QUrl activityCard() const;
    QUrl reviewBanner() const;
    QUrl resultsScreen() const;
    bool historyAvailable() const;
    bool hasActiveReview() const;
    QString activeReviewName() const;
    int reviewSongCount() const;

    Q_INVOKABLE void closeReview();
    // The import history as a page of its own.
    Q_INVOKABLE void openHistory();
    // A review badge's tap: the service is asked first, and a song it still flags says so.
    Q_INVOKABLE void markReviewed(qint64 songId);
    // A song edited and saved from the list: marked reviewed without the pending report.
    Q_INVOKABLE void songEdited(qint64 songId);

Q_SIGNALS:
    void changed();

private:
    void attached() override;
};

} // namespace melodeck
