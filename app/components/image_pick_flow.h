#pragma once

#include "async/clock.h"
#include "components/crop_dialog_presenter.h"
#include "components/image_crop_processing.h"
#include "components/image_file_chooser.h"

#include <QCoroTask>

#include <functional>
#include <optional>

namespace melodeck {

enum class ImageSource { Gallery, Camera };

struct CroppedImageData
{
    QByteArray bytes;
    QString fileName;
};

// What the flow needs around it: the picker, the crop dialog, the error toast, whether
// the calling view is still shown, and the clock for the file name.
struct ImagePickEnvironment
{
    ImageFileChooser &chooser;
    CropDialogPresenter &cropper;
    std::function<void(const QString &message)> showError;
    std::function<bool()> callerShown;
    Clock &clock;
    ImageDecodeLimits limits = {};
};

// The preset's name, "_", the time in microseconds since the epoch and ".jpg".
QString croppedImageFileName(ImageCropPreset preset, qint64 microsecondsSinceEpoch);

// Picks an image, checks it, lets the user crop it and gives the JPEG of the preset's size;
// nothing when the user cancels at any step or an error was shown. This build has no
// camera: asking for it shows "settings.camera_unsupported".
QCoro::Task<std::optional<CroppedImageData>>
pickAndCropImage(ImagePickEnvironment environment, ImageCropPreset preset, ImageSource source);

} // namespace melodeck
