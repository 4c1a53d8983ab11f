/*
 * Turns the draft slides of a set list into tile maps for a grid, and carries out adding,
 * selecting, moving, removing and saving them. subscribe listens to the presentation, the
 * slideshow, the uploads and the access policy, and a change in one of them runs rebuild, which
 * makes all tiles again. Edits go to the presentation notifier, whose listener brings them back as
 * new tiles; m_tiles is never patched. Adding and removing that wait for a dialog or file check
 * afterwards that the object still lives and may still edit. m_busy marks a running file pick and
 * locks other edits through canEdit.
 */
#include "features/presentation_cockpit/workspace/custom_slides_panel_state.h"

#include "components/app_toast_notifier.h"
#include "features/library/library_view_host.h"
#include "features/lyrics_presentation/canvas/lyrics_presentation_canvas_item.h"
#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/lyrics_presentation/presentation_display_texts.h"
#include "features/presentation_cockpit/workspace/cockpit_layout_rules.h"
#include "features/presentation_cockpit/workspace/dialog_media_action_host.h"
#include "features/presentation_cockpit/workspace/inspector_tab_rules.h"
#include "features/presentation_cockpit/workspace/presentation_upload_choice.h"
#include "features/presentation_cockpit/workspace/workspace_tile_texts.h"
#include "features/presentation_media/application/presentation_media_controller.h"
#include "features/presentation_media/application/presentation_media_errors.h"
#include "features/presentation_media/application/presentation_media_providers.h"
#include "features/presentation_media/application/presentation_media_upload_controller.h"
#include "features/presentation_media/data/presentation_media_files.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "registry/provider_container.h"

#include <QColor>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

const QUrl
    kLibraryDialog(u"qrc:/Melodeck/PresentationCockpit/PresentationMediaLibraryDialog.qml"_s);

// The countdown is tested first, and whatever is neither a countdown nor a document counts as a
// video.
QString slideKind(const LyricsPresentationCustomSlide &slide)
{
    if (slide.isCountdown())
        return u"countdown"_s;
    return slide.isDocument() ? u"document"_s : u"video"_s;
}

// A waiting file's status over its tile: none while it waits for the save.
void addUploadStatus(QVariantMap &tile, const PresentationMediaUploadItemState *item)
{
    // The three keys are set before the early return, so each tile has them whatever its upload
    // does. -1.0 keeps "no progress to show" apart from an upload standing at 0.
    tile.insert(u"uploadLabel"_s, QString());
    tile.insert(u"uploadProgress"_s, -1.0);
    tile.insert(u"uploadFailed"_s, false);
    if (!item || item->phase == PresentationMediaUploadPhase::pending)
        return;
    switch (item->phase) {
    case PresentationMediaUploadPhase::uploading:
        tile.insert(u"uploadLabel"_s,
                    Tr::t(u"presentation.media_upload_progress"_s,
                          {{u"percent"_s, uploadPercentRoundedDown(item->progress)}}));
        // An upload that hasn't reported progress yet shows as 0, not as the -1.0 set above.
        tile.insert(u"uploadProgress"_s, item->progress.value_or(0));
        break;
    case PresentationMediaUploadPhase::processing:
        tile.insert(u"uploadLabel"_s, Tr::t(u"presentation.media_processing"_s));
        break;
    case PresentationMediaUploadPhase::failed:
        tile.insert(u"uploadLabel"_s, Tr::t(u"presentation.media_upload_failed_short"_s));
        tile.insert(u"uploadFailed"_s, true);
        break;
    // Already returned above; the case is here to name each phase the switch can meet.
    case PresentationMediaUploadPhase::pending:
        break;
    }
}

} // namespace

CustomSlidesPanelState::CustomSlidesPanelState(QObject *parent) : ScreenState(parent) {}

void CustomSlidesPanelState::attached()
{
    // A presenter set before attaching is kept; the root navigator's is only the fallback.
    if (!m_showDialog)
        m_showDialog = rootNavigatorDialogPresenter(*registry());
    subscribe();
}

void CustomSlidesPanelState::languageSwitched()
{
    // The tiles hold their titles ("Countdown", "Обратный отсчёт"): they are made again.
    if (ready())
        rebuild();
    else
        Q_EMIT changed();
}

void CustomSlidesPanelState::setSetlistId(qint64 setlistId)
{
    if (m_setlistId == setlistId)
        return;
    // Another set list leaves the selection.
    m_setlistId = setlistId;
    // Cleared before inputsChanged and subscribe, so neither a slot nor the rebuild meets ids that
    // were picked in the former set list.
    m_selectionMode = false;
    m_selected.clear();
    Q_EMIT inputsChanged();
    subscribe();
}

// The selection isn't cleared here as it is for another set list; the rebuild at the end of
// subscribe drops just the ids that have no slide.
void CustomSlidesPanelState::setOrganizationId(qint64 organizationId)
{
    if (m_organizationId == organizationId)
        return;
    m_organizationId = organizationId;
    Q_EMIT inputsChanged();
    subscribe();
}

// The tab is owned elsewhere: this class is told of it here and asks for another one through
// inspectorTabRequested. The tiles don't depend on it, so nothing is rebuilt.
void CustomSlidesPanelState::setInspectorTab(const QString &tab)
{
    if (m_inspectorTab == tab)
        return;
    m_inspectorTab = tab;
    Q_EMIT inputsChanged();
}

LyricsPresentationNotifier &CustomSlidesPanelState::presentation() const
{
    return registry()->notifier(lyricsPresentationNotifierProvider(m_setlistId));
}

// Ties the panel to the current organization and set list. The old subscriptions go first, so
// after a change of keys no listener of the former set list can trigger a rebuild, and none remain
// if the panel isn't ready.
void CustomSlidesPanelState::subscribe()
{
    m_presentation = {};
    m_slideshow = {};
    m_uploads = {};
    m_policy = {};
    m_templates = {};
    if (!ready())
        return;
    ProviderContainer &c = *registry();
    const PresentationSetlistKey key{m_organizationId, m_setlistId};
    const auto again = [this](const auto &, const auto &) { rebuild(); };
    m_presentation = c.listen(lyricsPresentationNotifierProvider(m_setlistId), again);
    m_slideshow = c.listen(presentationMediaControllerProvider(key), again);
    m_uploads = c.listen(presentationMediaUploadProvider(key), again);
    m_policy = c.listen(organizationAccessPolicyProvider(m_organizationId), again);
    // The templates change no tile, so this callback does nothing; addCountdown reads the same
    // provider when it needs a background.
    m_templates =
        c.listen(presentationBackgroundTemplatesProvider, [](const auto &, const auto &) {});
    // The listeners report later changes, so the tiles for the new keys are made once by hand.
    rebuild();
}

// Makes the whole tile list from the current state and emits changed once at the end. The
// m_selected, m_selectionMode and m_busy members have no listener of their own, so code that
// changes them has to call this itself.
void CustomSlidesPanelState::rebuild()
{
    const LyricsPresentationState &state = presentation().state();
    const auto &slides = state.draftCustomSlides();
    // The selection keeps only slides that are still there.
    QSet<qint64> present;
    for (const auto &slide : slides)
        present.insert(slide.id());
    // With 3, 7 and 9 selected and slide 7 gone, 3 and 9 remain. This keeps the count in the
    // removal question true.
    m_selected.removeIf([&](qint64 id) { return !present.contains(id); });
    const PresentationMediaUploadState &uploads =
        registry()
            ->notifier(presentationMediaUploadProvider({m_organizationId, m_setlistId}))
            .state();
    // Both answers hold for the panel as a whole, so they are worked out once and not for each
    // tile.
    const bool editable = canEdit();
    const bool selecting = selectionActive();
    m_tiles.clear();
    for (int i = 0; i < slides.size(); ++i) {
        const LyricsPresentationCustomSlide &slide = slides.at(i);
        // Null for a slide without media; the address fields below then fall back to empty
        // strings.
        const MediaResponse *media = slide.media().get();
        // index counts from 0 and is what tapTile, removeSlide and moveSlide expect, while number
        // is the ordinal shown: the first tile has index 0 and the ordinal of 1. videoSource
        // prefers a path that isn't empty, then the media's public address, then an empty string.
        QVariantMap tile{
            {u"id"_s, slide.id()},
            {u"key"_s, u"custom-slide-%1"_s.arg(slide.id())},
            {u"index"_s, i},
            {u"number"_s, presentationOrdinal(i + 1)},
            {u"title"_s, customPresentationSlideTitle(slide)},
            {u"kind"_s, slideKind(slide)},
            {u"active"_s, state.isDraftCustomSlideActive() && state.draftCustomSlideIndex() == i},
            {u"selected"_s, m_selected.contains(slide.id())},
            {u"canDelete"_s, editable},
            {u"displayText"_s, slide.displayText()},
            {u"textColor"_s, QColor::fromRgba(slide.style().textColor())},
            // A countdown's tile draws its style alone, as the slide's background.
            {u"background"_s, slide.isCountdown()
                                  ? QVariant::fromValue(LyricsPresentationOutputSnapshot{
                                        std::nullopt, slide.style()})
                                  : QVariant()},
            {u"imageBase64"_s, slide.documentImageBase64().value_or(QString())},
            {u"previewUrl"_s, media ? media->previewUrl().value_or(QString()) : QString()},
            {u"videoSource"_s, !slide.videoPath().value_or(QString()).isEmpty() ? *slide.videoPath()
                               : media                                          ? media->publicUrl()
                                                                                : QString()},
            {u"thumbnailUrl"_s, media ? media->thumbnailUrl().value_or(QString()) : QString()},
            {u"rendering"_s, slide.isDocumentRendering()},
            {u"selectionMode"_s, selecting}};
        addUploadStatus(tile, uploads.itemFor(slide.id()));
        m_tiles.append(tile);
    }
    Q_EMIT changed();
}

bool CustomSlidesPanelState::hasEditRight() const
{
    return ready() && registry()
                          ->notifier(organizationAccessPolicyProvider(m_organizationId))
                          .canEditSetlists();
}

// Editing needs the right, no file pick in progress, a slideshow that is loaded and neither
// loading nor saving, and no upload save under way. Actions with a dialog call this before and
// after the wait, as any of these can change meanwhile.
bool CustomSlidesPanelState::canEdit() const
{
    if (!hasEditRight() || m_busy)
        return false;
    const PresentationSetlistKey key{m_organizationId, m_setlistId};
    const PresentationMediaState &slideshow =
        registry()->notifier(presentationMediaControllerProvider(key)).state();
    return slideshow.isLoaded && !slideshow.isLoading && !slideshow.isSaving &&
           !registry()->notifier(presentationMediaUploadProvider(key)).isSaving();
}

// Differs from canEdit in two ways: the edit right isn't asked for, and selection mode turns
// adding off. Someone without the right can still reach the menu, where addMenuEntries disables
// the entries and chooseAdd explains why.
bool CustomSlidesPanelState::addEnabled() const
{
    if (!ready() || m_busy || selectionActive())
        return false;
    const PresentationSetlistKey key{m_organizationId, m_setlistId};
    const PresentationMediaState &slideshow =
        registry()->notifier(presentationMediaControllerProvider(key)).state();
    return slideshow.isLoaded && !slideshow.isLoading && !slideshow.isSaving &&
           !registry()->notifier(presentationMediaUploadProvider(key)).isSaving();
}

// Beyond the right to edit, the draft slides must differ from what the slideshow holds; with
// nothing changed there is nothing to save.
bool CustomSlidesPanelState::saveEnabled() const
{
    if (!canEdit() || selectionActive())
        return false;
    const PresentationSetlistKey key{m_organizationId, m_setlistId};
    return registry()
        ->notifier(presentationMediaControllerProvider(key))
        .state()
        .hasChanges(presentation().state().draftCustomSlides());
}

bool CustomSlidesPanelState::isLoading() const
{
    return ready() &&
           registry()
               ->notifier(presentationMediaControllerProvider({m_organizationId, m_setlistId}))
               .state()
               .isLoading;
}

// An error counts only when no load is running and nothing is loaded. An error beside a loaded
// slideshow gives false, so its slides aren't hidden behind a failure.
bool CustomSlidesPanelState::loadFailed() const
{
    if (!ready())
        return false;
    const PresentationMediaState &slideshow =
        registry()
            ->notifier(presentationMediaControllerProvider({m_organizationId, m_setlistId}))
            .state();
    return !slideshow.isLoading && slideshow.error && !slideshow.isLoaded;
}

int CustomSlidesPanelState::columns(double bodyWidth) const
{
    return presentationGridForBody(bodyWidth).columns();
}

double CustomSlidesPanelState::tileWidth(double bodyWidth) const
{
    return presentationGridForBody(bodyWidth).cardWidth();
}

// Height follows from the tile width, and that from the same grid that gives the column count. All
// three methods need the same bodyWidth, or cells and columns no longer fit together.
double CustomSlidesPanelState::cellHeight(double bodyWidth) const
{
    return customSlideCellHeight(tileWidth(bodyWidth));
}

// A tap means two things: in selection mode it ticks or unticks the slide and leaves the
// presentation alone; otherwise it shows the slide and asks for a fitting inspector tab.
void CustomSlidesPanelState::tapTile(int index)
{
    if (!ready())
        return;
    const auto &slides = presentation().state().draftCustomSlides();
    // The index comes from the view and may be older than the list, so one out of range is
    // ignored.
    if (index < 0 || index >= slides.size())
        return;
    if (selectionActive()) {
        const qint64 id = slides.at(index).id();
        // removeOne returns false when the id wasn't in the list, and then it is added: one call
        // serves as test and removal.
        if (!m_selected.removeOne(id))
            m_selected.append(id);
        rebuild();
        return;
    }
    // A copy, because showCustomSlide changes the presentation's state while slides only refers to
    // it.
    const LyricsPresentationCustomSlide slide = slides.at(index);
    presentation().showCustomSlide(index);
    Q_EMIT inspectorTabRequested(inspectorTabId(
        inspectorTabForCustomSlideSelection(slide, inspectorTabFromId(m_inspectorTab))));
}

void CustomSlidesPanelState::toggleSelectionMode()
{
    // Only entering is guarded. Leaving must work even after the right was lost or a save began,
    // or the panel would be stuck in selection mode.
    if (!m_selectionMode && !canEdit())
        return;
    m_selectionMode = !m_selectionMode;
    m_selected.clear();
    rebuild();
}

// The values are the words chooseAdd compares with, so the two must change together; a word
// chooseAdd doesn't know does nothing. The texts are translated at each call and so follow the
// current language.
QVariantList CustomSlidesPanelState::addMenuEntries() const
{
    const bool right = hasEditRight();
    const auto entry = [right](const QString &value, const QString &label,
                               const QString &description) {
        return QVariantMap{{u"value"_s, value},
                           {u"label"_s, Tr::t(label)},
                           {u"description"_s, Tr::t(description)},
                           {u"enabled"_s, right}};
    };
    return {
        entry(u"upload"_s, u"presentation.media_upload"_s, u"presentation.media_upload_desc"_s),
        entry(u"document"_s, u"presentation.media_add_pdf"_s, u"presentation.media_add_pdf_desc"_s),
        entry(u"countdown"_s, u"presentation.add_countdown_slide"_s,
              u"presentation.media_session_only"_s),
        entry(u"library"_s, u"presentation.media_from_library"_s,
              u"presentation.media_library_formats"_s)};
}

void CustomSlidesPanelState::chooseAdd(const QString &action)
{
    if (m_busy || !ready())
        return;
    // Checked here although the menu entries are disabled without the right: the right may be lost
    // while the menu is open.
    if (!hasEditRight()) {
        registry()
            ->notifier(appToastProvider)
            .showErrorToast(Tr::t(u"presentation.media_read_only"_s));
        return;
    }
    if (action == u"countdown"_s) {
        auto adding = addCountdown();
        Q_UNUSED(adding);
    } else if (action == u"upload"_s || action == u"document"_s) {
        auto picking = pickMedia(action == u"document"_s);
        Q_UNUSED(picking);
    } else if (action == u"library"_s) {
        auto opening = openLibrary();
        Q_UNUSED(opening);
    }
}

void CustomSlidesPanelState::tooMany()
{
    registry()
        ->notifier(appToastProvider)
        .showNotificationToast(Tr::t(u"presentation.media_too_many"_s));
}

QCoro::Task<> CustomSlidesPanelState::addCountdown()
{
    if (!canEdit())
        co_return;
    // The limit is held against presentationSlideCount, not the list's length. >= because one more
    // slide is about to be added.
    if (presentationSlideCount(presentation().state().draftCustomSlides()) >= kMaxSlides) {
        tooMany();
        co_return;
    }
    const AsyncValue<QList<PresentationBackgroundTemplateResponse>> templates =
        registry()->read(presentationBackgroundTemplatesProvider);
    // Stays empty if the templates haven't loaded or there are none; the countdown is added all
    // the same.
    std::optional<PresentationBackgroundTemplateResponse> background;
    // bounded(n) gives 0 to n - 1, so four templates give an index from 0 to 3. The test for an
    // empty list has to come first, as there would be no valid index.
    if (templates.hasValue() && !templates.value().isEmpty())
        background = templates.value().at(
            QRandomGenerator::global()->bounded(int(templates.value().size())));
    presentation().addCountdownCustomSlide(background);
    Q_EMIT inspectorTabRequested(u"countdown"_s);
}

// Lets the user choose a file and hands it to the upload notifier. m_busy spans the whole way from
// the choice to the end of addFile, so a second pick can't start meanwhile.
QCoro::Task<> CustomSlidesPanelState::pickMedia(bool document)
{
    if (m_busy || !ready())
        co_return;
    if (presentationSlideCount(presentation().state().draftCustomSlides()) >= kMaxSlides) {
        tooMany();
        co_return;
    }
    const auto alive = aliveGuard();
    ProviderContainer *container = registry();
    m_busy = true;
    // Nothing listens to m_busy, so the tiles are rebuilt by hand; canEdit is now false and their
    // canDelete goes with it.
    rebuild();
    try {
        auto choosing = choosePresentationUpload(*container, m_chooser, document);
        const std::optional<QString> path = co_await choosing;
        if (!alive)
            co_return;
        const std::optional<PresentationUploadChoice> upload =
            acceptPresentationUpload(*container, path, document);
        // The right may have been withdrawn while the file was being chosen. canEdit can't be
        // asked here, because it is false as long as m_busy is set.
        if (upload && hasEditRight()) {
            auto adding =
                container
                    ->notifier(presentationMediaUploadProvider({m_organizationId, m_setlistId}))
                    .addFile(upload->file, document);
            co_await adding;
        }
    } catch (...) {
        if (alive)
            showPresentationMediaError(*container, std::current_exception());
    }
    if (!alive)
        co_return;
    // Reached after success, after an error and when no file was accepted; without it the panel
    // would stay locked.
    m_busy = false;
    rebuild();
}

// The dialog answers with media ids, which are looked up in the organization's media list and
// added as one batch.
QCoro::Task<> CustomSlidesPanelState::openLibrary()
{
    if (m_busy || !ready())
        co_return;
    const auto alive = aliveGuard();
    // canAddToSlides tells the dialog how things stand at its opening. The answer may come much
    // later, so canEdit is asked again after the wait.
    auto showing = m_showDialog(kLibraryDialog, {{u"organizationId"_s, m_organizationId},
                                                 {u"setlistId"_s, m_setlistId},
                                                 {u"canAddToSlides"_s, canEdit()}});
    const QVariant chosen = co_await showing;
    if (!alive || !chosen.isValid() || !canEdit())
        co_return;
    QList<qint64> ids;
    for (const QVariant &id : chosen.toList())
        ids.append(id.toLongLong());
    const AsyncValue<QList<MediaResponse>> library =
        registry()->read(organizationMediaProvider(m_organizationId));
    QList<MediaResponse> media;
    if (library.hasValue()) {
        // The outer loop runs over the chosen ids, so the slides keep the order of the choice: 9
        // then 4 gives 9 then 4, whatever the library's order. Ids the library doesn't hold are
        // dropped.
        for (const qint64 id : std::as_const(ids)) {
            for (const MediaResponse &item : library.value()) {
                if (item.id() == id)
                    media.append(item);
            }
        }
    }
    if (media.isEmpty())
        co_return;
    // The slides may have grown while the dialog was open.
    if (presentationSlideCount(presentation().state().draftCustomSlides()) + media.size() >
        kMaxSlides) {
        tooMany();
        co_return;
    }
    presentation().addLibraryMediaBatch(media);
    // The first chosen item decides the tab for a mixed batch. first() needs a list with content,
    // which the check above ensures.
    Q_EMIT inspectorTabRequested(media.first().isVideo() ? u"video"_s : u"document"_s);
}

// Counts the slides made from the same document, the given one included: a page of a five-page
// document gives 5. Zero means the slide isn't a document or has no group.
int CustomSlidesPanelState::relatedDocumentSlideCount(
    const LyricsPresentationCustomSlide &slide) const
{
    const QString group = slide.documentGroupId().value_or(QString());
    // Slides without a group read as an empty string here, so an empty group would match all of
    // them as if they were one document.
    if (!slide.isDocument() || group.isEmpty())
        return 0;
    const auto &slides = presentation().state().draftCustomSlides();
    return int(std::count_if(slides.cbegin(), slides.cend(), [&](const auto &other) {
        return other.documentGroupId().value_or(QString()) == group;
    }));
}

// True only for an explicit yes; a dismissed dialog returns an invalid value and counts as no.
QCoro::Task<bool> CustomSlidesPanelState::confirm(QVariantMap properties)
{
    auto asking = m_showDialog(LibraryViewHost::componentsDialog(u"ConfirmationDialog"_s),
                               std::move(properties));
    const QVariant answer = co_await asking;
    co_return answer.isValid() && answer.toBool();
}

void CustomSlidesPanelState::removeSlide(int index)
{
    auto removing = confirmRemoveSlide(index);
    Q_UNUSED(removing);
}

// Asks one of two questions: a plain confirmation for a single slide, or one with an extra option
// when other pages of the same document are there. After the answer the slide is looked up again
// by its id.
QCoro::Task<> CustomSlidesPanelState::confirmRemoveSlide(int index)
{
    if (!canEdit())
        co_return;
    const auto &slides = presentation().state().draftCustomSlides();
    if (index < 0 || index >= slides.size())
        co_return;
    const auto alive = aliveGuard();
    // A copy, since the list may change during the wait while the id and title are still needed.
    const LyricsPresentationCustomSlide slide = slides.at(index);
    const int related = relatedDocumentSlideCount(slide);
    const QString title = Tr::t(u"presentation.remove_slide_title"_s);
    const QString message = Tr::t(slide.media() ? u"presentation.media_remove_slide_desc"_s
                                                : u"presentation.remove_slide_desc"_s,
                                  {{u"title"_s, customPresentationSlideTitle(slide)}});
    bool confirmed = false;
    bool removeGroup = false;
    // The count includes the slide itself, so 1 means the last page left and 0 no document group;
    // in both cases there is nothing more to offer.
    if (related <= 1) {
        auto asking = confirm({{u"title"_s, title},
                               {u"message"_s, message},
                               {u"confirmLabel"_s, Tr::t(u"common.delete"_s)},
                               {u"confirmColor"_s, QColor(0xFF, 0x55, 0x55)},
                               {u"destructive"_s, true}});
        confirmed = co_await asking;
    } else {
        // Takes the source file's name, then the document's own name, then the general word for a
        // document, skipping empty ones.
        const QString file = !slide.documentSourceFileName().value_or(QString()).isEmpty()
                                 ? *slide.documentSourceFileName()
                             : !slide.documentFileName().value_or(QString()).isEmpty()
                                 ? *slide.documentFileName()
                                 : Tr::t(u"presentation.document"_s);
        auto asking =
            m_showDialog(LibraryViewHost::componentsDialog(u"DeleteOptionsDialog"_s),
                         {{u"title"_s, title},
                          {u"message"_s, message},
                          {u"optionLabel"_s, Tr::plural(u"presentation.remove_all_pdf_pages"_s,
                                                        double(related), {{u"file"_s, file}})},
                          {u"confirmLabel"_s, Tr::t(u"common.delete"_s)},
                          {u"destructive"_s, true}});
        const QVariant answer = co_await asking;
        // The options dialog closes with { confirmed, ticked }; dismissed it says no.
        const QVariantMap choice = answer.toMap();
        confirmed = choice.value(u"confirmed"_s).toBool();
        // The tick counts only together with a yes, so a cancelled dialog can't ask for the whole
        // group.
        removeGroup = confirmed && choice.value(u"ticked"_s).toBool();
    }
    if (!alive || !confirmed || !canEdit())
        co_return;
    // The slide may have moved while the question was open.
    const auto &now = presentation().state().draftCustomSlides();
    // A slide asked about at index 2 may be at 1 by now, and removing by the old index would hit
    // its neighbour. If it is gone already, nothing is removed.
    for (int i = 0; i < now.size(); ++i) {
        if (now.at(i).id() == slide.id()) {
            // The loop has to end right after this, as the removal changes the list that now
            // refers to.
            presentation().removeCustomSlide(i, removeGroup);
            break;
        }
    }
    syncInspectorAfterRemoval();
}

void CustomSlidesPanelState::removeSelected()
{
    auto removing = confirmRemoveSelected();
    Q_UNUSED(removing);
}

QCoro::Task<> CustomSlidesPanelState::confirmRemoveSelected()
{
    if (!canEdit() || m_selected.isEmpty())
        co_return;
    const auto alive = aliveGuard();
    // A copy, because a rebuild during the question may shorten m_selected; the number in the
    // question and the ids removed then stay the same.
    const QList<qint64> ids = m_selected;
    auto asking = confirm({{u"title"_s, Tr::t(u"presentation.media_remove_selected_title"_s)},
                           {u"message"_s, Tr::plural(u"presentation.media_remove_selected_desc"_s,
                                                     double(ids.size()))},
                           {u"confirmLabel"_s, Tr::t(u"common.remove"_s)},
                           {u"confirmColor"_s, QColor(0xFF, 0x55, 0x55)},
                           {u"destructive"_s, true}});
    const bool confirmed = co_await asking;
    if (!alive || !confirmed || !canEdit())
        co_return;
    presentation().removeCustomSlidesByIds(QSet<qint64>(ids.cbegin(), ids.cend()));
    syncInspectorAfterRemoval();
    // Ends selection mode once the slides are gone. The rebuild after it is needed because these
    // two members don't notify anyone.
    m_selected.clear();
    m_selectionMode = false;
    rebuild();
}

// After a removal another slide, or none, may be current, and the open tab may no longer fit it.
// The signal is sent only if a different tab is needed.
void CustomSlidesPanelState::syncInspectorAfterRemoval()
{
    const QString fitting = inspectorTabId(
        inspectorTabForSelection(presentation().state(), inspectorTabFromId(m_inspectorTab)));
    if (fitting != m_inspectorTab)
        Q_EMIT inspectorTabRequested(fitting);
}

// Not possible during selection. Both indexes refer to the present list, and a move onto itself is
// ignored so that it doesn't count as an edit.
void CustomSlidesPanelState::moveSlide(int from, int to)
{
    if (!canEdit() || selectionActive())
        return;
    const auto &slides = presentation().state().draftCustomSlides();
    if (from < 0 || from >= slides.size() || to < 0 || to >= slides.size() || from == to)
        return;
    QList<qint64> ids;
    for (const auto &slide : slides)
        ids.append(slide.id());
    // to is the index the slide has in the end: moving 0 to 2 in 11, 12, 13, 14 gives 12, 13, 11,
    // 14. The notifier gets the full order, not just the two places.
    ids.move(from, to);
    presentation().reorderCustomSlidesByIds(ids);
}

void CustomSlidesPanelState::saveLayout()
{
    auto saving = save(std::nullopt);
    Q_UNUSED(saving);
}

void CustomSlidesPanelState::retryUpload(qint64 slideId)
{
    auto saving = save(slideId);
    Q_UNUSED(saving);
}

// Saving the layout and retrying one upload share this path; retrySlideId names the slide for a
// retry and is empty for a plain save.
QCoro::Task<> CustomSlidesPanelState::save(std::optional<qint64> retrySlideId)
{
    if (!ready())
        co_return;
    ProviderContainer *container = registry();
    // Made at the first save and used again for later ones. This object is its parent and deletes
    // it.
    if (!m_actions)
        m_actions = new DialogMediaActionHost(*container, m_showDialog, this);
    // Both QPointers turn null if their objects are destroyed while the save is waiting, so the
    // running save can notice it. After the wait this coroutine touches no member and needs no
    // alive guard.
    auto saving = savePresentationMedia(QPointer<PresentationMediaActionHost>(m_actions),
                                        QPointer<ProviderContainer>(container),
                                        {m_organizationId, m_setlistId}, retrySlideId);
    co_await saving;
}

void CustomSlidesPanelState::reload()
{
    if (!ready())
        return;
    auto loading =
        registry()
            ->notifier(presentationMediaControllerProvider({m_organizationId, m_setlistId}))
            .load(true);
    Q_UNUSED(loading);
}

} // namespace melodeck
