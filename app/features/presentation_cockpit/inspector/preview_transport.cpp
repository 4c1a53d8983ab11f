/*
 * Converts between the 0..1 fractions of a seek bar and the milliseconds of a countdown or video,
 * and builds the player's command strings and labels. PreviewTransportMath rounds QML's doubles to
 * whole milliseconds and passes them to the free functions, so each rule sits in one place.
 * PreviewSeekBarState decides what the bar shows: the drag first, then a released value still
 * pending, then the streamed one.
 */
#include "features/presentation_cockpit/inspector/preview_transport.h"

#include "features/lyrics_presentation/presentation_time_formats.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

double unit(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

std::optional<qint64> presentOrNone(double ms)
{
    // The sign is tested before rounding, so -0.4 means none although it would round to 0, while 0
    // itself is a real position.
    return ms < 0 ? std::nullopt : std::optional<qint64>(std::llround(ms));
}

} // namespace

double countdownElapsedFraction(qint64 totalMs, qint64 remainingMs)
{
    if (totalMs < 1)
        return 0;
    // Clamping first keeps the elapsed part within the total: of 60000, a remaining 15000 gives
    // 0.75 and a remaining 70000 gives 0.
    const qint64 remaining = std::clamp<qint64>(remainingMs, 0, totalMs);
    return unit(double(totalMs - remaining) / double(totalMs));
}

qint64 countdownRemainingForRelease(qint64 totalMs, double value)
{
    // The bar shows elapsed time, so the released share is subtracted: 0.25 of 60000 leaves 45000.
    return totalMs - std::llround(double(totalMs) * unit(value));
}

double videoStreamedFraction(qint64 positionMs, qint64 durationMs)
{
    if (durationMs < 1)
        return 0;
    return unit(double(positionMs) / double(durationMs));
}

qint64 videoSeekPositionForRelease(qint64 durationMs, double value)
{
    return std::llround(double(durationMs) * unit(value));
}

QString videoSeekCommand(qint64 positionMs)
{
    return u"seek_to:"_s + QString::number(positionMs);
}

QString videoVolumeCommand(double volume)
{
    // QString::number ignores the locale, so the decimal separator stays a dot: 0.5 becomes
    // "set_volume:0.500".
    return u"set_volume:"_s + QString::number(unit(volume), 'f', 3);
}

QString videoTimeLabel(std::optional<qint64> positionMs, std::optional<qint64> durationMs)
{
    const QString position = formatPresentationVideoTime(Milliseconds(positionMs.value_or(0)));
    const QString duration = durationMs && *durationMs >= 1
                                 ? formatPresentationVideoTime(Milliseconds(*durationMs))
                                 : u"--:--"_s;
    return position + u" / "_s + duration;
}

VideoSpeakerIcon videoSpeakerIcon(bool muted, double volume)
{
    const double shown = unit(volume);
    if (muted || shown == 0)
        return VideoSpeakerIcon::muted;
    return shown >= 0.5 ? VideoSpeakerIcon::loud : VideoSpeakerIcon::low;
}

void PreviewSeekBarState::setStreamedValue(double value)
{
    m_streamed = unit(value);
    // After a release at 0.5, a report of 0.3 leaves the bar at 0.5, while 0.495 is close enough
    // to hand it back to the stream.
    if (m_pendingSeek && !m_drag && std::abs(m_streamed - *m_pendingSeek) < 0.012)
        m_pendingSeek.reset();
    Q_EMIT changed();
}

double PreviewSeekBarState::shownValue() const
{
    if (m_drag)
        return unit(*m_drag);
    if (m_pendingSeek)
        return unit(*m_pendingSeek);
    return m_streamed;
}

void PreviewSeekBarState::dragStarted(double value)
{
    m_drag = value;
    // The new drag replaces the earlier release, whose target must not reappear when this drag
    // ends.
    m_pendingSeek.reset();
    Q_EMIT changed();
}

void PreviewSeekBarState::dragUpdated(double value)
{
    m_drag = value;
    Q_EMIT changed();
}

double PreviewSeekBarState::released(double value)
{
    m_drag.reset();
    // Without the hold the bar falls back to m_streamed at once, which may still be the value from
    // before the drag.
    if (m_holdsReleasedValue)
        m_pendingSeek = unit(value);
    Q_EMIT changed();
    return unit(value);
}

double PreviewTransportMath::countdownElapsed(double totalMs, double remainingMs) const
{
    return countdownElapsedFraction(std::llround(totalMs), std::llround(remainingMs));
}

double PreviewTransportMath::countdownRemainingMs(double totalMs, double value) const
{
    return double(countdownRemainingForRelease(std::llround(totalMs), value));
}

double PreviewTransportMath::videoFraction(double positionMs, double durationMs) const
{
    return videoStreamedFraction(std::llround(positionMs), std::llround(durationMs));
}

double PreviewTransportMath::videoPositionMs(double durationMs, double value) const
{
    return double(videoSeekPositionForRelease(std::llround(durationMs), value));
}

QString PreviewTransportMath::seekCommand(double positionMs) const
{
    return videoSeekCommand(std::llround(positionMs));
}

QString PreviewTransportMath::volumeCommand(double volume) const
{
    return videoVolumeCommand(volume);
}

QString PreviewTransportMath::timeLabel(double positionMs, double durationMs) const
{
    return videoTimeLabel(presentOrNone(positionMs), presentOrNone(durationMs));
}

QString PreviewTransportMath::speakerIcon(bool muted, double volume) const
{
    switch (videoSpeakerIcon(muted, volume)) {
    case VideoSpeakerIcon::muted:
        return u"muted"_s;
    case VideoSpeakerIcon::low:
        return u"low"_s;
    case VideoSpeakerIcon::loud:
        return u"loud"_s;
    }
    return u"loud"_s;
}

} // namespace melodeck
