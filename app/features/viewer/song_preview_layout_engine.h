#pragma once

#include "features/chords/preview_line.h"
#include "features/viewer/preview_line_advances.h"
#include "features/viewer/preview_text_measurer.h"
#include "features/viewer/preview_visual_line.h"

namespace melodeck {

// Wraps a parsed song line into rows so that every chord stays over its syllable and
// the chords of a row keep 10 px apart. Keeps nothing between calls.
class SongPreviewLayoutEngine
{
public:
    static constexpr qreal chordGap = 10;

    explicit SongPreviewLayoutEngine(const PreviewTextMeasurer &measurer);

    PreviewLaidOutLine layoutLine(const TextStyle &chordStyle, const PreviewLine &line,
                                  const TextStyle &lyricStyle, PreviewTextAlign align,
                                  Qt::LayoutDirection direction, qreal maxWidth) const;
    // The same with the line's advances already measured (left to right only), so that
    // no piece of the line is measured again.
    PreviewLaidOutLine layoutLine(const TextStyle &chordStyle, const PreviewLine &line,
                                  const TextStyle &lyricStyle, PreviewTextAlign align,
                                  Qt::LayoutDirection direction, qreal maxWidth,
                                  const PreviewLineAdvances *advances) const;

private:
    struct Context;
    struct Range
    {
        int start;
        int end;
    };

    QList<Range> splitVisualRanges(const Context &context) const;
    QList<Range> splitVisualRangesByPainter(const Context &context) const;
    bool rangeChordsFit(const Context &context, int start, int end) const;
    int fitCharacters(const Context &context, int start) const;
    qreal trimmedWidth(const Context &context, int start, int end) const;

    const PreviewTextMeasurer &m_measurer;
};

} // namespace melodeck
