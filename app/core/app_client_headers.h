#pragma once

#include "core/app_version_info.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QMap>
#include <QString>

#include <functional>

namespace melodeck {

// Header name to value.
using ClientHeaders = QMap<QString, QString>;

// `app-platform` "WINDOWS", `app-version` and, when the build is a whole number of 0 or
// more, `app-build`; the empty map when the version is not one to four groups of digits.
ClientHeaders buildAppClientHeaders(const AppVersionInfo &info);

// The client headers of this installation; waits at most 3 s for the version and never
// fails (every failure gives the empty map).
extern const FutureProvider<ClientHeaders> appClientHeadersProvider;

// Where the client headers come from; never fails.
using ClientHeadersSource = std::function<QCoro::Task<ClientHeaders>()>;

// The headers of `container`'s appClientHeadersProvider, the empty map once the registry
// is gone (the last request of a replaced client can outlive it).
ClientHeadersSource clientHeadersSource(ProviderContainer &container);

} // namespace melodeck
