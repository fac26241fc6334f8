#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <fstream>

#include "bench/Allocations.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "framework/driver/ManagerGame.h"
#include "game/data/DataUseInGame.h"
#include "game/hud/UIGamePlay.h"
#include "game/level/Definite.h"
#include "game/screens/PopUpSetting.h"
#include "game/screens/PopUpWin.h"
#include "tests/autoplay/AutoPlayer.h"
#include "tests/autoplay/Pilot.h"
#include "tests/autoplay/Playthrough.h"
#include "tests/autoplay/Shown.h"

using namespace Autoplay;
using namespace Engine;
using namespace Velt;

namespace {

constexpr int kDrawnFrames = 1200;
constexpr int kLogicFrames = 6000;
constexpr int kLoads = 3;
/// Drawing is slow, so of each four seconds of a level only one is drawn.
constexpr int kBurst = 60;
constexpr int kGap = 180;
constexpr int kMostFramesToArrive = 60 * 600;
constexpr int kSettlingFrames = 120;
constexpr int kCountedFrames = 480;
constexpr int kSwitches = 100;
constexpr int kFramesAfterSwitch = 10;
constexpr const char* kTitle = "Title";
// What the player may be made to do instead of playing on.
constexpr std::string_view kCircle = "circle";
constexpr std::string_view kSettings = "settings";
constexpr std::string_view kWinPopup = "win-popup";

/// A part of the game to measure.
struct Place {
    std::string scene;
    int level = 0;
    /// When given, only the frames in which the player does this. In the base room the player
    /// always circles; elsewhere it does so only when told to.
    std::string_view doing{};
};

/// The title, the base room and the levels in order, each with a save that has reached it.
std::vector<Place> EveryScene() {
    std::vector<Place> places{{kTitle, 2}, {Definite::nameSceneHome, 2}};
    for (int level = 1; const char* scene : Definite::nameScenesGamePlay) {
        places.push_back({scene, level++});
    }
    return places;
}

std::string NameOf(std::string_view kind, const Place& place) {
    return fmt::format("{}/{}{}{}", kind, place.scene, place.doing.empty() ? "" : "/", place.doing);
}

template <class Work>
double SecondsFor(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The automatic player in one place, to which it returns whenever play takes it away.
class Stay {
public:
    Stay(const Place& place, Display display)
        : place_(place), game_({.display = display, .reachedLevel = place.level}) {
        player_.wantedLevel = place.level;
    }

    /// The time of one frame there, without the player's thinking.
    double Measure() {
        for (int left = kMostFramesToArrive; Act(), !IsThere(); --left) {
            if (left == 0) throw std::runtime_error("the player never came to " + place_.scene);
            game_.Step(Time::kFixedStep, false);
        }
        const std::uint64_t before = Allocations();
        const double seconds = SecondsFor([this] { game_.Step(Time::kFixedStep); });
        allocations_ = Allocations() - before;
        return seconds;
    }

    /// Of the frame that was last measured.
    std::uint64_t FrameAllocations() const { return allocations_; }

    void Skip(int frames) {
        for (int i = 0; i < frames; ++i) {
            Act();
            game_.Step(Time::kFixedStep, false);
        }
    }

private:
    bool IsThere() const {
        return Service<Scenes>().ActiveName() == place_.scene && player_.Doing() != "transition" &&
               (place_.doing.empty() || player_.Doing() == place_.doing);
    }

    void Act() {
        player_.Act([this]() -> std::string_view {
            if (Service<Scenes>().ActiveName() != place_.scene) return {};
            if (place_.scene == kTitle) return "wait";
            if (place_.doing == kSettings) return OpenSettings();
            if (place_.doing == kWinPopup) return StayOnWinPopup();
            if (place_.scene != Definite::nameSceneHome && place_.doing != kCircle) return {};
            if (!Pilot::HasControls()) return {};
            constexpr float kDegreesPerSecond = 20;
            const float heading = kDegreesPerSecond * static_cast<float>(Time::Now());
            player_.GetPilot().Head(FromEuler({0, heading, 0}) * kForward);
            return kCircle;
        });
    }

    /// Leaves the settings open once they are.
    std::string_view OpenSettings() {
        const Ref<UIGamePlay>& level = UIGamePlay::ins;
        if (!level || Shown(level->popUpSetting)) return level ? kSettings : "";
        if (Pilot::HasControls()) player_.GetThumbs().Tap(level->btnSetting);
        return Pilot::HasControls() ? "to-settings" : "";
    }

    /// Plays on until the level is won, and then claims nothing.
    std::string_view StayOnWinPopup() {
        const Ref<UIGamePlay>& level = UIGamePlay::ins;
        return level && Shown(level->popUpWin) ? kWinPopup : "";
    }

    Place place_;
    Playthrough game_;
    AutoPlayer player_;
    std::uint64_t allocations_ = 0;
};

void Play(benchmark::State& state, const Place& place, Display display) {
    const bool draws = display != Display::None;
    Stay stay(place, display);
    // The first frame belongs to the load.
    stay.Measure();
    std::vector<double> times;
    for (auto _ : state) {
        if (draws && place.doing.empty() && times.size() % kBurst == kBurst - 1) stay.Skip(kGap);
        state.SetIterationTime(times.emplace_back(stay.Measure()));
        if (!draws) continue;
        state.counters["draws"].value += Service<Graphics>().counts.draws;
        state.counters["triangles"].value += Service<Graphics>().counts.triangles;
    }
    for (auto& [name, counter] : state.counters) counter.flags = benchmark::Counter::kAvgIterations;
    std::ranges::sort(times);
    state.counters["p99_ms"] = 1000 * times.at(times.size() * 99 / 100);
}

/// Heap allocations in each frame drawn, where nothing new happens.
void Allocate(benchmark::State& state, const Place& place) {
    Stay stay(place, Display::Offscreen);
    // What is first shown in a scene, such as a letter at a new size, is made once.
    for (int i = 0; i < kSettlingFrames; ++i) stay.Measure();
    std::uint64_t total = 0;
    std::uint64_t most = 0;
    int allocating = 0;
    for (auto _ : state) {
        state.SetIterationTime(stay.Measure());
        total += stay.FrameAllocations();
        most = std::max(most, stay.FrameAllocations());
        allocating += stay.FrameAllocations() > 0;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocations"] = static_cast<double>(total) / frames;
    state.counters["most"] = static_cast<double>(most);
    state.counters["frames_allocating"] = allocating / frames;
}

double Megabytes(double bytes) {
    return bytes / (1 << 20);
}

/// What the process holds in memory now.
double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return Megabytes(static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)));
}

/// Since the last `ForgetPeak`, or since the start.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    constexpr double kKilobyte = 1024;
    for (std::string field; status >> field;) {
        double kilobytes = 0;
        if (field == "VmHWM:" && status >> kilobytes) return Megabytes(kilobytes * kKilobyte);
    }
    return 0;
}

/// The benchmarks before this one in the same process had their own peaks.
void ForgetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double HeapMegabytes() {
    return Megabytes(static_cast<double>(mallinfo2().uordblks));
}

/// Switches between all the scenes in turn, drawing a few frames in each. What grows after the
/// first round is kept by mistake.
void SwitchScenes(benchmark::State& state) {
    const std::vector<Place> places = EveryScene();
    for (auto _ : state) {
        ForgetPeak();
        Playthrough game({.display = Display::Offscreen, .reachedLevel = 2});
        double residentAfterRound = 0;
        double heapAfterRound = 0;
        for (int i = 0; i < kSwitches; ++i) {
            const Place& place = places[i % places.size()];
            Saved().currentLevel = std::max(place.level, 1);
            DataUseInGame::SaveData();
            Kavo::ManagerGame::Clear();
            Service<Scenes>().LoadNow(place.scene);
            for (int frame = 0; frame < kFramesAfterSwitch; ++frame) game.Step(Time::kFixedStep);
            if (i + 1 == static_cast<int>(places.size())) {
                residentAfterRound = ResidentMegabytes();
                heapAfterRound = HeapMegabytes();
            }
        }
        state.counters["peak_MB"] = PeakMegabytes();
        state.counters["resident_MB"] = ResidentMegabytes();
        state.counters["resident_growth_MB"] = ResidentMegabytes() - residentAfterRound;
        state.counters["heap_MB"] = HeapMegabytes();
        state.counters["heap_growth_MB"] = HeapMegabytes() - heapAfterRound;
    }
}

/// Up to the end of the first frame, with nothing in the caches but the title. The title's own
/// load is the launch.
void Load(benchmark::State& state, const Place& place) {
    for (auto _ : state) {
        std::optional<Playthrough> game;
        const double launch = SecondsFor([&] {
            game.emplace(Setup{.display = Display::Offscreen, .reachedLevel = place.level});
            game->Step(Time::kFixedStep);
        });
        Saved().currentLevel = place.level;
        DataUseInGame::SaveData();
        Kavo::ManagerGame::Clear();
        const auto load = [&] {
            Service<Scenes>().LoadNow(place.scene);
            game->Step(Time::kFixedStep);
        };
        state.SetIterationTime(place.scene == kTitle ? launch : SecondsFor(load));
    }
}

bool RegisterAll() {
    std::vector<Place> places = EveryScene();
    const std::vector<Place> levels(places.begin() + 2, places.end());
    places.push_back({places.back().scene, places.back().level, "fight"});

    const auto add = [](std::string_view kind, const Place& place, int iterations, auto... run) {
        benchmark::RegisterBenchmark(NameOf(kind, place).c_str(), run...)
            ->Iterations(iterations)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    for (const Place& place : places) {
        add("Frame", place, kDrawnFrames, Play, place, Display::Offscreen);
        add("Logic", place, kLogicFrames, Play, place, Display::None);
        if (place.doing.empty()) add("Load", place, kLoads, Load, place);
    }
    for (const std::string_view popup : {kSettings, kWinPopup}) {
        const Place place{Definite::nameSceneGamePlay, 1, popup};
        add("Frame", place, kDrawnFrames, Play, place, Display::Offscreen);
    }
    add("Allocations", places[1], kCountedFrames, Allocate, places[1]);
    for (Place place : levels) {
        place.doing = kCircle;
        add("Allocations", place, kCountedFrames, Allocate, place);
    }
    benchmark::RegisterBenchmark("Memory/SwitchScenes", SwitchScenes)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    return true;
}

[[maybe_unused]] const bool kRegistered = RegisterAll();

}  // namespace
