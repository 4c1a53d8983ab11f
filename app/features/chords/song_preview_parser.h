#pragma once

#include "features/chords/preview_song_document.h"

#include <QString>

#include <functional>

namespace melodeck {

// Splits a song text into sections and lines with their chord anchors.
class SongPreviewParser
{
public:
    using SectionTest = std::function<bool(const QString &)>;

    explicit SongPreviewParser(SectionTest isSection);

    PreviewSongDocument parseDocument(const QString &text) const;

private:
    PreviewLine parseLine(QStringView line) const;

    SectionTest m_isSection;
};

} // namespace melodeck
