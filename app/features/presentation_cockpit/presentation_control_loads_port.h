#pragma once

#include "registry/provider.h"

#include <QCoroTask>

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;

// What the control screen asks of the presentation's media and settings work when it opens:
// load the set list's presentation settings, and (for an organisation's set list) load its
// saved slideshow with a refresh. Until that work lands both do nothing.
struct PresentationControlLoads
{
    std::function<QCoro::Task<>(ProviderContainer &, qint64 setlistId)> loadSettings;
    std::function<QCoro::Task<>(ProviderContainer &, qint64 setlistId, bool refresh)> loadSlideshow;
};

extern const Provider<PresentationControlLoads> presentationControlLoadsPortProvider;

} // namespace melodeck
