/*
 * Reads a state machine from JSON and makes sure that the names in it can be resolved. The
 * `Describe` functions tie JSON keys to fields, and `Load` reads the whole tree in one go. It then
 * walks the layers to check their state names and fill in clip names, which leaves the machine
 * complete before it is shared.
 */
#include "engine/animation/StateMachine.h"

#include "engine/assets/Assets.h"

namespace Engine {

void StateMachine::Event::Describe(TypeBuilder<Event>& type) {
    type.Field("time", &Event::time).Field("call", &Event::call);
}

void StateMachine::State::Describe(TypeBuilder<State>& type) {
    type.Field("name", &State::name)
        .Field("clip", &State::clip)
        .Field("loop", &State::loop)
        .Field("speed", &State::speed)
        .Field("speedParameter", &State::speedParameter)
        .Field("next", &State::next)
        .Field("nextFade", &State::nextFade)
        .Field("events", &State::events);
}

void StateMachine::Layer::Describe(TypeBuilder<Layer>& type) {
    // The key `default` is a reserved word in C++, so the field has another name.
    type.Field("weight", &Layer::weight)
        .Field("default", &Layer::defaultState)
        .Field("states", &Layer::states);
}

void StateMachine::Describe(TypeBuilder<StateMachine>& type) {
    type.Field("layers", &StateMachine::layers).Field("clips", &StateMachine::clips);
}

std::shared_ptr<StateMachine> StateMachine::Load(const std::string& path) {
    const Document document = Service<Assets>().ReadJson(path);
    const Source source = document.Read();
    auto machine = std::make_shared<StateMachine>(ReadValue<StateMachine>(source));
    if (machine->layers.empty()) source.Fail("expected at least one layer");

    for (Layer& layer : machine->layers) {
        // Counting catches duplicates as well as missing names: two states called "run" give 2 and
        // fail, just as 0 does. An empty name passes, since a layer may have no default and a
        // state no successor.
        const auto checkState = [&](const std::string& name) {
            if (!name.empty() && std::ranges::count(layer.states, name, &State::name) != 1) {
                source.Fail("expected one state \"" + name + "\" in the layer");
            }
        };
        checkState(layer.defaultState);
        for (State& state : layer.states) {
            checkState(state.name);
            checkState(state.next);
            // This has to happen during loading, because users get the machine as const.
            if (state.clip.empty()) state.clip = state.name;
        }
    }
    return machine;
}

}  // namespace Engine
