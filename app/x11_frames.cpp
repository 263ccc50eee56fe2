#include "app/x11_frames.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>

#include <thread>

namespace app {
namespace {

// An X error while the segment is attached means the server cannot share memory with us.
bool attachFailed = false;
int NoteAttachError(Display*, XErrorEvent*) {
    attachFailed = true;
    return 0;
}

class X11Frames : public engine::WindowFrames {
public:
    // Its own connection to the server, so the completion events it waits for are never read by SDL's loop.
    static std::unique_ptr<X11Frames> Open(SDL_Window* sdlWindow, Display* sdlDisplay, Window window) {
        Display* display = XOpenDisplay(DisplayString(sdlDisplay));
        if (display == nullptr) return nullptr;
        std::unique_ptr<X11Frames> frames(new X11Frames(sdlWindow, display, window));
        XWindowAttributes attributes{};
        if (!XShmQueryExtension(display) || XGetWindowAttributes(display, window, &attributes) == 0) return nullptr;
        // The painter draws 32-bit words of blue, green, red from the lowest byte up.
        const Visual* visual = attributes.visual;
        if (visual->red_mask != 0xff0000 || visual->green_mask != 0xff00 || visual->blue_mask != 0xff ||
            ImageByteOrder(display) != LSBFirst) {
            return nullptr;
        }
        frames->visual_ = attributes.visual;
        frames->depth_ = attributes.depth;
        frames->completion_ = XShmGetEventBase(display) + ShmCompletion;
        frames->gc_ = XCreateGC(display, window, 0, nullptr);
        return frames;
    }

    ~X11Frames() override {
        Release();
        if (gc_ != nullptr) XFreeGC(display_, gc_);
        XCloseDisplay(display_);
    }

    SDL_Surface* Surface(std::string& error) override {
        WaitShown();
        if (populating_.joinable()) populating_.join();
        int width = 0, height = 0;
        SDL_GetWindowSizeInPixels(window_, &width, &height);
        if (surface_ != nullptr && width == surface_->w && height == surface_->h) return surface_;
        Release();
        if (!Make(width, height)) {
            error = "cannot share a frame of " + std::to_string(width) + " x " + std::to_string(height) +
                    " pixels with the X server";
            Release();
            return nullptr;
        }
        return surface_;
    }

    void Show(const std::vector<SDL_Rect>& rects) override {
        if (surface_ == nullptr || rects.empty()) return;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const SDL_Rect& r = rects[i];
            const bool last = i + 1 == rects.size();
            XShmPutImage(display_, target_, gc_, image_, r.x, r.y, r.x, r.y, static_cast<unsigned>(r.w),
                         static_cast<unsigned>(r.h), last ? True : False);
        }
        XFlush(display_);
        pending_ = true;
    }

private:
    X11Frames(SDL_Window* sdlWindow, Display* display, Window target)
        : window_(sdlWindow), display_(display), target_(target) {}

    // The server reads the shared pixels as it carries out the last put, told done by its completion event.
    void WaitShown() {
        if (!pending_) return;
        XEvent event;
        XIfEvent(display_, &event, [](Display*, XEvent* e, XPointer self) {
            return e->type == reinterpret_cast<X11Frames*>(self)->completion_ ? True : False;
        }, reinterpret_cast<XPointer>(this));
        pending_ = false;
    }

    bool Make(int width, int height) {
        if (width <= 0 || height <= 0) return false;
        image_ = XShmCreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, nullptr, &segment_,
                                 static_cast<unsigned>(width), static_cast<unsigned>(height));
        if (image_ == nullptr || image_->bits_per_pixel != 32) return false;
        segment_.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * image_->height,
                                IPC_CREAT | 0600);
        if (segment_.shmid < 0) return false;
        void* memory = shmat(segment_.shmid, nullptr, 0);
        // Marked for removal at once: it goes when both sides have let go, even if this program is killed.
        shmctl(segment_.shmid, IPC_RMID, nullptr);
        if (memory == reinterpret_cast<void*>(-1)) return false;
        segment_.shmaddr = image_->data = static_cast<char*>(memory);
        segment_.readOnly = False;
        attachFailed = false;
        XErrorHandler previous = XSetErrorHandler(NoteAttachError);
        const bool attached = XShmAttach(display_, &segment_) != 0;
        XSync(display_, False);
        XSetErrorHandler(previous);
        if (!attached || attachFailed) return false;
        attached_ = true;
        Populate(memory, static_cast<std::size_t>(image_->bytes_per_line) * image_->height);
        surface_ = SDL_CreateRGBSurfaceWithFormatFrom(memory, width, height, 32, image_->bytes_per_line,
                                                      SDL_PIXELFORMAT_RGB888);
        return surface_ != nullptr;
    }

    // The first frame writes every pixel: the segment's pages are made on a thread of their own while the game
    // gets ready, rather than one fault at a time as the frame is drawn.
    void Populate(void* memory, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
        populating_ = std::thread([memory, bytes] { madvise(memory, bytes, MADV_POPULATE_WRITE); });
#else
        (void)memory, (void)bytes;
#endif
    }

    void Release() {
        WaitShown();
        if (populating_.joinable()) populating_.join();
        if (surface_ != nullptr) SDL_FreeSurface(surface_);
        surface_ = nullptr;
        if (attached_) {
            XShmDetach(display_, &segment_);
            XSync(display_, False);
        }
        attached_ = false;
        if (segment_.shmaddr != nullptr) shmdt(segment_.shmaddr);
        segment_ = {};
        if (image_ != nullptr) {
            image_->data = nullptr;  // the segment's, not Xlib's to free
            XDestroyImage(image_);
        }
        image_ = nullptr;
    }

    SDL_Window* window_;
    Display* display_;
    Window target_;
    Visual* visual_ = nullptr;
    int depth_ = 0;
    int completion_ = 0;
    GC gc_ = nullptr;
    XShmSegmentInfo segment_{};
    XImage* image_ = nullptr;
    bool attached_ = false;
    SDL_Surface* surface_ = nullptr;  // over the segment's pixels
    bool pending_ = false;            // a put the server may still be reading
    std::thread populating_;          // making the segment's pages, done before it is drawn into
};

}  // namespace

std::unique_ptr<engine::WindowFrames> X11SharedFrames(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return nullptr;
    return X11Frames::Open(window, info.info.x11.display, info.info.x11.window);
}

}  // namespace app
