#pragma once

#include "registry/provider_container.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>

namespace melodeck {

// The registry of the engine that shows `object`; null outside an engine.
QPointer<ProviderContainer> registryOf(QObject *object);

// Toasts of the organisation views; `fallbackKey` is translated when the failure has no
// better message.
void showFailureToast(ProviderContainer &container, std::exception_ptr failure,
                      const QString &fallbackKey);
void showSuccessKey(ProviderContainer &container, const QString &key);

} // namespace melodeck
