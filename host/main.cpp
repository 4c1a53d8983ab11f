#include "app_main.h"
#include "command_line_arguments.h"
#include "host_console.h"
#include "lifecycle/process_end.h"
#include "main_window_frame.h"
#include "program_icon.h"
#include "startup_timing/startup_phase.h"
#include "title_bar_theme.h"
#include "updates/host_updater_parts.h"
#include "updates/update_channel_service.h"

#include <QApplication>

#include <memory>

using namespace melodeck;

namespace {

// The host's part of the main window: its frame, its title bar and the update channel, made
// before the event loop runs so that the application's first call finds the channel. Members
// go in reverse order, the service before the updater it drives.
struct MainWindowHost
{
    explicit MainWindowHost(const AppHostAccess &access)
        : frame(*access.mainWindow), titleBar(host::followTitleBarTheme(*access.mainWindow)),
          updater(host::systemFeedUpdater()),
          settings(host::UpdateChannelSettings::fromDeployment(access.deploymentSetting)),
          installLocation(host::systemInstallLocation(settings.installerId)),
          portableSystem(host::systemPortableUpdate()),
          updates(host::UpdateChannelService::Parts{
              *access.messenger, *access.mainWindow, *updater, *installLocation, settings,
              QCoreApplication::applicationDirPath(), portableLauncher()})
    {
    }

    host::UpdateChannelService::PortableUpdateLauncher portableLauncher() const
    {
        host::PortableUpdateSystem *system = portableSystem.get();
        if (!system)
            return [](const QString &) { return -1; };
        // Read on the updater's thread: the folder is fixed before the updater starts.
        return [system, folder = QCoreApplication::applicationDirPath()](const QString &file) {
            return host::launchPortableUpdate(file, folder, *system);
        };
    }

    host::MainWindowFrame frame;
    std::unique_ptr<QObject> titleBar;
    std::unique_ptr<host::FeedUpdater> updater;
    host::UpdateChannelSettings settings;
    std::unique_ptr<host::InstallLocationSource> installLocation;
    std::unique_ptr<host::PortableUpdateSystem> portableSystem;
    host::UpdateChannelService updates;
};

int runProgram(int argc, char *argv[])
{
    // A widgets application: the system print dialog is a widget.
    QApplication application(argc, argv);
    markStartupPhase("application");
    QGuiApplication::setApplicationName(QStringLiteral("Melodeck"));
    QGuiApplication::setOrganizationName(QStringLiteral("Melodeck"));
    QGuiApplication::setWindowIcon(host::programIcon());
    host::attachConsole();

    // Taken after QGuiApplication has removed its own options from argc and argv.
    if (const int code = appMain(host::entryArguments(argc, argv)); code != 0)
        return code;
    // Nothing to host after a hand-over, in the presentation output window's process, or when
    // start-up failed and shows why.
    const AppHostAccess access = appHostAccess();
    std::unique_ptr<MainWindowHost> host;
    if (access.messenger && access.mainWindow)
        host = std::make_unique<MainWindowHost>(access);
    const int code = QGuiApplication::exec();
    // Released before the engine, which the application object takes down after this.
    host.reset();
    return code;
}

} // namespace

int main(int argc, char *argv[])
{
    markStartupPhase("main");
    endProcess(runProgram(argc, argv));
}
