/*
 * Turns one organisation's media list, its uploads and the user's rights into the card entries a
 * view shows, and runs adding, deleting, renaming and uploading on them. Listeners on three
 * providers end in rebuild(), which computes m_entries anew and emits changed(); selection,
 * filter, search and busy changes take the same way. Delete, rename and upload are coroutines that
 * share m_busy: they raise it before their first wait, check an alive guard after a wait before
 * touching members, and lower it as their last step. The providers are keyed by organisation, so a
 * new id needs subscribe() again before the entries can follow it.
 */
#include "features/presentation_cockpit/workspace/media_library_panel_state.h"
#include "features/presentation_cockpit/workspace/dialog_media_action_host.h"

#include "accessibility_settings.h"
#include "components/app_toast_notifier.h"
#include "components/deferred_loading_run.h"
#include "core/api_error_message.h"
#include "features/library/library_view_host.h"
#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/presentation_cockpit/workspace/cockpit_layout_rules.h"
#include "features/presentation_cockpit/workspace/presentation_upload_choice.h"
#include "features/presentation_cockpit/workspace/workspace_tile_texts.h"
#include "features/presentation_media/application/presentation_media_controller.h"
#include "features/presentation_media/application/presentation_media_errors.h"
#include "features/presentation_media/application/presentation_media_library_upload_controller.h"
#include "features/presentation_media/application/presentation_media_providers.h"
#include "features/presentation_media/data/presentation_media_files.h"
#include "features/presentation_media/data/presentation_media_repository.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "registry/provider_container.h"

#include <QColor>
#include <QMap>
#include <QQuickItem>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

const QUrl kNameDialog(u"qrc:/Melodeck/PresentationCockpit/PresentationMediaNameDialog.qml"_s);
// Compared with QString::size(), which counts UTF-16 units, so a character such as an emoji can
// take two or more of the 100.
constexpr int kMaxMediaName = 100;

// Chooses the text by phase name; a phase not named here gives an empty string, which leaves the
// card without a status. The extension is compared in lower case: "pdf" while preparing reads as
// rendering a document, anything else as processing media.
QString libraryUploadStatus(const QString &phase, const QString &extension,
                            std::optional<double> progress)
{
    if (phase == u"preparing"_s)
        return Tr::t(extension == u"pdf"_s ? u"presentation.document_rendering"_s
                                           : u"presentation.media_processing"_s);
    if (phase == u"uploading"_s)
        return Tr::t(u"presentation.media_upload_progress"_s,
                     {{u"percent"_s, uploadPercentRounded(progress)}});
    if (phase == u"processing"_s)
        return Tr::t(u"presentation.media_processing"_s);
    if (phase == u"failed"_s)
        return Tr::t(u"presentation.media_upload_failed_short"_s);
    return {};
}

// The map is keyed by set list id, so a set list used by several items is named once and the
// titles come in ascending id order: {7: "B", 3: "A"} gives "A, B".
QString joinedTitles(const QMap<qint64, QString> &titles)
{
    return QStringList(titles.cbegin(), titles.cend()).join(u", "_s);
}

} // namespace

// The length is measured after trimming: 100 letters followed by a space pass as 100, while 101
// letters or nothing but spaces give no name.
std::optional<QString> presentationMediaNameCandidate(const QString &text)
{
    const QString candidate = text.trimmed();
    if (candidate.isEmpty() || candidate.size() > kMaxMediaName)
        return std::nullopt;
    return candidate;
}

PresentationMediaLibraryPanelState::PresentationMediaLibraryPanelState(QObject *parent)
    : ScreenState(parent)
{
}

PresentationMediaLibraryPanelState::~PresentationMediaLibraryPanelState() = default;

void PresentationMediaLibraryPanelState::componentComplete()
{
    ScreenState::componentComplete();
    // Invalidating the provider, rather than reading the repository here, lets the new list arrive
    // through the listener that subscribe() set up.
    if (ready())
        registry()->invalidate(organizationMediaProvider(m_organizationId));
}

void PresentationMediaLibraryPanelState::attached()
{
    // A presenter set before attachment is kept. The default needs the registry, so it can't be
    // made in the constructor.
    if (!m_showDialog)
        m_showDialog = rootNavigatorDialogPresenter(*registry());
    subscribe();
}

void PresentationMediaLibraryPanelState::languageSwitched()
{
    // The entries hold texts already translated, so they have to be built again; the changed()
    // that follows also makes the view read emptyView() in the new language.
    if (ready())
        rebuild();
}

void PresentationMediaLibraryPanelState::setOrganizationId(qint64 organizationId)
{
    // Setting the same id again must stop here, or it would clear the user's selection.
    if (m_organizationId == organizationId)
        return;
    m_organizationId = organizationId;
    // The chosen ids belong to the previous organisation's library and mean nothing in the next
    // one.
    m_selected.clear();
    Q_EMIT inputsChanged();
    subscribe();
}

void PresentationMediaLibraryPanelState::setSetlistId(qint64 setlistId)
{
    if (m_setlistId == setlistId)
        return;
    // No new subscription is needed: the listeners depend on the organisation alone, and the set
    // list id is read at the moment something is added, deleted, renamed or measured.
    m_setlistId = setlistId;
    Q_EMIT inputsChanged();
}

void PresentationMediaLibraryPanelState::subscribe()
{
    // Emptied before the ready() test, so that an organisation id of 0 leaves no subscription held
    // for the previous one.
    m_library = {};
    m_uploads = {};
    m_policy = {};
    if (!ready())
        return;
    ProviderContainer &c = *registry();
    m_library = c.listen(organizationMediaProvider(m_organizationId),
                         [this](const auto &, const AsyncValue<QList<MediaResponse>> &next) {
                             // Items another user deleted leave the selection.
                             if (next.hasValue() && !next.isLoading()) {
                                 // With 4 and 9 chosen and a new list of 4 and 7, 9 goes and 4
                                 // stays. The test above passes over a list still being read, so a
                                 // reload in progress doesn't touch the selection.
                                 m_selected.removeIf([&](qint64 id) {
                                     return std::none_of(
                                         next.value().cbegin(), next.value().cend(),
                                         [id](const auto &media) { return media.id() == id; });
                                 });
                             }
                             rebuild();
                         });
    m_uploads = c.listen(presentationMediaLibraryUploadProvider(m_organizationId),
                         [this](const auto &, const auto &) { rebuild(); });
    m_policy = c.listen(organizationAccessPolicyProvider(m_organizationId),
                        [this](const auto &, const auto &) { rebuild(); });
    // Shows the present state at once instead of waiting for one of the three providers to change.
    rebuild();
}

// Gives the last value held, also during a reload. No value, whether still loading or failed,
// comes back as an empty list, so use listState() to tell that from an empty library. The registry
// must be there.
QList<MediaResponse> PresentationMediaLibraryPanelState::library() const
{
    const AsyncValue<QList<MediaResponse>> list =
        registry()->read(organizationMediaProvider(m_organizationId));
    return list.hasValue() ? list.value() : QList<MediaResponse>();
}

// Works in three steps: entries are gathered by key, put in display order, then filtered by type
// and name. The selection is only marked here, never changed, so a chosen item hidden by a filter
// stays chosen.
void PresentationMediaLibraryPanelState::rebuild()
{
    const auto &uploads =
        registry()->notifier(presentationMediaLibraryUploadProvider(m_organizationId));
    const PresentationLibraryUploadState &state = uploads.state();
    const bool manage = canManage();
    // Choosing serves both adding to slides and deleting, so either right is enough.
    const bool selectable = manage || canAdd();
    // Uploads first, a finished one keeping its card's key and place.
    QMap<qint64, QVariantMap> byKey;
    QList<qint64> order;
    // A key put twice keeps its first place but takes the later entry. That is how a library item
    // replaces the card of the upload it came from without moving it.
    const auto put = [&](qint64 key, QVariantMap entry) {
        if (!byKey.contains(key))
            order.append(key);
        byKey.insert(key, std::move(entry));
    };
    for (const PresentationLibraryUploadItem &item : state.items) {
        // The mediaId of 0 is what tapCard() refuses, so an upload can't be chosen before it has
        // become a library item.
        put(item.itemId,
            {{u"key"_s, item.itemId},
             {u"mediaId"_s, 0},
             {u"itemId"_s, item.itemId},
             {u"name"_s, item.name.value_or(QString())},
             {u"kind"_s, item.kind},
             {u"subtitle"_s, item.extension.toUpper()},
             {u"status"_s, libraryUploadStatus(presentationLibraryUploadPhaseName(item.phase),
                                               item.extension, item.progress)},
             {u"progress"_s, item.progress.value_or(-1)},
             {u"failed"_s, item.phase == PresentationLibraryUploadPhase::failed},
             {u"selected"_s, false},
             {u"selectable"_s, false},
             {u"previewUrl"_s, QString()},
             {u"sourceUrl"_s, QString()},
             {u"previewSource"_s, uploads.previewSource(item.itemId)},
             {u"videoPath"_s, item.videoPath.value_or(QString())},
             {u"usage"_s, QString()},
             {u"pdf"_s, item.extension == u"pdf"_s}});
    }
    for (const MediaResponse &media : library()) {
        // An item uploaded here keeps the upload's key: with media 80 mapped to upload 5, its card
        // has key 5, so the view can go on with the same card. The key is then also the id that
        // previewSource() expects. Other items use their own media id.
        const qint64 key = state.itemIdsByMediaId.value(media.id(), media.id());
        // A processing status other than these two leaves the text empty.
        const QString status = media.processingStatus() == u"pending"_s
                                   ? Tr::t(u"presentation.media_processing"_s)
                               : media.processingStatus() == u"failed"_s
                                   ? Tr::t(u"presentation.media_upload_failed_short"_s)
                                   : QString();
        // Images, and videos whose duration gives no text, fall back to the extension in capitals
        // for the subtitle.
        const auto duration =
            media.isVideo() ? mediaDurationText(media.durationSeconds()) : std::nullopt;
        put(key,
            {{u"key"_s, key},
             {u"mediaId"_s, media.id()},
             {u"itemId"_s, 0},
             {u"name"_s, media.name()},
             {u"kind"_s, media.kind()},
             {u"subtitle"_s, duration.value_or(media.extension().toUpper())},
             {u"status"_s, status},
             {u"progress"_s, -1},
             {u"failed"_s, media.processingStatus() == u"failed"_s},
             {u"selected"_s, m_selected.contains(media.id())},
             {u"selectable"_s, selectable},
             {u"previewUrl"_s, media.previewUrl().value_or(QString())},
             {u"sourceUrl"_s, media.publicUrl()},
             {u"previewSource"_s,
              state.itemIdsByMediaId.contains(media.id()) ? uploads.previewSource(key) : QString()},
             {u"videoPath"_s, state.videoPreviewPaths.value(media.id())},
             {u"usage"_s, media.usedInSetlistCount() > 0
                              ? Tr::plural(u"organization_workspace.media_usage_count"_s,
                                           double(media.usedInSetlistCount()))
                              : QString()},
             {u"pdf"_s, false}});
    }
    // The upload controller's order comes first, the rest follow as they were gathered. An
    // itemOrder of 5, 9 with gathered keys 80, 5, 81 gives 5, 80, 81: 9 has no entry and is
    // skipped, and 5 isn't repeated.
    QList<qint64> ordered;
    for (const qint64 key : state.itemOrder) {
        if (byKey.contains(key) && !ordered.contains(key))
            ordered.append(key);
    }
    for (const qint64 key : std::as_const(order)) {
        if (!ordered.contains(key))
            ordered.append(key);
    }
    m_entries.clear();
    for (const qint64 key : std::as_const(ordered)) {
        const QVariantMap &entry = byKey.value(key);
        if (!m_typeFilter.isEmpty() && entry.value(u"kind"_s).toString() != m_typeFilter)
            continue;
        // The query was trimmed and put in lower case when it was set, so only the name is
        // converted here. An empty query is contained in every name and lets all cards through.
        // Uploads pass the same two tests as library items.
        if (!entry.value(u"name"_s).toString().toLower().contains(m_searchQuery))
            continue;
        m_entries.append(entry);
    }
    // Must come before the signal, so that the view reads an emptyShown that fits the new entries.
    followEmptyView();
    Q_EMIT changed();
}

// Moves between three states: cards present, waiting for the last cards to leave, and empty view
// shown. Cards that come back during the wait cancel the timer, so the empty view doesn't flash up
// over them.
void PresentationMediaLibraryPanelState::followEmptyView()
{
    if (!m_entries.isEmpty()) {
        m_emptyTimer.reset();
        m_emptyShown = false;
        return;
    }
    // A running timer is left alone, so the delay counts from the first rebuild without cards,
    // however many follow before it ends.
    if (m_emptyShown || m_emptyTimer)
        return;
    if (registry()->read(reducedMotionProvider)) {
        // No signal is needed on this path, since rebuild() emits changed() right after this call.
        m_emptyShown = true;
        return;
    }
    // After the last cards' exit.
    m_emptyTimer = std::make_unique<ClockTimer>(registry()->clock());
    // The timer ends outside rebuild(), so its callback has to emit changed() itself for the empty
    // view to appear.
    m_emptyTimer->start(kEmptyViewDelay, [this] {
        m_emptyShown = true;
        m_emptyTimer.reset();
        Q_EMIT changed();
    });
}

// The upload controller is keyed by organisation and not by panel, so this doesn't depend on which
// view started the upload.
bool PresentationMediaLibraryPanelState::uploadBusy() const
{
    return ready() &&
           registry()->notifier(presentationMediaLibraryUploadProvider(m_organizationId)).isBusy();
}

bool PresentationMediaLibraryPanelState::canManage() const
{
    return ready() && registry()
                          ->notifier(organizationAccessPolicyProvider(m_organizationId))
                          .canEditOrganization();
}

// Wider than canManage(): someone who may edit set lists but not the organisation can upload here,
// yet can't rename or delete.
bool PresentationMediaLibraryPanelState::canUpload() const
{
    if (!ready())
        return false;
    auto &policy = registry()->notifier(organizationAccessPolicyProvider(m_organizationId));
    return policy.canEditOrganization() || policy.canEditSetlists();
}

// Needs both the view's consent, through canAddToSlides, and the right to edit set lists. It says
// nothing about a set list being given; addMedia() checks that.
bool PresentationMediaLibraryPanelState::canAdd() const
{
    return m_canAddToSlides && ready() &&
           registry()
               ->notifier(organizationAccessPolicyProvider(m_organizationId))
               .canEditSetlists();
}

QString PresentationMediaLibraryPanelState::listState() const
{
    if (!ready())
        return u"loading"_s;
    const AsyncValue<QList<MediaResponse>> list =
        registry()->read(organizationMediaProvider(m_organizationId));
    // The value is tested before the error, so a list that is still held stays on screen even if
    // an error comes with it.
    if (list.hasValue())
        return u"data"_s;
    return list.hasError() ? u"error"_s : u"loading"_s;
}

// False during the first reading, when there is no list yet and listState() says "loading".
bool PresentationMediaLibraryPanelState::reloading() const
{
    if (!ready())
        return false;
    const AsyncValue<QList<MediaResponse>> list =
        registry()->read(organizationMediaProvider(m_organizationId));
    return list.hasValue() && list.isLoading();
}

bool PresentationMediaLibraryPanelState::actionsEnabled() const
{
    if (m_selected.isEmpty() || m_busy || uploadBusy() || !ready())
        return false;
    const AsyncValue<QList<MediaResponse>> list =
        registry()->read(organizationMediaProvider(m_organizationId));
    // During a reload the selection may still lose items, so the actions wait for the settled
    // list.
    return list.hasValue() && !list.isLoading();
}

void PresentationMediaLibraryPanelState::setTypeFilter(const QString &filter)
{
    if (m_busy || uploadBusy())
        return;
    // Anything but "image" or "video" means no filter, stored as an empty string.
    const QString next = filter == u"image"_s || filter == u"video"_s ? filter : QString();
    if (next == m_typeFilter)
        return;
    m_typeFilter = next;
    rebuild();
}

void PresentationMediaLibraryPanelState::setSearchText(const QString &text)
{
    // Kept in the form rebuild() compares with, so the searchQuery property gives this trimmed
    // lower-case text and not what was typed.
    m_searchQuery = text.trimmed().toLower();
    rebuild();
}

void PresentationMediaLibraryPanelState::resetSearchAndFilters()
{
    // Both are cleared directly, since setTypeFilter() would refuse while an operation runs and
    // would cost a second rebuild.
    m_searchQuery.clear();
    m_typeFilter.clear();
    Q_EMIT searchCleared();
    rebuild();
}

QVariantMap PresentationMediaLibraryPanelState::emptyView() const
{
    // The key doubles as a stem: without search controls, the image filter takes its description
    // from "presentation.media_library_images_empty_desc".
    const QString byFilter =
        m_typeFilter == u"image"_s   ? u"presentation.media_library_images_empty"_s
        : m_typeFilter == u"video"_s ? u"presentation.media_library_videos_empty"_s
                                     : u"presentation.media_library_empty"_s;
    // Offering a reset makes sense only where the search controls are shown; without them a set
    // filter still gets the plain empty texts for its type.
    if (m_showSearchControls && (!m_searchQuery.isEmpty() || !m_typeFilter.isEmpty()))
        return {{u"icon"_s, u"search"_s},
                {u"title"_s, Tr::t(u"organization_workspace.media_no_results"_s)},
                {u"text"_s, Tr::t(u"organization_workspace.media_no_results_desc"_s)},
                {u"reset"_s, true}};
    return {{u"icon"_s, u"media"_s},
            {u"title"_s, Tr::t(byFilter)},
            {u"text"_s, Tr::t(m_showSearchControls ? u"organization_workspace.media_empty_desc"_s
                                                   : byFilter + u"_desc"_s)},
            {u"reset"_s, false}};
}

int PresentationMediaLibraryPanelState::columns(double bodyWidth) const
{
    return presentationGridForBody(bodyWidth).columns();
}

double PresentationMediaLibraryPanelState::cardWidth(double bodyWidth) const
{
    return presentationGridForBody(bodyWidth).cardWidth();
}

double PresentationMediaLibraryPanelState::cardHeight(double width) const
{
    // The second argument is true in panel mode, so the height has to be asked for again when
    // setlistId changes.
    return mediaLibraryCardHeight(width, m_setlistId <= 0);
}

// An unchanged value stops at once, so busyReported() marks real changes only. The entries are
// rebuilt and changed() is sent before it, so a receiver finds the panel up to date.
void PresentationMediaLibraryPanelState::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    rebuild();
    Q_EMIT busyReported(busy);
}

void PresentationMediaLibraryPanelState::tapCard(qint64 mediaId)
{
    if (m_busy || uploadBusy() || mediaId <= 0 || !(canAdd() || canManage()))
        return;
    const QDateTime now = registry()->clock().now();
    // The limit is included: taps 300 ms apart make a double tap, 301 ms apart they are two single
    // ones. Without the right to add, quick taps just toggle the item each time.
    if (canAdd() && m_lastTappedId == mediaId && m_lastTapAt.isValid() &&
        m_lastTapAt.msecsTo(now) <= kDoubleTapMs) {
        // Forgetting the tap makes a third quick one start a new pair instead of adding the item
        // again. The selection isn't touched here, so it stays as the first tap left it.
        m_lastTappedId.reset();
        for (const MediaResponse &media : library()) {
            if (media.id() == mediaId) {
                addMedia({media});
                return;
            }
        }
        return;
    }
    m_lastTappedId = mediaId;
    m_lastTapAt = now;
    // removeOne() returns false when the id wasn't chosen, which makes this a toggle.
    if (!m_selected.removeOne(mediaId))
        m_selected.append(mediaId);
    rebuild();
}

// The result follows the library's order, not the order of the taps: 9 tapped before 4 still gives
// 4, 9 if the library lists them so. Ids no longer in the library drop out.
QList<MediaResponse> PresentationMediaLibraryPanelState::selectedMedia() const
{
    QList<MediaResponse> chosen;
    for (const MediaResponse &media : library()) {
        if (m_selected.contains(media.id()))
            chosen.append(media);
    }
    return chosen;
}

void PresentationMediaLibraryPanelState::addSelected()
{
    // Also makes sure that the registry is there before the library is read.
    if (listState() != u"data"_s)
        return;
    addMedia(selectedMedia());
}

// Changes no slides itself: it checks the request and hands the ids on through chosen(). A request
// that fails the first two tests ends without a message; one over the slide limit shows a toast.
void PresentationMediaLibraryPanelState::addMedia(const QList<MediaResponse> &media)
{
    if (m_busy || media.isEmpty() || !canAdd() || m_setlistId <= 0)
        return;
    const PresentationMediaState &slideshow =
        registry()
            ->notifier(presentationMediaControllerProvider({m_organizationId, m_setlistId}))
            .state();
    // The set list's slides must be loaded and at rest before anything is counted or added.
    if (!slideshow.isLoaded || slideshow.isLoading)
        return;
    const int held =
        presentationSlideCount(registry()
                                   ->notifier(lyricsPresentationNotifierProvider(m_setlistId))
                                   .state()
                                   .draftCustomSlides());
    // Taken whole or not at all: with 198 slides held, two items reach the limit of 200 and pass,
    // while three are refused together.
    if (held + media.size() > kMaxSlides) {
        registry()
            ->notifier(appToastProvider)
            .showErrorToast(Tr::t(u"presentation.media_too_many"_s));
        return;
    }
    QVariantList ids;
    for (const MediaResponse &item : media)
        ids.append(item.id());
    Q_EMIT chosen(ids);
}

void PresentationMediaLibraryPanelState::deleteSelected()
{
    // Dropping the task doesn't stop it: a QCoro coroutine starts at the call and runs on without
    // its handle.
    auto deleting = deleteMedia(selectedMedia());
    Q_UNUSED(deleting);
}

// Acts on this item alone, whatever is selected; an id not in the library does nothing.
void PresentationMediaLibraryPanelState::deleteOne(qint64 mediaId)
{
    for (const MediaResponse &media : library()) {
        if (media.id() == mediaId) {
            auto deleting = deleteMedia({media});
            Q_UNUSED(deleting);
            return;
        }
    }
}

// Reads each item's usage again, asks for confirmation with what it found, then deletes the items
// one after another. The list is taken by value because the coroutine goes on after the caller's
// list is gone.
QCoro::Task<> PresentationMediaLibraryPanelState::deleteMedia(QList<MediaResponse> media)
{
    if (m_busy || uploadBusy() || media.isEmpty() || !canManage())
        co_return;
    const auto alive = aliveGuard();
    ProviderContainer *container = registry();
    // Copied so that the requests keep to the organisation the deletion began with, even if the
    // panel is given another while this waits.
    const qint64 organizationId = m_organizationId;
    auto repository = container->read(presentationMediaRepositoryProvider);
    setBusy(true);
    // Set once the user has confirmed and read after the try block, so the library is read again
    // even when a deletion fails partway.
    bool deleting = false;
    // Lives outside the try block so that set lists already changed are still reported after an
    // error.
    QMap<qint64, QString> removedTitles;
    try {
        // The usage as the service knows it now.
        QList<MediaResponse> fetched;
        // Held in a named variable because a coroutine lambda reads its captures from the lambda
        // object itself, which must outlive the waits. The reference to fetched holds for the same
        // reason: this frame waits below until the work is done.
        const std::function<QCoro::Task<>()> checking = [repository, organizationId, media, alive,
                                                         &fetched]() -> QCoro::Task<> {
            for (const MediaResponse &item : media) {
                auto reading = repository->detail(organizationId, item.id());
                MediaResponse current = co_await reading;
                if (!alive)
                    co_return;
                fetched.append(std::move(current));
            }
        };
        {
            // The enclosing block ends this presenter before the confirmation opens, so the
            // loading overlay doesn't stay behind the dialog.
            const std::unique_ptr<LoadingDialogPresenter> overlay = loadingPresenter();
            const QList<DeferredLoadingMessage> messages{
                {Milliseconds(0), Tr::t(u"presentation.media_checking_usage"_s)}};
            auto running = runWithDeferredLoadingOverlay<void>(container->clock(), *overlay,
                                                               checking, messages);
            co_await running;
        }
        if (!alive)
            co_return;
        QMap<qint64, QString> using_;
        bool used = false;
        for (const MediaResponse &item : std::as_const(fetched)) {
            for (const MediaSetlistReference &setlist : item.usedInSetlists())
                using_.insert(setlist.id(), setlist.title());
            used = used || item.usedInSetlistCount() > 0;
        }
        // Either sign of use counts, since the service may give a count without naming set lists,
        // or names without a count.
        used = used || !using_.isEmpty();
        QString message;
        if (fetched.size() == 1) {
            const MediaResponse &item = fetched.first();
            // The larger number wins: a count of 3 with two set lists named says 3, a count of 0
            // with two named says 2.
            const qint64 count = std::max<qint64>(item.usedInSetlistCount(), using_.size());
            message =
                used ? Tr::plural(u"presentation.media_delete_used"_s, double(count),
                                  {{u"name"_s, item.name()}, {u"setlists"_s, joinedTitles(using_)}})
                     : Tr::t(u"presentation.media_delete_unused"_s, {{u"name"_s, item.name()}});
        } else {
            message =
                Tr::plural(u"presentation.media_delete_selected_desc"_s, double(fetched.size()));
            if (used)
                message += u"\n\n"_s + Tr::t(u"presentation.media_delete_selected_used"_s,
                                             {{u"setlists"_s, joinedTitles(using_)}});
        }
        auto asking =
            m_showDialog(LibraryViewHost::componentsDialog(u"ConfirmationDialog"_s),
                         {{u"title"_s, Tr::t(fetched.size() == 1
                                                 ? u"presentation.media_delete_title"_s
                                                 : u"presentation.media_delete_selected_title"_s)},
                          {u"message"_s, message},
                          {u"confirmLabel"_s, Tr::t(u"common.delete"_s)},
                          {u"confirmColor"_s, QColor(0xFF, 0x55, 0x55)},
                          {u"destructive"_s, true}});
        const QVariant answer = co_await asking;
        if (!alive)
            co_return;
        // A dialog closed without an answer gives an invalid value and counts as no. The right is
        // asked for again because it may have been withdrawn while the dialog was open.
        if (answer.isValid() && answer.toBool() && canManage()) {
            deleting = true;
            // Each deletion is taken in as soon as it is done, so an error midway keeps
            // what went before.
            const std::function<QCoro::Task<>()> removing = [this, repository, organizationId,
                                                             fetched, alive,
                                                             &removedTitles]() -> QCoro::Task<> {
                for (const MediaResponse &item : fetched) {
                    auto request = repository->deleteMedia(organizationId, item.id());
                    const MediaDeleteResponse reply = co_await request;
                    if (!alive)
                        co_return;
                    QList<qint64> removedFrom;
                    for (const MediaSetlistReference &setlist : reply.removedFromSetlists()) {
                        removedFrom.append(setlist.id());
                        removedTitles.insert(setlist.id(), setlist.title());
                    }
                    // Has to follow its own reply and not wait for the loop's end, as a later
                    // request may throw.
                    applyDeleted(item, removedFrom);
                }
            };
            const int count = int(fetched.size());
            const std::unique_ptr<LoadingDialogPresenter> overlay = loadingPresenter();
            const QList<DeferredLoadingMessage> messages = standardDeferredLoadingMessages(
                Tr::plural(u"presentation.media_delete_loading"_s, count),
                Tr::plural(u"presentation.media_delete_loading_still"_s, count),
                Tr::t(u"songs.loading_almost_there"_s), Tr::t(u"songs.loading_finishing_cleanup"_s),
                Tr::t(u"songs.loading_taking_longer"_s));
            auto running = runWithDeferredLoadingOverlay<void>(container->clock(), *overlay,
                                                               removing, messages);
            co_await running;
        }
    } catch (const std::exception &) {
        if (!alive)
            co_return;
        // The item is already gone from the service, so the list shown is out of date. This covers
        // the usage check too, where deleting is still false.
        if (apiErrorCode(std::current_exception()) == u"MEDIA_NOT_FOUND"_s)
            container->invalidate(organizationMediaProvider(organizationId));
        showPresentationMediaError(*container, std::current_exception());
    }
    if (!alive)
        co_return;
    if (deleting)
        container->invalidate(organizationMediaProvider(organizationId));
    // Can follow an error message: if the first item left a set list and the second failed, both
    // are shown. Without a set list affected there is no toast.
    if (!removedTitles.isEmpty())
        container->notifier(appToastProvider)
            .showSuccessToast(Tr::t(u"presentation.media_deleted_from_sets"_s,
                                    {{u"setlists"_s, joinedTitles(removedTitles)}}));
    setBusy(false);
}

// Called once for the usage check and once for the deletion, so a given factory must be able to
// deliver a presenter each time.
std::unique_ptr<LoadingDialogPresenter> PresentationMediaLibraryPanelState::loadingPresenter()
{
    if (m_loadingPresenter)
        return m_loadingPresenter();
    // The panel's view holds this state.
    return rootNavigatorLoadingPresenter(*registry(), qobject_cast<QQuickItem *>(parent()));
}

// Brings local state in line with one finished deletion: the selection, the upload controller and
// the slides of the set lists concerned.
void PresentationMediaLibraryPanelState::applyDeleted(const MediaResponse &media,
                                                      const QList<qint64> &removedFrom)
{
    m_selected.removeOne(media.id());
    registry()
        ->notifier(presentationMediaLibraryUploadProvider(m_organizationId))
        .forgetMedia(media.id());
    QList<qint64> affected = removedFrom;
    // The panel's own set list is handled even if the reply doesn't name it, as its draft may hold
    // the item. With set list 12 open, a reply of 7 gives 12, 7, and a reply of 7, 12 stays as it
    // is.
    if (m_setlistId > 0 && !affected.contains(m_setlistId))
        affected.prepend(m_setlistId);
    for (const qint64 setlistId : std::as_const(affected)) {
        registry()->invalidate(setlistMediaProvider(setlistId));
        const auto &slideshow = presentationMediaControllerProvider({m_organizationId, setlistId});
        // Tells the slideshow controller if there is one, otherwise the lyrics presentation
        // directly. The exists() tests keep a deletion from creating either for a set list that
        // isn't in use.
        if (registry()->exists(slideshow))
            registry()->notifier(slideshow).mediaDeleted(media.id());
        else if (registry()->exists(lyricsPresentationNotifierProvider(setlistId)))
            registry()
                ->notifier(lyricsPresentationNotifierProvider(setlistId))
                .removeLibraryMediaIds({media.id()});
    }
}

void PresentationMediaLibraryPanelState::renameOne(qint64 mediaId)
{
    for (const MediaResponse &media : library()) {
        if (media.id() == mediaId) {
            auto renaming = rename(media);
            Q_UNUSED(renaming);
            return;
        }
    }
}

// Asks for the name in a dialog, sends it and spreads the service's answer to the places that show
// the item.
QCoro::Task<> PresentationMediaLibraryPanelState::rename(MediaResponse media)
{
    if (m_busy || uploadBusy() || !canManage())
        co_return;
    const auto alive = aliveGuard();
    ProviderContainer *container = registry();
    const qint64 organizationId = m_organizationId;
    setBusy(true);
    try {
        auto asking = m_showDialog(kNameDialog, {{u"currentName"_s, media.name()}});
        const QVariant answer = co_await asking;
        if (!alive)
            co_return;
        const QString name = answer.toString();
        // A closed dialog, an empty answer or the old name sends no request. The text isn't
        // trimmed or measured here, so the dialog has to return a finished name.
        if (answer.isValid() && !name.isEmpty() && name != media.name()) {
            auto renaming = container->read(presentationMediaRepositoryProvider)
                                ->rename(organizationId, media.id(), name);
            const MediaResponse updated = co_await renaming;
            if (!alive)
                co_return;
            // Puts the service's answer straight into the list held, so the new name shows without
            // reading the library again.
            container->notifier(organizationMediaProvider(organizationId)).upsert(updated);
            // The whole family goes, not just the set lists named in the reply, so no set list's
            // media keeps the old name.
            container->invalidateFamily(&setlistMediaProvider);
            QList<qint64> setlists;
            // The open set list comes first because its draft may hold the item before the service
            // counts it as used.
            if (m_setlistId > 0)
                setlists.append(m_setlistId);
            for (const MediaSetlistReference &setlist : updated.usedInSetlists())
                setlists.append(setlist.id());
            for (const qint64 setlistId : std::as_const(setlists)) {
                if (container->exists(lyricsPresentationNotifierProvider(setlistId)))
                    container->notifier(lyricsPresentationNotifierProvider(setlistId))
                        .updateLibraryMedia(updated);
            }
        }
    } catch (const std::exception &) {
        if (!alive)
            co_return;
        if (apiErrorCode(std::current_exception()) == u"MEDIA_NOT_FOUND"_s)
            container->invalidate(organizationMediaProvider(organizationId));
        showPresentationMediaError(*container, std::current_exception());
    }
    if (alive)
        setBusy(false);
}

// Takes the upload's itemId from the entry, not a mediaId, since the failed upload is held by the
// controller.
void PresentationMediaLibraryPanelState::retryUpload(qint64 itemId)
{
    if (ready())
        registry()
            ->notifier(presentationMediaLibraryUploadProvider(m_organizationId))
            .retryItem(itemId);
}

void PresentationMediaLibraryPanelState::refresh()
{
    auto reloading = reload();
    Q_UNUSED(reloading);
}

QCoro::Task<> PresentationMediaLibraryPanelState::reload()
{
    const auto alive = aliveGuard();
    if (m_busy || uploadBusy() || !ready()) {
        // Sent on refusal too, so that a view waiting for the end of its refresh isn't left
        // waiting. It then arrives before refresh() has returned.
        Q_EMIT refreshFinished();
        co_return;
    }
    ProviderContainer *container = registry();
    const qint64 organizationId = m_organizationId;
    // Comes before future() below, so that the wait is for the new reading and not for one already
    // finished.
    container->invalidate(organizationMediaProvider(organizationId));
    try {
        auto loading = container->notifier(organizationMediaProvider(organizationId)).future();
        co_await loading;
    } catch (const std::exception &) {
        if (alive)
            showPresentationMediaError(*container, std::current_exception());
    }
    // Reached after success and failure alike. The reload doesn't raise m_busy; reloading() shows
    // it instead.
    if (alive)
        Q_EMIT refreshFinished();
}

void PresentationMediaLibraryPanelState::pickUpload(bool pdf)
{
    auto uploading = upload(pdf);
    Q_UNUSED(uploading);
}

// Stays busy from the opening of the file dialog until addFile() is done, so no other operation
// can begin in between.
QCoro::Task<> PresentationMediaLibraryPanelState::upload(bool pdf)
{
    if (m_busy || uploadBusy() || !canUpload())
        co_return;
    const auto alive = aliveGuard();
    ProviderContainer *container = registry();
    const qint64 organizationId = m_organizationId;
    setBusy(true);
    try {
        auto choosing = choosePresentationUpload(*container, m_chooser, pdf);
        const std::optional<QString> path = co_await choosing;
        if (!alive)
            co_return;
        // A cancelled choice arrives as an empty path and goes through the same check; without an
        // accepted file nothing is added and no filter changes.
        if (const std::optional<PresentationUploadChoice> upload =
                acceptPresentationUpload(*container, path, pdf)) {
            // The new upload shows under the filter.
            const QString kind = upload->video ? u"video"_s : u"image"_s;
            // With the video filter on, a picked image switches it to images; without a filter
            // nothing changes. Written directly because setTypeFilter() refuses while m_busy is
            // set, and setBusy(false) rebuilds the cards at the latest.
            if (!m_typeFilter.isEmpty() && m_typeFilter != kind)
                m_typeFilter = kind;
            auto adding =
                container->notifier(presentationMediaLibraryUploadProvider(organizationId))
                    .addFile(upload->file, pdf);
            co_await adding;
        }
    } catch (...) {
        if (alive)
            showPresentationMediaError(*container, std::current_exception());
    }
    if (alive)
        setBusy(false);
}

} // namespace melodeck
