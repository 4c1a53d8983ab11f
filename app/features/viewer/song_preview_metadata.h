#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace melodeck {

// "0", "-2" or "+3".
QString formatTransposeSteps(int steps);
// Day, month and year of the date as held, without leading zeros: 5.3.2024.
QString formatPreviewDate(const QDateTime &dateTime);
// "Range low-high", "Range low" or nothing, from tones already transposed.
std::optional<QString> previewToneRangeLabel(const std::optional<QString> &low,
                                             const std::optional<QString> &high);
// "Key X" with the formatted stored key, else "Updated d.M.yyyy".
QString previewKeyPart(const QString &formattedKey, const QDateTime &updatedAt);
// The key part and the range joined by " • ".
QString previewSubtitleText(const QString &keyPart, const std::optional<QString> &rangeLabel);

} // namespace melodeck
