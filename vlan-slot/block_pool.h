// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "lists/record_cutter.h"
#include "lists/row_maker.h"

namespace vlan_slot {

struct BlockResult {
    std::string rows;
    lists::BlockTally tally;
};

// Works on blocks of records on threads of its own and gives the results back
// in the order the blocks came in. It has a fixed number of slots whose
// buffers keep their size from one block to the next, so the memory stays
// what the largest few blocks took, however many there are.
class BlockPool {
public:
    // work runs on a worker thread; worker numbers the thread from 0, so that
    // each can keep state of its own. An exception it throws is caught at the
    // thread's edge and becomes the block's error.
    using Work = std::function<void(std::size_t worker, const lists::RecordBlock& block, BlockResult& result)>;
    // Takes a finished block's result, in the order the blocks came in.
    using Take = std::function<void(BlockResult& result)>;

    // Starts up to workers threads; fewer when the system refuses more
    // (Workers() says how many run: with none, nothing may be submitted).
    BlockPool(std::size_t workers, std::size_t slots, Work work);
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    std::size_t Workers() const { return workers_.size(); }

    // Hands the block over, first waiting for the oldest block and giving its
    // result to take when every slot is busy; block gets back an emptied
    // buffer of the slot's.
    void Submit(lists::RecordBlock& block, const Take& take);

    // Waits for every block still in hand and gives each result to take.
    void Drain(const Take& take);

private:
    struct Slot {
        lists::RecordBlock block;
        BlockResult result;
        bool done = false;
    };

    void TakeOldest(const Take& take);
    void Run(std::size_t worker);

    Work work_;
    std::vector<Slot> slots_;
    std::size_t oldest_ = 0;     // the oldest slot not yet taken
    std::size_t count_ = 0;      // slots in hand
    std::size_t submitted_ = 0;  // blocks submitted, ever
    std::size_t started_ = 0;    // blocks a worker has started on, ever
    bool stopping_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::thread> workers_;
};

}  // namespace vlan_slot
