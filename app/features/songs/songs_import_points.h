#pragma once

#include "registry/subscription.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

class ProviderContainer;

// What the songs screens show of the song import: its activity card, and while an import is
// under review the banner and that import's songs in place of the song list; marking a song
// reviewed from a row's badge or after it was edited.
class SongsImportPoints : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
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

    void classBegin() override {}
    void componentComplete() override;
    void start(ProviderContainer &container);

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
    QPointer<ProviderContainer> m_container;
    bool m_started = false;
    Subscription m_review;
};

} // namespace melodeck
