#pragma once

namespace melodeck {

// Chooses the multimedia back end before the first player or microphone opens. On Linux it is
// FFmpeg with PulseAudio, which needs no GStreamer plugins; QT_MEDIA_BACKEND, when set, wins.
// FFmpeg's own log is quiet unless asked for (library_logs.h). Elsewhere Qt's own choice
// stays. Only the first call does anything.
void selectMediaBackend();

} // namespace melodeck
