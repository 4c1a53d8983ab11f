#pragma once

#include "async/clock.h"

#include <QList>
#include <QString>
#include <QVariantList>

namespace melodeck {

// A loading text shown `delay` after the operation started (at once for 0 or less).
struct DeferredLoadingMessage
{
    Milliseconds delay{0};
    QString loadingLabel;
    bool operator==(const DeferredLoadingMessage &) const = default;
};

// The usual schedule: the initial text at once, then still working (6 s), almost there
// (14 s), finishing (24 s) and taking longer (32 s).
QList<DeferredLoadingMessage> standardDeferredLoadingMessages(const QString &initial,
                                                              const QString &stillWorking,
                                                              const QString &almostThere,
                                                              const QString &finishing,
                                                              const QString &takingLonger);

// From QML: [{ delay: milliseconds, loadingLabel: "..." }].
QList<DeferredLoadingMessage> deferredLoadingMessagesFromVariant(const QVariantList &list);

} // namespace melodeck
