/*
 * Adapts the update, install and version providers to QML. Listeners turn changes in those
 * providers into the one changed() signal, and the getters then read the current values again,
 * since nothing is cached here. An offer travels to QML as a map and comes back as a QVariant,
 * which offerOf parses before a text or an action uses it. Getters and actions that need the
 * registry give an empty or false result, or do nothing, while there is none.
 */
#include "app_update_view_state.h"

#include "app_update_presentation.h"
#include "components/app_toast_notifier.h"
#include "core/app_version_info.h"
#include "features/app_updates/application/app_install_notifier.h"
#include "features/app_updates/application/app_update_notifier.h"
#include "features/app_updates/application/app_update_providers.h"
#include "localization/translator.h"
#include "navigator_app_update_view.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// An offer as the card and the row hand it back: the map of AppUpdateNotifier::update.
std::optional<AppUpdate> offerOf(const QVariant &value)
{
    // A value that holds no map converts to an empty one. Without a recognised platform the whole
    // offer is rejected, while version and build may each be absent.
    const QVariantMap map = value.toMap();
    const auto platform = appUpdatePlatformFromName(map.value(u"platform"_s).toString());
    if (!platform)
        return std::nullopt;
    AppUpdate update{*platform, std::nullopt, std::nullopt};
    // The type is checked because toString() would turn a null into an empty version instead of
    // leaving it absent.
    if (const QVariant version = map.value(u"version"_s); version.typeId() == QMetaType::QString)
        update.version = version.toString();
    // A null from QML can arrive as a valid QVariant, so validity alone is not enough:
    // toLongLong() would make it build 0.
    if (const QVariant build = map.value(u"build"_s); build.isValid() && !build.isNull())
        update.build = build.toLongLong();
    return update;
}

QString iconName(AppUpdateStatusIcon icon)
{
    // There is no default label, so the compiler can warn about an enumerator left out; `other`
    // and values outside the enum reach the return below.
    switch (icon) {
    case AppUpdateStatusIcon::upToDate:
        return u"upToDate"_s;
    case AppUpdateStatusIcon::appStore:
        return u"appStore"_s;
    case AppUpdateStatusIcon::unavailable:
        return u"unavailable"_s;
    case AppUpdateStatusIcon::available:
        return u"available"_s;
    case AppUpdateStatusIcon::other:
        break;
    }
    return u"other"_s;
}

} // namespace

AppUpdateViewState::AppUpdateViewState(QObject *parent) : ScreenState(parent) {}

void AppUpdateViewState::attached()
{
    // Generic parameters let one callback serve three providers with different state types; the
    // values are ignored because the getters read them again.
    auto changedNow = [this](const auto &, const auto &) { Q_EMIT changed(); };
    listen(appUpdateProvider, changedNow);
    listen(appInstallProvider, changedNow);
    listen(appVersionInfoProvider, changedNow);
    // Bindings evaluated before the registry was there got empty values, so they are told to read
    // once more.
    Q_EMIT changed();
}

bool AppUpdateViewState::supported() const
{
    return registry() &&
           registry()->read(appUpdatePlatformProvider) != AppUpdatePlatform::unsupported;
}

QString AppUpdateViewState::installedVersion() const
{
    if (!registry())
        return QString();
    const AsyncValue<AppVersionInfo> info = registry()->read(appVersionInfoProvider);
    return info.hasValue() ? info.value().combined() : QString();
}

QVariantMap AppUpdateViewState::settingsRow() const
{
    if (!registry())
        return {};
    const AppUpdateSettingsRow row = appUpdateSettingsRow(
        registry()->read(appUpdateProvider), registry()->read(appInstallProvider),
        registry()->read(appUpdatePlatformProvider));
    // Filled with the notifier's own map form, the shape offerOf expects when QML hands the offer
    // back to update, later or skip.
    QVariant actionable;
    if (row.actionable)
        actionable = registry()->notifier(appUpdateProvider).updateValue();
    return {{u"actionable"_s, actionable},
            {u"message"_s, row.message},
            {u"candidates"_s, row.candidates},
            {u"icon"_s, iconName(row.icon)},
            {u"spinner"_s, row.spinner},
            {u"buttonLabel"_s, row.buttonLabel},
            {u"buttonEnabled"_s, row.buttonEnabled}};
}

QString AppUpdateViewState::updateTitle(const QVariant &update) const
{
    const auto offer = offerOf(update);
    // The namespace is spelled out because the member of the same name hides the free function.
    return offer ? melodeck::updateTitle(*offer) : QString();
}

QString AppUpdateViewState::updateDescription(const QVariant &update) const
{
    const auto offer = offerOf(update);
    return offer ? melodeck::updateDescription(*offer) : QString();
}

bool AppUpdateViewState::rowStacks(double width, double textScale) const
{
    return appUpdateRowStacks(width, textScale);
}

void AppUpdateViewState::update(const QVariant &update)
{
    const auto offer = offerOf(update);
    if (!registry() || !offer)
        return;
    // The view watches this object as its caller, so mounted() turns false once the object is
    // destroyed. Ownership of the view moves into the call, so it does not depend on this object's
    // lifetime.
    auto view = std::make_shared<NavigatorAppUpdateView>(*registry(), this);
    runAppUpdate(*registry(), *offer, std::move(view));
}

void AppUpdateViewState::later(const QVariant &update)
{
    choose(update, false);
}

void AppUpdateViewState::skip(const QVariant &update)
{
    choose(update, true);
}

void AppUpdateViewState::check()
{
    if (registry())
        registry()->notifier(appUpdateProvider).check(true);
}

// Shared by later and skip, which differ only in the flag. An unreadable offer is ignored without
// a toast.
void AppUpdateViewState::choose(const QVariant &update, bool skipIt)
{
    const auto offer = offerOf(update);
    if (!registry() || !offer)
        return;
    // The registry may be destroyed while the choice is being saved, so the coroutine holds a
    // guarded pointer.
    QPointer<ProviderContainer> container = registry();
    // Everything comes in as a parameter, which is copied into the coroutine's frame. Captures
    // would live in the lambda object, which is gone once choose returns, while the coroutine may
    // still be suspended.
    auto saving = [](QPointer<ProviderContainer> registry, AppUpdate chosen,
                     bool skipChoice) -> QCoro::Task<> {
        // No check is needed here: a QCoro task starts at once and runs to its first suspension
        // within the call, right after choose tested the registry.
        auto &updates = registry->notifier(appUpdateProvider);
        auto choosing = skipChoice ? updates.skip(chosen) : updates.later(chosen);
        const bool saved = co_await choosing;
        // The pointer is tested again after the wait. Only a failed save is announced.
        if (!saved && registry)
            registry->notifier(appToastProvider)
                .showErrorToast(Tr::t(u"app_updates.save_failed"_s));
    };
    // The returned task is dropped on purpose: QCoro lets the coroutine run on to its end without
    // it.
    saving(container, *offer, skipIt);
}

} // namespace melodeck
