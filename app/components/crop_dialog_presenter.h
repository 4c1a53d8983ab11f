#pragma once

#include "components/image_crop_preset.h"

#include <QByteArray>
#include <QCoroTask>
#include <QImage>

namespace melodeck {

// How the crop dialog closed: cancelled by the user, with the cropped JPEG, or with a crop
// that could not be made.
struct CropOutcome
{
    enum Kind { Cancelled, Cropped, Failed };
    Kind kind = Cancelled;
    QByteArray bytes;
};

// Shows the crop dialog on a decoded image and waits for it to close.
class CropDialogPresenter
{
public:
    virtual ~CropDialogPresenter() = default;
    virtual QCoro::Task<CropOutcome> crop(QImage image, ImageCropPreset preset) = 0;
};

} // namespace melodeck
