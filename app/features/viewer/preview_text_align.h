#pragma once

namespace melodeck {

// Horizontal alignment of a song line; start and end follow the text direction.
enum class PreviewTextAlign { left, right, center, justify, start, end };

inline bool isStartAligned(PreviewTextAlign align)
{
    return align == PreviewTextAlign::left || align == PreviewTextAlign::start;
}

} // namespace melodeck
