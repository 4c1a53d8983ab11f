#pragma once

namespace melodeck {

// The export's enumerations; their order is the declaration order other code maps by.
enum class SongExportFormat { pdf, png, jpeg, print };
enum class SongExportPageSize { a4, usLetter };
enum class SongExportOrientation { portrait, landscape };
enum class SongExportMarginPreset { compact, normal, wide };
enum class SongExportFontFamily { monospace, sans };
enum class SongExportLineHeight { compact, normal, spacious };
enum class SongShareFormat { jpeg, png };

} // namespace melodeck
