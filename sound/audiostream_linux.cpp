#include "audiostream.h"

#include "sounddecoder.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>

// libpulse's asynchronous API on its own threaded main loop. The loop's thread only ever
// polls sockets and runs the callbacks below, so it never waits for the server either; the
// sound thread takes the loop's lock for a few microseconds per call. PipeWire serves the
// same protocol through pipewire-pulse.
//
// The stream names no device: the server picks its default when the stream is made, and
// whenever the default changes afterwards the stream is moved there, so every sound starts on
// the output of the moment. A stream the server takes away (its output unplugged) or a
// connection that breaks (the server restarted) is dropped, and the next sound makes a new
// one: no timer, no polling, nothing at all while the toy is quiet.

namespace {

using Clock = std::chrono::steady_clock;

// What the server keeps ahead of the speaker: the stream's latency, and so how late a sound
// that cuts another one starts.
constexpr std::chrono::milliseconds Latency(20);
// How much of a sound goes to the server at once when it starts. Most of the toy's sounds fit
// whole, so while a child mashes the keys the server asks for nothing between two presses:
// asked for only what the latency keeps ahead, it would wake this process every few
// milliseconds. A flush still cuts it at once, and a hung server holds no more than this of
// each press.
constexpr std::chrono::milliseconds WriteAhead(500);
// A stream idle this long is corked, so the server may let the sound card sleep; typing keeps
// it open.
constexpr std::chrono::milliseconds CorkAfter(3000);
// A sound asked for while the stream was still being made plays once it is there, unless the
// server took longer than this (it was hung): a sound that late would belong to no press.
constexpr std::chrono::milliseconds PendingFor(500);

uint32_t bytesFor(std::chrono::milliseconds duration)
{
    return uint32_t(SoundFormat::SampleRate * duration.count() / 1000 * SoundFormat::BytesPerFrame);
}

void dropOperation(pa_operation *operation)
{
    if (operation)
        pa_operation_unref(operation);
}

} // namespace

class AudioStream::Private
{
public:
    ~Private()
    {
        if (!m_loop)
            return;
        pa_threaded_mainloop_lock(m_loop);
        dropStream();
        dropContext();
        pa_threaded_mainloop_unlock(m_loop);
        // Joins the loop's thread, which is never inside a call to the server.
        pa_threaded_mainloop_stop(m_loop);
        pa_threaded_mainloop_free(m_loop);
    }

    void prepare()
    {
        if (!startLoop())
            return;
        pa_threaded_mainloop_lock(m_loop);
        connectIfNeeded();
        pa_threaded_mainloop_unlock(m_loop);
    }

    void play(const QByteArray &pcm)
    {
        if (!startLoop())
            return;
        pa_threaded_mainloop_lock(m_loop);
        connectIfNeeded();
        if (m_stream && pa_stream_get_state(m_stream) == PA_STREAM_READY) {
            start(pcm);
        } else {
            m_pending = pcm;
            m_pendingSince = Clock::now();
        }
        pa_threaded_mainloop_unlock(m_loop);
    }

private:
    bool startLoop()
    {
        if (m_loop)
            return true;
        pa_threaded_mainloop *loop = pa_threaded_mainloop_new();
        if (!loop)
            return false;
        pa_threaded_mainloop_set_name(loop, "sound server");
        if (pa_threaded_mainloop_start(loop) < 0) {
            pa_threaded_mainloop_free(loop);
            return false;
        }
        m_loop = loop;
        return true;
    }

    // Called with the lock held, from the sound thread or a callback.
    void connectIfNeeded()
    {
        if (m_context) {
            if (m_stream || pa_context_get_state(m_context) != PA_CONTEXT_READY)
                return;
            makeStream(); // the last one was taken away
            return;
        }
        pa_proplist *properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Plimzy");
        pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "plimzy");
        pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "plimzy");
        pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
        m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop), "Plimzy", properties);
        pa_proplist_free(properties);
        if (!m_context)
            return;
        pa_context_set_state_callback(m_context, &Private::contextStateChanged, this);
        pa_context_set_subscribe_callback(m_context, &Private::serverChanged, this);
        // No autospawn: a toy must not start a sound server of its own behind the desktop's back.
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            dropContext();
    }

    static void contextStateChanged(pa_context *context, void *data)
    {
        auto *self = static_cast<Private *>(data);
        if (context != self->m_context)
            return;
        switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY:
            dropOperation(pa_context_subscribe(context, PA_SUBSCRIPTION_MASK_SERVER, nullptr, nullptr));
            self->askForDefaultOutput();
            self->makeStream();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            // The server went away (or was never there). What was asked for is lost with it;
            // the next sound asks for a server again.
            self->dropStream();
            self->dropContext();
            self->m_pending.clear();
            break;
        default:
            break;
        }
    }

    static void serverChanged(pa_context *, pa_subscription_event_type_t type, uint32_t, void *data)
    {
        if ((type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) == PA_SUBSCRIPTION_EVENT_SERVER)
            static_cast<Private *>(data)->askForDefaultOutput();
    }

    void askForDefaultOutput()
    {
        dropOperation(pa_context_get_server_info(m_context, &Private::serverInfo, this));
    }

    static void serverInfo(pa_context *context, const pa_server_info *info, void *data)
    {
        auto *self = static_cast<Private *>(data);
        if (context != self->m_context || !info)
            return;
        self->m_defaultOutput = info->default_sink_name ? QByteArray(info->default_sink_name) : QByteArray();
        self->followDefaultOutput();
    }

    // Moves the stream to the server's default output when it plays elsewhere. The move is
    // queued on the connection before any sound written after it, so that sound is heard on
    // the new output from its first sample.
    void followDefaultOutput()
    {
        if (!m_stream || m_defaultOutput.isEmpty() || pa_stream_get_state(m_stream) != PA_STREAM_READY)
            return;
        const char *device = pa_stream_get_device_name(m_stream);
        if (device && m_defaultOutput == device)
            return;
        dropOperation(pa_context_move_sink_input_by_name(
            m_context, pa_stream_get_index(m_stream), m_defaultOutput.constData(), nullptr, nullptr));
    }

    void makeStream()
    {
        const pa_sample_spec spec { PA_SAMPLE_S16NE, uint32_t(SoundFormat::SampleRate),
            uint8_t(SoundFormat::Channels) };
        pa_proplist *properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
        m_stream = pa_stream_new_with_proplist(m_context, "Plimzy sounds", &spec, nullptr, properties);
        pa_proplist_free(properties);
        if (!m_stream)
            return;
        pa_stream_set_state_callback(m_stream, &Private::streamStateChanged, this);
        pa_stream_set_write_callback(m_stream, &Private::streamWantsData, this);
        pa_stream_set_underflow_callback(m_stream, &Private::streamRanDry, this);
        pa_stream_set_moved_callback(m_stream, &Private::streamMoved, this);
        pa_buffer_attr buffer;
        buffer.maxlength = uint32_t(-1);
        buffer.tlength = bytesFor(Latency);
        // Playback starts with the first frame written, and a stream that has played everything
        // stops until the next sound instead of running ahead into silence.
        buffer.prebuf = SoundFormat::BytesPerFrame;
        buffer.minreq = uint32_t(-1);
        buffer.fragsize = uint32_t(-1);
        // No device named, and no flag that pins one: the stream may be moved when the
        // default output changes, and the server keeps no preference of ours.
        const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY);
        if (pa_stream_connect_playback(m_stream, nullptr, &buffer, flags, nullptr, nullptr) < 0)
            dropStream();
    }

    static void streamStateChanged(pa_stream *stream, void *data)
    {
        auto *self = static_cast<Private *>(data);
        if (stream != self->m_stream)
            return;
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            self->followDefaultOutput();
            if (!self->m_pending.isNull()) {
                const QByteArray pending = std::exchange(self->m_pending, {});
                if (Clock::now() - self->m_pendingSince < PendingFor)
                    self->start(pending);
            }
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            // Taken away by the server (its output went, or it is shutting down): the next
            // sound makes a new stream on whatever is the default then.
            self->dropStream();
            break;
        default:
            break;
        }
    }

    static void streamMoved(pa_stream *stream, void *data)
    {
        auto *self = static_cast<Private *>(data);
        if (stream == self->m_stream)
            self->followDefaultOutput();
    }

    static void streamWantsData(pa_stream *stream, size_t bytes, void *data)
    {
        auto *self = static_cast<Private *>(data);
        if (stream == self->m_stream)
            self->write(bytes);
    }

    static void streamRanDry(pa_stream *stream, void *data)
    {
        auto *self = static_cast<Private *>(data);
        if (stream == self->m_stream && self->m_position >= self->m_pcm.size())
            self->scheduleCork();
    }

    // Cuts whatever plays and starts pcm from its first sample.
    void start(const QByteArray &pcm)
    {
        cancelCork();
        if (m_corked) {
            dropOperation(pa_stream_cork(m_stream, 0, nullptr, nullptr));
            m_corked = false;
        }
        // Drops what the server still holds of the previous sound; what is written next
        // starts at once.
        dropOperation(pa_stream_flush(m_stream, nullptr, nullptr));
        m_pcm = pcm;
        m_position = 0;
        write(std::max<size_t>(pa_stream_writable_size(m_stream), bytesFor(WriteAhead)));
    }

    void write(size_t bytes)
    {
        if (bytes == size_t(-1))
            return;
        const size_t count = std::min<size_t>(bytes, size_t(m_pcm.size() - m_position));
        if (count == 0)
            return;
        if (pa_stream_write(m_stream, m_pcm.constData() + m_position, count, nullptr, 0, PA_SEEK_RELATIVE)
            < 0)
            return;
        m_position += qsizetype(count);
        if (m_position >= m_pcm.size()) {
            m_pcm.clear();
            m_position = 0;
        }
    }

    void scheduleCork()
    {
        cancelCork();
        m_corkTimer = pa_context_rttime_new(m_context,
            pa_rtclock_now() + pa_usec_t(std::chrono::microseconds(CorkAfter).count()),
            &Private::corkIdleStream, this);
    }

    void cancelCork()
    {
        if (m_corkTimer) {
            pa_threaded_mainloop_get_api(m_loop)->time_free(m_corkTimer);
            m_corkTimer = nullptr;
        }
    }

    static void corkIdleStream(pa_mainloop_api *api, pa_time_event *event, const struct timeval *, void *data)
    {
        auto *self = static_cast<Private *>(data);
        api->time_free(event);
        self->m_corkTimer = nullptr;
        if (self->m_stream && !self->m_corked && self->m_pcm.isEmpty()) {
            dropOperation(pa_stream_cork(self->m_stream, 1, nullptr, nullptr));
            self->m_corked = true;
        }
    }

    void dropStream()
    {
        cancelCork();
        m_corked = false;
        m_pcm.clear();
        m_position = 0;
        if (!m_stream)
            return;
        pa_stream *stream = std::exchange(m_stream, nullptr);
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_stream_set_underflow_callback(stream, nullptr, nullptr);
        pa_stream_set_moved_callback(stream, nullptr, nullptr);
        if (pa_stream_get_state(stream) == PA_STREAM_READY
            || pa_stream_get_state(stream) == PA_STREAM_CREATING)
            pa_stream_disconnect(stream);
        pa_stream_unref(stream);
    }

    void dropContext()
    {
        cancelCork();
        m_defaultOutput.clear();
        if (!m_context)
            return;
        pa_context *context = std::exchange(m_context, nullptr);
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_set_subscribe_callback(context, nullptr, nullptr);
        // Closes the socket; waits for nothing, however the server is.
        pa_context_disconnect(context);
        pa_context_unref(context);
    }

    pa_threaded_mainloop *m_loop = nullptr;
    // Everything below belongs to the loop's lock.
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    pa_time_event *m_corkTimer = nullptr;
    bool m_corked = false;
    QByteArray m_defaultOutput;
    // The sound that plays, and how much of it the server has.
    QByteArray m_pcm;
    qsizetype m_position = 0;
    // A sound asked for before the stream was ready.
    QByteArray m_pending;
    Clock::time_point m_pendingSince;
};

AudioStream::AudioStream()
    : d(std::make_unique<Private>())
{
}

AudioStream::~AudioStream() = default;

void AudioStream::prepare()
{
    d->prepare();
}

void AudioStream::play(const QByteArray &pcm)
{
    d->play(pcm);
}
