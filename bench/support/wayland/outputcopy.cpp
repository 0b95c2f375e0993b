/*
 * Copies an output's picture into shared memory over wlr-screencopy and notes when each copied
 * frame was committed. The constructor binds the globals, asks for one frame just to learn format
 * and size, then cuts one mapped memory file into equal buffers; a failure on the way leaves
 * m_buffers empty and m_error set. After that, copy() asks for a frame and waitForFrame()
 * dispatches the connection until the frame listener changes m_state. Only then do pixels(),
 * image() and committedNs() describe that copy. One frame object exists at a time, and dropFrame()
 * ends it.
 */
#include "outputcopy.h"

#include "wlr-screencopy-unstable-v1-client-protocol.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

namespace {

struct Globals
{
    wl_shm *shm = nullptr;
    wl_output *output = nullptr;
    zwlr_screencopy_manager_v1 *manager = nullptr;
};

// Runs once per advertised global during bindGlobals()'s roundtrip. The first output wins, while a
// manager below version 2 is passed over and stays null. The bound version is the lower of the
// offer and 3: an offer of 2 binds 2, an offer of 4 binds 3, the highest whose events
// s_frameListener covers.
void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    auto *globals = static_cast<Globals *>(data);
    if (std::strcmp(interface, wl_shm_interface.name) == 0)
        globals->shm = static_cast<wl_shm *>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    else if (!globals->output && std::strcmp(interface, wl_output_interface.name) == 0)
        globals->output = static_cast<wl_output *>(wl_registry_bind(registry, name, &wl_output_interface, 1));
    else if (std::strcmp(interface, zwlr_screencopy_manager_v1_interface.name) == 0 && version >= 2)
        // Version 2 brought copies that wait for something new.
        globals->manager = static_cast<zwlr_screencopy_manager_v1 *>(wl_registry_bind(
            registry, name, &zwlr_screencopy_manager_v1_interface, std::min<uint32_t>(version, 3)));
}

// Has nothing to do, but libwayland aborts when an event arrives for a null handler, so the slot
// must be filled.
void globalRemove(void *, wl_registry *, uint32_t)
{
}

const wl_registry_listener registryListener { global, globalRemove };

// Formats whose 32-bit pixels read as 0xAARRGGBB, like QImage's.
bool isReadable(uint32_t format)
{
    return format == WL_SHM_FORMAT_XRGB8888 || format == WL_SHM_FORMAT_ARGB8888;
}

} // namespace

// libwayland picks the handler by position, so the entries must keep the protocol's event order.
const zwlr_screencopy_frame_v1_listener OutputCopy::s_frameListener {
    // buffer
    [](void *data, zwlr_screencopy_frame_v1 *, uint32_t format, uint32_t width, uint32_t height,
        uint32_t stride) {
        auto *self = static_cast<OutputCopy *>(data);
        // The first readable format is kept for good. Later frames announce their buffers again,
        // and ignoring that keeps the size and stride in step with the buffers already allocated.
        if (!self->m_formatKnown && isReadable(format)) {
            self->m_formatKnown = true;
            self->m_format = format;
            self->m_width = int(width);
            self->m_height = int(height);
            self->m_stride = int(stride);
        }
    },
    // flags
    [](void *data, zwlr_screencopy_frame_v1 *, uint32_t flags) {
        static_cast<OutputCopy *>(data)->m_yInverted = flags & ZWLR_SCREENCOPY_FRAME_V1_FLAGS_Y_INVERT;
    },
    // ready
    [](void *data, zwlr_screencopy_frame_v1 *, uint32_t secondsHigh, uint32_t secondsLow,
        uint32_t nanoseconds) {
        auto *self = static_cast<OutputCopy *>(data);
        // The seconds arrive as two 32-bit halves: high 0, low 5 and 250 nanoseconds give
        // 5000000250.
        const int64_t seconds = int64_t((uint64_t(secondsHigh) << 32) | secondsLow);
        self->m_committedNs = seconds * 1000000000 + nanoseconds;
        self->m_state = Result::Ready;
    },
    // failed
    [](void *data, zwlr_screencopy_frame_v1 *) { static_cast<OutputCopy *>(data)->m_state = Result::Failed; },
    // damage: the copy is compared whole, so where the compositor says it changed is not needed
    [](void *, zwlr_screencopy_frame_v1 *, uint32_t, uint32_t, uint32_t, uint32_t) {},
    // linux_dmabuf: shared memory is the one kind of buffer used here
    [](void *, zwlr_screencopy_frame_v1 *, uint32_t, uint32_t, uint32_t) {},
    // buffer_done
    [](void *, zwlr_screencopy_frame_v1 *) {},
};

OutputCopy::OutputCopy(wl_display *display, int buffers)
    : m_display(display)
{
    // Each step needs the one before it: learnFormat() uses the bound manager and output, and
    // allocate() uses the learnt stride and height.
    if (bindGlobals() && learnFormat())
        allocate(buffers);
}

OutputCopy::~OutputCopy()
{
    dropFrame();
    for (Buffer &buffer : m_buffers)
        wl_buffer_destroy(buffer.buffer);
    if (m_map)
        munmap(m_map, m_mapSize);
    if (m_manager)
        zwlr_screencopy_manager_v1_destroy(m_manager);
    if (m_output)
        wl_output_destroy(m_output);
    if (m_shm)
        wl_shm_destroy(m_shm);
    // The destroy requests above are only queued until this flush. The display itself is the
    // caller's and must still be connected here.
    wl_display_flush(m_display);
}

bool OutputCopy::bindGlobals()
{
    Globals globals;
    wl_registry *registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    // The roundtrip returns once the compositor has announced its globals, so the fields are
    // filled by then. The registry is destroyed before returning because its listener data points
    // at a local.
    wl_display_roundtrip(m_display);
    wl_registry_destroy(registry);
    m_shm = globals.shm;
    m_output = globals.output;
    m_manager = globals.manager;
    if (!m_shm || !m_output || !m_manager) {
        m_error = QStringLiteral("the compositor offers no shared memory, output or screen copy (version 2)");
        return false;
    }
    return true;
}

// The compositor names the buffers it can copy into as soon as a frame is asked for; the
// output keeps its size and format for the session, so they are learnt once and every later
// copy goes straight into a buffer made here.
bool OutputCopy::learnFormat()
{
    // The 0 leaves the pointer out of the picture. This frame is dropped without a copy request;
    // only its buffer events are wanted.
    m_frame = zwlr_screencopy_manager_v1_capture_output(m_manager, 0, m_output);
    zwlr_screencopy_frame_v1_add_listener(m_frame, &s_frameListener, this);
    wl_display_roundtrip(m_display);
    dropFrame();
    if (!m_formatKnown || m_width <= 0 || m_height <= 0) {
        m_error = QStringLiteral("the compositor offers no 32-bit RGB shared-memory copy of the output");
        return false;
    }
    return true;
}

bool OutputCopy::allocate(int buffers)
{
    // With a stride of 5120 and a height of 800 each picture takes 4096000 bytes, so two buffers
    // need 8192000 and the second starts at 4096000. The protocol carries pool size and offsets as
    // int32_t, so the total has to fit in one.
    const size_t each = size_t(m_stride) * size_t(m_height);
    m_mapSize = each * size_t(buffers);
    const int fd = memfd_create("outputcopy", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, off_t(m_mapSize)) != 0) {
        m_error = QStringLiteral("no memory file for the copies");
        if (fd >= 0)
            close(fd);
        return false;
    }
    m_map = mmap(nullptr, m_mapSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (m_map == MAP_FAILED) {
        // MAP_FAILED is not null, and the destructor unmaps whatever is not null.
        m_map = nullptr;
        close(fd);
        m_error = QStringLiteral("could not map the copies' memory");
        return false;
    }
    wl_shm_pool *pool = wl_shm_create_pool(m_shm, fd, int32_t(m_mapSize));
    for (int i = 0; i < buffers; ++i) {
        Buffer buffer;
        buffer.buffer = wl_shm_pool_create_buffer(
            pool, int32_t(each * size_t(i)), m_width, m_height, m_stride, m_format);
        buffer.pixels
            = reinterpret_cast<const uint32_t *>(static_cast<const char *>(m_map) + each * size_t(i));
        m_buffers.push_back(buffer);
    }
    wl_shm_pool_destroy(pool); // the buffers keep the memory
    close(fd);
    return true;
}

void OutputCopy::dropFrame()
{
    if (m_frame)
        zwlr_screencopy_frame_v1_destroy(m_frame);
    m_frame = nullptr;
}

void OutputCopy::copy(int index, bool onlyNew)
{
    // Destroying the previous frame first means a late event from it cannot settle the state of
    // the new copy.
    dropFrame();
    // TimedOut doubles as "still pending": waitForFrame() loops while it holds, and the ready or
    // failed event replaces it.
    m_state = Result::TimedOut;
    m_frame = zwlr_screencopy_manager_v1_capture_output(m_manager, 0, m_output);
    zwlr_screencopy_frame_v1_add_listener(m_frame, &s_frameListener, this);
    wl_buffer *buffer = m_buffers[size_t(index)].buffer;
    if (onlyNew)
        zwlr_screencopy_frame_v1_copy_with_damage(m_frame, buffer);
    else
        zwlr_screencopy_frame_v1_copy(m_frame, buffer);
    wl_display_flush(m_display);
}

OutputCopy::Result OutputCopy::waitForFrame(int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (m_state == Result::TimedOut) {
        // Preparing to read fails while events are already queued, so those are dispatched first.
        // Once it succeeds, it must be paired with either the read or the cancel below.
        while (wl_display_prepare_read(m_display) != 0)
            wl_display_dispatch_pending(m_display);
        // The compositor cannot answer requests still held in the client's buffer, so they go out
        // before sleeping in poll.
        wl_display_flush(m_display);
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd fd { wl_display_get_fd(m_display), POLLIN, 0 };
        // Past the deadline poll is skipped and counts as a timeout; a negative time passed to it
        // would wait for ever.
        const int ready = left > 0 ? poll(&fd, 1, int(left)) : 0;
        if (ready > 0) {
            if (wl_display_read_events(m_display) < 0)
                return m_state = Result::Failed; // the connection is gone
        } else {
            wl_display_cancel_read(m_display);
            // A poll interrupted by a signal goes round again with the time that is left; a
            // timeout or another error ends the wait.
            if (ready == 0 || errno != EINTR)
                break;
        }
        if (wl_display_dispatch_pending(m_display) < 0)
            return m_state = Result::Failed;
    }
    // Still TimedOut if nothing settled the copy. The frame stays alive, so another call carries
    // on waiting for it.
    return m_state;
}

QImage OutputCopy::image(int index) const
{
    // What the output shows is opaque whatever the copy's alpha says.
    const QImage shot(
        reinterpret_cast<const uchar *>(pixels(index)), m_width, m_height, m_stride, QImage::Format_RGB32);
    // `shot` only borrows the mapped memory. Both branches return an image with its own pixels,
    // which a later copy into this buffer cannot change. The flip follows the flags of the latest
    // frame, whichever index is asked for.
    return m_yInverted ? shot.mirrored() : shot.copy();
}
