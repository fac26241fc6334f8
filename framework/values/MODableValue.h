#pragma once

#include <string>
#include <vector>

#include "engine/core/Type.h"
#include "framework/timers/ManagerTimer.h"

namespace Kavo {

/// One modifier of a `MODableValue`.
struct MODableData {
    static void Describe(Engine::TypeBuilder<MODableData>& type);

    /// Its key, value and kind, as "speed0.51".
    std::string ComposedKey() const;

    std::string key;
    float value = 0;
    /// Proportional, and otherwise flat.
    bool factor = false;
};

/// A number with modifiers. Of those with one key and kind, only the largest counts.
class MODableValue : public Engine::Tracked {
public:
    static constexpr float kForever = -1;

    static void Describe(Engine::TypeBuilder<MODableValue>& type);

    explicit MODableValue(float base = 0) : BaseValue(base) {}
    /// For cloning a component that has one. The timers are not copied.
    MODableValue& operator=(const MODableValue& other);

    float Value();
    /// Adds the modifier `k` of value `v` for `d` seconds; `f` makes it proportional.
    void SetValue(std::string k, float v, float d = kForever, bool f = true);
    /// By the composed key; all of them for the empty one.
    void RemoveValue(std::string_view k = "");

    float BaseValue;
    /// As last computed.
    float CurrentValue = 0;
    std::vector<MODableData> listAffected;

private:
    ManagerTimer managerTimer_;
};

}  // namespace Kavo
