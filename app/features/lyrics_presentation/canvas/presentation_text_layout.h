#pragma once

#include "features/lyrics_presentation/lyrics_presentation_slide.h"
#include "features/lyrics_presentation/lyrics_presentation_style.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QSizeF>

#include <optional>

class QPainter;

namespace melodeck {

class PresentationGlyphCache;

// One piece of text placed in the frame (units of a frame 1000 high), drawn without wrapping.
struct PresentationTextRun
{
    QString text;
    QRectF box;
    QFont font;
    Qt::Alignment alignment = Qt::AlignHCenter;
    QColor color;
    // The countdown's seconds pulse: scaled about the box's left edge's vertical centre.
    double scale = 1.0;
};

// Where everything of one slide's text sits in its frame.
struct PresentationTextSurfaceLayout
{
    QSizeF frame;
    QList<PresentationTextRun> runs;
    std::optional<QRectF> noteBox;
    // The content inset of a top or bottom centre note (its height + 36).
    double topInset = 0;
    double bottomInset = 0;
    bool isCountdown = false;
    bool highlight = false;
};

// What the text surface lays out: the slide, the columns replacing its own, the style, the
// frame's ratio, and how far the countdown's pulse has gone (0 just ticked, 1 settled).
struct PresentationTextInput
{
    std::optional<LyricsPresentationSlide> slide;
    std::optional<QStringList> columns;
    LyricsPresentationStyle style;
    double aspectRatio = 16.0 / 9;
    double countdownProgress = 1.0;
};

PresentationTextSurfaceLayout layoutPresentationText(const PresentationTextInput &input);

// The text style of the lyrics at a size (its family, weight and dimmed colour).
QFont presentationLyricsFont(const LyricsPresentationStyle &style, double size);

// One placed line of the note-aware layout, in the column's coordinates.
struct NoteAwareLyricLine
{
    QString text;
    QRectF box;
};

// Lines of `text` in a block `size.width()` wide, shortened beside the obstacle and centred in
// `size.height()` over at most 12 passes (the pass whose top was closest to its own centre).
QList<NoteAwareLyricLine> layoutNoteAwareLyrics(const QRectF &obstacle, const QSizeF &size,
                                                const QFont &font, double lineHeight,
                                                const QString &text, double startTop,
                                                PresentationTextAlign align);

// The digit and colon widths of a countdown font: every digit as wide as the widest.
struct CountdownCharacterMetrics
{
    double digitWidth = 0;
    double colonWidth = 0;

    static CountdownCharacterMetrics forFont(const QFont &font);
    double widthFor(QChar character) const { return character == u':' ? colonWidth : digitWidth; }
};

// Draws the runs of a layout scaled from its frame into `target`, with their shadow.
void paintPresentationText(QPainter &painter, PresentationGlyphCache &glyphs,
                           const PresentationTextSurfaceLayout &layout, const QRectF &target,
                           double opacity = 1.0);

} // namespace melodeck
