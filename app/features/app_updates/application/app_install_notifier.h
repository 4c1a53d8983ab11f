#pragma once

#include "core/cancel_token.h"
#include "features/app_updates/domain/app_update.h"
#include "registry/notifier.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QVariant>

#include <optional>

namespace melodeck {

// Progress of an installation that reports it (the Linux installer, the Play service).
struct AppInstallState
{
    // "idle", "downloading", "ready", "installing", or what the platform sent.
    QString status = QStringLiteral("idle");
    std::optional<double> progress;
    std::optional<qint64> build;

    bool downloading() const { return status == QLatin1String("downloading"); }
    bool ready() const { return status == QLatin1String("ready"); }
    bool operator==(const AppInstallState &other) const = default;
};

// Holds the install state, answers the platform's "installState" calls on the update
// channel and runs the installer of each platform.
class AppInstallNotifier : public Notifier<AppInstallState>
{
    Q_OBJECT
    Q_PROPERTY(QString status READ status NOTIFY stateChanged)
    Q_PROPERTY(bool downloading READ downloading NOTIFY stateChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
    Q_PROPERTY(bool installing READ installing NOTIFY stateChanged)
    Q_PROPERTY(bool hasProgress READ hasProgress NOTIFY stateChanged)
    Q_PROPERTY(double progress READ progressValue NOTIFY stateChanged)

public:
    explicit AppInstallNotifier(Ref &ref);

    // The installer of the update's platform: its result text ("store", "handled", ...).
    // Throws PlatformChannelError or MissingPluginError when the host refuses.
    QCoro::Task<QString> install(AppUpdate update);
    // Whether this program or its host puts the update in place here: on Linux only a copy
    // started from its AppImage or the package's place can; the stores install their own.
    bool installsInPlace(const AppUpdate &update);
    // Android: asks the platform for the install state, within 5 s; never fails.
    QCoro::Task<> refreshPlayState();
    // Replaces the state from a platform report; throws AppUpdateTypeError on wrong kinds.
    void accept(const QVariantMap &report);
    Q_INVOKABLE void cancel();

    QString status() const { return state().status; }
    bool downloading() const { return state().downloading(); }
    bool ready() const { return state().ready(); }
    bool installing() const { return state().status == QLatin1String("installing"); }
    bool hasProgress() const { return state().progress.has_value(); }
    double progressValue() const { return state().progress.value_or(0.0); }

private:
    // Linux installs in place, reporting its progress here.
    QCoro::Task<QString> installLinux(AppUpdate update);

    // The running Linux download.
    std::optional<CancelToken> m_download;
};

extern const NotifierProvider<AppInstallNotifier> appInstallProvider;

} // namespace melodeck
