/*
 * Defines a provider whose factory logs a debug line and returns a default-constructed settings
 * record, so its readers get those defaults rather than stored values.
 */
#include "features/viewer/account_display_defaults.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<UserAppSettingsResponse> accountDisplayDefaultsProvider{
    u"accountDisplayDefaultsProvider"_s, [](Ref &) {
        qDebug(
            "Account display defaults: the account settings area is not linked in this registry; "
            "using the service's defaults.");
        return UserAppSettingsResponse();
    }};

} // namespace melodeck
