#pragma once

#include "microphone/microphone_permission.h"

#include <QString>

#include <optional>
#include <stdexcept>

namespace melodeck::test {

// The system's microphone permission as a test sets it; it counts the requests and the
// openings of the settings page.
class FakeMicrophonePermission final : public MicrophonePermission
{
public:
    bool granted = true;
    bool opensSettings = false;
    std::optional<QString> requestFailure;
    int requests = 0;
    int settingsOpenings = 0;

    QCoro::Task<bool> isGranted() override { co_return granted; }
    QCoro::Task<bool> request() override
    {
        ++requests;
        if (requestFailure)
            throw std::runtime_error(requestFailure->toStdString());
        co_return granted;
    }
    QCoro::Task<bool> openSystemSettings() override
    {
        ++settingsOpenings;
        co_return opensSettings;
    }
};

} // namespace melodeck::test
