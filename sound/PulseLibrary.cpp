// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PulseLibrary.h"

#include <QCoreApplication>
#include <QDebug>
#include <QString>

#include <dlfcn.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace pelorin {

namespace {

// Resolves each function named in PELORIN_PULSE_FUNCTIONS under its "pa_" name, and gives nullptr,
// closing the handle again, unless every one is found, so a caller never gets a partly filled
// table.
std::unique_ptr<PulseLibrary> open(const char *fileName)
{
    void *handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    auto library = std::make_unique<PulseLibrary>();
    bool complete = true;
#define PELORIN_PULSE_FIND(name)                                                                                \
    library->name = reinterpret_cast<decltype(library->name)>(dlsym(handle, "pa_" #name));                  \
    complete = complete && library->name;
    PELORIN_PULSE_FUNCTIONS(PELORIN_PULSE_FIND)
#undef PELORIN_PULSE_FIND
    if (!complete) {
        dlclose(handle);
        return nullptr;
    }
    return library;
}

} // namespace

const PulseLibrary *PulseLibrary::load(const char *fileName)
{
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<PulseLibrary>> loaded;
    const std::lock_guard lock(mutex);
    // The entry is made only on the first request for a file name: a failed load stays stored as
    // null, so it is neither tried nor warned about again, and the mutex keeps this to once per
    // name across threads.
    const auto [place, first] = loaded.try_emplace(fileName);
    if (first) {
        place->second = open(fileName);
        if (!place->second) {
            qWarning().noquote() << QCoreApplication::translate(
                "pelorin::SoundOutput", "没有声音：找不到声音库 %1。装上它（Debian 软件包 libpulse0）再启动游戏，就有声音了。")
                                        .arg(QString::fromLocal8Bit(fileName));
        }
    }
    // Entries are never removed, so the pointer stays valid for the rest of the program.
    return place->second.get();
}

} // namespace pelorin
