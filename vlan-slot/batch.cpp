// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "vlan-slot/batch.h"

#include <memory>
#include <new>
#include <thread>
#include <vector>

#include "lists/column_names.h"
#include "lists/row_maker.h"
#include "vlan-slot/block_pool.h"
#include "vlan-slot/input_file.h"
#include "vlan-slot/table_writer.h"

namespace vlan_slot {
namespace {

// Records are taken in blocks of about this size, and at most this many
// blocks are read ahead of the output, whatever the input's size.
constexpr std::size_t kBlockBytes = 32 * 1024;
constexpr std::size_t kBlocksInFlight = 2;
constexpr std::size_t kWorkers = 2;

// Prints rows in input order while the blocks are worked on by other
// threads, keeping the exit status.
class RowPrinter {
public:
    RowPrinter(const lists::Request& request, const core::Network& network, const OutputSettings& settings,
               Output& output)
        : request_(request),
          network_(network),
          settings_(settings),
          output_(output),
          names_(request),
          writer_(MakeRowWriter(settings.format, request.delimiter)),
          maker_(request, network, *writer_, names_) {
        writer_->Begin(output_.Buffer());
        parallel_ = !settings.streaming && !writer_->KeepsState() && std::thread::hardware_concurrency() > 1;
    }

    lists::ColumnNames& Names() { return names_; }

    // The header row, once the names are known; at once when streaming.
    void HeaderRow() {
        if (names_.HasHeaderRow(settings_.headerRow)) writer_->Header(names_.HeaderRow(), output_.Buffer());
        if (settings_.streaming) output_.Flush();
    }

    // Messages about records name the input and the line.
    void Reading(std::string name) { inputName_ = std::move(name); }

    // One record that is not part of a block: a TEXT argument.
    void Record(std::string_view text) {
        lists::BlockTally tally;
        const std::size_t start = output_.Buffer().size();
        maker_.Record(text, output_.Buffer(), tally);
        Count(tally, output_.Buffer(), start);
        output_.Settle();
    }

    // A block of whole records; false once a record could not be used or the
    // output failed.
    bool Block(lists::RecordBlock& block) {
        if (parallel_ && !pool_) StartPool();
        if (!parallel_) {
            const std::size_t start = output_.Buffer().size();
            const lists::BlockTally tally = maker_.Block(block.records, block.firstLine, output_.Buffer());
            Count(tally, output_.Buffer(), start);
            if (settings_.streaming) {
                output_.Flush();
            } else {
                output_.Settle();
            }
            block.records.clear();
        } else {
            pool_->Submit(block, [this](BlockResult& result) { Print(result); });
        }
        return Fine();
    }

    // Prints what the blocks of the input still in hand came to.
    bool FinishInput() {
        if (pool_) pool_->Drain([this](BlockResult& result) { Print(result); });
        return Fine();
    }

    void End() {
        writer_->End(output_.Buffer());
        output_.Flush();
    }

    bool Fine() const { return error_.empty() && !output_.Failed(); }

    // The exit status, as RunRecords returns it.
    int Status() const {
        if (error_.empty() && output_.Failed()) return output_.FailureStatus();
        return lists::ListStatus(!error_.empty(), allGotSlotAndPort_);
    }

    // The first failure stops the run; its message goes out at the end.
    void Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
    }
    // A failure found at a line of the input being read.
    void FailAt(std::size_t line, std::string_view what) { Fail(lists::LocatedMessage(inputName_, line, what)); }
    const std::string& Error() const { return error_; }

private:
    // Each worker thread turns records into rows with a writer of its own.
    // Without threads to be had, the blocks are worked here.
    void StartPool() {
        for (std::size_t worker = 0; worker < kWorkers; ++worker) {
            workerWriters_.push_back(MakeRowWriter(settings_.format, request_.delimiter));
            workerMakers_.push_back(
                std::make_unique<lists::RowMaker>(request_, network_, *workerWriters_.back(), names_));
        }
        pool_ = std::make_unique<BlockPool>(
            kWorkers, kBlocksInFlight,
            [this](std::size_t worker, const lists::RecordBlock& block, BlockResult& result) {
                result.tally = workerMakers_[worker]->Block(block.records, block.firstLine, result.rows);
            });
        if (pool_->Workers() == 0) {
            pool_.reset();
            parallel_ = false;
        }
    }

    // A worked block's rows go out, unless the run has already failed.
    void Print(BlockResult& result) {
        if (!Fine()) return;
        Count(result.tally, result.rows, 0);
        output_.Write(result.rows);
    }

    // Takes in what a block came to; its rows stand in rows from start.
    void Count(const lists::BlockTally& tally, std::string& rows, std::size_t start) {
        if (rows_ == 0 && tally.rows > 0) {
            // The first row of the output takes no separator before it.
            rows.erase(start, writer_->SeparatorLength());
        }
        rows_ += tally.rows;
        allGotSlotAndPort_ &= tally.allGotSlotAndPort;
        if (!tally.error.empty()) FailAt(tally.errorLine, tally.error);
    }

    const lists::Request& request_;
    const core::Network& network_;
    const OutputSettings& settings_;
    Output& output_;
    lists::ColumnNames names_;
    std::unique_ptr<lists::RowWriter> writer_;
    lists::RowMaker maker_;
    bool parallel_ = false;
    std::vector<std::unique_ptr<lists::RowWriter>> workerWriters_;
    std::vector<std::unique_ptr<lists::RowMaker>> workerMakers_;
    std::unique_ptr<BlockPool> pool_;  // after the makers: its threads stop before the makers they use go
    std::string inputName_;
    std::size_t rows_ = 0;
    bool allGotSlotAndPort_ = true;
    std::string error_;
};

// Reads one input to its end, handing its records on in blocks. Its first
// record is its header with --header; the first header of all sets the
// column names, the others are passed over.
bool ReadInput(InputFile& input, const lists::Request& request, const OutputSettings& settings, RowPrinter& printer) {
    lists::RecordCutter cutter(request);
    const std::size_t blockBytes = settings.streaming ? 1 : kBlockBytes;
    const auto header = [&](std::span<const std::string> fields) {
        if (!printer.Names().AwaitingHeader()) return;
        printer.Names().TakeHeader(fields);
        printer.HeaderRow();
    };
    const auto block = [&](lists::RecordBlock& records) { return printer.Block(records); };
    for (bool more = true; more;) {
        more = input.ReadInto(cutter.Data());
        if (!cutter.Cut(!more, blockBytes, header, block)) return false;
    }
    // The rows before a failure all go out before it is reported.
    if (!printer.FinishInput()) return false;
    if (!input.Error().empty()) {
        printer.Fail(input.Error());
        return false;
    }
    if (const std::size_t line = cutter.UnclosedQuoteLine(); line > 0) {
        printer.FailAt(line, core::kUnclosedQuote);
        return false;
    }
    return true;
}

}  // namespace

OutputSettings SettingsFor(const lists::Request& request, bool outputIsTerminal) {
    OutputSettings settings;
    settings.format = request.format.value_or(outputIsTerminal ? lists::Format::Table : lists::Format::Csv);
    settings.headerRow = !request.noHeader;
    settings.streaming = outputIsTerminal || request.lineBuffered;
    return settings;
}

int RunRecords(const lists::Request& request, const core::Network& network, const OutputSettings& settings,
               Output& output, bool standardInputClosed) {
    // Every input is checked before anything is printed, so that a name given
    // wrong stops the run at once; each is opened only when its turn comes.
    std::vector<std::string> inputs;
    if (request.texts.empty()) inputs = request.inputs.empty() ? std::vector<std::string>{"-"} : request.inputs;
    for (const std::string& path : inputs) {
        if (const std::string problem = CheckInput(path, standardInputClosed); !problem.empty()) {
            Complain(problem);
            return 2;
        }
    }
    RowPrinter printer(request, network, settings, output);
    if (!printer.Names().AwaitingHeader()) printer.HeaderRow();
    try {
        for (const std::string& text : request.texts) printer.Record(text);
        for (const std::string& path : inputs) {
            InputFile input(path);
            printer.Reading(input.Name());
            if (!input.Error().empty()) {
                printer.Fail(input.Error());
                break;
            }
            if (!ReadInput(input, request, settings, printer)) break;
        }
    } catch (const std::bad_alloc&) {
        // A record longer than the memory there is: its buffers are gone
        // again, and the rows before it still go out first.
        printer.FinishInput();
        printer.Fail("out of memory");
    }
    printer.FinishInput();
    printer.End();
    if (!printer.Error().empty()) Complain(printer.Error());
    if (output.Failed() && !output.ReaderGone()) Complain(output.Failure());
    return printer.Status();
}

}  // namespace vlan_slot
