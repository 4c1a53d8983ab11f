/*
 * Connects the media actions to a QML view. The view calls pick, save or reload, and the
 * coroutines behind pick and save report their outcome by signal. When an action needs an answer
 * from the user, confirm or chooseFile emits a request object and suspends until its done signal
 * arrives. The view may destroy the runner during such a wait, so runPick and runSave check their
 * QPointer before emitting.
 */
#include "features/presentation_media/platform/presentation_media_action_runner.h"

#include "localization/translator.h"
#include "registry/qml_holder.h"

#include <QCoroSignal>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The coroutine can resume from inside the request's own done signal. Deleting the request there
// directly would destroy the sender while it is still emitting.
struct DeleteRequestLater
{
    void operator()(QObject *object) const { object->deleteLater(); }
};

PresentationSetlistKey setlistKey(qint64 organizationId, qint64 setlistId)
{
    // Zero or a negative id stands for no organisation: 0 gives an empty optional, 7 gives 7.
    return {organizationId > 0 ? std::optional(organizationId) : std::nullopt, setlistId};
}

QCoro::Task<void> runPick(QPointer<PresentationMediaActionRunner> runner, bool imagesOnly)
{
    auto picking = pickPresentationGalleryMedia(runner.data(), imagesOnly);
    const std::optional<PresentationPickedFile> file = co_await picking;
    if (!runner)
        co_return;
    if (!file) {
        Q_EMIT runner->pickCancelled();
        co_return;
    }
    Q_EMIT runner->picked(
        {{u"name"_s, file->name}, {u"path"_s, file->path}, {u"size"_s, file->size}});
}

QCoro::Task<void> runSave(QPointer<PresentationMediaActionRunner> runner,
                          QPointer<ProviderContainer> container, PresentationSetlistKey key,
                          std::optional<qint64> retrySlideId)
{
    auto saving = savePresentationMedia(runner.data(), container, key, retrySlideId);
    const bool saved = co_await saving;
    if (runner)
        Q_EMIT runner->saveFinished(saved);
}

} // namespace

// The texts are translated once, here. Without a colour in the question an invalid QColor is
// stored, which hasConfirmColor reports as false.
PresentationMediaConfirmRequest::PresentationMediaConfirmRequest(
    const PresentationMediaConfirmation &question, QObject *parent)
    : QObject(parent), m_title(Tr::t(question.titleKey)), m_message(Tr::t(question.messageKey)),
      m_confirmLabel(Tr::t(question.confirmLabelKey)),
      m_confirmColor(question.confirmColor ? QColor::fromRgba(*question.confirmColor) : QColor()),
      m_destructive(question.destructive)
{
}

void PresentationMediaConfirmRequest::answer(bool accepted)
{
    // The first answer counts, so a reject sent as the dialog closes cannot undo an accept.
    if (m_answered)
        return;
    m_answered = true;
    m_accepted = accepted;
    // The view may answer while confirmationRequested is still being emitted, before confirm
    // waits. A direct emission would then be lost and confirm would never resume.
    QMetaObject::invokeMethod(this, &PresentationMediaConfirmRequest::done, Qt::QueuedConnection);
}

QPointer<ProviderContainer> PresentationMediaActionRunner::container() const
{
    return containerForEngine(qmlEngine(this));
}

void PresentationMediaActionRunner::pick(bool imagesOnly)
{
    // The returned task can be dropped, since a QCoro task starts at once and runs on without its
    // handle.
    runPick(this, imagesOnly);
}

void PresentationMediaActionRunner::save(qint64 organizationId, qint64 setlistId,
                                         qint64 retrySlideId)
{
    runSave(this, container(), setlistKey(organizationId, setlistId),
            retrySlideId > 0 ? std::optional(retrySlideId) : std::nullopt);
}

void PresentationMediaActionRunner::reload(qint64 organizationId, qint64 setlistId)
{
    reloadPresentationMedia(this, container(), setlistKey(organizationId, setlistId));
}

QCoro::Task<bool> PresentationMediaActionRunner::confirm(PresentationMediaConfirmation question)
{
    std::unique_ptr<PresentationMediaConfirmRequest, DeleteRequestLater> request(
        new PresentationMediaConfirmRequest(question, this));
    Q_EMIT confirmationRequested(request.get());
    // The answer is always reported on a later turn, so it cannot be missed here.
    co_await qCoro(request.get(), &PresentationMediaConfirmRequest::done);
    co_return request->accepted();
}

QCoro::Task<std::optional<QString>>
PresentationMediaActionRunner::chooseFile(QStringList extensions)
{
    QStringList patterns;
    for (const QString &extension : std::as_const(extensions))
        patterns.append(u"*."_s + extension);
    std::unique_ptr<ImageFileRequest, DeleteRequestLater> request(new ImageFileRequest(this));
    // All patterns go into one filter: png and jpg become "*.png *.jpg".
    Q_EMIT fileRequested(request.get(), {patterns.join(u' ')});
    co_await qCoro(request.get(), &ImageFileRequest::done);
    co_return request->path();
}

} // namespace melodeck
