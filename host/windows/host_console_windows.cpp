/*
 * Attaches the process to its parent's console, or opens a new console if that fails and a
 * debugger is present.
 */
#include "host_console.h"

#include <windows.h>

#include <cstdio>
#include <io.h>
#include <iostream>

namespace melodeck::host {

namespace {

void openDebugConsole()
{
    if (!AllocConsole())
        return;
    FILE *stream = nullptr;
    if (freopen_s(&stream, "CONOUT$", "w", stdout) != 0)
        _dup2(_fileno(stdout), 1);
    // stdout is redirected first, because this fallback makes descriptor 2 a copy of stdout's.
    if (freopen_s(&stream, "CONOUT$", "w", stderr) != 0)
        _dup2(_fileno(stdout), 2);
    std::ios::sync_with_stdio(true);
}

} // namespace

void attachConsole()
{
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent())
        openDebugConsole();
}

} // namespace melodeck::host
