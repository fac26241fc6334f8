#include "toolkit/saving/ScalarData.h"

#include "engine/core/Log.h"
#include "toolkit/saving/ValueText.h"

namespace Utilities {
namespace {

template <class T>
constexpr std::string_view KindName() {
    if (std::is_same_v<T, bool>) return "bool";
    if (std::is_same_v<T, int>) return "int";
    return std::is_same_v<T, float> ? "float" : "long";
}

}  // namespace

template <class T>
T ScalarData<T>::GetSavedValue() {
    const std::string text = this->GetStringValue().value_or("");
    if (text.empty()) return this->mDefaultValue;
    if (const std::optional<T> value = ValueText::Read<T>(text)) return *value;
    Engine::Log::Error("can not parse key {} with value {} to {}", this->Key(), text,
                       KindName<T>());
    return this->mDefaultValue;
}

template <class T>
OptionalText ScalarData<T>::ToText() const {
    return ValueText::Write(this->mValue);
}

template class ScalarData<bool>;
template class ScalarData<int>;
template class ScalarData<std::int64_t>;
template class ScalarData<float>;

}  // namespace Utilities
