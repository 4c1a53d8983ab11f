#pragma once

#include "registry/provider_container.h"

#include <QString>

#include <exception>

namespace melodeck {

// The toast of an action's outcome. `fallbackKey` is translated when the failure has no
// better message of its own.
void showFailureToast(ProviderContainer &container, std::exception_ptr failure,
                      const QString &fallbackKey);
void showSuccessKey(ProviderContainer &container, const QString &key);

} // namespace melodeck
