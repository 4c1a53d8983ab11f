#pragma once

#include "registry/provider.h"
#include "registry/provider_container.h"

#include <QUrl>

#include <functional>

namespace melodeck {

// The signed-in main screen. Until the application shell provides its own by overriding
// this, a placeholder shows the signed-in user and a sign-out button.
extern const Provider<QUrl> mainScreenUrlProvider;

// Work the start screen queues when it starts, before its decision (the application shell
// connects its incoming links here). Does nothing until overridden.
using StartScreenHook = std::function<void(ProviderContainer &)>;
extern const Provider<StartScreenHook> startScreenHookProvider;

// Removes the start-up splash screen; the root view provides it by overriding this.
using SplashRemover = std::function<void()>;
extern const Provider<SplashRemover> splashRemoverProvider;

} // namespace melodeck
