/*
 * Makes the interface's components known to the type registry, along with a key for an object's
 * rectangle.
 */
#include "engine/ui/InterfaceTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ModelPreview.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweener.h"

namespace Engine {

void RegisterInterfaceTypes(TypeRegistry& types) {
    types.Add<Canvas, CanvasGroup, Mask, Image, Text, ModelPreview, Button, InputField,
              OnScreenStick>();
    // LayoutGroup is abstract and is not added itself. The row and column layouts inherit its
    // Describe.
    types.Add<RowLayout, ColumnLayout, GridLayout, LayoutElement, ContentSizeFitter>();
    types.Add<PositionTweener, RotationTweener>();
    // The rectangle is read through a key of its own, into what RectOf gives for the object, and
    // not as a listed component.
    types.AddKey("rect", [](SceneBuilder&, SceneObject& object, const Source& value) {
        RectOf(object).Read(value);
    });
}

}  // namespace Engine
