#pragma once

#include "features/song_export/layout/pdf_text_measurer.h"

#include <QList>

namespace melodeck {

// A visual line of a lyric line: [start, end) in UTF-16 code units.
struct PdfLineRange
{
    int start = 0;
    int end = 0;
    bool operator==(const PdfLineRange &other) const = default;
};

// Splits a text into rows no wider than `width` at spaces; a word wider than the width keeps
// a row of its own. Spaces at a row's start are skipped unless a chord sits on them.
QList<PdfLineRange> splitPdfLineRanges(const QList<int> &anchorOffsets, const PdfTextStyle &style,
                                       const QString &text, double width,
                                       const PdfTextMeasurer &measurer);

// One chord of a visual line: where it would like to start and how wide it is.
struct PdfChordBox
{
    double idealLeft = 0;
    double width = 0;
};

// Chords keep 10 points apart, stay inside the width when they can and never start left of 0.
QList<double> resolvePdfChordLefts(const QList<PdfChordBox> &boxes, double width);

// The text without trailing white space.
QString trimmedEnd(const QString &text);

} // namespace melodeck
