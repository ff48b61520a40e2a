// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The figures of a program's start, taken by the program itself once its
// first window is painted, for scripts/measure-startup.
namespace startup {

// Writes one line to the file named by $MEASURE_REPORT:
//   painted_ms cpu_ms rss_kB libraries page_faults
// painted_ms counts from $MEASURE_START (seconds since the epoch, with
// microseconds, as bash's EPOCHREALTIME gives it just before the exec).
// Libraries are the shared objects mapped now, leaving out the one whose
// file name contains `leaveOut` (the measuring module itself), if given.
void report(const char *leaveOut);

} // namespace startup
