/*
 * Runs the update cycle: a check waits for the installed version, restores the stored choices
 * once, asks the source and publishes the outcome. State changes go through publishOffer, which
 * works out visibility from the skip and the snooze and sets the snooze timer anew. The user's
 * choices are saved before they take effect on screen, and openUpdate runs the installer or falls
 * back to opening a page. A wait can outlast the notifier, so the long coroutines test an alive
 * guard before they touch members again.
 */
#include "features/app_updates/application/app_update_notifier.h"

#include "core/with_timeout.h"
#include "features/app_updates/application/app_install_notifier.h"
#include "features/app_updates/application/app_update_providers.h"
#include "features/app_updates/application/app_update_storage.h"
#include "features/app_updates/domain/app_update_errors.h"
#include "platform_providers.h"
#include "preferences/shared_preferences_provider.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAppUpdates, "melodeck.app_updates", QtInfoMsg)

using namespace Qt::StringLiterals;

namespace melodeck {

QVariantMap appUpdateVariant(const AppUpdate &update)
{
    // A missing version or build still gets its key, with a null value, so readers find the same
    // four keys for any update.
    return {{u"platform"_s, appUpdatePlatformName(update.platform)},
            {u"version"_s, update.version ? QVariant(*update.version) : QVariant()},
            {u"build"_s, update.build ? QVariant(*update.build) : QVariant()},
            {u"id"_s, update.id()}};
}

AppUpdateNotifier::AppUpdateNotifier(Ref &ref)
    : Notifier<AppUpdateState>(ref, {}), m_platform(ref.read(appUpdatePlatformProvider)),
      m_snoozeTimer(ref.clock())
{
    // An unsupported platform subscribes to nothing here; check and openUpdate return early for it
    // too.
    if (m_platform == AppUpdatePlatform::unsupported)
        return;
    ref.onDispose([this] { m_snoozeTimer.stop(); });
    // Creating the install state registers the channel's handler.
    ref.listen(appInstallProvider,
               [this](const std::optional<AppInstallState> &, const AppInstallState &next) {
                   // A report becomes an offer only with a positive build. It carries no version,
                   // so the offer is known by its build alone, and "idle" or "installing" reports
                   // leave the current offer as it is.
                   if (m_platform != AppUpdatePlatform::android || !next.build || *next.build <= 0)
                       return;
                   if (next.ready() || next.downloading())
                       publishOffer(AppUpdate{AppUpdatePlatform::android, std::nullopt, next.build},
                                    AppUpdateStatus::available);
               });
}

QVariant AppUpdateNotifier::updateValue() const
{
    return state().update ? QVariant(appUpdateVariant(*state().update)) : QVariant();
}

bool AppUpdateNotifier::appStoreInstallationRequired() const
{
    return state().unavailableReason == AppUpdateUnavailableReason::appStoreInstallationRequired;
}

QCoro::Task<> AppUpdateNotifier::check(bool force)
{
    // While the state says that an App Store installation is required, even a forced check ends
    // here.
    if (m_platform == AppUpdatePlatform::unsupported || appStoreInstallationRequired())
        co_return;
    if (!m_pending) {
        // The first caller starts the run. Callers that arrive while it is in flight join it, and
        // their own force value has no effect.
        m_pending = std::make_shared<SharedRun>();
        auto alive = aliveGuard();
        m_pending->start([this, force]() -> QCoro::Task<void> { return runCheck(force); },
                         [this, alive] {
                             // Dropping the run lets the next check start a new one. This can
                             // happen before start returns, which is why the member is copied and
                             // tested below; the copy also keeps the run alive while this caller
                             // waits.
                             if (alive)
                                 m_pending.reset();
                         });
    }
    const std::shared_ptr<SharedRun> pending = m_pending;
    if (!pending)
        co_return; // ended before it had to wait
    try {
        auto waiting = pending->wait();
        co_await waiting;
    } catch (...) {
        // runCheck handles its own failures.
    }
}

QCoro::Task<> AppUpdateNotifier::runCheck(bool force)
{
    auto alive = aliveGuard();
    try {
        auto version = ref().notifier(appVersionInfoProvider).future();
        const AppVersionInfo installed = co_await version;
        if (!alive)
            co_return;
        m_installed = installed;
        // Restoring needs the installed version, because a stored check time counts only for the
        // version that made it.
        if (!m_restored)
            restore(installed);
        if (m_platform == AppUpdatePlatform::android) {
            auto refreshing = ref().notifier(appInstallProvider).refreshPlayState();
            co_await refreshing;
            if (!alive)
                co_return;
        }
        // Applies the restored skip and snooze to the current offer even when a throttle ends the
        // run just below.
        republish();
        const QDateTime now = ref().clock().now();
        if (!force) {
            // An answer holds off unforced checks for 6 hours, an attempt for 15 minutes. After an
            // answer at 10:00, a check at 15:59 stops here and one at 16:00 goes on. The attempt
            // time is not stored, so a restart forgets it.
            if (m_checkedAt &&
                m_checkedAt->msecsTo(now) < std::chrono::milliseconds(successThrottle).count())
                co_return;
            if (m_lastAttempt &&
                m_lastAttempt->msecsTo(now) < std::chrono::milliseconds(attemptThrottle).count())
                co_return;
        }
        // Noted before the source is asked, so an attempt that fails or times out is throttled as
        // well.
        m_lastAttempt = now;
        publishOffer(state().update, AppUpdateStatus::checking);
        const std::shared_ptr<AppUpdateSource> source = ref().read(appUpdateSourceProvider);
        Clock &clock = ref().clock();
        auto checking = source->check(installed);
        auto limited = withTimeout(clock, checkLimit, std::move(checking));
        // Two levels of optional: the outer one is empty when the time limit passed, the inner one
        // when the source answered that there is no update.
        const std::optional<std::optional<AppUpdate>> result = co_await limited;
        if (!alive)
            co_return;
        if (!result)
            throw AppUpdateTimeoutError("No answer within 12 seconds");
        // Set only after an answer; a failed check leaves the earlier time in place.
        m_checkedAt = ref().clock().now();
        publishOffer(*result, *result ? AppUpdateStatus::available : AppUpdateStatus::upToDate);
        save();
    } catch (...) {
        if (!alive)
            co_return;
        const std::exception_ptr error = std::current_exception();
        // With a known reason the offer is withdrawn. Without one the last offer stays and can
        // remain visible, since visibility does not depend on the status.
        const auto reason = ref().read(appUpdateSourceProvider)->unavailableReasonFor(error);
        publishOffer(reason ? std::nullopt : state().update, AppUpdateStatus::unavailable,
                     std::nullopt, reason);
        qCDebug(lcAppUpdates).noquote() << u"[AppUpdates] Check unavailable ("_s +
                                               appUpdatePlatformName(m_platform) + u"): "_s +
                                               describeAppUpdateError(error);
    }
}

void AppUpdateNotifier::restore(const AppVersionInfo &installed)
{
    // Set before reading, so damaged text is not parsed again at every check.
    m_restored = true;
    const std::optional<QString> text =
        ref()
            .read(sharedPreferencesProvider)
            ->getString(QString::fromLatin1(kAppUpdatesPreferenceKey));
    if (!text)
        return;
    StoredAppUpdates stored;
    try {
        readStoredAppUpdates(*text, installed.combined(), stored);
    } catch (...) {
        // Fields read before the failure are kept, but the check time is dropped so that the
        // 6-hour throttle cannot hold back the next check.
        stored.checkedAt.reset();
    }
    m_skipped = stored.skipped;
    m_snoozed = stored.snoozed;
    m_snoozedUntil = stored.snoozedUntil;
    m_checkedAt = stored.checkedAt;
    try {
        // An offer saved before the program was updated may now be the installed version, so it
        // must still be newer to be shown.
        if (stored.update && stored.update->platform == m_platform &&
            stored.update->isNewerThan(installed))
            publishOffer(stored.update, AppUpdateStatus::available);
    } catch (...) {
        m_checkedAt.reset();
    }
}

bool AppUpdateNotifier::save()
{
    StoredAppUpdates stored{m_installed ? std::optional(m_installed->combined()) : std::nullopt,
                            m_checkedAt,
                            state().update,
                            m_skipped,
                            m_snoozed,
                            m_snoozedUntil};
    // A failure to encode or write becomes false, which choose uses to undo the user's choice.
    try {
        ref()
            .read(sharedPreferencesProvider)
            ->setString(QString::fromLatin1(kAppUpdatesPreferenceKey), stored.encode());
        return true;
    } catch (...) {
        return false;
    }
}

bool AppUpdateNotifier::isSnoozed(const std::optional<AppUpdate> &offer)
{
    // The snooze belongs to one id, so an offer with another id shows at once. The end time itself
    // no longer counts as snoozed, so a timer firing exactly then makes the offer visible.
    return offer && m_snoozed == offer->id() && m_snoozedUntil &&
           ref().clock().now() < *m_snoozedUntil;
}

void AppUpdateNotifier::publishOffer(std::optional<AppUpdate> offer, AppUpdateStatus status,
                                     std::optional<bool> opening,
                                     std::optional<AppUpdateUnavailableReason> reason)
{
    // The old timer belongs to the previous offer and must not fire for the new one.
    m_snoozeTimer.stop();
    const bool snoozed = isSnoozed(offer);
    AppUpdateState next;
    next.status = status;
    // Callers that leave out opening keep the current flag, so a check during openUpdate does not
    // clear it. Leaving out the reason does clear the reason.
    next.isOpening = opening.value_or(state().isOpening);
    next.unavailableReason = reason;
    next.visible = offer && m_skipped != offer->id() && !snoozed;
    next.update = std::move(offer);
    setState(std::move(next));
    if (snoozed) {
        // The timer covers what is left, not the full 24 hours: with 13 hours remaining after a
        // restart it runs 13 hours. The lower bound of zero covers the time passing between the
        // two clock reads.
        const qint64 left = ref().clock().now().msecsTo(*m_snoozedUntil);
        auto alive = aliveGuard();
        m_snoozeTimer.start(std::chrono::milliseconds(std::max<qint64>(left, 0)), [this, alive] {
            if (alive)
                republish();
        });
    }
}

QCoro::Task<bool> AppUpdateNotifier::skip(AppUpdate update)
{
    auto choosing = choose(std::move(update), true);
    co_return co_await choosing;
}

QCoro::Task<bool> AppUpdateNotifier::later(AppUpdate update)
{
    auto choosing = choose(std::move(update), false);
    co_return co_await choosing;
}

QCoro::Task<bool> AppUpdateNotifier::choose(AppUpdate update, bool skipIt)
{
    // The old values are kept because save writes the members, so they must change before it is
    // known whether saving works.
    const auto skipped = m_skipped;
    const auto snoozed = m_snoozed;
    const auto snoozedUntil = m_snoozedUntil;
    if (skipIt) {
        m_skipped = update.id();
    } else {
        m_snoozed = update.id();
        m_snoozedUntil = ref().clock().now().addSecs(
            std::chrono::duration_cast<std::chrono::seconds>(postponement).count());
    }
    const bool saved = save();
    if (!mounted())
        co_return saved;
    if (saved) {
        republish();
        co_return true;
    }
    m_skipped = skipped;
    m_snoozed = snoozed;
    m_snoozedUntil = snoozedUntil;
    co_return false;
}

QCoro::Task<bool> AppUpdateNotifier::openUpdate(AppUpdate update)
{
    if (m_platform == AppUpdatePlatform::unsupported || state().isOpening)
        co_return false;
    auto alive = aliveGuard();
    // Raised before the first wait, so a second call meanwhile returns false at the test above.
    publishOffer(state().update, state().status, true);
    bool handedOver = false;
    bool failed = false;
    try {
        const AppUpdateInstaller installer = ref().read(appUpdateInstallerProvider);
        auto installing = installer(update);
        const QString result = co_await installing;
        // Any text but "store" counts as handed over, including the "handled" that the Linux
        // installer returns for a cancelled download.
        if (alive && result != "store"_L1) {
            handedOver = true;
        } else if (alive) {
            const QUrl destination = update.destination(ref().read(releaseSettingsProvider).links);
            const bool opened =
                destination.isValid() && ref().read(urlOpenerProvider)->open(destination);
            if (opened && alive) {
                // Opening the page postpones the offer by 24 hours. It counts as handed over even
                // when that postponement could not be saved.
                auto postponing = later(update);
                co_await postponing;
                handedOver = true;
            }
        }
    } catch (...) {
        failed = true;
    }
    // A failed Linux installation is followed by a forced check, past both throttles; isOpening
    // stays true until it ends.
    if (failed && alive && m_platform == AppUpdatePlatform::linux) {
        auto checking = check(true);
        co_await checking;
    }
    if (alive)
        publishOffer(state().update, state().status, false);
    co_return handedOver &&alive;
}

const NotifierProvider<AppUpdateNotifier> appUpdateProvider{u"appUpdateProvider"_s};

const Provider<std::optional<AppUpdate>> visibleAppUpdateProvider{
    u"visibleAppUpdateProvider"_s, [](Ref &ref) -> std::optional<AppUpdate> {
        // Tested first, so an unsupported platform never reaches the update notifier through this
        // provider.
        if (ref.watch(appUpdatePlatformProvider) == AppUpdatePlatform::unsupported)
            return std::nullopt;
        const AppUpdateState state = ref.watch(appUpdateProvider);
        return state.visible ? state.update : std::nullopt;
    }};

} // namespace melodeck
