#include "program_icon.h"

#include <QImage>
#include <QPixmap>

namespace melodeck::host {

QIcon programIcon()
{
    QIcon icon;
    // Read as PNG by name: a file the reader has to recognise makes it load every image
    // format plugin first, which costs the start about 10 ms.
    for (const int size : {16, 24, 32, 48, 64, 256})
        icon.addPixmap(QPixmap::fromImage(
            QImage(QStringLiteral(":/melodeck/host/icons/melodeck-%1.png").arg(size), "PNG")));
    return icon;
}

} // namespace melodeck::host
