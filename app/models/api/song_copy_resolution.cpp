/*
 * Supplies the service text for each way of resolving a copy conflict, which the resolution input
 * writes into its JSON.
 */
#include "models/api/song_copy_resolution.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString wireForm(SongCopyResolution resolution)
{
    switch (resolution) {
    case SongCopyResolution::newCopy:
        return u"new_copy"_s;
    case SongCopyResolution::overwrite:
        return u"overwrite"_s;
    }
    Q_UNREACHABLE();
    return {};
}

} // namespace melodeck
