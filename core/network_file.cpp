// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "core/network_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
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

// The header's fields, which name the fields of every line in messages.
constexpr std::array<std::string_view, kFieldCount> HeaderFields() {
    std::array<std::string_view, kFieldCount> names{};
    std::string_view rest = kNetworkHeader;
    for (std::string_view& name : names) {
        const std::size_t comma = rest.find(',');
        name = rest.substr(0, comma);
        rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
    }
    return names;
}
constexpr std::array<std::string_view, kFieldCount> kFieldNames = HeaderFields();

// How a message names the field at index: by its header name, and by its
// number beyond the seventh.
std::string FieldCalled(std::size_t index) {
    return index < kFieldCount ? std::string(kFieldNames[index]) : fmt::format("field {}", index + 1);
}

// The code point of the valid UTF-8 sequence of length bytes at text's start.
char32_t CodePoint(std::string_view text, std::size_t length) {
    const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[i])); };
    if (length == 1) return byte(0);
    char32_t point = byte(0) & (0xFFu >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (byte(i) & 0x3Fu);
    return point;
}

// A field's text as a message quotes it: on one line, not so long that the
// line is lost in it, and every character but printable ASCII written as an
// escape, so that a no-break space or a zero-width one shows for what it is.
std::string Shown(std::string_view text) {
    constexpr std::size_t kMost = 40;  // characters
    std::string shown = "\"";
    auto out = std::back_inserter(shown);
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size() && characters < kMost; ++characters) {
        const std::size_t length = Utf8SequenceLength(text.substr(at));
        const char c = text[at];
        if (length == 0) {
            fmt::format_to(out, "\\x{:02X}", static_cast<unsigned char>(c));
            at += 1;
            continue;
        }
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c >= 0x20 && c < 0x7F) {
            shown += c;
        } else if (const char32_t point = CodePoint(text.substr(at), length); point > 0xFFFF) {
            fmt::format_to(out, "\\U{:08X}", static_cast<std::uint32_t>(point));
        } else {
            fmt::format_to(out, "\\u{:04X}", static_cast<std::uint32_t>(point));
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

// Whether the byte at text[at] begins a control character that no field may
// hold: C0 but a tab, DEL and C1. Inside quotes a line break is text (a name
// of two lines), LF or CR LF.
bool ControlAt(std::string_view text, std::size_t at, bool quoted) {
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned c = byte(at);
    if (c == '\t') return false;
    if (quoted && (c == '\n' || (c == '\r' && byte(at + 1) == '\n'))) return false;
    return c < 0x20 || c == 0x7F || (c == 0xC2 && byte(at + 1) >= 0x80 && byte(at + 1) <= 0x9F);
}

// The fields of one record, read as RFC 4180 writes them and no other way
// (the shared CSV reader keeps what strays, as lists want).
class StrictFields {
public:
    enum class Problem { None, QuoteInside, TextAfterQuote, ControlCharacter };
    struct Result {
        Problem problem = Problem::None;
        std::size_t field = 0;  // from 0
        std::size_t at = 0;     // where in the record
    };

    // Splits the record (its line ending removed); a problem stops it, one of
    // quoting at once, a control character once its field is whole, so that
    // the message can show the field.
    Result Split(std::string_view record);

    std::span<const std::string_view> Fields() const { return views_; }

private:
    std::vector<std::string> texts_;  // kept from record to record: no allocation once grown
    std::vector<std::string_view> views_;
};

StrictFields::Result StrictFields::Split(std::string_view record) {
    enum class State { Start, Unquoted, Quoted, QuoteInQuoted };
    std::size_t count = 0;
    const auto next = [&]() -> std::string& {
        if (texts_.size() <= count) texts_.emplace_back();
        std::string& text = texts_[count++];
        text.clear();
        return text;
    };
    const auto done = [&](Result result) {
        views_.assign(texts_.begin(), texts_.begin() + static_cast<std::ptrdiff_t>(count));
        return result;
    };
    std::string* field = &next();
    State state = State::Start;
    Result control;  // the first control character, said once its field is whole
    const auto stop = [&](Problem problem, std::size_t at) {
        return done(control.problem != Problem::None ? control : Result{problem, count - 1, at});
    };
    for (std::size_t at = 0; at < record.size(); ++at) {
        const char c = record[at];
        if (state == State::Quoted) {
            if (c == '"') {
                state = State::QuoteInQuoted;
                continue;
            }
        } else if (c == ',') {
            if (control.problem != Problem::None) return done(control);
            field = &next();
            state = State::Start;
            continue;
        } else if (c == '"') {
            if (state == State::Unquoted) return stop(Problem::QuoteInside, at);
            // A quote that opens the field, or the second of two that stand for one.
            if (state == State::QuoteInQuoted) field->push_back('"');
            state = State::Quoted;
            continue;
        } else if (state == State::QuoteInQuoted) {
            return stop(Problem::TextAfterQuote, at);
        } else {
            state = State::Unquoted;
        }
        if (control.problem == Problem::None && ControlAt(record, at, state == State::Quoted)) {
            control = {Problem::ControlCharacter, count - 1, at};
        }
        field->push_back(c);
    }
    return done(control);
}

// What a quote out of place is, as a message says it of a field.
std::string_view QuoteProblemText(StrictFields::Problem problem) {
    return problem == StrictFields::Problem::QuoteInside ? "holds a quote but does not start with one"
                                                         : "has text after its closing quote";
}

// Whether text looks like UTF-16: a byte-order mark of UTF-16, or a first
// character that is ASCII with a NUL byte beside it, as UTF-16 writes the
// header's "d". A NUL further on is not taken for it: a workbook saved as
// .xlsx holds NUL bytes too, and is refused for what its bytes are.
bool LooksLikeUtf16(std::string_view text) {
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return true;
    return text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0');
}

class Reader {
public:
    explicit Reader(std::string_view fileName) : fileName_(fileName), claimedBy_(kHighestVlan + 1, 0) {}

    Network Read(std::string_view text);

    // Only the header of text, which starts the file and holds its first
    // record whole: whether it is refused, and why.
    std::optional<std::string> HeaderRefusal(std::string_view text);

private:
    // Stops the reading; what is wrong is said with the file and the line.
    bool Refuse(std::size_t line, std::string_view what) {
        refusal_ = fmt::format("{}:{}: {}", fileName_, line, what);
        return false;
    }

    // Reads from the start of text to the end, or to the header's end only;
    // false once refused.
    bool Take(std::string_view text, bool headerOnly);
    bool WholeRecord(std::string_view raw, std::size_t line, bool runsToTheEnd);
    bool Split(std::string_view record, std::size_t line, bool header);
    bool Header(std::span<const std::string_view> fields, std::size_t line);
    bool Line(std::span<const std::string_view> fields, std::size_t line);
    bool AddBand(std::size_t entry, const Band& band, std::size_t line);
    bool AddEntry(Dslam dslam, std::size_t line);

    std::string_view fileName_;
    bool ascii_ = false;  // the whole text is ASCII, so each part of it is UTF-8
    std::string refusal_;
    StrictFields fields_;
    std::vector<Dslam> dslams_;
    std::vector<std::size_t> firstLines_;  // the line each entry starts on
    // Each bands entry's bands so far: first inner VLAN -> last inner VLAN and line.
    std::vector<std::map<int, std::pair<int, std::size_t>>> bandLines_;
    std::vector<std::uint16_t> claimedBy_;  // DSLAM VLAN -> entry + 1, 0 while free
};

Network Reader::Read(std::string_view text) {
    if (!Take(text, false)) return Network::Refused(refusal_);
    if (dslams_.empty()) {
        Refuse(1, "no DSLAM under the header: give one a line, such as 3900,OKP-480,48-port,,,,");
        return Network::Refused(refusal_);
    }
    return Network(std::move(dslams_));
}

std::optional<std::string> Reader::HeaderRefusal(std::string_view text) {
    if (Take(text, true)) return std::nullopt;
    return refusal_;
}

bool Reader::Take(std::string_view text, bool headerOnly) {
    if (LooksLikeUtf16(text)) return Refuse(1, "the file looks like UTF-16, not UTF-8: save it as CSV UTF-8");
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (text.empty()) {
        return Refuse(1, fmt::format("the file is empty; a network file starts with the header {}", kNetworkHeader));
    }
    ascii_ = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    std::size_t line = 1;
    bool atHeader = true;
    while (!text.empty()) {
        const std::size_t lineEnd = std::min(text.find('\n'), text.size() - 1);
        const std::string_view physical = text.substr(0, lineEnd + 1);
        // Comments and blank lines are lines, whatever quotes they hold.
        if (!atHeader && (text.front() == '#' || BlankLine(text))) {
            if (!WholeRecord(physical, line, false)) return false;
            text.remove_prefix(physical.size());
            ++line;
            continue;
        }
        // Most lines hold no quote: each is a record. A quote may hold commas
        // and line breaks, and the record ends where the CSV reader says.
        const bool quoted = physical.find('"') != std::string_view::npos;
        const std::size_t end = quoted ? RecordEnd(text, kCsv) : lineEnd;
        const std::string_view raw = end == std::string_view::npos ? text : text.substr(0, end + 1);
        if (!WholeRecord(raw, line, quoted && end == std::string_view::npos)) return false;
        if (!Split(WithoutLineEnding(raw), line, atHeader)) return false;
        if (atHeader) {
            if (!Header(fields_.Fields(), line)) return false;
            if (headerOnly) return true;
            atHeader = false;
        } else if (!Line(fields_.Fields(), line)) {
            return false;
        }
        line += quoted ? LineBreaks(raw) : 1;
        text.remove_prefix(raw.size());
    }
    return true;
}

// Splits a record, refusing a quote out of place or a control character on
// the line where it stands. The header's control characters are left to the
// header's check, which shows the field they are in.
bool Reader::Split(std::string_view record, std::size_t line, bool header) {
    using Problem = StrictFields::Problem;
    const StrictFields::Result result = fields_.Split(record);
    if (result.problem == Problem::None || (header && result.problem == Problem::ControlCharacter)) return true;
    const std::size_t where = line + LineBreaks(record.substr(0, result.at));
    if (result.problem == Problem::ControlCharacter) {
        return Refuse(where, fmt::format("{} {} holds a control character", FieldCalled(result.field),
                                         Shown(fields_.Fields()[result.field])));
    }
    if (header) {
        return Refuse(where, fmt::format("the first line is not the header {}: its field {} {}", kNetworkHeader,
                                         result.field + 1, QuoteProblemText(result.problem)));
    }
    return Refuse(where, fmt::format("{} {}: a field with a quote in it is written in quotes, each of its quotes "
                                     "doubled (\"a \"\"b\"\" c\")",
                                     FieldCalled(result.field), QuoteProblemText(result.problem)));
}

// The header, field by field, as a spreadsheet may quote it; a difference is
// shown, since blanks, a second byte-order mark or a letter's case are
// easily missed.
bool Reader::Header(std::span<const std::string_view> fields, std::size_t line) {
    for (std::size_t i = 0; i < std::max(fields.size(), kFieldCount); ++i) {
        std::string difference;
        if (i >= fields.size()) {
            difference = fmt::format("its field {} is missing where \"{}\" belongs", i + 1, kFieldNames[i]);
        } else if (i >= kFieldCount) {
            difference = fmt::format("its field {} is {}, past the last field \"{}\"", i + 1, Shown(fields[i]),
                                     kFieldNames.back());
        } else if (fields[i] != kFieldNames[i]) {
            difference =
                fmt::format("its field {} is {} where \"{}\" belongs", i + 1, Shown(fields[i]), kFieldNames[i]);
        }
        if (!difference.empty()) {
            return Refuse(line, fmt::format("the first line is not the header {}: {}", kNetworkHeader, difference));
        }
    }
    return true;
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
        // The field is shown: a blank left in it looks empty in a spreadsheet.
        if (const auto filled = std::find_if_not(bandFields.begin(), bandFields.end(), empty);
            filled != bandFields.end()) {
            return Refuse(line,
                          fmt::format("a {} line leaves first_inner_vlan, last_inner_vlan, slot and port empty: "
                                      "its {} is {}",
                                      fields[2], FieldCalled(3 + static_cast<std::size_t>(filled - bandFields.begin())),
                                      Shown(*filled)));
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

namespace {

// A descriptor closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor() {
        if (number_ >= 0) ::close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Number() const { return number_; }

private:
    int number_;
};

}  // namespace

Network ReadNetworkFile(const std::filesystem::path& path, Pipes pipes) {
    const std::string name = path.string();
    const auto refused = [&](std::string_view why) {
        return Network::Refused(fmt::format("cannot read {}: {}", name, why));
    };
    const std::string tooLarge =
        fmt::format("it is larger than {} MiB, too large for a network file", kLargestNetworkFile >> 20);

    // What the file is, known before it is opened: opening a FIFO waits for a
    // writer, and a device may never end.
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0) {
        const int error = errno;
        std::error_code ignored;
        if (error == ENOENT && std::filesystem::is_symlink(path, ignored)) {
            return refused(fmt::format("it is a link to {}, which is not there",
                                       std::filesystem::read_symlink(path, ignored).string()));
        }
        return refused(std::strerror(error));
    }
    if (S_ISDIR(status.st_mode)) return refused("it is a folder");
    const bool pipe = S_ISFIFO(status.st_mode) && pipes == Pipes::Read;
    if (!S_ISREG(status.st_mode) && !pipe) {
        return refused(pipes == Pipes::Read ? "it is neither a regular file nor a pipe" : "it is not a regular file");
    }
    if (!pipe && static_cast<std::uintmax_t>(status.st_size) > kLargestNetworkFile) return refused(tooLarge);

    // O_NONBLOCK: should a FIFO have taken the file's place since, opening it
    // does not wait (and it is refused below).
    const Descriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC | (pipe ? 0 : O_NONBLOCK)));
    if (file.Number() < 0) return refused(std::strerror(errno));
    struct stat opened {};
    if (::fstat(file.Number(), &opened) != 0) return refused(std::strerror(errno));
    if (!pipe && !S_ISREG(opened.st_mode)) return refused("it is not a regular file");
    if (!pipe && static_cast<std::uintmax_t>(opened.st_size) > kLargestNetworkFile) return refused(tooLarge);

    std::string text;
    if (!pipe) text.reserve(static_cast<std::size_t>(opened.st_size));
    bool headerChecked = false;
    // Where the first record ends, looked for in each byte once: a first line
    // that never ends (a pipe from /dev/zero) costs no more than its bytes.
    // A byte-order mark holds no quote or line feed, and is scanned as text.
    RecordScanner firstRecord(kCsv);
    char buffer[1 << 16];
    // One byte beyond the largest file tells that it is larger.
    while (text.size() <= kLargestNetworkFile) {
        const std::size_t wanted =
            std::min<std::size_t>(sizeof buffer, static_cast<std::size_t>(kLargestNetworkFile + 1 - text.size()));
        const ::ssize_t got = ::read(file.Number(), buffer, wanted);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return refused(std::strerror(errno));
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
        // A file that is not a network at all is refused at its first line,
        // however long it is.
        if (!headerChecked) {
            firstRecord.Scan(text);
            headerChecked = firstRecord.CompleteLength() > 0;
            if (!headerChecked) continue;
            if (std::optional<std::string> refusal = Reader(name).HeaderRefusal(text)) {
                return Network::Refused(std::move(*refusal));
            }
        }
    }
    if (text.size() > kLargestNetworkFile) return refused(tooLarge);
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
