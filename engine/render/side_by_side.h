#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace engine {

// Runs job(0) ... job(count - 1), each once, on a few threads where the platform has them, and returns when all
// are done. The jobs must not touch what another one does.
template <class Job>
void SideBySide(std::size_t count, const Job& job) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    for (std::size_t i = 0; i < count; ++i) job(i);
#else
    // A few: the machine is shared with the display server and whatever else runs.
    constexpr unsigned kMostThreads = 4;
    const std::size_t threads = std::min<std::size_t>(count, std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads));
    const std::size_t helpers = threads > 0 ? threads - 1 : 0;  // this thread works too
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) job(i);
    };
    std::vector<std::thread> started;
    started.reserve(helpers);
    for (std::size_t k = 0; k < helpers; ++k) started.emplace_back(work);
    work();
    for (std::thread& t : started) t.join();
#endif
}

}  // namespace engine
