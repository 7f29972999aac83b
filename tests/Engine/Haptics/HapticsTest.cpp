/*
 * Checks the static Haptics front end: each request is counted and recorded with whether it was
 * suppressed and whether it was felt, and it reaches the device only while haptics are enabled.
 * Most tests use a fake device that notes what it was asked to play. The last two use
 * HapticsSystem, which installs a device for its own lifetime and starts it late. As the state is
 * static, the fixture resets it before and after each test.
 */
#include "Engine/Haptics/Haptics.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Haptics/HapticsSystem.h"
#include "Support/AllocationCounter.h"

namespace {

using Engine::HapticDevice;
using Engine::Haptics;
using Engine::HapticType;

class FakeDevice final : public HapticDevice {
public:
    bool Play(HapticType type) override {
        played.push_back(type);
        // Becomes the "felt" flag of the record, so a test can simulate a missing controller while
        // the call still arrives.
        return connected;
    }
    std::vector<HapticType> played;
    bool connected = true;
};

class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsoleEnabled(false);
        Haptics::ResetRecord();
        Haptics::SetDevice(&device);
    }
    void TearDown() override {
        // The static front end holds a pointer to the fixture's member, so it has to let go before
        // the fixture is destroyed.
        Haptics::SetDevice(nullptr);
        Haptics::ResetRecord();
        Engine::Log::SetConsoleEnabled(true);
    }
    FakeDevice device;
};

// Enemies request haptics all run long: once the record is full, a request allocates nothing and
// the record keeps the latest ones, oldest first.
TEST_F(HapticsTest, AFullRecordKeepsTheLatestRequestsWithoutAllocating) {
    ASSERT_TRUE(TestSupport::AllocationCountingInstalled());
    // The fake device appends each request to a vector, and that growth would be counted as well.
    Haptics::SetDevice(nullptr);
    // Brings the record to its limit before counting starts, so only the behaviour of a full
    // record is measured.
    for (std::size_t i = 0; i < Haptics::RECORD_LIMIT; ++i) Haptics::Request(HapticType::MediumImpact);
    TestSupport::AllocationCounter allocations;
    for (int i = 0; i < 1000; ++i) Haptics::Request(i % 2 ? HapticType::Success : HapticType::MediumImpact);
    Haptics::Request(HapticType::Failure);
    EXPECT_EQ(allocations.Count(), 0);
    allocations.Pause();
    ASSERT_EQ(Haptics::Recorded().size(), Haptics::RECORD_LIMIT);
    EXPECT_EQ(Haptics::Recorded().back().type, HapticType::Failure);
    // The loop ends with i = 999, which is odd and gives Success, after 998, which gives
    // MediumImpact. With the final Failure, these are the newest three entries in order.
    EXPECT_EQ(Haptics::Recorded()[Haptics::RECORD_LIMIT - 2].type, HapticType::Success);
    EXPECT_EQ(Haptics::Recorded()[Haptics::RECORD_LIMIT - 3].type, HapticType::MediumImpact);
    // The total goes on past the limit of the record: the filling, then 1000 requests from the
    // loop and one more.
    EXPECT_EQ(Haptics::RequestCount(), static_cast<std::int64_t>(Haptics::RECORD_LIMIT) + 1001);
}

TEST_F(HapticsTest, EnabledRequestsReachTheDeviceAndAreRecorded) {
    Haptics::Request(HapticType::MediumImpact);
    device.connected = false;
    Haptics::Request(HapticType::Success);

    // The second request is here too: a device with nothing connected is still asked and only
    // answers false.
    EXPECT_EQ(device.played, (std::vector<HapticType>{HapticType::MediumImpact, HapticType::Success}));
    ASSERT_EQ(Haptics::Recorded().size(), 2u);
    EXPECT_EQ(Haptics::Recorded()[0].type, HapticType::MediumImpact);
    EXPECT_FALSE(Haptics::Recorded()[0].suppressed);
    EXPECT_TRUE(Haptics::Recorded()[0].felt);
    EXPECT_FALSE(Haptics::Recorded()[1].felt) << "nothing connected: asked for but not felt";
    EXPECT_EQ(Haptics::RequestCount(), 2);
    EXPECT_EQ(Haptics::SuppressedCount(), 0);
}

TEST_F(HapticsTest, DisabledRequestsAreRecordedAsSuppressedAndNeverReachTheDevice) {
    Haptics::SetEnabled(false);
    Haptics::Request(HapticType::MediumImpact);
    EXPECT_TRUE(device.played.empty());
    ASSERT_EQ(Haptics::Recorded().size(), 1u);
    EXPECT_TRUE(Haptics::Recorded()[0].suppressed);
    EXPECT_FALSE(Haptics::Recorded()[0].felt);
    EXPECT_EQ(Haptics::SuppressedCount(), 1);

    Haptics::SetEnabled(true);  // switching on gives the confirming pulse
    Haptics::Request(HapticType::MediumImpact);
    // SetEnabled itself sends nothing. The one pulse played and the count of 2 come from the
    // explicit requests.
    EXPECT_EQ(device.played.size(), 1u);
    EXPECT_EQ(Haptics::RequestCount(), 2);
}

TEST_F(HapticsTest, WithoutADeviceRequestsAreOnlyRecorded) {
    Haptics::SetDevice(nullptr);
    Haptics::Request(HapticType::HeavyImpact);
    ASSERT_EQ(Haptics::Recorded().size(), 1u);
    // Without a device a request is not felt, but it does not count as suppressed either; that is
    // reserved for haptics being switched off.
    EXPECT_FALSE(Haptics::Recorded()[0].suppressed);
    EXPECT_FALSE(Haptics::Recorded()[0].felt);
}

TEST_F(HapticsTest, RecordKeepsTheLatestRequestsWithinItsLimit) {
    // Goes past the limit several times and ends off a multiple of it, so the newest entry is also
    // checked after repeated overflow.
    const int total = static_cast<int>(Haptics::RECORD_LIMIT) * 3 + 5;
    for (int i = 0; i < total; ++i) Haptics::Request(i % 2 ? HapticType::Selection : HapticType::Warning);
    Haptics::Request(HapticType::Failure);
    EXPECT_EQ(Haptics::Recorded().size(), Haptics::RECORD_LIMIT);
    EXPECT_EQ(Haptics::Recorded().back().type, HapticType::Failure);
    EXPECT_EQ(Haptics::RequestCount(), total + 1);
}

TEST_F(HapticsTest, SystemInstallsADeviceOnlyWhenNotHeadless) {
    // Removes the fixture's device, so that Device() shows only what the systems below install.
    Haptics::SetDevice(nullptr);
    {
        Engine::HapticsSystem headless(true);
        EXPECT_FALSE(headless.HasDevice());
        EXPECT_EQ(Haptics::Device(), nullptr);
    }
    {
        // The braces end the system's life before the last check, which expects the installed
        // device to be gone with it.
        Engine::HapticsSystem desktop(false);
        EXPECT_TRUE(desktop.HasDevice());
        EXPECT_NE(Haptics::Device(), nullptr);
        Haptics::Request(HapticType::MediumImpact);  // with or without a controller, no crash
        EXPECT_EQ(Haptics::RequestCount(), 1);
    }
    EXPECT_EQ(Haptics::Device(), nullptr) << "the device leaves with its system";
}

// Starting the controller subsystem costs about 100 ms, so it must not delay the first frame.
TEST_F(HapticsTest, ControllerStartsOnlyAfterTheFirstFrame) {
    Engine::Runtime runtime;
    // The false is passed on to the constructor and means not headless, so there is a device whose
    // start can be observed.
    auto& system = runtime.AddSystem<Engine::HapticsSystem>(false);
    EXPECT_FALSE(system.DeviceStarted()) << "not while the game starts";
    runtime.Step(1.0f / 60.0f);
    EXPECT_FALSE(system.DeviceStarted()) << "not before the first frame is shown";
    // The device is installed but not started at this point, so the request must cope with that
    // state.
    Haptics::Request(HapticType::Success);  // before the start: nothing, no crash
    // The start falls into the second Step, after the first frame has been completed.
    runtime.Step(1.0f / 60.0f);
    EXPECT_TRUE(system.DeviceStarted());
}

}  // namespace
