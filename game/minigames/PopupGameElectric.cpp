/*
 * Lets a finger drag the loose end of a line onto the piece with the same id. A press picks the
 * piece and remembers where its end was, a drag moves that end, and a release either connects the
 * two or puts the end back. Each connection adds a point to the prop; OnFrame watches for the prop
 * to be done, shows the success object and closes the view after a pause.
 */
#include "game/minigames/PopupGameElectric.h"

#include "engine/core/Screen.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SplineRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/level/VeltManager.h"
#include "game/minigames/LineElectricPiece.h"
#include "game/props/MisionLineElectric.h"
#include "game/sound/SoundManager.h"

using namespace Engine;

namespace Velt {
namespace {

constexpr int kConnectedOrder = 2;
constexpr float kCanvasUnitsPerUnit = 100;
constexpr float kSuccessSeconds = 1.2f;

MisionLineElectric& Prop() {
    return *VeltManager::ins->MisionLineElectric;
}

}  // namespace

void PopupGameElectric::Describe(TypeBuilder<PopupGameElectric>& type) {
    type.Field("layerAdn", &PopupGameElectric::layerAdn)
        .Field("radius", &PopupGameElectric::radius)
        .Field("btnClose", &PopupGameElectric::btnClose)
        .Field("btnAds", &PopupGameElectric::btnAds)
        .Field("success", &PopupGameElectric::success);
}

void PopupGameElectric::OnStarted() {
    btnClose->AddClick({this, &PopupGameElectric::Close});
    btnAds->AddClick({this, &PopupGameElectric::Ads});
}

void PopupGameElectric::OnFrame() {
    // The board is in the world and its lettering on the canvas: they must scale alike.
    const float canvasHeight = Service<Screen>().Size().y / Canvas::ScaleFactor();
    // The size is half the height in view: a canvas 1080 units high gives 1080 / 100 / 2 = 5.4.
    cam().orthographicSize = canvasHeight / kCanvasUnitsPerUnit / 2;
    // The success object doubles as the sign that the celebration has begun; without this check
    // later frames would start it again.
    if (Prop().IsDone() && !success->IsActive()) Start(Celebrate());
}

Routine PopupGameElectric::Celebrate() {
    success->SetActive(true);
    co_await Seconds{kSuccessSeconds};
    Close();
}

Camera& PopupGameElectric::cam() const {
    return *Prop().camMiniGame;
}

void PopupGameElectric::Close() {
    Prop().Close();
}

void PopupGameElectric::Ads() {
    Prop().Done();
}

void PopupGameElectric::SetUpSpriteShapeEnd(float x, float y) {
    _spriteShapeControllerCurrent->points.at(LineElectricPiece::kLooseEnd) = {x, y, 0};
}

void PopupGameElectric::SetUpSpriteShape(float x, float y) {
    const Vec3 origin = _spriteShapeControllerCurrent->Object().Position();
    // Spline points are relative to the line's object: with that at (2, 1), the world point (5, 3)
    // is stored as (3, 2).
    SetUpSpriteShapeEnd(x - origin.x, y - origin.y);
}

Vec2 PopupGameElectric::TouchedPoint(const PointerEvent& event) const {
    const auto touches = Service<Input>().Touches();
    // The first touch counts, whichever finger the event is about; the event's own position serves
    // only when there are no touches.
    return cam().ScreenToWorld({touches.empty() ? event.position : touches.front().position, 0});
}

LineElectricPiece* PopupGameElectric::TouchedPiece(const PointerEvent& event) const {
    // With no distance to travel, the cast tests just the circle round the finger. It looks for
    // the colliders of the pieces, whose objects stay at the resting places while an end is
    // dragged.
    const CircleCollider* hit = Physics::CircleCast(TouchedPoint(event), radius, {}, 0, layerAdn);
    return hit ? hit->Object().Get<LineElectricPiece>() : nullptr;
}

void PopupGameElectric::HandlePress(const PointerEvent& event) {
    LineElectricPiece* piece = TouchedPiece(event);
    if (!piece || piece->isConnect) return;
    // A second finger must not leave the first one's line hanging in the air.
    if (_lineCurrent) SpringBack();
    // Springing back has to come before this, as it works through the spline and startPos that are
    // replaced here.
    _lineCurrent = piece;
    _spriteShapeControllerCurrent = piece->spriteShapeController;
    startPos = currentPos = piece->LooseEnd();
    isDraging = false;
}

void PopupGameElectric::HandleDrag(const PointerEvent& event) {
    // The line stands still while a second touch is down, and follows again once one is left.
    if (!_lineCurrent || Service<Input>().Touches().size() != 1) return;
    const Vec2 point = TouchedPoint(event);
    currentPos = {event.position, 0};
    SetUpSpriteShapeEnd(point.x, point.y);
    isDraging = true;
}

void PopupGameElectric::HandleRelease(const PointerEvent& event) {
    if (!_lineCurrent) return;
    LineElectricPiece* other = TouchedPiece(event);
    // Let go near its start, a line finds its own piece, which has the same id but is no match.
    if (other && _lineCurrent != other && other->id == _lineCurrent->id) {
        Connect(*other);
    } else {
        SpringBack();
    }
    _lineCurrent = nullptr;
}

void PopupGameElectric::Connect(LineElectricPiece& other) {
    // Both are marked, so that HandlePress refuses either of them from now on.
    _lineCurrent->isConnect = other.isConnect = true;
    // Only the dragged line moves, and its end lands exactly on the other one's, wherever in reach
    // the finger let go.
    SetUpSpriteShapeEnd(other.LooseEnd().x, other.LooseEnd().y);
    _spriteShapeControllerCurrent->sortingOrder = kConnectedOrder;
    PlaySound(SoundName::BUTTON_CLICK);
    Prop().AddPoint();
    _lineCurrent->objTut->SetActive(false);
    other.objTut->SetActive(false);
    other.tickV->SetActive(true);
    other.vfxElectric->SetActive(true);
}

void PopupGameElectric::SpringBack() {
    SetUpSpriteShapeEnd(startPos.x, startPos.y);
}

}  // namespace Velt
