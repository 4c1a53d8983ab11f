#include "features/auth/presentation/auth_legal_links_state.h"

#include "components/app_toast_notifier.h"
#include "core/app_config.h"
#include "localization/translator.h"
#include "platform_providers.h"
#include "registry/qml_holder.h"
#include "theme/legal_links.h"

using namespace Qt::StringLiterals;

namespace melodeck {

void AuthLegalLinksState::componentComplete()
{
    m_container = containerForEngine(qmlEngine(this));
}

QUrl AuthLegalLinksState::website() const
{
    try {
        return m_container->read(appConfigProvider).webAddress(QString::fromLatin1(websiteKey));
    } catch (...) {
        return {};
    }
}

void AuthLegalLinksState::openTerms()
{
    const QUrl site = m_container ? website() : QUrl();
    open(site.isEmpty() ? QUrl() : melodeckTermsAndConditionsUri(site));
}

void AuthLegalLinksState::openPrivacy()
{
    const QUrl site = m_container ? website() : QUrl();
    open(site.isEmpty() ? QUrl() : melodeckPrivacyPolicyUri(site));
}

void AuthLegalLinksState::open(const QUrl &page)
{
    if (!m_container)
        return;
    if (!page.isEmpty() && m_container->read(urlOpenerProvider)->open(page))
        return;
    m_container->notifier(appToastProvider).showErrorToast(Tr::t(u"about.open_link_failed"_s));
}

} // namespace melodeck
