#pragma once

#include "features/viewer/preview_text_measurer.h"

#include <QList>
#include <QString>

namespace melodeck {

// Where each offset of one left-to-right line stands on an unbounded line. The line is
// measured word by word and space by space once (the program's measurer keeps the widths
// of short texts, and words come back); an offset inside a word measures that word's
// start. Width does not enter, so one measurement serves every wrap of the line.
class PreviewLineAdvances
{
public:
    PreviewLineAdvances(const PreviewTextMeasurer &measurer, const QString &text,
                        const TextStyle &style);

    // Offsets are clamped to 0..size.
    qreal x(int offset) const;
    qreal span(int start, int end) const { return x(end) - x(start); }

private:
    const PreviewTextMeasurer &m_measurer;
    QString m_text;
    TextStyle m_style;
    // Each run of spaces or of other characters: where it starts and its x; then the end.
    QList<int> m_runStarts;
    QList<qreal> m_runX;
};

} // namespace melodeck
