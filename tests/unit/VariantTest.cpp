/*
 * Checks Variant's reading rules: null reads as 0, "" and 0.0, and comparison orders null, then
 * numbers, then text, so 99 is below "1" while 2 equals 2.0.
 */
#include <gtest/gtest.h>

#include "platform/util/Classes.h"
#include "platform/util/Variant.h"

TEST(Variant, NullReadsAsEmptyValues) {
    Variant v;
    EXPECT_TRUE(v.IsNull());
    EXPECT_EQ(v.AsInt64(), 0);
    EXPECT_EQ(v.AsString(), "");
    EXPECT_DOUBLE_EQ(v.AsFloat(), 0.0);
}

TEST(Variant, OrdersNullThenNumbersThenText) {
    EXPECT_LT(Compare(Variant(), Variant(0)), 0);
    EXPECT_EQ(Compare(Variant(2), Variant(2.0)), 0);
    EXPECT_LT(Compare(Variant(1), Variant(1.5)), 0);
    EXPECT_LT(Compare(Variant(99), Variant("1")), 0);
    EXPECT_GT(Compare(Variant("b"), Variant("a")), 0);
}

TEST(Variant, TextConvertsOrRaises) {
    EXPECT_EQ(Variant("42").AsInt64(), 42);
    EXPECT_THROW(Variant("x").AsInt64(), EConvertError);
}
