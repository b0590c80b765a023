#pragma once
// Runs the flapjack executable as a player would start it, and keeps what it printed.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace e2e {

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// `environment` holds extra NAME=value words for the child.
inline RunResult RunFlapjack(const std::string& arguments, const std::string& environment = "") {
    // The child logs to the console even when the test run is quiet.
    const std::string command = "env -u FLAPJACK_LOG " + environment + " " +
                                std::string(FLAPJACK_BINARY) + " " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return result;
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace e2e
