/*
 * Runs a chat panel that switches between an open and a closed look and adds what the player types
 * to its own list. The send button and the Return key share one path, which trims the text, shows
 * it both as a new line and as the latest message, and empties the field.
 */
#include "framework/chat/PanelChat.h"

#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "framework/helpers/Ez.h"

namespace Kavo {

namespace {

void ShowAsTyped(Engine::Text& label, const std::string& line) {
    // Typed text may contain something that looks like a tag; without markup it shows literally.
    label.markup = false;
    label.SetText(line);
}

}  // namespace

void PanelChat::Describe(Engine::TypeBuilder<PanelChat>& type) {
    type.Field("btnShow", &PanelChat::btnShow)
        .Field("btnHide", &PanelChat::btnHide)
        .Field("offChat", &PanelChat::offChat)
        .Field("txtCurrent", &PanelChat::txtCurrent)
        .Field("onChat", &PanelChat::onChat)
        .Field("listChat", &PanelChat::listChat)
        .Field("inChat", &PanelChat::inChat)
        .Field("btnSend", &PanelChat::btnSend)
        .Field("rectTransform", &PanelChat::rectTransform)
        .Method("OnClickShow", &PanelChat::OnClickShow)
        .Method("OnClickHide", &PanelChat::OnClickHide)
        .Method("OnClickSend", &PanelChat::OnClickSend);
}

void PanelChat::OnCreated() {
    btnShow->act = {this, &PanelChat::OnClickShow};
    btnSend->act = {this, &PanelChat::OnClickSend};
    btnHide->act = {this, &PanelChat::OnClickHide};
    Ez::Refresh(listChat);
    // Starts the panel in its closed look.
    OnClickHide();
    txtCurrent->SetText("System: Welcome to The Lumeria!");
}

void PanelChat::OnClickHide() {
    onChat->SetActive(false);
    offChat->SetActive(true);
}

void PanelChat::OnClickShow() {
    btnShow->Object().SetActive(false);
    btnHide->Object().SetActive(true);
    onChat->SetActive(true);
    offChat->SetActive(false);
    inChat->SetText("");
    // The rebuild waits for the next frame, after the objects switched on here have become active.
    Start(RebuildLayout());
}

Routine PanelChat::RebuildLayout() {
    co_await NextFrame{};
    Engine::Layout::Rebuild(rectTransform->Object());
}

void PanelChat::OnClickSend() {
    const std::string text(Engine::Strings::Trimmed(inChat->GetText()));
    // Blank input sends nothing, so Return on an empty field has no effect.
    if (text.empty()) return;
    const std::string line = "Me: " + text;
    ShowAsTyped(*Ez::GetClone(listChat), line);
    ShowAsTyped(*txtCurrent, line);
    inChat->SetText("");
}

void PanelChat::OnLateFrame() {
    if (Engine::Service<Engine::Input>().WasPressed(Engine::Key::Return)) OnClickSend();
}

}  // namespace Kavo
