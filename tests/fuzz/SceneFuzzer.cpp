// The first line is "scene" for a scene, or the path of a template, a state machine or a behaviour
// tree, which is replaced in the first level. What loads is played, and some of it drawn.

#include "engine/assets/Assets.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/OffscreenPlatform.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "game/level/Definite.h"
#include "tests/fuzz/Trial.h"

using namespace Engine;

namespace {

/// All inputs share one graphics context, which is slow to make.
class SharedPixels final : public Platform {
public:
    bool HasPixels() const override { return true; }
    void Poll(PlatformListener& listener) override { screen_.Poll(listener); }

private:
    static OffscreenPlatform& Screen() {
        // Never ended: once the driver is unloaded, what it keeps would count as leaked.
        static auto* screen = new OffscreenPlatform(128, 72);
        return *screen;
    }

    OffscreenPlatform& screen_ = Screen();
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const FuzzInput input(data, size);
    const bool isScene = input.name == "scene";
    if (!isScene && !Assets({Assets::FolderOfProgram()}).Exists(input.name)) return -1;

    Trial trial;
    trial.WriteAsset(isScene ? "scenes/Fuzzed.json" : input.name, input.text);
    trial.Start(input.IsOneIn(6) ? std::make_unique<SharedPixels>() : std::make_unique<Platform>());
    try {
        Service<Scenes>().LoadNow(isScene ? "Fuzzed" : Velt::Definite::nameSceneGamePlay);
        for (NavAgent* agent : Service<World>().FindAll<NavAgent>()) {
            Log::Guard(agent, [&] { agent->SetDestination({-1, 0, -1}); });
        }
        trial.Play();
    } catch (const ContentError&) {
    }
    return 0;
}
