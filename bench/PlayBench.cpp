#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "framework/driver/ManagerGame.h"
#include "game/data/DataUseInGame.h"
#include "game/level/Definite.h"
#include "tests/autoplay/AutoPlayer.h"
#include "tests/autoplay/Playthrough.h"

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
constexpr const char* kTitle = "Title";

/// A part of the game to measure.
struct Place {
    std::string scene;
    int level = 0;
    /// When given, only the frames in which the player does this.
    std::string_view doing{};
};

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
        return SecondsFor([this] { game_.Step(Time::kFixedStep); });
    }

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
            if (place_.scene != Definite::nameSceneHome) return {};
            constexpr float kDegreesPerSecond = 20;
            const float heading = kDegreesPerSecond * static_cast<float>(Time::Now());
            player_.GetPilot().Head(FromEuler({0, heading, 0}) * kForward);
            return "circle";
        });
    }

    Place place_;
    Playthrough game_;
    AutoPlayer player_;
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
    std::vector<Place> places{{kTitle, 2}, {Definite::nameSceneHome, 2}};
    for (int level = 1; const char* scene : Definite::nameScenesGamePlay) {
        places.push_back({scene, level++});
    }
    places.push_back({places.back().scene, places.back().level, "fight"});

    const auto add = [](std::string_view kind, const Place& place, int iterations, auto... run) {
        const std::string name = fmt::format("{}/{}{}{}", kind, place.scene,
                                             place.doing.empty() ? "" : "/", place.doing);
        benchmark::RegisterBenchmark(name.c_str(), run...)
            ->Iterations(iterations)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    for (const Place& place : places) {
        add("Frame", place, kDrawnFrames, Play, place, Display::Offscreen);
        add("Logic", place, kLogicFrames, Play, place, Display::None);
        if (place.doing.empty()) add("Load", place, kLoads, Load, place);
    }
    return true;
}

[[maybe_unused]] const bool kRegistered = RegisterAll();

}  // namespace
