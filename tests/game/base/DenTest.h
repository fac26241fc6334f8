#pragma once

#include "engine/ui/Text.h"
#include "game/base/UIBase.h"
#include "game/level/Definite.h"
#include "tests/game/GameTest.h"

/// Plays the base room.
class DenTest : public GameTest {
protected:
    static Velt::UIBase& Den() { return *Velt::UIBase::Instantiate; }

    void OpenDen() {
        SkipTutorial();
        Open(Velt::Definite::nameSceneHome);
    }
    /// Starts the game anew, with only what the last run saved by itself.
    void ComeBack() {
        Restart();
        OpenDen();
    }
    /// Flies up to a prop from the middle of the room and presses the action button.
    void Use(std::string_view prop) {
        constexpr Vec3 kMiddle{0, 1, 0};
        const Vec3 place = Find(prop).Position();
        for (const Vec3& position : {kMiddle, kMiddle + Engine::Flat(place) * 0.7f}) {
            PlaceMosquito(position, place);
            Step(3);
        }
        Tap(*Hud().btnAction);
        Run(0.5s);
    }
    void Close(Utilities::PanelController& popup) {
        Tap(*popup.btnBack);
        Run(0.5s);
    }
    static std::string TextAt(std::string_view path) { return Find<Engine::Text>(path).GetText(); }
};
