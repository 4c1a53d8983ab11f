#pragma once

#include <QStringList>
#include <QtGlobal>

#if defined(MELODECK_APP_LIBRARY)
#define MELODECK_APP_EXPORT Q_DECL_EXPORT
#else
#define MELODECK_APP_EXPORT Q_DECL_IMPORT
#endif

namespace melodeck {

// The application image's entry. The host has created the QGuiApplication and
// passes its command line without the program name. Returns 0 when a window is
// up and the host should run the event loop; otherwise the exit code.
MELODECK_APP_EXPORT int appMain(const QStringList &arguments);

} // namespace melodeck
