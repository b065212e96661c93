// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vlan_slot_test {

// A file of the test's own, removed when it goes.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& contents);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// What one run of the real program printed and how it ended.
struct ProgramRun {
    std::string out;
    std::string err;
    int status = -1;  // the exit status; -1 when a signal ended it
};

// How the program is started, beyond its arguments.
struct ProgramSetting {
    std::string input;                     // on its standard input, through a pipe
    std::vector<std::string> environment;  // NAME=value, each in place of an inherited NAME
    enum class StandardInput { Pipe, NonBlockingPipe, Closed, Folder };
    StandardInput standardInput = StandardInput::Pipe;
    std::string outputFile;         // standard output goes to this file instead of a pipe
    bool outputReaderGone = false;  // the reader of standard output has gone before it starts
    bool ignoresSigpipe = false;    // started with SIGPIPE ignored, as some shells and services do
    bool withoutThreads = false;    // every new thread refused, as a process limit refuses it
    long memoryLimit = 0;           // bytes of address space it may have; 0: no limit
};

// Why a program cannot be started withoutThreads here (the kernel or the
// machine has no system-call filter for it), or nothing when it can.
std::optional<std::string> WhyThreadsCannotBeRefused();

// Runs vlan-slot with the arguments, the input on its standard input and
// extra NAME=value settings in its environment. Throws std::runtime_error,
// saying why, when the program cannot be started as asked.
ProgramRun RunVlanSlot(const std::vector<std::string>& arguments, const std::string& input = {},
                       const std::vector<std::string>& environment = {});
ProgramRun RunVlanSlot(const std::vector<std::string>& arguments, const ProgramSetting& setting);

// The program started with pipes on its standard input and output, to talk to
// it a line at a time.
class RunningProgram {
public:
    explicit RunningProgram(const std::vector<std::string>& arguments);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    void Send(const std::string& bytes);
    // The next line it prints, however long it takes; nothing once its
    // output has ended without one.
    std::optional<std::string> ReadLine();
    // Closes its input and waits for its exit status.
    int Finish();

private:
    int pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;
};

}  // namespace vlan_slot_test
