#pragma once

#include <QLoggingCategory>

namespace melodeck {

// "presentation.media": uploads, slideshows and library diagnostics.
Q_DECLARE_LOGGING_CATEGORY(presentationMediaLog)
// "presentation.settings": the settings synchronisation and its realtime refresh.
Q_DECLARE_LOGGING_CATEGORY(presentationSettingsLog)

} // namespace melodeck
