/*
 * Adds the licence texts of the bundled print fonts to the open-source notices, each as a package
 * name with a function that reads the text from the application's resources.
 */
#include "features/song_export/pdf/song_print_font_notices.h"

#include "notices/open_source_notices.h"

#include <QFile>

namespace melodeck {

namespace {

void addPrintFontNotice(const char *package, const char *asset)
{
    const QString path = QString::fromLatin1(asset);
    // The file is read when the function is called, not at registration; one that cannot be opened
    // gives an empty text.
    OpenSourceNotices::add({QString::fromLatin1(package), [path] {
                                QFile file(path);
                                return file.open(QIODevice::ReadOnly)
                                           ? QString::fromUtf8(file.readAll())
                                           : QString();
                            }});
}

} // namespace

void registerSongPrintFontNotices()
{
    // A static local is initialised once, so repeated calls add no second set of notices.
    static const bool registered = [] {
        addPrintFontNotice("Roboto", ":/assets/fonts/Roboto-LICENSE.txt");
        addPrintFontNotice("Roboto Mono", ":/assets/fonts/RobotoMono-LICENSE.txt");
        addPrintFontNotice("Noto Sans Math", ":/assets/fonts/NotoSansMath-LICENSE.txt");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace melodeck
