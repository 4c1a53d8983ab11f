/*
 * Defines the log category, whose default threshold leaves debug messages out.
 */
#include "features/song_recordings/recording_log.h"

Q_LOGGING_CATEGORY(lcRecording, "melodeck.recording", QtInfoMsg)
