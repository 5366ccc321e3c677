// Root, emulator and carrier checks over the device bridge, and the device id through the service registry.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/identity/CheckJavaClass.h"
#include "core/identity/ClientIdentity.h"
#include "core/identity/ToolDeviceId.h"
#include "platform/engine/Settings.h"
#include "platform/services/Doubles.h"
#include "platform/services/Services.h"

namespace {

using core::CheckJavaClass;

// Swaps in a fake device bridge for each test. The tests keep their own pointer to it and change
// its fields between calls, so the checks have to ask the bridge anew each time.
class DeviceChecksTest : public ::testing::Test {
  protected:
    std::shared_ptr<services::FakeDeviceBridge> device = std::make_shared<services::FakeDeviceBridge>();
    std::unique_ptr<services::ScopedServices> scope;
    void SetUp() override {
        // Starts from the installed set, so the services other than the device stay as they were.
        services::ServiceSet set = services::Registry::Get().Installed();
        set.device = device;
        scope = std::make_unique<services::ScopedServices>(set);
    }
    void TearDown() override {
        scope.reset();
        // The graphics name is static and not part of the scoped services, so it is cleared
        // separately.
        CheckJavaClass::SetGraphicsDeviceName("");
    }
};

// The code must equal a listed one exactly: "414011" begins with a listed code and " 41401"
// contains one, yet both give 1.
TEST_F(DeviceChecksTest, CarrierCodesOfMyanmarGiveCountryTwo) {
    const std::pair<std::string, int32_t> cases[] = {
        {"41401", 2},
        {"41400", 2},
        {"41409", 2},
        {"41423", 2},
        {"41407", 1},  // same country, not in the
                       // list
        {"41424", 1},
        {"", 1},
        {"4140", 1},
        {"414011", 1},
        {" 41401", 1},
        {"45201", 1},
    };
    for (const auto& [code, country] : cases) {
        device->carrierCode = code;
        EXPECT_EQ(CheckJavaClass::GetQuocGiaTheoNhaMang(), country) << "'" << code << "'";
    }
    // The bridge still holds the loop's last code, "45201", which gives country 1, and CheckNM is
    // true all the same.
    EXPECT_TRUE(CheckJavaClass::CheckNM());
}

// A name that contains a known emulator word, in any letter case, settles it even when the bridge
// says no. With other names, or none, the bridge's answer stands, as both "Mali-G76" rows show.
TEST_F(DeviceChecksTest, EmulatorNamesDecideWithoutAskingTheDevice) {
    struct Case {
        const char* graphics;
        bool deviceSays;
        bool emulator;
    } cases[] = {
        {"BlueStacks GPU", false, true},
        {"bLuEsTaCk", false, true},
        {"Android Emulator OpenGL", false, true},
        {"Mali-G76", false, false},
        {"Mali-G76", true, true},
        {"", true, true},
        {"", false, false},
    };
    for (const auto& c : cases) {
        device->emulator = c.deviceSays;
        CheckJavaClass::SetGraphicsDeviceName(c.graphics);
        EXPECT_EQ(CheckJavaClass::IsEmulator(), c.emulator) << c.graphics << " " << c.deviceSays;
    }
    device->rooted = true;
    EXPECT_TRUE(CheckJavaClass::IsRoot());
    device->rooted = false;
    EXPECT_FALSE(CheckJavaClass::IsRoot());
}

TEST_F(DeviceChecksTest, DeviceIdUsesTheBridgesPlatformIdAndTheProcessSettings) {
    const auto dir = std::filesystem::temp_directory_path() / "device-checks-settings";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        // getDeviceId is called without settings below, yet the key turns up in this object, so
        // the object has to exist before the call.
        engine::Settings settings(dir / "settings.json");
        device->platform = "bridge-42";
        EXPECT_EQ(core::ToolDeviceId::getDeviceId(), "bridge-42");
        // The id stored by the first call wins over the new platform id.
        device->platform = "bridge-43";
        EXPECT_EQ(core::ToolDeviceId::getDeviceId(), "bridge-42");
        EXPECT_TRUE(settings.Has(core::ToolDeviceId::kSettingKey));
    }
    // The inner block has already destroyed the Settings object, so nothing still uses the
    // directory.
    std::filesystem::remove_all(dir);
}

TEST(ClientIdentity, SendsTheFixedIdAndVersion) {
    EXPECT_STREQ(core::ClientIdentity::CPID, "MolraAndroid3");
    EXPECT_STREQ(core::ClientIdentity::Version, "1.2");
}

}  // namespace
