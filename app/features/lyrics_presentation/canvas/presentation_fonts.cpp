/*
 * Loads the bundled font files and lists their licence texts, each through a static local that a
 * lambda fills on the first call, so later calls register nothing and concurrent first calls wait
 * for one run.
 */
#include "features/lyrics_presentation/canvas/presentation_fonts.h"

#include "notices/open_source_notices.h"
#include "theme/app_fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>

using namespace Qt::StringLiterals;

namespace melodeck {

QStringList registerPresentationFonts()
{
    static const QStringList families = [] {
        QStringList registered;
        const QDir directory(u":/melodeck/presentation_fonts"_s);
        for (const QString &name : directory.entryList(QDir::Files, QDir::Name)) {
            const int id = addBundledFont(directory.filePath(name));
            for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
                // Several files can carry the same family, such as its weights, so a name is kept
                // once.
                if (!registered.contains(family))
                    registered.append(family);
            }
        }
        return registered;
    }();
    return families;
}

void registerPresentationFontNotices()
{
    static const bool registered = [] {
        for (const QString &family : {u"Montserrat"_s, u"Oswald"_s, u"Merriweather Sans"_s,
                                      u"Nunito Sans"_s, u"Source Sans 3"_s, u"Barlow"_s,
                                      u"DM Sans"_s, u"Archivo"_s, u"Lato"_s, u"Noto Sans"_s}) {
            // The spaces are dropped for the file name: "Source Sans 3" becomes
            // SourceSans3-LICENSE.txt.
            const QString path = u":/melodeck/presentation_font_licences/%1-LICENSE.txt"_s.arg(
                QString(family).remove(u' '));
            // The path is captured by value because the callback can outlive this loop; a file
            // that does not open yields an empty text.
            OpenSourceNotices::add({family, [path] {
                                        QFile file(path);
                                        return file.open(QIODevice::ReadOnly)
                                                   ? QString::fromUtf8(file.readAll())
                                                   : QString();
                                    }});
        }
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace melodeck
