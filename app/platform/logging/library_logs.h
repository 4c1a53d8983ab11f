#pragma once

namespace melodeck {

// Debug lines written without a category of their own (Qt's FFmpeg back end lists its codecs
// so) stay quiet unless QT_LOGGING_RULES asks for them with "default.debug=true", as every
// category of the program does with its own name.
void quietUncategorizedDebugLines();

// FFmpeg's own log, which writes a warning for nearly every short MP3 it plays, stays quiet
// unless QT_LOGGING_RULES holds "melodeck.audio.ffmpeg.debug=true". It needs FFmpeg loaded;
// without it, or on another back end, it does nothing.
void quietFfmpegLog();

} // namespace melodeck
