#include "features/presentation_media/presentation_media_log.h"

namespace melodeck {

Q_LOGGING_CATEGORY(presentationMediaLog, "presentation.media")
Q_LOGGING_CATEGORY(presentationSettingsLog, "presentation.settings")

} // namespace melodeck
