#include "theme/app_fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QLoggingCategory>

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

QStringList registerAppFonts()
{
    static QStringList families;
    if (!families.isEmpty())
        return families;
    const QDir directory(u":/melodeck/fonts"_s);
    for (const QString &name : directory.entryList(QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(directory.filePath(name));
        if (id < 0) {
            qCWarning(lcFonts) << "Could not load the font" << name;
            continue;
        }
        for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
            if (!families.contains(family))
                families.append(family);
        }
    }
    // Without this a plain text's emoji come from whichever font the system's fallback lists
    // first for the character, often a monochrome symbol font.
    QFont::insertSubstitutions(AppFonts::display(), AppFonts::emoji() + AppFonts::hangul());
    return families;
}

} // namespace melodeck
