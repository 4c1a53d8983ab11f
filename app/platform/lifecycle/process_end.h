#pragma once

#include <cstdio>
#include <cstdlib>

namespace melodeck {

// Ends the process once everything of the program's own is gone (the application object
// included). On Linux, Qt Multimedia's PulseAudio engine leaves its server from an exit
// handler without taking its main loop's lock, while the loop's thread may still be answering
// the server about a stream that just closed: now and then that aborts the process. No exit
// handler holds anything of ours, so there they are skipped. Header only, so the host program
// ends this way without linking this library.
[[noreturn]] inline void endProcess(int code)
{
    std::fflush(nullptr);
#ifdef __linux__
    std::_Exit(code);
#else
    std::exit(code);
#endif
}

} // namespace melodeck
