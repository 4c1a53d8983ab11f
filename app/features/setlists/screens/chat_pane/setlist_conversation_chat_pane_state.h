#pragma once

#include "async/clock_timer.h"
#include "components/screen_state.h"
#include "features/setlists/ports/setlist_chat_pane_port.h"
#include "models/api/setlist_response.h"
#include "models/api/user_response.h"
#include "registry/subscription.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace melodeck {

class ProviderContainer;

// One set list's conversation as a pane: found among what the chat holds or resolved through
// the service, opened only 340 ms after the pane became active (a shorter visit asks nothing
// and marks nothing read), and closed once, after the frame, when the user's access goes.
class SetlistConversationChatPaneState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // A SetlistResponse (or a detail); its id is the pane's identity.
    Q_PROPERTY(QVariant setlist READ setlist WRITE setSetlist NOTIFY changed)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY changed)
    Q_PROPERTY(qint64 setlistId READ setlistId NOTIFY changed)
    // Undefined for a personal set.
    Q_PROPERTY(QVariant organizationId READ organizationId NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    // The conversation view's target, or undefined while none is known.
    Q_PROPERTY(QVariant target READ target NOTIFY changed)
    Q_PROPERTY(QString targetKey READ targetKey NOTIFY changed)
    Q_PROPERTY(bool hasAccess READ hasAccess NOTIFY changed)
    Q_PROPERTY(bool opened READ opened NOTIFY changed)
    Q_PROPERTY(bool interactive READ interactive NOTIFY changed)
    Q_PROPERTY(bool resolving READ resolving NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    // "conversation", "resolving", "failed" or "unavailable".
    Q_PROPERTY(QString bodyKind READ bodyKind NOTIFY changed)
    Q_PROPERTY(bool informationShown READ informationShown NOTIFY changed)
    Q_PROPERTY(QUrl conversationPanel READ conversationPanel NOTIFY changed)
    Q_PROPERTY(QUrl infoPane READ infoPane NOTIFY changed)
    Q_PROPERTY(QUrl infoButtonAvatar READ infoButtonAvatar NOTIFY changed)
public:
    static constexpr int kOpenDelayMs = 340;

    explicit SetlistConversationChatPaneState(QObject *parent = nullptr);

    QVariant setlist() const;
    void setSetlist(const QVariant &setlist);
    bool active() const { return m_active; }
    void setActive(bool active);
    qint64 setlistId() const { return m_setlist ? m_setlist->id() : -1; }
    QVariant organizationId() const;
    QString title() const;
    QString subtitle() const;
    QVariant target() const;
    QString targetKey() const;
    bool hasAccess() const;
    bool opened() const { return m_opened; }
    bool interactive() const;
    bool resolving() const { return m_resolving; }
    QString errorMessage() const { return m_errorMessage; }
    QString bodyKind() const;
    bool informationShown() const { return m_informationShown; }
    QUrl conversationPanel() const;
    QUrl infoPane() const;
    QUrl infoButtonAvatar() const;

    // Also the failed state's retry.
    Q_INVOKABLE void resolve();
    Q_INVOKABLE void showInformation();
    Q_INVOKABLE void hideInformation();

Q_SIGNALS:
    void changed();
    // Access is gone while the pane is active: its host closes it (asked once per loss).
    void accessRevoked();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    void follow();
    void update();
    void scheduleOpen();
    // At a given moment, outside a build: a revoked set, or not open for the user.
    bool accessNow() const;
    std::optional<SetlistConversation> conversation() const;
    std::optional<UserResponse> currentUser() const;
    void reset();

    static QCoro::Task<void> runResolve(QPointer<SetlistConversationChatPaneState> self,
                                        ScreenState::AliveGuard alive,
                                        QPointer<ProviderContainer> container, qint64 setlistId);

    std::vector<Subscription> m_subscriptions;
    std::unique_ptr<ClockTimer> m_openTimer;
    std::optional<SetlistResponse> m_setlist;
    bool m_completed = false;
    bool m_active = false;
    bool m_informationShown = false;
    bool m_opened = false;
    bool m_resolving = false;
    bool m_resolutionScheduled = false;
    QString m_errorMessage;
    bool m_closeScheduled = false;
};

} // namespace melodeck
