/*
 * Connects the pick flow to dialogs that live in QML. pick() returns a job at once and starts a
 * coroutine that runs pickAndCropImage() with the service as both picker and cropper. For each
 * dialog the service emits a request object and waits for its done signal, which the view brings
 * about by calling choose, crop or cancel. The result is stored in the job before finished is
 * sent.
 */
#include "components/image_picker_service.h"

#include "components/app_toast_notifier.h"
#include "components/control_clock.h"
#include "components/finish_on_next_turn.h"
#include "components/image_crop_processing.h"
#include "components/image_crop_view.h"
#include "components/image_pick_flow.h"
#include "registry/qml_holder.h"

#include <QCoroSignal>
#include <QJSEngine>
#include <QQmlEngine>

namespace melodeck {

namespace {
// The coroutine owning a request can resume from that request's own signal, so the object must not
// be destroyed on the spot.
struct LaterDeleter
{
    void operator()(QObject *object) const { object->deleteLater(); }
};
} // namespace

void ImageFileRequest::answer(std::optional<QString> path)
{
    // The first answer wins, so a cancel sent as the dialog closes cannot undo a choice already
    // made.
    if (m_answered)
        return;
    m_answered = true;
    m_path = std::move(path);
    QMetaObject::invokeMethod(this, &ImageFileRequest::done, Qt::QueuedConnection);
}

void ImageFileRequest::choose(const QUrl &file)
{
    // A file: address becomes a plain path; others are passed on as text, such as Android's
    // content: addresses, which QFile can open.
    answer(file.isLocalFile() ? std::optional(file.toLocalFile()) : std::optional(file.toString()));
}

void ImageFileRequest::cancel()
{
    answer(std::nullopt);
}

ImageCropRequest::ImageCropRequest(QImage image, ImageCropPreset preset, QObject *parent)
    : QObject(parent), m_image(std::move(image)), m_preset(preset)
{
}

double ImageCropRequest::aspectRatio() const
{
    return imageCropPresetSpec(m_preset).aspectRatio;
}

bool ImageCropRequest::circular() const
{
    return imageCropPresetSpec(m_preset).circular;
}

void ImageCropRequest::answer(CropOutcome outcome)
{
    if (m_answered)
        return;
    m_answered = true;
    m_outcome = std::move(outcome);
    // Queued because the view may answer while cropRequested is still being emitted, before crop()
    // has begun to wait for done.
    QMetaObject::invokeMethod(this, &ImageCropRequest::done, Qt::QueuedConnection);
}

void ImageCropRequest::crop(ImageCropView *view)
{
    // The area is in the pixels of the picture the view shows, so the view must show this
    // request's image. A null view or an empty crop still answers, as Failed, which releases the
    // waiting coroutine.
    const auto bytes = view ? cropToPreset(m_image, view->sourceRect(), m_preset) : std::nullopt;
    answer(bytes ? CropOutcome{CropOutcome::Cropped, *bytes}
                 : CropOutcome{CropOutcome::Failed, {}});
}

void ImageCropRequest::cancel()
{
    // Relies on a default CropOutcome having the kind Cancelled.
    answer({});
}

// The properties are CONSTANT and announce no change, so this must run before finished is sent.
void ImagePickJob::setResult(QByteArray bytes, QString fileName)
{
    m_picked = true;
    m_bytes = std::move(bytes);
    m_fileName = std::move(fileName);
}

QCoro::Task<std::optional<QString>> ImagePickerService::chooseImage()
{
    std::unique_ptr<ImageFileRequest, LaterDeleter> request(new ImageFileRequest(this));
    Q_EMIT fileRequested(request.get());
    // The answer is always reported on a later turn, so it cannot be missed here.
    co_await qCoro(request.get(), &ImageFileRequest::done);
    co_return request->path();
}

QCoro::Task<CropOutcome> ImagePickerService::crop(QImage image, ImageCropPreset preset)
{
    std::unique_ptr<ImageCropRequest, LaterDeleter> request(
        new ImageCropRequest(std::move(image), preset, this));
    Q_EMIT cropRequested(request.get());
    co_await qCoro(request.get(), &ImageCropRequest::done);
    co_return request->outcome();
}

namespace {

// The job belongs to the service and goes only at the end of this pick.
QCoro::Task<> runPick(ImagePickerService *service, ImagePickJob *job, QQuickItem *caller,
                      ImageCropPreset preset, ImageSource source)
{
    // Turns null when the item is destroyed during a wait. An item that exists but sits in no
    // window counts as not shown either.
    QPointer<QQuickItem> shown(caller);
    QQmlEngine *engine = qmlEngine(service);
    // Built before the co_await: a temporary with a destructor inside the awaited
    // expression is destroyed twice by this compiler.
    ImagePickEnvironment environment{
        *service, *service,
        [engine](const QString &message) {
            if (ProviderContainer *container = containerForEngine(engine))
                container->notifier(appToastProvider).showErrorToast(message);
        },
        [shown] { return shown && shown->window(); }, controlClock(service)};
    const auto result = co_await pickAndCropImage(environment, preset, source);
    if (result)
        job->setResult(result->bytes, result->fileName);
    // Reached with or without a result. The camera case ends without any wait, still inside
    // pick(), so finishing later gives the view time to connect to the job.
    finishOnNextTurn(job, &ImagePickJob::finished);
}

} // namespace

ImagePickJob *ImagePickerService::pick(QQuickItem *caller, int preset, int source)
{
    auto *job = new ImagePickJob(this);
    // Keeps the JavaScript garbage collector from deleting the job while runPick() still holds its
    // raw pointer.
    QJSEngine::setObjectOwnership(job, QJSEngine::CppOwnership);
    // Not awaited: a QCoro task starts at once and runs on by itself, so fileRequested can be
    // emitted before pick() returns. Numbers other than 1 mean avatar and gallery.
    runPick(this, job, caller,
            preset == 1 ? ImageCropPreset::SongbookCover : ImageCropPreset::Avatar,
            source == 1 ? ImageSource::Camera : ImageSource::Gallery);
    return job;
}

} // namespace melodeck
