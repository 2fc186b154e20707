#pragma once

// A Windows program of the GUI subsystem starts without a console: what it prints goes
// nowhere. attachParentConsole() connects standard output and standard error to the
// console of the program that started it (a command prompt), unless they already lead
// somewhere (a pipe or a file). Elsewhere it does nothing.
#ifdef _WIN32
void attachParentConsole();
#else
inline void attachParentConsole() {}
#endif
