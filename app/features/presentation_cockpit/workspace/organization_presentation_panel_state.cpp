/*
 * Feeds an organisation's presentation section with the rights of the user, the list of background
 * images and the state of the controller that changes that list. The getters keep no copies: they
 * read the registry on demand, while subscribe() turns changes there into changed() so that
 * bindings read again. Uploads and deletions run as coroutines that check the rights, wait for a
 * dialog and check again, since the panel may be gone or the rights withdrawn by then. Background
 * images are uploaded from here, while media and PDF uploads are handed on through
 * mediaUploadRequested().
 */
#include "features/presentation_cockpit/workspace/organization_presentation_panel_state.h"
#include "features/presentation_cockpit/workspace/dialog_media_action_host.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/library/library_view_host.h"
#include "features/presentation_cockpit/workspace/cockpit_layout_rules.h"
#include "features/presentation_media/application/presentation_background_images_controller.h"
#include "features/presentation_media/application/presentation_media_errors.h"
#include "features/presentation_media/data/presentation_media_files.h"
#include "file_chooser/file_chooser.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organization_venues.h"
#include "platform_providers.h"
#include "registry/provider_container.h"

#include <QColor>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

const QUrl
    kGalleryDialog(u"qrc:/Melodeck/PresentationCockpit/OrganizationGalleryUploadDialog.qml"_s);

// The listener, the busy check, the upload and the deletion must all build their key here. With
// another key they would reach a different controller, and backgroundsBusy() would miss the
// running operation.
PresentationSetlistKey panelKey(qint64 organizationId)
{
    return {organizationId, 0};
}

} // namespace

QString backgroundImageDisplayName(const QString &fileName)
{
    // Only the last dot counts, and not at position 0: "stage.final.png" gives "stage.final",
    // while ".png" stays ".png" and a name without a dot is kept whole.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString stem = dot > 0 ? fileName.left(dot) : fileName;
    return stem.trimmed().left(OrganizationPresentationPanelState::kMaxNameLength);
}

OrganizationPresentationPanelState::OrganizationPresentationPanelState(QObject *parent)
    : ScreenState(parent)
{
}

// The organisation may be set before the registry exists, in which case subscribe() returned
// early. Subscribing again here makes up for that. A presenter that was set beforehand is kept.
void OrganizationPresentationPanelState::attached()
{
    if (!m_showDialog)
        m_showDialog = rootNavigatorDialogPresenter(*registry());
    subscribe();
}

void OrganizationPresentationPanelState::setOrganizationId(qint64 organizationId)
{
    if (m_organizationId == organizationId)
        return;
    m_organizationId = organizationId;
    Q_EMIT inputsChanged();
    subscribe();
}

// Drops the old subscriptions before the readiness check, so an id of 0 or below also stops the
// previous organisation from triggering updates. Safe to repeat, as each run starts from empty
// subscriptions.
void OrganizationPresentationPanelState::subscribe()
{
    m_policy = {};
    m_images = {};
    m_controller = {};
    if (!ready())
        return;
    const auto again = [this](const auto &, const auto &) { m_changedLater.request(); };
    m_policy = registry()->listen(organizationAccessPolicyProvider(m_organizationId), again);
    m_images = registry()->listen(organizationBackgroundImagesProvider(m_organizationId), again);
    m_controller = registry()->listen(
        presentationBackgroundImagesControllerProvider(panelKey(m_organizationId)), again);
    Q_EMIT changed();
}

void OrganizationPresentationPanelState::setCurrentLibrary(const QString &library)
{
    // A busy organisation screen keeps its tab.
    if (m_hostBusy)
        return;
    // Any name other than "backgrounds" falls back to "media", so m_library holds one of these two
    // values.
    const QString next = library == u"backgrounds"_s ? library : u"media"_s;
    if (next == m_library)
        return;
    m_library = next;
    Q_EMIT changed();
}

bool OrganizationPresentationPanelState::canUploadMedia() const
{
    if (!ready())
        return false;
    auto &policy = registry()->notifier(organizationAccessPolicyProvider(m_organizationId));
    return policy.canEditOrganization() || policy.canEditSetlists();
}

bool OrganizationPresentationPanelState::canManageBackgrounds() const
{
    return ready() && registry()
                          ->notifier(organizationAccessPolicyProvider(m_organizationId))
                          .canEditOrganization();
}

// An empty result can mean no images, a list still loading or a failed load; backgroundsState()
// tells these apart.
QVariantList OrganizationPresentationPanelState::backgrounds() const
{
    QVariantList rows;
    if (!ready())
        return rows;
    const auto images = registry()->read(organizationBackgroundImagesProvider(m_organizationId));
    if (!images.hasValue())
        return rows;
    for (const BackgroundImageResponse &image : images.value())
        rows.append(QVariantMap{
            {u"id"_s, image.id()}, {u"name"_s, image.name()}, {u"url"_s, image.publicUrl()}});
    return rows;
}

// A value outranks an error: when a result carries both, this returns "data" while
// backgroundsError() still gives the message.
QString OrganizationPresentationPanelState::backgroundsState() const
{
    if (!ready())
        return u"loading"_s;
    const auto images = registry()->read(organizationBackgroundImagesProvider(m_organizationId));
    // A reload keeps the old list on screen.
    if (images.hasValue())
        return u"data"_s;
    return images.hasError() ? u"error"_s : u"loading"_s;
}

QString OrganizationPresentationPanelState::backgroundsError() const
{
    if (!ready())
        return {};
    const auto images = registry()->read(organizationBackgroundImagesProvider(m_organizationId));
    if (!images.hasError())
        return {};
    return buildApiErrorMessage(images.error(), Tr::t(u"api_errors.generic"_s), appTextLookup());
}

bool OrganizationPresentationPanelState::backgroundsBusy() const
{
    if (!ready())
        return false;
    const PresentationBackgroundImagesMutationState &state =
        registry()
            ->notifier(presentationBackgroundImagesControllerProvider(panelKey(m_organizationId)))
            .state();
    // m_uploading is set before the file chooser opens, so the panel counts as busy while the user
    // is still picking, before the controller has anything to do.
    return m_uploading || state.isUploading || state.deletingImageId.has_value();
}

double OrganizationPresentationPanelState::cardWidth(double bodyWidth) const
{
    return presentationGridForBody(bodyWidth).cardWidth();
}

void OrganizationPresentationPanelState::showUploadDialog()
{
    // The task is not awaited. A QCoro coroutine starts at once and runs on after its task object
    // is dropped.
    auto showing = runUploadDialog();
    Q_UNUSED(showing);
}

QCoro::Task<> OrganizationPresentationPanelState::runUploadDialog()
{
    // The flag admits one dialog at a time; a second request while one is open is ignored.
    if (m_hostBusy || m_uploadDialogOpen || !ready())
        co_return;
    const bool media = canUploadMedia();
    const bool background = canManageBackgrounds();
    if (!media && !background)
        co_return;
    // The panel can be destroyed while the dialog is open, so no member may be touched after the
    // wait until this guard has been tested.
    const auto alive = aliveGuard();
    m_uploadDialogOpen = true;
    QVariant chosen;
    try {
        auto asking = m_showDialog(
            kGalleryDialog, {{u"mediaAllowed"_s, media}, {u"backgroundAllowed"_s, background}});
        chosen = co_await asking;
    } catch (const std::exception &) {
        // A dialog that could not open chose nothing.
    }
    if (!alive)
        co_return;
    // Reached after a choice, a dismissal and a caught failure alike; otherwise one failed dialog
    // would block later ones.
    m_uploadDialogOpen = false;
    // The host may have become busy meanwhile, and a dismissed dialog leaves an invalid value.
    // upload() checks the right for the chosen kind again.
    if (!m_hostBusy && chosen.isValid())
        upload(chosen.toString());
}

// Selects the tab before the upload starts, so that the view already shows the place where the
// result will appear. It writes m_library directly, having done the busy check of
// setCurrentLibrary() itself. Unknown kinds are ignored.
void OrganizationPresentationPanelState::upload(const QString &kind)
{
    if (m_hostBusy || !ready())
        return;
    if (kind == u"background"_s) {
        if (!canManageBackgrounds())
            return;
        m_library = u"backgrounds"_s;
        Q_EMIT changed();
        auto uploading = uploadBackground();
        Q_UNUSED(uploading);
    } else if (kind == u"media"_s || kind == u"pdf"_s) {
        if (!canUploadMedia())
            return;
        m_library = u"media"_s;
        Q_EMIT changed();
        Q_EMIT mediaUploadRequested(kind == u"pdf"_s);
    }
}

// Both signals are needed: changed() makes the view read backgroundsBusy() again, and
// busyReported() tells the host.
void OrganizationPresentationPanelState::setUploading(bool uploading)
{
    m_uploading = uploading;
    Q_EMIT changed();
    Q_EMIT busyReported(uploading);
}

// Once setUploading(true) has run, a cancelled choice, a wrong type, a failure and a success all
// reach the closing setUploading(false), provided the panel still exists. Leaving early in between
// would keep the panel busy.
QCoro::Task<> OrganizationPresentationPanelState::uploadBackground()
{
    if (m_uploading || !canManageBackgrounds())
        co_return;
    const auto alive = aliveGuard();
    // Copied before the first wait, so the upload goes to the organisation it was started for even
    // if the panel is switched to another one while the chooser is open.
    ProviderContainer *container = registry();
    const qint64 organizationId = m_organizationId;
    setUploading(true);
    try {
        FileChoice choice{Tr::t(u"organization_workspace.backgrounds"_s),
                          Tr::t(u"presentation.media_images"_s), presentationMediaExtensions(true)};
        auto choosing =
            (m_chooser ? m_chooser : container->read(fileChooserProvider))->chooseFile(choice);
        const std::optional<QString> path = co_await choosing;
        if (!alive)
            co_return;
        if (path && !path->isEmpty() && canManageBackgrounds()) {
            const QString fileName = QFileInfo(*path).fileName();
            const auto type = presentationMediaContentType(presentationMediaExtension(fileName));
            // The type is derived from the extension, not from the file's content. An unknown
            // extension and a known one that is no image get the same message.
            if (!type || !type->startsWith(u"image/"_s)) {
                container->notifier(appToastProvider)
                    .showErrorToast(Tr::t(u"presentation.media_invalid_type"_s));
            } else {
                // A file called "  .png" has only blanks before its dot, so trimming leaves
                // nothing and the untitled text is used.
                QString name = backgroundImageDisplayName(fileName);
                if (name.isEmpty())
                    name = Tr::t(u"presentation.background_uploaded_untitled"_s);
                auto uploading = container
                                     ->notifier(presentationBackgroundImagesControllerProvider(
                                         panelKey(organizationId)))
                                     .upload(std::nullopt, *path, fileName, name);
                co_await uploading;
            }
        }
    } catch (...) {
        if (alive)
            showPresentationMediaError(*container, std::current_exception());
    }
    if (alive)
        setUploading(false);
}

void OrganizationPresentationPanelState::refreshBackgrounds()
{
    if (ready())
        registry()->invalidate(organizationBackgroundImagesProvider(m_organizationId));
}

void OrganizationPresentationPanelState::deleteBackground(qint64 imageId)
{
    auto deleting = confirmDeleteBackground(imageId);
    Q_UNUSED(deleting);
}

QCoro::Task<> OrganizationPresentationPanelState::confirmDeleteBackground(qint64 imageId)
{
    if (!canManageBackgrounds() || backgroundsBusy())
        co_return;
    // The list is copied before the question is asked, so a reload during the dialog changes
    // neither the image nor the list given to the controller. An id no longer in the list ends the
    // operation silently.
    const auto images = registry()->read(organizationBackgroundImagesProvider(m_organizationId));
    if (!images.hasValue())
        co_return;
    const QList<BackgroundImageResponse> shown = images.value();
    const auto found = std::find_if(shown.cbegin(), shown.cend(),
                                    [imageId](const auto &image) { return image.id() == imageId; });
    if (found == shown.cend())
        co_return;
    const BackgroundImageResponse image = *found;
    const auto alive = aliveGuard();
    ProviderContainer *container = registry();
    const qint64 organizationId = m_organizationId;
    auto asking = m_showDialog(LibraryViewHost::componentsDialog(u"ConfirmationDialog"_s),
                               {{u"title"_s, Tr::t(u"presentation.background_delete_title"_s)},
                                {u"message"_s, Tr::t(u"presentation.background_delete_desc"_s)},
                                {u"confirmLabel"_s, Tr::t(u"common.delete"_s)},
                                {u"confirmColor"_s, QColor(0xFF, 0x55, 0x55)},
                                {u"destructive"_s, true}});
    const QVariant answer = co_await asking;
    // A dismissed dialog yields an invalid value, which toBool() turns into false, so only an
    // explicit yes deletes. The right is checked again because it may have been lost while the
    // dialog was open.
    if (!alive || !answer.toBool() || !canManageBackgrounds())
        co_return;
    try {
        auto deleting =
            container
                ->notifier(presentationBackgroundImagesControllerProvider(panelKey(organizationId)))
                .deleteImage(image, shown);
        co_await deleting;
    } catch (...) {
        if (alive)
            showPresentationMediaError(*container, std::current_exception());
    }
}

} // namespace melodeck
