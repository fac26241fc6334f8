#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace Engine {

/// Moves its object between two values that are set in the scene, for as long as it is enabled.
class Tweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    static void Describe(TypeBuilder<Tweener>& type);

    Vec3 from;
    Vec3 to;
    /// Seconds for one way. It may change while it plays.
    float duration = 1;
    Ease ease = Ease::Linear;
    Style style = Style::Loop;

    /// Enables it and heads for `to`; one that has arrived starts again.
    void PlayForward();

protected:
    virtual void Apply(const Vec3& value) = 0;

private:
    void OnFrame() override;

    /// In ways: the way back of a ping-pong lies between 1 and 2.
    float progress_ = 0;
};

constexpr auto EnumNames(Tweener::Style) {
    return std::array{"Once", "Loop", "PingPong"};
}

/// The anchored position of a rectangle, or the local position of any other object.
class PositionTweener final : public Tweener {
    void Apply(const Vec3& value) override;
};

/// The local Euler angles, which may span whole turns.
class RotationTweener final : public Tweener {
    void Apply(const Vec3& value) override;
};

}  // namespace Engine
