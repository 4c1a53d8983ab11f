#pragma once

#include "admin_announcement_dialog_host.h"
#include "async/clock_timer.h"
#include "features/admin/domain/admin_announcement_records.h"
#include "registry/subscription.h"

#include <QDateTime>
#include <QMetaObject>
#include <QVariantMap>

#include <memory>

namespace melodeck {

// The background jobs of one announcement (its translation and the push of a test) as chips,
// followed by polling while one runs: 2 s after each answer, for at most 120 s since the
// announcement was shown or the admin last asked, only while the view is visible, the
// application in the foreground and the owner allows requests; the first failure stops it.
// Every newer copy fetched is reported to the owner.
class AdminAnnouncementJobStatusState : public AdminAnnouncementDialogHost
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant announcement READ announcement WRITE setAnnouncement NOTIFY inputsChanged)
    Q_PROPERTY(bool allowRequests READ allowRequests WRITE setAllowRequests NOTIFY inputsChanged)
    // The view is visible (its route and tab shown).
    Q_PROPERTY(bool tickersEnabled READ tickersEnabled WRITE setTickersEnabled NOTIFY inputsChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // {key, label, tone ("done", "failed", "pending"), candidates}, or empty.
    Q_PROPERTY(QVariantMap translationChip READ translationChip NOTIFY changed)
    Q_PROPERTY(QVariantMap testChip READ testChip NOTIFY changed)
    Q_PROPERTY(bool showRetry READ showRetry NOTIFY changed)
    Q_PROPERTY(bool buttonsEnabled READ buttonsEnabled NOTIFY changed)
    Q_PROPERTY(bool hasTestPush READ hasTestPush NOTIFY changed)
    Q_PROPERTY(bool detailsOpen READ detailsOpen NOTIFY changed)
    Q_PROPERTY(QString detailsText READ detailsText NOTIFY changed)
    Q_PROPERTY(QString detailsNote READ detailsNote NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(bool paused READ paused NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
public:
    static constexpr Milliseconds kPollDelay{2000};
    static constexpr Milliseconds kPollWindow{120'000};

    explicit AdminAnnouncementJobStatusState(QObject *parent = nullptr);
    ~AdminAnnouncementJobStatusState() override;

    QVariant announcement() const { return m_announcement; }
    void setAnnouncement(const QVariant &announcement);
    bool allowRequests() const { return m_allowRequests; }
    void setAllowRequests(bool allow);
    bool tickersEnabled() const { return m_tickersEnabled; }
    void setTickersEnabled(bool enabled);

    bool shown() const;
    QVariantMap translationChip() const;
    QVariantMap testChip() const;
    bool showRetry() const;
    bool buttonsEnabled() const { return m_allowRequests && !m_loading; }
    bool hasTestPush() const { return testPush().has_value(); }
    bool detailsOpen() const { return m_detailsOpen; }
    QString detailsText() const;
    QString detailsNote() const;
    QString note() const;
    bool paused() const { return m_paused; }
    bool failed() const { return m_failed; }
    bool loading() const { return m_loading; }
    const std::optional<AdminAnnouncement> &item() const { return m_item; }

    bool canRequest() const;
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void retryTranslation();
    Q_INVOKABLE void toggleDetails();

    QCoro::Task<> request(bool manual, bool translate);

Q_SIGNALS:
    void inputsChanged();
    void changed();
    // A newer copy of the announcement, as a card map.
    void reported(const QVariant &announcement);

protected:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }

private:
    void reset();
    void schedule();
    void tick();
    void adminSeen();
    std::optional<AdminAnnouncementTestPush> testPush() const;
    QDateTime now() const;

    QVariant m_announcement;
    quint64 m_serial = 0;
    bool m_allowRequests = true;
    bool m_tickersEnabled = true;
    bool m_inForeground = true;
    std::optional<qint64> m_adminId;
    std::optional<AdminAnnouncement> m_item;
    QDateTime m_pollUntil;
    std::unique_ptr<ClockTimer> m_timer;
    int m_generation = 0;
    bool m_loading = false;
    bool m_paused = false;
    bool m_failed = false;
    QString m_errorText;
    bool m_detailsOpen = false;
    Subscription m_adminSubscription;
    QMetaObject::Connection m_lifecycle;
};

} // namespace melodeck
