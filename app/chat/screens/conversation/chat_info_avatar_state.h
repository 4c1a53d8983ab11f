#pragma once

#include "async/coalesced_call.h"
#include "components/screen_state.h"
#include "registry/subscription.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace melodeck {

class ProviderContainer;

// What a conversation's avatar shows, by kind: the peer's names and photo (names from the
// title without a peer), the organisation's image or initial, or the set's month and day
// (from its detail when loaded, else from the list).
class ChatInfoAvatarState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed)
    Q_PROPERTY(QVariant setlistId READ setlistId WRITE setSetlistId NOTIFY changed)
    Q_PROPERTY(QVariant organizationId READ organizationId WRITE setOrganizationId NOTIFY changed)
    Q_PROPERTY(QVariantMap peer READ peer WRITE setPeer NOTIFY changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    // { kind "dm" | "org" | "set", firstName, lastName, photoUrl, theme, initial, imageUrl,
    // month, day }
    Q_PROPERTY(QVariantMap avatar READ avatar NOTIFY changed)
public:
    explicit ChatInfoAvatarState(QObject *parent = nullptr);

    QString kind() const { return m_kind; }
    void setKind(const QString &kind);
    QVariant setlistId() const { return m_setlistId; }
    void setSetlistId(const QVariant &id);
    QVariant organizationId() const { return m_organizationId; }
    void setOrganizationId(const QVariant &id);
    QVariantMap peer() const { return m_peer; }
    void setPeer(const QVariantMap &peer);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QVariantMap avatar() const;

Q_SIGNALS:
    void changed();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    void follow();

    QString m_kind;
    QVariant m_setlistId;
    QVariant m_organizationId;
    QVariantMap m_peer;
    QString m_title;
    // The getters read the registry lazily: a read that rebuilds a provider must not tell the
    // view of a change while it evaluates a binding.
    CoalescedCall m_changedLater{this, [this] { Q_EMIT changed(); }};
    std::vector<Subscription> m_subscriptions;
};

} // namespace melodeck
