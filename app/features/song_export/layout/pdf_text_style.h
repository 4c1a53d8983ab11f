#pragma once

#include <QList>
#include <QString>

namespace melodeck {

// The five faces of the song PDF.
enum class PdfFace { sans, sansBold, mono, monoBold, symbols };

// A text style of the song PDF; lengths in points, grey 0 is black.
struct PdfTextStyle
{
    PdfFace face = PdfFace::sans;
    double size = 12;
    int grey = 0;
    // Extra space between the wrapped rows of one text.
    double lineSpacing = 0;
    // Characters missing from the face come from the symbols face.
    bool fallback = true;

    // The height of one printed row of this style.
    double rowHeight() const { return size * 1.28; }

    bool operator==(const PdfTextStyle &other) const = default;
};

// One text placed on a page: its row box starts at (x, y) and is rowHeight high; a clip
// (width and height above zero) cuts what runs past its box.
struct PdfRun
{
    QString text;
    PdfTextStyle style;
    double x = 0;
    double y = 0;
    double clipX = 0, clipY = 0, clipWidth = 0, clipHeight = 0;

    bool clipped() const { return clipWidth > 0 && clipHeight > 0; }
};

struct PdfLaidPage
{
    QList<PdfRun> runs;
};

} // namespace melodeck
