#include "framework/view/PlayerUI.h"

#include <locale>
#include <optional>
#include <stdexcept>

#include "framework/view/EasyTransform.h"

namespace Kavo {

namespace {

/// The Unicode locale goes by one of two names, and a few systems have only a language's.
std::optional<std::locale> UnicodeLocale() {
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
        try {
            return std::locale(name);
        } catch (const std::runtime_error&) {
        }
    }
    return std::nullopt;
}

/// For all of Unicode, whatever the process's locale, or for the plain letters only where the
/// system knows no Unicode. A text that is not UTF-8 stays as it is.
std::string UpperCase(std::string_view text) {
    static const std::optional<std::locale> kUnicode = UnicodeLocale();
    if (!kUnicode) {
        std::string upper(text);
        for (char& letter : upper) {
            if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
        }
        return upper;
    }
    const auto& coder = std::use_facet<std::codecvt<wchar_t, char, std::mbstate_t>>(*kUnicode);
    std::mbstate_t state{};
    std::wstring letters(text.size(), 0);
    const char* read = nullptr;
    wchar_t* end = nullptr;
    coder.in(state, text.data(), text.data() + text.size(), read, letters.data(),
             letters.data() + letters.size(), end);
    if (read != text.data() + text.size()) return std::string(text);
    std::use_facet<std::ctype<wchar_t>>(*kUnicode).toupper(letters.data(), end);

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
