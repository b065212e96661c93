// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Runs every box text of TEXTS through every calculator, as vlan-slot does,
// and writes the CSV rows to ROWS: built natively, with libc++ and for
// WebAssembly, whose rows must be the same bytes. The DSLAM calculator's
// rows must also be the same on the built-in network printed in the network
// file's format and read back; where they are not, it stops with status 2.
//
//   calculate_texts TEXTS ROWS
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/built_in_network.h"
#include "core/network_file.h"
#include "core/records.h"
#include "lists/calculation.h"
#include "lists/formats.h"

namespace {

bool ReadAll(const char* path, std::string& text) {
    std::FILE* in = std::fopen(path, "rb");
    if (in == nullptr) return false;
    char buffer[1 << 16];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, n);
    return std::fclose(in) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: calculate_texts TEXTS ROWS\n");
        return 2;
    }
    std::string texts;
    if (!ReadAll(argv[1], texts)) {
        std::fprintf(stderr, "calculate_texts: cannot read %s\n", argv[1]);
        return 2;
    }
    std::FILE* out = std::fopen(argv[2], "wb");
    if (out == nullptr) {
        std::fprintf(stderr, "calculate_texts: cannot write %s\n", argv[2]);
        return 2;
    }
    using lists::Calculator;
    lists::RecordCalculation vlan48(Calculator::Vlan48), directPort(Calculator::DirectPort), port24(Calculator::Port24),
        innerVlan(Calculator::DslamVlan, "3900");
    const core::Network readBack = core::ReadNetwork(core::NetworkFileText(core::BuiltInNetwork()), "printed.csv");
    lists::RecordCalculation innerVlanReadBack(readBack, Calculator::DslamVlan, "3900");
    lists::Row readBackRow;
    bool sameOnReadBack = true;
    const auto writer = lists::MakeCsvWriter(',');
    lists::Row row;
    std::vector<std::string_view> cells;
    std::string rows;
    const auto write = [&](lists::RecordCalculation& calculation, std::string_view text) {
        calculation.Run(text, row);
        cells.assign(row.begin(), row.end());
        writer->Row(cells, cells, rows);
    };
    // The row just written, again on the network read back.
    const auto sameRow = [&](lists::RecordCalculation& calculation, std::string_view text) {
        calculation.Run(text, readBackRow);
        sameOnReadBack = sameOnReadBack && readBackRow == row;
    };
    core::ForEachRecord(texts, {false, ','}, [&](std::string_view text, std::size_t) {
        write(vlan48, text);
        write(directPort, text);
        write(port24, text);
        write(innerVlan, text);
        sameRow(innerVlanReadBack, text);
        // The text as the DSLAM VLAN, for an inner VLAN that 3900 knows.
        lists::RecordCalculation dslamVlan(Calculator::DslamVlan, text);
        write(dslamVlan, "559");
        lists::RecordCalculation dslamVlanReadBack(readBack, Calculator::DslamVlan, text);
        sameRow(dslamVlanReadBack, "559");
        if (rows.size() > (1 << 20)) {
            std::fwrite(rows.data(), 1, rows.size(), out);
            rows.clear();
        }
    });
    std::fwrite(rows.data(), 1, rows.size(), out);
    if (std::fclose(out) != 0) return 2;
    if (!sameOnReadBack) {
        std::fprintf(stderr, "calculate_texts: the built-in network printed and read back gives other rows\n");
        return 2;
    }
    return 0;
}
