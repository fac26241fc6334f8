#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"

namespace Engine {

/// The asset that lists an animator's layers and states; see docs/animation.md.
struct StateMachine {
    /// Calls a described method of the components on the animated object.
    struct Event {
        static void Describe(TypeBuilder<Event>& type);

        float time = 0;
        std::string call;
    };

    struct State {
        static void Describe(TypeBuilder<State>& type);

        std::string name;
        /// One of `clips`, or else of the model. Loading makes it `name` when it is left out.
        std::string clip;
        bool loop = false;
        float speed = 1;
        /// A parameter that multiplies the speed once it has been set.
        std::string speedParameter;
        /// The state of the same layer that follows at the clip's end, and the fade to it.
        std::string next;
        float nextFade = 0.15f;
        std::vector<Event> events;
    };

    struct Layer {
        static void Describe(TypeBuilder<Layer>& type);

        float weight = 1;
        /// Empty for a layer that waits until it is told what to play.
        std::string defaultState;
        std::vector<State> states;
    };

    static std::shared_ptr<StateMachine> Load(const std::string& path);
    static void Describe(TypeBuilder<StateMachine>& type);

    std::vector<Layer> layers;
    Clips clips;
};

}  // namespace Engine
