#pragma once

namespace melodeck {

// Lists the print faces' licences among the open-source notices, once.
void registerSongPrintFontNotices();

} // namespace melodeck
