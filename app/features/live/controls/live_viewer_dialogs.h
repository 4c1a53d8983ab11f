#pragma once

#include "registry/provider.h"

#include <QCoroTask>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <functional>

namespace melodeck {

class ProviderContainer;

// How the live layer opens its dialogs (the exit and conflict questions, the song list, the
// request form and review, the song picker) and waits for the value each closes with: on the
// root navigator; tests answer them instead.
using LiveViewerDialogOpener =
    std::function<QCoro::Task<QVariant>(ProviderContainer &, QUrl, QVariantMap)>;
extern const Provider<LiveViewerDialogOpener> liveViewerDialogOpenerProvider;

} // namespace melodeck
