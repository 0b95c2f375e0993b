#pragma once
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

struct wl_buffer;
struct wl_display;
struct wl_output;
struct wl_shm;
struct zwlr_screencopy_frame_v1;
struct zwlr_screencopy_manager_v1;

// The first output's picture copied out of a wlroots compositor (wlr-screencopy) into
// shared-memory buffers of ours, one copy at a time, each stamped with the time the
// compositor committed the frame it shows.
class OutputCopy
{
public:
    enum class Result { Ready, Failed, TimedOut };

    // `buffers`: how many pictures are kept side by side (one to compare against, one to copy
    // into, ...).
    OutputCopy(wl_display *display, int buffers);
    ~OutputCopy();
    OutputCopy(const OutputCopy &) = delete;
    OutputCopy &operator=(const OutputCopy &) = delete;

    bool isValid() const { return !m_buffers.empty(); }
    QString errorString() const { return m_error; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Pixels from one row to the next.
    int pixelsPerRow() const { return m_stride / 4; }

    // Asks for a frame in buffer `index`. With `onlyNew`, the copy is made at the first frame
    // the compositor commits with something changed since this object's previous copy;
    // otherwise at the next frame it commits.
    void copy(int index, bool onlyNew);
    // Dispatches the connection until the copy asked for is done or failed, at most
    // `timeoutMs`; a copy that timed out stays asked for.
    Result waitForFrame(int timeoutMs);
    // When the compositor committed the last frame copied, in nanoseconds of CLOCK_MONOTONIC.
    int64_t committedNs() const { return m_committedNs; }

    // The 32-bit pixels (0xffRRGGBB) of buffer `index`, row by row as the compositor left
    // them.
    const uint32_t *pixels(int index) const { return m_buffers[size_t(index)].pixels; }
    // Buffer `index` as a picture, upright.
    QImage image(int index) const;

private:
    struct Buffer
    {
        wl_buffer *buffer = nullptr;
        const uint32_t *pixels = nullptr;
    };
    bool bindGlobals();
    bool learnFormat();
    bool allocate(int buffers);
    void dropFrame();

    static const struct zwlr_screencopy_frame_v1_listener s_frameListener;

    wl_display *m_display;
    wl_shm *m_shm = nullptr;
    wl_output *m_output = nullptr;
    zwlr_screencopy_manager_v1 *m_manager = nullptr;
    zwlr_screencopy_frame_v1 *m_frame = nullptr;
    Result m_state = Result::TimedOut;
    uint32_t m_format = 0;
    bool m_formatKnown = false;
    int m_width = 0, m_height = 0, m_stride = 0;
    bool m_yInverted = false;
    int64_t m_committedNs = 0;
    void *m_map = nullptr;
    size_t m_mapSize = 0;
    std::vector<Buffer> m_buffers;
    QString m_error;
};
