#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <mutex>

#include "base/numeric.h"

namespace zazodi {

struct TLFFIFOItem {
    std::atomic<TLFFIFOItem*> Next = this;
};

struct TLFFIFOMsg : TLFFIFOItem {
    std::int64_t Msg = 0;
    std::int64_t Param1 = 0;
    std::int64_t Param2 = 0;
};

// A first-in-first-out queue over a ring of nodes made in advance, read by one thread without a lock.
// The node at the read position stays the reader's, so n nodes hold n - 1 unread items. The ring
// grows only just after the write position, where the reader cannot be looking.
template <std::derived_from<TLFFIFOItem> ItemClass>
class TLFFIFO {
public:
    explicit TLFFIFO(int node_count) : TLFFIFO() { InitRing(node_count); }
    TLFFIFO(const TLFFIFO&) = delete;
    TLFFIFO& operator=(const TLFFIFO&) = delete;
    ~TLFFIFO() { Clear(); }

    // The ring never grows beyond this many nodes.
    std::atomic<int> MaxCount = MaxInt;

    // Nodes in the ring, in use or not.
    int Count() const { return count_; }

    // Null when the queue is empty. The node stays valid until the next call.
    ItemClass* ReadNext() {
        TLFFIFOItem* const taken = read_pos_.load(std::memory_order_relaxed);
        if (taken == write_pos_.load(std::memory_order_acquire))
            return nullptr;
        TLFFIFOItem* const next = taken->Next.load(std::memory_order_acquire);
        read_pos_.store(next, std::memory_order_release);
        return static_cast<ItemClass*>(next);
    }

    // InitRing and Clear need the queue to themselves.
    void InitRing(int node_count) {
        Clear();
        read_pos_ = write_pos_ = first_ = new ItemClass;
        count_ = 1;
        for (int i = 1; i < node_count; ++i)
            Grow(*first_);
    }

    void Clear() {
        for (; count_ > 0; --count_) {
            const auto* const node = static_cast<ItemClass*>(first_);
            first_ = node->Next;
            delete node;
        }
        read_pos_ = write_pos_ = first_ = nullptr;
    }

protected:
    // The node to fill next; null when the ring is full and may not grow.
    ItemClass* NextFreeNode() {
        TLFFIFOItem* const filled = write_pos_.load(std::memory_order_relaxed);
        if (!filled)
            return nullptr;
        const bool full = filled->Next.load(std::memory_order_relaxed) == read_pos_.load(std::memory_order_acquire);
        if (full && !Grow(*filled))
            return nullptr;
        return static_cast<ItemClass*>(filled->Next.load(std::memory_order_relaxed));
    }

    void Publish(ItemClass& node) { write_pos_.store(&node, std::memory_order_release); }

private:
    // Delegating to this lets the destructor free a ring whose building failed half-way.
    TLFFIFO() = default;

    bool Grow(TLFFIFOItem& after) {
        if (count_ >= MaxCount)
            return false;
        auto* const node = new ItemClass;
        node->Next.store(after.Next.load(std::memory_order_relaxed), std::memory_order_relaxed);
        after.Next.store(node, std::memory_order_release);
        ++count_;
        return true;
    }

    TLFFIFOItem* first_ = nullptr;
    std::atomic<TLFFIFOItem*> read_pos_ = nullptr;
    std::atomic<TLFFIFOItem*> write_pos_ = nullptr;
    std::atomic<int> count_ = 0;
};

// The queue for any number of writer threads, which take turns.
template <std::derived_from<TLFFIFOItem> ItemClass>
class TLFFIFO_MW : public TLFFIFO<ItemClass> {
public:
    using TLFFIFO<ItemClass>::TLFFIFO;

    // The node to fill, or null when the queue is full. Other writers wait until EndWrite.
    ItemClass* BeginWrite() {
        std::unique_lock turn(writers_);
        ItemClass* const node = this->NextFreeNode();
        if (node)
            turn.release();
        return node;
    }

    void EndWrite(ItemClass& node) {
        this->Publish(node);
        writers_.unlock();
    }

private:
    std::mutex writers_;
};

class TLFMsgHandler_MW : public TLFFIFO_MW<TLFFIFOMsg> {
public:
    using TLFFIFO_MW::TLFFIFO_MW;

    // Null when the message was dropped. Otherwise its node, which already belongs to the reader.
    const TLFFIFOMsg* PostMsg(std::int64_t msg, std::int64_t param1, std::int64_t param2) {
        TLFFIFOMsg* const node = BeginWrite();
        if (!node)
            return nullptr;
        node->Msg = msg;
        node->Param1 = param1;
        node->Param2 = param2;
        EndWrite(*node);
        return node;
    }
};

}  // namespace zazodi
