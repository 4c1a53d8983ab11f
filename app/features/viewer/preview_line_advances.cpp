/*
 * Gives the x position of a character offset within a line. The constructor measures alternating
 * runs of whitespace and other characters once and stores where each begins; x() then measures
 * only the part of a run before the offset.
 */
#include "features/viewer/preview_line_advances.h"

#include "features/chords/song_preview_parser.h"

#include <algorithm>

namespace melodeck {

PreviewLineAdvances::PreviewLineAdvances(const PreviewTextMeasurer &measurer, const QString &text,
                                         const TextStyle &style)
    : m_measurer(measurer), m_text(text), m_style(style)
{
    const int n = int(text.size());
    qreal x = 0;
    for (int i = 0; i < n;) {
        const bool space = SongPreviewParser::isWhitespace(text.at(i));
        int j = i + 1;
        while (j < n && SongPreviewParser::isWhitespace(text.at(j)) == space)
            ++j;
        m_runStarts.append(i);
        m_runX.append(x);
        x += measurer.width(text.sliced(i, j - i), style, Qt::LeftToRight);
        i = j;
    }
    // The closing entry lets the end offset be answered without measuring, and gives an empty text
    // its one entry.
    m_runStarts.append(n);
    m_runX.append(x);
}

qreal PreviewLineAdvances::x(int offset) const
{
    offset = std::clamp(offset, 0, int(m_text.size()));
    // Steps back from the first start beyond the offset. "ab cd" has starts 0, 2, 3 and 5, so
    // offset 4 finds 3 and measures just "c".
    const auto it = std::upper_bound(m_runStarts.cbegin(), m_runStarts.cend(), offset) - 1;
    const qsizetype run = it - m_runStarts.cbegin();
    if (*it == offset)
        return m_runX.at(run);
    return m_runX.at(run) +
           m_measurer.width(m_text.sliced(*it, offset - *it), m_style, Qt::LeftToRight);
}

} // namespace melodeck
