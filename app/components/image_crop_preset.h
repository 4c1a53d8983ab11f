#pragma once

#include <QSize>
#include <QString>

namespace melodeck {

// The shapes pictures are cropped to: avatars (profile photos, organisation logos) round and
// 512 × 512, songbook covers 3 : 4 and 900 × 1200.
enum class ImageCropPreset { Avatar, SongbookCover };

struct ImageCropPresetSpec
{
    double aspectRatio; // width / height
    QSize output;
    bool circular;
    QString name; // in file names
};

ImageCropPresetSpec imageCropPresetSpec(ImageCropPreset preset);

} // namespace melodeck
