/*
 * Opens the terms and privacy pages of the configured web site, or shows an error toast when that
 * fails. Both actions get the site from website, derive the page from it and pass it to open,
 * where an empty address stands for a site that could not be read.
 */
#include "features/auth/presentation/auth_legal_links_state.h"

#include "components/app_toast_notifier.h"
#include "core/app_config.h"
#include "localization/translator.h"
#include "platform_providers.h"
#include "theme/legal_links.h"

using namespace Qt::StringLiterals;

namespace melodeck {

void AuthLegalLinksState::attached() {}

QUrl AuthLegalLinksState::website() const
{
    try {
        return registry()->read(appConfigProvider).webAddress(QString::fromLatin1(websiteKey));
    } catch (...) {
        // A failed configuration read becomes an empty address, so the user sees the toast instead
        // of an exception escaping.
        return {};
    }
}

void AuthLegalLinksState::openTerms()
{
    const QUrl site = registry() ? website() : QUrl();
    open(site.isEmpty() ? QUrl() : melodeckTermsAndConditionsUri(site));
}

void AuthLegalLinksState::openPrivacy()
{
    const QUrl site = registry() ? website() : QUrl();
    open(site.isEmpty() ? QUrl() : melodeckPrivacyPolicyUri(site));
}

void AuthLegalLinksState::open(const QUrl &page)
{
    if (!registry())
        return;
    if (!page.isEmpty() && registry()->read(urlOpenerProvider)->open(page))
        return;
    registry()->notifier(appToastProvider).showErrorToast(Tr::t(u"about.open_link_failed"_s));
}

} // namespace melodeck
