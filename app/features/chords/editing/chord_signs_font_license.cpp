/*
 * Hands the notices list a title and a callback that reads the licence text from the Qt resources.
 */
#include "features/chords/editing/chord_signs_font_license.h"

#include "notices/open_source_notices.h"

#include <QFile>

namespace melodeck {

void registerChordSignsFontLicense()
{
    // A local static is initialised once, even when several threads call, so later calls add no
    // second entry.
    static const bool registered = [] {
        OpenSourceNotices::add(
            {QStringLiteral("Melodeck Chord Signs (Noto Sans Symbols)"), [] {
                 QFile file(QStringLiteral(":/assets/fonts/ChordSigns-LICENSE.txt"));
                 // A resource that cannot be opened gives an empty text instead of an error.
                 return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                                       : QString();
             }});
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace melodeck
