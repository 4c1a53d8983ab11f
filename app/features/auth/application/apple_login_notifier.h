#pragma once

#include "registry/notifier.h"
#include "registry/provider.h"

#include <QString>

#include <optional>

namespace melodeck {

struct AppleLoginState
{
    bool isLoading = false;
    std::optional<QString> errorMessage;

    friend bool operator==(const AppleLoginState &, const AppleLoginState &) = default;
};

// Apple sign-in is not offered on this platform: the holder stays idle, and the login
// screen combines its loading flag with Google's.
class AppleLoginNotifier : public Notifier<AppleLoginState>
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
public:
    explicit AppleLoginNotifier(Ref &ref) : Notifier<AppleLoginState>(ref, AppleLoginState{}) {}
    bool isLoading() const { return state().isLoading; }
};

extern const NotifierProvider<AppleLoginNotifier> appleLoginProvider;

} // namespace melodeck
