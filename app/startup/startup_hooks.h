#pragma once

#include "registry/provider.h"

#include <QCoroTask>

#include <functional>

namespace melodeck {

// Work the root view starts after the first frame and on returning to the
// foreground, reached through providers so tests can replace it.
using ChordCatalogRefresh = std::function<QCoro::Task<>()>;
using AppUpdateCheck = std::function<QCoro::Task<>(bool force)>;
// Compiles, ahead of use, the QML of screens whose first opening would otherwise wait for it.
using ScreenPreparation = std::function<void()>;

extern const Provider<ChordCatalogRefresh> chordCatalogRefreshProvider;
// The app updates fill it with their state holder's check; by default it completes at once.
extern const Provider<AppUpdateCheck> appUpdateCheckProvider;
// The runtime fills it with the presentation's control screen on its engine; by default nothing.
extern const Provider<ScreenPreparation> screenPreparationProvider;

} // namespace melodeck
