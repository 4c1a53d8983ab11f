/*
 * Converts presentation enumerations to and from text ids, and to the labels, ratios, alignments
 * and indexes used elsewhere. One constant table per enumeration serves both directions, so an id
 * that is written reads back as the same member. Two templates search those tables: writing yields
 * an empty text for a member without a row, and reading yields the caller's fallback for an absent
 * or unknown id. Aspect ratios have a second table of names that is used only for reading.
 */
#include "features/lyrics_presentation/presentation_enumerations.h"

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Linear search by exact, case-sensitive text: "Top" does not match "top" and gives the fallback.
// The caller can't tell an unknown id from one that names the fallback member, which
// aspectRatioFromId has to allow for.
template <typename E, std::size_t N>
E fromIdTable(const std::array<std::pair<E, QLatin1StringView>, N> &table,
              const std::optional<QString> &id, E fallback)
{
    if (!id)
        return fallback;
    for (const auto &[member, text] : table) {
        if (*id == text)
            return member;
    }
    return fallback;
}

// A member added to an enumeration needs a row in its table too; without one its id is empty, and
// reading that back gives the default member.
template <typename E, std::size_t N>
QString idFromTable(const std::array<std::pair<E, QLatin1StringView>, N> &table, E member)
{
    for (const auto &[candidate, text] : table) {
        if (candidate == member)
            return text;
    }
    return {};
}

// The ids that presentationId writes. Changing a text here makes values already stored under the
// old one unreadable, so they would fall back to the default.
constexpr std::array aspectRatioIds{std::pair{LyricsPresentationAspectRatio::wide, "16_9"_L1},
                                    std::pair{LyricsPresentationAspectRatio::current, "16_10"_L1},
                                    std::pair{LyricsPresentationAspectRatio::classic, "4_3"_L1},
                                    std::pair{LyricsPresentationAspectRatio::ultrawide, "21_9"_L1}};
// Read only, as the second spelling of a ratio; presentationId never writes these.
constexpr std::array aspectRatioNames{
    std::pair{LyricsPresentationAspectRatio::wide, "wide"_L1},
    std::pair{LyricsPresentationAspectRatio::current, "current"_L1},
    std::pair{LyricsPresentationAspectRatio::classic, "classic"_L1},
    std::pair{LyricsPresentationAspectRatio::ultrawide, "ultrawide"_L1}};

constexpr std::array notePositionIds{
    std::pair{LyricsPresentationNotePosition::topLeft, "top_left"_L1},
    std::pair{LyricsPresentationNotePosition::top, "top"_L1},
    std::pair{LyricsPresentationNotePosition::topRight, "top_right"_L1},
    std::pair{LyricsPresentationNotePosition::bottomLeft, "bottom_left"_L1},
    std::pair{LyricsPresentationNotePosition::bottom, "bottom"_L1},
    std::pair{LyricsPresentationNotePosition::bottomRight, "bottom_right"_L1}};

constexpr std::array documentFitIds{
    std::pair{LyricsPresentationDocumentFit::fill, "fill"_L1},
    std::pair{LyricsPresentationDocumentFit::fitWidth, "fit_width"_L1},
    std::pair{LyricsPresentationDocumentFit::fitHeight, "fit_height"_L1}};

constexpr std::array backgroundModeIds{
    std::pair{LyricsPresentationBackgroundMode::solid, "solid"_L1},
    std::pair{LyricsPresentationBackgroundMode::generated, "generated"_L1},
    std::pair{LyricsPresentationBackgroundMode::image, "image"_L1}};

constexpr std::array imageSourceIds{
    std::pair{LyricsPresentationBackgroundImageSource::template_, "template"_L1},
    std::pair{LyricsPresentationBackgroundImageSource::uploaded, "uploaded"_L1}};

} // namespace

QString presentationId(LyricsPresentationAspectRatio ratio)
{
    return idFromTable(aspectRatioIds, ratio);
}

QString presentationId(LyricsPresentationNotePosition position)
{
    return idFromTable(notePositionIds, position);
}

QString presentationId(LyricsPresentationDocumentFit fit)
{
    return idFromTable(documentFitIds, fit);
}

QString presentationId(LyricsPresentationBackgroundMode mode)
{
    return idFromTable(backgroundModeIds, mode);
}

QString presentationId(LyricsPresentationBackgroundImageSource source)
{
    return idFromTable(imageSourceIds, source);
}

// "21_9" is found in the first table and returned. "wide" is not, so the first search gives
// current and the second finds wide. "16_10" also gives current first; the name search then misses
// and returns current again, so the extra pass does no harm.
LyricsPresentationAspectRatio aspectRatioFromId(const std::optional<QString> &id)
{
    const auto fallback = LyricsPresentationAspectRatio::current;
    const auto byId = fromIdTable(aspectRatioIds, id, fallback);
    return byId != fallback ? byId : fromIdTable(aspectRatioNames, id, fallback);
}

LyricsPresentationNotePosition notePositionFromId(const std::optional<QString> &id)
{
    return fromIdTable(notePositionIds, id, LyricsPresentationNotePosition::bottomRight);
}

LyricsPresentationDocumentFit documentFitFromId(const std::optional<QString> &id)
{
    // "contain" and "cover" are older ids of fill, which is also the default.
    return fromIdTable(documentFitIds, id, LyricsPresentationDocumentFit::fill);
}

LyricsPresentationBackgroundMode backgroundModeFromId(const std::optional<QString> &id)
{
    return fromIdTable(backgroundModeIds, id, LyricsPresentationBackgroundMode::solid);
}

LyricsPresentationBackgroundImageSource
backgroundImageSourceFromId(const std::optional<QString> &id)
{
    return fromIdTable(imageSourceIds, id, LyricsPresentationBackgroundImageSource::template_);
}

QString aspectRatioLabel(LyricsPresentationAspectRatio ratio)
{
    // There is no default label, so a compiler that checks enumeration switches can point out a
    // member added without a case. The return after the switch covers values outside the
    // enumeration.
    switch (ratio) {
    case LyricsPresentationAspectRatio::wide:
        return u"16:9"_s;
    case LyricsPresentationAspectRatio::current:
        return u"16:10"_s;
    case LyricsPresentationAspectRatio::classic:
        return u"4:3"_s;
    case LyricsPresentationAspectRatio::ultrawide:
        return u"21:9"_s;
    }
    return {};
}

double aspectRatioValue(LyricsPresentationAspectRatio ratio)
{
    switch (ratio) {
    case LyricsPresentationAspectRatio::wide:
        return 16.0 / 9.0;
    case LyricsPresentationAspectRatio::current:
        return 16.0 / 10.0;
    case LyricsPresentationAspectRatio::classic:
        return 4.0 / 3.0;
    case LyricsPresentationAspectRatio::ultrawide:
        return 21.0 / 9.0;
    }
    // The same ratio as current (16 / 10), the member that unknown ids read as.
    return 1.6;
}

// The y axis points down, so top is −1: topRight gives (1, −1) and bottom gives (0, 1). A value
// outside the enumeration lands at bottom right, matching the default of notePositionFromId.
QPointF notePositionAlignment(LyricsPresentationNotePosition position)
{
    switch (position) {
    case LyricsPresentationNotePosition::topLeft:
        return {-1, -1};
    case LyricsPresentationNotePosition::top:
        return {0, -1};
    case LyricsPresentationNotePosition::topRight:
        return {1, -1};
    case LyricsPresentationNotePosition::bottomLeft:
        return {-1, 1};
    case LyricsPresentationNotePosition::bottom:
        return {0, 1};
    case LyricsPresentationNotePosition::bottomRight:
        return {1, 1};
    }
    return {1, 1};
}

int presentationTextAlignIndex(PresentationTextAlign align)
{
    return static_cast<int>(align);
}

// The bounds are the first and last members, left (0) and end (5), so −3 reads as left and 9 as
// end. The clamp comes before the cast, so the result is a declared member; adding a member means
// raising the upper bound.
PresentationTextAlign presentationTextAlignFromIndex(qint64 index)
{
    return static_cast<PresentationTextAlign>(std::clamp<qint64>(index, 0, 5));
}

// 600 is kept, while 650, 0 and 1000 become bold. Values are not rounded to the nearest step.
QFont::Weight presentationFontWeight(qint64 value)
{
    if (value >= 100 && value <= 900 && value % 100 == 0)
        return static_cast<QFont::Weight>(value);
    return QFont::Bold;
}

} // namespace melodeck
