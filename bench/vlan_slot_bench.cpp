// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// vlan-slot as a whole process against what a user would pick instead: one
// million random VLANs through `vlan-slot 48` to CSV, against the mawk
// one-liner and the Python script that compute the same slot and port
// approximately; peak memory at ten million records against ten thousand;
// find over the whole range; and, given a network file, `vlan-slot dslam`
// over a million inner VLANs on it against the built-in network, and map.
// The sides alternate, run after run. Needs mawk, python3 and GNU time
// (/usr/bin/time).
//
//   vlan_slot_bench PROGRAM PYTHON_SCRIPT [--runs N] [--network FILE]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/report.h"

extern char** environ;

namespace {

// Runs the command with standard input from a file and output to /dev/null;
// its wall time in milliseconds.
double Run(const std::vector<std::string>& command, const std::string& input) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> words = command;
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    if (::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "vlan_slot_bench: cannot start %s\n", argv[0]);
        std::exit(2);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
        std::fprintf(stderr, "vlan_slot_bench: %s failed\n", argv[0]);
        std::exit(2);
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// The command's peak resident memory in KiB. A process started from this one
// would inherit this one's high-water mark, so GNU time starts it: time
// itself is small, and reports its child's own peak.
double PeakKib(const std::vector<std::string>& command, const std::string& input, const std::string& folder) {
    const std::string report = folder + "/peak";
    std::vector<std::string> timed = {"/usr/bin/time", "--format=%M", "--output=" + report};
    timed.insert(timed.end(), command.begin(), command.end());
    Run(timed, input);
    std::ifstream in(report);
    double kib = 0;
    in >> kib;
    return kib;
}

// count random VLANs from low to high, one a line, the same on every run.
std::string WriteVlans(const std::string& folder, std::size_t count, int low = 128, int high = 4094) {
    const std::string path =
        folder + "/vlans-" + std::to_string(count) + "-" + std::to_string(low) + "-" + std::to_string(high) + ".txt";
    std::ofstream out(path);
    std::mt19937 engine(20261212);
    std::uniform_int_distribution<int> vlan(low, high);
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += std::to_string(vlan(engine));
        text += '\n';
        if (text.size() > (1 << 20)) {
            out << text;
            text.clear();
        }
    }
    out << text;
    return path;
}

// About bytes of text: one record of that length (a CSV field, quoted, with
// a line break every 80 characters, when quoted), or records of 50 bytes.
std::string WriteText(const std::string& folder, std::size_t bytes, bool oneRecord, bool quoted) {
    const std::string path = folder + "/text-" + (oneRecord ? "one" : "many") + (quoted ? "-quoted" : "") + ".txt";
    std::ofstream out(path);
    std::string line(79, 'x');
    line += '\n';
    if (!oneRecord) line[49] = '\n';
    if (oneRecord && !quoted) line.back() = 'x';
    if (quoted) out << '"';
    for (std::size_t written = 0; written < bytes; written += line.size()) out << line;
    out << (quoted ? "\"\n" : "\n");
    return path;
}

double Median(std::vector<double> samples) { return bench::Summarise(std::move(samples)).median; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: vlan_slot_bench PROGRAM PYTHON_SCRIPT [--runs N]\n");
        return 2;
    }
    const std::string program = argv[1];
    const std::string script = argv[2];
    int runs = 10;
    std::string network;
    for (int i = 3; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--runs") runs = std::atoi(argv[i + 1]);
        if (std::string(argv[i]) == "--network") network = argv[i + 1];
    }

    char folderTemplate[] = "/tmp/vlan-slot-bench-XXXXXX";
    const std::string folder = ::mkdtemp(folderTemplate);
    // No network file of this machine's or user's: without --network the
    // DSLAM calculator works from the built-in network.
    ::setenv("XDG_CONFIG_HOME", (folder + "/no-configuration").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (folder + "/no-configuration").c_str(), 1);
    const std::string million = WriteVlans(folder, 1'000'000);

    const std::vector<std::string> vlanSlot = {program, "48"};
    const std::vector<std::string> mawk = {
        "mawk", "{o=$1-127; s=int(o/48)+1; p=o%48; if(p==0){s--;p=48} if(s==0)s=1; print $1\",\"o\",\"s\",\"p}"};
    const std::vector<std::string> python = {"python3", script};

    std::vector<double> tool, awk, py;
    for (int run = 0; run < runs; ++run) {
        // Each side in turn, starting from a different one each run.
        for (int side = 0; side < 3; ++side) {
            switch ((run + side) % 3) {
            case 0: tool.push_back(Run(vlanSlot, million)); break;
            case 1: awk.push_back(Run(mawk, million)); break;
            case 2: py.push_back(Run(python, million)); break;
            }
        }
    }
    bench::PrintFigure("vlan-slot 48, 1M VLANs to CSV", "ms", bench::Summarise(tool));
    bench::PrintFigure("mawk one-liner, 1M VLANs", "ms", bench::Summarise(awk));
    bench::PrintFigure("Python script, 1M VLANs", "ms", bench::Summarise(py));
    bool pass = bench::PrintRatio("vlan-slot 48 / mawk one-liner", Median(tool) / Median(awk), 0.75);
    pass &= bench::PrintRatio("vlan-slot 48 / Python script", Median(tool) / Median(py), 0.75);

    const std::string tenThousand = WriteVlans(folder, 10'000);
    const std::string tenMillion = WriteVlans(folder, 10'000'000);
    std::vector<double> small, large;
    for (int run = 0; run < std::max(3, runs / 2); ++run) {
        small.push_back(PeakKib(vlanSlot, tenThousand, folder) / 1024);
        large.push_back(PeakKib(vlanSlot, tenMillion, folder) / 1024);
    }
    bench::PrintFigure("vlan-slot 48 peak RSS, 10k records", "MiB", bench::Summarise(small));
    bench::PrintFigure("vlan-slot 48 peak RSS, 10M records", "MiB", bench::Summarise(large));
    pass &= bench::PrintDifference("vlan-slot peak RSS, 10M - 10k records", Median(large) - Median(small), 1.0);

    // A record of any length costs time in proportion to its bytes: 50 MB in
    // one record against the same bytes in records of 50.
    constexpr std::size_t kLongRecord = 50'000'000;
    const std::string oneLine = WriteText(folder, kLongRecord, true, false);
    const std::string manyLines = WriteText(folder, kLongRecord, false, false);
    const std::string oneField = WriteText(folder, kLongRecord, true, true);
    const std::vector<std::string> csv = {program, "48", "--column", "1"};
    std::vector<double> longLine, shortLines, longField, shortFields;
    for (int run = 0; run < std::max(3, runs / 2); ++run) {
        longLine.push_back(Run(vlanSlot, oneLine));
        shortLines.push_back(Run(vlanSlot, manyLines));
        longField.push_back(Run(csv, oneField));
        shortFields.push_back(Run(csv, manyLines));
    }
    bench::PrintFigure("vlan-slot 48, one 50 MB line", "ms", bench::Summarise(longLine));
    bench::PrintFigure("vlan-slot 48, 50 MB in lines of 50 bytes", "ms", bench::Summarise(shortLines));
    bench::PrintFigure("vlan-slot 48 --column 1, one quoted 50 MB field", "ms", bench::Summarise(longField));
    bench::PrintFigure("vlan-slot 48 --column 1, 50 MB in records of 50", "ms", bench::Summarise(shortFields));
    pass &= bench::PrintRatio("one 50 MB line / 50 MB of short lines", Median(longLine) / Median(shortLines), 2.0);
    pass &= bench::PrintRatio("one 50 MB quoted field / 50 MB of short records",
                              Median(longField) / Median(shortFields), 2.0);
    for (const std::string& path : {oneLine, manyLines, oneField}) std::remove(path.c_str());

    std::vector<double> find;
    for (int run = 0; run < runs; ++run) {
        find.push_back(Run({program, "find", "24", "--slot", "1", "--port", "1"}, "/dev/null"));
    }
    const bench::Summary findTime = bench::Summarise(find);
    bench::PrintFigure("vlan-slot find 24, 1 to 4094, whole process", "ms", findTime);
    pass &= bench::PrintRatio("vlan-slot find / 50 ms", findTime.median / 50, 1.0);

    if (!network.empty()) {
        // The inner VLANs of DSLAM VLAN 3900's bands, which the file has as built in.
        const std::string inner = WriteVlans(folder, 1'000'000, 127, 703);
        const std::vector<std::string> builtIn = {program, "dslam", "3900"};
        const std::vector<std::string> fromFile = {program, "dslam", "3900", "--network", network};
        std::vector<double> onBuiltIn, onFile;
        for (int run = 0; run < runs; ++run) {
            if (run % 2 == 0) {
                onBuiltIn.push_back(Run(builtIn, inner));
                onFile.push_back(Run(fromFile, inner));
            } else {
                onFile.push_back(Run(fromFile, inner));
                onBuiltIn.push_back(Run(builtIn, inner));
            }
        }
        bench::PrintFigure("vlan-slot dslam 3900, 1M inner VLANs, built-in network", "ms", bench::Summarise(onBuiltIn));
        bench::PrintFigure("the same with a 2,000-entry network file", "ms", bench::Summarise(onFile));
        pass &= bench::PrintRatio("vlan-slot dslam, 2,000-entry network / built-in", Median(onFile) / Median(onBuiltIn),
                                  1.1);
        std::vector<double> map;
        for (int run = 0; run < runs; ++run) {
            map.push_back(Run({program, "map", "3900", "--network", network}, "/dev/null"));
        }
        const bench::Summary mapTime = bench::Summarise(map);
        bench::PrintFigure("vlan-slot map 3900, 2,000-entry network, whole process", "ms", mapTime);
        pass &= bench::PrintRatio("vlan-slot map / 50 ms", mapTime.median / 50, 1.0);
        std::remove(inner.c_str());
    }

    std::remove(million.c_str());
    std::remove(tenThousand.c_str());
    std::remove(tenMillion.c_str());
    std::remove((folder + "/peak").c_str());
    ::rmdir(folder.c_str());
    return pass ? 0 : 1;
}
