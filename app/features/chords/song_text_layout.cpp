#include "features/chords/song_text_layout.h"

namespace melodeck {

bool standsAloneOnLine(QStringView text, qsizetype start, qsizetype end)
{
    const qsizetype lineStart = start == 0 ? 0 : text.lastIndexOf(u'\n', start - 1) + 1;
    qsizetype lineEnd = text.indexOf(u'\n', end);
    if (lineEnd < 0)
        lineEnd = text.size();
    return text.sliced(lineStart, start - lineStart).trimmed().isEmpty() &&
           text.sliced(end, lineEnd - end).trimmed().isEmpty();
}

} // namespace melodeck
