#include "app_update_view_state.h"

#include "app_update_presentation.h"
#include "components/app_toast_notifier.h"
#include "core/app_version_info.h"
#include "features/app_updates/application/app_install_notifier.h"
#include "features/app_updates/application/app_update_notifier.h"
#include "features/app_updates/application/app_update_providers.h"
#include "localization/language_switch.h"
#include "localization/translator.h"
#include "navigator_app_update_view.h"
#include "registry/qml_holder.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// An offer as the card and the row hand it back: the map of AppUpdateNotifier::update.
std::optional<AppUpdate> offerOf(const QVariant &value)
{
    const QVariantMap map = value.toMap();
    const auto platform = appUpdatePlatformFromName(map.value(u"platform"_s).toString());
    if (!platform)
        return std::nullopt;
    AppUpdate update{*platform, std::nullopt, std::nullopt};
    if (const QVariant version = map.value(u"version"_s); version.typeId() == QMetaType::QString)
        update.version = version.toString();
    if (const QVariant build = map.value(u"build"_s); build.isValid() && !build.isNull())
        update.build = build.toLongLong();
    return update;
}

QString iconName(AppUpdateStatusIcon icon)
{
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

AppUpdateViewState::AppUpdateViewState(QObject *parent) : QObject(parent)
{
    onLanguageSwitch(this, &AppUpdateViewState::changed);
}

void AppUpdateViewState::componentComplete()
{
    m_container = containerForEngine(qmlEngine(this));
    if (!m_container)
        return;
    auto changedNow = [this](const auto &, const auto &) { Q_EMIT changed(); };
    m_subscriptions.push_back(m_container->listen(appUpdateProvider, changedNow));
    m_subscriptions.push_back(m_container->listen(appInstallProvider, changedNow));
    m_subscriptions.push_back(m_container->listen(appVersionInfoProvider, changedNow));
    Q_EMIT changed();
}

bool AppUpdateViewState::supported() const
{
    return m_container &&
           m_container->read(appUpdatePlatformProvider) != AppUpdatePlatform::unsupported;
}

QString AppUpdateViewState::installedVersion() const
{
    if (!m_container)
        return QString();
    const AsyncValue<AppVersionInfo> info = m_container->read(appVersionInfoProvider);
    return info.hasValue() ? info.value().combined() : QString();
}

QVariantMap AppUpdateViewState::settingsRow() const
{
    if (!m_container)
        return {};
    const AppUpdateSettingsRow row = appUpdateSettingsRow(
        m_container->read(appUpdateProvider), m_container->read(appInstallProvider),
        m_container->read(appUpdatePlatformProvider));
    QVariant actionable;
    if (row.actionable)
        actionable = m_container->notifier(appUpdateProvider).updateValue();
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
    if (!m_container || !offer)
        return;
    auto view = std::make_shared<NavigatorAppUpdateView>(*m_container, this);
    runAppUpdate(*m_container, *offer, std::move(view));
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
    if (m_container)
        m_container->notifier(appUpdateProvider).check(true);
}

void AppUpdateViewState::choose(const QVariant &update, bool skipIt)
{
    const auto offer = offerOf(update);
    if (!m_container || !offer)
        return;
    QPointer<ProviderContainer> container = m_container;
    auto saving = [](QPointer<ProviderContainer> registry, AppUpdate chosen,
                     bool skipChoice) -> QCoro::Task<> {
        auto &updates = registry->notifier(appUpdateProvider);
        auto choosing = skipChoice ? updates.skip(chosen) : updates.later(chosen);
        const bool saved = co_await choosing;
        if (!saved && registry)
            registry->notifier(appToastProvider)
                .showErrorToast(Tr::t(u"app_updates.save_failed"_s));
    };
    saving(container, *offer, skipIt);
}

} // namespace melodeck
