#pragma once

#include "async/clock_timer.h"
#include "async/shared_run.h"
#include "features/app_updates/domain/app_update.h"
#include "registry/notifier.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QDateTime>
#include <QVariant>

#include <memory>
#include <optional>

namespace melodeck {

// The one state holder of app updates: throttled checks against the update source, the
// newest offer, and the user's skip and postponement, kept under "app_updates.v1".
class AppUpdateNotifier : public Notifier<AppUpdateState>
{
    Q_OBJECT
    Q_PROPERTY(QString status READ statusName NOTIFY stateChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY stateChanged)
    Q_PROPERTY(bool isOpening READ isOpening NOTIFY stateChanged)
    Q_PROPERTY(QVariant update READ updateValue NOTIFY stateChanged)
    Q_PROPERTY(
        bool appStoreInstallationRequired READ appStoreInstallationRequired NOTIFY stateChanged)

public:
    static constexpr auto successThrottle = std::chrono::hours(6);
    static constexpr auto attemptThrottle = std::chrono::minutes(15);
    static constexpr auto checkLimit = std::chrono::seconds(12);
    static constexpr auto postponement = std::chrono::hours(24);

    explicit AppUpdateNotifier(Ref &ref);

    // Never fails. Joins the check in flight; completes at once where updates cannot run.
    QCoro::Task<> check(bool force = false);
    // True when the choice was saved.
    QCoro::Task<bool> skip(AppUpdate update);
    QCoro::Task<bool> later(AppUpdate update);
    // True when the update was handed over to the installer or the store page.
    QCoro::Task<bool> openUpdate(AppUpdate update);

    QString statusName() const { return appUpdateStatusName(state().status); }
    bool visible() const { return state().visible; }
    bool isOpening() const { return state().isOpening; }
    // The offer as a map (platform, version, build, id), or null.
    QVariant updateValue() const;
    bool appStoreInstallationRequired() const;

private:
    QCoro::Task<> runCheck(bool force);
    QCoro::Task<bool> choose(AppUpdate update, bool skipIt);
    void restore(const AppVersionInfo &installed);
    bool save();
    void publishOffer(std::optional<AppUpdate> offer, AppUpdateStatus status,
                      std::optional<bool> opening = std::nullopt,
                      std::optional<AppUpdateUnavailableReason> reason = std::nullopt);
    void republish() { publishOffer(state().update, state().status); }
    bool isSnoozed(const std::optional<AppUpdate> &offer);

    AppUpdatePlatform m_platform;
    std::shared_ptr<SharedRun> m_pending;
    ClockTimer m_snoozeTimer;
    bool m_restored = false;
    std::optional<AppVersionInfo> m_installed;
    std::optional<QDateTime> m_checkedAt;
    std::optional<QDateTime> m_lastAttempt;
    std::optional<QString> m_skipped;
    std::optional<QString> m_snoozed;
    std::optional<QDateTime> m_snoozedUntil;
};

// An update as the screens read it: { platform, version, build, id }.
QVariantMap appUpdateVariant(const AppUpdate &update);

extern const NotifierProvider<AppUpdateNotifier> appUpdateProvider;
// The offer to show, or nothing (none on an unsupported platform).
extern const Provider<std::optional<AppUpdate>> visibleAppUpdateProvider;

} // namespace melodeck
