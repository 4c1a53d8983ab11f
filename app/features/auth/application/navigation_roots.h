#pragma once

#include "registry/provider_container.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>

#include <optional>

namespace melodeck {

// Leaves the signed-in part for the login screen: the interface language follows the
// operating system again and the login screen becomes the only route. Does nothing
// while there is no root navigator.
QCoro::Task<void> resetToAuthRoot(QPointer<ProviderContainer> container);

// Leaves the sign-in screens: once the current user is known, the main screen (both
// names present) or the add-name screen becomes the only route. Abandoned when the
// calling screen is gone meanwhile; a failure to load the user reaches the caller. While
// one hand-over runs, further calls return at once, and a session reaches each of the two
// screens once however many screens ask.
QCoro::Task<void> resetToSignedInRoot(QPointer<ProviderContainer> container,
                                      QPointer<QObject> callingScreen);

// resetToSignedInRoot for a screen that reports a failure itself: the translated message
// of the failure, or nothing when the hand-over went through or was left to another screen.
QCoro::Task<std::optional<QString>> tryResetToSignedInRoot(QPointer<ProviderContainer> container,
                                                           QPointer<QObject> callingScreen);

} // namespace melodeck
