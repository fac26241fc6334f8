// The first line is "gamedata" for the player's record, or anything else for the whole preferences
// file. Whatever is stored, the den or a level plays without an error and nothing unreadable is
// lost.

#include "engine/core/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/data/DataUseInGame.h"
#include "game/level/Definite.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"
#include "tests/fuzz/Trial.h"

using namespace Engine;

namespace {

// Reads the record, writes it back and compares that with what the game now holds, so spacing in
// the stored text makes no difference. It must run after LoadData, which fills Saved().
bool IsUsable(const std::string& record) {
    try {
        return ToJson(FromJson<GameData>(record)) == ToJson(Saved());
    } catch (const ContentError&) {
        // A record that can't be read counts as usable only when it is empty, since then there is
        // nothing to lose.
        return record.empty();
    }
}

// Walks the numbered copies from 1 and stops at the first missing key, so the numbers must have no
// gaps. An earlier damaged record may already hold number 1, hence the search for equal text.
bool IsKeptAside(const std::string& record) {
    for (int number = 1;; ++number) {
        const std::string key = fmt::format("gamedata.damaged-{}", number);
        if (!Preferences::Has(key)) return false;
        if (Preferences::GetString(key) == record) return true;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const FuzzInput input(data, size);
    Trial trial;
    if (input.name == "gamedata") {
        trial.Start();
        Preferences::SetString("gamedata", input.text);
    } else {
        // The file has to be in place before Start, as the preferences are read from it then.
        trial.WriteSave(input.text);
        trial.Start();
        const auto aside = trial.DataFolder() / "preferences.json.damaged-1";
        // An error here means that the file was refused. Its copy must match byte for byte, and
        // the run ends there, without play.
        if (!trial.TakeErrors().empty()) {
            if (ReadFile(aside) != input.text) ReportFinding("the damaged file is lost");
            return 0;
        }
    }

    const std::string record = Preferences::GetString("gamedata");
    DataUseInGame::LoadData();
    if (!IsUsable(record) && !IsKeptAside(record)) ReportFinding("the damaged record is lost");
    if (!input.IsOneIn(8)) return 0;

    // Levels count from 1 and the array from 0: level 1 gives index 0. A level of 0 would wrap
    // round to a huge index, at which `at` throws.
    const auto level = static_cast<size_t>(Saved().currentLevel - 1);
    using namespace Velt::Definite;
    const char* scene = size % 2 == 0 ? nameSceneHome : nameScenesGamePlay.at(level);
    Service<Scenes>().LoadNow(scene);
    trial.Play();
    for (const std::string& error : trial.TakeErrors()) ReportFinding(error);
    // One infinite or NaN coordinate is enough to make the length not finite, so a single test
    // covers all three.
    if (!std::isfinite(glm::length(Player().Object().Position()))) {
        ReportFinding("the mosquito is nowhere");
    }
    return 0;
}
