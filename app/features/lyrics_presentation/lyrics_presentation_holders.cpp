/*
 * Enters the two lyrics presentation provider families in the QML holder catalog; the key strings
 * repeat the providers' C++ names unchecked by the compiler, so renaming a provider leaves its key
 * as it was.
 */
#include "features/lyrics_presentation/lyrics_presentation_holders.h"

#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/lyrics_presentation/lyrics_presentation_songs_refresh_notifier.h"
#include "registry/qml_holder.h"

using namespace Qt::StringLiterals;

namespace melodeck {

void registerLyricsPresentationQmlHolders()
{
    QmlHolderCatalog::addFamily(u"lyricsPresentationNotifierProvider"_s,
                                lyricsPresentationNotifierProvider);
    QmlHolderCatalog::addFamily(u"lyricsPresentationSongsRefreshProvider"_s,
                                lyricsPresentationSongsRefreshProvider);
}

} // namespace melodeck
