#include "toolkit/time/NativeBridge.h"

#include "engine/core/Time.h"
#include "engine/platform/NativeClasses.h"
#include "engine/platform/SystemInfo.h"

namespace Utilities::Common::NativeBridge {
namespace {

using namespace Engine;

struct Bridge {
    bool adr_initialized = false;
    NativeClass::Method method_isAppInstalled;
    NativeClass::Method method_getMarketLink;
    NativeClass::Method method_isOnline;
    NativeClass::Method method_getBootMillis;
    NativeClass::Method method_showToast;
};

template <class Result>
Result Call(NativeClass::Method Bridge::*method, const NativeClass::Value& argument,
            Result fallback) {
    config();
    const Bridge& bridge = Service<Bridge>();
    return bridge.adr_initialized ? std::get<Result>((bridge.*method)(argument)) : fallback;
}

}  // namespace

void config() {
    Bridge& bridge = Service<Bridge>();
    if (bridge.adr_initialized) return;
    const NativeClass* helper = Service<NativeClasses>().Find("com/tavorn/game/util/NativeBridge");
    if (!helper) return;
    bridge.method_isAppInstalled = helper->Find("isAppInstalled", "(Ljava/lang/String;)Z");
    bridge.method_getMarketLink =
        helper->Find("getMarketLink", "(Ljava/lang/String;)Ljava/lang/String;");
    bridge.method_isOnline = helper->Find("isOnline", "()Z");
    bridge.method_getBootMillis = helper->Find("getMillisSinceBoot2", "()J");
    bridge.method_showToast = helper->Find("showToast", "(Ljava/lang/String;)V");
    helper->Find("config", "(Landroid/content/Context;)V")({});
    bridge.adr_initialized = true;
}

bool isAppInstalled(const std::string& package) {
    return Call(&Bridge::method_isAppInstalled, package, false);
}

std::string getMarketLink(const std::string& package) {
    return Call(&Bridge::method_getMarketLink, package, std::string());
}

bool isOnline() {
    return Call(&Bridge::method_isOnline, {}, false);
}

std::int64_t getMillisSinceBoot() {
    return Call(&Bridge::method_getBootMillis, {}, Time::SinceBoot().count());
}

int getVersionCode() {
    return SystemInfo::VersionCode();
}

void showToast(const std::string& message) {
    Call(&Bridge::method_showToast, message, std::monostate());
}

}  // namespace Utilities::Common::NativeBridge
