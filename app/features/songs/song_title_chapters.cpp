/*
 * Derives the chapter letter of a song title and decides above which rows of a list it stands as a
 * heading. Both steps go through the same label function, so a heading appears just where the
 * letter changes.
 */
#include "features/songs/song_title_chapters.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString songTitleChapterLabel(const QString &title)
{
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty())
        return u"#"_s;
    // A whole code point, never half of a surrogate pair.
    const char32_t first = trimmed.at(0).isHighSurrogate() && trimmed.size() > 1
                               ? QChar::surrogateToUcs4(trimmed.at(0), trimmed.at(1))
                               : char32_t(trimmed.at(0).unicode());
    const QString upper = QString::fromUcs4(&first, 1).toUpper();
    const auto codePoints = upper.toUcs4();
    // Upper case can be longer than its source: "ß" becomes "SS", two code points, and lands under
    // "#", as a digit does.
    if (codePoints.size() != 1 || !QChar::isLetter(codePoints.first()))
        return u"#"_s;
    return upper;
}

QString songTitleChapterLabel(const SongResponse &song)
{
    return songTitleChapterLabel(song.title());
}

std::optional<QString> songTitleChapterLabelForIndex(const QList<SongResponse> &songs,
                                                     qsizetype index, bool enabled)
{
    if (!enabled || index < 0 || index >= songs.size())
        return std::nullopt;
    const QString label = songTitleChapterLabel(songs.at(index));
    // The comparison looks one song back, so the list must be sorted: Abba, alone, Bach give A,
    // none, B.
    if (index == 0 || songTitleChapterLabel(songs.at(index - 1)) != label)
        return label;
    return std::nullopt;
}

} // namespace melodeck
