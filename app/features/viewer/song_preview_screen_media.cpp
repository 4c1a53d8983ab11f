#include "features/viewer/song_preview_screen_state.h"
#include "theme/button_theme_notifier.h"

namespace melodeck {

void SongPreviewScreenState::setMediaBottomPanel(std::optional<BottomControlsPanel> panel)
{
    if (!m_mounted)
        return;
    m_activeBottomPanel = panel;
    Q_EMIT changed();
}

ToolsPanelForm SongPreviewScreenState::mediaToolsForm() const
{
    return melodeck::toolsPanelForm(m_screenWidth, m_host);
}

void SongPreviewScreenState::storeInitialSong(const SongResponse &song)
{
    m_initialSongsById.insert(song.id(), song);
}

// The viewer's controls take the accent's second colour.
QColor SongPreviewScreenState::mediaAccentColor() const
{
    if (!m_container)
        return QColor();
    return m_container->notifier(buttonThemeProvider).secondary();
}

bool SongPreviewScreenState::isMediaPhoneSized() const
{
    return isPhoneWidth(m_screenWidth);
}

QObject *SongPreviewScreenState::mediaObject() const
{
    return m_media ? m_media->qmlObject() : nullptr;
}

QUrl SongPreviewScreenState::mediaRecorderRow() const
{
    return m_media ? m_media->recorderRow() : QUrl();
}

QUrl SongPreviewScreenState::mediaRecordingsContent() const
{
    return m_media ? m_media->recordingsToolContent() : QUrl();
}

QUrl SongPreviewScreenState::mediaBottomSlot() const
{
    return m_media ? m_media->bottomSlot() : QUrl();
}

// The recorder, or a player the recordings panel started; a tools panel in the bottom or
// tablet surface draws itself.
bool SongPreviewScreenState::showsMediaBottomSlot() const
{
    if (m_activeBottomPanel != BottomControlsPanel::recording &&
        m_activeBottomPanel != BottomControlsPanel::recordings)
        return false;
    return !isBottomSongPreviewToolsPanelActive();
}

} // namespace melodeck
