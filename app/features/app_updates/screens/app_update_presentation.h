#pragma once

#include "features/app_updates/application/app_install_notifier.h"
#include "features/app_updates/domain/app_update.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace melodeck {

// "app_updates.version_title" with the version, or "app_updates.title" without one.
QString updateTitle(const AppUpdate &update);
// The store's text on iOS and Android, the desktop's elsewhere.
QString updateDescription(const AppUpdate &update);

enum class AppUpdateStatusIcon { upToDate, appStore, unavailable, available, other };

// What the settings row shows for the update and install states.
struct AppUpdateSettingsRow
{
    // The offer the button installs, when there is one.
    std::optional<AppUpdate> actionable;
    QString message;
    // Every message the row may show, for the height it reserves.
    QStringList candidates;
    AppUpdateStatusIcon icon = AppUpdateStatusIcon::other;
    bool spinner = false;
    QString buttonLabel;
    bool buttonEnabled = false;

    bool operator==(const AppUpdateSettingsRow &other) const = default;
};

AppUpdateSettingsRow appUpdateSettingsRow(const AppUpdateState &state,
                                          const AppInstallState &install,
                                          AppUpdatePlatform platform);

// The row puts its button under the text when narrow or when large text would not fit.
bool appUpdateRowStacks(double width, double textScale);

} // namespace melodeck
