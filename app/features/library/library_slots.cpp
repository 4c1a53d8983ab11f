/*
 * Gives QML the cover icon held by the registry of its own engine, so an override there decides
 * the view.
 */
#include "features/library/library_slots.h"

#include "registry/provider_container.h"
#include "registry/qml_holder.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<QUrl> songbookCoverIconProvider{
    u"songbookCoverIconProvider"_s,
    [](Ref &) { return QUrl(u"qrc:/Melodeck/Library/MusicNoteCoverIcon.qml"_s); }};

QUrl LibrarySlots::songbookCoverIcon() const
{
    // Without an engine or a container the default note is returned, the same one the provider
    // starts with.
    ProviderContainer *container = m_engine ? containerForEngine(m_engine) : nullptr;
    return container ? container->read(songbookCoverIconProvider)
                     : QUrl(u"qrc:/Melodeck/Library/MusicNoteCoverIcon.qml"_s);
}

} // namespace melodeck
