/*
 * Answers lookups of host methods from tables of lambdas: the constructor fills them, and a caller
 * finds first the class, then the method by its name and signature together.
 */
#include "engine/platform/NativeClasses.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/SystemInfo.h"

namespace Engine {

const NativeClass::Method& NativeClass::Find(const std::string& name,
                                             const std::string& signature) const {
    const auto found = methods_.find({name, signature});
    if (found == methods_.end()) throw std::out_of_range("no native method " + name + signature);
    return found->second;
}

NativeClasses::NativeClasses() {
    using Value = NativeClass::Value;
    NativeClass& helper = classes["com/tavorn/game/util/NativeBridge"];
    helper.Define("config", "(Landroid/content/Context;)V", [](const Value&) { return Value(); });
    // The signature is in JNI's form: this one takes a string and returns a boolean. Nothing
    // checks the lambda against it, so the two must be kept in step by hand; `std::get` throws
    // when the argument holds another type.
    helper.Define("isAppInstalled", "(Ljava/lang/String;)Z", [](const Value& id) {
        return SystemInfo::IsInstalled(std::get<std::string>(id));
    });
    helper.Define("getMarketLink", "(Ljava/lang/String;)Ljava/lang/String;",
                  [](const Value& id) { return "appstream://" + std::get<std::string>(id); });
    helper.Define("isOnline", "()Z", [](const Value&) { return SystemInfo::IsOnline(); });
    helper.Define("getMillisSinceBoot2", "()J",
                  [](const Value&) { return Time::SinceBoot().count(); });
    helper.Define("showToast", "(Ljava/lang/String;)V", [](const Value& message) {
        Log::Info("{}", std::get<std::string>(message));
        return Value();
    });
}

const NativeClass* NativeClasses::Find(std::string_view name) const {
    // The map's transparent comparison lets a string_view be looked up without making a string of
    // it.
    const auto found = classes.find(name);
    return found == classes.end() ? nullptr : &found->second;
}

}  // namespace Engine
