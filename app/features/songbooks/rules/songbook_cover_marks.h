#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace melodeck {

// The selection mark in a cover card's top-right corner.
enum class CoverSelectionMark { none, lock, empty, check };

// What a cover card draws for the selection around it.
struct SongbookCoverCardLook
{
    bool showsImage = false;
    CoverSelectionMark mark = CoverSelectionMark::none;
    // The accent tint over the card, and its accent shadow and border.
    bool selectedFrame = false;

    friend bool operator==(const SongbookCoverCardLook &, const SongbookCoverCardLook &) = default;
};

inline constexpr QRgb kDefaultCoverAccent = 0xFF6C63FF;

SongbookCoverCardLook songbookCoverCardLook(const std::optional<QString> &coverImageUrl,
                                            bool isSelectionMode, bool isSelectable,
                                            bool isSelected);

// Black or white, whichever reads better on the accent.
QColor songbookCoverCheckColor(const QColor &accent);

} // namespace melodeck
