/*
 * Puts the given text into the label in place of the previous line; txt must be set.
 */
#include "game/hud/widgets/Noti.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace Velt {

void Noti::Describe(TypeBuilder<Noti>& type) {
    type.Field("txt", &Noti::txt);
}

void Noti::Show(std::string_view text) {
    txt->SetText(text);
}

}  // namespace Velt
