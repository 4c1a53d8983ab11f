#pragma once

#include "features/library/library_view_host.h"
#include "models/api/organization_response.h"
#include "models/api/song_response.h"
#include "models/api/songbook_response.h"
#include "registry/async_value.h"
#include "registry/subscription.h"

#include <QCoroTask>
#include <QQmlParserStatus>
#include <QVariantList>

#include <optional>
#include <vector>

namespace melodeck {

// The songbooks that may take the songs: of their own library, not the one they are shown
// from, and for an organisation only where the user may edit songbooks.
QList<SongbookResponse>
moveSongsCandidates(const QList<SongbookResponse> &songbooks,
                    const QList<OrganizationResponse> &editableOrganizations,
                    std::optional<qint64> library, std::optional<qint64> currentSongbookId);

// The add-to-songbook picker's state: which songbooks it offers, the choice and the save,
// which adds only the songs the songbook does not hold yet, one after the other.
class MoveSongsDialogState : public LibraryViewHost, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariantList songIds READ songIds WRITE setSongIds NOTIFY inputChanged)
    Q_PROPERTY(QVariant currentSongbookId READ currentSongbookId WRITE setCurrentSongbookId NOTIFY
                   inputChanged)
    Q_PROPERTY(QVariant compatibleOrganizationId READ compatibleOrganizationId WRITE
                   setCompatibleOrganizationId NOTIFY inputChanged)
    Q_PROPERTY(bool hasKnownCompatibleOrganizationId READ hasKnownCompatibleOrganizationId WRITE
                   setHasKnownCompatibleOrganizationId NOTIFY inputChanged)
    // "loading", "error" or "ready".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    // Rows of { id, name, coverColor, coverIcon, coverImageUrl }.
    Q_PROPERTY(QVariantList candidates READ candidates NOTIFY changed)
    Q_PROPERTY(QVariant selectedSongbookId READ selectedSongbookId NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
public:
    explicit MoveSongsDialogState(QObject *parent = nullptr);

    QVariantList songIds() const;
    void setSongIds(const QVariantList &ids);
    QVariant currentSongbookId() const;
    void setCurrentSongbookId(const QVariant &id);
    QVariant compatibleOrganizationId() const;
    void setCompatibleOrganizationId(const QVariant &id);
    bool hasKnownCompatibleOrganizationId() const { return m_hasKnownLibrary; }
    void setHasKnownCompatibleOrganizationId(bool known);

    QString status() const { return m_status; }
    QVariantList candidates() const;
    QVariant selectedSongbookId() const;
    bool isSaving() const { return m_isSaving; }

    Q_INVOKABLE void select(qint64 songbookId);
    Q_INVOKABLE void save() { runSave(); }
    QCoro::Task<> runSave();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void inputChanged();
    void changed();
    // The dialog closes with this value.
    void closeRequested(const QVariant &result);

private:
    void watch();
    void rebuild();

    QList<qint64> m_songIds;
    std::optional<qint64> m_currentSongbookId;
    std::optional<qint64> m_compatibleOrganizationId;
    bool m_hasKnownLibrary = false;
    bool m_complete = false;

    std::vector<Subscription> m_subscriptions;
    QString m_status = QStringLiteral("loading");
    QList<SongbookResponse> m_candidates;
    std::optional<qint64> m_selected;
    bool m_isSaving = false;
};

} // namespace melodeck
