// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "lists/formats.h"

#include "core/records.h"

#include <algorithm>
#include <memory>

namespace lists {
namespace {

// RFC 4180: a field that holds the delimiter, a quote, a line break or a
// blank is quoted, its quotes doubled. Quoting blanks too means no reader
// trims them away.
class CsvWriter final : public RowWriter {
public:
    explicit CsvWriter(char delimiter) : delimiter_(delimiter) {}

    void Header(std::span<const std::string_view> names, std::string& out) override { Line(names, out); }
    void Row(std::span<const std::string_view> cells, std::span<const std::string_view>, std::string& out) override {
        Line(cells, out);
    }

private:
    bool NeedsQuotes(std::string_view text) const {
        return std::any_of(text.begin(), text.end(), [this](char c) {
            return c == delimiter_ || c == '"' || c == '\n' || c == '\r' || c == ' ' || c == '\t';
        });
    }

    void Line(std::span<const std::string_view> cells, std::string& out) const {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) out.push_back(delimiter_);
            const std::string_view cell = cells[i];
            if (!NeedsQuotes(cell)) {
                out += cell;
                continue;
            }
            out.push_back('"');
            for (const char c : cell) {
                if (c == '"') out.push_back('"');
                out.push_back(c);
            }
            out.push_back('"');
        }
        out.push_back('\n');
    }

    char delimiter_;
};

// Tab-separated values, with the backslash escapes that keep one row to a
// line: \t, \n, \r and \\.
class TsvWriter final : public RowWriter {
public:
    void Header(std::span<const std::string_view> names, std::string& out) override { Line(names, out); }
    void Row(std::span<const std::string_view> cells, std::span<const std::string_view>, std::string& out) override {
        Line(cells, out);
    }

private:
    static void Line(std::span<const std::string_view> cells, std::string& out) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) out.push_back('\t');
            for (const char c : cells[i]) {
                switch (c) {
                case '\t': out += "\\t"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\\': out += "\\\\"; break;
                default: out.push_back(c);
                }
            }
        }
        out.push_back('\n');
    }
};

}  // namespace

void JsonString(std::string_view text, std::string& out) {
    constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    while (!text.empty()) {
        const char c = text.front();
        const std::size_t length = core::Utf8SequenceLength(text);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            text.remove_prefix(1);
            continue;
        }
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (static_cast<unsigned char>(c) < 0x20) {
            switch (c) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\u00";
                out.push_back(kHex[(c >> 4) & 0xF]);
                out.push_back(kHex[c & 0xF]);
            }
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    out.push_back('"');
}

namespace {

// One array of objects, an object a line, keyed by the column names. The
// comma between two objects opens the later one's line, so that each line
// is complete as soon as its record has been worked.
class JsonWriter final : public RowWriter {
public:
    void Begin(std::string& out) override { out += "[\n"; }
    void End(std::string& out) override { out += "]\n"; }
    void Header(std::span<const std::string_view>, std::string&) override {}
    void Row(std::span<const std::string_view> cells, std::span<const std::string_view> names,
             std::string& out) override {
        out += ",{";
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) out += ", ";
            JsonString(i < names.size() ? names[i] : std::string_view(), out);
            out += ": ";
            JsonString(cells[i], out);
        }
        out += "}\n";
    }
    std::size_t SeparatorLength() const override { return 1; }
};

}  // namespace

std::unique_ptr<RowWriter> MakeCsvWriter(char delimiter) { return std::make_unique<CsvWriter>(delimiter); }
std::unique_ptr<RowWriter> MakeTsvWriter() { return std::make_unique<TsvWriter>(); }
std::unique_ptr<RowWriter> MakeJsonWriter() { return std::make_unique<JsonWriter>(); }

}  // namespace lists
