/*
 * Makes file names from a document title: one function cleans the title into a stem, the other
 * numbers the pages of a multi-page export built on it.
 */
#include "features/song_export/output/song_export_file_names.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

bool keptInFileName(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
           u == u'_' || u == u'-' || c.isSpace();
}

} // namespace

QString songExportBaseFileName(const QString &title)
{
    QString name;
    bool inSpace = false;
    for (const QChar c : title.trimmed()) {
        // A dropped character leaves inSpace as it was, so "A & B" becomes "a_b" with one
        // underscore, not two.
        if (!keptInFileName(c))
            continue;
        if (c.isSpace()) {
            if (!inSpace)
                name.append(u'_');
            inSpace = true;
            continue;
        }
        inSpace = false;
        name.append(c);
    }
    name = name.toLower();
    return name.isEmpty() ? u"melodeck_export"_s : name;
}

QString pageFileName(const QString &base, int index, const QString &extension)
{
    if (index == 0)
        return base + u'.' + extension;
    return u"%1_page_%2.%3"_s.arg(base).arg(index + 1).arg(extension);
}

} // namespace melodeck
