/*
 * Pins down how a Value converts at the edges of each type, and that a copied map or vector is
 * independent of its source.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/base/Error.h"

using namespace engine;

TEST(Value, ConvertsBetweenTextAndNumber) {
    EXPECT_EQ(Value("42").asInt(), 42);
    // The fraction is cut off toward zero; rounding down would give -3.
    EXPECT_EQ(Value("-2.9").asInt(), -2);
    EXPECT_EQ(Value("cat").asInt(), 0);
    EXPECT_EQ(Value(1e30).asInt(), INT_MAX);
    EXPECT_EQ(Value(std::int64_t{INT64_MAX}).asInt64(), INT64_MAX);
    // The number lies below INT_MIN, so a path through a 32-bit int would fail here.
    EXPECT_EQ(Value("-3000000000.5").asInt64(), -3000000000);
    EXPECT_EQ(Value(1e30).asInt64(), INT64_MAX);
    EXPECT_EQ(Value(-1e30).asInt64(), INT64_MIN);
    EXPECT_FLOAT_EQ(Value("0.25").asFloat(), 0.25f);
    EXPECT_EQ(Value(7).asString(), "7");
    EXPECT_EQ(Value(0.5).asString(), "0.5");
    EXPECT_TRUE(Value("1").asBool());
    EXPECT_FALSE(Value("false").asBool());
    EXPECT_THROW(Value(ValueMap{}).asInt(), DataError);
}

TEST(Value, ChangingACopyLeavesTheOriginal) {
    const ValueMap map{{"1", "one"}};
    ValueMap mapCopy = map;
    mapCopy.set("1", "uno");
    // The key was stored as the text "1", yet the integer 1 finds it.
    EXPECT_EQ(map.at(1).asString(), "one");
    EXPECT_EQ(mapCopy.at(1).asString(), "uno");

    const ValueVector vector{1, 2};
    ValueVector vectorCopy = vector;
    vectorCopy.push_back(3);
    EXPECT_EQ(vector.size(), 2u);
    EXPECT_EQ(vectorCopy[2].asInt(), 3);
}
