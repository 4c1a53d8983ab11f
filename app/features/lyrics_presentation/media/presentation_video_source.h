#pragma once

#include "features/lyrics_presentation/lyrics_presentation_video_playback_status.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QMediaPlayer;

namespace melodeck {

// A video slide's file and transport: a web address becomes the cached file's path (a newer
// source wins), a local path is used as it is; each command number is carried out once on the
// player, and the first after a new file always. The player's status is reported as it changes
// (the position every 250 ms while it plays).
class PresentationVideoSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString command READ command WRITE setCommand NOTIFY commandChanged)
    Q_PROPERTY(qint64 commandNonce READ commandNonce WRITE setCommandNonce NOTIFY commandChanged)
    Q_PROPERTY(QUrl localFile READ localFile NOTIFY localFileChanged)
    Q_PROPERTY(bool failed READ failed WRITE setFailed NOTIFY failedChanged)
    // The view's MediaPlayer: this sets its file, carries out the commands and reads its status.
    Q_PROPERTY(QObject *player READ player WRITE setPlayer NOTIFY playerChanged)
    // The last reported LyricsPresentationVideoPlaybackStatus (empty before the first).
    Q_PROPERTY(QVariant playbackStatus READ playbackStatus NOTIFY playbackStatusChanged)
public:
    static constexpr qint64 kPositionStepMs = 250;

    explicit PresentationVideoSource(QObject *parent = nullptr);
    ~PresentationVideoSource() override;

    QString source() const { return m_source; }
    void setSource(const QString &source);
    QString command() const { return m_command; }
    void setCommand(const QString &command);
    qint64 commandNonce() const { return m_nonce; }
    void setCommandNonce(qint64 nonce);
    QUrl localFile() const { return m_localFile; }
    bool failed() const { return m_failed; }
    void setFailed(bool failed);
    QObject *player() const;
    void setPlayer(QObject *player);
    QVariant playbackStatus() const;
    const std::optional<LyricsPresentationVideoPlaybackStatus> &status() const
    {
        return m_reported;
    }

    // Loads the source again (the retry after a failed download).
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void sourceChanged();
    void commandChanged();
    void localFileChanged();
    void failedChanged();
    void playerChanged();
    void playbackStatusChanged();
    // "play", "pause", "stop", "toggle_mute", "set_volume" (0..1) or "seek_to" (milliseconds).
    void commandReady(const QString &kind, double value);

private:
    void applyCommand();
    void carryOut(const QString &kind, double value);
    void syncPlayerSource();
    void watchSound();
    void syncStatus();

    QString m_source;
    QString m_command;
    qint64 m_nonce = 0;
    qint64 m_appliedNonce = -1;
    QUrl m_localFile;
    bool m_failed = false;
    quint64 m_generation = 0;
    QPointer<QMediaPlayer> m_player;
    QMetaObject::Connection m_volumeWatch;
    QMetaObject::Connection m_muteWatch;
    std::optional<LyricsPresentationVideoPlaybackStatus> m_reported;
};

} // namespace melodeck
