// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "tests/vlan-slot/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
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

void CloseIfOpen(int& descriptor) {
    if (descriptor >= 0) ::close(descriptor);
    descriptor = -1;
}

// Starts the program with its standard input, output and error on the given
// descriptors.
int Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment, int in, int out,
          int err) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);

    std::vector<std::string> argumentTexts = {VLAN_SLOT_PROGRAM};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : argumentTexts) argv.push_back(text.data());
    argv.push_back(nullptr);

    std::vector<std::string> environmentTexts;
    for (char** entry = environ; *entry != nullptr; ++entry) environmentTexts.emplace_back(*entry);
    environmentTexts.insert(environmentTexts.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    for (std::string& text : environmentTexts) envp.push_back(text.data());
    envp.push_back(nullptr);

    // The tests ignore SIGPIPE; the program gets the default back.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    const int failed = ::posix_spawn(&pid, VLAN_SLOT_PROGRAM, &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) throw std::runtime_error("cannot start " VLAN_SLOT_PROGRAM);
    return pid;
}

int WaitForExit(int pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ProgramRun RunVlanSlot(const std::vector<std::string>& arguments, const std::string& input,
                       const std::vector<std::string>& environment) {
    // A program that stops reading early must not take the test down with it.
    ::signal(SIGPIPE, SIG_IGN);
    Pipe in, out, err;
    const int pid = Spawn(arguments, environment, in.read, out.write, err.write);
    CloseIfOpen(in.read);
    CloseIfOpen(out.write);
    CloseIfOpen(err.write);

    // Feed the input and drain both outputs together, so that no pipe fills up.
    ProgramRun run;
    std::size_t sent = 0;
    if (input.empty()) CloseIfOpen(in.write);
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
            const ssize_t n = ::write(in.write, input.data() + sent, input.size() - sent);
            if (n > 0) sent += static_cast<std::size_t>(n);
            if ((n < 0 && errno != EAGAIN) || sent == input.size()) CloseIfOpen(in.write);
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
    pid_ = Spawn(arguments, {}, in.read, out.write, devNull);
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

std::optional<std::string> RunningProgram::ReadLine(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (const auto end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd watched{output_, POLLIN, 0};
        if (::poll(&watched, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(output_, buffer, sizeof buffer);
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
