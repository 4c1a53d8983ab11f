/*
 * Finds the registry behind a QML object and shows the outcome of an action as a toast through a
 * registry, with texts translated at the time of the call.
 */
#include "organizations/screens/screen_feedback.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "localization/translator.h"
#include "registry/qml_holder.h"

#include <QQmlEngine>

namespace melodeck {

QPointer<ProviderContainer> registryOf(QObject *object)
{
    // qmlEngine gives null for an object no QML engine knows; the lookup is skipped then.
    QQmlEngine *engine = qmlEngine(object);
    return engine ? containerForEngine(engine) : nullptr;
}

void showFailureToast(ProviderContainer &container, std::exception_ptr failure,
                      const QString &fallbackKey)
{
    container.notifier(appToastProvider)
        .showErrorToast(buildApiErrorMessage(failure, Tr::t(fallbackKey), appTextLookup()));
}

void showSuccessKey(ProviderContainer &container, const QString &key)
{
    container.notifier(appToastProvider).showSuccessToast(Tr::t(key));
}

} // namespace melodeck
