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

namespace vlan_slot {

// What the rows of one block of records came to.
struct BlockTally {
    std::size_t records = 0;  // records turned into rows
    std::size_t rows = 0;
    bool allGotSlotAndPort = true;
    std::string error;  // set: the record after the counted ones cannot be used
};

struct BlockResult {
    std::string rows;
    BlockTally tally;
};

// Works on blocks of records on threads of its own and gives the results back
// in the order the blocks came in. It has a fixed number of slots whose
// buffers keep their size from one block to the next, so however long the
// input, the memory stays what the first few blocks took.
class BlockPool {
public:
    // work runs on a worker thread; worker numbers the thread from 0, so that
    // each can keep state of its own.
    using Work = std::function<void(std::size_t worker, std::string_view block, BlockResult& result)>;

    BlockPool(std::size_t workers, std::size_t slots, Work work);
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    // Every slot holds a block whose result has not been taken: take the
    // oldest before submitting another.
    bool Full() const;
    // No block is waiting to be taken.
    bool Empty() const;

    // Hands the block over; block gets back an emptied buffer of the slot's.
    void Submit(std::string& block);

    // The oldest block's result, once it is done; ReleaseOldest() frees its slot.
    BlockResult& WaitOldest();
    void ReleaseOldest();

private:
    struct Slot {
        std::string block;
        BlockResult result;
        bool done = false;
    };

    void Run(std::size_t worker);

    Work work_;
    std::vector<Slot> slots_;
    std::size_t oldest_ = 0;     // the oldest slot not yet released
    std::size_t count_ = 0;      // slots taken
    std::size_t submitted_ = 0;  // blocks submitted, ever
    std::size_t started_ = 0;    // blocks a worker has started on, ever
    bool stopping_ = false;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::thread> workers_;
};

}  // namespace vlan_slot
