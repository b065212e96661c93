// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// The network as vlan-slot uses it: where the file is found, what a broken
// one stops and what it never stops, `network` and `map`, through the real
// program.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/temporary_folder.h"
#include "tests/vlan-slot/program_run.h"

namespace {

using vlan_slot_test::ProgramRun;
using vlan_slot_test::RunVlanSlot;

constexpr char kHeader[] = "dslam_vlan,name,layout,first_inner_vlan,last_inner_vlan,slot,port\n";
constexpr char kDslamHeader[] = "dslam_vlan,inner_vlan,slot,port,notice,fault\n";

std::string Network(const std::string& lines) { return kHeader + lines; }

// Every inner VLAN from 1 to 4094, a line each.
std::string EveryInnerVlan() {
    std::string lines;
    for (int vlan = 1; vlan <= 4094; ++vlan) lines += std::to_string(vlan) + "\n";
    return lines;
}

// An environment whose configuration folders are the test's own, the user's
// one holding network.csv when it is given.
class Configuration {
public:
    explicit Configuration(const std::string& userNetwork = {}) {
        if (!userNetwork.empty()) folder_.Write("user/vlan-tools/network.csv", userNetwork);
    }
    std::vector<std::string> Environment() const {
        return {"XDG_CONFIG_HOME=" + (folder_.Path() / "user").string(),
                "XDG_CONFIG_DIRS=" + (folder_.Path() / "machine").string()};
    }
    std::filesystem::path Write(const std::string& relative, const std::string& bytes) const {
        return folder_.Write(relative, bytes);
    }
    std::string UserFile() const { return (folder_.Path() / "user/vlan-tools/network.csv").string(); }

private:
    test_support::TemporaryFolder folder_;
};

TEST(NetworkCommand, PrintsTheBuiltInNetworkAsItsSourceFile) {
    std::ifstream source(VLAN_TOOLS_BUILT_IN_NETWORK, std::ios::binary);
    std::ostringstream bytes;
    bytes << source.rdbuf();
    ASSERT_FALSE(bytes.str().empty());
    const Configuration none;
    const ProgramRun run = RunVlanSlot({"network"}, "", none.Environment());
    EXPECT_EQ(run.out, bytes.str());
    EXPECT_EQ(run.status, 0);
}

// `vlan-slot network > ~/.config/vlan-tools/network.csv`: the shell empties
// the file before the program starts, and the program must not read that
// empty file as the network; into a file that is not empty it prints nothing.
TEST(NetworkCommand, PrintsIntoTheUsersOwnFileWhatIsInUseWithoutIt) {
    const Configuration configuration;
    const auto machine = configuration.Write("machine/vlan-tools/network.csv", Network("3504,L,48-port,,,,\n"));
    const auto user = configuration.Write("user/vlan-tools/network.csv", "");  // as `>` leaves it
    vlan_slot_test::ProgramSetting setting;
    setting.environment = configuration.Environment();
    setting.outputFile = user.string();
    ProgramRun run = RunVlanSlot({"network"}, setting);
    // Whatever the file held is gone, and the line says what replaced it.
    EXPECT_EQ(run.err,
              "vlan-slot: wrote the machine's network, " + machine.string() + ", into " + user.string() +
                  ", which the shell had emptied before vlan-slot started (a network of your own in it is gone)\n");
    EXPECT_EQ(run.status, 0);
    std::ifstream written(user, std::ios::binary);
    std::ostringstream bytes;
    bytes << written.rdbuf();
    EXPECT_EQ(bytes.str(), Network("3504,L,48-port,,,,\n"));

    // Printed into the file in use that holds a network, or into the file
    // given, it would lose the network or double it.
    run = RunVlanSlot({"network"}, setting);
    EXPECT_EQ(run.err, "vlan-slot: the network file " + user.string() +
                           " is the output as well: print the network into another file\n");
    EXPECT_EQ(run.status, 2);
    setting.outputFile = machine.string();
    run = RunVlanSlot({"network", "--network", machine.string()}, setting);
    EXPECT_EQ(run.status, 2);
    std::ifstream kept(machine, std::ios::binary);
    std::ostringstream keptBytes;
    keptBytes << kept.rdbuf();
    EXPECT_EQ(keptBytes.str(), Network("3504,L,48-port,,,,\n"));

    // The file given, emptied by `>` before the program starts, is lost
    // already: another network printed into it would pass for it.
    const auto given = configuration.Write("given.csv", "");
    setting.outputFile = given.string();
    run = RunVlanSlot({"network", "--network", given.string()}, setting);
    EXPECT_EQ(run.err, "vlan-slot: the network file " + given.string() +
                           " is the output as well: print the network into another file\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(std::filesystem::file_size(given), 0u);
}

// Without the machine's file, the built-in network goes into the user's file.
TEST(NetworkCommand, SaysTheBuiltInNetworkWentIntoTheEmptiedFile) {
    const Configuration configuration;
    const auto user = configuration.Write("user/vlan-tools/network.csv", "");  // as `>` leaves it
    vlan_slot_test::ProgramSetting setting;
    setting.environment = configuration.Environment();
    setting.outputFile = user.string();
    const ProgramRun run = RunVlanSlot({"network"}, setting);
    EXPECT_EQ(run.err,
              "vlan-slot: wrote the built-in network into " + user.string() +
                  ", which the shell had emptied before vlan-slot started (a network of your own in it is gone)\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_GT(std::filesystem::file_size(user), 0u);
}

// `vlan-slot dslam ... > network.csv` empties the network in use before it
// is read: the refusal says so rather than "not the header".
TEST(NetworkFile, OneEmptiedAsTheOutputOfDslamOrMapIsRefusedAsEmpty) {
    const Configuration configuration;
    const auto user = configuration.Write("user/vlan-tools/network.csv", "");
    vlan_slot_test::ProgramSetting setting;
    setting.environment = configuration.Environment();
    setting.outputFile = user.string();
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"dslam", "3900", "559"}, {"map", "3900"}}) {
        const ProgramRun run = RunVlanSlot(arguments, setting);
        EXPECT_EQ(run.err, "vlan-slot: " + user.string() +
                               ":1: the file is empty; a network file starts with the header "
                               "dslam_vlan,name,layout,first_inner_vlan,last_inner_vlan,slot,port\n")
            << arguments[0];
        EXPECT_EQ(run.status, 2) << arguments[0];
    }
}

// A pipe given with --network is read: standard input, as `<(...)` would be.
TEST(NetworkFile, APipeGivenWithNetworkIsRead) {
    const Configuration none;
    const std::string network = Network("3504,Lawspet-480,bands,300,300,7,mod24\n");
    const ProgramRun run = RunVlanSlot({"network", "--network", "/dev/stdin"}, network, none.Environment());
    EXPECT_EQ(run.out, network);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

TEST(NetworkCommand, PrintedAndReadBackChangesNoAnswer) {
    const Configuration none;
    const auto printed = none.Write("printed.csv", RunVlanSlot({"network"}, "", none.Environment()).out);
    for (const char* dslamVlan : {"2002", "2078", "3505", "3900", "3905", "3907"}) {
        const ProgramRun builtIn = RunVlanSlot({"dslam", dslamVlan}, EveryInnerVlan(), none.Environment());
        const ProgramRun readBack =
            RunVlanSlot({"dslam", dslamVlan, "--network", printed.string()}, EveryInnerVlan(), none.Environment());
        EXPECT_TRUE(readBack.out == builtIn.out) << dslamVlan;
        EXPECT_EQ(readBack.status, builtIn.status) << dslamVlan;
    }
}

TEST(NetworkFile, TheFileGivenWinsOverTheUsersWhichWinsOverTheMachinesAndTheBuiltIn) {
    const Configuration configuration(Network("3504,Lawspet-480,24-port,,,,\n"));
    const auto machine = configuration.Write("machine/vlan-tools/network.csv", Network("3504,L,48-port,,,,\n"));
    const auto given = configuration.Write("given.csv", Network("3504,L,bands,300,300,7,mod24\n"));
    const auto env = configuration.Environment();
    EXPECT_EQ(RunVlanSlot({"dslam", "3504", "300"}, "", env).out, std::string(kDslamHeader) + "3504,300,8,5,,\n");
    EXPECT_EQ(RunVlanSlot({"dslam", "3504", "300", "--network", given.string()}, "", env).out,
              std::string(kDslamHeader) + "3504,300,7,5,,\n");
    std::filesystem::remove(configuration.UserFile());
    EXPECT_EQ(RunVlanSlot({"dslam", "3504", "300"}, "", env).out, std::string(kDslamHeader) + "3504,300,4,29,,\n");
    std::filesystem::remove(machine);
    EXPECT_EQ(RunVlanSlot({"dslam", "3504", "300"}, "", env).out,
              std::string(kDslamHeader) + "3504,300,,,\"Enter the Valid DSLAM VLAN\",\n");
}

// The user's file has 3504 on 24-port cards; the file given has it in one
// band, so each command's answer tells which file it worked from.
TEST(NetworkFile, TheFileGivenIsWhatFindMapAndNetworkWorkFrom) {
    const Configuration configuration(Network("3504,Lawspet-480,24-port,,,,\n"));
    const std::string givenNetwork = Network("3504,Lawspet-480,bands,300,300,7,mod24\n");
    const std::string given = configuration.Write("given.csv", givenNetwork).string();
    struct Case {
        std::vector<std::string> arguments;
        std::string out;
    };
    const std::vector<Case> cases = {
        {{"find", "dslam", "3504", "--slot", "7", "--port", "5", "--network", given},
         std::string(kDslamHeader) + "3504,300,7,5,,\n"},
        {{"map", "3504", "--network", given}, std::string(kDslamHeader) + "3504,300,7,5,,\n"},
        {{"network", "--network", given}, givenNetwork},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunVlanSlot(c.arguments, "", configuration.Environment());
        EXPECT_EQ(run.out, c.out) << c.arguments[0];
        EXPECT_EQ(run.err, "") << c.arguments[0];
        EXPECT_EQ(run.status, 0) << c.arguments[0];
    }
}

TEST(NetworkFile, ABrokenOneStopsTheCommandsThatUseItAndNoOther) {
    const Configuration configuration(Network("3900,OKP-480,48-port,,,,\n3900,OKP-480,24-port,,,,\n"));
    const std::string says = "vlan-slot: " + configuration.UserFile() + ":3: DSLAM VLAN 3900 is already on line 2\n";
    const auto env = configuration.Environment();
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"dslam", "3900", "559"},
                                               {"find", "dslam", "3900", "--slot", "1", "--port", "0"},
                                               {"map", "3900"},
                                               {"network"}}) {
        const ProgramRun run = RunVlanSlot(arguments, "", env);
        EXPECT_EQ(run.out, "") << arguments[0];
        EXPECT_EQ(run.err, says) << arguments[0];
        EXPECT_EQ(run.status, 2) << arguments[0];
    }
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"48", "176"}, {"port", "49"}, {"24", "152"}, {"find", "24", "--slot", "2", "--port", "1"}}) {
        const ProgramRun run = RunVlanSlot(arguments, "", env);
        EXPECT_EQ(run.err, "") << arguments[0];
        EXPECT_EQ(run.status, 0) << arguments[0];
    }
    // A file given that cannot be read is no file at all: nothing falls back.
    const ProgramRun run = RunVlanSlot({"dslam", "3900", "559", "--network", "/nonexistent/network.csv"}, "", env);
    EXPECT_EQ(run.err.rfind("vlan-slot: cannot read /nonexistent/network.csv: ", 0), 0u) << run.err;
    EXPECT_EQ(run.status, 2);
}

// A wrapper that always adds --network must not break the calculators that
// need no network: they take it and leave the file unread, so that even a
// file that is not there changes nothing.
TEST(NetworkFile, TheCalculatorsThatNeedNoNetworkTakeNetworkAndLeaveItUnread) {
    const Configuration none;
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"48", "176"},
                                               {"port", "49"},
                                               {"24", "536"},
                                               {"find", "48", "--slot", "2", "--port", "1"},
                                               {"find", "port", "--slot", "2", "--port", "1"},
                                               {"find", "24", "--slot", "2", "--port", "1"}}) {
        std::vector<std::string> withNetwork = arguments;
        withNetwork.insert(withNetwork.end(), {"--network", "/nonexistent/network.csv"});
        const ProgramRun without = RunVlanSlot(arguments, "", none.Environment());
        const ProgramRun with = RunVlanSlot(withNetwork, "", none.Environment());
        EXPECT_EQ(with.out, without.out) << arguments[0];
        EXPECT_EQ(with.err, "") << arguments[0];
        EXPECT_EQ(with.status, 0) << arguments[0];
    }
}

TEST(NetworkFile, WrongCommandLinesSayWhatToDo) {
    struct Case {
        std::vector<std::string> arguments;
        std::string says;
    };
    const std::vector<Case> cases = {
        {{"dslam", "3900", "559", "--network", "a.csv", "--network=b.csv"}, "--network given twice"},
        {{"48", "176", "--network", "a.csv", "--network", "a.csv"}, "--network given twice"},
        {{"network", "3900"}, "network takes nothing but --network FILE"},
        {{"network", "--format", "json"}, "network takes nothing but --network FILE"},
        {{"map"}, "map needs the DSLAM VLAN: vlan-slot map 3900"},
        {{"map", "3900", "559"}, "map takes one DSLAM VLAN and no TEXT"},
        {{"map", "3900", "--column", "1"}, "map reads no input"},
        {{"map", "3900", "--slot", "1", "--port", "0"}, "--slot and --port go with find, not with map"},
        {{"dslam", "3900", "--network"}, "--network needs a value"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunVlanSlot(c.arguments);
        EXPECT_EQ(run.status, 2) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.says;
    }
}

// A network whose DSLAMs show what the port map must get right: slots and
// ports that a plain text order puts wrong (-1, 9, 10, 99), bands of one
// DSLAM that share slots and ports, touching and far-apart bands, the new
// mod24 rule, a range, and both families.
constexpr char kMapNetwork[] =
    "3910,\"Muthialpet-480, rack 2\",bands,1000,1100,10,mod24\n"
    "3910,\"Muthialpet-480, rack 2\",bands,127,200,9,mod48-1\n"
    "3910,\"Muthialpet-480, rack 2\",bands,201,248,10,mod24-1\n"
    "3910,\"Muthialpet-480, rack 2\",bands,4000,4094,99,mod48\n"
    "3911-3913,Lawspet,bands,1,126,0,mod48-1\n"
    "3504,Lawspet-480,24-port,,,,\n"
    "2002,MP,48-port,,,,\n";

// The first four fields of a dslam row (dslam_vlan, inner_vlan, slot, port),
// none of which is ever quoted.
std::vector<std::string_view> FirstFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = line.find(',');
        fields.push_back(line.substr(0, comma));
        line.remove_prefix(comma + 1);
    }
    return fields;
}

// The rows of `dslam DSLAM_VLAN 1 … 4094` whose slot is not empty, ordered
// by slot and port as numbers, then inner VLAN: the port map worked out here.
std::string MapByBruteForce(const std::string& dslamRows) {
    struct Row {
        int slot = 0;
        int port = 0;
        int inner = 0;
        std::string line;
    };
    const auto number = [](std::string_view text) {
        int value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    std::vector<Row> rows;
    std::istringstream lines(dslamRows.substr(dslamRows.find('\n') + 1));
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string_view> fields = FirstFields(line);
        if (fields[2].empty()) continue;
        rows.push_back({number(fields[2]), number(fields[3]), number(fields[1]), line + "\n"});
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return std::tie(a.slot, a.port, a.inner) < std::tie(b.slot, b.port, b.inner);
    });
    std::string map = kDslamHeader;
    for (const Row& row : rows) map += row.line;
    return map;
}

TEST(MapCommand, IsTheDslamRowsWithASlotInSlotThenPortThenInnerVlanOrder) {
    const Configuration configuration(Network(kMapNetwork));
    const auto env = configuration.Environment();
    for (const char* dslamVlan : {"3910", "3912", "3504", "2002", "3910.4"}) {
        const ProgramRun dslam = RunVlanSlot({"dslam", dslamVlan}, EveryInnerVlan(), env);
        const ProgramRun map = RunVlanSlot({"map", dslamVlan}, "", env);
        EXPECT_TRUE(map.out == MapByBruteForce(dslam.out)) << dslamVlan;
        EXPECT_EQ(map.err, "") << dslamVlan;
        EXPECT_EQ(map.status, 0) << dslamVlan;
    }
    // The same rows in the other formats, as dslam writes them; the lowest
    // port of slot 0 is -48, at inner VLANs 32 and 80.
    const std::string json =
        "[\n{\"dslam_vlan\": \"3912\", \"inner_vlan\": \"32\", \"slot\": \"0\", \"port\": \"-48\", \"notice\": \"\", "
        "\"fault\": \"\"}\n,{\"dslam_vlan\": \"3912\", \"inner_vlan\": \"80\",";
    EXPECT_EQ(RunVlanSlot({"map", "3912", "--format", "json"}, "", env).out.substr(0, json.size()), json);
    const std::string tsv = "3912\t32\t0\t-48\t\t\n3912\t80\t0\t-48\t\t\n";
    EXPECT_EQ(RunVlanSlot({"map", "3912", "--no-header", "--format", "tsv"}, "", env).out.substr(0, tsv.size()), tsv);
}

TEST(MapCommand, AnUnknownDslamVlanGivesTheNoticeAndStatus1) {
    const Configuration configuration(Network(kMapNetwork));
    for (const char* dslamVlan : {"3900", "0", "abc"}) {
        const ProgramRun run = RunVlanSlot({"map", dslamVlan}, "", configuration.Environment());
        EXPECT_EQ(run.out, kDslamHeader);
        EXPECT_EQ(run.err, "vlan-slot: Enter the Valid DSLAM VLAN\n");
        EXPECT_EQ(run.status, 1);
    }
}

TEST(FindDslam, IsTheDslamRowsThatShowTheSlotAndPort) {
    const Configuration configuration(Network(kMapNetwork));
    const auto env = configuration.Environment();
    const std::string dslam = RunVlanSlot({"dslam", "3910"}, EveryInnerVlan(), env).out;
    for (const auto& [slot, port] : std::vector<std::pair<std::string, std::string>>{
             {"10", "0"}, {"10", "-1"}, {"9", "-1"}, {"99", "1"}, {"10", "23"}, {"9", "47"}}) {
        std::string expected = kDslamHeader;
        std::istringstream lines(dslam.substr(dslam.find('\n') + 1));
        for (std::string line; std::getline(lines, line);) {
            const std::vector<std::string_view> fields = FirstFields(line);
            if (fields[2] == slot && fields[3] == port) expected += line + "\n";
        }
        const ProgramRun find = RunVlanSlot({"find", "dslam", "3910", "--slot", slot, "--port", port}, "", env);
        EXPECT_EQ(find.out, expected) << slot << "/" << port;
        EXPECT_EQ(find.status, expected == kDslamHeader ? 1 : 0) << slot << "/" << port;
    }
}

}  // namespace
