/*
 * Turns a slide and its style into positioned text runs in a frame 1000 units high, then paints
 * those runs into a target of another size. layoutPresentationText chooses between a countdown
 * row, plain lyrics, columns, and lyrics that share the frame with a note. Paragraphs are wrapped
 * first, because their measured width and height decide where the block goes. Text flows around a
 * note at the side, while a centred note takes a band off the top or bottom. Painting resizes the
 * fonts, not the painter, and hands the runs to the glyph cache.
 */
#include "features/lyrics_presentation/canvas/presentation_text_layout.h"

#include "features/lyrics_presentation/canvas/presentation_canvas_rules.h"
#include "features/lyrics_presentation/canvas/presentation_glyph_cache.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// A paragraph laid out at a width: its lines and its size.
struct Paragraph
{
    QList<NoteAwareLyricLine> lines; // boxes from (0, 0), each its own line's width
    // The widest trimmed line, not the width the text was wrapped at.
    double width = 0;
    double height = 0;
};

double lineHeightOf(const QFont &font, double lineHeight)
{
    // Needs a font whose size was set in pixels, as presentationLyricsFont does; for a font set in
    // points pixelSize() is -1.
    return font.pixelSize() * lineHeight;
}

double advanceOf(const QFont &font, const QString &text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

QString trimmedEnd(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// The length of the first visual line of `text` wrapped at `width`.
int firstLineEnd(const QString &text, const QFont &font, double width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    int length = 0;
    if (line.isValid()) {
        line.setLineWidth(width);
        // The length includes the spaces at the break, so cutting the text here leaves no leading
        // space on the next line. A single word wider than the width is not broken and comes back
        // whole.
        length = line.textLength();
    }
    layout.endLayout();
    return length;
}

// Wraps each source line on its own and stacks the pieces at a fixed step. With a 50 pixel font
// and a line height of 1.2, "A", a blank line and "B" sit at 0, 60 and 120, and the height is 180.
// Blank lines are kept as empty entries, so they take up height though nothing is drawn for them.
Paragraph layoutParagraph(const QString &text, const QFont &font, double lineHeight, double width)
{
    Paragraph paragraph;
    const double step = lineHeightOf(font, lineHeight);
    double y = 0;
    for (const QString &source : text.split(u'\n')) {
        if (source.isEmpty()) {
            paragraph.lines.append({QString(), QRectF(0, y, 0, step)});
            y += step;
            continue;
        }
        QTextLayout layout(source, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            const QString piece = trimmedEnd(source.mid(line.textStart(), line.textLength()));
            // Measured without the trailing spaces, which would otherwise push centred and
            // right-aligned lines to the left.
            const double pieceWidth = advanceOf(font, piece);
            paragraph.lines.append({piece, QRectF(0, y, pieceWidth, step)});
            paragraph.width = std::max(paragraph.width, pieceWidth);
            y += step;
        }
        layout.endLayout();
    }
    paragraph.height = y;
    return paragraph;
}

Qt::Alignment alignmentOf(PresentationTextAlign align)
{
    switch (align) {
    case PresentationTextAlign::left:
    case PresentationTextAlign::start:
    // Justified text is drawn left-aligned; the spaces are not stretched.
    case PresentationTextAlign::justify:
        return Qt::AlignLeft;
    case PresentationTextAlign::right:
    case PresentationTextAlign::end:
        return Qt::AlignRight;
    case PresentationTextAlign::center:
        break;
    }
    return Qt::AlignHCenter;
}

double alignedX(PresentationTextAlign align, double width, double lineWidth)
{
    // A 400 wide line in a width of 1000 starts at 0, 300 or 600 for left, centre and right.
    const Qt::Alignment alignment = alignmentOf(align);
    if (alignment == Qt::AlignLeft)
        return 0;
    if (alignment == Qt::AlignRight)
        return width - lineWidth;
    return (width - lineWidth) / 2;
}

bool overlaps(const QRectF &a, const QRectF &b)
{
    // The comparisons are strict, so boxes that only share an edge do not overlap and a line may
    // start exactly at the note's bottom.
    return b.left() < a.right() && b.right() > a.left() && b.top() < a.bottom() &&
           b.bottom() > a.top();
}

// The paragraph's lines as runs in a block whose top left is `origin`, each line `blockWidth`
// wide and aligned in it.
void appendParagraphRuns(QList<PresentationTextRun> &runs, const Paragraph &paragraph,
                         const QPointF &origin, double blockWidth, const QFont &font,
                         const QColor &color, PresentationTextAlign align)
{
    for (const NoteAwareLyricLine &line : paragraph.lines) {
        if (line.text.isEmpty())
            continue;
        // The box is as wide as the block, not the line, so that the alignment has room to act
        // when the run is drawn.
        runs.append({line.text,
                     QRectF(origin.x(), origin.y() + line.box.top(), blockWidth, line.box.height()),
                     font, alignmentOf(align), color, 1.0});
    }
}

// A column laid out around the note: plain and centred when the note misses it.
void appendNoteAwareColumn(QList<PresentationTextRun> &runs, const QString &text,
                           const QRectF &column, const QRectF &obstacle, const QFont &font,
                           double lineHeight, const QColor &color, PresentationTextAlign align)
{
    const Paragraph paragraph = layoutParagraph(text, font, lineHeight, column.width());
    const double top = std::max((column.height() - paragraph.height) / 2, 0.0);
    const double left = (column.width() - paragraph.width) / 2;
    // In the column's own coordinates, as the obstacle must be too. The whole paragraph is tested
    // at once: if it misses the note, the plain layout stands.
    const QRectF placed(left, top, paragraph.width, paragraph.height);
    if (!overlaps(placed, obstacle)) {
        appendParagraphRuns(runs, paragraph, column.topLeft() + QPointF(left, top), paragraph.width,
                            font, color, align);
        return;
    }
    // The flowing layout works in an area as wide as the paragraph, so the obstacle is shifted by
    // -left to match, and the boxes that come back are moved by left and the column's position
    // again.
    const QList<NoteAwareLyricLine> lines = layoutNoteAwareLyrics(
        obstacle.translated(-left, 0), QSizeF(paragraph.width, column.height()), font, lineHeight,
        text, top, align);
    for (const NoteAwareLyricLine &line : lines)
        runs.append({line.text, line.box.translated(column.left() + left, column.top()), font,
                     alignmentOf(align), color, 1.0});
}

QString displayed(const QString &text, bool uppercase)
{
    return uppercase ? text.toUpper() : text;
}

// The countdown as a row of fixed-width characters, placed by the style's alignments.
void layoutCountdown(PresentationTextSurfaceLayout &layout, const QString &text, const QFont &font,
                     double lineHeight, const QColor &color, const LyricsPresentationStyle &style,
                     double padding, double progress)
{
    const CountdownCharacterMetrics metrics = CountdownCharacterMetrics::forFont(font);
    const double rowHeight = lineHeightOf(font, lineHeight);
    struct Piece
    {
        QChar character;
        double width;
        bool tail;
    };
    QList<Piece> pieces;
    const QString trimmed = text.trimmed();
    const auto parts = CountdownTextParts::parse(trimmed);
    // Without the highlight the whole text goes into plain pieces, and no piece is marked as tail,
    // so nothing is scaled or blinks.
    if (layout.highlight && parts) {
        for (const QChar c : parts->head)
            pieces.append({c, metrics.widthFor(c), false});
        // The last colon shows for the first 44 % of the progress and then goes blank. The blank
        // piece keeps the colon's width, so the digits after it do not move; at zero seconds the
        // colon stays on.
        const bool colonShown = progress <= 0.44 || parts->totalSeconds == 0;
        pieces.append({colonShown ? u':' : QChar(), metrics.colonWidth, false});
        for (const QChar c : parts->tail)
            pieces.append({c, metrics.widthFor(c), true});
    } else {
        for (const QChar c : trimmed)
            pieces.append({c, metrics.widthFor(c), false});
    }
    double rowWidth = 0;
    for (const Piece &piece : pieces)
        rowWidth += piece.width;
    const QSizeF frame = layout.frame;
    const double ax = countdownVerticalAlignmentY(style.countdownHorizontalAlignment());
    const double ay = countdownVerticalAlignmentY(style.countdownVerticalAlignment());
    // The row slides within the padded width: in a frame 1778 wide with padding 71.12, a row of
    // 800 at 50 % starts at 71.12 + 835.76 / 2 = 489.
    double x = padding + (frame.width() - 2 * padding - rowWidth) * (ax + 1) / 2;
    const double y = (frame.height() - rowHeight) * (ay + 1) / 2;
    const double eased = progress * progress * progress;
    // The tail shrinks from 1.34 to 1.0 as the progress runs from 0 to 1, slowly at first: at 0.5
    // the cube is 0.125 and the scale is still 1.2975.
    const double tailScale = layout.highlight ? 1.34 - 0.34 * eased : 1.0;
    for (const Piece &piece : pieces) {
        if (!piece.character.isNull())
            layout.runs.append({QString(piece.character), QRectF(x, y, piece.width, rowHeight),
                                font, Qt::AlignHCenter, color, piece.tail ? tailScale : 1.0});
        x += piece.width;
    }
    // The scale is about the tail's left edge: every tail run shares that origin.
    if (tailScale != 1.0) {
        double tailLeft = -1;
        for (PresentationTextRun &run : layout.runs) {
            if (run.scale == 1.0)
                continue;
            if (tailLeft < 0)
                tailLeft = run.box.left();
            // Painting scales a run about its own left edge, so the runs must also be spread apart
            // here. At scale 1.34 a digit 60 from the tail's left moves on by 20.4, to 80.4, which
            // is where the first digit's enlarged box ends if it is 60 wide.
            const double offset = (run.box.left() - tailLeft) * (run.scale - 1);
            run.box.translate(offset, 0);
        }
    }
}

} // namespace

QFont presentationLyricsFont(const LyricsPresentationStyle &style, double size)
{
    QFont font(presentationFontFamily(style.fontFamily()));
    // Whole pixels and at least 1, because QFont refuses a pixel size of zero or less.
    font.setPixelSize(std::max(1, int(std::lround(size))));
    font.setWeight(style.fontWeight());
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    // Without hinting the advances stay nearly proportional to the size, which matters because the
    // text is measured in frame units and painted at another size.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

CountdownCharacterMetrics CountdownCharacterMetrics::forFont(const QFont &font)
{
    const QFontMetricsF metrics(font);
    CountdownCharacterMetrics result;
    for (char digit = '0'; digit <= '9'; ++digit)
        result.digitWidth =
            std::max(result.digitWidth, metrics.horizontalAdvance(QLatin1Char(digit)));
    result.colonWidth = metrics.horizontalAdvance(u':');
    return result;
}

// Finds a vertical start and line breaks that agree with each other. The start depends on the
// text's height, but the height depends on which lines meet the obstacle, so each pass lays the
// text out from a trial top and then compares that top with the centred one for the resulting
// height. Up to 12 passes run, and the lines of the closest pass are returned with boxes relative
// to the area's top left.
QList<NoteAwareLyricLine> layoutNoteAwareLyrics(const QRectF &obstacle, const QSizeF &size,
                                                const QFont &font, double lineHeight,
                                                const QString &text, double startTop,
                                                PresentationTextAlign align)
{
    const double width = size.width();
    const double probe = lineHeightOf(font, lineHeight);
    QList<NoteAwareLyricLine> best;
    double bestDelta = std::numeric_limits<double>::infinity();
    double top = startTop;
    const QStringList sources = text.split(u'\n');
    for (int pass = 0; pass < 12; ++pass) {
        double y = top;
        QList<NoteAwareLyricLine> lines;
        for (const QString &source : sources) {
            if (source.isEmpty()) {
                y += probe;
                continue;
            }
            QString remaining = source;
            // Each step places a piece or moves below the obstacle, so this ends; the bound
            // keeps a pathological text from spinning.
            for (int guard = 0; !remaining.isEmpty() && guard < 10000; ++guard) {
                const int end = firstLineEnd(remaining, font, width);
                if (end == 0)
                    break;
                const QString candidate = trimmedEnd(remaining.left(end));
                const double candidateWidth = advanceOf(font, candidate);
                // The line is tried at full width and at its aligned position first, so a short
                // line that does not reach the obstacle is not narrowed.
                const double x = alignedX(align, width, candidateWidth);
                double start = 0;
                double free = width;
                if (overlaps(QRectF(x, y, candidateWidth, probe), obstacle)) {
                    // The text takes the side away from the obstacle's centre. In a width of 1000,
                    // an obstacle from 700 to 950 leaves 0 to 700, and one from 50 to 300 leaves
                    // 300 to 1000.
                    if (obstacle.center().x() >= width / 2) {
                        start = 0;
                        free = std::clamp(obstacle.left(), 0.0, width);
                    } else {
                        start = std::clamp(obstacle.right(), 0.0, width);
                        free = width - start;
                    }
                }
                if (free < 1) {
                    // With no room beside the obstacle the line goes below it. Taking at least one
                    // line step makes sure y advances.
                    y = std::max(obstacle.bottom(), y + probe);
                    continue;
                }
                const int pieceEnd = firstLineEnd(remaining, font, free);
                if (pieceEnd == 0)
                    break;
                const QString piece = trimmedEnd(remaining.left(pieceEnd));
                const double pieceWidth = advanceOf(font, piece);
                // A word too long for the strip comes back unbroken and would run into the
                // obstacle, so it is retried below. Once y is at the obstacle's bottom this test
                // fails, so a word wider than the whole area is still placed and the loop moves
                // on. The 0.01 absorbs rounding.
                const bool tooWide =
                    pieceWidth > free + 0.01 && obstacle.bottom() > y && obstacle.top() < y + probe;
                if (tooWide) {
                    y = obstacle.bottom();
                    continue;
                }
                // The box spans the free strip, so the run is aligned within the strip and not
                // within the whole width.
                lines.append({piece, QRectF(start, y, free, probe)});
                remaining = remaining.mid(pieceEnd);
                y += probe;
            }
        }
        const double height = y - top;
        // If a text starts at 400 in a height of 1000 and the obstacle stretches it from 200 to
        // 260, the centred top is 370; the difference of 30 is too large, so the next pass starts
        // from 370.
        const double newTop = std::max((size.height() - height) / 2, 0.0);
        const double delta = std::abs(top - newTop);
        if (delta < bestDelta) {
            best = lines;
            bestDelta = delta;
        }
        if (delta < 0.1)
            break;
        top = newTop;
    }
    return best;
}

// Builds the runs for one slide. The frame is set before the early returns, so an empty result
// still has its size. Blanking hides custom slides as well, while hidden song text and the
// song-end test apply to slides with a song index other than -1.
PresentationTextSurfaceLayout layoutPresentationText(const PresentationTextInput &input)
{
    PresentationTextSurfaceLayout layout;
    const LyricsPresentationStyle &style = input.style;
    layout.frame = QSizeF(input.aspectRatio * kPresentationFrameHeight, kPresentationFrameHeight);
    if (!input.slide || style.isBlanked())
        return layout;
    const LyricsPresentationSlide &slide = *input.slide;
    const bool custom = slide.songIndex() == -1;
    if (!custom && (style.hideSongText() || slide.isSongEndSlide()))
        return layout;
    // Media draw in the canvas's media layer; the text surface has nothing to add.
    if (isPresentationMediaSlide(input.slide))
        return layout;

    // Columns given in the input win over the slide's own. They are held in a local copy, since
    // the upper-casing below rewrites them, and that has to happen before any measuring because
    // capitals have other widths.
    std::optional<QStringList> columns = input.columns ? input.columns : slide.lyricColumns();
    QString text = displayed(slide.lyrics(), style.uppercaseLyrics());
    if (columns) {
        for (QString &column : *columns)
            column = displayed(column, style.uppercaseLyrics());
    }
    const QSizeF frame = layout.frame;
    const QColor color = dimmedTextColor(style.textColor(), style.textColorDimLevel());
    const double padding = 0.04 * frame.width();
    // A frame 2000 wide gets a gap of 56; below a width of 1000 the floor of 28 takes over.
    const double gap = std::max(0.028 * frame.width(), 28.0);
    layout.isCountdown = isCountdownSlide(text, custom, columns.has_value());
    if (layout.isCountdown) {
        const std::optional<int> seconds = countdownSecondsFromText(text);
        // Both ends count: with a threshold of 10, the highlight covers 10 down to 0.
        layout.highlight = slide.countdownLastSecondsHighlightEnabled() && seconds &&
                           *seconds >= 0 && *seconds <= slide.countdownLastSecondsThreshold();
        // The style's scale is applied after the size has been clamped, so it can take the font
        // beyond those limits; the lyrics font below works the same way.
        const QFont font =
            presentationLyricsFont(style, countdownFontSizeFor(frame, text) * style.fontScale());
        layoutCountdown(layout, text, font, style.lineHeight(), color, style, padding,
                        std::clamp(input.countdownProgress, 0.0, 1.0));
        return layout;
    }

    const int lineCount = presentationLineCount(text, columns);
    const QFont font =
        presentationLyricsFont(style, fontSizeFor(frame, lineCount) * style.fontScale());
    const QStringList blocks = columns ? *columns : QStringList{text};
    const int n = int(blocks.size());
    const double available = frame.width() - 2 * padding;

    const QString note = slide.note().value_or(QString()).trimmed();
    const bool showNote = !custom && style.noteEnabled() && !note.isEmpty();
    if (!showNote) {
        if (!columns) {
            const Paragraph paragraph = layoutParagraph(text, font, style.lineHeight(), available);
            // The block is only as wide as its longest line and sits in the middle of the frame,
            // so left or right alignment acts between the lines and does not push them to the
            // frame's edge. Columns pass their full width instead and align to the column's edges.
            appendParagraphRuns(layout.runs, paragraph,
                                QPointF(padding + (available - paragraph.width) / 2,
                                        (frame.height() - paragraph.height) / 2),
                                paragraph.width, font, color, style.textAlign());
        } else {
            // For two columns in a frame 2000 wide, the padding is 80 and the gap 56, so w is
            // (1840 - 56) / 2 = 892 and the second column runs from 1028 to 1920.
            const double w = (available - (n - 1) * gap) / n;
            for (int i = 0; i < n; ++i) {
                const Paragraph paragraph =
                    layoutParagraph(blocks.at(i), font, style.lineHeight(), w);
                appendParagraphRuns(
                    layout.runs, paragraph,
                    QPointF(padding + i * (w + gap), (frame.height() - paragraph.height) / 2), w,
                    font, color, style.textAlign());
            }
        }
        return layout;
    }

    // The note: at most 100 high, in its corner or band.
    QFont noteFont = presentationLyricsFont(style, 28);
    noteFont.setWeight(QFont::Normal);
    const Paragraph notePara = layoutParagraph(note, noteFont, 1.25, 0.92 * frame.width());
    // Wrapped at size 28 the note's lines step by 35, so six lines are 210 high and shrink by 100
    // / 210, about 0.48. The factor applies to the width too and does not exceed 1, so a short
    // note is not enlarged.
    const double s = notePara.height > 0 ? std::min(100 / notePara.height, 1.0) : 1.0;
    const QSizeF noteSize(notePara.width * s, notePara.height * s);
    const QPointF a = notePositionAlignment(style.notePosition());
    const double noteX =
        padding + (frame.width() - 2 * padding - noteSize.width()) * (a.x() + 1) / 2;
    // Alignment -1 puts the note 30 below the frame's top and 1 puts its bottom 30 above the
    // frame's bottom.
    const double noteY = 30 + (frame.height() - 60 - noteSize.height()) * (a.y() + 1) / 2;
    const QRectF noteBox(QPointF(noteX, noteY), noteSize);
    layout.noteBox = noteBox;
    // The note's height, the 30 to the frame's edge and 6 more between note and lyrics: a note 100
    // high reserves 136.
    const double reserve = noteSize.height() + 30 + 6;

    if (a.x() != 0) {
        const double w = (available - (n - 1) * gap) / n;
        // Widened so that the lyrics keep 24 from the note's sides and 6 from its top and bottom.
        const QRectF grown = noteBox.adjusted(-24, -6, 24, 6);
        for (int i = 0; i < n; ++i) {
            const double left = padding + i * (w + gap);
            appendNoteAwareColumn(layout.runs, blocks.at(i), QRectF(left, 0, w, frame.height()),
                                  grown.translated(-left, 0), font, style.lineHeight(), color,
                                  style.textAlign());
        }
    } else {
        const bool above = a.y() < 0;
        (above ? layout.topInset : layout.bottomInset) = reserve;
        const double viewportTop = above ? reserve : 0;
        const double viewportHeight = frame.height() - reserve;
        // The content's height and how it draws, placed by the centre-note rule.
        QList<Paragraph> paragraphs;
        double contentHeight = 0;
        const double w = columns ? (available - (n - 1) * gap) / n : available;
        for (const QString &block : blocks) {
            paragraphs.append(layoutParagraph(block, font, style.lineHeight(), w));
            contentHeight = std::max(contentHeight, paragraphs.constLast().height);
        }
        double y = 0;
        if (above) {
            // Aims for the middle of the whole frame, measured from the band's top. With 136
            // reserved, content 400 high gets 300 - 136 = 164 and starts at 300 in the frame;
            // content 800 high would get -36, so it stays at 0, just under the note.
            y = std::max(0.0, (viewportHeight + reserve - contentHeight) / 2 - reserve);
        } else if (viewportHeight - contentHeight >= 0) {
            // The upper limit keeps the last line off the note: with 136 reserved, content 800
            // high would start at 100 but is held at 64 and ends at 864. The condition above is
            // needed because std::clamp requires an upper bound not below the lower one; taller
            // content starts at 0.
            y = std::clamp((viewportHeight + reserve - contentHeight) / 2, 0.0,
                           viewportHeight - contentHeight);
        }
        for (int i = 0; i < n; ++i) {
            const Paragraph &paragraph = paragraphs.at(i);
            const double blockWidth = columns ? w : paragraph.width;
            const double left =
                columns ? padding + i * (w + gap) : padding + (available - paragraph.width) / 2;
            // Shorter columns are centred against the tallest one.
            const double top =
                viewportTop + y + (columns ? (contentHeight - paragraph.height) / 2 : 0);
            appendParagraphRuns(layout.runs, paragraph, QPointF(left, top), blockWidth, font, color,
                                style.textAlign());
        }
        // Content taller than the free band is clipped to it.
        QList<PresentationTextRun> kept;
        // Works on whole lines: one that lies fully outside the band is dropped, and one that
        // crosses its edge is kept uncut. It must run before the note's lines are appended, since
        // the note lies outside the band and would be removed.
        for (const PresentationTextRun &run : layout.runs) {
            if (run.box.bottom() > viewportTop && run.box.top() < viewportTop + viewportHeight)
                kept.append(run);
        }
        layout.runs = kept;
    }

    const Qt::Alignment noteAlign = a.x() < 0   ? Qt::AlignLeft
                                    : a.x() > 0 ? Qt::AlignRight
                                                : Qt::AlignHCenter;
    QFont scaledNote = noteFont;
    // The line breaks found at size 28 are kept and only the font and the boxes shrink, so the
    // note is not wrapped again.
    scaledNote.setPixelSize(std::max(1, int(std::lround(28 * s))));
    for (const NoteAwareLyricLine &line : notePara.lines) {
        if (line.text.isEmpty())
            continue;
        layout.runs.append({line.text,
                            QRectF(noteBox.left(), noteBox.top() + line.box.top() * s,
                                   noteBox.width(), line.box.height() * s),
                            scaledNote, noteAlign, color, 1.0});
    }
    return layout;
}

void paintPresentationText(QPainter &painter, PresentationGlyphCache &glyphs,
                           const PresentationTextSurfaceLayout &layout, const QRectF &target,
                           double opacity)
{
    // An empty frame must stop here, because its height is the divisor for the scale.
    if (layout.runs.isEmpty() || layout.frame.isEmpty() || target.isEmpty())
        return;
    // Fonts are sized for the target instead of scaling the painter, so each glyph picture
    // is made at the size it is shown.
    const double scale = target.height() / layout.frame.height();
    static const QColor shadow(0, 0, 0, 77);
    painter.save();
    // Multiplied, so an opacity the caller has already set on the painter still counts.
    painter.setOpacity(painter.opacity() * opacity);
    for (const PresentationTextRun &run : layout.runs) {
        QRectF box(target.left() + run.box.left() * scale, target.top() + run.box.top() * scale,
                   run.box.width() * scale, run.box.height() * scale);
        if (run.scale != 1.0) {
            // The box grows from its left edge at mid-height: 60 x 100 at scale 1.34 becomes 80.4
            // x 134 and rises by 17, while its left edge stays put.
            const QPointF origin(box.left(), box.center().y());
            box = QRectF(origin + (box.topLeft() - origin) * run.scale, box.size() * run.scale);
        }
        QFont font = run.font;
        // A font of 84 in a target 1080 high becomes 90.72 and is drawn at 91.
        font.setPixelSize(std::max(1, int(std::lround(run.font.pixelSize() * scale * run.scale))));
        // The soft shadow under the text: black at 30 %, two units down.
        glyphs.drawText(painter, box, run.alignment, font, run.color, run.text, shadow, 2 * scale);
    }
    painter.restore();
}

} // namespace melodeck
