// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "tests/vlan-slot/program_run.h"

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace vlan_slot_test {
namespace {

struct Pipe {
    int read = -1;
    int write = -1;
    Pipe() {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        read = ends[0];
        write = ends[1];
    }
};

// The system-call convention of this machine, which the filter below is
// written for; 0 where it has none.
#if defined(__x86_64__)
constexpr std::uint32_t kThisArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kThisArchitecture = AUDIT_ARCH_AARCH64;
#else
constexpr std::uint32_t kThisArchitecture = 0;
#endif

// A system-call filter that refuses every new thread with EAGAIN, the error
// a process limit gives, and lets everything else through: clone3 outright
// (threads are asked for there first) and clone when it asks for a thread.
// No second user and no limit shared with other processes is involved, so
// it holds wherever the tree lies and whatever else runs.
#ifdef __NR_clone3
constexpr sock_filter kRefuseThreads[] = {
    BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kThisArchitecture, 1, 0),
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone3, 3, 0),
    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone, 0, 3),
    BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args)),  // the flags, the first argument's low half
    BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, CLONE_THREAD, 0, 1),
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EAGAIN),
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
};
constexpr bool kCanRefuseThreads = kThisArchitecture != 0;
#else
constexpr sock_filter kRefuseThreads[] = {BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW)};
constexpr bool kCanRefuseThreads = false;
#endif

// Puts the filter on the calling process and whatever it executes; 0 or the
// error. Safe after fork().
int RefuseThreads() {
    const sock_fprog program{static_cast<unsigned short>(std::size(kRefuseThreads)),
                             const_cast<sock_filter*>(kRefuseThreads)};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return errno;
    if (::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) return errno;
    return 0;
}

// What a child could not do before it became the program, sent back to the
// test through a pipe that closes unread when the program starts.
struct StartFailure {
    enum class Step : int { None, RefusingThreads, Executing } step = Step::None;
    int error = 0;
};

void CloseIfOpen(int& descriptor) {
    if (descriptor >= 0) ::close(descriptor);
    descriptor = -1;
}

// The program's standard descriptors, -1 for one it is started without.
struct Descriptors {
    int in = -1;
    int out = -1;
    int err = -1;
};

// The environment with each NAME=value of settings in place of an inherited
// NAME, so that a setting is not outranked by the one the tests inherited.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& settings) {
    std::vector<std::string> texts;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('=') + 1);
        bool replaced = false;
        for (const std::string& setting : settings) replaced |= setting.rfind(name, 0) == 0;
        if (!replaced) texts.push_back(text);
    }
    texts.insert(texts.end(), settings.begin(), settings.end());
    return texts;
}

// Starts the program on the given descriptors.
int Spawn(const std::vector<std::string>& arguments, const ProgramSetting& setting, Descriptors descriptors) {
    std::vector<std::string> argumentTexts = {VLAN_SLOT_PROGRAM};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : argumentTexts) argv.push_back(text.data());
    argv.push_back(nullptr);
    std::vector<std::string> environmentTexts = EnvironmentWith(setting.environment);
    std::vector<char*> envp;
    for (std::string& text : environmentTexts) envp.push_back(text.data());
    envp.push_back(nullptr);

    Pipe report;
    // Only calls that are safe after fork() from here on in the child.
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("cannot start " VLAN_SLOT_PROGRAM ": " + std::string(std::strerror(errno)));
    if (pid > 0) {
        ::close(report.write);
        StartFailure failure;
        ssize_t got;
        while ((got = ::read(report.read, &failure, sizeof failure)) < 0 && errno == EINTR) {}
        ::close(report.read);
        if (got <= 0) return pid;
        int ignored;
        while (::waitpid(pid, &ignored, 0) < 0 && errno == EINTR) {}
        const std::string why = std::strerror(failure.error);
        if (failure.step == StartFailure::Step::RefusingThreads) {
            throw std::runtime_error("cannot refuse threads to " VLAN_SLOT_PROGRAM ": " + why);
        }
        throw std::runtime_error("cannot execute " VLAN_SLOT_PROGRAM ": " + why);
    }
    const auto fail = [&report](StartFailure::Step step) {
        const StartFailure failure{step, errno};
        [[maybe_unused]] const ssize_t sent = ::write(report.write, &failure, sizeof failure);
        ::_exit(127);
    };
    ::close(report.read);
    const std::array<int, 3> wanted = {descriptors.in, descriptors.out, descriptors.err};
    for (int target = 0; target < 3; ++target) {
        if (wanted[static_cast<std::size_t>(target)] < 0) {
            ::close(target);
        } else {
            ::dup2(wanted[static_cast<std::size_t>(target)], target);
        }
    }
    // The tests ignore SIGPIPE; the program gets the default back, unless asked.
    ::signal(SIGPIPE, setting.ignoresSigpipe ? SIG_IGN : SIG_DFL);
    if (setting.withoutThreads) {
        if (const int error = RefuseThreads(); error != 0) {
            errno = error;
            fail(StartFailure::Step::RefusingThreads);
        }
    }
    if (setting.memoryLimit > 0) {
        const rlimit memory{static_cast<rlim_t>(setting.memoryLimit), static_cast<rlim_t>(setting.memoryLimit)};
        ::setrlimit(RLIMIT_AS, &memory);
    }
    ::execve(VLAN_SLOT_PROGRAM, argv.data(), envp.data());
    fail(StartFailure::Step::Executing);
    return -1;
}

int WaitForExit(int pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::optional<std::string> WhyThreadsCannotBeRefused() {
    if (!kCanRefuseThreads) return "no filter to refuse threads is written for this machine";
    // Tried in a child of its own: a filter cannot be taken off again.
    const pid_t pid = ::fork();
    if (pid < 0) return std::string("cannot start a process: ") + std::strerror(errno);
    if (pid == 0) ::_exit(RefuseThreads());
    const int error = WaitForExit(pid);
    if (error == 0) return std::nullopt;
    return std::string("the kernel refuses a system-call filter: ") + std::strerror(error);
}

TemporaryFile::TemporaryFile(const std::string& contents) {
    std::string name = (std::filesystem::temp_directory_path() / "vlan-slot-test-XXXXXX").string();
    const int descriptor = ::mkstemp(name.data());
    if (descriptor < 0) throw std::runtime_error("cannot make a file like " + name + ": " + std::strerror(errno));
    path_ = name;
    ::close(descriptor);
    std::ofstream(path_, std::ios::binary) << contents;
}

TemporaryFile::~TemporaryFile() { std::remove(path_.c_str()); }

ProgramRun RunVlanSlot(const std::vector<std::string>& arguments, const std::string& input,
                       const std::vector<std::string>& environment) {
    ProgramSetting setting;
    setting.input = input;
    setting.environment = environment;
    return RunVlanSlot(arguments, setting);
}

ProgramRun RunVlanSlot(const std::vector<std::string>& arguments, const ProgramSetting& setting) {
    using StandardInput = ProgramSetting::StandardInput;
    // A program that stops reading early must not take the test down with it.
    ::signal(SIGPIPE, SIG_IGN);
    Pipe in, out, err;
    Descriptors descriptors{in.read, out.write, err.write};
    int other = -1;
    if (setting.standardInput == StandardInput::Closed) descriptors.in = -1;
    if (setting.standardInput == StandardInput::Folder) descriptors.in = other = ::open("/", O_RDONLY | O_CLOEXEC);
    if (setting.standardInput == StandardInput::NonBlockingPipe) {
        ::fcntl(in.read, F_SETFL, ::fcntl(in.read, F_GETFL) | O_NONBLOCK);
    }
    int outputFile = -1;
    if (!setting.outputFile.empty()) {
        descriptors.out = outputFile = ::open(setting.outputFile.c_str(), O_WRONLY | O_CLOEXEC);
    }
    if (setting.outputReaderGone) CloseIfOpen(out.read);
    const int pid = Spawn(arguments, setting, descriptors);
    CloseIfOpen(in.read);
    CloseIfOpen(out.write);
    CloseIfOpen(err.write);
    CloseIfOpen(other);
    CloseIfOpen(outputFile);

    // Feed the input and drain both outputs together, so that no pipe fills up.
    ProgramRun run;
    std::size_t sent = 0;
    if (setting.input.empty()) CloseIfOpen(in.write);
    if (in.write >= 0) ::fcntl(in.write, F_SETFL, ::fcntl(in.write, F_GETFL) | O_NONBLOCK);
    std::array<char, 65536> buffer;
    while (out.read >= 0 || err.read >= 0) {
        std::array<pollfd, 3> watched = {pollfd{out.read, POLLIN, 0}, pollfd{err.read, POLLIN, 0},
                                         pollfd{in.write, POLLOUT, 0}};
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (in.write >= 0 && (watched[2].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
            const ssize_t n = ::write(in.write, setting.input.data() + sent, setting.input.size() - sent);
            if (n > 0) sent += static_cast<std::size_t>(n);
            if ((n < 0 && errno != EAGAIN) || sent == setting.input.size()) CloseIfOpen(in.write);
        }
        for (int i = 0; i < 2; ++i) {
            int& descriptor = i == 0 ? out.read : err.read;
            if (descriptor < 0 || (watched[static_cast<std::size_t>(i)].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
                continue;
            }
            const ssize_t n = ::read(descriptor, buffer.data(), buffer.size());
            if (n <= 0) {
                CloseIfOpen(descriptor);
            } else {
                (i == 0 ? run.out : run.err).append(buffer.data(), static_cast<std::size_t>(n));
            }
        }
    }
    CloseIfOpen(in.write);
    run.status = WaitForExit(pid);
    return run;
}

RunningProgram::RunningProgram(const std::vector<std::string>& arguments) {
    Pipe in, out;
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    pid_ = Spawn(arguments, {}, {in.read, out.write, devNull});
    ::close(devNull);
    ::close(in.read);
    ::close(out.write);
    input_ = in.write;
    output_ = out.read;
}

RunningProgram::~RunningProgram() {
    if (pid_ >= 0) {
        ::kill(pid_, SIGKILL);
        Finish();
    }
    CloseIfOpen(output_);
}

void RunningProgram::Send(const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::write(input_, bytes.data() + sent, bytes.size() - sent);
        if (n <= 0) throw std::runtime_error("cannot write to the program");
        sent += static_cast<std::size_t>(n);
    }
}

// No time limit: a program that holds a line back leaves the test waiting
// until CTest's timeout ends it, and a slow machine is never taken for one.
std::optional<std::string> RunningProgram::ReadLine() {
    for (;;) {
        if (const auto end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        char buffer[4096];
        const ssize_t n = ::read(output_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

int RunningProgram::Finish() {
    CloseIfOpen(input_);
    const int status = WaitForExit(pid_);
    pid_ = -1;
    return status;
}

}  // namespace vlan_slot_test
