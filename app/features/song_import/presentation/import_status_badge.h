#pragma once

#include <QRgb>
#include <QString>

#include <optional>

namespace melodeck {

// Which mark a song that came from an import carries.
enum class SongImportBadgeType { none, review, reviewed, newImport };

// "none", "review", "reviewed", "newImport"; an unknown name is none.
SongImportBadgeType songImportBadgeTypeFromName(const QString &name);
QString songImportBadgeTypeName(SongImportBadgeType type);

// What a badge draws: nothing (no room either), the mark-reviewed button, or a pill.
struct SongImportBadgeLook
{
    bool visible = false;
    bool isButton = false;
    QString textKey;
    QRgb color = 0;

    bool operator==(const SongImportBadgeLook &) const = default;
};

// The button only for `review` with a callback; the callback is ignored for other types.
SongImportBadgeLook songImportBadgeLook(SongImportBadgeType type, bool hasMarkReviewed);

// The focus card's bar: none is indeterminate, a value is clamped to 0..1.
std::optional<double> importFocusProgress(std::optional<double> progress);

// Colours that carry a meaning on every import surface.
namespace importColors {
inline constexpr QRgb amber = 0xFFFFB649;
inline constexpr QRgb green = 0xFF4ADE80;
inline constexpr QRgb violet = 0xFF6C63FF;
inline constexpr QRgb softViolet = 0xFF9D97FF;
inline constexpr QRgb red = 0xFFFF5555;
inline constexpr QRgb sky = 0xFF38BDF8;
inline constexpr QRgb chip = 0xFFB0B0CC;
} // namespace importColors

} // namespace melodeck
