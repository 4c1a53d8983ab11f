#include "features/presentation_cockpit/workspace/workspace_tile_texts.h"

#include "features/lyrics_presentation/lyrics_presentation_slide.h"
#include "localization/translator.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

constexpr int kTileLyricLines = 7;

} // namespace

QString presentationOrdinal(int number)
{
    return u"%1"_s.arg(number, 2, 10, QLatin1Char('0'));
}

QString slideTilePosition(const LyricsPresentationSlide &slide)
{
    return u"%1/%2"_s.arg(slide.slideIndexInSong() + 1).arg(slide.slideCountInSong());
}

QString slideTileLyrics(const QString &lyrics)
{
    QStringList lines;
    for (const QString &line : lyrics.split(u'\n')) {
        if (!line.trimmed().isEmpty())
            lines.append(line);
    }
    if (lines.size() <= kTileLyricLines)
        return lines.join(u'\n');
    lines = lines.mid(0, kTileLyricLines);
    lines.last().append(u'…');
    return lines.join(u'\n');
}

TimelineSongProgress timelineSongProgress(int slideCount, std::optional<int> selectedPosition)
{
    if (!selectedPosition)
        return {Tr::plural(u"presentation.slide_count"_s, slideCount), 0};
    const double progress =
        slideCount > 0 ? std::clamp(double(*selectedPosition) / slideCount, 0.0, 1.0) : 0.0;
    return {u"%1/%2"_s.arg(*selectedPosition).arg(slideCount), progress};
}

int uploadPercentRoundedDown(std::optional<double> progress)
{
    return progress ? int(std::floor(std::clamp(*progress, 0.0, 1.0) * 100)) : 0;
}

int uploadPercentRounded(std::optional<double> progress)
{
    return progress ? int(std::lround(std::clamp(*progress, 0.0, 1.0) * 100)) : 0;
}

std::optional<QString> mediaDurationText(std::optional<double> seconds)
{
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0)
        return std::nullopt;
    const auto whole = qint64(std::floor(*seconds));
    return u"%1:%2"_s.arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

int liveFollowSecondsLeft(double progress)
{
    const double left = (1 - std::clamp(progress, 0.0, 1.0)) * 5000 / 1000;
    return std::clamp(int(std::ceil(left - 1e-9)), 1, 5);
}

} // namespace melodeck
