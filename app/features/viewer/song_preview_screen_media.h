#pragma once

#include "features/viewer/ports/song_preview_media_controls.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

class SongPreviewScreenState;

// What one viewer screen shows of its recordings layer (the recorder row, the recordings
// tool's content, the bottom area's player and the room they take) and the viewer's side of
// the media port, which the layer asks about the screen. The screen owns it and the layer;
// QML reaches it as `viewer.media`, the layer's own object as `viewer.media.layer`.
class SongPreviewScreenMedia : public QObject, public SongPreviewMediaHost
{
    Q_OBJECT
    QML_ANONYMOUS
    // The object the recordings views bind to (as their `media`).
    Q_PROPERTY(QObject *layer READ layer NOTIFY changed)
    Q_PROPERTY(QUrl recorderRow READ recorderRow NOTIFY changed)
    Q_PROPERTY(QUrl recordingsContent READ recordingsContent NOTIFY changed)
    Q_PROPERTY(QUrl bottomSlot READ bottomSlot NOTIFY changed)
    // The bottom area shows the recorder or a player rather than a tools panel.
    Q_PROPERTY(bool showsBottomSlot READ showsBottomSlot NOTIFY changed)
    Q_PROPERTY(double uploadLift READ uploadLift NOTIFY changed)
    Q_PROPERTY(double embeddedReferenceHeight READ embeddedReferenceHeight NOTIFY changed)
    Q_PROPERTY(bool canOpenRecordings READ canOpenRecordings NOTIFY changed)
    // The recordings area is there to show the song's recordings.
    Q_PROPERTY(bool hasRecordingsTool READ hasRecordingsTool NOTIFY changed)
public:
    explicit SongPreviewScreenMedia(SongPreviewScreenState &screen);

    QObject *layer() const;
    QUrl recorderRow() const;
    QUrl recordingsContent() const;
    QUrl bottomSlot() const;
    bool showsBottomSlot() const;
    double uploadLift() const;
    double embeddedReferenceHeight() const;
    bool canOpenRecordings() const;
    bool hasRecordingsTool() const;

    // The viewer's side of the media port.
    bool isMediaHostMounted() const override;
    qint64 mediaCurrentSongId() const override;
    std::optional<SongResponse> mediaShownSong() const override;
    std::optional<BottomControlsPanel> mediaBottomPanel() const override;
    void setMediaBottomPanel(std::optional<BottomControlsPanel> panel) override;
    std::optional<BottomControlsPanel> mediaToolsPanel() const override;
    ToolsPanelForm mediaToolsForm() const override;
    void toggleBottomPanel() override;
    void clearWideToolsPanel() override;
    void cancelWideToolsPanel() override;
    QString openRecordingsTool() override;
    void storeInitialSong(const SongResponse &song) override;
    QColor mediaAccentColor() const override;
    bool isMediaPhoneSized() const override;

Q_SIGNALS:
    // Follows the screen's `changed`.
    void changed();

private:
    SongPreviewScreenState &m_screen;
};

} // namespace melodeck
