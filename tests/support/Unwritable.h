#pragma once
// Folders that refuse writes as they do on a player's machine, made without privileges.
//
// A read-only mode: root writes through it (CAP_DAC_OVERRIDE), so `ModesBind` drops the capabilities
// that bypass modes from this thread's effective set while it lives (always allowed, and given back
// after), and `DropModeBypassBeforeExec` drops them from a child's bounding set so the program it
// execs runs without them. A full disk: a file size limit of 0 (RLIMIT_FSIZE) with SIGXFSZ ignored,
// so every write to a regular file fails with EFBIG instead of killing the process; it binds root too.
#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace test_support {

inline constexpr int kModeBypass[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};

// Whether a folder of mode 0555 refuses a new file to this thread, tried in a scratch folder made
// under `parent`.
inline bool ModesRefuseWrites(const std::filesystem::path& parent) {
    std::string tmpl = (parent / "mode-probe-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return false;
    chmod(tmpl.c_str(), 0555);
    const std::string probe = tmpl + "/probe";
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT, 0644);
    if (fd >= 0) close(fd);
    chmod(tmpl.c_str(), 0755);
    std::error_code ec;
    std::filesystem::remove_all(tmpl, ec);
    return fd < 0;
}

// For this thread while alive: file modes bind as they do for a player, root or not.
class ModesBind {
public:
    ModesBind() {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        if (syscall(SYS_capget, &m_header, m_saved) != 0) return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        for (int cap : kModeBypass) lowered[cap / 32].effective &= ~(1u << (cap % 32));
        m_lowered = syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~ModesBind() {
        if (m_lowered) syscall(SYS_capset, &m_header, m_saved);
    }
    ModesBind(const ModesBind&) = delete;
    ModesBind& operator=(const ModesBind&) = delete;

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_lowered = false;
};

// Between fork and exec (async-signal-safe calls only): the program exec'd holds no capability that
// bypasses file modes. Without the right to change the bounding set (a non-root process has none of
// these anyway) it changes nothing.
inline void DropModeBypassBeforeExec() {
    for (int cap : kModeBypass) prctl(PR_CAPBSET_DROP, cap, 0, 0, 0);
}

// Whether a program exec'd after `DropModeBypassBeforeExec` is refused a new file in a folder of mode
// 0555, tried in a scratch folder made under `parent`.
inline bool ModesRefuseWritesAfterExec(const std::filesystem::path& parent) {
    std::string tmpl = (parent / "mode-probe-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return false;
    chmod(tmpl.c_str(), 0555);
    const std::string probe = tmpl + "/probe";
    const pid_t pid = fork();
    if (pid == 0) {
        DropModeBypassBeforeExec();
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, STDERR_FILENO);
        execlp("touch", "touch", probe.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    std::error_code ec;
    const bool refused = pid > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 1 && !std::filesystem::exists(probe, ec);
    chmod(tmpl.c_str(), 0755);
    std::filesystem::remove_all(tmpl, ec);
    return refused;
}

// Between fork and exec: every write to a regular file fails as on a full disk.
inline void FillDiskBeforeExec() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, nullptr);
    rlimit none{};
    getrlimit(RLIMIT_FSIZE, &none);
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
}

// For this process while alive: every write to a regular file fails as on a full disk (pipes and
// terminals still take output).
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &m_signal);
        rlimit none = m_limit;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        sigaction(SIGXFSZ, &m_signal, nullptr);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_limit{};
    struct sigaction m_signal {};
};

}  // namespace test_support
