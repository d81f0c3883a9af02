#pragma once
// An X server (Xvfb) on a free display, for this process only, and a way to run the programs that
// drive it (xdotool, import). DISPLAY points at it while it runs. It holds none of the test's output
// pipes, so a server left behind by a crashed test cannot keep a runner waiting. It is not started with
// -terminate: a test whose window belongs to another process asks xdotool before that process connects,
// and the server would end with xdotool. Window tests skip, saying why, where these cannot run.
#include <chrono>
#include <functional>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace test_support {

// Runs a program to its end; its exit status, and what it printed when `out` is given.
inline int RunProgram(const std::vector<std::string>& args, std::string* out = nullptr) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string text;
    char buf[256];
    for (ssize_t n; rc == 0 && (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (out) *out = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// An X server on a free display, for this process only.
// The X id of the window with exactly this title, asked of xdotool until it answers or `seconds` pass;
// `between` runs after each miss (a frame of the window, or a short sleep). Empty when not found. A busy
// machine maps a new window late, so the limit is time, not a number of tries.
inline std::string FindWindow(const std::string& title, const std::function<void()>& between, double seconds = 60) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
        std::string out;
        if (RunProgram({"xdotool", "search", "--name", "^" + title + "$"}, &out) == 0 && !out.empty())
            return out.substr(0, out.find('\n'));
        between();
    } while (std::chrono::steady_clock::now() < end);
    return {};
}

class OwnXServer {
public:
    // The reason it could not start, or nothing.
    // `screen` is Xvfb's screen, "WxHxDepth".
    std::optional<std::string> Start(const std::string& screen = "1024x1280x24") {
        int fds[2];
        if (pipe(fds) != 0) return "no pipe";
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc != 0) {
            close(fds[0]);
            m_pid = 0;
            return "Xvfb could not be started";
        }
        // Xvfb writes its display number once it accepts clients.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (number.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
            char buf[16];
            const ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            number.append(buf, static_cast<size_t>(n));
        }
        close(fds[0]);
        if (number.empty() || number.find('\n') == std::string::npos) return "Xvfb gave no display number";
        number.erase(number.find('\n'));
        if (const char* old = std::getenv("DISPLAY")) m_oldDisplay = old;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        return std::nullopt;
    }
    ~OwnXServer() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_oldDisplay) setenv("DISPLAY", m_oldDisplay->c_str(), 1);
        else unsetenv("DISPLAY");
    }

private:
    pid_t m_pid = 0;
    std::optional<std::string> m_oldDisplay;
};

}  // namespace test_support
