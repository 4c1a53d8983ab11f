#pragma once

#include <QUrl>

namespace melodeck {

// The product's legal pages on its web site; the site's address is a deployment value.
QUrl melodeckPrivacyPolicyUri(const QUrl &site);
QUrl melodeckTermsAndConditionsUri(const QUrl &site);

} // namespace melodeck
