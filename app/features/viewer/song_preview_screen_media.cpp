/*
 * Stands between the viewer screen and its recordings layer. Towards QML it reads the layer's
 * views and sizes through the screen, with empty or zero answers while there is no layer. Towards
 * the layer it answers questions about the screen and passes panel requests to the screen's tools.
 * It keeps no copy of any of this: each getter asks the screen again, and the screen's change
 * signal is what makes bindings read anew.
 */
#include "features/viewer/song_preview_screen_media.h"

#include "features/viewer/song_preview_screen_state.h"
#include "theme/button_theme_notifier.h"

using namespace Qt::StringLiterals;

namespace melodeck {

SongPreviewScreenMedia::SongPreviewScreenMedia(SongPreviewScreenState &screen)
    : QObject(&screen), m_screen(screen)
{
    // The properties share this one signal, so any change of the screen makes QML read them all
    // again, including those that come from the layer.
    connect(&screen, &SongPreviewScreenState::changed, this, &SongPreviewScreenMedia::changed);
}

QObject *SongPreviewScreenMedia::layer() const
{
    // The layer is looked up on each call instead of being kept, as the screen may have none.
    SongPreviewMediaControls *media = m_screen.mediaControls();
    return media ? media->qmlObject() : nullptr;
}

QUrl SongPreviewScreenMedia::recorderRow() const
{
    SongPreviewMediaControls *media = m_screen.mediaControls();
    return media ? media->recorderRow() : QUrl();
}

QUrl SongPreviewScreenMedia::recordingsContent() const
{
    SongPreviewMediaControls *media = m_screen.mediaControls();
    return media ? media->recordingsToolContent() : QUrl();
}

QUrl SongPreviewScreenMedia::bottomSlot() const
{
    SongPreviewMediaControls *media = m_screen.mediaControls();
    return media ? media->bottomSlot() : QUrl();
}

// The recorder, or a player the recordings panel started; a tools panel in the bottom or
// tablet surface draws itself.
bool SongPreviewScreenMedia::showsBottomSlot() const
{
    const auto panel = m_screen.tools()->activeBottomPanel();
    if (panel != BottomControlsPanel::recording && panel != BottomControlsPanel::recordings)
        return false;
    // The recordings panel can also be drawn as a tools panel in the bottom surface; the slot must
    // then stay away, or both would claim the area.
    return !m_screen.tools()->isBottomSongPreviewToolsPanelActive();
}

double SongPreviewScreenMedia::uploadLift() const
{
    SongPreviewMediaControls *media = m_screen.mediaControls();
    // Zero means that no room is set aside for an upload.
    return media ? media->uploadLift() : 0;
}

double SongPreviewScreenMedia::embeddedReferenceHeight() const
{
    SongPreviewMediaControls *media = m_screen.mediaControls();
    return media ? media->embeddedReferenceHeight() : 0;
}

bool SongPreviewScreenMedia::canOpenRecordings() const
{
    const std::optional<SongResponse> &song = m_screen.shownSong();
    if (!song)
        return false;
    // An editor may open the tool with nothing recorded yet. Others need something to hear: a
    // reference address that is not just blanks, or at least one recording.
    return m_screen.rights()->canEdit() ||
           !song->audioUrl().value_or(QString()).trimmed().isEmpty() || song->recordingsCount() > 0;
}

bool SongPreviewScreenMedia::hasRecordingsTool() const
{
    SongPreviewMediaControls *media = m_screen.mediaControls();
    // This tells whether the tool exists at all, while canOpenRecordings() depends on the song and
    // the user's rights.
    return media && media->hasRecordingsTool();
}

bool SongPreviewScreenMedia::isMediaHostMounted() const
{
    return m_screen.mounted();
}

qint64 SongPreviewScreenMedia::mediaCurrentSongId() const
{
    return m_screen.currentSongId();
}

std::optional<SongResponse> SongPreviewScreenMedia::mediaShownSong() const
{
    return m_screen.shownSong();
}

std::optional<BottomControlsPanel> SongPreviewScreenMedia::mediaBottomPanel() const
{
    return m_screen.tools()->activeBottomPanel();
}

void SongPreviewScreenMedia::setMediaBottomPanel(std::optional<BottomControlsPanel> panel)
{
    // The tools own the panel state, so the layer's change goes through them; an empty value means
    // that no bottom panel is active.
    m_screen.tools()->setActiveBottomPanel(panel);
}

std::optional<BottomControlsPanel> SongPreviewScreenMedia::mediaToolsPanel() const
{
    return m_screen.tools()->wideToolsPanel();
}

ToolsPanelForm SongPreviewScreenMedia::mediaToolsForm() const
{
    // The form follows from the current width and host, so it can differ after a resize.
    return melodeck::toolsPanelForm(m_screen.screenWidth(), m_screen.host());
}

void SongPreviewScreenMedia::toggleBottomPanel()
{
    m_screen.tools()->toggleBottomPanel();
}

void SongPreviewScreenMedia::clearWideToolsPanel()
{
    m_screen.tools()->clearWideToolsPanel();
}

void SongPreviewScreenMedia::cancelWideToolsPanel()
{
    m_screen.tools()->cancelWideToolsPanel();
}

QString SongPreviewScreenMedia::openRecordingsTool()
{
    // This takes the same route as opening any tool by its name, and the answer of the tools is
    // handed back unchanged.
    return m_screen.tools()->openTool(u"recordings"_s);
}

void SongPreviewScreenMedia::storeInitialSong(const SongResponse &song)
{
    m_screen.storeInitialSong(song);
}

// The viewer's controls take the accent's second colour.
QColor SongPreviewScreenMedia::mediaAccentColor() const
{
    ProviderContainer *container = m_screen.container();
    // Without a container there is no theme to read, and the caller gets an invalid colour.
    if (!container)
        return QColor();
    return container->notifier(buttonThemeProvider).secondary();
}

bool SongPreviewScreenMedia::isMediaPhoneSized() const
{
    // The width of the viewer screen decides, not that of the device.
    return isPhoneWidth(m_screen.screenWidth());
}

} // namespace melodeck
