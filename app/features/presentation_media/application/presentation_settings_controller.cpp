/*
 * Keeps a set list's presentation settings in step between the local presentation and the settings
 * service. Edits gather in m_pending, move to m_inFlight while a request carries them, and are
 * then confirmed, rolled back or put back in m_pending. Load, flush and action each run as a
 * shared run that later callers join, wait for or are refused by, and they wait for one another so
 * that an older reply does not overwrite a newer save. After each wait an alive guard is checked
 * before members are touched again. Results reach the outside through publishSync, which builds
 * the whole state from the member fields.
 */
#include "features/presentation_media/application/presentation_settings_controller.h"

#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/presentation_media/application/presentation_media_providers.h"
#include "features/presentation_media/data/presentation_settings_repository.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "organizations/application/organization_venues.h"
#include "registry/provider_container.h"

#include "features/presentation_media/presentation_media_log.h"
#include <QPointer>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

// How long after an edit the flush starts, so a quick series of edits can go out in one request.
constexpr auto kEditDebounce = 1s;

// `base` with every entry of `overlay` laid over it.
Json overlaid(Json base, const Json &overlay)
{
    // Only top-level keys are combined: {a:1, b:2} under {b:3} gives {a:1, b:3}, and a nested
    // object is replaced whole. A null base counts as empty, a null overlay changes nothing, but a
    // null value inside the overlay is written.
    if (!base.is_object())
        base = Json::object();
    if (overlay.is_object())
        base.update(overlay);
    return base;
}

bool hasNonNull(const Json &map, const char *key)
{
    // contains has to come first, since reading a missing key of a const object is undefined in
    // this JSON library.
    return map.contains(key) && !map[key].is_null();
}

} // namespace

PresentationSettingsController::PresentationSettingsController(Ref &ref, qint64 setlistId)
    : Notifier<PresentationSettingsState>(ref, {}), m_setlistId(setlistId),
      m_flushTimer(ref.clock())
{
    m_presentation = &ref.notifier(lyricsPresentationNotifierProvider(setlistId));
    connect(m_presentation, &LyricsPresentationNotifier::settingsEdited, this,
            &PresentationSettingsController::edited);
}

void PresentationSettingsController::edited(const PresentationSettingsMap &edit)
{
    // Stored local settings held back by runLoad travel with the first edit, lying beneath it.
    // With {b:2} held back, {a:1} pending and an edit {a:3}, m_pending becomes {a:3, b:2}.
    Json merged = m_migratedLocalSettings.value_or(Json::object());
    merged = overlaid(std::move(merged), edit);
    m_pending = overlaid(std::move(m_pending), merged);
    // Now part of m_pending; keeping them here as well would add them again to later edits.
    m_migratedLocalSettings.reset();
    m_error = nullptr;
    publishSync();
    m_flushTimer.start(kEditDebounce, [this] {
        auto flushing = flush();
        Q_UNUSED(flushing);
    });
}

// Waits for the end of a run, not for its success: failures are swallowed, and callers look at the
// alive guard, m_reply or the result flag instead. Holding the run by value keeps it valid when
// the member is replaced meanwhile.
QCoro::Task<void> PresentationSettingsController::waitFor(std::shared_ptr<SharedRun> run)
{
    if (!run || run->finished())
        co_return;
    try {
        auto waiting = run->wait();
        co_await waiting;
    } catch (...) {
    }
}

QCoro::Task<void> PresentationSettingsController::load()
{
    // A load still running is joined, so simultaneous callers cause one request.
    if (!m_load || m_load->finished()) {
        m_load = std::make_shared<SharedRun>();
        QPointer<PresentationSettingsController> self(this);
        m_load->start([this] { return runLoad(); }, {});
    }
    auto waiting = waitFor(m_load);
    co_await waiting;
}

QCoro::Task<void> PresentationSettingsController::runLoad()
{
    auto alive = aliveGuard();
    try {
        const auto repository = ref().read(presentationSettingsRepositoryProvider);
        auto reading = repository->get(m_setlistId);
        PresentationSettingsResponse reply = co_await reading;
        if (!alive)
            co_return;
        // Only the first reply may bring in the stored local settings; on later loads the snapshot
        // is no longer just this computer's stored style.
        const bool first = !m_reply;
        m_reply = reply;
        // A counter rather than a flag, so a second fallback in a row still changes the published
        // state.
        if (reply.backgroundImageFellBack())
            ++m_fallbackCount;
        // The service has settings of its own now, so the local ones held back must not cover
        // them.
        if (reply.source() != "default"_L1)
            m_migratedLocalSettings.reset();
        refreshVenueId();
        m_error = nullptr;
        if (first && reply.source() == "default"_L1) {
            // The service holds nothing for this set list: this computer's stored style stays
            // and reaches the service with the next edit.
            Json overrides = Json::object();
            const Json local = snapshot();
            for (const auto &[key, value] : local.items()) {
                // A ratio that comes from the venue is not overridden by the one stored locally.
                if (key == "aspect_ratio" && reply.aspectRatioSource() == u"venue"_s)
                    continue;
                if (!reply.settings().contains(key) || reply.settings()[key] != value)
                    overrides[key] = value;
            }
            // Edits made before the first reply take the local differences along beneath them.
            // Without such edits the differences are shown but wait for the first edit before
            // being sent.
            if (!m_pending.empty()) {
                m_pending = overlaid(std::move(overrides), m_pending);
                m_migratedLocalSettings.reset();
            } else if (!overrides.empty()) {
                m_migratedLocalSettings = std::move(overrides);
            }
        }
        // Layers from oldest to newest: reply, held back local settings, values being sent, unsent
        // edits. If the service says 40, 44 is on its way and 48 was just chosen, 48 stays on
        // screen.
        Json settings =
            overlaid(reply.settings(), m_migratedLocalSettings.value_or(Json::object()));
        settings = overlaid(std::move(settings), m_inFlight);
        settings = overlaid(std::move(settings), m_pending);
        apply(settings, reply.resolved());
    } catch (...) {
        if (!alive)
            co_return;
        // Kept for the published state instead of thrown on; an earlier m_reply stays in use.
        m_error = std::current_exception();
    }
    publishSync();
}

// Returns true once nothing is left to send. Called by the timer, by retry and at the start of
// each action.
QCoro::Task<bool> PresentationSettingsController::flush()
{
    m_flushTimer.stop();
    auto alive = aliveGuard();
    if (m_flush.run && !m_flush.run->finished()) {
        const auto running = m_flush;
        auto waiting = waitFor(running.run);
        co_await waiting;
        // Edits that arrived after the joined run had finished its last round need another one.
        // After a failure there is no second attempt, so the caller gets false.
        if (*running.result && alive && !m_pending.empty()) {
            auto again = flush();
            co_return co_await again;
        }
        co_return *running.result;
    }
    // The result lives in a shared flag that starts as false, so it can still be read if the
    // controller is destroyed during the wait.
    m_flush = {std::make_shared<SharedRun>(), std::make_shared<bool>(false)};
    const auto current = m_flush;
    current.run->start(
        [this, result = current.result]() -> QCoro::Task<void> {
            auto running = runFlush();
            *result = co_await running;
        },
        {});
    auto waiting = waitFor(current.run);
    co_await waiting;
    co_return *current.result;
}

QCoro::Task<bool> PresentationSettingsController::runFlush()
{
    auto alive = aliveGuard();
    // An action's own flush does not wait for the action.
    if (!m_actionFlushing) {
        auto actionDone = waitFor(m_action.run);
        co_await actionDone;
        if (!alive)
            co_return false;
    }
    // A load still under way could otherwise store a reply from before this save over the newer
    // one.
    auto loadDone = waitFor(m_load);
    co_await loadDone;
    if (!alive)
        co_return false;
    // Nothing is sent before a first reply is known. If loading fails again, the edits stay in
    // m_pending.
    if (!m_reply) {
        auto loading = load();
        co_await loading;
        if (!alive || !m_reply)
            co_return false;
    }
    m_saving = true;
    m_error = nullptr;
    publishSync();
    // Edits made during a request collect in m_pending and go out in the next round, so the loop
    // ends only when none came in or a request failed.
    while (true) {
        if (m_pending.empty()) {
            m_saving = false;
            publishSync();
            co_return true;
        }
        // Moved rather than cleared, so a failed request can restore the values and
        // hasPendingEdits stays true while they are sent.
        m_inFlight = std::exchange(m_pending, Json::object());
        try {
            auto sending = send(m_inFlight);
            PresentationSettingsResponse reply = co_await sending;
            if (!alive)
                co_return false;
            m_reply = reply;
            m_inFlight = Json::object();
            // Normally the presentation already shows what was sent. After a fallback the
            // service's values differ, so they are applied, with unsent edits still on top.
            if (reply.backgroundImageFellBack()) {
                ++m_fallbackCount;
                apply(overlaid(overlaid(snapshot(), reply.settings()), m_pending),
                      reply.resolved());
            }
            publishSync();
        } catch (...) {
            const std::exception_ptr failure = std::current_exception();
            if (!alive)
                co_return false;
            const QList<Json> errors = presentationValidationErrors(failure);
            // Refused values would be refused again, so they are rolled back and the loop goes on
            // with the edits made since.
            if (!errors.isEmpty()) {
                rollBack(errors);
                publishSync();
                continue;
            }
            // Any other failure puts the values back beneath newer edits: {a:1, b:2} in flight and
            // {a:3} pending become {a:3, b:2}. They go out with the next flush.
            m_pending = overlaid(std::exchange(m_inFlight, Json::object()), m_pending);
            m_error = failure;
            m_saving = false;
            publishSync();
            co_return false;
        }
    }
}

// Works on its own copy of the body, so taking the ratio out leaves m_inFlight complete for a
// rollback or another attempt.
QCoro::Task<PresentationSettingsResponse> PresentationSettingsController::send(Json body)
{
    auto alive = aliveGuard();
    const auto repository = ref().read(presentationSettingsRepositoryProvider);
    // With the venue known, the ratio goes straight there and the set list request does not have
    // to be refused first.
    if (m_venueId && body.contains("aspect_ratio")) {
        const QString ratio = QString::fromStdString(body["aspect_ratio"].get<std::string>());
        body.erase("aspect_ratio");
        auto toVenue = repository->saveVenueAspectRatio(*m_venueId, ratio);
        co_await toVenue;
    }
    while (true) {
        // Declared outside the try block because co_await is not allowed in a catch handler; the
        // venue request follows after it.
        std::optional<qint64> venueId;
        try {
            // When the ratio was the only value, nothing is left to patch, and a plain read
            // supplies the reply.
            if (body.empty()) {
                auto reading = repository->get(m_setlistId);
                co_return co_await reading;
            }
            auto patching = repository->patch(m_setlistId, body);
            co_return co_await patching;
        } catch (...) {
            // The aspect ratio belongs to the set list's venue: it goes there, the rest again.
            const std::exception_ptr failure = std::current_exception();
            for (const Json &error : presentationValidationErrors(failure)) {
                if (error.value("type", "") == "aspect_ratio_belongs_to_venue" &&
                    error.contains("venue_id") && error["venue_id"].is_number_integer()) {
                    venueId = error["venue_id"].get<qint64>();
                    break;
                }
            }
            // The ratio is removed before the next round, so a second refusal of this kind finds
            // none and is thrown on. That limits the loop to one repeat.
            if (!venueId || !hasNonNull(body, "aspect_ratio") || !alive)
                std::rethrow_exception(failure);
        }
        // Remembered, so the next ratio takes the direct way at the top.
        m_venueId = venueId;
        const QString ratio = QString::fromStdString(body["aspect_ratio"].get<std::string>());
        body.erase("aspect_ratio");
        auto toVenue = repository->saveVenueAspectRatio(*venueId, ratio);
        co_await toVenue;
    }
}

void PresentationSettingsController::rollBack(const QList<Json> &errors)
{
    // The rejected values go back to the service's; edits made meanwhile stay.
    const Json &saved = m_reply ? m_reply->settings() : Json::object();
    Json settings = snapshot();
    // Every value of the batch goes back, not just those named in the errors; a key the service
    // does not have is set to null.
    for (const auto &[key, value] : m_inFlight.items())
        settings[key] = saved.contains(key) ? saved[key] : Json();
    settings = overlaid(std::move(settings), m_pending);
    m_inFlight = Json::object();
    // A throw from here would leave runFlush while m_saving is still true, so it is only logged.
    try {
        apply(settings, m_reply ? m_reply->resolved() : Json::object());
    } catch (...) {
        qCWarning(presentationSettingsLog) << "A rejected setting could not be rolled back";
    }
    bool imageRefused = false;
    for (const Json &error : errors) {
        const std::string type = error.value("type", "");
        // The service does not know the chosen template, so the cached list offering it is
        // dropped.
        if (type == "unknown_template")
            ref().container().invalidate(presentationBackgroundTemplatesProvider);
        else if (type == "uploaded_image_not_found" || type == "uploaded_image_not_allowed")
            imageRefused = true;
    }
    // Several image errors in one answer count as a single fallback. The image list is reloaded
    // only when the organisation is known from a loaded detail.
    if (imageRefused) {
        ++m_fallbackCount;
        if (const auto organizationId = setlistOrganizationId())
            ref().container().invalidate(organizationBackgroundImagesProvider(*organizationId));
    }
}

// runAction has flushed earlier edits by the time this request is sent, so only edits made during
// it are laid over the reply.
QCoro::Task<bool> PresentationSettingsController::reset()
{
    auto action = [this]() -> QCoro::Task<void> {
        auto alive = aliveGuard();
        const auto repository = ref().read(presentationSettingsRepositoryProvider);
        auto resetting = repository->reset(m_setlistId);
        PresentationSettingsResponse reply = co_await resetting;
        if (!alive)
            co_return;
        m_reply = reply;
        m_migratedLocalSettings.reset();
        apply(overlaid(reply.settings(), m_pending), reply.resolved());
    };
    auto running = runAction(std::move(action));
    co_return co_await running;
}

QCoro::Task<bool> PresentationSettingsController::saveOrganization(qint64 organizationId)
{
    auto action = [this, organizationId]() -> QCoro::Task<void> {
        // Caught in runAction, which turns it into m_error and a false result.
        if (!m_reply)
            throw std::runtime_error("The presentation settings are not loaded");
        const auto repository = ref().read(presentationSettingsRepositoryProvider);
        // The service's settings form the base, so keys missing from the local snapshot are still
        // included.
        auto saving =
            repository->saveOrganization(organizationId, overlaid(m_reply->settings(), snapshot()));
        co_await saving;
    };
    auto running = runAction(std::move(action));
    co_return co_await running;
}

// Flushes, then runs the action, and returns true only if both succeeded. In edit mode, or while
// another action runs, it returns false at once and leaves m_error alone.
QCoro::Task<bool>
PresentationSettingsController::runAction(std::function<QCoro::Task<void>()> action)
{
    auto alive = aliveGuard();
    if (m_presentation->state().isEditMode() || (m_action.run && !m_action.run->finished()))
        co_return false;
    // Marked at once, so a second action is refused while this one flushes.
    m_action = {std::make_shared<SharedRun>(), std::make_shared<bool>(false)};
    const SharedFlag current = m_action;
    current.run->start(
        [this, alive, action, current]() -> QCoro::Task<void> {
            // Tells runFlush not to wait for m_action; the action and its own flush would
            // otherwise wait for each other for ever.
            m_actionFlushing = true;
            auto flushing = flush();
            const bool flushed = co_await flushing;
            if (alive)
                m_actionFlushing = false;
            // The action is not started on top of unsaved edits; runFlush has already published
            // the reason.
            if (!flushed || !alive || m_action.run != current.run)
                co_return;
            // Set again because the flush cleared it when it finished.
            m_saving = true;
            publishSync();
            try {
                auto acting = action();
                co_await acting;
                if (!alive)
                    co_return;
                m_error = nullptr;
                *current.result = true;
            } catch (...) {
                if (!alive)
                    co_return;
                m_error = std::current_exception();
            }
            m_saving = false;
            publishSync();
        },
        {});
    auto waiting = waitFor(current.run);
    co_await waiting;
    co_return *current.result;
}

// Waits for action, flush and load in that order, since a read made during a save could return the
// values from before it.
QCoro::Task<void> PresentationSettingsController::refreshRemote()
{
    auto alive = aliveGuard();
    auto actionDone = waitFor(m_action.run);
    co_await actionDone;
    if (!alive)
        co_return;
    auto flushDone = waitFor(m_flush.run);
    co_await flushDone;
    if (!alive)
        co_return;
    auto loading = load();
    co_await loading;
}

void PresentationSettingsController::retry()
{
    // Once loaded, what can be repeated is a save; before that it is the load itself.
    if (state().loaded) {
        auto flushing = flush();
        Q_UNUSED(flushing);
    } else {
        auto loading = load();
        Q_UNUSED(loading);
    }
}

void PresentationSettingsController::apply(const Json &settings, const Json &resolved)
{
    m_presentation->applyServerSettings(settings, resolved);
}

Json PresentationSettingsController::snapshot() const
{
    return presentationSettingsSnapshot(m_presentation->state());
}

// Returns none both for a set list without an organisation and while no detail is loaded; like
// refreshVenueId, it starts no request.
std::optional<qint64> PresentationSettingsController::setlistOrganizationId() const
{
    auto &container = const_cast<PresentationSettingsController *>(this)->ref().container();
    const auto &detail = setlistDetailApiProvider(m_setlistId);
    if (!container.exists(detail))
        return std::nullopt;
    const auto &value = container.read(detail);
    return value.hasValue() ? value.value().organizationId() : std::nullopt;
}

void PresentationSettingsController::refreshVenueId()
{
    // Only a detail already loaded: reading it here must not start a request.
    auto &container = ref().container();
    const auto &detail = setlistDetailApiProvider(m_setlistId);
    if (!container.exists(detail))
        return;
    const auto &value = container.read(detail);
    // Without a loaded value, a venue id learned from a refused request in send is kept.
    if (value.hasValue())
        m_venueId = value.value().venueId();
}

// Has to be called after any change to the fields it reads. Values being sent still count as
// pending edits until the service confirms them.
void PresentationSettingsController::publishSync()
{
    setState({.loaded = bool(m_reply),
              .isSaving = m_saving,
              .hasPendingEdits = !m_pending.empty() || !m_inFlight.empty(),
              .source = m_reply ? std::optional(m_reply->source()) : std::nullopt,
              .error = m_error,
              .backgroundFallbackCount = m_fallbackCount});
}

const NotifierFamily<qint64, PresentationSettingsController>
    presentationSettingsControllerProvider =
        makeNotifierFamily<qint64, PresentationSettingsController>(
            u"presentationSettingsControllerProvider"_s);

} // namespace melodeck
