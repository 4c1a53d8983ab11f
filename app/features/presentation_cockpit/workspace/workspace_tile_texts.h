#pragma once

#include <QString>

#include <optional>

namespace melodeck {

class LyricsPresentationSlide;

// A song's or a slide's number with at least two digits: "01", "10", "100".
QString presentationOrdinal(int number);
// "2/5": the slide's place in its song and the song's slides.
QString slideTilePosition(const LyricsPresentationSlide &slide);
// A tile's lyrics: the non-blank lines, the first seven of them and an ellipsis when cut.
QString slideTileLyrics(const QString &lyrics);

// A timeline tile's count line and bar: "2/5" and 0.4 for the selected song, the slide count
// and an empty bar for the others.
struct TimelineSongProgress
{
    QString countLine;
    double progress = 0;
};
TimelineSongProgress timelineSongProgress(int slideCount, std::optional<int> selectedPosition);

// An upload's percent: the tiles round down, the library's cards to the nearest; 0 unknown.
int uploadPercentRoundedDown(std::optional<double> progress);
int uploadPercentRounded(std::optional<double> progress);
// A video's length as M:SS of its whole seconds; none without a length.
std::optional<QString> mediaDurationText(std::optional<double> seconds);

// The follow prompt's seconds left after `progress` of its five seconds: 5 down to 1.
int liveFollowSecondsLeft(double progress);

} // namespace melodeck
