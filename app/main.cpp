#include <malloc.h>

#include <cstdio>
#include <string_view>
#include <vector>

#include "app/content_root.h"
#include "app/options.h"
#include "app/runs.h"

int main(int argc, char** argv) {
    // Pictures come and go in blocks of tens of kilobytes: a fixed threshold hands each back to the system as it
    // is freed, where glibc's own, which rises with the blocks freed, leaves them in a fragmented heap.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const app::ParsedOptions parsed = app::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "turnstone: %s\n\n%s", parsed.error.c_str(), app::Usage().c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts("turnstone " TURNSTONE_VERSION);
        return 0;
    }
    return app::Run(options, argv[0]);
}
