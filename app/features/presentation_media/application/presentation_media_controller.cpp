#include "features/presentation_media/application/presentation_media_controller.h"

#include "core/api_error_message.h"
#include "core/state_error.h"
#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/lyrics_presentation/presentation_settings_codec.h"
#include "features/presentation_media/application/presentation_media_providers.h"
#include "features/presentation_media/data/presentation_media_repository.h"
#include "features/presentation_media/presentation_media_log.h"
#include "registry/provider_container.h"
#include "json/bounded_json.h"

#include <chrono>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

Json slidesPayload(const CustomSlides &slides)
{
    Json payload = Json::array();
    for (const SetlistMediaItemInput &item : presentationSlideshowItems(slides))
        payload.push_back(item.toJson());
    return payload;
}

// Equal lengths and, position by position, the same keys with equal values in any order.
bool samePayload(const Json &left, const Json &right)
{
    return parseJson<nlohmann::json>(left.dump()) == parseJson<nlohmann::json>(right.dump());
}

Json defaultCountdownSettings()
{
    using namespace std::chrono_literals;
    return presentationSlideSettings(LyricsPresentationCustomSlide(
        {.type = LyricsPresentationCustomSlideType::countdown, .countdownDuration = 1800s}));
}

// The saved items as a save of equal slides would write them.
Json canonicalItems(const QList<SetlistMediaItemResponse> &items)
{
    Json canonical = Json::array();
    for (const SetlistMediaItemResponse &item : items) {
        Json settings;
        Json entry = Json::object();
        entry["type"] = setlistMediaItemTypeWireValue(item.type()).toStdString();
        if (item.type() == SetlistMediaItemType::countdown) {
            settings = defaultCountdownSettings();
        } else {
            entry["media_id"] = item.mediaId().value_or(0);
            const bool video = item.media() && item.media()->isVideo();
            settings = video ? Json{{"video_fit", "fill"}} : Json{{"image_fit", "fit_height"}};
            settings["media_background_darken_percent"] = 100;
        }
        settings.update(item.settings());
        entry["settings"] = settings;
        canonical.push_back(entry);
    }
    return canonical;
}

QStringList itemKeys(const QList<SetlistMediaItemResponse> &items)
{
    QStringList keys;
    for (const SetlistMediaItemResponse &item : items)
        keys.append(item.key());
    return keys;
}

QList<qint64> itemMediaIds(const QList<SetlistMediaItemResponse> &items)
{
    QList<qint64> ids;
    for (const SetlistMediaItemResponse &item : items) {
        if (item.mediaId())
            ids.append(*item.mediaId());
    }
    return ids;
}

QStringList effectiveSavedKeys(const PresentationMediaState &state)
{
    if (!state.savedKeys.isEmpty())
        return state.savedKeys;
    QStringList keys;
    for (const qint64 id : state.savedMediaIds)
        keys.append(u"media:"_s + QString::number(id));
    return keys;
}

bool waitsForUpload(const LyricsPresentationCustomSlide &slide)
{
    return !slide.isCountdown() && !slide.media();
}

} // namespace

QStringList presentationSlideshowKeys(const CustomSlides &slides)
{
    QStringList keys;
    for (const LyricsPresentationCustomSlide &slide : slides) {
        if (slide.media())
            keys.append(u"media:"_s + QString::number(slide.media()->id()));
        else if (slide.isCountdown())
            keys.append(u"countdown"_s);
        else
            keys.append(u"local:"_s + QString::number(slide.id()));
    }
    return keys;
}

QList<SetlistMediaItemInput> presentationSlideshowItems(const CustomSlides &slides)
{
    QList<SetlistMediaItemInput> items;
    for (const LyricsPresentationCustomSlide &slide : slides) {
        if (slide.media())
            items.append({SetlistMediaItemType::media, slide.media()->id(),
                          presentationSlideSettings(slide)});
        else if (slide.isCountdown())
            items.append({SetlistMediaItemType::countdown, 0, presentationSlideSettings(slide)});
    }
    return items;
}

int presentationSlideCount(const CustomSlides &slides)
{
    return int(slides.size());
}

bool PresentationMediaState::hasChanges(const CustomSlides &slides) const
{
    if (!isLoaded)
        return false;
    if (!savedItems)
        return effectiveSavedKeys(*this) != presentationSlideshowKeys(slides);
    if (samePayload(*savedItems, slidesPayload(slides)))
        return std::any_of(slides.cbegin(), slides.cend(), waitsForUpload);
    return true;
}

PresentationMediaController::PresentationMediaController(Ref &ref, PresentationSetlistKey key)
    : Notifier<PresentationMediaState>(ref, {}), m_key(key)
{
    m_presentation = &ref.notifier(lyricsPresentationNotifierProvider(key.setlistId));
}

const CustomSlides &PresentationMediaController::slides() const
{
    return m_presentation->state().draftCustomSlides();
}

QCoro::Task<void> PresentationMediaController::load(bool refresh)
{
    if (state().isLoading || state().isSaving || state().hasChanges(slides()))
        co_return;
    auto alive = aliveGuard();
    const Json notedPayload = slidesPayload(slides());
    const QStringList notedKeys = presentationSlideshowKeys(slides());
    PresentationMediaState loading = state();
    loading.isLoading = true;
    loading.isSaving = false;
    loading.error = nullptr;
    setState(loading);
    try {
        const auto &saved = setlistMediaProvider(m_key.setlistId);
        if (refresh)
            ref().container().invalidate(saved);
        auto reading = ref().container().notifier(saved).future();
        const QList<SetlistMediaItemResponse> items = co_await reading;
        if (!alive)
            co_return;
        if (samePayload(slidesPayload(slides()), notedPayload) &&
            presentationSlideshowKeys(slides()) == notedKeys) {
            m_presentation->replaceSavedSlideshow(items);
            loadedFrom(items, slidesPayload(slides()));
            co_return;
        }
        // The operator changed the slides meanwhile: they stay, and a non-empty slideshow on
        // the service is a conflict.
        m_pendingRemoteItems = canonicalItems(items);
        PresentationMediaState next = state();
        if (!next.savedItems)
            next.savedItems = notedPayload;
        next.hasRemoteConflict = !items.isEmpty();
        next.isLoading = false;
        next.isSaving = false;
        if (!next.isLoaded)
            next.savedKeys = notedKeys;
        next.isLoaded = true;
        setState(next);
    } catch (...) {
        if (!alive)
            co_return;
        PresentationMediaState failed = state();
        failed.isLoading = false;
        failed.isSaving = false;
        failed.error = std::current_exception();
        setState(failed);
    }
}

void PresentationMediaController::loadedFrom(const QList<SetlistMediaItemResponse> &items,
                                             Json saved)
{
    setState({.savedItems = std::move(saved),
              .hasRemoteConflict = false,
              .isLoading = false,
              .isSaving = false,
              .isLoaded = true,
              .savedKeys = itemKeys(items),
              .savedMediaIds = itemMediaIds(items),
              .error = nullptr});
}

void PresentationMediaController::reconcile(const QList<SetlistMediaItemResponse> &items,
                                            bool discardLocal)
{
    const Json remote = canonicalItems(items);
    const bool changed = !state().savedItems || !samePayload(remote, *state().savedItems);
    const Json local = slidesPayload(slides());
    if (!discardLocal && changed && state().hasChanges(slides()) && !samePayload(remote, local)) {
        m_pendingRemoteItems = remote;
        PresentationMediaState conflicting = state();
        conflicting.hasRemoteConflict = true;
        conflicting.isLoaded = true;
        conflicting.isLoading = false;
        conflicting.isSaving = false;
        setState(conflicting);
        return;
    }
    if (discardLocal || (changed && !samePayload(remote, local)))
        m_presentation->replaceSavedSlideshow(items);
    m_pendingRemoteItems.reset();
    m_acceptedRemoteItems.reset();
    PresentationMediaState next = state();
    next.savedItems = remote;
    next.hasRemoteConflict = false;
    next.isLoading = false;
    next.isSaving = false;
    next.isLoaded = true;
    next.savedKeys = itemKeys(items);
    next.savedMediaIds = itemMediaIds(items);
    setState(next);
}

QCoro::Task<void> PresentationMediaController::refreshRemote(bool discardLocal)
{
    auto alive = aliveGuard();
    if (m_save && !m_save->finished()) {
        try {
            auto waiting = m_save->wait();
            co_await waiting;
        } catch (...) {
        }
        if (!alive)
            co_return;
    }
    if (state().isLoading || state().isSaving)
        co_return;
    if (!state().isLoaded) {
        auto loading = load(true);
        co_await loading;
        co_return;
    }
    const int generation = ++m_refreshGeneration;
    const auto repository = ref().read(presentationMediaRepositoryProvider);
    auto reading = repository->getSlideshow(m_key.setlistId);
    const QList<SetlistMediaItemResponse> items = co_await reading;
    if (!alive || (m_save && !m_save->finished()) || generation != m_refreshGeneration)
        co_return;
    reconcile(items, discardLocal);
}

QCoro::Task<void> PresentationMediaController::save()
{
    if (!m_save || m_save->finished()) {
        if (!state().isLoaded || state().isLoading)
            throw StateError("Slideshow is not ready to save.");
        if (!state().hasChanges(slides())) {
            if (state().error) {
                PresentationMediaState cleared = state();
                cleared.error = nullptr;
                cleared.isLoading = false;
                cleared.isSaving = false;
                setState(cleared);
            }
            co_return;
        }
        if (std::any_of(slides().cbegin(), slides().cend(), waitsForUpload))
            throw StateError("Local media must be uploaded before saving.");
        auto keepAlive = std::make_shared<KeepAliveLink>(ref().keepAlive());
        m_save = std::make_shared<SharedRun>();
        auto alive = aliveGuard();
        m_save->start([this] { return runSave(); }, [keepAlive]() mutable { keepAlive.reset(); });
    }
    auto waiting = m_save->wait();
    co_await waiting;
}

QCoro::Task<void> PresentationMediaController::runSave()
{
    auto alive = aliveGuard();
    ++m_refreshGeneration;
    const auto repository = ref().read(presentationMediaRepositoryProvider);
    auto reading = repository->getSlideshow(m_key.setlistId);
    const QList<SetlistMediaItemResponse> remote = co_await reading;
    if (!alive)
        co_return;
    reconcile(remote, false);
    if (state().hasRemoteConflict && m_pendingRemoteItems != m_acceptedRemoteItems)
        throw PresentationSlideshowConflict();
    m_acceptedRemoteItems.reset();
    const QList<SetlistMediaItemInput> items = presentationSlideshowItems(slides());
    const Json written = slidesPayload(slides());
    PresentationMediaState saving = state();
    saving.isSaving = true;
    saving.isLoaded = true;
    saving.error = nullptr;
    setState(saving);
    try {
        auto writing = repository->saveSlideshow(m_key.setlistId, items);
        const QList<SetlistMediaItemResponse> reply = co_await writing;
        if (!alive)
            co_return;
        setState({.savedItems = written,
                  .hasRemoteConflict = false,
                  .isLoading = false,
                  .isSaving = false,
                  .isLoaded = true,
                  .savedKeys = itemKeys(reply),
                  .savedMediaIds = itemMediaIds(reply),
                  .error = nullptr});
        ref().container().invalidate(setlistMediaProvider(m_key.setlistId));
        invalidateLibrary();
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!alive)
            throw;
        const std::optional<QString> code = apiErrorCode(failure);
        if (code == u"SETLIST_MEDIA_WRONG_ORG"_s) {
            const auto params = apiErrorParams(failure);
            if (params && params->contains("media_ids") && (*params)["media_ids"].is_array()) {
                QSet<qint64> ids;
                for (const Json &id : (*params)["media_ids"]) {
                    if (id.is_number_integer())
                        ids.insert(id.get<qint64>());
                }
                m_presentation->removeLibraryMediaIds(ids);
                invalidateLibrary();
            }
        } else if (code == u"SETLIST_MEDIA_INVALID_ITEM"_s) {
            qCWarning(presentationMediaLog)
                << "Backend rejected an invalid slideshow item payload.";
        }
        PresentationMediaState failed = state();
        failed.isLoading = false;
        failed.isSaving = false;
        failed.isLoaded = true;
        failed.error = failure;
        setState(failed);
        throw;
    }
}

void PresentationMediaController::acceptRemoteOverwrite()
{
    m_acceptedRemoteItems = m_pendingRemoteItems;
}

void PresentationMediaController::mediaDeleted(qint64 mediaId)
{
    m_presentation->removeLibraryMediaIds({mediaId});
    PresentationMediaState next = state();
    if (next.savedItems) {
        Json kept = Json::array();
        for (const Json &item : *next.savedItems) {
            if (!(item.contains("media_id") && item["media_id"] == mediaId))
                kept.push_back(item);
        }
        next.savedItems = kept;
    }
    next.savedKeys = effectiveSavedKeys(next);
    next.savedKeys.removeAll(u"media:"_s + QString::number(mediaId));
    next.savedMediaIds.removeAll(mediaId);
    next.isLoading = false;
    next.isSaving = false;
    next.error = nullptr;
    setState(next);
}

void PresentationMediaController::invalidateLibrary()
{
    if (m_key.organizationId)
        ref().container().invalidate(organizationMediaProvider(*m_key.organizationId));
}

const NotifierFamily<PresentationSetlistKey, PresentationMediaController>
    presentationMediaControllerProvider =
        makeNotifierFamily<PresentationSetlistKey, PresentationMediaController>(
            u"presentationMediaControllerProvider"_s);

} // namespace melodeck
