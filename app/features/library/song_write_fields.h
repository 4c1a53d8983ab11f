#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace melodeck {

// A new song; everything but the title and the text is optional.
struct SongCreateFields
{
    QString title;
    QString content;
    std::optional<QString> alternativeTitle = {};
    std::optional<QString> author = {};
    std::optional<qint64> tempoBpm = {};
    std::optional<QString> timeSignature = {};
    std::optional<QString> description = {};
    std::optional<QString> note = {};
    std::optional<QString> originalKey = {};
    std::optional<QString> toneRangeLow = {};
    std::optional<QString> toneRangeHigh = {};
    std::optional<QString> audioUrl = {};
    // Without one the song goes to the personal library.
    std::optional<qint64> organizationId = {};
    QStringList tags = {};
};

// What an edit changes; a field left empty is not sent. The three switches send their
// fields even when empty (as null), so that a value can be removed.
struct SongUpdateFields
{
    // The version the edit started from.
    std::optional<qint64> baseSongVersion = {};
    std::optional<QString> title = {};
    std::optional<QString> content = {};
    std::optional<QString> alternativeTitle = {};
    std::optional<QString> author = {};
    std::optional<qint64> tempoBpm = {};
    std::optional<QString> timeSignature = {};
    std::optional<QString> description = {};
    std::optional<QString> note = {};
    std::optional<QString> originalKey = {};
    std::optional<QStringList> tags = {};
    std::optional<QString> toneRangeLow = {};
    std::optional<QString> toneRangeHigh = {};
    std::optional<QString> audioUrl = {};
    bool includeNote = false;
    bool includeToneRangeMetadata = false;
    bool includeAudioMetadata = false;
};

} // namespace melodeck
