/*
 * Builds the lists of timed loading texts that DeferredLoadingOverlayController::showMessages
 * plays, either from fixed delays or from a QML array. Neither function sorts or checks its
 * entries; the controller orders them by delay when it receives them.
 */
#include "components/deferred_loading_message.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace melodeck {

QList<DeferredLoadingMessage> standardDeferredLoadingMessages(const QString &initial,
                                                              const QString &stillWorking,
                                                              const QString &almostThere,
                                                              const QString &finishing,
                                                              const QString &takingLonger)
{
    return {{Milliseconds(0), initial},
            {Milliseconds(6000), stillWorking},
            {Milliseconds(14000), almostThere},
            {Milliseconds(24000), finishing},
            {Milliseconds(32000), takingLonger}};
}

QList<DeferredLoadingMessage> deferredLoadingMessagesFromVariant(const QVariantList &list)
{
    QList<DeferredLoadingMessage> messages;
    for (const QVariant &entry : list) {
        const QVariantMap map = entry.toMap();
        // A missing or non-numeric delay converts to 0, so its text counts as due at once; a
        // missing loadingLabel becomes an empty string.
        messages.append({Milliseconds(map.value(u"delay"_s).toLongLong()),
                         map.value(u"loadingLabel"_s).toString()});
    }
    return messages;
}

} // namespace melodeck
