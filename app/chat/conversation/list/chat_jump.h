#pragma once

#include <QList>

#include <optional>

namespace melodeck {

// How long one animated seek towards a jump target takes: 320 ms, plus 180 ms per viewport
// of distance, at most 900 ms.
int replyPreviewSeekDurationFor(double from, double to, double viewportHeight);

// A laid-out row: its reversed index (0 is the newest) and its height.
struct BuiltMessagePosition
{
    int reversedIndex = 0;
    double height = 0;
};

struct JumpScrollState
{
    double offset = 0;
    double minExtent = 0;
    double maxExtent = 0;
    double viewportHeight = 0;
};

// The estimated offset that shows the row at `reversedIndex` of `count` rows, from the rows
// that are laid out (in display order, oldest first); none when it cannot be estimated.
std::optional<double> targetPixelsForPendingReply(int reversedIndex, int count,
                                                  const QList<BuiltMessagePosition> &built,
                                                  const JumpScrollState &scroll);

// The row lies 12 px below the list's top and 20 px above its bottom.
bool isTargetFullyVisible(double listTop, double listBottom, double rowTop, double rowBottom);

inline constexpr int kMaxJumpAttempts = 6;
inline constexpr int kJumpCentreMs = 320;
inline constexpr int kJumpHighlightAfterScrollMs = 340;
inline constexpr int kJumpHighlightStillMs = 80;
inline constexpr int kJumpHighlightMs = 2400;

} // namespace melodeck
