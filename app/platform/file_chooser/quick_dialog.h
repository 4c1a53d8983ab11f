#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QUrl>
#include <QVariantMap>

#include <optional>

namespace melodeck {

// Opens the Qt Quick dialog that `qml` makes over the application's focused window, with
// `properties` set as it is made, and gives its `resultProperty` once accepted; none when
// rejected. Throws when there is no window or the dialog cannot be made.
QCoro::Task<std::optional<QUrl>> runQuickDialog(QByteArray qml, QVariantMap properties,
                                                QByteArray resultProperty);

} // namespace melodeck
