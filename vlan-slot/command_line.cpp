// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "vlan-slot/command_line.h"

#include <string_view>

namespace vlan_slot {
namespace {

// Appended to most of the parser's messages so the user is pointed at the full help; the --column
// and command messages carry their own example instead.
constexpr std::string_view kSeeHelp = " (vlan-slot --help)";

// Matches exactly and case-sensitively, so "CSV" or "Json" gives nullopt, which the --format
// branch turns into a failure naming the value.
std::optional<lists::Format> FormatNamed(std::string_view name) {
    if (name == "table") return lists::Format::Table;
    if (name == "csv") return lists::Format::Csv;
    if (name == "tsv") return lists::Format::Tsv;
    if (name == "json") return lists::Format::Json;
    return std::nullopt;
}

// Each delimiter is accepted either as its own character or as its word; the "\t" case is a real
// tab character in the argument, which a shell passes for $'\t', not the two characters backslash
// and t.
std::optional<char> DelimiterNamed(std::string_view name) {
    if (name == "," || name == "comma") return ',';
    if (name == ";" || name == "semicolon") return ';';
    if (name == "tab" || name == "\t") return '\t';
    return std::nullopt;
}

// Reads the arguments in one pass. Options fill request_ as they come, operands are kept aside and
// interpreted afterwards by Operands, and Consistent then checks which options go with the
// command. The first failure stops parsing and leaves its message in error_. next_ is shared by
// Parse and Value, so the object is meant for a single Parse call.
class Parser {
public:
    explicit Parser(std::span<const std::string> arguments) : arguments_(arguments) {}

    // Options and operands may be interleaved: "vlan-slot 48 --column 3 x" yields the operands
    // "48" and "x" and column 3.
    ParsedCommandLine Parse() {
        std::vector<std::string> operands;
        bool optionsEnded = false;
        for (next_ = 0; next_ < arguments_.size();) {
            const std::string& argument = arguments_[next_++];
            // A lone "-", an empty argument (an empty box) and any argument after "--" are
            // operands, so "vlan-slot 48 -- --help" works --help as a TEXT.
            if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
                operands.push_back(argument);
            } else if (argument == "--") {
                optionsEnded = true;
            } else if (!Option(argument)) {
                return {std::nullopt, error_};
            }
        }
        // Help and version skip the operand and consistency checks, so "vlan-slot --help junk"
        // still prints help; an unknown option seen earlier has already failed by this point.
        if (request_.kind == lists::Request::Kind::Help || request_.kind == lists::Request::Kind::Version) {
            return {request_, {}};
        }
        if (!Operands(operands)) return {std::nullopt, error_};
        if (!Consistent()) return {std::nullopt, error_};
        return {request_, {}};
    }

private:
    // Always returns false, so callers can write "return Fail(...)" or chain it after "||".
    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    // The value of an option: after "=", or the next argument.
    std::optional<std::string> Value(std::string_view name, std::optional<std::string_view> attached) {
        if (attached) return std::string(*attached);
        if (next_ < arguments_.size()) return arguments_[next_++];
        Fail(std::string(name) + " needs a value: " + std::string(name) + " VALUE" + std::string(kSeeHelp));
        return std::nullopt;
    }

    bool Option(std::string_view argument) {
        std::string_view name = argument;
        std::optional<std::string_view> attached;
        // Only long options are split at '=', so "-h=x" stays whole and is reported as unknown.
        // The attached value may be empty: "--format=" fails as format ''.
        if (const auto equals = argument.find('='); argument.starts_with("--") && equals != std::string_view::npos) {
            name = argument.substr(0, equals);
            attached = argument.substr(equals + 1);
        }
        // A flag refuses an attached value ("--strict=yes" fails), while repeating a flag is
        // harmless.
        const auto flag = [&](bool& target) {
            if (attached) return Fail(std::string(name) + " takes no value" + std::string(kSeeHelp));
            target = true;
            return true;
        };
        // Neither --help nor --version reads a value, and when both are given, the later one sets
        // the kind.
        if (name == "-h" || name == "--help") {
            request_.kind = lists::Request::Kind::Help;
            return true;
        }
        if (name == "--version") {
            request_.kind = lists::Request::Kind::Version;
            return true;
        }
        if (name == "--header") return flag(request_.carryHeader);
        if (name == "--no-header") return flag(request_.noHeader);
        if (name == "--line-buffered") return flag(request_.lineBuffered);
        if (name == "--strict") return flag(request_.strict);
        if (name == "--format") {
            const std::optional<std::string> value = Value(name, attached);
            if (!value) return false;
            // The format is stored before it is tested, so a bad name leaves request_.format empty
            // and fails; with several good ones the last wins.
            request_.format = FormatNamed(*value);
            return request_.format || Fail("unknown format '" + *value + "'; --format takes table, csv, tsv or json" +
                                           std::string(kSeeHelp));
        }
        if (name == "--delimiter") {
            const std::optional<std::string> value = Value(name, attached);
            if (!value) return false;
            const std::optional<char> delimiter = DelimiterNamed(*value);
            if (!delimiter) {
                return Fail("unknown delimiter '" + *value + "'; --delimiter takes ',', ';' or tab" +
                            std::string(kSeeHelp));
            }
            request_.delimiter = *delimiter;
            return true;
        }
        if (name == "--column") {
            const std::optional<std::string> value = Value(name, attached);
            if (!value) return false;
            // The parsed number is stored as it comes back, and an empty result is reported with
            // the example "--column 3".
            request_.column = lists::ColumnNumber(*value);
            return request_.column || Fail("bad column number '" + *value +
                                           "'; --column takes the field's number, counted from 1: --column 3");
        }
        if (name == "--input") {
            const std::optional<std::string> value = Value(name, attached);
            if (!value) return false;
            // Repeatable; the files keep the order they were given in, and are read in that order.
            request_.inputs.push_back(*value);
            return true;
        }
        if (name == "--network") {
            // One run works from one network: which of two would be a guess.
            if (request_.networkFile) return Fail("--network given twice" + std::string(kSeeHelp));
            const std::optional<std::string> value = Value(name, attached);
            if (!value) return false;
            request_.networkFile = *value;
            return true;
        }
        if (name == "--slot" || name == "--port") {
            const std::optional<std::string> value = Value(name, attached);
            if (!value) return false;
            (name == "--slot" ? request_.slot : request_.port) = *value;
            return true;
        }
        // The whole argument, including any "=value", is quoted back to the user.
        return Fail("unknown option '" + std::string(argument) +
                    "'; a TEXT that begins with '-' goes after '--': vlan-slot 48 -- -5" + std::string(kSeeHelp));
    }

    // The first operand is the command. "find" takes the next one as its calculator, the dslam
    // calculator then takes one more as the DSLAM VLAN, and whatever remains are TEXTs. For "find
    // dslam 3900": kind Find, calculator DslamVlan, dslamVlan "3900", no texts.
    bool Operands(std::span<const std::string> operands) {
        if (operands.empty())
            return Fail("no command; give one of 48, port, 24, dslam, find, map or network" + std::string(kSeeHelp));
        std::string_view command = operands[0];
        operands = operands.subspan(1);
        if (command == "network") {
            request_.kind = lists::Request::Kind::Network;
            if (!operands.empty()) {
                return Fail("network takes nothing but --network FILE: vlan-slot network > network.csv");
            }
            return true;
        }
        if (command == "map") {
            request_.kind = lists::Request::Kind::Map;
            request_.calculator = lists::Calculator::DslamVlan;
            if (operands.empty()) return Fail("map needs the DSLAM VLAN: vlan-slot map 3900");
            request_.dslamVlan = operands[0];
            // dslamVlan is set before the extra operands are refused, which does not matter
            // because the failure ends the parse.
            if (operands.size() > 1) return Fail("map takes one DSLAM VLAN and no TEXT: vlan-slot map 3900");
            return true;
        }
        if (command == "find") {
            request_.kind = lists::Request::Kind::Find;
            if (operands.empty()) {
                return Fail(
                    "find needs a calculator: vlan-slot find 48|port|24 --slot S --port P, or vlan-slot find dslam "
                    "DSLAM_VLAN --slot S --port P");
            }
            command = operands[0];
            operands = operands.subspan(1);
        }
        // Plain commands and the calculator after "find" are both resolved here, so "find 48" and
        // "48" reach the same calculator.
        const std::optional<lists::Calculator> calculator = lists::CalculatorNamed(command);
        if (!calculator) {
            return Fail("unknown command '" + std::string(command) +
                        "'; commands are 48, port, 24, dslam, find, map and network" + std::string(kSeeHelp));
        }
        request_.calculator = *calculator;
        if (*calculator == lists::Calculator::DslamVlan) {
            if (operands.empty()) {
                // Only a leading "find" makes the kind Find here, which is why the message differs
                // between "find dslam" and "dslam".
                return Fail(request_.kind == lists::Request::Kind::Find
                                ? "find dslam needs the DSLAM VLAN first: vlan-slot find dslam 3900 --slot 11 --port 0"
                                : "dslam needs the DSLAM VLAN first: vlan-slot dslam 3900 559");
            }
            request_.dslamVlan = operands[0];
            operands = operands.subspan(1);
        }
        // The remaining operands become TEXTs and may be none, in which case records are read from
        // the inputs.
        request_.texts.assign(operands.begin(), operands.end());
        return true;
    }

    // The order of the checks decides which message the user sees when several combinations are
    // wrong at once.
    bool Consistent() {
        using Kind = lists::Request::Kind;
        // --network is taken by every command, so that a wrapper may always
        // give it; the calculators that need no network leave it unread.
        if (request_.kind == Kind::Network) {
            // Of the options, only --network, --delimiter and --line-buffered pass this check for
            // the network command.
            if (request_.column || !request_.inputs.empty() || request_.carryHeader || request_.strict ||
                request_.slot || request_.port || request_.format || request_.noHeader) {
                return Fail("network takes nothing but --network FILE: vlan-slot network > network.csv");
            }
            return true;
        }
        if (request_.kind == Kind::Map) {
            // Map still accepts --format, --no-header, --delimiter and --line-buffered, which
            // shape its output.
            if (request_.column || !request_.inputs.empty() || request_.carryHeader || request_.strict) {
                return Fail("map reads no input: --input, --column, --header and --strict do not go with it");
            }
            if (request_.slot || request_.port) return Fail("--slot and --port go with find, not with map");
            return true;
        }
        const bool find = request_.kind == Kind::Find;
        if (find) {
            // Find's own requirements are checked first, so "find 48 x" without --slot and --port
            // reports the missing slot and port rather than the TEXT.
            if (!request_.slot || !request_.port) {
                return Fail("find needs both --slot S and --port P: vlan-slot find 48 --slot 5 --port 17");
            }
            if (!request_.texts.empty()) {
                return Fail("find takes no TEXT: it tries every number from 1 to 4094 itself");
            }
            if (request_.column || !request_.inputs.empty() || request_.carryHeader) {
                return Fail("find reads no input, so --input, --column and --header do not go with it");
            }
            if (request_.strict)
                return Fail("find tries only whole numbers from 1 to 4094: --strict does not go with it");
        } else if (request_.slot || request_.port) {
            return Fail("--slot and --port go with find: vlan-slot find 48 --slot 5 --port 17");
        }
        // This applies to every command that reaches it; for find, texts and inputs were already
        // refused above.
        if (!request_.texts.empty() && !request_.inputs.empty()) {
            return Fail("give TEXT arguments or --input files, not both");
        }
        // A header is only meaningful when records are CSV with a chosen field, so --header alone
        // is refused.
        if (request_.carryHeader && !request_.column) {
            return Fail("--header goes with --column: vlan-slot 48 --column 2 --header < report.csv");
        }
        if (request_.column && !request_.texts.empty()) {
            return Fail("--column reads CSV records from the input; it does not go with TEXT arguments");
        }
        return true;
    }

    // A view of the caller's strings, which must outlive the parser; ParseCommandLine keeps both
    // within one call.
    std::span<const std::string> arguments_;
    // Index of the next unread argument, advanced by the loop in Parse and by Value when it takes
    // a separate value.
    std::size_t next_ = 0;
    lists::Request request_;
    std::string error_;
};

}  // namespace

// Every element is read as an option or operand, so the first operand among the elements is taken
// as the command.
ParsedCommandLine ParseCommandLine(std::span<const std::string> arguments) { return Parser(arguments).Parse(); }

// VLAN_SLOT_VERSION has to expand to a string literal, since it is joined to the text around it at
// compile time.
std::string VersionText() { return "vlan-slot " VLAN_SLOT_VERSION "\n"; }

// One raw literal, printed as it stands and ending in a newline; its examples and exit codes
// describe behaviour the parser and the run functions enforce, so a change to either needs a
// matching change here.
std::string HelpText() {
    return R"(Usage: vlan-slot COMMAND [OPTION...] [TEXT...]

Turns subscriber VLANs into DSLAM card slot and port, exactly as orvane's
calculators show them, for one TEXT or for a whole list; finds the VLANs of a
slot and port; and prints a DSLAM's port map.

Commands, each with an example and the row it prints as CSV:
  48 [TEXT...]                48-port cards: VLAN to port number, slot, port
      vlan-slot 48 176                         176,49,2,1,,
  port [TEXT...]              48-port cards: port number (VLAN less 127) to slot, port
      vlan-slot port 49                        49,49,2,1,,
  24 [TEXT...]                24-port frames: VLAN ID to offset, slot, port
      vlan-slot 24 536                         536,409,2,1,"Port Particulars falls in Second Frame",
  dslam DSLAM_VLAN [TEXT...]  slot and port from a DSLAM VLAN and inner VLANs
      vlan-slot dslam 3900 559                 3900,559,11,0,,
  find 48|port|24 --slot S --port P
  find dslam DSLAM_VLAN --slot S --port P
                              every number from 1 to 4094 that shows slot S and
                              port P, printed as the command above prints it
      vlan-slot find 48 --slot 2 --port 1      176,49,2,1,,
  map DSLAM_VLAN              the port map of a DSLAM: the rows of dslam for
                              every inner VLAN from 1 to 4094 that gets a slot,
                              by slot, then port, then inner VLAN
      vlan-slot map 3900                       3900,127,0,-1,,
  network                     print the network in use, in its file's format
      vlan-slot network > ~/.config/vlan-tools/network.csv

With no TEXT, records come from standard input (or the --input files), one a
line, each taken exactly as it would be typed into the box; an empty line is
an empty box. A byte-order mark at the start of an input is dropped.

Options:
  --input FILE          read records from FILE ("-": standard input); repeatable
  --column N            take the box text from field N (from 1) of each CSV
                        record and print the whole record, then the results
  --delimiter D         the CSV field separator: ',' (default), ';' or tab
  --header              with --column: the first record of each input is its
                        header; the first header is printed, extended with
                        the result column names, the others are passed over
  --format F            table, csv, tsv or json; a table on a terminal, CSV
                        otherwise
  --no-header           print no header row
  --line-buffered       print each row as soon as its record is read, also
                        when the output is not a terminal
  --strict              refuse every record that is not a whole number from
                        1 to 4094 in digits (blanks around it allowed), with
                        the notice "not a whole number from 1 to 4094";
                        without it, a record is worked as the window works it
  --slot S, --port P    find: the slot and port texts to look for
  --network FILE        the network file to work from (dslam, find dslam, map,
                        network); the other commands do not depend on the
                        network, take the option and leave the file unread
  -h, --help            print this help
  --version             print the version
  --                    end of options: a TEXT that begins with '-' comes after it

The network (which DSLAM VLANs exist and how their inner VLANs fall on the
cards) is the first of: --network FILE; $XDG_CONFIG_HOME/vlan-tools/network.csv
(~/.config/vlan-tools/network.csv); vlan-tools/network.csv under each folder
of $XDG_CONFIG_DIRS (/etc/xdg); the built-in network. Only dslam, find dslam,
map and network read it. A file with a mistake is not used at all: they stop
with one line naming its file and line. A file found in the folders must be
a regular file; the one given with --network may also be a pipe
(--network <(...), /dev/stdin).

Columns: input,port_number,slot,port,notice,fault (48 and port);
input,offset,slot,port,notice,fault (24); dslam_vlan,inner_vlan,slot,port,
notice,fault (dslam and map). notice: the notices the window would show,
joined by " | ". fault: overflow, division by zero, invalid operation or not
one number. With --column, the input's fields come first; a blank record is
an empty box under empty fields.

JSON keys are unique, so that no value is lost: an empty header name is named
by its position (field2), a repeated name and a result column whose name the
input's header already uses get _2 (or _3, ...), and fields beyond the header
are named by their position. The header row of the other formats keeps the
input's names as they are, followed by the result columns named as in JSON.

Extending a report whose third field is the VLAN:
  vlan-slot 48 --column 3 --header < outage.csv > outage-slots.csv

Exit status: 0 when every record got its slot and port; 1 when a notice
refused one or a fault stopped one, find found nothing, or map's DSLAM VLAN
is refused; 2 for a wrong command line, an input that cannot be read, a
record that cannot be used (a field missing, a quote never closed: the
message names the input and line), a network file that cannot be used, an
output that cannot be written, or too little memory.
)";
}

}  // namespace vlan_slot
