#pragma once

#include "components/screen_state.h"
#include "models/api/organization_response.h"
#include "models/api/setlist_response.h"
#include "models/api/user_response.h"
#include "models/api/venue_response.h"
#include "registry/provider_container.h"
#include "registry/subscription.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace melodeck {

class ClockTimer;

// What a set-list tile and the summary card show of one set list: ownership, type, title, date
// and time, song count, venue, participants and the live flag, and the tile's Join action.
// It follows the song count, the organisations, the venue and the signed-in user.
class SetlistTileState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant setlist READ setlist WRITE setSetlist NOTIFY setlistChanged)
    Q_PROPERTY(bool isPast MEMBER m_isPast NOTIFY changed)
    Q_PROPERTY(bool isSelectionMode MEMBER m_isSelectionMode NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString typeLabel READ typeLabel NOTIFY changed)
    Q_PROPERTY(bool hasDate READ hasDate NOTIFY changed)
    Q_PROPERTY(QString monthText READ monthText NOTIFY changed)
    Q_PROPERTY(QString dayText READ dayText NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    Q_PROPERTY(QString songCountText READ songCountText NOTIFY changed)
    Q_PROPERTY(QString venueName READ venueName NOTIFY changed)
    Q_PROPERTY(bool isOrganizationSet READ isOrganizationSet NOTIFY changed)
    Q_PROPERTY(QString ownershipName READ ownershipName NOTIFY changed)
    Q_PROPERTY(QString ownershipInitial READ ownershipInitial NOTIFY changed)
    Q_PROPERTY(QString ownershipImageUrl READ ownershipImageUrl NOTIFY changed)
    Q_PROPERTY(QString organizationListName READ organizationListName NOTIFY changed)
    Q_PROPERTY(QVariantList participants READ participants NOTIFY changed)
    Q_PROPERTY(QVariantList cardParticipants READ cardParticipants NOTIFY changed)
    Q_PROPERTY(int overflowCount READ overflowCount NOTIFY changed)
    Q_PROPERTY(QVariant joiningUserId READ joiningUserId NOTIFY changed)
    Q_PROPERTY(int joinGeneration READ joinGeneration NOTIFY changed)
    Q_PROPERTY(bool canJoin READ canJoin NOTIFY changed)
    Q_PROPERTY(bool isJoining READ isJoining NOTIFY changed)
    Q_PROPERTY(bool hasActiveSession READ hasActiveSession NOTIFY changed)
    Q_PROPERTY(QUrl liveBadge READ liveBadge NOTIFY changed)
public:
    static constexpr int kJoinMarkMs = 550;

    explicit SetlistTileState(QObject *parent = nullptr);
    ~SetlistTileState() override;

    QVariant setlist() const;
    void setSetlist(const QVariant &setlist);
    QString title() const;
    QString typeLabel() const;
    bool hasDate() const;
    QString monthText() const;
    QString dayText() const;
    // Empty for a set without a time of day.
    QString timeText() const;
    QString songCountText() const;
    QString venueName() const;
    bool isOrganizationSet() const;
    // The organisation's name, or "Personal" when it is not among the accessible ones.
    QString ownershipName() const;
    QString ownershipInitial() const;
    QString ownershipImageUrl() const;
    // The card's organisation line: the name in the organisation list, else empty.
    QString organizationListName() const;
    QVariantList participants() const;
    // The first four, in the set's own order.
    QVariantList cardParticipants() const;
    int overflowCount() const;
    QVariant joiningUserId() const;
    int joinGeneration() const { return m_joinGeneration; }
    bool canJoin() const;
    bool isJoining() const { return m_joining; }
    bool hasActiveSession() const;
    QUrl liveBadge() const;

    // The Join button: joins through the collection, then reloads the set's row.
    Q_INVOKABLE void join();

Q_SIGNALS:
    void setlistChanged();
    void changed();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    static QCoro::Task<void> runJoin(QPointer<SetlistTileState> tile,
                                     QPointer<ProviderContainer> container, qint64 setlistId);
    void follow();
    void reread();
    void noteParticipants(const QList<ParticipantResponse> &before);
    std::optional<qint64> currentUserId() const;

    std::vector<Subscription> m_setlistSubscriptions;
    std::optional<SetlistResponse> m_setlist;
    bool m_isPast = false;
    bool m_isSelectionMode = false;
    qint64 m_songCount = 0;
    std::optional<VenueResponse> m_venue;
    QList<OrganizationResponse> m_accessible;
    QList<OrganizationResponse> m_organizations;
    std::optional<UserResponse> m_user;
    std::optional<qint64> m_joiningUserId;
    int m_joinGeneration = 0;
    bool m_joining = false;
    std::unique_ptr<ClockTimer> m_joinMark;
};

} // namespace melodeck
