#pragma once

#include "components/screen_state.h"
#include "models/api/invitation_response.h"
#include "registry/provider_container.h"

#include <QCoroSignal>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace melodeck {

// Completed once an accepted invitation's card has finished leaving the list.
class InvitationExit : public QObject
{
    Q_OBJECT
public:
    bool isComplete() const { return m_complete; }
    void complete();
    QCoro::Task<void> wait();

Q_SIGNALS:
    void completed();

private:
    bool m_complete = false;
};

// The account's organisations section: the invitations addressed to the user, with accept,
// decline and clear, above the organisations the user owns or belongs to. An accepted
// invitation's organisation is held back until its card has left the list.
class ProfileOrganizationsState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // False while the content is hidden (another tab, muted animations): accepts then do
    // not wait for a leave animation that cannot run.
    Q_PROPERTY(bool contentShown READ contentShown WRITE setContentShown NOTIFY changed)
    Q_PROPERTY(QVariantList invitations READ invitations NOTIFY changed)
    Q_PROPERTY(bool invitationsLoaded READ invitationsLoaded NOTIFY changed)
    Q_PROPERTY(QString invitationsError READ invitationsError NOTIFY changed)
    Q_PROPERTY(QString organizationsBody READ organizationsBody NOTIFY changed)
    Q_PROPERTY(QString organizationsError READ organizationsError NOTIFY changed)
    Q_PROPERTY(QVariantList organizations READ organizations NOTIFY changed)
    Q_PROPERTY(QVariantList ownedOrganizations READ ownedOrganizations NOTIFY changed)
    Q_PROPERTY(QVariantList otherOrganizations READ otherOrganizations NOTIFY changed)
    Q_PROPERTY(qint64 currentUserId READ currentUserId NOTIFY changed)
    // The invitation to scroll into view once (-1 for none).
    Q_PROPERTY(qint64 invitationTargetId READ invitationTargetId WRITE setInvitationTargetId NOTIFY
                   invitationTargetIdChanged)
public:
    explicit ProfileOrganizationsState(QObject *parent = nullptr) : ScreenState(parent) {}
    ~ProfileOrganizationsState() override;

    bool contentShown() const { return m_contentShown; }
    void setContentShown(bool shown);
    QVariantList invitations() const { return m_invitations; }
    bool invitationsLoaded() const { return m_invitationsLoaded; }
    QString invitationsError() const { return m_invitationsError; }
    // "loading", "error" or "list".
    QString organizationsBody() const { return m_organizationsBody; }
    QString organizationsError() const { return m_organizationsError; }
    QVariantList organizations() const { return m_organizations; }
    QVariantList ownedOrganizations() const;
    QVariantList otherOrganizations() const;
    // -1 while the signed-in user is not known.
    qint64 currentUserId() const { return m_currentUserId; }
    qint64 invitationTargetId() const { return m_invitationTargetId; }
    void setInvitationTargetId(qint64 id);

    Q_INVOKABLE bool isProcessing(qint64 invitationId) const;
    Q_INVOKABLE void acceptInvitation(qint64 invitationId);
    // Marks the invitation as declining while the confirmation is open; false when it is
    // already being handled. `finishDecline` ends what `beginDecline` started.
    Q_INVOKABLE bool beginDecline(qint64 invitationId);
    Q_INVOKABLE void finishDecline(qint64 invitationId, bool confirmed);
    Q_INVOKABLE void clearInvitation(qint64 invitationId);
    // The card's leave animation has run to its end.
    Q_INVOKABLE void finishInvitationExit(qint64 invitationId);
    Q_INVOKABLE void refresh();
    // Whether the card of `invitationId`, built just now, is to be scrolled into view: it is
    // the target and was not scheduled already. Marks it scheduled.
    Q_INVOKABLE bool beginReveal(qint64 invitationId);
    // A scheduled reveal could not run (the card or the content went away or is hidden): a
    // later build of the card tries again.
    Q_INVOKABLE void revealMissed(qint64 invitationId);

    QCoro::Task<void> accept(qint64 invitationId);
    QCoro::Task<void> decline(qint64 invitationId);

Q_SIGNALS:
    void changed();
    void refreshed();
    void invitationTargetIdChanged();

private:
    void attached() override;
    void update();
    std::optional<InvitationResponse> invitation(qint64 id) const;
    std::shared_ptr<InvitationExit> waitForExit(qint64 invitationId);

    bool m_contentShown = true;
    bool m_destroying = false;
    QHash<qint64, std::pair<std::shared_ptr<InvitationExit>, qint64>> m_exiting;
    QSet<qint64> m_declining;
    QVariantList m_invitations;
    bool m_invitationsLoaded = false;
    QString m_invitationsError;
    QString m_organizationsBody = QStringLiteral("loading");
    QString m_organizationsError;
    QVariantList m_organizations;
    qint64 m_currentUserId = -1;
    qint64 m_invitationTargetId = -1;
    std::optional<qint64> m_lastRevealedInvitationId;
};

// The accept flow; reads its services from `container` up front so that it ends even when
// the content goes away. Ends silently when the signed-in user changes meanwhile.
QCoro::Task<void>
acceptOrganizationInvite(QPointer<ProviderContainer> container, InvitationResponse invitation,
                         std::function<std::shared_ptr<InvitationExit>()> waitForExit);

} // namespace melodeck
