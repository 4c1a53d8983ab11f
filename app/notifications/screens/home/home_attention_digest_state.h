#pragma once

#include "components/screen_state.h"
#include "registry/provider_container.h"
#include "registry/subscription.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <map>

#include <memory>
#include <vector>

namespace melodeck {

class CoalescedCall;
struct ImportIssueContent;

// The homes' attention digest: from what the home hands it (unread chats, the attention
// notifications, the live sessions, pending invitations) and what it reads itself (the
// offered update, the home's announcements, the running import, its review batches and each
// import issue's details), the cards in their order, each a map with its `key` and `kind`
// ("update", "announcements", "importActivity", "chat", "live", "notification",
// "invitations") and the texts its card shows.
class HomeAttentionDigestState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int unreadChatCount MEMBER m_unreadChatCount NOTIFY inputsChanged)
    // Each a QVariant holding the notifications area's record.
    Q_PROPERTY(QVariantList notifications MEMBER m_notifications NOTIFY inputsChanged)
    // Each { setlistId, sessionId, setlistTitle }.
    Q_PROPERTY(QVariantList liveSessions MEMBER m_liveSessions NOTIFY inputsChanged)
    Q_PROPERTY(int pendingInvitationCount MEMBER m_pendingInvitationCount NOTIFY inputsChanged)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
    // The import issue card of the import screens; empty: the digest's own.
    Q_PROPERTY(QUrl importIssueCard READ importIssueCard NOTIFY cardsChanged)
public:
    explicit HomeAttentionDigestState(QObject *parent = nullptr);
    ~HomeAttentionDigestState() override;

    QVariantList cards() const { return m_cards; }
    QUrl importIssueCard() const { return m_importIssueCard; }

Q_SIGNALS:
    void inputsChanged();
    void cardsChanged();

private:
    void attached() override;
    void languageSwitched() override { m_recompute->request(); }
    void update();
    QVariantMap notificationCard(const QVariant &value, const QSet<qint64> &reviewImportIds);
    ImportIssueContent contentOf(qint64 importId);
    // Listens to the details of exactly these imports (which starts their loading).
    void followImports(const QSet<qint64> &importIds);

    std::map<qint64, Subscription> m_importContents;
    std::unique_ptr<CoalescedCall> m_recompute;
    int m_unreadChatCount = 0;
    QVariantList m_notifications;
    QVariantList m_liveSessions;
    int m_pendingInvitationCount = 0;
    QVariantList m_cards;
    QUrl m_importIssueCard;
};

} // namespace melodeck
