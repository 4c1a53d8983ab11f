/*
 * Builds the short tag and tone-range texts of a song tile; both functions trim their input first,
 * so a blank value reads as an absent one.
 */
#include "features/songs/song_tile_texts.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString tagPreviewLabel(const QStringList &tags)
{
    QStringList kept;
    for (const QString &tag : tags) {
        const QString trimmed = tag.trimmed();
        if (!trimmed.isEmpty())
            kept.append(trimmed);
    }
    if (kept.isEmpty())
        return {};
    // Tags a to e give "a, b, c +2"; with exactly three there is no count.
    QString preview = kept.mid(0, 3).join(u", "_s);
    if (kept.size() > 3)
        preview += u" +%1"_s.arg(kept.size() - 3);
    return preview;
}

QString toneRangeLabel(const std::optional<QString> &low, const std::optional<QString> &high)
{
    const QString from = low.value_or(QString()).trimmed();
    const QString to = high.value_or(QString()).trimmed();
    if (!from.isEmpty() && !to.isEmpty())
        return from + u'-' + to;
    // With one end blank the other stands alone, without the dash.
    return from.isEmpty() ? to : from;
}

} // namespace melodeck
