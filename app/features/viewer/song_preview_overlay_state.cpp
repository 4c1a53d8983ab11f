/*
 * Holds the overlay's two flags and turns them into a card size on request. Full screen is loaded
 * from the preferences on attaching and written back on each toggle, while the side panel flag
 * lives only in memory.
 */
#include "features/viewer/song_preview_overlay_state.h"

#include "features/viewer/song_preview_overlay_card.h"
#include "preferences/shared_preferences_provider.h"

namespace melodeck {

void SongPreviewOverlayState::attached()
{
    m_preferences = registry()->read(sharedPreferencesProvider);
    m_isFullscreen = m_preferences->getBool(QLatin1String(fullscreenKey)).value_or(false);
    Q_EMIT changed();
}

void SongPreviewOverlayState::toggleFullscreen()
{
    m_isFullscreen = !m_isFullscreen;
    Q_EMIT changed();
    // Before attached() has run there is no store, so the toggle changes only the flag.
    if (m_preferences)
        m_preferences->setBool(QLatin1String(fullscreenKey), m_isFullscreen);
}

void SongPreviewOverlayState::setSidePanelOpen(bool open)
{
    if (open == m_isSidePanelOpen)
        return;
    m_isSidePanelOpen = open;
    Q_EMIT changed();
}

QSizeF SongPreviewOverlayState::cardSize(double spaceWidth, double spaceHeight) const
{
    return songPreviewOverlayCardSize({spaceWidth, spaceHeight}, m_isFullscreen, m_isSidePanelOpen);
}

} // namespace melodeck
