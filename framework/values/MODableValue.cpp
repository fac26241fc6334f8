/*
 * Combines a base value with flat and proportional modifiers, some of which expire. SetValue adds
 * an entry and may start a countdown under its composed key, whose end calls RemoveValue with that
 * key. Both recompute CurrentValue through Value.
 */
#include "framework/values/MODableValue.h"

#include <fmt/core.h>

#include "engine/core/Codec.h"

namespace Kavo {

void MODableData::Describe(Engine::TypeBuilder<MODableData>& type) {
    type.Field("key", &MODableData::key)
        .Field("value", &MODableData::value)
        .Field("factor", &MODableData::factor);
}

std::string MODableData::ComposedKey() const {
    return fmt::format("{}{}{:d}", key, value, factor);
}

void MODableValue::Describe(Engine::TypeBuilder<MODableValue>& type) {
    type.Field("baseValue", &MODableValue::BaseValue)
        .Field("listAffected", &MODableValue::listAffected);
}

// managerTimer_ is left out because its copies share their timers, whose callbacks act on the
// object that set them.
MODableValue& MODableValue::operator=(const MODableValue& other) {
    BaseValue = other.BaseValue;
    CurrentValue = other.CurrentValue;
    listAffected = other.listAffected;
    return *this;
}

// Base 10 with a flat 5 and factors 0.5, 0.2 and -0.5 under different keys gives 0.5 * 1.7 * 15 =
// 12.75.
float MODableValue::Value() {
    float sum = BaseValue;
    float growth = 1;
    float shrink = 1;
    for (const MODableData& modifier : listAffected) {
        // Of equal entries the earliest counts, so that duplicates do not knock each other out.
        const auto outranks = [&](const MODableData& other) {
            return other.key == modifier.key && other.factor == modifier.factor &&
                   (other.value == modifier.value ? &other < &modifier
                                                  : other.value > modifier.value);
        };
        if (std::ranges::any_of(listAffected, outranks)) continue;
        if (!modifier.factor) {
            sum += modifier.value;
        } else if (modifier.value >= 0) {
            growth += modifier.value;
        } else {
            shrink *= 1 + modifier.value;
        }
    }
    return CurrentValue = shrink * growth * sum;
}

void MODableValue::SetValue(std::string k, float v, float d, bool f) {
    const std::string key = listAffected.emplace_back(std::move(k), v, f).ComposedKey();
    // Setting the same key, value and kind again restarts the one countdown they share.
    if (d != kForever) managerTimer_.Set(key, d, {this, [this, key] { RemoveValue(key); }});
    Value();
}

void MODableValue::RemoveValue(std::string_view k) {
    std::erase_if(listAffected, [k](const MODableData& modifier) {
        return k.empty() || modifier.ComposedKey() == k;
    });
    Value();
}

}  // namespace Kavo
