/*
 * Takes one image pick from the file choice to a named JPEG: choose, read, decode, crop, name. A
 * stage that cannot go on ends the flow with no result, silently after a cancel and with one error
 * message after a failure. The view may disappear while a dialog is open, so callerShown is asked
 * after the picker returns and before a failed crop is reported.
 */
#include "components/image_pick_flow.h"

#include "core/api_error_message.h"
#include "localization/translator.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Packs the plain and the plural lookup of Tr, in that order, into the form buildApiErrorMessage()
// takes.
TextLookup translations()
{
    return {[](const QString &key, const QVariantMap &args) { return Tr::t(key, args); },
            [](const QString &key, double count, const QVariantMap &args) {
                return Tr::plural(key, count, args);
            }};
}

QString failureMessage(std::exception_ptr failure)
{
    return buildApiErrorMessage(failure, Tr::t(u"api_errors.generic"_s), translations());
}

struct ReadResult
{
    QByteArray bytes;
    bool tooLarge = false;
};

// Reads at most one byte past the limit, so a huge file is never loaded whole.
ReadResult readBounded(const QString &path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    if (file.size() > limit)
        return {{}, true};
    // The size asked above may be out of date, so the bytes really read decide: with a limit of
    // 10, getting 11 back means too large.
    QByteArray bytes = file.read(limit + 1);
    // A failed read can look like an empty or short file, so the error state is asked explicitly.
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error(file.errorString().toStdString());
    return {bytes, bytes.size() > limit};
}

} // namespace

QString croppedImageFileName(ImageCropPreset preset, qint64 microsecondsSinceEpoch)
{
    // Avatar at 1500 microseconds gives "avatar_1500.jpg".
    return u"%1_%2.jpg"_s.arg(imageCropPresetSpec(preset).name).arg(microsecondsSinceEpoch);
}

QCoro::Task<std::optional<CroppedImageData>>
pickAndCropImage(ImagePickEnvironment environment, ImageCropPreset preset, ImageSource source)
{
    // Captures by reference, which holds across the waits because environment is a by-value
    // parameter kept in the coroutine frame. The chooser, cropper and clock inside it are
    // references and must outlive the whole flow.
    const auto fail = [&](const QString &message) -> std::optional<CroppedImageData> {
        environment.showError(message);
        return std::nullopt;
    };
    if (source == ImageSource::Camera)
        co_return fail(Tr::t(u"settings.camera_unsupported"_s));

    std::optional<QString> path;
    std::exception_ptr failure;
    try {
        path = co_await environment.chooser.chooseImage();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // With the caller gone, the picker's error is dropped without a message.
        if (!environment.callerShown())
            co_return std::nullopt;
        co_return fail(failureMessage(failure));
    }
    if (!path || !environment.callerShown())
        co_return std::nullopt;

    ReadResult read;
    try {
        read = readBounded(*path, environment.limits.maxFileBytes);
    } catch (...) {
        co_return fail(failureMessage(std::current_exception()));
    }
    if (read.tooLarge)
        co_return fail(Tr::t(u"api_errors.image_too_large"_s));

    const DecodedImage decoded = decodeImageForCrop(read.bytes, environment.limits);
    switch (decoded.failure) {
    case DecodedImage::Unsupported:
        co_return fail(Tr::t(u"api_errors.image_invalid_type"_s));
    case DecodedImage::TooLarge:
        co_return fail(Tr::t(u"api_errors.image_too_large"_s));
    case DecodedImage::Undecodable:
        co_return fail(Tr::t(u"api_errors.image_process_failed"_s));
    case DecodedImage::None:
        break;
    }

    const CropOutcome outcome = co_await environment.cropper.crop(decoded.image, preset);
    // Only a failure asks for the caller again; a finished crop is returned even when the view has
    // gone.
    if (outcome.kind == CropOutcome::Failed) {
        if (!environment.callerShown())
            co_return std::nullopt;
        co_return fail(Tr::t(u"api_errors.image_process_failed"_s));
    }
    if (outcome.kind == CropOutcome::Cancelled)
        co_return std::nullopt;
    co_return CroppedImageData{outcome.bytes,
                               croppedImageFileName(preset, environment.clock.nowMicroseconds())};
}

} // namespace melodeck
