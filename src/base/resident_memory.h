#pragma once
// The resident memory of this process, for the start-up probe and the benchmarks.
#include <QtGlobal>

// Resident memory in KiB, from /proc/self/status (0 where there is none).
qint64 residentKiB();
