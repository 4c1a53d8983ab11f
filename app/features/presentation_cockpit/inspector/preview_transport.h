#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// The countdown seek bar: the elapsed share of the total, and the remaining time a release at
// `value` asks for (all in whole milliseconds).
double countdownElapsedFraction(qint64 totalMs, qint64 remainingMs);
qint64 countdownRemainingForRelease(qint64 totalMs, double value);

// The video seek bar: the position's share of the duration (0 without one), and the position a
// release asks for.
double videoStreamedFraction(qint64 positionMs, qint64 durationMs);
qint64 videoSeekPositionForRelease(qint64 durationMs, double value);

// The commands the preview's video transport sends.
QString videoSeekCommand(qint64 positionMs);
QString videoVolumeCommand(double volume);

// "position / duration" of the time label; "--:--" for a duration under 1 ms or none.
QString videoTimeLabel(std::optional<qint64> positionMs, std::optional<qint64> durationMs);

enum class VideoSpeakerIcon { muted, low, loud };
VideoSpeakerIcon videoSpeakerIcon(bool muted, double volume);

// A seek bar's short-lived interaction: the value dragged, and for a video the value released
// until the player's status catches up with it (within 0.012), so the bar does not jump back
// while the player seeks.
class PreviewSeekBarState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The value the notifier or the player reports, 0..1.
    Q_PROPERTY(double streamedValue READ streamedValue WRITE setStreamedValue NOTIFY changed)
    // A video bar keeps its released value until the status reaches it.
    Q_PROPERTY(bool holdsReleasedValue MEMBER m_holdsReleasedValue NOTIFY changed)
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY changed)
    Q_PROPERTY(double shownValue READ shownValue NOTIFY changed)
public:
    using QObject::QObject;

    double streamedValue() const { return m_streamed; }
    void setStreamedValue(double value);
    bool isDragging() const { return m_drag.has_value(); }
    double shownValue() const;

    Q_INVOKABLE void dragStarted(double value);
    Q_INVOKABLE void dragUpdated(double value);
    // Returns the released value (clamped 0..1).
    Q_INVOKABLE double released(double value);

Q_SIGNALS:
    void changed();

private:
    double m_streamed = 0;
    bool m_holdsReleasedValue = false;
    std::optional<double> m_drag;
    std::optional<double> m_pendingSeek;
};

// The arithmetic of the preview's transport for QML.
class PreviewTransportMath : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE double countdownElapsed(double totalMs, double remainingMs) const;
    Q_INVOKABLE double countdownRemainingMs(double totalMs, double value) const;
    Q_INVOKABLE double videoFraction(double positionMs, double durationMs) const;
    Q_INVOKABLE double videoPositionMs(double durationMs, double value) const;
    Q_INVOKABLE QString seekCommand(double positionMs) const;
    Q_INVOKABLE QString volumeCommand(double volume) const;
    // Negative values stand for "no status".
    Q_INVOKABLE QString timeLabel(double positionMs, double durationMs) const;
    // "muted", "low" or "loud".
    Q_INVOKABLE QString speakerIcon(bool muted, double volume) const;
};

} // namespace melodeck
