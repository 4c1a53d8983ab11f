#pragma once

#include "features/chords/chord_rendering.h"
#include "features/chords/preview_line.h"
#include "features/lyrics_presentation/lyrics_presentation_slide.h"
#include "models/api/setlist_song_response.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace melodeck {

// Turns a set list's songs into song slides: only the lyrics, each section cut into slides that
// fit a line and character budget, optionally a blank slide after every song; in column mode
// each whole song on one slide in two balanced columns. Pure: reads no preferences, keeps
// nothing between calls, never fails. Lengths count UTF-16 code units.
class LyricsPresentationLayout
{
public:
    struct Chunk
    {
        std::optional<QStringList> lyricColumns;
        QString lyrics;
        std::optional<QString> sectionLabel;
    };

    LyricsPresentationLayout(ChordRendering rendering, int maxLinesPerSlide);

    // maxLinesPerSlide clamped to 6..12, and 47 characters per line of it.
    int effectiveMaxLinesPerSlide() const;
    int maxCharactersPerSlide() const;

    QList<LyricsPresentationSlide> buildSetSlides(const QList<SetlistSongResponse> &songs,
                                                  bool appendBlankSongSlide,
                                                  bool splitSongsIntoColumns) const;
    QList<Chunk> buildSongSlides(const QString &content) const;
    QList<Chunk> buildSongColumnSlides(const QString &content) const;

    QStringList sectionLyricLines(const QList<PreviewLine> &lines) const;
    QStringList splitLongSection(const QStringList &lines) const;
    QStringList buildWholeSongLyricLines(const QString &content) const;

    static QStringList trimEmptyEdges(const QStringList &lines);
    static QStringList splitBalancedColumns(const QStringList &lines);
    static QString stripChordAndSectionTags(const QString &line);

private:
    QStringList rawLyricLines(const QString &content) const;

    ChordRendering m_rendering;
    int m_maxLinesPerSlide;
};

} // namespace melodeck
