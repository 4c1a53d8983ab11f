#pragma once

#include "registry/provider.h"
#include "registry/subscription.h"

#include <functional>

namespace melodeck {

class ProviderContainer;

// Calls `onLoss` when access to the set list is lost from now on, while the subscription
// lives. The organisations' notices come through the cockpit; the default hears nothing.
using PresentationAccessLossListener =
    std::function<Subscription(ProviderContainer &, qint64 setlistId, std::function<void()>)>;

extern const Provider<PresentationAccessLossListener> presentationAccessLossPortProvider;

} // namespace melodeck
