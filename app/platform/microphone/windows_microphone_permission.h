#pragma once

#include "microphone/microphone_permission.h"

#include <memory>

namespace melodeck {

class UrlOpener;

// The microphone privacy switches of Windows for desktop programs: the device's, the user's and
// the one for desktop programs, each "Allow" unless set to "Deny". Desktop programs cannot be
// prompted, so asking answers the same as looking.
class WindowsMicrophonePermission final : public MicrophonePermission
{
public:
    explicit WindowsMicrophonePermission(std::shared_ptr<UrlOpener> urlOpener);

    QCoro::Task<bool> isGranted() override;
    QCoro::Task<bool> request() override;
    // The "Microphone" page of the privacy settings.
    QCoro::Task<bool> openSystemSettings() override;

private:
    std::shared_ptr<UrlOpener> m_urlOpener;
};

} // namespace melodeck
