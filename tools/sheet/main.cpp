/*
 * Renders every requested combination of model, pose and angle offscreen and writes them as one
 * PNG contact sheet. The parsed request passes from main to Draw, which writes a small scene file
 * for each model, loads it afresh for each pose, and takes a picture per angle. Dressing and
 * posing come before aiming, because the camera distance is measured from the bounds of the
 * subject as it then stands. The helpers reach the running Application through Service, so they
 * work only while Draw keeps it alive.
 */
#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Files.h"
#include "engine/core/Screen.h"
#include "engine/platform/OffscreenPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/sheet/Request.h"

using namespace Engine;

namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;
constexpr Color kBackground{0.72f, 0.80f, 0.86f, 1};
constexpr float kPortraitFieldOfView = 30;
/// How much of its bounds' diagonal a model shows across half the picture: a little under a half,
/// as a model seldom fills the corners of its bounds.
constexpr float kFraming = 0.45f;

// Throws rather than returning null, so a mistyped node name ends the run with kFailure instead of
// giving a wrong picture.
SceneObject& Node(const std::string& path) {
    SceneObject* node = Service<World>().FindObject(path);
    if (!node) throw std::runtime_error("there is no node " + path);
    return *node;
}

std::string SceneText(const Request& request, const std::string& model) {
    // An empty room becomes the bare JSON literal null, not a quoted string; the doubled braces
    // below are fmt escapes for single ones.
    const std::string room = request.room.empty() ? "null" : ToJson(request.room);
    return fmt::format(R"({{"objects": [{{"name": "Subject", "model": {}}},
                                        {{"name": "Room", "model": {}}}]}})",
                       ToJson(model), room);
}

void Dress(const Request& request, SceneObject& subject) {
    for (const std::string& name : request.shown) Node(name).SetActive(true);
    // Hiding comes second, so a name in both lists ends up hidden.
    for (const std::string& name : request.hidden) Node(name).SetActive(false);
    for (Renderer* renderer : subject.GetAllInChildren<Renderer>()) {
        if (request.outlined) renderer->Object().layer = Renderer::kOutlinedLayer;
        for (Material& material : renderer->materials) {
            if (!request.shader.empty()) material.shader = Shader::Find(request.shader);
            for (const auto& [name, value] : request.floats) material.SetFloat(name, value);
        }
    }
}

void Strike(const Request::Pose& pose, SceneObject& subject, Application& app) {
    if (pose.clip.empty()) return;
    subject.Add<ClipPlayer>().Play(pose.clip);
    // Rounds up so that no step exceeds the longest frame: a pose at 2.5 longest frames takes
    // three equal steps. Zero seconds still gives one step, of zero length.
    const int steps = static_cast<int>(pose.seconds / Time::kLongestFrame) + 1;
    for (int i = 0; i < steps; ++i) app.Step(pose.seconds / static_cast<float>(steps));
}

void Aim(const Request& request, const SceneObject& subject, float angle, Camera& camera) {
    SceneObject& object = camera.Object();
    // Without an eye the camera is turned half round to look back at the subject, so angle 0 views
    // it from the side an unturned object faces. With an eye, the angle is the camera's own
    // heading.
    object.SetEuler({request.pitch, request.eye ? angle : 180 + angle, 0});
    // A fixed eye ignores focus and zoom, and leaves the field of view as it was.
    if (request.eye) return object.SetPosition(*request.eye);

    std::optional<Bounds> all;
    for (const Renderer* renderer : subject.GetAllInChildren<Renderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        if (!all) all = bounds;
        all->Include(bounds.min);
        all->Include(bounds.max);
    }
    const Bounds bounds = all.value_or(Bounds{});
    const Vec3 center = request.focus.empty() ? bounds.Center() : Node(request.focus).Position();
    // Focus moves only the centre; the size still comes from the whole subject. A diagonal of 2 at
    // zoom 1 gives a radius of 0.9, and so a distance of 0.9 / tan(15°), about 3.36; zoom 2 halves
    // it.
    const float radius = glm::length(bounds.Size()) * kFraming / request.zoom;
    camera.fieldOfView = kPortraitFieldOfView;
    object.SetPosition(center -
                       object.Forward() * radius / std::tan(glm::radians(camera.fieldOfView / 2)));
}

// Needs at least one picture, and all of them the size of the first.
Bitmap Join(const std::vector<Bitmap>& pictures, int mostColumns) {
    const int count = static_cast<int>(pictures.size());
    const int columns = std::min(count, mostColumns);
    const int width = pictures.front().width;
    const int height = pictures.front().height;
    // Rows round up: five pictures in four columns make two rows, and the three cells left over
    // keep their zeroed pixels.
    Bitmap sheet{columns * width, (count + columns - 1) / columns * height, {}};
    sheet.pixels.resize(size_t{4} * sheet.width * sheet.height);
    for (int i = 0; i < count; ++i) {
        for (size_t y = 0; y < static_cast<size_t>(height); ++y) {
            // Counted in pixels, four bytes each. With 400 by 400 pictures in four columns,
            // picture 5 starts at row 400, column 400 of a sheet 1600 wide.
            const size_t to = (i / columns * height + y) * sheet.width + i % columns * width;
            std::copy_n(&pictures[i].pixels[y * width * 4], width * 4, &sheet.pixels[to * 4]);
        }
    }
    return sheet;
}

Bitmap Draw(const Request& request) {
    // Declared before the application so that it is destroyed after it.
    const TemporaryFolder folder;
    Application app({.dataFolder = folder.Path(), .extraAssetFolders = {folder.Path()}},
                    std::make_unique<OffscreenPlatform>(16, 16));
    Service<Screen>().quality = Screen::kQualityLevels - 1;
    RenderTarget target(request.width, request.height);
    std::vector<Bitmap> pictures;
    for (const std::string& model : request.models) {
        ReplaceFile(folder.Path() / "scenes/Sheet.json", SceneText(request, model));
        for (const Request::Pose& pose : request.poses) {
            // Reloading for each pose starts the subject from rest, without the clip of the pose
            // before.
            Service<Scenes>().LoadNow("Sheet");
            SceneObject& subject = Node("Subject");
            Dress(request, subject);
            Strike(pose, subject, app);
            SceneObject::Create("Sun").Add<Light>().castsShadows = !request.room.empty();
            auto& camera = SceneObject::Create("Camera").Add<Camera>();
            camera.background = kBackground;
            for (const float angle : request.angles) {
                Aim(request, subject, angle, camera);
                camera.Render(target);
                pictures.push_back(target.Read());
            }
        }
    }
    return Join(pictures, request.columns);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Request request = Request::Parse({argv + 1, argv + argc});
        // The output is replaced only once drawing and encoding have succeeded, so a failed run
        // leaves an earlier sheet alone.
        ReplaceFile(std::filesystem::absolute(request.output), Draw(request).EncodePng());
        return 0;
    } catch (const std::invalid_argument& error) {
        // This handler must precede the general one, which would also match std::invalid_argument.
        fmt::print(stderr, "{}\n\n{}", error.what(), Request::kUsage);
        return kBadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return kFailure;
    }
}
