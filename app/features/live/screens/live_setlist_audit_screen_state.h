#pragma once

#include "components/screen_state.h"
#include "registry/subscription.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace melodeck {

class LiveSessionAuditEntry;
class ProviderContainer;
enum class LiveAuditIconGroup;

// The glyph group's name as the screen reads it ("sessionStarted", ..., "generic").
QString liveAuditIconGroupName(LiveAuditIconGroup group);
// An entry as its tile reads it: { id, label, iconGroup, metaLine, summary }.
QVariantMap liveAuditEntryView(const LiveSessionAuditEntry &entry);

// What the session log screen shows of `liveSetlistAuditProvider(setlistId)`: "loading",
// "error" (with its message), "empty" or "entries". Asks to close when the user loses access
// to the set list.
class LiveSetlistAuditScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 setlistId READ setlistId WRITE setSetlistId NOTIFY setlistIdChanged)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(QVariantList entries READ entries NOTIFY changed)
public:
    explicit LiveSetlistAuditScreenState(QObject *parent = nullptr);
    ~LiveSetlistAuditScreenState() override;

    qint64 setlistId() const { return m_setlistId; }
    void setSetlistId(qint64 setlistId);
    QString status() const { return m_status; }
    QString errorMessage() const { return m_errorMessage; }
    QVariantList entries() const { return m_entries; }

    // Fetches the log again; `refreshed` follows once the new value is in.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void setlistIdChanged();
    void changed();
    void refreshed();
    void closeRequested();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    void follow();
    void recompute();

    std::vector<Subscription> m_subscriptions;
    qint64 m_setlistId = 0;
    bool m_completed = false;
    bool m_refreshing = false;
    QString m_status = QStringLiteral("loading");
    QString m_errorMessage;
    QVariantList m_entries;
};

} // namespace melodeck
