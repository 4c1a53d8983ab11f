#pragma once

#include "components/screen_state.h"

#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

class PreferencesStore;

// The overlay's own state: full screen (kept for every overlay on the device) and whether
// the viewer's side panel widens the card.
class SongPreviewOverlayState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isFullscreen READ isFullscreen NOTIFY changed)
    Q_PROPERTY(bool isSidePanelOpen READ isSidePanelOpen NOTIFY changed)
public:
    static constexpr const char *fullscreenKey = "song_preview_overlay_fullscreen";

    explicit SongPreviewOverlayState(QObject *parent = nullptr) : ScreenState(parent) {}

    bool isFullscreen() const { return m_isFullscreen; }
    bool isSidePanelOpen() const { return m_isSidePanelOpen; }

    Q_INVOKABLE void toggleFullscreen();
    Q_INVOKABLE void setSidePanelOpen(bool open);
    Q_INVOKABLE QSizeF cardSize(double spaceWidth, double spaceHeight) const;

Q_SIGNALS:
    void changed();

private:
    void attached() override;

    PreferencesStore *m_preferences = nullptr;
    bool m_isFullscreen = false;
    bool m_isSidePanelOpen = false;
};

} // namespace melodeck
