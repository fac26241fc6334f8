/*
 * Collects typed text while the field has the focus and mirrors it in a label. A press gives the
 * focus, and each frame takes it away again once another object is selected. Every change of text
 * or focus ends in Show, the one place that updates label and placeholder.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointers.h"

namespace Engine {
namespace {

void RemoveLastLetter(std::string& text) {
    while (!text.empty()) {
        // The last byte may only continue a character, so bytes go until one that begins a
        // character has gone. A character of three bytes takes three rounds.
        const bool continues = !Strings::BeginsCharacter(text.back());
        text.pop_back();
        if (!continues) return;
    }
}

}  // namespace

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Field("label", &InputField::label)
        .Field("placeholder", &InputField::placeholder)
        .Field("text", &InputField::text_);
}

void InputField::SetText(std::string text) {
    text_ = std::move(text);
    Show();
}

void InputField::HandlePress(const PointerEvent&) {
    SetFocused(CanvasGroup::AllowsInteraction(Object()));
}

void InputField::OnFrame() {
    if (Service<Pointers>().Selected() != &Object()) SetFocused(false);
    if (!focused_) return;
    Input& input = Service<Input>();
    // Every frame, as the field that had the focus before may have given it up only now.
    input.wantsText = true;
    if (input.TypedText().empty()) return;
    for (const char typed : input.TypedText()) {
        if (typed == '\b') {
            RemoveLastLetter(text_);
        } else if (typed != '\n') {
            text_ += typed;
        }
    }
    Show();
}

void InputField::SetFocused(bool focused) {
    // Without a change nothing may happen: unfocused fields come here every frame and would
    // otherwise clear the `wantsText` that the focused one has set.
    if (std::exchange(focused_, focused) == focused) return;
    Service<Input>().wantsText = focused;
    Show();
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(text_.empty() && !focused_);
    if (!label) return;
    // Typed text must appear literally, even where it looks like markup. The cursor is added to
    // the label only and never gets into `text_`.
    label->markup = false;
    label->SetText(focused_ ? text_ + "|" : text_);
}

}  // namespace Engine
