#include "bundled_fonts.h"

#include "features/lyrics_presentation/canvas/presentation_fonts.h"
#include "features/song_export/pdf/song_print_fonts.h"
#include "theme/app_fonts.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBundledFonts, "melodeck.startup.fonts")

namespace melodeck {

void registerBundledFonts()
{
    registerAppFonts();
    registerPresentationFonts();
    try {
        loadSongPrintFonts();
    } catch (const SongPrintFontError &error) {
        // The export says so when it needs the face; the program starts without it.
        qCWarning(lcBundledFonts) << error.what();
    }
}

} // namespace melodeck
