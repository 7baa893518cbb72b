/*
 * Captures YUYV frames through V4L2 and converts them to packed RGBA. Open negotiates the format,
 * maps the driver's buffers, queues them and starts streaming. Each successful Grab then takes one
 * filled buffer, converts it and hands it back, so buffers keep circulating between driver and
 * program. The destructor undoes whatever part of Open was reached.
 */
#include "engine/device/V4l2Camera.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

namespace {
// A signal can interrupt an ioctl before it completes; that case is retried, while other errors go
// back to the caller.
int Xioctl(int fd, unsigned long req, void* arg) {
    int r;
    do {
        r = ::ioctl(fd, req, arg);
    } while (r == -1 && errno == EINTR);
    return r;
}
uint8_t Clamp8(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }
}  // namespace

std::vector<V4l2Camera::Found> V4l2Camera::Enumerate() {
    std::vector<Found> out;
    for (int i = 0; i < 16; ++i) {
        std::string path = "/dev/video" + std::to_string(i);
        // Nodes that are absent or can't be opened are skipped, so gaps in the numbering don't end
        // the search.
        int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        v4l2_capability cap{};
        if (Xioctl(fd, VIDIOC_QUERYCAP, &cap) == 0) {
            // capabilities describes the whole physical device, device_caps just this node. One
            // camera may expose several nodes, some of which carry no video, so the narrower set
            // is preferred when present.
            uint32_t caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
            if ((caps & V4L2_CAP_VIDEO_CAPTURE) && (caps & V4L2_CAP_STREAMING))
                out.push_back({{reinterpret_cast<const char*>(cap.card), true}, path});
        }
        ::close(fd);
    }
    return out;
}

std::unique_ptr<V4l2Camera> V4l2Camera::Open(const std::string& path, int rw, int rh) {
    std::unique_ptr<V4l2Camera> cam(new V4l2Camera());
    cam->_fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    // From here each early return destroys cam, whose destructor releases the descriptor and any
    // buffers mapped so far.
    if (cam->_fd < 0) return nullptr;
    v4l2_format fmt{};
    fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    fmt.fmt.pix.width = static_cast<uint32_t>(rw > 0 ? rw : 640);
    fmt.fmt.pix.height = static_cast<uint32_t>(rh > 0 ? rh : 480);
    fmt.fmt.pix.pixelformat = V4L2_PIX_FMT_YUYV;
    fmt.fmt.pix.field = V4L2_FIELD_NONE;
    // The driver may accept the call yet substitute another format, so the returned pixelformat is
    // checked too.
    if (Xioctl(cam->_fd, VIDIOC_S_FMT, &fmt) != 0 || fmt.fmt.pix.pixelformat != V4L2_PIX_FMT_YUYV) return nullptr;
    // The driver may also adjust the size; its answer, not the request, is what Grab and width()
    // must use.
    cam->_w = static_cast<int>(fmt.fmt.pix.width);
    cam->_h = static_cast<int>(fmt.fmt.pix.height);
    // Rows may be padded, so the stride can exceed the two bytes per pixel of YUYV. For 640 pixels
    // it is at least 1280.
    cam->_stride = static_cast<int>(std::max<uint32_t>(fmt.fmt.pix.bytesperline, fmt.fmt.pix.width * 2));

    v4l2_requestbuffers req{};
    req.count = 4;
    req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    req.memory = V4L2_MEMORY_MMAP;
    // The driver may grant a different count than asked for. With at least two, it can fill one
    // while Grab reads another.
    if (Xioctl(cam->_fd, VIDIOC_REQBUFS, &req) != 0 || req.count < 2) return nullptr;
    for (uint32_t i = 0; i < req.count; ++i) {
        v4l2_buffer b{};
        b.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        b.memory = V4L2_MEMORY_MMAP;
        b.index = i;
        if (Xioctl(cam->_fd, VIDIOC_QUERYBUF, &b) != 0) return nullptr;
        void* p = ::mmap(nullptr, b.length, PROT_READ | PROT_WRITE, MAP_SHARED, cam->_fd, b.m.offset);
        if (p == MAP_FAILED) return nullptr;
        // Recorded before the queueing call, so a failure there still gets this mapping unmapped.
        cam->_buffers.push_back({p, b.length});
        if (Xioctl(cam->_fd, VIDIOC_QBUF, &b) != 0) return nullptr;
    }
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (Xioctl(cam->_fd, VIDIOC_STREAMON, &type) != 0) return nullptr;
    cam->_streaming = true;
    return cam;
}

// Streaming stops before the buffers are unmapped, and the descriptor closes last because
// STREAMOFF needs it.
V4l2Camera::~V4l2Camera() {
    if (_streaming) {
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        Xioctl(_fd, VIDIOC_STREAMOFF, &type);
    }
    for (auto& b : _buffers) ::munmap(b.start, b.length);
    if (_fd >= 0) ::close(_fd);
}

bool V4l2Camera::Grab(double, std::vector<uint32_t>& pixels) {
    pollfd pfd{_fd, POLLIN, 0};
    // A zero timeout makes this a pure check: with no frame ready the call returns at once and
    // pixels is left alone.
    if (::poll(&pfd, 1, 0) <= 0) return false;
    v4l2_buffer b{};
    b.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    b.memory = V4L2_MEMORY_MMAP;
    if (Xioctl(_fd, VIDIOC_DQBUF, &b) != 0 || b.index >= _buffers.size()) return false;
    const auto* src = static_cast<const uint8_t*>(_buffers[b.index].start);
    pixels.resize(static_cast<size_t>(_w) * static_cast<size_t>(_h));
    // YUYV (BT.601): two pixels share U and V. The camera's top row lands in row 0:
    // the vertical mirror front cameras have.
    for (int y = 0; y < _h; ++y) {
        const uint8_t* row = src + static_cast<size_t>(y) * static_cast<size_t>(_stride);
        uint32_t* dst = &pixels[static_cast<size_t>(y) * static_cast<size_t>(_w)];
        for (int x = 0; x + 1 < _w; x += 2) {
            int y0 = row[2 * x] - 16, u = row[2 * x + 1] - 128, y1 = row[2 * x + 2] - 16, v = row[2 * x + 3] - 128;
            for (int k = 0; k < 2; ++k) {
                // Fixed-point conversion with coefficients scaled by 256; adding 128 rounds before
                // the shift. White at Y = 235 with neutral chroma gives 298 * 219 + 128 = 65390,
                // and >> 8 makes 255.
                int c = 298 * (k ? y1 : y0);
                uint8_t r = Clamp8((c + 409 * v + 128) >> 8);
                uint8_t g = Clamp8((c - 100 * u - 208 * v + 128) >> 8);
                uint8_t bl = Clamp8((c + 516 * u + 128) >> 8);
                dst[x + k] = (static_cast<uint32_t>(r) << 24) | (static_cast<uint32_t>(g) << 16) |
                             (static_cast<uint32_t>(bl) << 8) | 0xFFu;
            }
        }
    }
    // Requeued only after the conversion, since the driver may overwrite the buffer from then on.
    // Without this the driver would run out of buffers.
    Xioctl(_fd, VIDIOC_QBUF, &b);
    return true;
}

}  // namespace engine
