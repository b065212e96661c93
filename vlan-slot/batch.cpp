// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "vlan-slot/batch.h"

#include <memory>
#include <thread>
#include <vector>

#include "vlan-slot/block_pool.h"
#include "vlan-slot/input_file.h"
#include "vlan-slot/records.h"
#include "vlan-slot/row_maker.h"

namespace vlan_slot {
namespace {

// Records are taken in blocks of about this size, and at most this many
// blocks are read ahead of the output, whatever the input's size.
constexpr std::size_t kBlockBytes = 32 * 1024;
constexpr std::size_t kBlocksInFlight = 2;
constexpr std::size_t kWorkers = 2;

// The column names of the rows, for the header and as JSON keys.
struct RowNames {
    std::vector<std::string> owned;
    std::vector<std::string_view> names;

    void Set(std::vector<std::string> texts) {
        owned = std::move(texts);
        names.assign(owned.begin(), owned.end());
    }
};

// Prints rows in input order while the blocks are worked on by other
// threads, keeping the exit status.
class RowPrinter {
public:
    RowPrinter(const Request& request, const OutputSettings& settings, Output& output)
        : request_(request),
          settings_(settings),
          output_(output),
          writer_(MakeRowWriter(settings.format, request.delimiter)) {
        writer_->Begin(output_.Buffer());
        parallel_ = !settings.streaming && !writer_->KeepsState() && std::thread::hardware_concurrency() > 1;
    }

    // Sets the column names; prints them as the header row when asked to.
    void Names(std::vector<std::string> names, bool print) {
        names_.Set(std::move(names));
        if (print) writer_->Header(names_.names, output_.Buffer());
        maker_ = std::make_unique<RowMaker>(request_, *writer_, names_.names);
    }

    // One record that is not part of a block: a TEXT argument.
    void Record(std::string_view text) {
        BlockTally tally;
        const std::size_t start = output_.Buffer().size();
        maker_->Record(text, output_.Buffer(), tally);
        Count(tally, start);
        output_.Settle();
    }

    // A block of whole records; false once a record could not be used.
    bool Block(std::string& block) {
        if (!parallel_) {
            const std::size_t start = output_.Buffer().size();
            const BlockTally tally = maker_->Block(block, output_.Buffer());
            Count(tally, start);
            if (settings_.streaming) {
                output_.Flush();
            } else {
                output_.Settle();
            }
            block.clear();
            return tally.error.empty();
        }
        if (!pool_) StartPool();
        const bool fine = !pool_->Full() || PrintOldest();
        pool_->Submit(block);
        return fine;
    }

    // Prints every block still being worked on; false once one failed.
    bool Finish() {
        bool fine = true;
        while (pool_ && !pool_->Empty()) fine = PrintOldest() && fine;
        return fine;
    }

    void End() {
        writer_->End(output_.Buffer(), rows_ > 0);
        output_.Flush();
    }

    // 0, 1 or 2, as RunRecords returns.
    int Status() const { return !error_.empty() ? 2 : allGotSlotAndPort_ ? 0 : 1; }

    void Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
    }
    const std::string& Error() const { return error_; }

private:
    // Each worker thread turns records into rows with a writer of its own.
    void StartPool() {
        for (std::size_t worker = 0; worker < kWorkers; ++worker) {
            workerWriters_.push_back(MakeRowWriter(settings_.format, request_.delimiter));
            workerMakers_.push_back(std::make_unique<RowMaker>(request_, *workerWriters_.back(), names_.names));
        }
        pool_ = std::make_unique<BlockPool>(kWorkers, kBlocksInFlight,
                                            [this](std::size_t worker, std::string_view block, BlockResult& result) {
                                                result.tally = workerMakers_[worker]->Block(block, result.rows);
                                            });
    }

    // The block's rows go out straight from its slot, with no copy.
    bool PrintOldest() {
        BlockResult& result = pool_->WaitOldest();
        bool fine = error_.empty();  // rows after a failed record are not printed
        if (fine) {
            Count(result.tally, result.rows, 0);
            output_.Flush();
            output_.Write(result.rows);
            fine = result.tally.error.empty();
        }
        pool_->ReleaseOldest();
        return fine;
    }

    // Takes in what a block came to; its rows stand in the buffer from start.
    void Count(const BlockTally& tally, std::size_t start) { Count(tally, output_.Buffer(), start); }
    void Count(const BlockTally& tally, std::string& rows, std::size_t start) {
        if (rows_ == 0 && tally.rows > 0) {
            // The first row of the output takes no separator before it.
            rows.erase(start, writer_->SeparatorLength());
        }
        rows_ += tally.rows;
        allGotSlotAndPort_ &= tally.allGotSlotAndPort;
        if (!tally.error.empty()) Fail("record " + std::to_string(records_ + tally.records + 1) + " " + tally.error);
        records_ += tally.records;
    }

    const Request& request_;
    const OutputSettings& settings_;
    Output& output_;
    std::unique_ptr<RowWriter> writer_;
    std::unique_ptr<RowMaker> maker_;
    RowNames names_;
    bool parallel_ = false;
    std::vector<std::unique_ptr<RowWriter>> workerWriters_;
    std::vector<std::unique_ptr<RowMaker>> workerMakers_;
    std::unique_ptr<BlockPool> pool_;  // last: its threads stop before the makers they use go
    std::size_t records_ = 0;
    std::size_t rows_ = 0;
    bool allGotSlotAndPort_ = true;
    std::string error_;
};

// Reads one input to its end, handing its records on in blocks. The first
// record of the first input sets the column names when it is a header.
bool ReadInput(InputFile& input, bool firstInput, const Request& request, const OutputSettings& settings,
               RowPrinter& printer) {
    const RecordSyntax syntax = RowMaker::Syntax(request);
    std::string data;
    std::string block;
    bool headerPending = request.carryHeader;
    bool more = true;
    while (more) {
        more = input.ReadInto(data, InputFile::kMostBytes);
        if (headerPending) {
            const std::size_t end = RecordEnd(data, syntax);
            if (end == std::string::npos && more) continue;
            if (data.empty()) break;  // an empty input has no header
            const std::size_t length = end == std::string::npos ? data.size() : end + 1;
            if (firstInput) {
                CsvFields header;
                header.Split(WithoutLineEnding(std::string_view(data).substr(0, length)), request.delimiter);
                std::vector<std::string> names(header.Fields().begin(), header.Fields().end());
                for (std::string& name : ResultColumnNames(request.calculator)) names.push_back(std::move(name));
                printer.Names(std::move(names), settings.headerRow);
            }
            data.erase(0, length);
            headerPending = false;
        }
        const bool enough = settings.streaming || data.size() >= kBlockBytes || !more;
        if (!enough || data.empty()) continue;
        const std::size_t length = more ? CompleteRecordsLength(data, syntax) : data.size();
        if (length == 0) continue;
        block.assign(data, 0, length);
        data.erase(0, length);
        if (!printer.Block(block)) return false;
    }
    if (!input.Error().empty()) {
        printer.Fail(input.Error());
        return false;
    }
    if (headerPending && firstInput) {
        // An empty input still has its columns.
        printer.Names(ResultColumnNames(request.calculator), false);
    }
    return true;
}

// Without a header to carry over, the columns are known before any input.
void NameColumnsUpFront(const Request& request, const OutputSettings& settings, RowPrinter& printer) {
    if (request.carryHeader) return;
    if (request.column) {
        // The input's own columns have no names here: no header row.
        printer.Names(ResultColumnNames(request.calculator), false);
    } else {
        printer.Names(AllColumnNames(request.calculator), settings.headerRow);
    }
}

}  // namespace

OutputSettings SettingsFor(const Request& request, bool outputIsTerminal) {
    OutputSettings settings;
    settings.format = request.format.value_or(outputIsTerminal ? Format::Table : Format::Csv);
    settings.headerRow = !request.noHeader;
    settings.streaming = outputIsTerminal || request.lineBuffered;
    return settings;
}

int RunRecords(const Request& request, const OutputSettings& settings, Output& output) {
    // Every input is opened before anything is printed, so that a name given
    // wrong stops the run at once.
    std::vector<std::unique_ptr<InputFile>> inputs;
    if (request.texts.empty()) {
        for (const std::string& path : request.inputs.empty() ? std::vector<std::string>{"-"} : request.inputs) {
            inputs.push_back(std::make_unique<InputFile>(path));
            if (!inputs.back()->Error().empty()) {
                Complain(inputs.back()->Error());
                return 2;
            }
        }
    }
    RowPrinter printer(request, settings, output);
    NameColumnsUpFront(request, settings, printer);
    if (settings.streaming) output.Flush();
    for (const std::string& text : request.texts) printer.Record(text);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (!ReadInput(*inputs[i], i == 0, request, settings, printer)) break;
    }
    printer.Finish();
    printer.End();
    if (!printer.Error().empty()) Complain(printer.Error());
    return printer.Status();
}

}  // namespace vlan_slot
