#pragma once

#include <QFont>
#include <QHashFunctions>
#include <QPointF>
#include <QString>

#include <optional>

namespace melodeck {

// Every stored or sent form of a presentation enumeration uses the member's text id; an absent
// or unknown id reads as the enumeration's default member.

enum class LyricsPresentationAspectRatio { wide, current, classic, ultrawide };
enum class LyricsPresentationNotePosition {
    topLeft,
    top,
    topRight,
    bottomLeft,
    bottom,
    bottomRight
};
enum class LyricsPresentationDocumentFit { fill, fitWidth, fitHeight };
enum class LyricsPresentationBackgroundMode { solid, generated, image };
enum class LyricsPresentationBackgroundImageSource { template_, uploaded };
enum class LyricsPresentationCustomSlideType { countdown, document, video };
// The order is the index the stored style and the output payload write.
enum class PresentationTextAlign { left, right, center, justify, start, end };
// The inspector tabs of the control workspace, in their declared order.
enum class PresentationInspectorTab {
    general,
    document,
    video,
    countdown,
    text,
    background,
    layout,
    output
};

QString presentationId(LyricsPresentationAspectRatio ratio);
QString presentationId(LyricsPresentationNotePosition position);
QString presentationId(LyricsPresentationDocumentFit fit);
QString presentationId(LyricsPresentationBackgroundMode mode);
QString presentationId(LyricsPresentationBackgroundImageSource source);

// Reads both spellings of a ratio: the ids the style writers use ("16_9") and the member names
// the older readers expected ("wide"); either way the operator's ratio survives a restart.
LyricsPresentationAspectRatio aspectRatioFromId(const std::optional<QString> &id);
LyricsPresentationNotePosition notePositionFromId(const std::optional<QString> &id);
// Also reads the older "contain" and "cover" as fill.
LyricsPresentationDocumentFit documentFitFromId(const std::optional<QString> &id);
LyricsPresentationBackgroundMode backgroundModeFromId(const std::optional<QString> &id);
LyricsPresentationBackgroundImageSource
backgroundImageSourceFromId(const std::optional<QString> &id);

// The ratio's name on screen ("16:9") and its width divided by its height.
QString aspectRatioLabel(LyricsPresentationAspectRatio ratio);
double aspectRatioValue(LyricsPresentationAspectRatio ratio);
// Where the note badge sits: x and y from −1 (left, top) through 0 to 1 (right, bottom).
QPointF notePositionAlignment(LyricsPresentationNotePosition position);

// The text alignment written as an index, and read back from one clamped to 0..5.
int presentationTextAlignIndex(PresentationTextAlign align);
PresentationTextAlign presentationTextAlignFromIndex(qint64 index);

// The weight among 100, 200, ... 900 with exactly this value; 700 (bold) for any other.
QFont::Weight presentationFontWeight(qint64 value);

} // namespace melodeck
