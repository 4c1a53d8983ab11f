#pragma once

#include "features/app_updates/domain/app_update.h"

#include <QCoroTask>
#include <QString>

#include <memory>

namespace melodeck {

class ProviderContainer;

// What the update action needs of the screen it runs from.
class AppUpdateActionView
{
public:
    virtual ~AppUpdateActionView() = default;
    // The calling screen is still shown.
    virtual bool mounted() const = 0;
    virtual void showErrorToast(const QString &message) = 0;
    // The confirmation before a restart; true only when confirmed.
    virtual QCoro::Task<bool> confirm(QString buttonLabel) = 0;
    // The route on the root navigator that takes every input while the installer runs and
    // refuses every pop; with `progress`, the Linux progress dialog. False when none opened.
    virtual bool pushBlockingRoute(bool progress) = 0;
    virtual void removeBlockingRoute() = 0;
};

// Whether a recording, a take not yet saved or an unfinished upload holds updates back. Reads
// the recording providers only when they exist, so it never creates them.
bool recordingsHoldUpdatesBack(ProviderContainer &container);

// The one user action that installs an offer: refused while recordings are busy
// ("app_updates.busy"), confirmed where the program restarts itself, the window blocked while
// the installer runs, "app_updates.install_failed" when it was not handed over. A copy that
// cannot install the release opens its download page without asking. Does nothing while an
// installation is being opened.
QCoro::Task<> runAppUpdate(ProviderContainer &container, AppUpdate update,
                           std::shared_ptr<AppUpdateActionView> view);

} // namespace melodeck
