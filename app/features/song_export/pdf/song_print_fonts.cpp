/*
 * Maps each print face to its font file, registers those files with Qt's font database and builds
 * fonts from the resulting family names. loadSongPrintFonts fills a SongPrintFonts with all five
 * faces or throws, and font() then turns a text style into a QFont. Measuring and painting both
 * take their fonts from there, which keeps widths and drawn text in step.
 */
#include "features/song_export/pdf/song_print_fonts.h"

#include "theme/app_fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>

using namespace Qt::StringLiterals;

namespace melodeck {

QString songPrintFontAsset(PdfFace face)
{
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when a face is added. The symbols face takes the return at the end.
    switch (face) {
    case PdfFace::sans:
        return u":/assets/fonts/Roboto-Regular.ttf"_s;
    case PdfFace::sansBold:
        return u":/assets/fonts/Roboto-Bold.ttf"_s;
    case PdfFace::mono:
        return u":/assets/fonts/RobotoMono-Regular.ttf"_s;
    case PdfFace::monoBold:
        return u":/assets/fonts/RobotoMono-Bold.ttf"_s;
    case PdfFace::symbols:
        break;
    }
    return u":/assets/fonts/NotoSansMath-Regular.ttf"_s;
}

const SongPrintFonts::Face &SongPrintFonts::face(PdfFace face) const
{
    switch (face) {
    case PdfFace::sans:
        return sans;
    case PdfFace::sansBold:
        return sansBold;
    case PdfFace::mono:
        return mono;
    case PdfFace::monoBold:
        return monoBold;
    case PdfFace::symbols:
        break;
    }
    return symbols;
}

QFont SongPrintFonts::font(const PdfTextStyle &style) const
{
    const Face &main = face(style.face);
    QFont font;
    if (style.fallback)
        font.setFamilies({main.family, symbols.family});
    else
        font.setFamilies({main.family});
    font.setWeight(main.weight);
    // A size in points becomes pixels through the device's resolution, so a measuring device must
    // have the same resolution as the writer.
    font.setPointSizeF(style.size);
    // Hinting would fit glyphs to the pixel grid and could change their advances.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without kerning a text is as wide as its characters, which the layout measures.
    font.setKerning(false);
    return font;
}

namespace {

// Registers a face once per process; the font database keeps it for the program's life.
SongPrintFonts::Face registeredFace(PdfFace face, QFont::Weight weight)
{
    static QHash<QString, QString> families;
    const QString asset = songPrintFontAsset(face);
    // The family name alone is remembered; the weight comes from the caller each time.
    if (const auto found = families.constFind(asset); found != families.constEnd())
        return {found.value(), weight};
    // Tested apart from registration so that a missing file and a file that is no font give
    // different messages.
    if (!QFile::exists(asset))
        throw SongPrintFontError("Cannot read the print font " + asset.toStdString());
    const int id = addBundledFont(asset);
    const QStringList names = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (names.isEmpty())
        throw SongPrintFontError("The print font " + asset.toStdString() + " is not a font");
    // Reached on success alone, so a face that failed is tried again on the next call.
    families.insert(asset, names.first());
    return {names.first(), weight};
}

} // namespace

SongPrintFonts loadSongPrintFonts()
{
    SongPrintFonts fonts;
    // A throw partway leaves the earlier faces registered, and the next call finds them in the
    // hash.
    fonts.sans = registeredFace(PdfFace::sans, QFont::Normal);
    fonts.sansBold = registeredFace(PdfFace::sansBold, QFont::Bold);
    fonts.mono = registeredFace(PdfFace::mono, QFont::Normal);
    fonts.monoBold = registeredFace(PdfFace::monoBold, QFont::Bold);
    fonts.symbols = registeredFace(PdfFace::symbols, QFont::Normal);
    return fonts;
}

} // namespace melodeck
