// Measures how long a program takes from its start until its main window is
// mapped on the X display, and its resident memory one second after start.
// Runs the game and the bare window in turn, several times, and prints the
// medians and their ratios.
//
//   startup_bench <runs> <game> <game title> <bare> <bare title> [play dir]
//   (a title ending in '*' matches every title it starts)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Sample
{
    double mapMs = -1;
    long rssKb = -1;
};

long residentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

bool titled(Display *display, Window window, const std::string &title)
{
    // The name as UTF-8, whatever its encoding: a translated caption ("QUIBBETS
    // – Begriffe raten") is no Latin-1 STRING, which XFetchName alone reads.
    XTextProperty property {};
    if (!XGetWMName(display, window, &property) || !property.value)
        return false;
    char **list = nullptr;
    int count = 0;
    std::string shown;
    if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= Success && list) {
        if (count > 0 && list[0])
            shown = list[0];
        XFreeStringList(list);
    }
    XFree(property.value);
    // A title ending in '*' stands for every title it starts: the game's
    // caption is in the player's language.
    if (!title.empty() && title.back() == '*')
        return !shown.empty() && shown.rfind(title.substr(0, title.size() - 1), 0) == 0;
    return title == shown;
}

Sample runOnce(Display *display, const char *program, const std::string &title, const char *dir)
{
    using Clock = std::chrono::steady_clock;
    Sample sample;
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (dir && chdir(dir) != 0)
            _exit(127);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    // Wait for a top-level window of the given title to be mapped.
    const auto deadline = start + std::chrono::seconds(10);
    while (sample.mapMs < 0 && Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && titled(display, event.xmap.window, title))
                sample.mapMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            else if (event.type == PropertyNotify || event.type == CreateNotify)
                continue;
        }
        usleep(200);
    }
    while (Clock::now() < start + std::chrono::seconds(1))
        usleep(1000);
    sample.rssKb = residentKb(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    usleep(200 * 1000);  // let the X server settle before the next start
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: %s runs game title bare title [play dir]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const char *dir = argc > 6 ? argv[6] : nullptr;
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    std::vector<double> gameMs, bareMs, gameKb, bareKb;
    for (int i = 0; i < runs; ++i) {
        // Interleaved, so both see the same machine.
        const Sample game = runOnce(display, argv[2], argv[3], dir);
        const Sample bare = runOnce(display, argv[4], argv[5], dir);
        std::printf("run %2d: game %7.1f ms %7ld kB   bare %7.1f ms %7ld kB\n", i + 1, game.mapMs, game.rssKb,
                    bare.mapMs, bare.rssKb);
        if (game.mapMs < 0 || bare.mapMs < 0) {
            std::fprintf(stderr, "a window was not mapped within 10 s\n");
            return 1;
        }
        gameMs.push_back(game.mapMs);
        bareMs.push_back(bare.mapMs);
        gameKb.push_back(game.rssKb);
        bareKb.push_back(bare.rssKb);
    }
    const double gm = median(gameMs), bm = median(bareMs), gk = median(gameKb), bk = median(bareKb);
    std::printf("median time to map: game %.1f ms, bare %.1f ms, ratio %.2f (limit 1.10)\n", gm, bm, gm / bm);
    std::printf("median memory at 1 s: game %.0f kB, bare %.0f kB, ratio %.2f (limit 1.10)\n", gk, bk, gk / bk);
    XCloseDisplay(display);
    return 0;
}
