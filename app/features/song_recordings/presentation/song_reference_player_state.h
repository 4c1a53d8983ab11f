#pragma once

#include "async/clock.h"
#include "components/screen_state.h"

#include <QCoroTask>

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace melodeck {

class AudioPlayer;
class ViewerRecordings;

// The in-app player of a direct-audio reference link: streams the address, stops at its start
// when it ends, and shows a failure with a retry. A new address starts again; the player goes
// with the view.
class SongReferencePlayerState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // The viewer's recordings layer: it prepares the audio session.
    Q_PROPERTY(QObject *media READ media WRITE setMedia NOTIFY changed)
    Q_PROPERTY(QString playbackUrl READ playbackUrl WRITE setPlaybackUrl NOTIFY changed)
    Q_PROPERTY(bool directAudio MEMBER m_directAudio NOTIFY changed)
    Q_PROPERTY(bool hasPlayer READ hasPlayer NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool playing READ playing NOTIFY changed)
    Q_PROPERTY(double durationMs READ durationMs NOTIFY changed)
    Q_PROPERTY(double positionMs READ positionMs NOTIFY changed)
    Q_PROPERTY(QString positionText READ positionText NOTIFY changed)
    Q_PROPERTY(QString durationText READ durationText NOTIFY changed)

public:
    explicit SongReferencePlayerState(QObject *parent = nullptr);
    ~SongReferencePlayerState() override;

    QObject *media() const;
    void setMedia(QObject *media);
    QString playbackUrl() const { return m_url; }
    void setPlaybackUrl(const QString &url);
    bool hasPlayer() const { return m_player != nullptr; }
    bool loading() const { return m_loading; }
    bool failed() const { return m_failed; }
    bool busy() const;
    bool playing() const;
    double durationMs() const { return double(m_duration.count()); }
    double positionMs() const;
    QString positionText() const;
    QString durationText() const;

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void retry() { resetForMedia(); }
    Q_INVOKABLE void seek(double milliseconds);
    QCoro::Task<> initializeDirectAudio();

Q_SIGNALS:
    void changed();

private:
    void attached() override;
    void resetForMedia();
    void release();

    QPointer<ViewerRecordings> m_media;
    std::unique_ptr<AudioPlayer> m_player;
    QString m_url;
    bool m_directAudio = true;
    bool m_loading = false;
    bool m_failed = false;
    // Ended: the start is shown whatever the source reports, until it plays or is moved.
    bool m_heldAtStart = false;
    Milliseconds m_duration{0};
    Milliseconds m_position{0};
};

} // namespace melodeck
