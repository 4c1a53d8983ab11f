#pragma once

#include "features/presentation_media/application/presentation_setlist_key.h"
#include "models/api/background_image_response.h"
#include "registry/family.h"
#include "registry/notifier.h"

#include <QCoroTask>

#include <optional>

namespace melodeck {

struct PresentationBackgroundImagesMutationState
{
    bool isUploading = false;
    // The image being deleted; none while no delete runs.
    std::optional<qint64> deletingImageId;

    bool operator==(const PresentationBackgroundImagesMutationState &) const = default;
};

// Uploads and deletes an organisation's background images, one upload and one delete at a
// time. Serving a set list's presentation, a new image becomes its background at once, and
// deleting the image it shows selects the one that took its place (or a generated background
// when none is left).
class PresentationBackgroundImagesController
    : public Notifier<PresentationBackgroundImagesMutationState>
{
    Q_OBJECT
    Q_PROPERTY(bool isUploading READ isUploading NOTIFY stateChanged)
public:
    PresentationBackgroundImagesController(Ref &ref, PresentationSetlistKey key);

    bool isUploading() const { return state().isUploading; }

    // False at once while an upload runs or without bytes and path, and when the controller
    // went away; true when uploaded. Images above 15 MiB are recompressed first. Throws
    // PresentationBackgroundImageCompressionException or the request's error.
    QCoro::Task<bool> upload(std::optional<QByteArray> bytes, std::optional<QString> path,
                             QString fileName, QString name);
    // False at once while a delete runs; `shown` is the list the image was picked from.
    QCoro::Task<bool> deleteImage(BackgroundImageResponse image,
                                  QList<BackgroundImageResponse> shown);

private:
    void selectFallback(const BackgroundImageResponse &deleted,
                        const QList<BackgroundImageResponse> &shown);
    void setUploading(bool uploading);

    PresentationSetlistKey m_key;
};

// Keyed by the organisation and, for a presentation, its set list (0 for the organisation's
// panel).
extern const NotifierFamily<PresentationSetlistKey, PresentationBackgroundImagesController>
    presentationBackgroundImagesControllerProvider;

} // namespace melodeck
