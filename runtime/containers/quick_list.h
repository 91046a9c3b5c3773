#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace zazodi {

// An array of pointers for lists that change many times per paint or input event. Indices are not
// checked.
template <typename T>
class TCustomQuickList {
public:
    TCustomQuickList(const TCustomQuickList&) = delete;
    TCustomQuickList& operator=(const TCustomQuickList&) = delete;
    virtual ~TCustomQuickList() = default;

    // Whether Delete closes the gap by shifting the rest down, or by moving the last entry into it.
    bool KeepOrder;

    int Count() const { return count_; }
    int Capacity() const { return static_cast<int>(items_.size()); }
    bool Empty() const { return count_ == 0; }

    T* GetItem(int index) const { return items_[index]; }
    T* operator[](int index) const { return items_[index]; }
    T* const* begin() const { return items_.data(); }
    T* const* end() const { return items_.data() + count_; }

    // -1 when absent.
    int IndexOf(const T* item) const {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    // The deleted pointer ends up just past the last entry, where TBufList finds it again.
    void Delete(int index) {
        const auto deleted = items_.begin() + index;
        const auto last = items_.begin() + --count_;
        if (KeepOrder)
            std::rotate(deleted, deleted + 1, last + 1);
        else
            std::iter_swap(deleted, last);
    }

    // False when the item was not in the list.
    bool Remove(const T* item) {
        const int index = IndexOf(item);
        if (index >= 0)
            Delete(index);
        return index >= 0;
    }

    void Clear() {
        SetCount(0);
        SetCapacity(0);
    }

    void Grow() {
        const int capacity = Capacity();
        SetCapacity(capacity + (capacity <= kSmallCapacity ? kSmallStep : capacity / 4));
    }

    // Lower the count first: it is not adjusted.
    virtual void SetCapacity(int capacity) = 0;
    virtual void SetCount(int count) = 0;

protected:
    constexpr explicit TCustomQuickList(bool keep_order) : KeepOrder(keep_order) {}

    // New slots are null.
    void ResizeSlots(int capacity) {
        items_.reserve(capacity);
        items_.resize(capacity);
        items_.shrink_to_fit();
    }

    T*& SlotPastEnd() {
        if (count_ == Capacity())
            Grow();
        return items_[count_];
    }

    std::vector<T*> items_;
    int count_ = 0;

private:
    static constexpr int kSmallCapacity = 64;
    static constexpr int kSmallStep = 16;
};

// Pointers to objects that the list does not own.
template <typename T>
class TQuickList : public TCustomQuickList<T> {
public:
    constexpr explicit TQuickList(bool keep_order = false) : TCustomQuickList<T>(keep_order) {}

    void Add(T* item) {
        this->SlotPastEnd() = item;
        ++this->count_;
    }

    void SetCapacity(int capacity) override { this->ResizeSlots(capacity); }

    void SetCount(int count) override {
        if (this->Capacity() < count)
            SetCapacity(count);
        this->count_ = count;
    }
};

// Records that the list owns and recycles. A record never moves in memory. A deleted one is neither
// destroyed nor cleared: the next Add or Insert hands it out again with its old contents.
template <typename T>
class TBufList : public TCustomQuickList<T> {
public:
    static constexpr int ItemSize = sizeof(T);

    constexpr explicit TBufList(bool keep_order = true) : TCustomQuickList<T>(keep_order) {}
    ~TBufList() override { this->Clear(); }

    T* Add() { return Insert(this->count_); }

    T* Insert(int index) {
        T* const item = Filled(this->SlotPastEnd());
        const auto spare = this->items_.begin() + this->count_++;
        std::rotate(this->items_.begin() + index, spare, spare + 1);
        return item;
    }

    void SetCapacity(int capacity) override {
        for (int i = capacity; i < this->Capacity(); ++i)
            delete std::exchange(this->items_[i], nullptr);
        this->ResizeSlots(capacity);
    }

    void SetCount(int count) override {
        if (this->Capacity() < count)
            SetCapacity(count);
        for (int i = this->count_; i < count; ++i)
            Filled(this->items_[i]);
        this->count_ = count;
    }

private:
    static T* NewItem() { return new T; }

    static T* Filled(T*& slot) {
        if (!slot)
            slot = NewItem();
        return slot;
    }
};

}  // namespace zazodi
