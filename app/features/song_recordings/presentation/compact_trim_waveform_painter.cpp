/*
 * Draws the trim editor's waveform in layers and repaints it whenever one of its inputs changes.
 * The setters pass through change(), which stores a differing value in m_picture and emits
 * pictureChanged; the constructor ties that signal to update(), and the scene graph later calls
 * paint(). The drawing is a free function of painter, size and picture, so it needs no item.
 */
#include "features/song_recordings/presentation/compact_trim_waveform_painter.h"

#include "features/song_recordings/presentation/compact_controls_rules.h"

#include <QPainter>

#include <algorithm>

namespace melodeck {

namespace {

// Scales the opacity the colour already has instead of replacing it: a half-transparent colour at
// 0.09 ends at 0.045.
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

// Round caps add half the line width beyond each end, so a 12 px line from 8 to height - 8 covers
// 2 to height - 2.
void roundLine(QPainter &painter, double x, double top, double bottom, const QColor &color,
               double width)
{
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(x, top), QPointF(x, bottom));
}

} // namespace

void paintTrimWaveform(QPainter &painter, QSizeF size, const TrimWaveformPicture &picture)
{
    const double width = size.width();
    const double height = size.height();
    const double startX = picture.startFraction * width;
    const double endX = picture.endFraction * width;
    const double playX = std::clamp(picture.playbackFraction, 0.0, 1.0) * width;
    painter.setRenderHint(QPainter::Antialiasing);

    // Later calls paint over earlier ones: the shades and the tint lie under the bars, the handles
    // cover the bars, and the playhead comes last so that it stays visible on top of a handle.
    painter.fillRect(QRectF(0, 0, startX, height), QColor::fromRgbF(0, 0, 0, 0.18f));
    painter.fillRect(QRectF(endX, 0, width - endX, height), QColor::fromRgbF(0, 0, 0, 0.18f));
    painter.fillRect(QRectF(startX, 0, endX - startX, height), withAlpha(picture.waveColor, 0.09));

    const QList<double> bars =
        CompactControlsRules::resample(picture.waveform, CompactControlsRules::barCount(width));
    // Each bar is a 0.9 px line with round caps; at that width a rectangle that runs half the
    // width further at both ends looks the same, and all of them fill in one call.
    QList<QRectF> lines;
    lines.reserve(bars.size());
    for (qsizetype i = 0; i < bars.size(); ++i) {
        const double value = std::clamp(bars.at(i), 0.0, 1.0);
        // The floor of 2 keeps silence visible as a bar 4.9 px tall. At a height of 100, a value
        // of 0.5 gives 21.45, so the bar runs from 28.55 to 71.45.
        const double half = std::max(value * height * 0.42, 2.0) + 0.45;
        const double x = double(i) * 2.7 + 0.45;
        lines.append(QRectF(x - 0.45, height / 2 - half, 0.9, 2 * half));
    }
    // With a pen set, drawRects would outline each bar and make it wider than its 0.9 px.
    painter.setPen(Qt::NoPen);
    painter.setBrush(picture.waveColor);
    painter.drawRects(lines.constData(), int(lines.size()));
    painter.setBrush(Qt::NoBrush);

    for (const double x : {startX, endX}) {
        // The wider dark line goes first and leaves a 3 px rim around the coloured one; the
        // playhead gets a rim of 1.5 px in the same way.
        roundLine(painter, x, 8, height - 8, QColor::fromRgbF(0, 0, 0, 0.28f), 12);
        roundLine(painter, x, 8, height - 8, picture.waveColor, 6);
    }
    roundLine(painter, playX, 4, height - 4, QColor::fromRgbF(0, 0, 0, 0.28f), 5);
    roundLine(painter, playX, 4, height - 4, QColor::fromRgbF(1, 1, 1, 0.96f), 2);
}

CompactTrimWaveformPainter::CompactTrimWaveformPainter(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    // update() only schedules a repaint, so several properties changed in a row need not paint
    // several times.
    connect(this, &CompactTrimWaveformPainter::pictureChanged, this, [this] { update(); });
}

void CompactTrimWaveformPainter::paint(QPainter *painter)
{
    paintTrimWaveform(*painter, size(), m_picture);
}

// An equal value stops here, which spares a repaint when a binding is evaluated again with the
// same result.
template <typename T> void CompactTrimWaveformPainter::change(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT pictureChanged();
}

void CompactTrimWaveformPainter::setWaveform(const QList<double> &waveform)
{
    change(m_picture.waveform, waveform);
}

void CompactTrimWaveformPainter::setWaveColor(const QColor &color)
{
    change(m_picture.waveColor, color);
}

void CompactTrimWaveformPainter::setStartFraction(double fraction)
{
    change(m_picture.startFraction, fraction);
}

void CompactTrimWaveformPainter::setEndFraction(double fraction)
{
    change(m_picture.endFraction, fraction);
}

void CompactTrimWaveformPainter::setPlaybackFraction(double fraction)
{
    change(m_picture.playbackFraction, fraction);
}

} // namespace melodeck
