#include "features/lyrics_presentation/slide_index_rules.h"

#include <QSet>

#include <algorithm>

namespace melodeck {

namespace {

template <typename Match>
QList<QPair<int, LyricsPresentationSlide>> slidesWhere(const QList<LyricsPresentationSlide> &slides,
                                                       Match match)
{
    QList<QPair<int, LyricsPresentationSlide>> found;
    for (int i = 0; i < slides.size(); ++i) {
        if (match(slides.at(i)))
            found.append({i, slides.at(i)});
    }
    return found;
}

int positionOf(const QList<SetlistSongResponse> &songs, qint64 id)
{
    for (int i = 0; i < songs.size(); ++i) {
        if (songs.at(i).id() == id)
            return i;
    }
    return -1;
}

} // namespace

int slideIndexFor(const QList<LyricsPresentationSlide> &slides,
                  const std::optional<LyricsPresentationSlide> &previous,
                  const QList<SetlistSongResponse> &newSongs,
                  const QList<SetlistSongResponse> &oldSongs)
{
    if (!previous || slides.isEmpty())
        return 0;
    const auto matches = matchingSlides(slides, *previous, newSongs, oldSongs);
    if (matches.isEmpty())
        return 0;
    if (previous->isSongEndSlide())
        return matches.last().first;
    const int position = std::clamp(previous->slideIndexInSong(), 0, int(matches.size()) - 1);
    return matches.at(position).first;
}

QList<QPair<int, LyricsPresentationSlide>>
matchingSlides(const QList<LyricsPresentationSlide> &slides,
               const LyricsPresentationSlide &previous, const QList<SetlistSongResponse> &newSongs,
               const QList<SetlistSongResponse> &oldSongs)
{
    auto found = slidesWhere(slides, [&](const LyricsPresentationSlide &slide) {
        return slide.setlistSongId() == previous.setlistSongId();
    });
    if (!found.isEmpty())
        return found;
    found = slidesWhere(slides, [&](const LyricsPresentationSlide &slide) {
        return slide.songId() == previous.songId();
    });
    if (!found.isEmpty())
        return found;
    const auto nearest = nearestRemainingSongIndex(previous.songIndex(), newSongs, oldSongs);
    if (!nearest)
        return {};
    return slidesWhere(slides, [&](const LyricsPresentationSlide &slide) {
        return slide.songIndex() == *nearest;
    });
}

std::optional<int> nearestRemainingSongIndex(int a, const QList<SetlistSongResponse> &newSongs,
                                             const QList<SetlistSongResponse> &oldSongs)
{
    if (newSongs.isEmpty())
        return std::nullopt;
    const int clampedToNew = std::clamp(a, 0, int(newSongs.size()) - 1);
    if (oldSongs.isEmpty())
        return clampedToNew;
    QSet<qint64> kept;
    for (const SetlistSongResponse &entry : newSongs)
        kept.insert(entry.id());
    const int oldCount = int(oldSongs.size());
    const int f = std::clamp(a, 0, oldCount - 1);
    for (int i = 0; i < oldCount; ++i) {
        for (const int candidate : {f + i, f - i}) {
            if (candidate < 0 || candidate >= oldCount)
                continue;
            const qint64 id = oldSongs.at(candidate).id();
            if (kept.contains(id))
                return positionOf(newSongs, id);
        }
    }
    return clampedToNew;
}

std::optional<int> firstSlideIndexForSetlistSong(const QList<LyricsPresentationSlide> &slides,
                                                 std::optional<qint64> setlistSongId,
                                                 std::optional<qint64> songId)
{
    if (setlistSongId) {
        for (int i = 0; i < slides.size(); ++i) {
            if (slides.at(i).setlistSongId() == *setlistSongId)
                return i;
        }
    }
    if (songId) {
        for (int i = 0; i < slides.size(); ++i) {
            if (slides.at(i).songId() == *songId)
                return i;
        }
    }
    return std::nullopt;
}

int firstSlideIndexForSong(const QList<LyricsPresentationSlide> &slides, int songIndex)
{
    for (int i = 0; i < slides.size(); ++i) {
        if (slides.at(i).songIndex() == songIndex)
            return i;
    }
    return 0;
}

} // namespace melodeck
