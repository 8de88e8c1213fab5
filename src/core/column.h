#pragma once
// Column types of the entity table and the undo journal. Every column has a fixed number of
// slots that the program's capacity checks count against, and every slot reads as zero (or
// the empty text) until it is written. Neither type fills its slots up front: a numeric
// column maps its own zeroed pages, which the system hands out as they are first touched,
// and a text column builds its strings a block at a time, when a slot of the block is first
// written. A fresh drawing therefore costs next to nothing until it is used.
//
// A table that is filled whole at once (an imported drawing) can take its numeric columns
// from one ColumnStore instead: one mapping for them all, in pages of 2 MiB where the system
// gives them, so that filling the table costs a handful of page faults rather than one for
// every 4 KiB of every column.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <sys/mman.h>
#include <unistd.h>
#include <string>
#include <type_traits>
#include <utility>

// Columns come from calloc under the address sanitizer (see Column::Allocate).
#if defined(__SANITIZE_ADDRESS__)
#define VANTREL_COLUMN_CALLOC 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTREL_COLUMN_CALLOC 1
#endif
#endif

namespace vantrel {

// One mapping shared by the columns made from it. Each column takes its own page-aligned
// piece and unmaps that piece itself; the store keeps and unmaps what is left over at its end
// (the rest of the last 2 MiB page, so that the columns there are served by it as well). A
// copy of a store is empty; so is a store the system gives no mapping, and columns made from
// an empty store map their own memory as usual.
class ColumnStore {
public:
    ColumnStore() = default;
    explicit ColumnStore(std::size_t bytes) {
#ifndef VANTREL_COLUMN_CALLOC
        constexpr std::size_t kHuge = std::size_t{2} << 20;
        const std::size_t size = (bytes + kHuge - 1) / kHuge * kHuge;
        if (size == 0) return;
        // Mapped a huge page more than asked, so that an aligned run of it can be kept.
        void* raw = ::mmap(nullptr, size + kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED) return;
        char* const start = static_cast<char*>(raw);
        char* const aligned = start + (kHuge - reinterpret_cast<std::uintptr_t>(start) % kHuge) % kHuge;
        if (aligned > start) ::munmap(start, static_cast<std::size_t>(aligned - start));
        char* const over = aligned + size;
        if (start + size + kHuge > over) ::munmap(over, static_cast<std::size_t>(start + size + kHuge - over));
#ifdef MADV_HUGEPAGE
        ::madvise(aligned, size, MADV_HUGEPAGE);  // a hint: small pages serve where it is not taken
#endif
        next_ = aligned;
        end_ = over;
#else
        (void)bytes;
#endif
    }
    ColumnStore(const ColumnStore&) : ColumnStore() {}
    ColumnStore& operator=(const ColumnStore&) { return *this; }
    ColumnStore(ColumnStore&& o) noexcept
        : next_(std::exchange(o.next_, nullptr)), end_(std::exchange(o.end_, nullptr)) {}
    ColumnStore& operator=(ColumnStore&& o) noexcept {
        std::swap(next_, o.next_);
        std::swap(end_, o.end_);
        return *this;
    }
    ~ColumnStore() {
        if (end_ > next_) ::munmap(next_, static_cast<std::size_t>(end_ - next_));
    }

    // A piece for `bytes`, rounded up to whole pages, which the caller unmaps; null when the
    // store has no room for it.
    void* Take(std::size_t bytes) {
        const std::size_t size = PageRound(bytes);
        if (!next_ || static_cast<std::size_t>(end_ - next_) < size) return nullptr;
        void* p = next_;
        next_ += size;
        return p;
    }
    static std::size_t PageRound(std::size_t bytes) {
        static const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        return (bytes + page - 1) / page * page;
    }

private:
    char* next_ = nullptr;
    char* end_ = nullptr;
};

// N slots of a plain value (numbers, codes) that read as zero until written.
template <class T, std::size_t N>
class Column {
    static_assert(std::is_trivially_copyable_v<T>, "a Column holds plain values");

public:
    using value_type = T;

    Column() : p_(Allocate()) {}
    // Slots taken from `store`, or of their own when it has no room left.
    explicit Column(ColumnStore& store) : p_(static_cast<T*>(store.Take(N * sizeof(T)))) {
        if (!p_) p_ = Allocate();
    }
    static constexpr std::size_t kBytes = N * sizeof(T);
    Column(const Column& o) : p_(Allocate()) { std::memcpy(p_, o.p_, N * sizeof(T)); }
    Column(Column&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    Column& operator=(const Column& o) {
        if (this != &o) std::memcpy(p_, o.p_, N * sizeof(T));
        return *this;
    }
    Column& operator=(Column&& o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~Column() { Release(p_); }

    T& operator[](std::size_t i) noexcept { return p_[i]; }
    const T& operator[](std::size_t i) const noexcept { return p_[i]; }

    static constexpr std::size_t size() noexcept { return N; }
    T* data() noexcept { return p_; }
    const T* data() const noexcept { return p_; }
    T* begin() noexcept { return p_; }
    T* end() noexcept { return p_ + N; }
    const T* begin() const noexcept { return p_; }
    const T* end() const noexcept { return p_ + N; }

private:
    // Under the address sanitizer calloc does the same (its allocator maps large blocks
    // fresh) and watches the column's ends; the C library's calloc instead reuses freed heap
    // for blocks of the size it last freed, and zeroes every byte of it.
    static T* Allocate() {
#ifdef VANTREL_COLUMN_CALLOC
        void* p = std::calloc(N, sizeof(T));
        if (!p) throw std::bad_alloc();
#else
        void* p = ::mmap(nullptr, N * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
#endif
        return static_cast<T*>(p);
    }
    static void Release(T* p) {
        if (!p) return;
#ifdef VANTREL_COLUMN_CALLOC
        std::free(p);
#else
        ::munmap(p, N * sizeof(T));
#endif
    }
    T* p_;
};

// N slots of text that read as the empty string (or the column's fill text) until written.
// Strings are made a block of slots at a time, on the first write into the block; a slot's
// string never moves, so a reference to it stays good while other slots are written.
template <std::size_t N>
class TextColumn {
    static constexpr std::size_t kBlock = 1024;
    static constexpr std::size_t kBlocks = (N + kBlock - 1) / kBlock;

public:
    using value_type = std::string;

    TextColumn() = default;
    // A column whose slots read as `fill` until written.
    explicit TextColumn(std::string fill) : fill_(std::move(fill)) {}
    TextColumn(const TextColumn& o) { *this = o; }
    TextColumn(TextColumn&&) noexcept = default;
    TextColumn& operator=(const TextColumn& o) {
        if (this == &o) return *this;
        fill_ = o.fill_;
        for (std::size_t b = 0; b < kBlocks; ++b) {
            if (!o.blocks_[b]) {
                blocks_[b].reset();
                continue;
            }
            auto& mine = Block(b);
            for (std::size_t k = 0; k < BlockSize(b); ++k) mine[k] = o.blocks_[b][k];
        }
        return *this;
    }
    TextColumn& operator=(TextColumn&&) noexcept = default;

    std::string& operator[](std::size_t i) { return Block(i / kBlock)[i % kBlock]; }
    const std::string& operator[](std::size_t i) const {
        const auto& b = blocks_[i / kBlock];
        return b ? b[i % kBlock] : fill_;
    }

    static constexpr std::size_t size() noexcept { return N; }

private:
    static constexpr std::size_t BlockSize(std::size_t b) {
        return b + 1 < kBlocks ? kBlock : N - b * kBlock;
    }
    std::unique_ptr<std::string[]>& Block(std::size_t b) {
        auto& block = blocks_[b];
        if (!block) {
            block = std::make_unique<std::string[]>(BlockSize(b));
            if (!fill_.empty())
                for (std::size_t k = 0; k < BlockSize(b); ++k) block[k] = fill_;
        }
        return block;
    }

    std::string fill_;
    std::unique_ptr<std::string[]> blocks_[kBlocks];
};

}  // namespace vantrel
