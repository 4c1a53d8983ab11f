#pragma once

#include "features/chords/preview_song_document.h"

#include <QString>

#include <functional>

namespace melodeck {

// Splits a song text into sections and lines with their chord anchors. Pure:
// never fails, keeps nothing between calls.
class SongPreviewParser
{
public:
    using SectionTest = std::function<bool(const QString &)>;

    explicit SongPreviewParser(SectionTest sectionTagTest);

    PreviewSongDocument parseDocument(const QString &text) const;
    PreviewLine parseLine(QStringView line) const;

    // The song text's whitespace: Unicode spaces, line ends and U+FEFF.
    static bool isWhitespace(QChar c);
    static QStringView trim(QStringView text);
    static bool isChorusTag(const QString &tag);

private:
    std::optional<QString> sectionTag(QStringView trimmedLine) const;

    SectionTest m_sectionTagTest;
};

} // namespace melodeck
