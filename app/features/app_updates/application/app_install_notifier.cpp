/*
 * Drives app updates and keeps their progress as notifier state. Reports pushed over the platform
 * channel and replies asked for by `refreshPlayState` both pass through `accept`, which checks
 * them before replacing the state. `install` picks the route by platform: Linux installs run here
 * with a cancel token, while other platforms, iOS aside, are handed to the channel.
 */
#include "features/app_updates/application/app_install_notifier.h"

#include "core/with_timeout.h"
#include "features/app_updates/application/app_update_providers.h"
#include "features/app_updates/application/linux_installer.h"
#include "features/app_updates/data/update_channel.h"
#include "features/app_updates/domain/app_update_errors.h"
#include "platform_providers.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

namespace {

// Other integer types and booleans are refused, so a build sent as 12.0 is not an integer here.
bool isInteger(const QVariant &value)
{
    return value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong;
}

bool isNumber(const QVariant &value)
{
    return isInteger(value) || value.typeId() == QMetaType::Double;
}

} // namespace

AppInstallNotifier::AppInstallNotifier(Ref &ref) : Notifier<AppInstallState>(ref, {})
{
    auto messenger = ref.read(methodMessengerProvider);
    const QString channel = QString::fromLatin1(kAppUpdatesChannelName);
    auto alive = aliveGuard();
    messenger->setApplicationCallHandler(
        channel, [this, alive](const MethodCall &call, PendingReply reply) {
            // Calls that are not a well-formed report, or come after the notifier is gone, are
            // still answered, so the platform side is not left waiting.
            if (!alive || call.method != "installState"_L1 ||
                call.arguments.typeId() != QMetaType::QVariantMap) {
                reply.success();
                return;
            }
            try {
                accept(call.arguments.toMap());
            } catch (const AppUpdateTypeError &) {
                // A report of the wrong kinds leaves the state as it was.
            }
            reply.success();
        });
    // The messenger is captured, so disposal needs no further read from `ref`. It stops a running
    // download and then replaces the handler with an empty one.
    ref.onDispose([this, messenger, channel] {
        if (m_download)
            m_download->cancel();
        messenger->setApplicationCallHandler(channel, {});
    });
}

void AppInstallNotifier::accept(const QVariantMap &report)
{
    if (!mounted())
        return;
    const QVariant total = report.value(u"total"_s);
    const QVariant downloaded = report.value(u"downloaded"_s);
    const QVariant status = report.value(u"status"_s);
    const QVariant build = report.value(u"build"_s);
    // All four fields are checked before anything is built, so a bad report changes nothing.
    // Missing and null values pass.
    if ((total.isValid() && !total.isNull() && !isNumber(total)) ||
        (downloaded.isValid() && !downloaded.isNull() && !isNumber(downloaded)) ||
        (status.isValid() && !status.isNull() && status.typeId() != QMetaType::QString) ||
        (build.isValid() && !build.isNull() && !isInteger(build)))
        throw AppUpdateTypeError("An install report holds a value of the wrong kind");
    // Starts from a blank state: a field absent from this report does not keep its earlier value.
    AppInstallState next;
    const double totalBytes = isNumber(total) ? total.toDouble() : 0.0;
    // Progress needs a positive total, which also avoids a division by zero. 50 of 200 gives 0.25,
    // and 250 of 200 is held at 1.0.
    if (totalBytes > 0) {
        const double received = isNumber(downloaded) ? downloaded.toDouble() : 0.0;
        next.progress = std::clamp(received / totalBytes, 0.0, 1.0);
    }
    if (status.typeId() == QMetaType::QString)
        next.status = status.toString();
    if (isInteger(build))
        next.build = build.toLongLong();
    setState(std::move(next));
}

// The returned string tells the caller what happened: "store" for iOS, where nothing is called,
// the installer's or channel's own answer, or "handled" when the channel's reply is not a string.
// Errors are not caught here and reach the caller.
QCoro::Task<QString> AppInstallNotifier::install(AppUpdate update)
{
    QString method = u"start"_s;
    switch (update.platform) {
    case AppUpdatePlatform::ios:
        co_return u"store"_s;
    case AppUpdatePlatform::linux: {
        auto installing = installLinux(update);
        co_return co_await installing;
    }
    case AppUpdatePlatform::android:
        // An Android update that is already downloaded only needs completing; otherwise the flow
        // starts from the beginning.
        if (state().ready())
            method = u"complete"_s;
        break;
    default:
        break;
    }
    auto messenger = ref().read(methodMessengerProvider);
    auto calling = callUpdateChannel(messenger, method);
    const QVariant reply = co_await calling;
    if (reply.typeId() == QMetaType::QString)
        co_return reply.toString();
    co_return u"handled"_s;
}

bool AppInstallNotifier::installsInPlace(const AppUpdate &update)
{
    switch (update.platform) {
    case AppUpdatePlatform::macos:
    case AppUpdatePlatform::windows:
        return true;
    case AppUpdatePlatform::linux:
        // On Linux it depends on how the app was installed: without a recognized kind the answer
        // is false.
        return detectLinuxInstallKind(ref().read(linuxInstallEnvironmentProvider)).has_value();
    default:
        return false;
    }
}

QCoro::Task<QString> AppInstallNotifier::installLinux(AppUpdate update)
{
    const CancelToken token;
    // Kept as a member so `cancel` and disposal can reach the install while it runs.
    m_download = token;
    auto alive = aliveGuard();
    LinuxInstallProgress progress = [this, alive](QString status, std::optional<double> value) {
        if (alive)
            setState(AppInstallState{std::move(status), value, std::nullopt});
    };
    LinuxInstallContext context{ref().read(linuxInstallEnvironmentProvider),
                                ref().read(releaseSettingsProvider),
                                ref().read(updatePublicKeyProvider)};
    Clock &clock = ref().clock();
    std::exception_ptr failure;
    QString result;
    try {
        auto installing = installLinuxUpdate(update, token, progress, context, clock);
        result = co_await installing;
    } catch (...) {
        // The exception is held back so that the cleanup below runs after failure as well as
        // success, and is then rethrown.
        failure = std::current_exception();
    }
    // The notifier may have been disposed during the wait, so its members are touched only while
    // it is alive.
    if (alive) {
        m_download.reset();
        setState(AppInstallState{});
    }
    if (failure)
        std::rethrow_exception(failure);
    co_return result;
}

QCoro::Task<> AppInstallNotifier::refreshPlayState()
{
    auto alive = aliveGuard();
    try {
        auto messenger = ref().read(methodMessengerProvider);
        Clock &clock = ref().clock();
        auto call = callUpdateChannel(messenger, u"installState"_s);
        auto asking = withTimeout(clock, 5s, std::move(call));
        const std::optional<QVariant> reply = co_await asking;
        // No reply within five seconds, or one that is not a map, changes nothing; `accept` may
        // still throw on wrong kinds, which the catch below absorbs.
        if (alive && reply && reply->typeId() == QMetaType::QVariantMap)
            accept(reply->toMap());
    } catch (...) {
        // The Play state is a hint: a failure leaves the state as it was.
    }
}

// Only a Linux install sets `m_download`, so on other platforms, or with none running, this does
// nothing.
void AppInstallNotifier::cancel()
{
    if (m_download)
        m_download->cancel();
}

const NotifierProvider<AppInstallNotifier> appInstallProvider{u"appInstallProvider"_s};

} // namespace melodeck
