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

// `environment` holds extra NAME=value words for the child; `shell` runs in
// the child's shell first (say "ulimit -f 0;").
inline RunResult RunFlapjack(const std::string& arguments, const std::string& environment = "",
                             const std::string& shell = "") {
    // The child logs to the console even when the test run is quiet.
    const std::string command = shell + " env -u FLAPJACK_LOG " + environment + " " +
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

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace e2e {

// A flapjack process running beside the test: its stdout and stderr come
// through one pipe, read line by line while it runs.
class RunningFlapjack {
  public:
    explicit RunningFlapjack(const std::vector<std::string>& arguments) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::dup2(fds[1], STDERR_FILENO);
            ::unsetenv("FLAPJACK_LOG");
            std::vector<char*> argv;
            std::string binary = FLAPJACK_BINARY;
            argv.push_back(binary.data());
            std::vector<std::string> copies = arguments;
            for (auto& a : copies)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(binary.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        out_ = ::fdopen(fds[0], "r");
    }
    ~RunningFlapjack() {
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
        if (out_ != nullptr)
            ::fclose(out_);
    }
    RunningFlapjack(const RunningFlapjack&) = delete;
    RunningFlapjack& operator=(const RunningFlapjack&) = delete;

    // Reads lines until one holds `part`; false when the output ends first.
    bool ReadUntil(const std::string& part) {
        char* line = nullptr;
        std::size_t size = 0;
        bool found = false;
        while (!found && out_ != nullptr && ::getline(&line, &size, out_) > 0) {
            output_ += line;
            found = std::string(line).find(part) != std::string::npos;
        }
        ::free(line);
        return found;
    }
    // Stops reading: the game's next writes meet a closed pipe.
    void CloseOutput() {
        if (out_ != nullptr)
            ::fclose(out_);
        out_ = nullptr;
    }
    void Signal(int signal) const { ::kill(pid_, signal); }
    // Reads what is left and waits; the exit status, or -1 for a death by signal.
    int Wait() {
        ReadUntil("\x01");
        int status = 0;
        ::wait4(pid_, &status, 0, &usage_);
        waited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The process's peak resident memory, once it has been waited for.
    long PeakRssKb() const { return usage_.ru_maxrss; }
    const std::string& Output() const { return output_; }

  private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
    bool waited_ = false;
    rusage usage_{};
    std::string output_;
};

}  // namespace e2e
