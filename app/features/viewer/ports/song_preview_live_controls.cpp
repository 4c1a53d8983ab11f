/*
 * Supplies the default live session layer, whose controls never go live, and the table through
 * which other parts of a viewer find its layer. The table holds weak pointers, so whoever attaches
 * a layer must also own it.
 */
#include "features/viewer/ports/song_preview_live_controls.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<SongPreviewLiveControlsFactory> songPreviewLiveControlsProvider{
    u"songPreviewLiveControlsProvider"_s, [](Ref &) -> SongPreviewLiveControlsFactory {
        return [](ProviderContainer &, const SongPreviewNotifierArgs &,
                  const SongPreviewLiveLaunch &, SongPreviewLiveHost &) {
            qDebug("Song viewer: the live sessions area is not linked in this registry; no live "
                   "session.");
            return std::make_shared<SongPreviewLiveControls>();
        };
    }};

void SongPreviewLiveLayers::attach(const SongPreviewNotifierArgs &args,
                                   std::weak_ptr<SongPreviewLiveControls> live)
{
    // Attaching under equal arguments replaces the earlier layer, and a single detach then removes
    // the entry.
    m_layers.insert(args, std::move(live));
}

void SongPreviewLiveLayers::detach(const SongPreviewNotifierArgs &args)
{
    m_layers.remove(args);
}

std::shared_ptr<SongPreviewLiveControls>
SongPreviewLiveLayers::find(const SongPreviewNotifierArgs &args) const
{
    // An unknown key yields an empty weak pointer and a destroyed layer fails to lock, so both
    // reach the fallback and callers never get null.
    if (auto live = m_layers.value(args).lock())
        return live;
    return std::make_shared<SongPreviewLiveControls>();
}

const Provider<std::shared_ptr<SongPreviewLiveLayers>> songPreviewLiveLayersProvider{
    u"songPreviewLiveLayersProvider"_s,
    [](Ref &) { return std::make_shared<SongPreviewLiveLayers>(); }};

} // namespace melodeck
