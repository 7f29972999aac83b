/*
 * Exercises a small fixed-capacity map from names to floats, first on lookup and replacement, then
 * on input it refuses. A refused Set returns false, logs one line and leaves the stored entries
 * alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Log.h"
#include "Game/Backend/Gameplay/Configs/HitEffects/ParameterMap.h"

namespace {

using Game::ParameterMap;

TEST(ParameterMapTest, NamesAreUniqueAndALaterValueReplacesTheEarlier) {
    ParameterMap map{{"aoeDamage", 2.0f}, {"flatDamage", 3.0f}, {"aoeDamage", 7.5f}};
    EXPECT_EQ(map.Size(), 2u);
    EXPECT_EQ(map.Find("aoeDamage"), 7.5f);
    EXPECT_EQ(map.Find("flatDamage"), 3.0f);
    // "flat" is a prefix of a stored name, so this miss shows that the whole name has to match.
    EXPECT_FALSE(map.Find("flat").has_value());
    EXPECT_FALSE(ParameterMap{}.Contains("aoeDamage"));
    // Lookup is by content, not by where the name is stored.
    const std::string name = "flatDamage";
    EXPECT_TRUE(map.Contains(name));
}

TEST(ParameterMapTest, WhatDoesNotFitIsDroppedWithOneLogLineAndTheRestKept) {
    Engine::LogCapture log;
    Engine::Log::SetConsoleEnabled(false);
    ParameterMap map;
    const char* names[] = {"a", "b", "c", "d"};
    // Stores a=0, b=1, c=2 and d=3, which is why d reads back as 3 below. The names array must
    // hold at least CAPACITY entries, since the loop indexes it up to that bound.
    for (size_t i = 0; i < ParameterMap::CAPACITY; ++i) EXPECT_TRUE(map.Set(names[i], static_cast<float>(i)));
    EXPECT_FALSE(map.Set("e", 9.0f));
    EXPECT_TRUE(map.Set("b", 5.0f));  // a present name still updates when full
    EXPECT_FALSE(map.Set("", 1.0f));
    Engine::Log::SetConsoleEnabled(true);
    EXPECT_EQ(map.Size(), ParameterMap::CAPACITY);
    EXPECT_FALSE(map.Contains("e"));
    EXPECT_EQ(map.Find("b"), 5.0f);
    EXPECT_EQ(map.Find("d"), 3.0f);
    EXPECT_EQ(log.Count("[HitEffects] More than 4 hit parameters; \"e\" is dropped"), 1);
    EXPECT_EQ(log.Count("[HitEffects] A hit parameter needs a name"), 1);
}

}  // namespace
