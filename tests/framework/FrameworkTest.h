#pragma once

#include "framework/FrameworkTypes.h"
#include "framework/driver/CoreGame.h"
#include "tests/support/JournalTest.h"

/// A test with a running frame driver whose development log is on.
class FrameworkTest : public JournalTest {
protected:
    void Register(Engine::TypeRegistry& types) override { Kavo::RegisterTypes(types); }
    void SetUp() override {
        EngineTest::SetUp();
        LoadObjects(R"({"name": "Core", "components": [{"type": "CoreGame", "dev": true}]})");
    }
};
