#pragma once

#include "localization/app_locale.h"
#include "registry/provider.h"

#include <QList>
#include <QString>

namespace melodeck {

// The operating system's preferred interface languages, most preferred first.
extern const Provider<QList<AppLocale>> platformPreferredLocalesProvider;

// Before sign-in the interface follows the operating system's languages; once somebody
// is known, the user's own language. Neither throws: a failed switch is logged and the
// previous language stays.
void syncPreAuthLocale(ProviderContainer &container);
void syncSignedInLocale(const QString &languageCode);

} // namespace melodeck
