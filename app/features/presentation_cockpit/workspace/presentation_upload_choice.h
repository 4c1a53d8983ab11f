#pragma once

#include "features/presentation_media/data/presentation_media_files.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace melodeck {

class FileChooser;
class ProviderContainer;

// A file picked for the slides or the library, as its upload controller takes it.
struct PresentationUploadChoice
{
    PresentationMediaUploadFile file;
    bool video = false;
};

// Asks for a PDF, or for an image or video, with `chooser` or else the registry's file dialog.
QCoro::Task<std::optional<QString>>
choosePresentationUpload(ProviderContainer &container, const std::shared_ptr<FileChooser> &chooser,
                         bool document);

// The picked file as an upload named after it; none without a file, or for a video over
// 100 MiB, which a toast refuses.
std::optional<PresentationUploadChoice> acceptPresentationUpload(ProviderContainer &container,
                                                                 const std::optional<QString> &path,
                                                                 bool document);

} // namespace melodeck
