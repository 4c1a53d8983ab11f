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
        const auto value =
            m_container->read(appConfigProvider).value(QString::fromLatin1(websiteKey));
        const QUrl site(value.value_or(QString()).trimmed(), QUrl::StrictMode);
        return site.isValid() && !site.host().isEmpty() ? site : QUrl();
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
