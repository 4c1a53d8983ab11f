#pragma once

#include <QString>
#include <QUrl>

namespace melodeck {

// The address of one of this module's screens, "qrc:/Melodeck/Auth/<name>.qml".
QUrl authScreenUrl(const QString &name);

} // namespace melodeck
