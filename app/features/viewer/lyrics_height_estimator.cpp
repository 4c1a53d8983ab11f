/*
 * Predicts the height of song sections without drawing them and picks where to break them into two
 * columns. Heights add up from rows to lines to sections, with buildLyricLine deciding what a line
 * shows and the layout engine deciding how a chord line wraps. splitSectionsForColumns then
 * balances those section heights. The gaps and line heights used here have to follow the drawn
 * lyric area, or the estimate drifts from it.
 */
#include "features/viewer/lyrics_height_estimator.h"

#include "features/viewer/song_preview_layout_engine.h"
#include "theme/app_text_styles.h"

#include <cmath>
#include <limits>

namespace melodeck {

// Both arguments are held by reference, so the measurer and the options must outlive the
// estimator.
LyricsHeightEstimator::LyricsHeightEstimator(const PreviewTextMeasurer &measurer,
                                             const LyricRenderOptions &options)
    : m_measurer(measurer), m_options(options)
{
}

qreal LyricsHeightEstimator::sectionsHeight(const QList<PreviewSection> &sections,
                                            qreal width) const
{
    // The negated comparison also catches NaN, which width <= 0 would let through.
    if (!(width > 0))
        return std::numeric_limits<qreal>::infinity();
    qreal total = 0;
    for (const PreviewSection &section : sections)
        total += sectionHeight(section, width);
    return total;
}

qreal LyricsHeightEstimator::sectionHeight(const PreviewSection &section, qreal width) const
{
    // The gap is counted for every section, the last one included, so three sections contribute 72
    // to sectionsHeight.
    qreal height = sectionGap;
    if (section.title) {
        height += textHeight(*section.title, AppTextStyles::songPreviewSection(QColor()),
                             PreviewTextAlign::left, width) +
                  titleGap;
    }
    // Chorus lines are measured 16 narrower and may wrap earlier. The floor of 0 covers columns
    // narrower than the indent.
    const qreal linesWidth = section.isChorus ? std::max<qreal>(0, width - chorusIndent) : width;
    for (const PreviewLine &line : section.lines)
        height += lineHeight(line, section.isChorus, linesWidth);
    return height;
}

qreal LyricsHeightEstimator::lineHeight(const PreviewLine &line, bool chorus, qreal width) const
{
    const LyricRenderLine shown = buildLyricLine(line, m_options);
    const TextStyle lyric = m_options.lyricStyle(chorus);
    switch (shown.kind) {
    case LyricRenderLine::blank:
        return m_options.fontSize;
    case LyricRenderLine::none:
        return 0;
    case LyricRenderLine::plain:
        // Only plain text gets the 1.6 line height; text under chords keeps the lyric style's own,
        // since the chord row already separates its rows.
        return textHeight(shown.text, lyric.withLineHeight(1.6), m_options.align, width);
    case LyricRenderLine::chords:
        break;
    }
    const SongPreviewLayoutEngine engine(m_measurer);
    const PreviewLaidOutLine laidOut = engine.layoutLine(
        m_options.chordStyle(), PreviewLine{shown.text, shown.lineType, shown.anchors}, lyric,
        m_options.align, Qt::LeftToRight, width);
    // Added once for each wrapped row, even one without text. With a chord size of 20 it is 20 *
    // 1.2 + 4 = 28.
    const qreal chordRow = m_options.chordSize * 1.2 + 4;
    qreal height = 0;
    for (const PreviewVisualLine &row : laidOut.visualLines) {
        height += chordRow;
        if (row.showsText)
            height += textHeight(row.text, lyric, m_options.align, width);
    }
    return height;
}

qreal LyricsHeightEstimator::textHeight(const QString &text, const TextStyle &style,
                                        PreviewTextAlign align, qreal width) const
{
    if (text.isEmpty() || !(width > 0))
        return 0;
    return m_measurer.height(text, style, align, Qt::LeftToRight, width);
}

int LyricsHeightEstimator::splitSectionsForColumns(const QList<PreviewSection> &sections,
                                                   qreal columnWidth) const
{
    const int count = int(sections.size());
    // Rounds up, so five sections start from a split of three and an empty list gives 0.
    const int half = (count + 1) / 2;
    if (count < 2 || !(columnWidth > 0))
        return half;
    QList<qreal> heights;
    qreal total = 0;
    for (const PreviewSection &section : sections) {
        heights.append(sectionHeight(section, columnWidth));
        total += heights.last();
    }
    qreal left = 0;
    for (int k = 0; k < half; ++k)
        left += heights[k];
    int best = half;
    qreal bestDifference = std::abs(left - (total - left));
    // Only larger left columns are tried, stopping while one section remains on the right. Heights
    // 100, 100, 100 and 400 start at two with a difference of |200 - 500| = 300; three gives |300
    // - 400| = 100 and wins.
    for (int k = half + 1; k <= count - 1; ++k) {
        left += heights[k - 1];
        const qreal difference = std::abs(left - (total - left));
        if (difference < bestDifference) {
            best = k;
            bestDifference = difference;
        }
    }
    return best;
}

} // namespace melodeck
