/*
 * Gives each crop preset its ratio, output size, frame shape and name; every value but
 * SongbookCover counts as Avatar.
 */
#include "components/image_crop_preset.h"

using namespace Qt::StringLiterals;

namespace melodeck {

ImageCropPresetSpec imageCropPresetSpec(ImageCropPreset preset)
{
    // The ratio has to match the size, 900 / 1200 = 0.75, or cropToPreset() would stretch the
    // picture.
    if (preset == ImageCropPreset::SongbookCover)
        return {0.75, QSize(900, 1200), false, u"songbookCover"_s};
    return {1.0, QSize(512, 512), true, u"avatar"_s};
}

} // namespace melodeck
