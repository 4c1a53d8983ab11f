/*
 * Supplies the about panel with its texts and opens its links. The getters read the registry
 * afresh on each call and return empty values without one; attached makes provider changes emit
 * the signal that has QML call them again. Website links go through openExternal, which reports
 * failure in a toast, while openSupport has its own path with the clipboard as fallback.
 */
#include "features/account/presentation/about_panel_state.h"

#include "components/app_toast_notifier.h"
#include "components/toast_feedback.h"
#include "core/app_config.h"
#include "core/app_version_info.h"
#include "features/account/ports/app_update_port.h"
#include "localization/translator.h"
#include "platform_providers.h"
#include "theme/legal_links.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAbout, "melodeck.account", QtInfoMsg)

using namespace Qt::StringLiterals;

namespace melodeck {

AboutPanelState::AboutPanelState(QObject *parent) : ScreenState(parent) {}

void AboutPanelState::attached()
{
    // Ignores the old and new values, because the getters read the current ones themselves.
    const auto changedNow = [this](const auto &, const auto &) { Q_EMIT changed(); };
    listen(appVersionInfoProvider, changedNow);
    listen(appUpdateSectionPortProvider, changedNow);
    // Bindings evaluated before the registry was attached got empty values, so they need one
    // signal now, without waiting for a provider to change.
    Q_EMIT changed();
}

// Turns a missing registry or a failing configuration lookup into an empty URL, which websiteHost
// shows as empty text and openExternal treats as a link that did not open.
QUrl AboutPanelState::configured(const char *key) const
{
    if (!registry())
        return {};
    try {
        return registry()->read(appConfigProvider).webAddress(QString::fromLatin1(key));
    } catch (...) {
        return {};
    }
}

QString AboutPanelState::websiteHost() const
{
    return configured(websiteKey).host();
}

// Trimming makes a value of blanks count as no address, so openSupport then shows its error toast.
QString AboutPanelState::supportAddress() const
{
    if (!registry())
        return {};
    try {
        return registry()
            ->read(appConfigProvider)
            .value(QString::fromLatin1(supportEmailKey))
            .value_or(QString())
            .trimmed();
    } catch (...) {
        return {};
    }
}

QString AboutPanelState::versionText() const
{
    if (!registry())
        return {};
    const AsyncValue<AppVersionInfo> info = registry()->read(appVersionInfoProvider);
    // A value that comes together with an error is not shown either.
    if (!info.hasValue() || info.hasError())
        return {};
    return Tr::t(u"about.version_with_build"_s,
                 {{u"version"_s, info.value().version}, {u"build"_s, info.value().build}});
}

QUrl AboutPanelState::updateSection() const
{
    return registry() ? registry()->read(appUpdateSectionPortProvider) : QUrl();
}

void AboutPanelState::openWebsite()
{
    openExternal(configured(websiteKey));
}

// The policy address is built from the website's, so without a site an empty URL goes on and leads
// to the toast.
void AboutPanelState::openPrivacyPolicy()
{
    const QUrl site = configured(websiteKey);
    openExternal(site.isEmpty() ? QUrl() : melodeckPrivacyPolicyUri(site));
}

void AboutPanelState::openTermsAndConditions()
{
    const QUrl site = configured(websiteKey);
    openExternal(site.isEmpty() ? QUrl() : melodeckTermsAndConditionsUri(site));
}

void AboutPanelState::openMakerWebsite()
{
    openExternal(configured(makerWebsiteKey));
}

void AboutPanelState::openExternal(const QUrl &address)
{
    if (!registry())
        return;
    // Stays false for an empty address, a refused open or a caught exception, so all three end in
    // the same toast. An empty address never reaches the opener.
    bool opened = false;
    try {
        opened = !address.isEmpty() && registry()->read(urlOpenerProvider)->open(address);
    } catch (const std::exception &error) {
        qCInfo(lcAbout) << "A link did not open:" << error.what();
    }
    if (!opened)
        registry()->notifier(appToastProvider).showErrorToast(Tr::t(u"about.open_link_failed"_s));
}

void AboutPanelState::openSupport()
{
    if (!registry())
        return;
    const QString address = supportAddress();
    if (address.isEmpty()) {
        registry()->notifier(appToastProvider).showErrorToast(Tr::t(u"about.open_link_failed"_s));
        return;
    }
    try {
        QUrl mail;
        mail.setScheme(u"mailto"_s);
        mail.setPath(address);
        // Only a successful open returns here; a refusal or a caught exception goes on to the
        // clipboard.
        if (mail.isValid() && registry()->read(urlOpenerProvider)->open(mail))
            return;
    } catch (const std::exception &error) {
        qCInfo(lcAbout) << "No mail program opened:" << error.what();
    }
    // Without a mail program the address is at hand anyway.
    registry()->read(clipboardProvider)->setText(address);
    showSuccessKey(*registry(), u"about.support_email_copied"_s);
}

int AboutPanelState::currentYear() const
{
    // Converted to local time before the year is taken: 23:30 UTC on 31 December already belongs
    // to the next year at UTC+1.
    const QDateTime now = registry() ? registry()->clock().now() : QDateTime::currentDateTime();
    return now.toLocalTime().date().year();
}

namespace AboutLayout {

int platformColumns(double width)
{
    return width >= 600 ? 3 : 2;
}

// Subtracts the gaps between columns, one fewer than the columns, before dividing: 632 gives (632
// - 32) / 3 = 200, and 416 gives (416 - 16) / 2 = 200.
double platformCellWidth(double width)
{
    const int columns = platformColumns(width);
    return (width - (columns - 1) * 16.0) / columns;
}

} // namespace AboutLayout

} // namespace melodeck
