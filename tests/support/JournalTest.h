#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "tests/support/EngineTest.h"

/// An `EngineTest` that records what happens, in order, as words separated by spaces.
class JournalTest : public EngineTest {
protected:
    void Note(const std::string& word) { text_ += (text_.empty() ? "" : " ") + word; }
    /// What was noted since the last call.
    std::string TakeNotes() { return std::exchange(text_, {}); }
    /// Steps frames and gives the notes of each, or "." for one that has none.
    std::string Timeline(int frames) {
        std::string line;
        for (int i = 0; i < frames; ++i) {
            Step();
            line += text_.empty() ? "." : TakeNotes();
        }
        return line;
    }

    /// A callback that notes a word.
    template <class Callback = Engine::Action>
    Callback Noting(std::string word, const Engine::Tracked* owner = Engine::kUnowned) {
        return {owner, [this, word] { Note(word); }};
    }
    /// A callback that notes "fails" and throws "broken".
    template <class Callback = Engine::Action>
    Callback Failing() {
        return {Engine::kUnowned, [this] {
                    Note("fails");
                    throw std::runtime_error("broken");
                }};
    }

private:
    std::string text_;
};
