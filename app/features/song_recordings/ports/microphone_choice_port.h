#pragma once

#include "registry/notifier.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace melodeck {

// The microphone the user chose, as the account settings keep it per account and device.
struct MicrophoneChoice
{
    // Absent or blank: the system's default input.
    std::optional<QString> selectedMicrophoneInputDeviceId;
    std::optional<QString> selectedMicrophoneInputDeviceLabel;

    bool operator==(const MicrophoneChoice &) const = default;
};

// The account settings own the choice and override microphoneChoiceProvider with a holder that
// follows them. Until they do, the choice is the system's default input and choosing changes
// nothing.
class MicrophoneChoiceNotifier : public Notifier<MicrophoneChoice>
{
    Q_OBJECT
public:
    explicit MicrophoneChoiceNotifier(Ref &ref);
    // No id: the system's default input. An id without a label keeps the id as its label.
    // Completes when the choice is stored.
    virtual QCoro::Task<> setMicrophoneInputDevice(std::optional<QString> id,
                                                   std::optional<QString> label);

protected:
    MicrophoneChoiceNotifier(Ref &ref, MicrophoneChoice choice)
        : Notifier<MicrophoneChoice>(ref, std::move(choice))
    {
    }
    void follow(MicrophoneChoice choice) { setState(std::move(choice)); }
};

extern const NotifierProvider<MicrophoneChoiceNotifier> microphoneChoiceProvider;

} // namespace melodeck
