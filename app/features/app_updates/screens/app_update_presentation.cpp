/*
 * Maps the update and install states to the texts, icon and button of the settings row, and
 * supplies the title and description of an offer. The row is computed from its arguments and the
 * current translations alone, so it has to be built again when either changes. A download in
 * progress or a finished one outranks the check status in the message, while the icon and spinner
 * follow the check status only.
 */
#include "app_update_presentation.h"

#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString updateTitle(const AppUpdate &update)
{
    if (!update.version)
        return Tr::t(u"app_updates.title"_s);
    return Tr::t(u"app_updates.version_title"_s, {{u"version"_s, *update.version}});
}

QString updateDescription(const AppUpdate &update)
{
    switch (update.platform) {
    case AppUpdatePlatform::ios:
        return Tr::t(u"app_updates.body_store"_s, {{u"store"_s, u"App Store"_s}});
    case AppUpdatePlatform::android:
        return Tr::t(u"app_updates.body_store"_s, {{u"store"_s, u"Google Play"_s}});
    default:
        return Tr::t(u"app_updates.body_desktop"_s);
    }
}

AppUpdateSettingsRow appUpdateSettingsRow(const AppUpdateState &state,
                                          const AppInstallState &install,
                                          AppUpdatePlatform platform)
{
    AppUpdateSettingsRow row;
    // May still be empty after this, when the state holds no offer; the button then reads "check"
    // unless an install is ready.
    if (state.status == AppUpdateStatus::available || install.ready())
        row.actionable = state.update;
    const bool appStoreReason =
        state.unavailableReason == AppUpdateUnavailableReason::appStoreInstallationRequired;
    // The order is the priority: a finished download shows "ready" even while a new check runs. An
    // available status without an offer has no title to show and falls through to the last two
    // branches.
    if (install.ready())
        row.message = Tr::t(u"app_updates.ready"_s);
    else if (install.downloading())
        row.message = Tr::t(u"app_updates.downloading"_s);
    else if (state.status == AppUpdateStatus::idle)
        row.message = Tr::t(u"app_updates.check_prompt"_s);
    else if (state.status == AppUpdateStatus::checking)
        row.message = Tr::t(u"app_updates.checking"_s);
    else if (state.status == AppUpdateStatus::available && state.update)
        row.message = updateTitle(*state.update);
    else if (state.status == AppUpdateStatus::upToDate)
        row.message = Tr::t(u"app_updates.up_to_date"_s);
    else if (appStoreReason)
        row.message = Tr::t(u"app_updates.app_store_installation_required"_s);
    else
        row.message = Tr::t(u"app_updates.unavailable"_s);

    // A message added to the chain above needs its entry here as well, or the reserved height may
    // be too small for it. The title depends on the offer, so it is appended only when there is
    // one.
    row.candidates = {Tr::t(u"app_updates.check_prompt"_s), Tr::t(u"app_updates.checking"_s),
                      Tr::t(u"app_updates.up_to_date"_s), Tr::t(u"app_updates.unavailable"_s)};
    if (platform == AppUpdatePlatform::ios)
        row.candidates.append(Tr::t(u"app_updates.app_store_installation_required"_s));
    row.candidates.append(Tr::t(u"app_updates.downloading"_s));
    row.candidates.append(Tr::t(u"app_updates.ready"_s));
    if (state.update)
        row.candidates.append(updateTitle(*state.update));

    // Idle and checking share the icon `other`; the spinner below tells them apart.
    switch (state.status) {
    case AppUpdateStatus::upToDate:
        row.icon = AppUpdateStatusIcon::upToDate;
        break;
    case AppUpdateStatus::unavailable:
        row.icon =
            appStoreReason ? AppUpdateStatusIcon::appStore : AppUpdateStatusIcon::unavailable;
        break;
    case AppUpdateStatus::available:
        row.icon = AppUpdateStatusIcon::available;
        break;
    default:
        row.icon = AppUpdateStatusIcon::other;
        break;
    }
    row.spinner = state.status == AppUpdateStatus::checking;

    // Readiness is tested first because a ready install also sets `actionable` when there is an
    // offer, which would otherwise label the button "update".
    if (install.ready())
        row.buttonLabel = Tr::t(u"app_updates.restart"_s);
    else if (!row.actionable)
        row.buttonLabel = Tr::t(u"app_updates.check"_s);
    else
        row.buttonLabel = Tr::t(u"app_updates.update"_s);
    // A running check disables the button even with an install ready, and so does the App Store
    // reason, which checking again from here cannot clear.
    row.buttonEnabled = state.status != AppUpdateStatus::checking && !appStoreReason &&
                        !state.isOpening && !install.downloading();
    return row;
}

bool appUpdateRowStacks(double width, double textScale)
{
    // A width of 519 stacks and 520 does not. The scale limit is 18 / 14, about 1.29: 1.25 gives
    // 17.5 and keeps one line, 1.3 gives 18.2 and stacks at any width.
    return width < 520 || 14 * textScale > 18;
}

} // namespace melodeck
