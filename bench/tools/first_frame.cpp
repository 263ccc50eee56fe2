// Milliseconds from starting a program to the first frame it draws on the display: the first damage to the
// screen, seen through the X Damage extension, whose rect holds more than one colour (a window's plain
// background laid down as it maps is not a frame). Prints the figure and ends the program.
// Usage: first_frame COMMAND [ARG ...]   (on an X display of its own, so no other client draws)
// Built by bench/desktop_figures.sh: c++ -O2 first_frame.cpp -lX11 -lXdamage -lXfixes
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

bool SeveralColours(Display* display, Window root, const XRectangle& r) {
    if (r.width < 2 || r.height < 2) return false;
    XImage* image = XGetImage(display, root, r.x, r.y, r.width, r.height, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    const unsigned long first = XGetPixel(image, 0, 0);
    bool several = false;
    for (int y = 0; y < r.height && !several; ++y) {
        for (int x = 0; x < r.width && !several; ++x) several = XGetPixel(image, x, y) != first;
    }
    XDestroyImage(image);
    return several;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: first_frame COMMAND [ARG ...]\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fputs("first_frame: no X display with the Damage extension\n", stderr);
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);
    while (XPending(display) > 0) {
        XEvent stale;
        XNextEvent(display, &stale);
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int status = 1;
    for (;;) {
        // A program that ends, or shows no frame within a minute, has no figure.
        if (XPending(display) == 0) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            const bool waited = std::chrono::steady_clock::now() - start > std::chrono::minutes(1);
            if (waited || (poll(&fd, 1, 100) == 0 && waitpid(child, nullptr, WNOHANG) == child)) {
                std::fprintf(stderr, "first_frame: %s showed no frame\n", argv[1]);
                break;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != damageEvent + XDamageNotify) continue;
        const auto seen = std::chrono::steady_clock::now();
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        if (!SeveralColours(display, root, damage.area)) continue;
        std::printf("%.1f\n", std::chrono::duration<double, std::milli>(seen - start).count());
        status = 0;
        break;
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return status;
}
