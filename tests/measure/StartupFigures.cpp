// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartupFigures.h"

#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace startup {

namespace {

// Wall-clock seconds as a double, comparable with $MEASURE_START, which is also realtime.
double realtimeSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// VmRSS in kB, from strtol, which skips the spaces after the tag. Returns -1 when the file can't
// be opened or has no such line.
long residentKilobytes()
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kilobytes = -1;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmRSS:", 6) == 0)
            kilobytes = std::strtol(line + 6, nullptr, 10);
    }
    std::fclose(status);
    return kilobytes;
}

// Distinct mapped files named *.so or *.so.N. Plain C: the bare X window
// links no C++ library for it.
int mappedLibraries(const char *leaveOut)
{
    std::FILE *maps = std::fopen("/proc/self/maps", "r");
    if (!maps)
        return -1;
    constexpr int most = 1024;
    // Static, so the 256 KiB table is not on the stack. Each call refills it from index 0.
    static char names[most][256];
    int count = 0;
    char line[4096];
    // Counting stops at 1024 distinct names.
    while (std::fgets(line, sizeof line, maps) && count < most) {
        // Mappings without a path, such as anonymous ones, have no '/' and are skipped.
        char *path = std::strchr(line, '/');
        if (!path)
            continue;
        path[std::strcspn(path, "\n")] = 0;
        const char *suffix = std::strstr(path, ".so");
        // Accepts ".so" only at the end of the path or before a '.': "libc.so.6" counts, while a
        // path whose only ".so" is followed by another letter does not.
        while (suffix && suffix[3] != 0 && suffix[3] != '.')
            suffix = std::strstr(suffix + 3, ".so");
        if (!suffix || (leaveOut && std::strstr(path, leaveOut)))
            continue;
        bool seen = false;
        for (int i = 0; i < count && !seen; ++i)
            seen = std::strncmp(names[i], path, sizeof names[i] - 1) == 0;
        if (!seen)
            std::snprintf(names[count++], sizeof names[0], "%s", path);
    }
    std::fclose(maps);
    return count;
}

// With MEASURE_MEMORY_MAP set, a copy of /proc/self/smaps there: where the
// resident memory lies, mapping by mapping.
void keepMemoryMap()
{
    // Does nothing when the variable is unset. When either file fails to open, nothing is copied.
    const char *path = std::getenv("MEASURE_MEMORY_MAP");
    if (!path)
        return;
    std::FILE *from = std::fopen("/proc/self/smaps", "r");
    std::FILE *to = std::fopen(path, "w");
    char block[4096];
    std::size_t read = 0;
    while (from && to && (read = std::fread(block, 1, sizeof block, from)) > 0)
        std::fwrite(block, 1, read, to);
    if (from)
        std::fclose(from);
    if (to)
        std::fclose(to);
}

} // namespace

// Writes to stderr when $MEASURE_REPORT is unset, and prints painted_ms as -1 without
// $MEASURE_START. CPU time is user plus system, page faults are minor plus major, and the memory
// map is copied after the line is written.
void report(const char *leaveOut)
{
    const double now = realtimeSeconds();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The microsecond parts may add up to more than a second; dividing the sum still gives the
    // right total.
    const double cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    const char *start = std::getenv("MEASURE_START");
    const char *path = std::getenv("MEASURE_REPORT");
    std::FILE *out = path ? std::fopen(path, "a") : stderr;
    if (!out)
        return;
    std::fprintf(out, "%.2f %.2f %ld %d %ld\n", start ? 1000 * (now - std::atof(start)) : -1.0, 1000 * cpu,
                 residentKilobytes(), mappedLibraries(leaveOut), usage.ru_minflt + usage.ru_majflt);
    if (out != stderr)
        std::fclose(out);
    keepMemoryMap();
}

} // namespace startup
