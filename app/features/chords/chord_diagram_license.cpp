/*
 * Registers one notices entry from the initialiser of a function-local static, so the first call
 * runs it and later calls do nothing. If the resource can't be opened, the notice text is a null
 * QString.
 */
#include "features/chords/chord_diagram_license.h"

#include "notices/open_source_notices.h"

#include <QFile>

namespace melodeck {

void registerChordDiagramLicense()
{
    static const bool registered = [] {
        OpenSourceNotices::add({QStringLiteral("Melodeck chord data"), [] {
                                    QFile file(QStringLiteral(":/assets/chords/LICENSE"));
                                    return file.open(QIODevice::ReadOnly)
                                               ? QString::fromUtf8(file.readAll())
                                               : QString();
                                }});
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace melodeck
