#pragma once

#include "features/lyrics_presentation/lyrics_presentation_slide.h"
#include "features/lyrics_presentation/lyrics_presentation_style.h"

#include <QColor>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

namespace melodeck {

// The rules of the canvas that draws a slide, in units of a frame 1000 high.
inline constexpr double kPresentationFrameHeight = 1000;

// The content box for the available size: as wide as the ratio allows, the full height; a size
// that is not finite gives an empty box.
QSizeF contentLayoutSize(const QSizeF &available, double aspectRatio);
// A video, an inline page or a page address.
bool isPresentationMediaSlide(const std::optional<LyricsPresentationSlide> &slide);
// The frame's ratio: a media slide fills a bounded space, everything else keeps the style's.
double presentationFrameAspectRatio(const std::optional<LyricsPresentationSlide> &slide,
                                    const LyricsPresentationStyle &style, const QSizeF &available);

// Countdowns: a custom slide's text "m:ss" or "h:mm:ss" without columns.
bool isCountdownSlide(const QString &text, bool isCustomSlide, bool hasColumns);
std::optional<int> countdownSecondsFromText(const QString &text);
// 0..100 % of the frame to −1..1.
double countdownVerticalAlignmentY(int percent);

// Lines that size the text: the largest non-blank count over the columns (1..18), else the
// text's lines, blank ones included (1..10).
int presentationLineCount(const QString &text, const std::optional<QStringList> &columns);
double fontSizeFor(const QSizeF &frame, int lineCount);
double countdownFontSizeFor(const QSizeF &frame, const QString &text);
// The text colour mixed towards black by the dim level (0..100).
QColor dimmedTextColor(QRgb color, int dimLevel);
// The family to draw with: the style's when this computer has it, else Inter.
QString presentationFontFamily(const QString &family);

// The identity of a custom slide's content: a new one cross-fades, a ticking countdown does not.
QString customSlideContentSignature(const std::optional<LyricsPresentationSlide> &slide);

// A countdown's groups: all but the last joined by ":", the last, and the total seconds.
struct CountdownTextParts
{
    QString head;
    QString tail;
    int totalSeconds = 0;

    static std::optional<CountdownTextParts> parse(const QString &text);
};

} // namespace melodeck
