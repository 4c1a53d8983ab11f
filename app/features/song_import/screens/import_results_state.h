#pragma once

#include "components/screen_state.h"
#include "features/song_import/domain/song_import_item.h"
#include "features/song_import/screens/import_result_card_host.h"
#include "models/api/song_response.h"

#include <QHash>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

class ProviderContainer;

// The results of one import: its songs loaded once, each with its result, split into those
// that await review and those that are ready; opening makes the import the active review.
class ImportResultsState : public ScreenState, public ImportResultCardHost
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 importId MEMBER m_importId NOTIFY inputsChanged)
    Q_PROPERTY(QString importName MEMBER m_importName NOTIFY inputsChanged)
    Q_PROPERTY(qint64 notificationId MEMBER m_notificationId NOTIFY inputsChanged)
    // "loading", "error" or "loaded".
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    // "all", "pending" or "ready".
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY changed)
    Q_PROPERTY(int allCount READ allCount NOTIFY changed)
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY changed)
    Q_PROPERTY(int readyCount READ readyCount NOTIFY changed)
    // The filtered songs: id and songId (the song's), song, result (null without one), badgeType,
    // initiallyExpanded and needsReview.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)

public:
    explicit ImportResultsState(QObject *parent = nullptr);
    ~ImportResultsState() override;

    QString phase() const;
    QString errorMessage() const { return m_errorMessage; }
    QString filter() const { return m_filter; }
    void setFilter(const QString &filter);
    int allCount() const { return static_cast<int>(m_songs ? m_songs->size() : 0); }
    int pendingCount() const;
    int readyCount() const { return allCount() - pendingCount(); }
    QVariantList cards() const;

    bool songNeedsReview(const SongResponse &song) const;
    const std::optional<QList<SongResponse>> &songs() const { return m_songs; }

    void openCardSong(qint64 songId, bool neededReview) override;
    QCoro::Task<> markCardReviewed(qint64 songId) override;
    QCoro::Task<> cardSongEdited(qint64 songId, bool neededReview) override;

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    QCoro::Task<> load();
    void reconcileMissingSongs(const QSet<qint64> &missing);

    qint64 m_importId = 0;
    QString m_importName;
    qint64 m_notificationId = 0;
    std::optional<QList<SongResponse>> m_songs;
    QHash<qint64, SongImportResultItem> m_results;
    bool m_failed = false;
    QString m_errorMessage;
    QString m_filter = QStringLiteral("all");
};

} // namespace melodeck
