// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundOutput.h"

#include "PulseLibrary.h"
#include "WaveFormat.h"

#include <pulse/timeval.h>

#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace pelorin {

using Clock = std::chrono::steady_clock;

// Everything that touches the server, run by the output's thread only. The
// server's callbacks only note what happened; the thread acts on it between
// two turns of the loop, so nothing is ever torn down from inside its own
// callback.
class SoundOutput::Connection {
public:
    Connection(SoundOutput &owner, const PulseLibrary &pa, int wakeFd)
        : owner_(owner)
        , pa_(pa)
        , loop_(pa.mainloop_new())
    {
        // pa_mainloop_wakeup() is lost when it comes just before the loop
        // starts to wait; the owner's counter that stays readable until
        // read is not.
        if (loop_) {
            pa_mainloop_api *api = pa_.mainloop_get_api(loop_);
            wakeEvent_ = api->io_new(api, wakeFd, PA_IO_EVENT_INPUT, &Connection::onWake, this);
        }
    }

    ~Connection()
    {
        reset();
        if (wakeEvent_) {
            pa_mainloop_api *api = pa_.mainloop_get_api(loop_);
            api->io_free(wakeEvent_);
        }
        if (loop_)
            pa_.mainloop_free(loop_);
    }

    bool usable() const { return wakeEvent_ != nullptr; }

    // Waits for the server or for wake().
    void waitForEvents() { pa_.mainloop_iterate(loop_, 1, nullptr); }

    void connect()
    {
        if (!context_)
            startConnecting();
    }

    // A stream the server is still making cannot be taken down yet (the
    // server would keep it); it takes the latest sound once it is ready.
    void play(Request request)
    {
        if (stream_ && streamStarted_)
            dropStream();
        latest_ = std::move(request);
    }

    void stop()
    {
        if (stream_ && streamStarted_)
            dropStream();
        latest_.reset();
        streaming_.tag = 0;
    }

    // Acts on what the server did in the last turn, then moves the latest
    // request on as far as the server allows without waiting.
    void settle()
    {
        if (deadlinePassed_) {
            // The server did not answer in time: it is stopped or overloaded.
            // The connection is made anew for the next sound.
            deadlinePassed_ = false;
            reset();
            latest_.reset();
        }
        if (context_) {
            const pa_context_state_t state = pa_.context_get_state(context_);
            if (state == PA_CONTEXT_READY && !contextReady_) {
                contextReady_ = true;
                disarmDeadline();
                ++owner_.connectionsMade_;
            } else if (!PA_CONTEXT_IS_GOOD(state)) {
                // A server that went away may have been replaced: one new try
                // for the sound waiting. A server that cannot be reached at
                // all is not tried again until the next sound.
                const bool wasReady = contextReady_;
                reset();
                if (!wasReady)
                    latest_.reset();
            }
        }
        if (stream_) {
            const pa_stream_state_t state = pa_.stream_get_state(stream_);
            if (!PA_STREAM_IS_GOOD(state) || drained_)
                dropStream();
            else if (state == PA_STREAM_READY && !streamStarted_)
                startPlaying();
        }
        proceed();
    }

private:
    static void onWake(pa_mainloop_api *, pa_io_event *, int fd, pa_io_event_flags_t, void *)
    {
        uint64_t count;
        [[maybe_unused]] const ssize_t read = ::read(fd, &count, sizeof count);
    }

    static void onDrained(pa_stream *, int, void *userdata)
    {
        static_cast<Connection *>(userdata)->drained_ = true;
    }

    static void onDeadline(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *userdata)
    {
        static_cast<Connection *>(userdata)->deadlinePassed_ = true;
    }

    static bool stale(const Request &request, const pa_sample_spec &spec)
    {
        // A sound whose time has passed while the server kept us waiting is
        // not played late.
        return Clock::now() - request.requestedAt > lengthOf(request.wave, spec);
    }

    void proceed()
    {
        if (!latest_ || stream_)
            return;
        const std::optional<pa_sample_spec> spec = sampleSpecOf(latest_->wave);
        if (!spec || stale(*latest_, *spec)) {
            latest_.reset();
            return;
        }
        if (!context_)
            startConnecting();
        else if (contextReady_)
            startStream(*spec);
    }

    void startConnecting()
    {
        context_ = pa_.context_new(pa_.mainloop_get_api(loop_), "Pelorin");
        if (!context_ || pa_.context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            reset();
            latest_.reset();
            return;
        }
        armDeadline(answerTimeout);
    }

    void startStream(const pa_sample_spec &spec)
    {
        streaming_ = std::move(*latest_);
        latest_.reset();
        streamSpec_ = spec;
        stream_ = pa_.stream_new(context_, "sound", &spec, nullptr);
        if (!stream_) {
            reset();
            return;
        }
        pa_buffer_attr attributes;
        attributes.maxlength = static_cast<uint32_t>(-1);
        // Playing starts once a tenth of a second is there; the whole sound
        // is handed over at once.
        attributes.tlength = static_cast<uint32_t>(pa_.usec_to_bytes(100 * PA_USEC_PER_MSEC, &spec));
        attributes.prebuf = static_cast<uint32_t>(-1);
        attributes.minreq = static_cast<uint32_t>(-1);
        attributes.fragsize = static_cast<uint32_t>(-1);
        streamStarted_ = false;
        drained_ = false;
        if (pa_.stream_connect_playback(stream_, nullptr, &attributes, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) {
            reset();
            return;
        }
        armDeadline(answerTimeout);
    }

    void startPlaying()
    {
        streamStarted_ = true;
        if (latest_) {
            // A newer sound was asked for while the stream was being made.
            const std::optional<pa_sample_spec> spec = sampleSpecOf(latest_->wave);
            if (!spec || !pa_.sample_spec_equal(&*spec, &streamSpec_)) {
                dropStream(); // the next turn makes a stream for it
                return;
            }
            streaming_ = std::move(*latest_);
            latest_.reset();
        }
        if (streaming_.tag == 0 || stale(streaming_, streamSpec_)) {
            dropStream();
            return;
        }
        const QByteArray &samples = streaming_.wave.samples;
        // With no free callback the library copies the bytes.
        if (pa_.stream_write(stream_, samples.constData(), static_cast<size_t>(samples.size()), nullptr, 0,
                            PA_SEEK_RELATIVE) < 0) {
            dropStream();
            return;
        }
        drain_ = pa_.stream_drain(stream_, &Connection::onDrained, this);
        owner_.playingTag_ = streaming_.tag;
        armDeadline(std::chrono::duration_cast<std::chrono::milliseconds>(lengthOf(streaming_.wave, streamSpec_))
                    + answerTimeout);
    }

    void dropStream()
    {
        if (drain_) {
            pa_.operation_cancel(drain_);
            pa_.operation_unref(drain_);
            drain_ = nullptr;
        }
        if (stream_) {
            pa_.stream_disconnect(stream_);
            pa_.stream_unref(stream_);
            stream_ = nullptr;
        }
        drained_ = false;
        streamStarted_ = false;
        owner_.playingTag_ = 0;
        disarmDeadline();
    }

    void reset()
    {
        dropStream();
        if (context_) {
            pa_.context_disconnect(context_);
            pa_.context_unref(context_);
            context_ = nullptr;
        }
        contextReady_ = false;
        disarmDeadline();
    }

    void armDeadline(std::chrono::milliseconds after)
    {
        disarmDeadline();
        // On the monotonic clock: a change of the wall clock moves nothing.
        const pa_usec_t when = pa_.rtclock_now() + static_cast<pa_usec_t>(after.count()) * PA_USEC_PER_MSEC;
        deadline_ = pa_.context_rttime_new(context_, when, &Connection::onDeadline, this);
    }

    void disarmDeadline()
    {
        if (deadline_) {
            pa_mainloop_api *api = pa_.mainloop_get_api(loop_);
            api->time_free(deadline_);
            deadline_ = nullptr;
        }
        deadlinePassed_ = false;
    }

    SoundOutput &owner_;
    const PulseLibrary &pa_;
    pa_mainloop *loop_;
    pa_io_event *wakeEvent_ = nullptr;
    pa_context *context_ = nullptr;
    bool contextReady_ = false;
    pa_stream *stream_ = nullptr;
    pa_sample_spec streamSpec_{};
    bool streamStarted_ = false;
    pa_operation *drain_ = nullptr;
    bool drained_ = false;
    pa_time_event *deadline_ = nullptr;
    bool deadlinePassed_ = false;

    // The sound waiting for the server, and the one handed to it.
    std::optional<Request> latest_;
    Request streaming_;
};

SoundOutput::SoundOutput(const char *libraryFileName)
    : libraryFileName_(libraryFileName)
    , wakeFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

SoundOutput::~SoundOutput()
{
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake();
        thread_.join();
        // Closing the connection only closes its socket: a stopped server
        // cannot hold the program up.
        connection_.reset();
    }
    if (wakeFd_ >= 0)
        ::close(wakeFd_);
}

void SoundOutput::startThread()
{
    std::call_once(threadStarted_, [this] {
        if (wakeFd_ >= 0)
            thread_ = std::thread([this] { run(); });
    });
}

// Safe from any thread.
void SoundOutput::wake()
{
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeFd_, &one, sizeof one);
}

void SoundOutput::connect()
{
    {
        std::lock_guard lock(mutex_);
        connectRequested_ = true;
    }
    startThread();
    wake();
}

void SoundOutput::play(const WaveData &wave, int tag)
{
    if (wave.samples.isEmpty() || !sampleSpecOf(wave)) {
        stop();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        pending_ = Request{wave, tag, Clock::now()};
        stopRequested_ = false;
    }
    startThread();
    wake();
}

void SoundOutput::stop()
{
    {
        std::lock_guard lock(mutex_);
        pending_.reset();
        stopRequested_ = true;
    }
    if (thread_.joinable())
        wake();
}

void SoundOutput::run()
{
    pthread_setname_np(pthread_self(), "pelorin-sound");
    const PulseLibrary *library = PulseLibrary::load(libraryFileName_);
    if (!library) {
        libraryMissing_ = true;
        return;
    }
    connection_ = std::make_unique<Connection>(*this, *library, wakeFd_);
    if (!connection_->usable())
        return;
    for (;;) {
        std::optional<Request> request;
        bool stopNow = false;
        bool connectNow = false;
        {
            std::lock_guard lock(mutex_);
            if (quit_)
                break;
            request.swap(pending_);
            std::swap(stopNow, stopRequested_);
            std::swap(connectNow, connectRequested_);
        }
        if (stopNow)
            connection_->stop();
        if (request)
            connection_->play(std::move(*request));
        if (connectNow)
            connection_->connect();
        connection_->settle();
        connection_->waitForEvents();
    }
}

} // namespace pelorin
