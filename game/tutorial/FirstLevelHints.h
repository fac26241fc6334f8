#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Velt {

/// A caption that says what to do next, until the first level has been won. Later it says only
/// that a full belly has to go to the jar: a mission may ask for more blood than it holds, and
/// nothing else on the screen tells the player to stop biting.
class FirstLevelHints : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FirstLevelHints>& type);

    Ref<SceneObject> caption;
    Ref<Engine::Text> label;

    std::string findHuman;
    /// The human is near, but to one side of the view or behind it.
    std::string turnToHuman;
    std::string land;
    std::string pickItem;
    std::string faceHuman;
    std::string attack;
    std::string dodge;
    std::string findJar;
    std::string pour;
    /// The same as `findJar` for the later levels, whose jar may have another marker.
    std::string findJarLater;

    /// Where the caption stands, from the top of the screen, while at the bottom it would hide the
    /// mosquito or the jar, in canvas units.
    float raisedY = 0;

private:
    void OnStarted() override;
    void OnLateFrame() override;
    /// Empty when the screen speaks for itself.
    std::string_view Advice() const;
    std::string_view AdviceInFight() const;
    /// At the bottom of the screen, unless it would hide what the player is steering to.
    void KeepClear();

    Vec2 lowPosition_;
    std::vector<Ref<SceneObject>> jars_;
};

}  // namespace Velt
