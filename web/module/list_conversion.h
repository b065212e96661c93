// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "vlan-slot/column_names.h"
#include "vlan-slot/formats.h"
#include "vlan-slot/record_cutter.h"
#include "vlan-slot/request.h"
#include "vlan-slot/row_maker.h"

namespace web {

// A list through one calculator, a piece of the input at a time, giving
// exactly the bytes of `vlan-slot COMMAND [--column N --header --delimiter D]
// --format csv` on the same input: the same records, header, refusals and
// stops, read by the same code.
class ListConversion {
public:
    struct Settings {
        std::string command;     // "48", "port", "24" or "dslam"
        std::string dslamVlan;   // dslam only
        std::size_t column = 0;  // 0: one record a line
        bool header = false;     // with a column: each input's first record is its header
        char delimiter = ',';
        std::string inputName;  // for messages: the file's name
    };

    explicit ListConversion(const Settings& settings);

    // Whether the settings can be worked with; else Error() says why.
    bool Usable() const { return usable_; }

    // Takes the next bytes of the input, and the end of it.
    void Push(std::string_view bytes);
    void Finish();

    // The CSV bytes written since the last call.
    std::string TakeOutput();

    // Empty, or what stopped the conversion, as vlan-slot says it.
    const std::string& Error() const { return error_; }
    // vlan-slot's exit status: 0, 1 when a record got no slot and port, 2 on an error.
    int Status() const { return !error_.empty() ? 2 : allGotSlotAndPort_ ? 0 : 1; }
    std::size_t Rows() const { return rows_; }

    // The cells of the header row and the first rows, as the CSV holds them.
    std::vector<std::vector<std::string>> Preview(std::size_t rows) const;

private:
    bool Cut(bool atEnd);

    vlan_slot::Request request_;
    bool usable_ = true;
    std::string inputName_;
    vlan_slot::ColumnNames names_;
    std::unique_ptr<vlan_slot::RowWriter> writer_;
    vlan_slot::RowMaker maker_;
    vlan_slot::RecordCutter cutter_;
    std::string output_;
    std::string head_;  // the output's first bytes, for the preview
    std::size_t rows_ = 0;
    bool allGotSlotAndPort_ = true;
    bool stopped_ = false;
    std::string error_;
};

}  // namespace web
