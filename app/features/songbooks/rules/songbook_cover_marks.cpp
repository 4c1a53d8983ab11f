#include "features/songbooks/rules/songbook_cover_marks.h"

#include "core/api_image.h"
#include "core/max_contrast.h"

namespace melodeck {

SongbookCoverCardLook songbookCoverCardLook(const std::optional<QString> &coverImageUrl,
                                            bool isSelectionMode, bool isSelectable,
                                            bool isSelected)
{
    SongbookCoverCardLook look;
    look.showsImage = hasApiImage(coverImageUrl);
    if (!isSelectionMode)
        return look;
    if (!isSelectable)
        look.mark = CoverSelectionMark::lock;
    else
        look.mark = isSelected ? CoverSelectionMark::check : CoverSelectionMark::empty;
    // A selected songbook keeps its frame even when it may no longer be selected.
    look.selectedFrame = isSelected;
    return look;
}

QColor songbookCoverCheckColor(const QColor &accent)
{
    return maxContrast({accent});
}

} // namespace melodeck
