#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Canvas;
class Graphic;
class SceneObject;

/// A live graphic, and what it takes over from the objects above it.
struct ShownGraphic {
    Graphic* graphic = nullptr;
    /// In screen pixels.
    Rect clip;
    float alpha = 1;
    int sortOrder = 0;
    bool takesPointer = true;
    bool cameraSpace = false;
};

/// The live canvases: `Service<Canvases>()`.
class Canvases {
public:
    void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

    /// Fits the root canvases again when the screen's size has changed.
    void FollowScreen();
    /// Back to front. Good until the next call or the end of the frame.
    std::span<const ShownGraphic> Shown();
    /// The front graphic that stops a press at a screen point; null when there is none.
    Graphic* GraphicAt(const Vec2& point);
    /// Finds what is shown before the cameras draw, so that the pictures new to the frame are
    /// made meanwhile.
    void Prepare();
    /// What `Prepare` found, over what the cameras have drawn; nothing happens without pixels.
    void Draw();
    /// Starts making the pictures of the graphics on an object and below it, shown or not, so that
    /// they are ready by the frame that first shows them. Inactive children are left out.
    void Foresee(const SceneObject& object);

private:
    void Collect(const SceneObject& object, ShownGraphic inherited);

    std::vector<Canvas*> canvases_;
    std::vector<ShownGraphic> shown_;
    Vec2 fittedTo_;
};

}  // namespace Engine
