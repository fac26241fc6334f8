#include "engine/scene/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/core/Fatal.h"
#include "engine/core/Log.h"
#include "engine/platform/SystemInfo.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

std::unique_ptr<Scene> Build(const std::string& name) {
    auto scene = std::make_unique<Scene>(name);
    SceneBuilder(*scene).BuildScene("scenes/" + name + ".json");
    return scene;
}

void FreeLeftovers() {
    Service<World>().Sweep();
    Service<Assets>().DropUnused();
    // The frames keep what they free for the next, which is fast but lets the holes between the
    // blocks in use grow from scene to scene. What a whole scene has freed goes back.
    SystemInfo::ReleaseFreeMemory();
}

}  // namespace

void Scenes::Load(std::string name, LoadMode mode) {
    requests_.push_back({Kind::Load, std::move(name), mode});
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(std::string name, LoadMode mode) {
    return requests_.emplace_back(Request{Kind::LoadAsync, std::move(name), mode}).operation;
}

std::shared_ptr<SceneOperation> Scenes::Unload(std::string name) {
    return requests_.emplace_back(Request{Kind::Unload, std::move(name), {}}).operation;
}

bool Scenes::IsLoaded(std::string_view name) const {
    return Service<World>().FindScene(name) != nullptr;
}

const std::string& Scenes::ActiveName() const {
    return Service<World>().ActiveScene().Name();
}

void Scenes::LoadNow(const std::string& name) {
    Service<World>().Replace(Build(name));
    FreeLeftovers();
}

void Scenes::Tick() {
    // What the hooks of a coming or going scene ask for waits for the next frame.
    std::vector<Request> requests = std::exchange(requests_, {});
    for (Request& request : requests) {
        try {
            Advance(request);
        } catch (const std::exception& error) {
            // Whoever asks for a plain switch has left the old scene for good, and cannot be told.
            const bool isSwitch = request.kind == Kind::Load && request.mode == LoadMode::Single;
            isSwitch ? Fatal::Report(error.what()) : Log::Error("{}", error.what());
            request.operation->isDone = request.operation->failed = true;
        }
    }
    std::erase_if(requests, [](const Request& request) { return request.operation->isDone; });
    requests_.insert(requests_.begin(), std::make_move_iterator(requests.begin()),
                     std::make_move_iterator(requests.end()));
}

void Scenes::Advance(Request& request) {
    World& world = Service<World>();
    SceneOperation& operation = *request.operation;
    if (request.kind == Kind::Unload) {
        Scene* scene = world.FindScene(request.name);
        if (!scene) throw std::runtime_error("the scene \"" + request.name + "\" is not loaded");
        world.Remove(*scene);
    } else {
        if (!request.built) {
            request.built = Build(request.name);
            operation.progress = SceneOperation::kReady;
            if (request.kind == Kind::LoadAsync) return;
        }
        if (!operation.allowActivation) return;
        if (request.mode == LoadMode::Single) {
            world.Replace(std::move(request.built));
        } else {
            world.Add(std::move(request.built));
        }
    }
    FreeLeftovers();
    operation.progress = 1;
    operation.isDone = true;
}

}  // namespace Engine
