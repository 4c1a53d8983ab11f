/*
 * Cuts song text into slide texts in stages. buildSetSlides walks the songs, gets chunks from
 * buildSongSlides or buildSongColumnSlides, and wraps each in its song's ids and numbering. Both
 * take the lyrics of the parsed sections through sectionLyricLines, and fall back to the raw text
 * without its bracketed tags when the sections yield none. splitLongSection then fills slides up
 * to the limits, while splitBalancedColumns looks for a single cut.
 */
#include "features/lyrics_presentation/lyrics_presentation_layout.h"

#include "features/chords/song_preview_parser.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Not a wrap width: it only scales the total for a slide, 282 characters at 6 lines and 564 at 12,
// so one line may well be longer.
constexpr int kCharactersPerLine = 47;

// Without the copy that trimmed() makes: layouts test every line several times.
bool isBlank(QStringView line)
{
    // An empty line is blank too, since all_of is true for an empty range.
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c.isSpace(); });
}

// Leading spaces stay, so the indentation of a lyric line survives.
QString trimmedRight(const QString &line)
{
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1).isSpace())
        --end;
    return line.left(end);
}

} // namespace

LyricsPresentationLayout::LyricsPresentationLayout(ChordRendering rendering, int maxLinesPerSlide)
    : m_rendering(std::move(rendering)), m_maxLinesPerSlide(maxLinesPerSlide)
{
}

int LyricsPresentationLayout::effectiveMaxLinesPerSlide() const
{
    return std::clamp(m_maxLinesPerSlide, 6, 12);
}

int LyricsPresentationLayout::maxCharactersPerSlide() const
{
    return effectiveMaxLinesPerSlide() * kCharactersPerLine;
}

QList<LyricsPresentationSlide>
LyricsPresentationLayout::buildSetSlides(const QList<SetlistSongResponse> &songs,
                                         bool appendBlankSongSlide,
                                         bool splitSongsIntoColumns) const
{
    QList<LyricsPresentationSlide> slides;
    slides.reserve(songs.size() * 4);
    for (int i = 0; i < songs.size(); ++i) {
        const SetlistSongResponse &entry = songs.at(i);
        const SongResponse song = entry.toSongResponse();
        const QList<Chunk> chunks = splitSongsIntoColumns ? buildSongColumnSlides(song.content())
                                                          : buildSongSlides(song.content());
        // A song without lyrics gets no slides, not even the blank end slide. It still uses up its
        // songIndex, so the indexes on the slides can have gaps.
        if (chunks.isEmpty())
            continue;
        // The blank end slide is part of the count: three chunks give a count of 4, with lyrics at
        // 0 to 2 and the end slide at 3.
        const int count = int(chunks.size()) + (appendBlankSongSlide ? 1 : 0);
        const auto slideOfSong = [&](int index) {
            LyricsPresentationSlide::Fields slide;
            slide.setlistSongId = entry.id();
            slide.songId = entry.songId();
            slide.title = song.title();
            slide.songIndex = i;
            slide.slideIndexInSong = index;
            slide.slideCountInSong = count;
            return slide;
        };
        for (int j = 0; j < chunks.size(); ++j) {
            LyricsPresentationSlide::Fields slide = slideOfSong(j);
            slide.note = song.note();
            slide.sectionLabel = chunks.at(j).sectionLabel;
            slide.lyrics = chunks.at(j).lyrics;
            slide.lyricColumns = chunks.at(j).lyricColumns;
            slides.emplaceBack(std::move(slide));
        }
        if (appendBlankSongSlide) {
            LyricsPresentationSlide::Fields end = slideOfSong(int(chunks.size()));
            end.isSongEndSlide = true;
            slides.emplaceBack(std::move(end));
        }
    }
    return slides;
}

QList<LyricsPresentationLayout::Chunk>
LyricsPresentationLayout::buildSongSlides(const QString &content) const
{
    QList<Chunk> chunks;
    const SongPreviewParser parser(
        [this](const QString &name) { return m_rendering.isSection(name); });
    for (const PreviewSection &section : parser.parseDocument(content).sections) {
        const QStringList lines = sectionLyricLines(section.lines);
        if (lines.isEmpty())
            continue;
        // Each piece of a long section carries the section's title, not just the first.
        for (const QString &piece : splitLongSection(lines))
            chunks.append(Chunk{std::nullopt, piece, section.title});
    }
    if (!chunks.isEmpty())
        return chunks;
    // Reached only when no section gave a lyric line; these chunks have no label.
    const QStringList raw = rawLyricLines(content);
    if (raw.isEmpty())
        return chunks;
    for (const QString &piece : splitLongSection(raw))
        chunks.append(Chunk{std::nullopt, piece, std::nullopt});
    return chunks;
}

// Gives at most one chunk, to which the line and character limits do not apply. The chunk holds
// the two columns and also their text joined into one string, from which a blank column is left
// out to avoid a stray newline.
QList<LyricsPresentationLayout::Chunk>
LyricsPresentationLayout::buildSongColumnSlides(const QString &content) const
{
    const QStringList lines = buildWholeSongLyricLines(content);
    if (lines.isEmpty())
        return {};
    const QStringList columns = splitBalancedColumns(lines);
    QStringList shown;
    for (const QString &column : columns) {
        if (!isBlank(column))
            shown.append(column);
    }
    return {Chunk{columns, shown.join(u'\n'), std::nullopt}};
}

QStringList LyricsPresentationLayout::sectionLyricLines(const QList<PreviewLine> &lines) const
{
    QStringList result;
    for (const PreviewLine &line : lines) {
        switch (line.type) {
        case PreviewLineType::chordsOnly:
            break;
        case PreviewLineType::blank:
            // A run of blank lines shrinks to one and none is kept at the start. Skipped chord
            // lines leave no trace, so blank, chords, blank also gives a single blank.
            if (!result.isEmpty() && !result.last().isEmpty())
                result.append(QString());
            break;
        case PreviewLineType::lyrics: {
            const QString text = trimmedRight(line.text);
            if (!isBlank(text))
                result.append(text);
            break;
        }
        }
    }
    return trimEmptyEdges(result);
}

// Fills each slide greedily and starts a new one when the next line would break a limit. At 6
// lines, 8 short lines give slides of 6 and 2; five lines of 60 characters give 4 and 1, as 300
// exceeds 282.
QStringList LyricsPresentationLayout::splitLongSection(const QStringList &lines) const
{
    const int maxLines = effectiveMaxLinesPerSlide();
    const int maxCharacters = maxCharactersPerSlide();
    QStringList pieces;
    QStringList chunk;
    qsizetype sum = 0;
    const auto close = [&] {
        const QStringList kept = trimEmptyEdges(chunk);
        if (!kept.isEmpty())
            pieces.append(kept.join(u'\n'));
        chunk.clear();
        sum = 0;
    };
    for (const QString &line : lines) {
        if (isBlank(line)) {
            // A blank line counts as a line but adds no characters. It may push a full chunk one
            // over the limit, but close() trims it off again.
            if (!chunk.isEmpty() && !chunk.last().isEmpty())
                chunk.append(QString());
            continue;
        }
        // The limits are tested only when the chunk already has content, so a line longer than the
        // whole character budget still gets a slide of its own.
        if (!chunk.isEmpty() && (chunk.size() >= maxLines || sum + line.size() > maxCharacters))
            close();
        chunk.append(line);
        sum += line.size();
    }
    close();
    return pieces;
}

QStringList LyricsPresentationLayout::buildWholeSongLyricLines(const QString &content) const
{
    QStringList result;
    const SongPreviewParser parser(
        [this](const QString &name) { return m_rendering.isSection(name); });
    for (const PreviewSection &section : parser.parseDocument(content).sections) {
        const QStringList lines = sectionLyricLines(section.lines);
        if (lines.isEmpty())
            continue;
        // One blank line parts the sections; a section without lyrics adds none.
        if (!result.isEmpty())
            result.append(QString());
        result.append(lines);
    }
    if (result.isEmpty())
        result = rawLyricLines(content);
    return trimEmptyEdges(result);
}

QStringList LyricsPresentationLayout::rawLyricLines(const QString &content) const
{
    QStringList lines;
    for (const QString &line : content.split(u'\n')) {
        // A line with nothing but tags, such as "[Am] [G]", turns blank and is dropped along with
        // the truly blank ones, so this fallback keeps no gaps between verses. A carriage return
        // at the line's end goes with the trailing spaces.
        const QString text = trimmedRight(stripChordAndSectionTags(line));
        if (!isBlank(text))
            lines.append(text);
    }
    return trimEmptyEdges(lines);
}

QStringList LyricsPresentationLayout::trimEmptyEdges(const QStringList &lines)
{
    qsizetype first = 0;
    qsizetype last = lines.size();
    while (first < last && isBlank(lines.at(first)))
        ++first;
    // Stops at `first`, so a list of blank lines alone gives an empty list.
    while (last > first && isBlank(lines.at(last - 1)))
        --last;
    return lines.mid(first, last - first);
}

QStringList LyricsPresentationLayout::splitBalancedColumns(const QStringList &lines)
{
    const qsizetype n = lines.size();
    if (n < 2)
        return {lines.join(u'\n'), QString()};
    // A line scores 1, a blank line 0.6; counted in tenths so that equal differences compare
    // equal and the smallest split wins.
    const auto tenths = [](const QString &line) { return isBlank(line) ? 6 : 10; };
    int total = 0;
    for (const QString &line : lines)
        total += tenths(line);
    int left = 0;
    qsizetype best = 1;
    int bestDifference = std::numeric_limits<int>::max();
    // k is the number of lines on the left and runs from 1 to n - 1, so neither side starts out
    // empty. Five lyric lines score 50: k = 2 and k = 3 both differ by 10, and the strict
    // comparison keeps 2.
    for (qsizetype k = 1; k < n; ++k) {
        left += tenths(lines.at(k - 1));
        const int difference = std::abs(left - (total - left));
        if (difference < bestDifference) {
            bestDifference = difference;
            best = k;
        }
    }
    // A blank line next to the cut would show as an empty row at a column's edge, so both halves
    // are trimmed.
    return {trimEmptyEdges(lines.mid(0, best)).join(u'\n'),
            trimEmptyEdges(lines.mid(best)).join(u'\n')};
}

// Drops every bracketed tag, whether chord or section: "[Am]Hello [G]world" becomes "Hello world".
// A bracket that is never closed stays in the text.
QString LyricsPresentationLayout::stripChordAndSectionTags(const QString &line)
{
    static const QRegularExpression tag(u"\\[([^\\]]*)\\]"_s);
    return QString(line).remove(tag);
}

} // namespace melodeck
