#pragma once

#include "features/song_export/layout/pdf_text_style.h"

#include <QFont>
#include <QString>

#include <stdexcept>

namespace melodeck {

class SongPrintFontError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The song PDF's faces as registered with the font database: a family and a weight each.
struct SongPrintFonts
{
    struct Face
    {
        QString family;
        QFont::Weight weight = QFont::Normal;
    };
    Face sans, sansBold, mono, monoBold, symbols;

    const Face &face(PdfFace face) const;
    // The font of a style at `size` (points); styles with fallback reach the symbols face.
    QFont font(const PdfTextStyle &style) const;
};

// Reads the five faces from the application's assets, registering them the first time (the
// program does so at start-up); a face that cannot be read or registered fails, so no PDF goes
// out without its text.
SongPrintFonts loadSongPrintFonts();

// The asset path of a face, e.g. ":/assets/fonts/Roboto-Regular.ttf".
QString songPrintFontAsset(PdfFace face);

} // namespace melodeck
