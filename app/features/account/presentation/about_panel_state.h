#pragma once

#include "components/screen_state.h"
#include "registry/provider_container.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace melodeck {

// The about panel's addresses and actions. The product's web site, the maker's web site and
// the support mailbox are deployment values (WEBSITE_BASE_URL, MAKER_WEBSITE_URL,
// SUPPORT_EMAIL). A link that does not open says so in a toast; a support mail that does not
// open copies the address instead.
class AboutPanelState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString websiteHost READ websiteHost NOTIFY changed)
    Q_PROPERTY(QString supportAddress READ supportAddress NOTIFY changed)
    // "Version 3.1.0 (12)" once the version is known; empty while it loads or after a failure.
    Q_PROPERTY(QString versionText READ versionText NOTIFY changed)
    Q_PROPERTY(QUrl updateSection READ updateSection NOTIFY changed)
public:
    static constexpr auto websiteKey = "WEBSITE_BASE_URL";
    static constexpr auto makerWebsiteKey = "MAKER_WEBSITE_URL";
    static constexpr auto supportEmailKey = "SUPPORT_EMAIL";

    explicit AboutPanelState(QObject *parent = nullptr);

    QString websiteHost() const;
    QString supportAddress() const;
    QString versionText() const;
    QUrl updateSection() const;

    Q_INVOKABLE void openWebsite();
    Q_INVOKABLE void openPrivacyPolicy();
    Q_INVOKABLE void openTermsAndConditions();
    Q_INVOKABLE void openMakerWebsite();
    Q_INVOKABLE void openSupport();
    // The footer's year: the registry clock's local calendar year, read each time.
    Q_INVOKABLE int currentYear() const;

Q_SIGNALS:
    void changed();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    QUrl configured(const char *key) const;
    void openExternal(const QUrl &address);
};

// The platform grid: three columns from 600 px of width, else two, 16 px apart.
namespace AboutLayout {
int platformColumns(double width);
double platformCellWidth(double width);
} // namespace AboutLayout

// QML's view of the grid rules.
class AboutLayoutMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE int platformColumns(double width) const
    {
        return AboutLayout::platformColumns(width);
    }
    Q_INVOKABLE double platformCellWidth(double width) const
    {
        return AboutLayout::platformCellWidth(width);
    }
};

} // namespace melodeck
