// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>

namespace pelorin {

// The functions of the PulseAudio client library the sound output calls.
// The program does not link the library: it and the eleven libraries it
// brings (decoders the game never uses among them) are loaded by the sound
// thread when the first sound is prepared, not at start-up.
#define PELORIN_PULSE_FUNCTIONS(F)                                                                            \
    F(mainloop_new) F(mainloop_get_api) F(mainloop_free) F(mainloop_iterate) F(context_new) F(context_connect)   \
    F(context_get_state) F(context_disconnect) F(context_unref) F(context_rttime_new) F(stream_new)             \
    F(stream_connect_playback) F(stream_get_state) F(stream_write) F(stream_drain) F(stream_disconnect)         \
    F(stream_unref) F(operation_cancel) F(operation_unref) F(rtclock_now) F(usec_to_bytes)                      \
    F(sample_spec_equal)

struct PulseLibrary {
#define PELORIN_PULSE_MEMBER(name) decltype(&::pa_##name) name = nullptr;
    PELORIN_PULSE_FUNCTIONS(PELORIN_PULSE_MEMBER)
#undef PELORIN_PULSE_MEMBER

    // The library of that file name, loaded on the first call and kept for
    // the program's life; nullptr when it or one of its functions is
    // missing, which is said once as a warning.
    static const PulseLibrary *load(const char *fileName = "libpulse.so.0");
};

} // namespace pelorin
