/*
 * Runs a command function with string streams in place of the real ones and hands back its exit
 * code and both texts, so tests need no separate process.
 */
#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace tools_testing {

// What one turnstone-tool command printed and returned.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

using Command = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

inline Outcome Invoke(Command command, const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = command(args, out, err);
    return {code, out.str(), err.str()};
}

}  // namespace tools_testing
