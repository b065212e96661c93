// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "vlan-slot/block_pool.h"

#include <exception>
#include <new>
#include <system_error>

namespace vlan_slot {

BlockPool::BlockPool(std::size_t workers, std::size_t slots, Work work) : work_(std::move(work)), slots_(slots) {
    for (std::size_t worker = 0; worker < workers; ++worker) {
        try {
            workers_.emplace_back([this, worker] { Run(worker); });
        } catch (const std::system_error&) {
            break;  // a process limit: go on with the threads there are
        }
    }
}

BlockPool::~BlockPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void BlockPool::Submit(lists::RecordBlock& block, const Take& take) {
    bool full;
    {
        const std::lock_guard lock(mutex_);
        full = count_ == slots_.size();
    }
    if (full) TakeOldest(take);
    {
        const std::lock_guard lock(mutex_);
        Slot& slot = slots_[(oldest_ + count_) % slots_.size()];
        slot.block.records.swap(block.records);
        slot.block.firstLine = block.firstLine;
        slot.done = false;
        ++count_;
        ++submitted_;
    }
    block.records.clear();
    changed_.notify_all();
}

void BlockPool::Drain(const Take& take) {
    for (;;) {
        {
            const std::lock_guard lock(mutex_);
            if (count_ == 0) return;
        }
        TakeOldest(take);
    }
}

// The oldest block's result goes out straight from its slot, with no copy.
void BlockPool::TakeOldest(const Take& take) {
    Slot* slot;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return slots_[oldest_].done; });
        slot = &slots_[oldest_];
    }
    take(slot->result);
    {
        const std::lock_guard lock(mutex_);
        oldest_ = (oldest_ + 1) % slots_.size();
        --count_;
    }
    changed_.notify_all();
}

void BlockPool::Run(std::size_t worker) {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || started_ < submitted_; });
        if (started_ == submitted_) return;  // stopping, and nothing left to do
        // Blocks are started in the order they came in; the slots hold the
        // last count_ of them, oldest first.
        Slot& slot = slots_[(oldest_ + count_ - (submitted_ - started_)) % slots_.size()];
        ++started_;
        lock.unlock();
        slot.result.rows.clear();
        slot.result.tally = lists::BlockTally();
        try {
            work_(worker, slot.block, slot.result);
        } catch (const std::bad_alloc&) {
            slot.result.tally.error = "out of memory";
        } catch (const std::exception& error) {
            slot.result.tally.error = error.what();
        }
        lock.lock();
        slot.done = true;
        changed_.notify_all();
    }
}

}  // namespace vlan_slot
