#pragma once

#include "tests/support/JournalTest.h"
#include "toolkit/ToolkitTypes.h"

/// A test whose frames last a sixteenth of a second, so that their times add up exactly.
class ToolkitTest : public JournalTest {
protected:
    ToolkitTest() { frameTime = 1.0f / 16; }
    void Register(Engine::TypeRegistry& types) override { Utilities::RegisterTypes(types); }
};
