#include "app/parent_console.h"

#include <cstdio>
#include <windows.h>

namespace {
// True when the handle leads to a pipe, a file or a console, as given by the starter.
bool leadsSomewhere(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}
} // namespace

void attachParentConsole() {
    const bool outGiven = leadsSomewhere(STD_OUTPUT_HANDLE);
    const bool errGiven = leadsSomewhere(STD_ERROR_HANDLE);
    // Attached even when both streams lead elsewhere: Ctrl+C and closing that console
    // then reach the program (quit_on_signal_win), as they reach a console program.
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return; // started from Explorer or a shortcut: there is no console
    // The C library's streams were set up before the console was there: open them anew
    // on it, each only where the starter gave nothing.
    if (!outGiven && std::freopen("CONOUT$", "w", stdout))
        std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    if (!errGiven && std::freopen("CONOUT$", "w", stderr))
        std::setvbuf(stderr, nullptr, _IONBF, 0);
}
