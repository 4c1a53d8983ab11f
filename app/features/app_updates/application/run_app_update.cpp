/*
 * Carries one update request from the user's action to its hand-over. The update and install
 * notifiers supply the state, recordingsHoldUpdatesBack may refuse, and the view confirms, blocks
 * input and shows errors. The order matters: the busy check comes before the question, and the
 * blocking route is pushed before openUpdate and removed after it, whether that succeeds, declines
 * or throws.
 */
#include "features/app_updates/application/run_app_update.h"

#include "features/app_updates/application/app_install_notifier.h"
#include "features/app_updates/application/app_update_notifier.h"
#include "features/song_recordings/session/recording_session_controller.h"
#include "features/song_recordings/upload/song_recording_upload_notifier.h"
#include "localization/translator.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

bool recordingsHoldUpdatesBack(ProviderContainer &container)
{
    if (container.exists(songRecordingSessionProvider) &&
        container.read(songRecordingSessionProvider).isBusy())
        return true;
    return container.exists(songRecordingUploadProvider) &&
           container.notifier(songRecordingUploadProvider).isBusy();
}

QCoro::Task<> runAppUpdate(ProviderContainer &container, AppUpdate update,
                           std::shared_ptr<AppUpdateActionView> view)
{
    auto &updates = container.notifier(appUpdateProvider);
    if (updates.state().isOpening)
        co_return;
    // Known before asking: a copy that cannot put the release in place sends the user to the
    // download page instead of announcing that it will close.
    const bool installedHere = container.notifier(appInstallProvider).installsInPlace(update);
    // Either flag alone brings in the recordings check; when both are false, the call goes
    // straight to openUpdate without a question.
    const bool ready = container.read(appInstallProvider).ready();
    if ((installedHere || ready) && recordingsHoldUpdatesBack(container)) {
        view->showErrorToast(Tr::t(u"app_updates.busy"_s));
        co_return;
    }
    if ((installedHere && update.platform == AppUpdatePlatform::linux) || ready) {
        auto asking =
            view->confirm(Tr::t(ready ? u"app_updates.restart"_s : u"app_updates.update"_s));
        // The screen can close while the question is open, so a confirmed answer counts only if
        // the view is still mounted.
        const bool confirmed = co_await asking;
        if (!confirmed || !view->mounted())
            co_return;
    }
    // Stays false when the route did not open, so the removal below never takes away a route that
    // was not pushed here.
    const bool pushed =
        installedHere && view->pushBlockingRoute(update.platform == AppUpdatePlatform::linux);
    bool handedOver = false;
    try {
        // A thrown error and a plain false end alike, in the toast below.
        auto opening = container.notifier(appUpdateProvider).openUpdate(update);
        handedOver = co_await opening;
    } catch (...) {
        handedOver = false;
    }
    if (!handedOver)
        view->showErrorToast(Tr::t(u"app_updates.install_failed"_s));
    if (pushed)
        view->removeBlockingRoute();
}

} // namespace melodeck
