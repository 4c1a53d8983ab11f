/*
 * Forms the legal page addresses by replacing the path of the given site and clearing its query
 * and fragment; scheme, host and port stay.
 */
#include "theme/legal_links.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {
QUrl pageOf(const QUrl &site, const QString &path)
{
    QUrl page = site;
    page.setPath(path);
    page.setQuery(QString());
    page.setFragment(QString());
    return page;
}
} // namespace

QUrl melodeckPrivacyPolicyUri(const QUrl &site)
{
    return pageOf(site, u"/privacy-policy"_s);
}

QUrl melodeckTermsAndConditionsUri(const QUrl &site)
{
    return pageOf(site, u"/terms-and-conditions"_s);
}

} // namespace melodeck
