#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace melodeck {

// The editor's values as a save reads them: trimmed, absent when empty, the key in
// storage notation and the lyrics exactly as shown. A copy taken at load time is the
// snapshot that tells unsaved changes.
struct SongEditorValues
{
    QString title;
    std::optional<QString> alternativeTitle;
    std::optional<QString> author;
    std::optional<qint64> tempoBpm;
    std::optional<QString> timeSignature;
    std::optional<QString> description;
    std::optional<QString> note;
    QString originalKey;
    QString content;
    std::optional<QString> toneRangeLow;
    std::optional<QString> toneRangeHigh;
    std::optional<QString> audioUrl;
    QStringList tags;
    std::optional<qint64> organizationId;
    std::optional<qint64> songbookId;

    // Tags compare as sets of their keys; everything else exactly.
    bool sameAs(const SongEditorValues &other) const;
};

// The text, or an empty one when absent.
QString textOrEmpty(const std::optional<QString> &text);
// The trimmed text, or none when that is empty.
std::optional<QString> nullableTrimmed(const QString &text);
// The trimmed tempo as a decimal integer; none when empty, not a number or 0.
std::optional<qint64> normalizedTempoBpm(const QString &text);

} // namespace melodeck
