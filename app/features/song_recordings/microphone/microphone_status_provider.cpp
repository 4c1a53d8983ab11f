/*
 * Computes the microphone status behind a provider and offers the calls that ask for permission,
 * refresh the status or open the system settings. A computation reads the stored choice, checks
 * permission without asking the user and lists inputs only when it is granted. The request call
 * may prompt, and it hands over its result by invalidating the provider, so the status itself is
 * built in one place only. Checks and listings run under a time limit, where an empty optional
 * stands for no answer in time.
 */
#include "features/song_recordings/microphone/microphone_status_provider.h"

#include "core/with_timeout.h"
#include "features/song_recordings/ports/microphone_choice_port.h"
#include "platform_providers.h"
#include "registry/provider_container.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

namespace {

// The check and the listing each get this limit in turn, so a status can take about 6 s.
constexpr Milliseconds kStatusLimit = 3s;
constexpr Milliseconds kRequestLimit = 8s;

// Each keeps its recorder until its own call ends, even when the caller stopped waiting.
QCoro::Task<bool> permittedBy(std::shared_ptr<MicrophoneRecorder> recorder, bool askUser)
{
    // The shared pointer is a by-value parameter, so it lives in this coroutine's frame. After a
    // time-out the abandoned call still has a recorder to finish on.
    auto asked = recorder->hasPermission(askUser);
    co_return co_await asked;
}

QCoro::Task<QList<AudioInputInfo>> inputsOf(std::shared_ptr<MicrophoneRecorder> recorder)
{
    auto listed = recorder->listInputDevices();
    co_return co_await listed;
}

QCoro::Task<bool> requestedFrom(std::shared_ptr<MicrophonePermission> permission)
{
    auto requested = permission->request();
    co_return co_await requested;
}

// Blank text becomes absent, but other text is returned untrimmed: "  " gives nothing, while " usb
// " keeps its spaces and can still match a device id exactly.
std::optional<QString> nonBlank(const std::optional<QString> &text)
{
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text;
}

QCoro::Task<MicrophonePermissionStatus> computeStatus(Ref &ref)
{
    // Watching, not just reading, is what makes a changed choice compute the status again.
    const MicrophoneChoice choice = ref.watch(microphoneChoiceProvider);
    Clock &clock = ref.clock();
    std::shared_ptr<MicrophoneRecorder> recorder = ref.read(microphoneRecorderFactoryProvider)();

    MicrophonePermissionStatus status;
    status.selectedDeviceId = nonBlank(choice.selectedMicrophoneInputDeviceId);
    status.selectedDeviceLabel = nonBlank(choice.selectedMicrophoneInputDeviceLabel);
    // Three outcomes: true, false, or empty when the check threw or timed out. Only the empty one
    // gives `restricted`.
    std::optional<bool> granted;
    try {
        auto check = permittedBy(recorder, false);
        auto checked = withTimeout(clock, kStatusLimit, std::move(check));
        granted = co_await checked;
    } catch (const std::exception &) {
    }
    if (!granted) {
        status.state = MicrophonePermissionState::restricted;
        status.inputDevicesFailed = true;
        co_return status;
    }
    if (*granted) {
        try {
            auto listing = inputsOf(recorder);
            auto listed = withTimeout(clock, kStatusLimit, std::move(listing));
            const std::optional<QList<AudioInputInfo>> inputs = co_await listed;
            if (inputs) {
                for (const AudioInputInfo &input : *inputs)
                    status.inputDevices.append({input.id, input.label});
            } else {
                // A listing that times out or throws is marked as failed but leaves the state
                // `enabled`, so recording permission and a missing device list stay separate
                // facts.
                status.inputDevicesFailed = true;
            }
        } catch (const std::exception &) {
            status.inputDevicesFailed = true;
        }
    }
    // A plain false does not tell a refusal from a question never asked, so it is reported as
    // `notDetermined`.
    status.state =
        *granted ? MicrophonePermissionState::enabled : MicrophonePermissionState::notDetermined;
    co_return status;
}

} // namespace

const FutureProvider<MicrophonePermissionStatus> microphonePermissionStatusProvider =
    makeFutureProvider<MicrophonePermissionStatus>(u"microphonePermissionStatusProvider"_s,
                                                   &computeStatus);

QCoro::Task<bool> requestMicrophonePermission(ProviderContainer &container)
{
    // The container may be destroyed during the waits below, so the invalidation goes through this
    // pointer, which turns null in that case.
    QPointer<ProviderContainer> alive(&container);
    Clock &clock = container.clock();
    const std::shared_ptr<MicrophonePermission> permission =
        container.read(microphonePermissionProvider);
    std::shared_ptr<MicrophoneRecorder> recorder =
        container.read(microphoneRecorderFactoryProvider)();
    try {
        // Its answer, a time-out or a failure change nothing: the recorder's check decides.
        auto request = requestedFrom(permission);
        auto requested = withTimeout(clock, kRequestLimit, std::move(request));
        co_await requested;
    } catch (const std::exception &) {
    }
    std::optional<bool> granted;
    // The failure is held back instead of leaving at once, so that the recorder is let go and the
    // status invalidated before the caller sees the exception.
    std::exception_ptr failure;
    try {
        auto check = permittedBy(recorder, true);
        auto checked = withTimeout(clock, kRequestLimit, std::move(check));
        granted = co_await checked;
    } catch (...) {
        failure = std::current_exception();
    }
    // Drops this call's hold before the status is computed again with a recorder of its own. A
    // check that timed out keeps its copy until it ends.
    recorder.reset();
    if (alive)
        alive->invalidate(microphonePermissionStatusProvider);
    if (failure)
        std::rethrow_exception(failure);
    if (!granted)
        throw MicrophoneCheckTimeout("The microphone permission check did not answer within 8 s.");
    co_return *granted;
}

QCoro::Task<MicrophonePermissionStatus>
refreshMicrophonePermissionStatus(ProviderContainer &container)
{
    container.invalidate(microphonePermissionStatusProvider);
    // The future is taken after the invalidation; taken before, it could belong to the outdated
    // computation.
    auto fresh = container.notifier(microphonePermissionStatusProvider).future();
    co_return co_await fresh;
}

void refreshMicrophonePermissionAfterResume(ProviderContainer &container)
{
    container.invalidate(microphonePermissionStatusProvider);
}

QCoro::Task<bool> installLinuxRecordingDependencies()
{
    co_return false;
}

QCoro::Task<bool> openSystemMicrophoneSettings(ProviderContainer &container)
{
    // The pointer is kept in the frame for the whole wait, which has no time limit here.
    const std::shared_ptr<MicrophonePermission> permission =
        container.read(microphonePermissionProvider);
    auto opened = permission->openSystemSettings();
    co_return co_await opened;
}

} // namespace melodeck
