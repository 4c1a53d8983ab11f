#pragma once

#include <QCoroTask>

namespace melodeck {

// Whether the system lets this program use a microphone, and the system's page that changes it.
class MicrophonePermission
{
public:
    virtual ~MicrophonePermission() = default;
    // Without asking the user.
    virtual QCoro::Task<bool> isGranted() = 0;
    // Asking the user where the system can.
    virtual QCoro::Task<bool> request() = 0;
    // Opens the system's microphone settings; false when the platform has no such page.
    virtual QCoro::Task<bool> openSystemSettings() = 0;
};

// Systems that do not gate microphones per program (Linux): always granted, no settings page.
class GrantedMicrophonePermission final : public MicrophonePermission
{
public:
    QCoro::Task<bool> isGranted() override;
    QCoro::Task<bool> request() override;
    QCoro::Task<bool> openSystemSettings() override;
};

} // namespace melodeck
