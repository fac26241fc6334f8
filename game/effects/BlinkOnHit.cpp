/*
 * Paints every material of a mesh in `blinkColor` for a moment, then restores the colours noted in
 * `OnCreated`. They are noted only once, so a colour given to a material later is lost at the next
 * blink.
 */
#include "game/effects/BlinkOnHit.h"

#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

using namespace Engine;

void BlinkOnHit::Describe(TypeBuilder<BlinkOnHit>& type) {
    type.Field("skinnedMesh", &BlinkOnHit::skinnedMesh)
        .Field("blinkColor", &BlinkOnHit::blinkColor)
        .Field("blinkDuration", &BlinkOnHit::blinkDuration)
        .Method("TriggerBlink", &BlinkOnHit::TriggerBlink);
}

void BlinkOnHit::OnCreated() {
    for (const Material& material : skinnedMesh->materials) {
        originalColors.push_back(material.color);
    }
}

void BlinkOnHit::TriggerBlink() {
    // Ends a blink that is still waiting; its restore would otherwise cut the new flash short.
    StopRoutines();
    Start(Blink());
}

Routine BlinkOnHit::Blink() {
    for (Material& material : skinnedMesh->materials) material.color = blinkColor;
    co_await Seconds{blinkDuration};
    // Colours go back by index, so the mesh must keep the number and order of materials it had at
    // creation.
    for (size_t i = 0; i < originalColors.size(); ++i) {
        skinnedMesh->materials.at(i).color = originalColors[i];
    }
}
