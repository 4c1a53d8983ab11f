#pragma once

#include "registry/provider.h"

#include <QCoroTask>

#include <functional>

namespace melodeck {

// Work the root view starts after the first frame and on returning to the
// foreground, reached through providers so tests can replace it.
using ChordCatalogRefresh = std::function<QCoro::Task<>()>;
using AppUpdateCheck = std::function<QCoro::Task<>(bool force)>;

extern const Provider<ChordCatalogRefresh> chordCatalogRefreshProvider;
// The app updates fill it with their state holder's check; by default it completes at once.
extern const Provider<AppUpdateCheck> appUpdateCheckProvider;

} // namespace melodeck
