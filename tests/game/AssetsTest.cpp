/*
 * Loads what the game ships and checks that it fits together. The file lists come from the asset
 * folders themselves, so a new model, sprite or scene is tested without being named here. Scenes
 * are opened as the game opens them, and the templates that no scene leads to are loaded alone.
 * The last test compares the states of the animators with those that the code and the level data
 * play.
 */
#include <filesystem>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/animation/StateMachine.h"
#include "engine/audio/AudioClip.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Model.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Sprite.h"
#include "game/humans/NPCAction.h"
#include "game/level/Definite.h"
#include "tests/game/GameTest.h"

using namespace Engine;
using namespace Velt;
using testing::IsSupersetOf;

namespace {

using Names = std::vector<std::string>;

class ShippedAssets : public GameTest {
protected:
    /// The paths of all files below a folder of the assets.
    static Names FilesIn(const std::string& folder) {
        // The catalog lies at the root of the assets, so its folder is the root. Paths are then
        // made relative to it, because that is the form in which assets are loaded.
        const auto root = Service<Assets>().Locate("catalog.json").parent_path();
        Names paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(root));
        }
        // An empty list would let every loop over it pass with nothing tested.
        EXPECT_FALSE(paths.empty()) << folder;
        return paths;
    }

    template <class Kind>
    static void LoadAll(const std::string& folder) {
        // Each failure is reported with its path and the loop goes on, so one run shows all the
        // broken files of a folder.
        for (const auto& path : FilesIn(folder)) EXPECT_NO_THROW(LoadAsset<Kind>(path)) << path;
    }

    /// Takes out of `templates` all that a file uses, directly or not.
    static void StrikeUsed(const std::string& path, std::set<std::string>& templates) {
        // Use is found by plain search: a template counts as used when its path stands anywhere in
        // the text of the file.
        const std::string text = Service<Assets>().Read(path);
        // Loops over a copy, since the set shrinks in here and in the calls below. `erase` returns
        // 0 for a path that a deeper call has already struck, so each template is followed once
        // and templates that name each other don't recurse for ever.
        for (const std::string& each : std::set(templates)) {
            if (text.find(each) != text.npos && templates.erase(each)) StrikeUsed(each, templates);
        }
    }
};

TEST_F(ShippedAssets, EveryModelSpriteSoundAndMachineLoads) {
    LoadAll<Model>("models");
    LoadAll<AudioClip>("sounds");
    LoadAll<StateMachine>("animations");
    LoadAll<BehaviourFile>("behaviours");
    for (const auto& path : FilesIn("sprites")) {
        constexpr int kSide = 32;
        // Loading yields the bytes of the picture; decoding them is what shows that they can be
        // drawn. A side of 32 is enough for that.
        EXPECT_NO_THROW(Bitmap::Decode(LoadAsset<Sprite>(path)->bytes, path, kSide, kSide)) << path;
    }
}

TEST_F(ShippedAssets, EverySceneAndTemplateLoads) {
    const Names all = FilesIn("templates");
    std::set<std::string> unused(all.begin(), all.end());
    for (const auto& path : FilesIn("scenes")) {
        SCOPED_TRACE(path);
        const std::string name = std::filesystem::path(path).stem();
        const auto& levels = Definite::nameScenesGamePlay;
        const auto level = std::ranges::find(levels, name);
        // Each scene starts on a restarted game, so that nothing left by the one before can help
        // it or harm it.
        Restart();
        if (level == levels.end()) {
            Open(name);
        } else {
            // A level needs its number in the record as well as its scene. The first entry has
            // index 0 and is level 1.
            OpenLevel(static_cast<int>(level - levels.begin()) + 1);
        }
        StrikeUsed(path, unused);
    }
    // A template may lean on its surroundings, so only those that nothing uses are tried alone.
    const std::set<std::string> leftOver = unused;
    // Strikes what the leftovers themselves use: if A names B and no scene leads to either, B goes
    // and only A is tried alone. The loop runs over a copy because `unused` changes meanwhile.
    for (const auto& path : leftOver) StrikeUsed(path, unused);
    for (const auto& path : unused) EXPECT_NO_THROW(Service<Templates>().Load(path)) << path;
}

TEST_F(ShippedAssets, EveryModelHasTheStatesThatItMustPlay) {
    const Names mosquito{"Fly",         "FlyFront",  "StopFly",      "Take off",
                         "FlyUpStart",  "FlyUpLoop", "FlyDownStart", "FlyDownLoop",
                         "Sting_Start", "Suck",      "BurstSpeed",   "PlaceThing",
                         "StunLeft",    "StunBack",  "GetHit",       "Dead"};
    const Names human{"Idle",         "Idle_1",        "Walk",         "Chase",
                      "Angry",        "Smile",         "Stun",         "Dead",
                      "Attack_1_Low", "Attack_1_High", "Attack_3_low", "Attack_3_high"};
    // Every level is opened because each places a human of its own, whose animator and list of
    // actions may differ.
    for (int level = 1; level <= std::ssize(Definite::nameScenesGamePlay); ++level) {
        SCOPED_TRACE(level);
        OpenLevel(level);
        EXPECT_THAT(Player().animator->States(), IsSupersetOf(mosquito));

        const NPCAction& action = *Human().npcAction;
        std::set<std::string> played(human.begin(), human.end());
        // The actions come from the level's data, so the states they name are added to the fixed
        // list. A misspelt name there fails here and not in play.
        for (const auto& step : action.listActionNpcDefinite) played.insert(step.nameAnim);
        // The default animation is only asked of a human who doesn't fight back.
        if (!Human().FightsBack()) played.insert(action.animDefault);
        EXPECT_THAT(action.animator->States(), IsSupersetOf(played));
        EXPECT_NO_THROW(action.animator->Play("Angry", 1));
    }

    const std::pair<std::string, Names> others[]{
        {"props/cage", {"Open"}},
        {"props/captive", {"Fly"}},
        {"ui/transition", {"in", "out"}},
        {"ui/cutout_win", {"start", "idle"}},
        {"ui/cutout_lose", {"start", "idle"}},
    };
    for (const auto& [name, states] : others) {
        const SceneObject& figure = Service<Templates>().Load("templates/" + name + ".json");
        EXPECT_THAT(figure.Require<Animated>().States(), IsSupersetOf(states)) << name;
    }
}

}  // namespace
