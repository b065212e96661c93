// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "vlan-slot/block_pool.h"

namespace vlan_slot {

BlockPool::BlockPool(std::size_t workers, std::size_t slots, Work work) : work_(std::move(work)), slots_(slots) {
    for (std::size_t worker = 0; worker < workers; ++worker) workers_.emplace_back([this, worker] { Run(worker); });
}

BlockPool::~BlockPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

bool BlockPool::Full() const {
    const std::lock_guard lock(mutex_);
    return count_ == slots_.size();
}

bool BlockPool::Empty() const {
    const std::lock_guard lock(mutex_);
    return count_ == 0;
}

void BlockPool::Submit(std::string& block) {
    {
        const std::lock_guard lock(mutex_);
        Slot& slot = slots_[(oldest_ + count_) % slots_.size()];
        slot.block.swap(block);
        slot.done = false;
        ++count_;
        ++submitted_;
    }
    block.clear();
    changed_.notify_all();
}

BlockResult& BlockPool::WaitOldest() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return slots_[oldest_].done; });
    return slots_[oldest_].result;
}

void BlockPool::ReleaseOldest() {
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
        slot.result.tally = BlockTally();
        work_(worker, slot.block, slot.result);
        lock.lock();
        slot.done = true;
        changed_.notify_all();
    }
}

}  // namespace vlan_slot
