#include "core/identity/CheckJavaClass.h"

#include <algorithm>
#include <cctype>

#include "platform/services/Services.h"

namespace core {
namespace {

std::string& GraphicsName() {
    static std::string name;
    return name;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

bool CheckJavaClass::IsRoot(const services::DeviceBridge& device) {
    return device.IsRooted();
}

bool CheckJavaClass::IsEmulator(const services::DeviceBridge& device, std::string_view graphicsDeviceName) {
    const std::string name = Lower(graphicsDeviceName);
    if (name.find("bluestack") != std::string::npos || name.find("emula") != std::string::npos) return true;
    return device.IsEmulator();
}

int32_t CheckJavaClass::QuocGiaTheoMaNhaMang(std::string_view networkCode) {
    const bool myanmar = std::find(maMyanmar.begin(), maMyanmar.end(), networkCode) != maMyanmar.end();
    return myanmar ? kMyanmar : kOther;
}

bool CheckJavaClass::IsRoot() {
    return IsRoot(services::Registry::Get().device());
}

bool CheckJavaClass::IsEmulator() {
    return IsEmulator(services::Registry::Get().device(), GraphicsDeviceName());
}

int32_t CheckJavaClass::GetQuocGiaTheoNhaMang() {
    return QuocGiaTheoMaNhaMang(services::Registry::Get().device().CarrierNetworkCode());
}

void CheckJavaClass::SetGraphicsDeviceName(std::string name) {
    GraphicsName() = std::move(name);
}

const std::string& CheckJavaClass::GraphicsDeviceName() {
    return GraphicsName();
}

}  // namespace core
