// The built game's command line and start-up checks, as a user at a terminal meets them: what it prints
// and how it ends, before any window opens.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// How a run ended. The status stays -1 when the process could not be started or was ended by a
// signal, so a crash cannot pass for an exit code.
struct Ended {
    int status = -1;
    std::string out, err;
};

// Reads a whole file. One that cannot be opened gives an empty string.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Counts line ends, not pieces of text: "a\n" is 1 and an unterminated "a" is 0, so a message must
// end its line to count.
int Lines(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

class StartOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart. Tests within one process
        // share the name, hence the removal before the folder is made.
        root = fs::temp_directory_path() / ("spider-start-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        std::error_code ec;
        // A folder without permissions cannot be listed, so its rights come back before the
        // removal. The error code swallows the failure in tests that made no such folder.
        fs::permissions(root / "locked", fs::perms::owner_all, ec);
        fs::remove_all(root, ec);
    }

    // Runs `exe` with `args` in `cwd`, this process's environment changed by `env` (an empty value
    // removes the variable), and waits for it.
    Ended Run(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {},
              const std::string& exe = SPIDER_EXECUTABLE, const fs::path& cwd = {}) {
        // A map holds one value per name, so an entry of `env` replaces the inherited one instead
        // of standing beside it.
        std::map<std::string, std::string> vars;
        for (char** e = environ; *e; ++e) {
            const std::string kv = *e;
            // Splits at the first equals sign, since a value may contain more of them: A=b=c gives
            // A the value b=c.
            const auto eq = kv.find('=');
            if (eq != std::string::npos) vars[kv.substr(0, eq)] = kv.substr(eq + 1);
        }
        for (const auto& [k, v] : env) {
            if (v.empty()) vars.erase(k);
            else vars[k] = v;
        }
        std::vector<std::string> envText, argText = {exe};
        for (const auto& [k, v] : vars) envText.push_back(k + "=" + v);
        argText.insert(argText.end(), args.begin(), args.end());
        // These arrays point into the strings above, so both string vectors must be complete
        // first; a later push_back could move the strings. execve needs each array to end in a
        // null pointer.
        std::vector<char*> envp, argv;
        for (auto& s : envText) envp.push_back(s.data());
        for (auto& s : argText) argv.push_back(s.data());
        envp.push_back(nullptr);
        argv.push_back(nullptr);
        // Both files are truncated by each run, so a second run in one test replaces the output of
        // the first.
        const fs::path outFile = root / "out.txt", errFile = root / "err.txt";
        // Everything that allocates is prepared before the fork, which leaves the child little
        // more than system calls.
        const pid_t pid = fork();
        if (pid == 0) {
            const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(out, 1);
            dup2(err, 2);
            // 126 means the working folder could not be entered and 127 that the program could not
            // be started. _exit skips the exit handlers and buffered output the child inherited
            // from the test process.
            if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
            execve(exe.c_str(), argv.data(), envp.data());
            _exit(127);
        }
        Ended e;
        int status = 0;
        // Waiting for the end comes before reading the files, so the output is complete.
        if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) e.status = WEXITSTATUS(status);
        e.out = Slurp(outFile);
        e.err = Slurp(errFile);
        return e;
    }

    fs::path root;
};

TEST_F(StartOptionsTest, HelpListsEveryOptionAndWhereSavesLive) {
    // Both display variables are removed: help has to be answered without a display.
    const Ended e = Run({"--help"}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.err, "");
    for (const char* option : {"--offscreen", "--size", "--frames", "--screenshot", "--dialogs", "--open", "--now",
                               "--version", "--help", "SPIDER_DATA_DIR", "XDG_DATA_HOME", "SPIDER_ASSETS_DIR"})
        EXPECT_NE(e.out.find(option), std::string::npos) << option;
}

TEST_F(StartOptionsTest, VersionPrintsOneLineAndExits) {
    // --dialogs stands first and would need a display, yet the version is printed and the run
    // succeeds.
    const Ended e = Run({"--dialogs", "--version"}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.out, "spider 1.0.0\n");
    EXPECT_EQ(e.err, "");
}

// One start that must be refused, with the exit status and a part of the message expected.
struct Refused {
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
    int status;
    std::string says;  // in the one line on stderr
};

TEST_F(StartOptionsTest, EachRefusalIsOneLineAndANonZeroExit) {
    const std::string missing = (root / "no-such-folder").string();
    fs::create_directories(root / "empty");
    const std::string empty = (root / "empty").string();
    // Status 2 stands for a wrong command line or no display, status 1 for a data folder that is
    // missing or cannot be read.
    const std::vector<Refused> cases = {
        {{"--fullscreen"}, {}, 2, "unknown option '--fullscreen'"},
        {{"--offscreen", "a.png", "extra"}, {}, 2, "unknown option 'extra'"},
        {{"--size"}, {}, 2, "--size needs a value"},
        {{"--dialogs", "--open"}, {}, 2, "--open needs a value"},
        {{}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, 2, "no display"},
        {{"--dialogs"}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, 2, "no display"},
        {{}, {{"SPIDER_ASSETS_DIR", missing}}, 1, (missing + " is missing").c_str()},
        {{"--offscreen", (root / "x.png").string()}, {{"SPIDER_ASSETS_DIR", missing}}, 1, "is missing"},
        {{}, {{"SPIDER_ASSETS_DIR", empty}}, 1, (empty + " cannot be read").c_str()},
    };
    for (const Refused& c : cases) {
        std::string line = "spider";
        for (const auto& a : c.args) line += " " + a;
        const Ended e = Run(c.args, c.env);
        EXPECT_EQ(e.status, c.status) << line;
        EXPECT_EQ(Lines(e.err), 1) << line << "\n" << e.err;
        EXPECT_NE(e.err.find(c.says), std::string::npos) << line << "\n" << e.err;
        EXPECT_EQ(e.out, "") << line;
    }
    // The refused offscreen run must not leave a picture behind.
    EXPECT_FALSE(fs::exists(root / "x.png"));
}

TEST_F(StartOptionsTest, AnUnreadableDataFolderIsNamed) {
    // The superuser is not held back by permission bits, so the refusal cannot be provoked there.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    // The inner folder is made first, because nothing can be created in the outer one once its
    // rights are gone.
    fs::create_directories(root / "locked" / "bundle");
    fs::permissions(root / "locked", fs::perms::none);
    const Ended e = Run({}, {{"SPIDER_ASSETS_DIR", (root / "locked").string()}});
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.err, "spider: the game's data folder " + (root / "locked").string() + " cannot be read\n");
}

// The opening deal plays its sounds; with no card to play them on (ALSA's card 99, as on a machine with
// no sound device) the game plays on silent and the sound library prints nothing.
TEST_F(StartOptionsTest, WithoutASoundDeviceTheGameStartsSilently) {
    // A small offscreen picture is enough to show that the game got through its opening deal.
    const Ended e = Run({"--offscreen", (root / "deal.png").string(), "--size", "216x384"},
                        {{"SDL_AUDIODRIVER", "alsa"}, {"ALSA_CARD", "99"}});
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.err, "");
    EXPECT_TRUE(fs::exists(root / "deal.png"));
}

// The binary carried into a prefix of its own, started from another folder: it looks in that prefix's
// share/spider-solitaire and nowhere else, and draws the game from it.
TEST_F(StartOptionsTest, ACopiedBinaryFindsItsDataInItsOwnPrefix) {
    const fs::path prefix = root / "prefix", exe = prefix / "bin" / "spider", elsewhere = root / "elsewhere";
    fs::create_directories(prefix / "bin");
    fs::create_directories(elsewhere);
    fs::copy_file(SPIDER_EXECUTABLE, exe);
    // Removes an inherited data folder setting, which would otherwise decide the place instead of
    // the binary's own location.
    const std::map<std::string, std::string> env = {{"SPIDER_ASSETS_DIR", ""}};

    // The relative picture name resolves against the working folder, so it would land in
    // `elsewhere`. The prefix has no share folder yet, and the message must name the path that was
    // tried.
    Ended e = Run({"--offscreen", "out.png", "--frames", "30"}, env, exe.string(), elsewhere);
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.err, "spider: the game's data folder " + (prefix / "share" / "spider-solitaire").string() + " is missing\n");

    fs::create_directories(prefix / "share");
    // The link leads to the build's own data, found two levels up from the executable:
    // /b/bin/spider gives /b/StreamingAssets.
    fs::create_directory_symlink(fs::path(SPIDER_EXECUTABLE).parent_path().parent_path() / "StreamingAssets",
                                 prefix / "share" / "spider-solitaire");
    e = Run({"--offscreen", "out.png", "--size", "216x384", "--frames", "30"}, env, exe.string(), elsewhere);
    EXPECT_EQ(e.status, 0) << e.err;
    // file_size throws when the picture is missing, and the lower bound rules out an empty or
    // cut-off file.
    EXPECT_GT(fs::file_size(elsewhere / "out.png"), 1000u);
}

}  // namespace
