#pragma once

namespace melodeck::host {

// Windows: shares the console of the process that started the program, or opens one of its
// own while a debugger is attached, and points standard output and error at it. Elsewhere the
// program keeps the streams it was given.
void attachConsole();

} // namespace melodeck::host
