#pragma once

#include <QLoggingCategory>

// The recordings' log channel.
Q_DECLARE_LOGGING_CATEGORY(lcRecording)
