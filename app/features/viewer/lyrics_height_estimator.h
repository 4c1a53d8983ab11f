#pragma once

#include "features/chords/preview_section.h"
#include "features/viewer/lyric_render_line.h"
#include "features/viewer/preview_text_measurer.h"

#include <QList>

namespace melodeck {

// Heights of sections as the lyric area would lay them out, for choosing between one
// and two columns and where to split. Lines are laid out as the chord line does.
class LyricsHeightEstimator
{
public:
    static constexpr qreal sectionGap = 24;
    static constexpr qreal titleGap = 8;
    static constexpr qreal chorusIndent = 16;

    LyricsHeightEstimator(const PreviewTextMeasurer &measurer, const LyricRenderOptions &options);

    // Infinite for a width of 0 or less.
    qreal sectionsHeight(const QList<PreviewSection> &sections, qreal width) const;
    qreal sectionHeight(const PreviewSection &section, qreal width) const;
    qreal lineHeight(const PreviewLine &line, bool chorus, qreal width) const;
    // 0 for an empty text or a width of 0 or less.
    qreal textHeight(const QString &text, const TextStyle &style, PreviewTextAlign align,
                     qreal width) const;

    // How many of the sections the left column holds: the split closest to equal heights,
    // the smaller count on a tie, never fewer than half and never all of them.
    int splitSectionsForColumns(const QList<PreviewSection> &sections, qreal columnWidth) const;

private:
    const PreviewTextMeasurer &m_measurer;
    const LyricRenderOptions &m_options;
};

} // namespace melodeck
