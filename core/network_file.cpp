// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "core/network_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

#include "core/records.h"

namespace core {
namespace {

constexpr RecordSyntax kCsv{true, ','};
constexpr std::size_t kFieldCount = 7;
constexpr int kHighestSlot = 99;

constexpr std::array<std::pair<std::string_view, Layout>, 3> kLayouts{{
    {"48-port", Layout::Ports48},
    {"24-port", Layout::Ports24},
    {"bands", Layout::Bands},
}};

constexpr std::array<std::pair<std::string_view, PortRule>, 4> kPortRules{{
    {"mod48-1", PortRule::Mod48Less1},
    {"mod48", PortRule::Mod48},
    {"mod24-1", PortRule::Mod24Less1},
    {"mod24", PortRule::Mod24},
}};

template <class Value, std::size_t N>
std::optional<Value> ValueNamed(const std::array<std::pair<std::string_view, Value>, N>& table, std::string_view name) {
    for (const auto& [text, value] : table) {
        if (text == name) return value;
    }
    return std::nullopt;
}

template <class Value, std::size_t N>
std::string_view NameOf(const std::array<std::pair<std::string_view, Value>, N>& table, Value value) {
    for (const auto& [text, v] : table) {
        if (v == value) return text;
    }
    return {};
}

// A whole number from low to high in digits alone, or nullopt.
std::optional<int> WholeNumber(std::string_view text, int low, int high) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = std::min(value * 10 + (c - '0'), high + 1);  // beyond high is beyond, however far
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

// A field's text as a message quotes it: on one line, and not so long that
// the line is lost in it.
std::string Shown(std::string_view text) {
    constexpr std::size_t kMost = 40;
    std::string shown = "\"";
    std::size_t at = 0;
    while (at < text.size() && at < kMost) {
        const std::size_t length = std::max<std::size_t>(Utf8SequenceLength(text.substr(at)), 1);
        const char c = text[at];
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            shown += '?';
        } else {
            shown.append(text.substr(at, length));
        }
        at += length;
    }
    if (at < text.size()) shown += "...";
    shown += '"';
    return shown;
}

std::string VlanRangeText(int first, int last) {
    return first == last ? fmt::format("{}", first) : fmt::format("{}-{}", first, last);
}

// Whether the line that starts text holds nothing but blanks.
bool BlankLine(std::string_view text) {
    for (const char c : text) {
        if (c == '\n') return true;
        if (c != ' ' && c != '\t' && c != '\r') return false;
    }
    return true;
}

// A field as RFC 4180 writes it: quoted when it holds a comma, a quote or a
// line break, its quotes doubled.
void AppendField(std::string_view text, std::string& out) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.append(text);
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

class Reader {
public:
    explicit Reader(std::string_view fileName) : fileName_(fileName), claimedBy_(kHighestVlan + 1, 0) {}

    Network Read(std::string_view text);

private:
    // Stops the reading; what is wrong is said with the file and the line.
    bool Refuse(std::size_t line, std::string_view what) {
        refusal_ = fmt::format("{}:{}: {}", fileName_, line, what);
        return false;
    }

    bool WholeRecord(std::string_view raw, std::size_t line, bool runsToTheEnd);
    bool Line(std::span<const std::string_view> fields, std::size_t line);
    bool AddBand(std::size_t entry, const Band& band, std::size_t line);
    bool AddEntry(Dslam dslam, std::size_t line);

    std::string_view fileName_;
    bool ascii_ = false;  // the whole text is ASCII, so each part of it is UTF-8
    std::string refusal_;
    std::vector<Dslam> dslams_;
    std::vector<std::size_t> firstLines_;  // the line each entry starts on
    // Each bands entry's bands so far: first inner VLAN -> last inner VLAN and line.
    std::vector<std::map<int, std::pair<int, std::size_t>>> bandLines_;
    std::vector<std::uint16_t> claimedBy_;  // DSLAM VLAN -> entry + 1, 0 while free
};

Network Reader::Read(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    ascii_ = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    CsvFields csv;
    std::vector<std::string_view> fields;
    std::size_t line = 1;
    bool atHeader = true;
    while (!text.empty()) {
        const std::size_t lineEnd = std::min(text.find('\n'), text.size() - 1);
        const std::string_view physical = text.substr(0, lineEnd + 1);
        // Comments and blank lines are lines, whatever quotes they hold.
        if (!atHeader && (text.front() == '#' || BlankLine(text))) {
            if (!WholeRecord(physical, line, false)) return Network::Refused(refusal_);
            text.remove_prefix(physical.size());
            ++line;
            continue;
        }
        // Most lines hold no quote: each is a record, its fields between the
        // commas. A quote may hold commas and line breaks, and takes the
        // CSV reader.
        const bool quoted = physical.find('"') != std::string_view::npos;
        const std::size_t end = quoted ? RecordEnd(text, kCsv) : lineEnd;
        const std::string_view raw = end == std::string_view::npos ? text : text.substr(0, end + 1);
        if (!WholeRecord(raw, line, quoted && end == std::string_view::npos)) return Network::Refused(refusal_);
        const std::string_view record = WithoutLineEnding(raw);
        if (atHeader) {
            if (record != kNetworkHeader) {
                Refuse(line, fmt::format("the first line is not the header {}", kNetworkHeader));
                return Network::Refused(refusal_);
            }
            atHeader = false;
        } else {
            fields.clear();
            if (quoted) {
                csv.Split(record, kCsv.delimiter);
                fields.assign(csv.Fields().begin(), csv.Fields().end());
            } else {
                for (std::string_view rest = record;;) {
                    const std::size_t comma = rest.find(kCsv.delimiter);
                    fields.push_back(rest.substr(0, comma));
                    if (comma == std::string_view::npos) break;
                    rest.remove_prefix(comma + 1);
                }
            }
            if (!Line(fields, line)) return Network::Refused(refusal_);
        }
        line += quoted ? LineBreaks(raw) : 1;
        text.remove_prefix(raw.size());
    }
    if (atHeader) {
        Refuse(1, fmt::format("the first line is not the header {}", kNetworkHeader));
        return Network::Refused(refusal_);
    }
    if (dslams_.empty()) {
        Refuse(1, "no DSLAM under the header: give one a line, such as 3900,OKP-480,48-port,,,,");
        return Network::Refused(refusal_);
    }
    return Network(std::move(dslams_));
}

// Refuses a record (or a comment) that holds bytes that are not UTF-8, or
// whose quote is never closed, whichever comes first. Only a record that
// runs to the end of the text can hold a quote never closed.
bool Reader::WholeRecord(std::string_view raw, std::size_t line, bool runsToTheEnd) {
    std::size_t problemLine = 0;
    std::string_view problem;
    if (const std::size_t bad = ascii_ ? std::string_view::npos : FirstNonUtf8(raw); bad != std::string_view::npos) {
        problemLine = line + LineBreaks(raw.substr(0, bad));
        problem = "bytes that are not UTF-8: save the file as CSV UTF-8";
    }
    if (runsToTheEnd) {
        RecordScanner scanner(kCsv);
        scanner.Scan(raw);
        const std::size_t quoteLine = line + scanner.QuoteLine() - 1;
        if (scanner.QuoteLeftOpen() && (problem.empty() || quoteLine < problemLine)) {
            problemLine = quoteLine;
            problem = kUnclosedQuote;
        }
    }
    return problem.empty() || Refuse(problemLine, problem);
}

bool Reader::Line(std::span<const std::string_view> fields, std::size_t line) {
    if (fields.size() != kFieldCount) {
        return Refuse(line, fmt::format("{} {} where a line has {}: {}", fields.size(),
                                        fields.size() == 1 ? "field" : "fields", kFieldCount, kNetworkHeader));
    }
    const std::string_view vlans = fields[0];
    const std::size_t dash = vlans.find('-');
    const std::optional<int> firstVlan = WholeNumber(vlans.substr(0, dash), 1, kHighestVlan);
    const std::optional<int> lastVlan =
        dash == std::string_view::npos ? firstVlan : WholeNumber(vlans.substr(dash + 1), 1, kHighestVlan);
    if (!firstVlan || !lastVlan) {
        return Refuse(line, fmt::format("dslam_vlan {} is not a DSLAM VLAN from 1 to {} (3900) or a range of them "
                                        "(2002-2023)",
                                        Shown(vlans), kHighestVlan));
    }
    if (*firstVlan > *lastVlan) {
        return Refuse(line, fmt::format("dslam_vlan {} runs backwards: its first DSLAM VLAN is above its last", vlans));
    }
    const std::optional<Layout> layout = ValueNamed(kLayouts, fields[2]);
    if (!layout) return Refuse(line, fmt::format("layout {} is not 48-port, 24-port or bands", Shown(fields[2])));

    Dslam dslam;
    dslam.firstVlan = static_cast<std::int16_t>(*firstVlan);
    dslam.lastVlan = static_cast<std::int16_t>(*lastVlan);
    dslam.name = fields[1];
    dslam.layout = *layout;
    const std::span<const std::string_view> bandFields = fields.subspan(3);
    const auto empty = [](std::string_view field) { return field.empty(); };
    if (*layout != Layout::Bands) {
        if (!std::all_of(bandFields.begin(), bandFields.end(), empty)) {
            return Refuse(line, fmt::format("a {} line leaves first_inner_vlan, last_inner_vlan, slot and port empty",
                                            fields[2]));
        }
        return AddEntry(std::move(dslam), line);
    }

    if (std::any_of(bandFields.begin(), bandFields.end(), empty)) {
        return Refuse(line, "a bands line needs first_inner_vlan, last_inner_vlan, slot and port");
    }
    const std::optional<int> firstInner = WholeNumber(fields[3], 1, kHighestVlan);
    if (!firstInner) {
        return Refuse(line, fmt::format("first_inner_vlan {} is not a whole number from 1 to {}", Shown(fields[3]),
                                        kHighestVlan));
    }
    const std::optional<int> lastInner = WholeNumber(fields[4], 1, kHighestVlan);
    if (!lastInner) {
        return Refuse(
            line, fmt::format("last_inner_vlan {} is not a whole number from 1 to {}", Shown(fields[4]), kHighestVlan));
    }
    if (*firstInner > *lastInner) {
        return Refuse(line, fmt::format("first_inner_vlan {} is above last_inner_vlan {}", *firstInner, *lastInner));
    }
    const std::optional<int> slot = WholeNumber(fields[5], 0, kHighestSlot);
    if (!slot) {
        return Refuse(line, fmt::format("slot {} is not a whole number from 0 to {}", Shown(fields[5]), kHighestSlot));
    }
    const std::optional<PortRule> rule = ValueNamed(kPortRules, fields[6]);
    if (!rule) {
        return Refuse(line, fmt::format("port {} is not mod48-1, mod48, mod24-1 or mod24", Shown(fields[6])));
    }
    const Band band{static_cast<std::int16_t>(*firstInner), static_cast<std::int16_t>(*lastInner),
                    static_cast<std::int16_t>(*slot), *rule};

    // Another band of an entry already begun: the same DSLAM VLANs, laid out in bands.
    if (const std::uint16_t holder = claimedBy_[static_cast<std::size_t>(*firstVlan)]; holder != 0) {
        const std::size_t entry = holder - 1u;
        const Dslam& begun = dslams_[entry];
        if (begun.layout == Layout::Bands && begun.firstVlan == dslam.firstVlan && begun.lastVlan == dslam.lastVlan) {
            if (begun.name != dslam.name) {
                return Refuse(line,
                              fmt::format("DSLAM VLAN {} is named {} on line {}", VlanRangeText(*firstVlan, *lastVlan),
                                          Shown(begun.name), firstLines_[entry]));
            }
            return AddBand(entry, band, line);
        }
    }
    dslam.bands.push_back(band);
    if (!AddEntry(std::move(dslam), line)) return false;
    bandLines_.back().emplace(band.firstInner, std::pair{static_cast<int>(band.lastInner), line});
    return true;
}

bool Reader::AddBand(std::size_t entry, const Band& band, std::size_t line) {
    auto& bands = bandLines_[entry];
    const int first = band.firstInner;
    const int last = band.lastInner;
    // The bands so far do not overlap, so those that overlap this one follow
    // each other; the first of them holds the lowest inner VLAN shared.
    auto holding = bands.upper_bound(first);
    if (holding != bands.begin() && std::prev(holding)->second.first >= first) {
        return Refuse(line, fmt::format("inner VLAN {} is already in the band on line {}", first,
                                        std::prev(holding)->second.second));
    }
    if (holding != bands.end() && holding->first <= last) {
        return Refuse(line, fmt::format("inner VLAN {} is already in the band on line {}", holding->first,
                                        holding->second.second));
    }
    bands.emplace(first, std::pair{last, line});
    dslams_[entry].bands.push_back(band);
    return true;
}

bool Reader::AddEntry(Dslam dslam, std::size_t line) {
    for (int vlan = dslam.firstVlan; vlan <= dslam.lastVlan; ++vlan) {
        if (const std::uint16_t holder = claimedBy_[static_cast<std::size_t>(vlan)]; holder != 0) {
            return Refuse(line, fmt::format("DSLAM VLAN {} is already on line {}", vlan, firstLines_[holder - 1u]));
        }
    }
    const auto entry = static_cast<std::uint16_t>(dslams_.size() + 1);
    for (int vlan = dslam.firstVlan; vlan <= dslam.lastVlan; ++vlan) claimedBy_[static_cast<std::size_t>(vlan)] = entry;
    dslams_.push_back(std::move(dslam));
    firstLines_.push_back(line);
    bandLines_.emplace_back();
    return true;
}

}  // namespace

Network ReadNetwork(std::string_view text, std::string_view fileName) { return Reader(fileName).Read(text); }

Network ReadNetworkFile(const std::filesystem::path& path) {
    const std::string name = path.string();
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        return Network::Refused("cannot read " + name + ": it is a folder");
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (file == nullptr) return Network::Refused("cannot read " + name + ": " + std::strerror(errno));
    std::string text;
    // Read into place at once; a size that cannot be known (a pipe) grows as it comes.
    if (const std::uintmax_t size = std::filesystem::file_size(path, ignored); !ignored) {
        text.reserve(static_cast<std::size_t>(size));
    }
    char buffer[1 << 16];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
    const int error = std::ferror(file) ? errno : 0;
    std::fclose(file);
    if (error != 0) return Network::Refused("cannot read " + name + ": " + std::strerror(error));
    return ReadNetwork(text, name);
}

std::string NetworkFileText(const Network& network) {
    std::string text(kNetworkHeader);
    text += '\n';
    for (const Dslam& dslam : network.Dslams()) {
        std::string start = VlanRangeText(dslam.firstVlan, dslam.lastVlan);
        start += ',';
        AppendField(dslam.name, start);
        start += ',';
        start += NameOf(kLayouts, dslam.layout);
        if (dslam.layout != Layout::Bands) {
            text += start;
            text += ",,,,\n";
            continue;
        }
        for (const Band& band : dslam.bands) {
            fmt::format_to(std::back_inserter(text), "{},{},{},{},{}\n", start, band.firstInner, band.lastInner,
                           band.slot, NameOf(kPortRules, band.rule));
        }
    }
    return text;
}

}  // namespace core
