#pragma once
// Column types of the entity table and the undo journal. Every column has a fixed number of
// slots that the program's capacity checks count against, and every slot reads as zero (or
// the empty text) until it is written. Neither type fills its slots up front: a numeric
// column maps its own zeroed pages, which the system hands out as they are first touched,
// and a text column builds its strings a block at a time, when a slot of the block is first
// written. A fresh drawing therefore costs next to nothing until it is used.
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <sys/mman.h>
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

// N slots of a plain value (numbers, codes) that read as zero until written.
template <class T, std::size_t N>
class Column {
    static_assert(std::is_trivially_copyable_v<T>, "a Column holds plain values");

public:
    using value_type = T;

    Column() : p_(Allocate()) {}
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

// N slots of text that read as the empty string until written. Strings are made a block of
// slots at a time, on the first write into the block; a slot's string never moves, so a
// reference to it stays good while other slots are written.
template <std::size_t N>
class TextColumn {
    static constexpr std::size_t kBlock = 1024;
    static constexpr std::size_t kBlocks = (N + kBlock - 1) / kBlock;

public:
    using value_type = std::string;

    TextColumn() = default;
    TextColumn(const TextColumn& o) { *this = o; }
    TextColumn(TextColumn&&) noexcept = default;
    TextColumn& operator=(const TextColumn& o) {
        if (this == &o) return *this;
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
        return b ? b[i % kBlock] : Empty();
    }

    static constexpr std::size_t size() noexcept { return N; }

private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
    static constexpr std::size_t BlockSize(std::size_t b) {
        return b + 1 < kBlocks ? kBlock : N - b * kBlock;
    }
    std::unique_ptr<std::string[]>& Block(std::size_t b) {
        auto& block = blocks_[b];
        if (!block) block = std::make_unique<std::string[]>(BlockSize(b));
        return block;
    }

    std::unique_ptr<std::string[]> blocks_[kBlocks];
};

}  // namespace vantrel
