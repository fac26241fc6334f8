/*
 * Creates one new object for each listed original, named after it with the suffix "Contain", and a
 * second run makes a second set, since nothing looks for earlier ones.
 */
#include "game/combat/ToolMaker.h"

#include "game/combat/Weapon.h"

using namespace Engine;

namespace Velt {

void ToolMaker::Describe(TypeBuilder<ToolMaker>& type) {
    type.Field("listOriginal", &ToolMaker::listOriginal).Method("StartMake", &ToolMaker::StartMake);
}

void ToolMaker::StartMake() {
    for (const auto& original : listOriginal) {
        CopyProperties(SceneObject::Create(original->Name() + "Contain").Add<Weapon>(),
                       original->Require<Weapon>());
    }
}

}  // namespace Velt
