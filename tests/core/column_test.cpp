// The columns of the entity table: numeric columns that read as zero until written, whether
// each maps its own memory or takes it from one store shared with others, and text columns
// that read as their fill text until written.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "core/column.h"
#include "core/entity.h"

namespace vantrel {
namespace {

// Every slot of the column reads as zero.
template <class C>
bool ColumnReadsZero(const C& c) {
    for (std::size_t i = 0; i < c.size(); ++i)
        if (c[i] != typename C::value_type{}) return false;
    return true;
}

template <class C>
void FillColumnWith(C& c, int seed) {
    for (std::size_t i = 0; i < c.size(); ++i) c[i] = static_cast<typename C::value_type>(seed + i % 97);
}

template <class C>
bool ColumnHoldsFill(const C& c, int seed) {
    for (std::size_t i = 0; i < c.size(); ++i)
        if (c[i] != static_cast<typename C::value_type>(seed + i % 97)) return false;
    return true;
}

TEST(ColumnStoreTest, ColumnsOfOneStoreReadAsZeroAndHoldTheirOwnValues) {
    using A = Column<float, 5000>;          // not a whole number of pages
    using B = Column<double, 3000>;
    using C = Column<std::int16_t, 70001>;
    struct Case {
        const char* what;
        std::size_t bytes;  // the store's size
    };
    const Case cases[] = {
        {"room for all three", ColumnStore::PageRound(A::kBytes) + ColumnStore::PageRound(B::kBytes) +
                                   ColumnStore::PageRound(C::kBytes)},
        {"room for the first two only: the third maps its own", ColumnStore::PageRound(A::kBytes) +
                                                                    ColumnStore::PageRound(B::kBytes)},
        {"an empty store", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ColumnStore store(k.bytes);
        A a(store);
        B b(store);
        C c(store);
        EXPECT_TRUE(ColumnReadsZero(a) && ColumnReadsZero(b) && ColumnReadsZero(c));
        FillColumnWith(a, 1);
        FillColumnWith(b, 200);
        FillColumnWith(c, 3000);
        EXPECT_TRUE(ColumnHoldsFill(a, 1)) << "no column writes over another";
        EXPECT_TRUE(ColumnHoldsFill(b, 200));
        EXPECT_TRUE(ColumnHoldsFill(c, 3000));
        // Columns of a store change hands with columns of their own and outlive the store's
        // other columns.
        C own;
        std::swap(own, c);
        EXPECT_TRUE(ColumnReadsZero(c));
        EXPECT_TRUE(ColumnHoldsFill(own, 3000));
        A copy(a);
        { A gone(std::move(a)); }
        EXPECT_TRUE(ColumnHoldsFill(copy, 1));
        EXPECT_TRUE(ColumnHoldsFill(b, 200));
    }
}

TEST(ColumnStoreTest, AWholeTableKeepsEveryNumericColumnInItsStoreAndReadsAsANewOne) {
    EntityTable whole{EntityTable::Whole{}};
    EntityTable plain;
#ifndef VANTREL_COLUMN_CALLOC
    // The numeric columns lie one after the other in the one mapping, none left to map its
    // own: filling the table then costs a few large pages.
    const char* at = reinterpret_cast<const char*>(whole.EntX1.data());
    auto next = [&](const auto& col) {
        const char* p = reinterpret_cast<const char*>(col.data());
        const bool follows = p == at;
        at = p + ColumnStore::PageRound(col.kBytes);
        return follows;
    };
    const bool inOrder = next(whole.EntX1) && next(whole.EntY1) && next(whole.EntX2) && next(whole.EntY2) &&
                         next(whole.EntX3) && next(whole.EntY3) && next(whole.EntX4) && next(whole.EntY4) &&
                         next(whole.EntX5) && next(whole.EntY5) && next(whole.EntS1) && next(whole.EntS2) &&
                         next(whole.EntS3) && next(whole.EntD1) && next(whole.EntD2) && next(whole.EntD3) &&
                         next(whole.EntColor) && next(whole.EntLayer) && next(whole.EntState) &&
                         next(whole.EntStyle) && next(whole.EntType) && next(whole.EntDimNumber);
    EXPECT_TRUE(inOrder);
#endif
    EXPECT_TRUE(ColumnReadsZero(whole.EntX1) && ColumnReadsZero(whole.EntD3) && ColumnReadsZero(whole.EntState) &&
                ColumnReadsZero(whole.EntDimNumber));
    EXPECT_EQ(whole.EntText[kEntitySlots - 1], "");
    // The drawing takes an imported table in place of its own by a swap.
    whole.EntX1[7] = 2.5f;
    whole.EntDimNumber[kEntitySlots - 1] = 9;
    whole.EntText[7] = "seven";
    std::swap(plain, whole);
    EXPECT_EQ(plain.EntX1[7], 2.5f);
    EXPECT_EQ(plain.EntDimNumber[kEntitySlots - 1], 9);
    EXPECT_EQ(plain.EntText[7], "seven");
    EXPECT_EQ(whole.EntX1[7], 0.0f);
    EXPECT_EQ(plain.EntY1[7], 0.0f) << "a slot's other columns stay as they were";
}

TEST(TextColumnTest, SlotsReadAsTheFillTextUntilWritten) {
    using T = TextColumn<3000>;
    T names(std::string("??????"));
    EXPECT_EQ(names[0], "??????");
    EXPECT_EQ(std::as_const(names)[2999], "??????") << "a slot of a block never written";
    names[1500] = "A";
    names[0].clear();
    EXPECT_EQ(std::as_const(names)[1501], "??????") << "the rest of a block made by a write";
    EXPECT_EQ(names[1500], "A");
    EXPECT_EQ(names[0], "");

    // A copy reads as the column it copies, the blocks never written among it; so does a
    // column assigned over one with a fill of its own, or none.
    T plain;
    plain[2999] = "old";
    plain = names;
    EXPECT_EQ(std::as_const(plain)[2999], "??????");
    EXPECT_EQ(plain[1500], "A");
    EXPECT_EQ(plain[0], "");
    T copy(names);
    EXPECT_EQ(std::as_const(copy)[2000], "??????");
    T none;
    names = std::move(none);
    EXPECT_EQ(std::as_const(names)[2000], "") << "the empty fill of a plain column comes with it";
}

}  // namespace
}  // namespace vantrel
