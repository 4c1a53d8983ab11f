/*
 * Turns a slide, its style and a frame size into the sizes, colours and strings the canvas draws
 * with; the functions share no changing state. The media and countdown tests settle the kind of
 * slide, and the line count feeds fontSizeFor, which needs at least one line. Countdown text is
 * matched by a pattern in one function and converted to seconds in another, so the two accept
 * slightly different texts.
 */
#include "features/lyrics_presentation/canvas/presentation_canvas_rules.h"

#include "features/lyrics_presentation/canvas/presentation_fonts.h"

#include <QFontDatabase>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

bool nonEmpty(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

} // namespace

QSizeF contentLayoutSize(const QSizeF &available, double aspectRatio)
{
    if (!std::isfinite(available.width()) || !std::isfinite(available.height()))
        return QSizeF(0, 0);
    // Only the width follows the ratio: 2560 x 1080 at 16:9 gives 1920 x 1080, but 1000 x 1080
    // stays as it is, since the height is not reduced to match.
    return QSizeF(std::min(available.width(), aspectRatio * available.height()),
                  available.height());
}

bool isPresentationMediaSlide(const std::optional<LyricsPresentationSlide> &slide)
{
    return slide && (nonEmpty(slide->videoPath()) || nonEmpty(slide->documentImageBase64()) ||
                     slide->documentImageUrl().has_value());
}

double presentationFrameAspectRatio(const std::optional<LyricsPresentationSlide> &slide,
                                    const LyricsPresentationStyle &style, const QSizeF &available)
{
    // Both sides must be finite and above zero, which also keeps the division below away from a
    // zero height.
    const bool bounded = std::isfinite(available.width()) && std::isfinite(available.height()) &&
                         available.width() > 0 && available.height() > 0;
    if (isPresentationMediaSlide(slide) && bounded)
        return available.width() / available.height();
    return aspectRatioValue(style.aspectRatio());
}

bool isCountdownSlide(const QString &text, bool isCustomSlide, bool hasColumns)
{
    // The groups are not range checked: "5:99" matches and counts as 399 seconds.
    static const QRegularExpression pattern(u"^\\d+:\\d{2}(:\\d{2})?\\z"_s);
    return !hasColumns && isCustomSlide && pattern.match(text.trimmed()).hasMatch();
}

std::optional<int> countdownSecondsFromText(const QString &text)
{
    const QStringList parts = text.trimmed().split(u':');
    if (parts.size() != 2 && parts.size() != 3)
        return std::nullopt;
    QList<int> values;
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok)
            return std::nullopt;
        values.append(value);
    }
    // "2:30" gives 150 and "1:02:03" gives 3723. toInt accepts a sign, so the result can be
    // negative for text that isCountdownSlide would refuse.
    if (values.size() == 2)
        return values[0] * 60 + values[1];
    return values[0] * 3600 + values[1] * 60 + values[2];
}

double countdownVerticalAlignmentY(int percent)
{
    // 0 gives -1, 50 gives 0 and 75 gives 0.5; the countdown layout uses this for both axes.
    return std::clamp(percent, 0, 100) / 100.0 * 2 - 1;
}

int presentationLineCount(const QString &text, const std::optional<QStringList> &columns)
{
    if (columns) {
        int largest = 0;
        for (const QString &column : *columns) {
            int count = 0;
            for (const QString &line : column.split(u'\n')) {
                if (!line.trimmed().isEmpty())
                    ++count;
            }
            largest = std::max(largest, count);
        }
        return std::clamp(std::max(largest, 1), 1, 18);
    }
    return std::clamp(int(text.split(u'\n').size()), 1, 10);
}

double fontSizeFor(const QSizeF &frame, int lineCount)
{
    // At 1778 x 1000, four lines allow min(127, 176) and are capped at 84, while ten lines give
    // 1000 / 14.2, about 70.
    return std::clamp(std::min(frame.width() / 14, frame.height() / (lineCount * 1.42)), 12.0,
                      84.0);
}

double countdownFontSizeFor(const QSizeF &frame, const QString &text)
{
    // "10:00" and "9:59" both count as five characters, so the size holds when the minutes drop to
    // one digit.
    const int n = std::clamp(int(text.trimmed().size()), 5, 8);
    return std::clamp(std::min(frame.width() / (n * 0.66), frame.height() / 2.35), 56.0, 260.0);
}

QColor dimmedTextColor(QRgb color, int dimLevel)
{
    const double t = std::clamp(dimLevel, 0, 100) / 100.0;
    const QColor c = QColor::fromRgba(color);
    return QColor::fromRgbF(float(c.redF() * (1 - t)), float(c.greenF() * (1 - t)),
                            float(c.blueF() * (1 - t)), c.alphaF());
}

QString presentationFontFamily(const QString &family)
{
    // The catalogue's families are built in; one this build lacks draws in Inter.
    if (registerPresentationFonts().contains(family) || family == u"Inter"_s)
        return family;
    return u"Inter"_s;
}

QString customSlideContentSignature(const std::optional<LyricsPresentationSlide> &slide)
{
    if (!slide)
        return u"empty-custom-slide"_s;
    const LyricsPresentationSlide &s = *slide;
    // The path and the fit go in through one arg call, so a percent sequence inside the path is
    // not taken for a placeholder.
    if (nonEmpty(s.videoPath()))
        return u"video|%1|%2|%3"_s.arg(s.setlistSongId())
            .arg(*s.videoPath(), s.videoFit().value_or(QString()));
    if (nonEmpty(s.documentImageBase64()))
        // Pages run to megabytes: their hash stands for them.
        return u"document|%1|%2|%3"_s
            .arg(s.documentFileName().value_or(QString()), s.documentFit().value_or(QString()))
            .arg(qHash(*s.documentImageBase64()));
    if (s.documentImageUrl())
        return u"image|%1|%2"_s.arg(*s.documentImageUrl(), s.documentFit().value_or(QString()));
    // Any slide without media ends here, countdown or not, and a change of its text alone leaves
    // the signature as it was.
    return u"countdown|%1|%2|%3|%4"_s.arg(s.setlistSongId())
        .arg(s.slideIndexInSong())
        .arg(s.songId())
        .arg(s.songIndex());
}

std::optional<CountdownTextParts> CountdownTextParts::parse(const QString &text)
{
    const QStringList groups = text.trimmed().split(u':');
    if (groups.size() != 2 && groups.size() != 3)
        return std::nullopt;
    const std::optional<int> total = countdownSecondsFromText(text);
    if (!total)
        return std::nullopt;
    // "1:02:03" splits into head "1:02", tail "03" and 3723 seconds.
    return CountdownTextParts{groups.mid(0, groups.size() - 1).join(u':'), groups.constLast(),
                              *total};
}

} // namespace melodeck
