#include "features/presentation_cockpit/inspector/background_image_library_state.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/presentation_cockpit/inspector/background_panel_rules.h"
#include "features/presentation_media/application/presentation_background_images_controller.h"
#include "features/presentation_media/application/presentation_media_providers.h"
#include "features/presentation_media/platform/presentation_image_preparation.h"
#include "file_chooser/file_chooser.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organization_venues.h"
#include "platform_providers.h"
#include "registry/provider_container.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

template <typename T> QString phaseOf(const AsyncValue<T> &value)
{
    if (value.hasValue())
        return u"ready"_s;
    return value.hasError() ? u"failed"_s : u"loading"_s;
}

QString backgroundImageFailureMessage(std::exception_ptr failure, const QString &fallbackKey)
{
    try {
        std::rethrow_exception(failure);
    } catch (const PresentationBackgroundImageCompressionException &error) {
        return Tr::t(error.messageKey());
    } catch (...) {
        return buildApiErrorMessage(failure, Tr::t(fallbackKey), appTextLookup());
    }
}

} // namespace

BackgroundImageLibraryState::BackgroundImageLibraryState(QObject *parent) : ScreenState(parent) {}

BackgroundImageLibraryState::~BackgroundImageLibraryState() = default;

void BackgroundImageLibraryState::resubscribe()
{
    if (!registry())
        return;
    auto tell = [this] { Q_EMIT changed(); };
    m_templates = registry()->subscribe(presentationBackgroundTemplatesProvider, tell);
    m_images = {};
    m_policy = {};
    m_mutations = {};
    if (m_organizationId > 0) {
        m_images =
            registry()->subscribe(organizationBackgroundImagesProvider(m_organizationId), tell);
        m_policy = registry()->subscribe(organizationAccessPolicyProvider(m_organizationId), tell);
        m_mutations = registry()->subscribe(
            presentationBackgroundImagesControllerProvider({m_organizationId, m_setlistId}), tell);
    }
    Q_EMIT changed();
}

QObject *BackgroundImageLibraryState::notifier() const
{
    return m_notifier.data();
}

void BackgroundImageLibraryState::setNotifier(QObject *notifier)
{
    if (m_notifier)
        disconnect(m_notifier, nullptr, this, nullptr);
    m_notifier = qobject_cast<LyricsPresentationNotifier *>(notifier);
    if (m_notifier)
        connect(m_notifier, &NotifierBase::stateChanged, this,
                &BackgroundImageLibraryState::changed);
    Q_EMIT changed();
}

void BackgroundImageLibraryState::setSetlistId(qint64 id)
{
    if (id == m_setlistId)
        return;
    m_setlistId = id;
    resubscribe();
}

void BackgroundImageLibraryState::setOrganizationId(qint64 id)
{
    if (id == m_organizationId)
        return;
    m_organizationId = id;
    resubscribe();
}

QList<PresentationBackgroundTemplateResponse> BackgroundImageLibraryState::templateList() const
{
    if (!registry())
        return {};
    return registry()
        ->read(presentationBackgroundTemplatesProvider)
        .valueOrNull()
        .value_or(QList<PresentationBackgroundTemplateResponse>{});
}

QList<BackgroundImageResponse> BackgroundImageLibraryState::imageList() const
{
    if (!registry() || m_organizationId <= 0)
        return {};
    return registry()
        ->read(organizationBackgroundImagesProvider(m_organizationId))
        .valueOrNull()
        .value_or(QList<BackgroundImageResponse>{});
}

QString BackgroundImageLibraryState::templatesPhase() const
{
    return registry() ? phaseOf(registry()->read(presentationBackgroundTemplatesProvider))
                      : u"loading"_s;
}

QVariantList BackgroundImageLibraryState::templates() const
{
    QVariantList list;
    for (const PresentationBackgroundTemplateResponse &item : templateList())
        list.append(QVariantMap{{u"id"_s, item.id()}, {u"url"_s, item.publicUrl()}});
    return list;
}

QString BackgroundImageLibraryState::imagesPhase() const
{
    if (!registry() || m_organizationId <= 0)
        return u"loading"_s;
    return phaseOf(registry()->read(organizationBackgroundImagesProvider(m_organizationId)));
}

QVariantList BackgroundImageLibraryState::images() const
{
    QVariantList list;
    for (const BackgroundImageResponse &image : imageList())
        list.append(QVariantMap{
            {u"id"_s, image.id()}, {u"url"_s, image.publicUrl()}, {u"name"_s, image.name()}});
    return list;
}

bool BackgroundImageLibraryState::canUpload() const
{
    if (!registry() || m_organizationId <= 0)
        return false;
    const auto policy = registry()->read(organizationAccessPolicyProvider(m_organizationId));
    return policy.hasValue() && !policy.hasError() && policy.value().canEditOrganization();
}

bool BackgroundImageLibraryState::isUploading() const
{
    return registry() && m_organizationId > 0 &&
           registry()
               ->read(
                   presentationBackgroundImagesControllerProvider({m_organizationId, m_setlistId}))
               .isUploading;
}

QVariant BackgroundImageLibraryState::deletingImageId() const
{
    if (!registry() || m_organizationId <= 0)
        return QVariant();
    const auto deleting =
        registry()
            ->read(presentationBackgroundImagesControllerProvider({m_organizationId, m_setlistId}))
            .deletingImageId;
    return deleting ? QVariant(*deleting) : QVariant();
}

int BackgroundImageLibraryState::selectedTemplateIndex() const
{
    if (!m_notifier)
        return -1;
    const LyricsPresentationStyle style = m_notifier->state().activeRenderableStyle();
    const auto list = templateList();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (isTemplatePresentationBackgroundActive(style, list.at(i).id()))
            return int(i);
    }
    return -1;
}

bool BackgroundImageLibraryState::isImageSelected(qint64 imageId) const
{
    return m_notifier &&
           isUploadedBackgroundImageActive(m_notifier->state().activeRenderableStyle(), imageId);
}

void BackgroundImageLibraryState::selectTemplate(int index)
{
    const auto list = templateList();
    if (m_notifier && index >= 0 && index < list.size())
        m_notifier->selectTemplateBackgroundImage(list.at(index));
}

void BackgroundImageLibraryState::selectImage(int index)
{
    const auto list = imageList();
    if (!m_notifier || index < 0 || index >= list.size())
        return;
    if (deletingImageId() == QVariant(list.at(index).id()))
        return;
    m_notifier->selectOrganizationBackgroundImage(list.at(index));
}

void BackgroundImageLibraryState::upload()
{
    auto running = runUpload();
    Q_UNUSED(running);
}

QCoro::Task<> BackgroundImageLibraryState::runUpload()
{
    if (!registry() || m_organizationId <= 0)
        co_return;
    ProviderContainer &container = *registry();
    if (!canUpload()) {
        container.notifier(appToastProvider)
            .showNotificationToast(
                Tr::t(u"api_errors.org_insufficient_permissions"_s,
                      {{u"permission"_s, Tr::t(u"organization.permission_edit_organization"_s)}}));
        co_return;
    }
    if (isUploading())
        co_return;
    const auto alive = aliveGuard();
    const auto chooser = container.read(fileChooserProvider);
    const FileChoice choice{Tr::t(u"common.upload"_s),
                            Tr::t(u"presentation.image"_s),
                            {u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s}};
    auto choosing = chooser->chooseFile(choice);
    const std::optional<QString> path = co_await choosing;
    if (!alive || !path)
        co_return;
    const QString fileName = QFileInfo(*path).fileName();
    auto &controller = container.notifier(
        presentationBackgroundImagesControllerProvider({m_organizationId, m_setlistId}));
    try {
        auto uploading = controller.upload(std::nullopt, *path, fileName,
                                           backgroundImageNameFromFilename(fileName));
        co_await uploading;
    } catch (...) {
        if (alive)
            Q_EMIT failed(backgroundImageFailureMessage(
                std::current_exception(), u"presentation.background_upload_failed"_s));
    }
}

void BackgroundImageLibraryState::deleteImage(qint64 imageId)
{
    const auto list = imageList();
    const auto image = std::find_if(list.begin(), list.end(),
                                    [imageId](const auto &item) { return item.id() == imageId; });
    if (!registry() || image == list.end() || deletingImageId().isValid())
        return;
    auto running = runDelete(*image, list);
    Q_UNUSED(running);
}

QCoro::Task<> BackgroundImageLibraryState::runDelete(BackgroundImageResponse image,
                                                     QList<BackgroundImageResponse> shown)
{
    const auto alive = aliveGuard();
    auto &controller = registry()->notifier(
        presentationBackgroundImagesControllerProvider({m_organizationId, m_setlistId}));
    try {
        auto deleting = controller.deleteImage(image, shown);
        co_await deleting;
    } catch (...) {
        if (alive)
            Q_EMIT failed(backgroundImageFailureMessage(
                std::current_exception(), u"presentation.background_delete_failed"_s));
    }
}

} // namespace melodeck
