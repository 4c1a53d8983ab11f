/*
 * Builds one icon from six PNG resources, each registered with its own pixel size.
 */
#include "program_icon.h"

namespace melodeck::host {

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 256})
        icon.addFile(QStringLiteral(":/melodeck/host/icons/melodeck-%1.png").arg(size),
                     QSize(size, size));
    return icon;
}

} // namespace melodeck::host
