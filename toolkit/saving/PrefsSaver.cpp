#include "toolkit/saving/PrefsSaver.h"

#include "engine/core/Codec.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/storage/Preferences.h"
#include "toolkit/saving/ValueText.h"

namespace Utilities {

using namespace Engine;

void PrefsSaver::KeyValue::Describe(TypeBuilder<KeyValue>& type) {
    type.Field("k", &KeyValue::k).Field("v", &KeyValue::v);
}

void PrefsSaver::ListKeyValue::Describe(TypeBuilder<ListKeyValue>& type) {
    type.Field("data", &ListKeyValue::data);
}

void PrefsSaver::Vector3Parse::Describe(TypeBuilder<Vector3Parse>& type) {
    type.Field("x", &Vector3Parse::x).Field("y", &Vector3Parse::y).Field("z", &Vector3Parse::z);
}

std::string PrefsSaver::Vector3Parse::ToString() const {
    return fmt::format("{}:{}:{}", x, y, z);
}

PrefsSaver::PrefsSaver() {
    const std::string text = Preferences::GetString(KEY);
    if (text.empty()) return;
    Log::Guard(nullptr, [&] { listKeyValue = FromJson<ListKeyValue>(text, std::string(KEY)); });
}

PrefsSaver& PrefsSaver::Instance() {
    return Service<PrefsSaver>();
}

int PrefsSaver::FindIndex(std::string_view key) {
    const auto& pairs = Instance().listKeyValue.data;
    const auto found = std::ranges::find(pairs, key, &KeyValue::k);
    return found == pairs.end() ? -1 : static_cast<int>(found - pairs.begin());
}

void PrefsSaver::SetFinal(std::string_view key, std::string text) {
    if (const int position = FindIndex(key); position >= 0) return Set(position, text);
    Instance().listKeyValue.data.push_back({std::string(key), std::move(text)});
    Instance().isChanged = true;
}

std::string PrefsSaver::GetString(std::string_view key, std::string_view fallback) {
    const int position = FindIndex(key);
    return position < 0 ? std::string(fallback) : Instance().listKeyValue.data[position].v;
}

float PrefsSaver::GetNumber(std::string_view key, float fallback) {
    return ValueText::Read<float>(GetString(key, "")).value_or(fallback);
}

bool PrefsSaver::GetBoolean(std::string_view key, bool fallback) {
    return ValueText::Read<bool>(GetString(key, "")).value_or(fallback);
}

Vec3 PrefsSaver::GetVector3(std::string_view key, const Vec3& fallback) {
    try {
        const auto record = FromJson<Vector3Parse>(GetString(key, ""));
        return {record.x, record.y, record.z};
    } catch (const ContentError&) {
        return fallback;
    }
}

Vec2 PrefsSaver::GetVector2(std::string_view key, const Vec2& fallback) {
    return GetVector3(key, {fallback, 0});
}

void PrefsSaver::DeleteKey(std::string_view key) {
    const int position = FindIndex(key);
    if (position < 0) return;
    auto& pairs = Instance().listKeyValue.data;
    pairs.erase(pairs.begin() + position);
    Instance().isChanged = true;
}

void PrefsSaver::DeleteAll() {
    Preferences::Erase(KEY);
    Instance().listKeyValue.data.clear();
    Instance().isChanged = false;
}

void PrefsSaver::SaveAll() {
    if (!std::exchange(Instance().isChanged, false)) return;
    Preferences::SetString(KEY, ToJson(Instance().listKeyValue));
    Preferences::Flush();
}

std::string PrefsSaver::TextOf(float value) {
    return ValueText::Write(value);
}

std::string PrefsSaver::TextOf(int value) {
    return ValueText::Write(value);
}

std::string PrefsSaver::TextOf(bool value) {
    return ValueText::Write(value);
}

std::string PrefsSaver::TextOf(const char* value) {
    if (!value) throw std::invalid_argument("there is no text to store");
    return value;
}

std::string PrefsSaver::TextOf(const Vec3& value) {
    return ToJson(Vector3Parse(value));
}

}  // namespace Utilities
