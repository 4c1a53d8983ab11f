/*
 * Names the font families and loads the bundled files into Qt's font database. Registration lists
 * the resource folder, adds each file not yet seen and gathers the families, then sets the text
 * font's fallbacks once.
 */
#include "theme/app_fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QResource>
#include <QSet>

Q_LOGGING_CATEGORY(lcFonts, "melodeck.theme", QtInfoMsg)

using namespace Qt::StringLiterals;

namespace melodeck {

QString AppFonts::display()
{
    return u"Inter"_s;
}

QString AppFonts::body()
{
    return display();
}

QString AppFonts::symbols()
{
    return u"Noto Sans Symbols"_s;
}

QString AppFonts::icons()
{
    return u"Phosphor"_s;
}

QStringList AppFonts::emoji()
{
    return {u"Noto Color Emoji"_s, u"Segoe UI Emoji"_s};
}

QStringList AppFonts::hangul()
{
    return {u"Noto Sans CJK KR"_s, u"Malgun Gothic"_s};
}

int addBundledFont(const QString &resourcePath)
{
    // data() returns the stored bytes, which are a usable font only when uncompressed; a
    // compressed file is loaded by path instead. The raw byte array does not own its memory, so
    // the resource must stay registered.
    const QResource resource(resourcePath);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size())));
    return QFontDatabase::addApplicationFont(resourcePath);
}

namespace {

QStringList registerFonts(const QStringList &names)
{
    // Kept between calls, so a repeated call still returns all families gathered so far.
    static QStringList families;
    static QSet<QString> added;
    const QDir directory(u":/melodeck/fonts"_s);
    for (const QString &name : names) {
        if (added.contains(name))
            continue;
        // Marked before loading, so a file that fails is reported once and not tried again.
        added.insert(name);
        const int id = addBundledFont(directory.filePath(name));
        if (id < 0) {
            qCWarning(lcFonts) << "Could not load the font" << name;
            continue;
        }
        for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
            if (!families.contains(family))
                families.append(family);
        }
    }
    // The static initialiser runs once; emoji precede Hangul because fallbacks are tried in order.
    static const bool substituted = [] {
        // Without this a plain text's emoji come from whichever font the system's fallback
        // lists first for the character, often a monochrome symbol font.
        QFont::insertSubstitutions(AppFonts::display(), AppFonts::emoji() + AppFonts::hangul());
        return true;
    }();
    Q_UNUSED(substituted);
    return families;
}

} // namespace

QStringList registerAppFonts()
{
    return registerFonts(QDir(u":/melodeck/fonts"_s).entryList(QDir::Files, QDir::Name));
}

} // namespace melodeck
