// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include <utf8proc.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "vlan-slot/table_writer.h"

namespace vlan_slot {
namespace {

// The columns a character takes on a terminal: two for the wide East Asian
// ones, none for combining marks. Bytes that are not UTF-8 show as one
// replacement character each.
std::size_t DisplayWidth(std::string_view text) {
    std::size_t width = 0;
    while (!text.empty()) {
        utf8proc_int32_t codepoint = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                                         static_cast<utf8proc_ssize_t>(text.size()), &codepoint);
        if (length <= 0) {
            ++width;
            text.remove_prefix(1);
            continue;
        }
        width += static_cast<std::size_t>(std::max(0, utf8proc_charwidth(codepoint)));
        text.remove_prefix(static_cast<std::size_t>(length));
    }
    return width;
}

// Columns padded to a common width, two blanks apart. Rows go out as they
// come, so a column widens for the rows after a longer text, never before.
// Control characters are shown as escapes, so that one row stays one line.
class TableWriter final : public lists::RowWriter {
public:
    void Header(std::span<const std::string_view> names, std::string& out) override { Line(names, out); }
    void Row(std::span<const std::string_view> cells, std::span<const std::string_view>, std::string& out) override {
        Line(cells, out);
    }
    bool KeepsState() const override { return true; }

private:
    // The text as shown, and its width in terminal columns.
    static std::size_t Shown(std::string_view text, std::string& shown) {
        shown.clear();
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x20 && byte != 0x7F) {
                shown.push_back(c);
                continue;
            }
            constexpr char kHex[] = "0123456789abcdef";
            if (c == '\t') {
                shown += "\\t";
            } else if (c == '\n') {
                shown += "\\n";
            } else if (c == '\r') {
                shown += "\\r";
            } else {
                shown += "\\x";
                shown.push_back(kHex[byte >> 4]);
                shown.push_back(kHex[byte & 0xF]);
            }
        }
        return DisplayWidth(shown);
    }

    void Line(std::span<const std::string_view> cells, std::string& out) {
        if (widths_.size() < cells.size()) widths_.resize(cells.size(), 0);
        const std::size_t lineStart = out.size();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const std::size_t width = Shown(cells[i], shown_);
            widths_[i] = std::max(widths_[i], width);
            out += shown_;
            if (i + 1 < cells.size()) out.append(widths_[i] - width + 2, ' ');
        }
        // Blank padding up to an empty last column is not worth a line's end.
        while (out.size() > lineStart && out.back() == ' ') out.pop_back();
        out.push_back('\n');
    }

    std::vector<std::size_t> widths_;
    std::string shown_;
};

}  // namespace

std::unique_ptr<lists::RowWriter> MakeRowWriter(lists::Format format, char delimiter) {
    switch (format) {
    case lists::Format::Table: return std::make_unique<TableWriter>();
    case lists::Format::Csv: return lists::MakeCsvWriter(delimiter);
    case lists::Format::Tsv: return lists::MakeTsvWriter();
    case lists::Format::Json: return lists::MakeJsonWriter();
    }
    return nullptr;
}

}  // namespace vlan_slot
