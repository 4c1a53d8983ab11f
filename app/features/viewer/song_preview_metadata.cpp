/*
 * Builds the short texts that describe a song: transposition, date, tone range, and a subtitle
 * joining the key part and the range. The functions keep no state, and the words come from the
 * translator.
 */
#include "features/viewer/song_preview_metadata.h"

#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString formatTransposeSteps(int steps)
{
    // QString::number writes the minus sign itself, so only the plus has to be added.
    return steps > 0 ? u"+"_s + QString::number(steps) : QString::number(steps);
}

QString formatPreviewDate(const QDateTime &dateTime)
{
    const QDate date = dateTime.date();
    return u"%1.%2.%3"_s.arg(date.day()).arg(date.month()).arg(date.year());
}

std::optional<QString> previewToneRangeLabel(const std::optional<QString> &low,
                                             const std::optional<QString> &high)
{
    // A tone made of spaces alone counts as absent, like a missing one.
    const QString lowText = low.value_or(QString()).trimmed();
    const QString highText = high.value_or(QString()).trimmed();
    if (lowText.isEmpty() && highText.isEmpty())
        return std::nullopt;
    const QString prefix = Tr::t(u"preview.range"_s) + u' ';
    if (!lowText.isEmpty() && !highText.isEmpty())
        return prefix + lowText + u'-' + highText;
    // With one tone known, it stands alone after the prefix, whether low or high.
    return prefix + (lowText.isEmpty() ? highText : lowText);
}

QString previewKeyPart(const QString &formattedKey, const QDateTime &updatedAt)
{
    if (!formattedKey.isEmpty())
        return Tr::t(u"songs.key"_s) + u' ' + formattedKey;
    return Tr::t(u"preview.updated"_s) + u' ' + formatPreviewDate(updatedAt);
}

QString previewSubtitleText(const QString &keyPart, const std::optional<QString> &rangeLabel)
{
    return rangeLabel ? keyPart + u" • "_s + *rangeLabel : keyPart;
}

} // namespace melodeck
