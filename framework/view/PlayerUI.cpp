#include "framework/view/PlayerUI.h"

#include <locale>

#include "framework/view/EasyTransform.h"

namespace Kavo {

namespace {

/// For all of Unicode, whatever the process's locale. A text that is not UTF-8 stays as it is.
std::string UpperCase(std::string_view text) {
    static const std::locale kUnicode("C.UTF-8");
    const auto& coder = std::use_facet<std::codecvt<wchar_t, char, std::mbstate_t>>(kUnicode);
    std::mbstate_t state{};
    std::wstring letters(text.size(), 0);
    const char* read = nullptr;
    wchar_t* end = nullptr;
    coder.in(state, text.data(), text.data() + text.size(), read, letters.data(),
             letters.data() + letters.size(), end);
    if (read != text.data() + text.size()) return std::string(text);
    std::use_facet<std::ctype<wchar_t>>(kUnicode).toupper(letters.data(), end);

    std::string upper(letters.size() * coder.max_length(), 0);
    const wchar_t* taken = nullptr;
    char* written = nullptr;
    coder.out(state, letters.data(), end, taken, upper.data(), upper.data() + upper.size(),
              written);
    return {upper.data(), written};
}

}  // namespace

void PlayerUI::Describe(Engine::TypeBuilder<PlayerUI>& type) {
    type.Field("txtName", &PlayerUI::txtName);
}

void PlayerUI::Init(SceneObject& player, std::string_view name) {
    Object().Require<EasyTransform>().FollowTarget = player;
    txtName->SetText(UpperCase(name));
}

}  // namespace Kavo
