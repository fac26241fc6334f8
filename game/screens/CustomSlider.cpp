/*
 * Maps one slider fraction to two camera sensitivities, each in its own range, and back. Input
 * goes through SetValue, which stores the fraction, saves both sensitivities and then redraws,
 * while start-up only works out the fraction and redraws.
 */
#include "game/screens/CustomSlider.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cameras/CameraSwipeController.h"
#include "game/data/DataUseInGame.h"
#include "game/data/GameData.h"

using namespace Engine;

void CustomSlider::Describe(TypeBuilder<CustomSlider>& type) {
    type.Field("value", &CustomSlider::value)
        .Field("fillImage", &CustomSlider::fillImage)
        .Field("handle", &CustomSlider::handle)
        .Field("background", &CustomSlider::background)
        .Field("handlePaddingLeft", &CustomSlider::handlePaddingLeft)
        .Field("handlePaddingRight", &CustomSlider::handlePaddingRight)
        .Field("verticalRange", &CustomSlider::verticalRange)
        .Field("horizontalRange", &CustomSlider::horizontalRange);
}

void CustomSlider::OnStarted() {
    // Only shows where the saved pair lies. The two sensitivities need not sit at one point of
    // the slider, as the defaults do not, and writing that point back would change how fast the
    // player turns without a touch.
    value = ValueOf(Saved().verticalSensitivity, Saved().horizontalSensitivity);
    UpdateVisuals();
}

float CustomSlider::minX() const {
    return background->LocalRect().min.x;
}

float CustomSlider::maxX() const {
    return background->LocalRect().max.x;
}

float CustomSlider::ValueOf(float vertical, float horizontal) const {
    // Averages where the two lie in their ranges: 5 in 0 to 10 and 20 in 0 to 20 give 0.5 and 1,
    // so 0.75.
    return (InverseLerp(verticalRange.x, verticalRange.y, vertical) +
            InverseLerp(horizontalRange.x, horizontalRange.y, horizontal)) /
           2;
}

void CustomSlider::InitFromSensitivities(float vertical, float horizontal) {
    // Unlike OnStarted, this saves: the pair 5 and 20 of that example would become 7.5 and 15.
    SetValue(ValueOf(vertical, horizontal));
}

void CustomSlider::UpdateValueFromPointer(const PointerEvent& event) {
    // The pointer is brought into the background's local space, in which minX and maxX are
    // measured.
    SetValue(InverseLerp(minX(), maxX(), background->ScreenToLocal(event.position).x));
}

void CustomSlider::SetValue(float fraction) {
    // Set first, because both updates read it.
    value = fraction;
    UpdateSensitivities();
    UpdateVisuals();
}

void CustomSlider::UpdateSensitivities() {
    GameData& data = Saved();
    data.verticalSensitivity = Lerp(verticalRange.x, verticalRange.y, value);
    data.horizontalSensitivity = Lerp(horizontalRange.x, horizontalRange.y, value);
    DataUseInGame::SaveData();
    // Follows the writes, so that a camera controller, if there is one, picks up the new values.
    if (CameraSwipeController::instance) CameraSwipeController::instance->ReadSensitivities();
}

void CustomSlider::UpdateVisuals() {
    if (!fillImage || !handle || !background) return;
    fillImage->SetFillAmount(value);
    Vec3 position = handle->Object().LocalPosition();
    // From -100 to 100 with paddings of 10, the handle runs from -90 to 90, and 0.25 puts it at
    // -45. Its other coordinates are kept.
    position.x = Lerp(minX() + handlePaddingLeft, maxX() - handlePaddingRight, value);
    handle->Object().SetLocalPosition(position);
}
