/*
 * Defines the feature's two logging categories, with debug messages off by default.
 */
#include "features/presentation_media/presentation_media_log.h"

namespace melodeck {

Q_LOGGING_CATEGORY(presentationMediaLog, "presentation.media", QtInfoMsg)
Q_LOGGING_CATEGORY(presentationSettingsLog, "presentation.settings", QtInfoMsg)

} // namespace melodeck
