/*
 * Checks the photo mini-game from the shutter to the PNG files in the data folder. Saving goes on
 * over several frames, so a test shoots, steps the game until the manager has finished saving, and
 * then lists and decodes what lies in the folder. One test renders real pixels to compare the
 * picture with the screen; the others look at file names, notes, a failed write, early closing and
 * aiming by drag.
 */
#include <set>

#include "engine/cameras/FreeLookRig.h"
#include "engine/core/Files.h"
#include "engine/core/Screen.h"
#include "engine/platform/OffscreenPlatform.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/storage/DataFolder.h"
#include "game/minigames/SwipeTakePhoto.h"
#include "game/minigames/TakePhotoManager.h"
#include "tests/game/minigames/MiniGameTest.h"
#include "tests/support/PixelTest.h"

using namespace Engine;
using namespace Velt;
using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

class Photo : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        OpenRoom();
        Use("/PhotoSpot");
    }
    void Shoot() { Tap(Find("/PhotoView/Shutter")); }
    /// The pictures are written beside the game, in their own time.
    void AwaitPictures() {
        while (Manager().IsSaving()) Step();
    }
    static TakePhotoManager& Manager() { return Find<TakePhotoManager>("/PhotoView"); }
    // A directory is listed in no particular order, so the set sorts the names. A plain name comes
    // before its suffixed ones, because '.' sorts before '_'.
    std::vector<std::string> Pictures() const {
        std::set<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path())) {
            if (file.path().extension() == ".png") names.insert(file.path().filename());
        }
        return {names.begin(), names.end()};
    }
};

// The screen is a sixth of the 1920 by 1080 picture each way, so one screen pixel answers to a
// block of 6 by 6 in the photo.
class PhotoWithPixels : public Photo {
    std::unique_ptr<Platform> MakePlatform() override {
        return std::make_unique<OffscreenPlatform>(320, 180);
    }
};

TEST_F(PhotoWithPixels, ThePictureIsTheRoomAsSeenInFullSizeWithoutTheControls) {
    // Read before the shot and with the controls on it, which the last check of this test relies
    // on.
    const Bitmap seen = Service<Graphics>().ReadScreen();
    const Vec2 shutter = CenterOf(Find("/PhotoView/Shutter"));
    Shoot();
    EXPECT_FALSE(Shown(Manager().noteSaved)) << "before the file is written";
    AwaitPictures();
    EXPECT_TRUE(Shown(Manager().noteSaved));
    EXPECT_FALSE(Shown(Manager().noteFailed));
    ASSERT_EQ(Pictures().size(), 1u);
    const std::string file = ReadFile(dataFolder.Path() / Pictures()[0]);
    // A PNG starts with an 8-byte signature, then the header chunk's length and type at 4 bytes
    // each, then width and height at 4 bytes each. That puts the bit depth at byte 24 and the
    // colour type, 2 for RGB without alpha, at byte 25.
    EXPECT_EQ(file.substr(24, 2), "\x08\x02") << "the header says 8 bits each of red, green, blue";
    const Bitmap photo = Bitmap::Decode(file, "photo");
    ASSERT_EQ(photo.width, 1920);
    ASSERT_EQ(photo.height, 1080);

    const auto agree = [&](int x, int y) {
        // Takes the middle of the block: screen pixel (10, 5) is compared with photo pixel (63,
        // 33).
        return Resembles(photo.At(x * 6 + 3, y * 6 + 3), seen.At(x, y), 0.1f);
    };
    int alike = 0;
    int likeTheCorner = 0;
    for (int y = 0; y < seen.height; ++y) {
        for (int x = 0; x < seen.width; ++x) {
            alike += agree(x, y);
            likeTheCorner += Resembles(photo.At(x * 6, y * 6), photo.At(0, 0));
        }
    }
    // Of 320 * 180 = 57600 pixels, more than 43200 must agree, which leaves room for the controls
    // and for edges. Fewer than 14400 may resemble the photo's corner, so a picture of one flat
    // colour fails.
    EXPECT_GT(alike, seen.width * seen.height * 3 / 4);
    EXPECT_LT(likeTheCorner, seen.width * seen.height / 4);
    // Just left of the shutter's centre the screen shows the button and the picture shows the
    // room, so the two must differ.
    EXPECT_FALSE(agree(RoundToInt(shutter.x) - 14, RoundToInt(shutter.y)));
}

TEST_F(Photo, OnlyFurtherPicturesOfOneSecondGetASuffix) {
    Manager().width = Manager().height = 8;
    // No step runs between these three, so they fall into the same second and have to share a
    // stem.
    for (int shot = 0; shot < 3; ++shot) Manager().TakeCameraScreenshot();
    Run(1s);
    Shoot();
    AwaitPictures();
    const std::string stem = "CameraScreenshot_2024030[56]_[0-9]{6}";
    EXPECT_THAT(Pictures(),
                ElementsAre(MatchesRegex(stem + ".png"), MatchesRegex(stem + "_2.png"),
                            MatchesRegex(stem + "_3.png"), MatchesRegex(stem + ".png")));
}

TEST_F(Photo, APictureThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
    // A plain file stands where the folder should be, so nothing can be created below it.
    ReplaceFile(dataFolder.Path() / "file", "not a folder");
    Service<DataFolder>() = DataFolder(dataFolder.Path() / "file");
    Shoot();
    AwaitPictures();
    ExpectError("could not be saved");
    EXPECT_TRUE(Shown(Manager().noteFailed));
    EXPECT_FALSE(Shown(Manager().noteSaved));
    Tap(Find("/PhotoView/Close"));
    EXPECT_TRUE(CanFly());
}

TEST_F(Photo, APictureIsWrittenWholeAlsoWhenTheViewClosesOrGoesFirst) {
    Manager().width = Manager().height = 8;
    Shoot();
    Tap(Find("/PhotoView/Close"));
    AwaitPictures();
    EXPECT_FALSE(Manager().noteSaved->IsActive()) << "it would show when the view opens again";
    ASSERT_EQ(Pictures().size(), 1u);

    // Once it is read back, two frames on, going with the scene does not cut it short.
    Use("/PhotoSpot");
    Manager().TakeCameraScreenshot();
    Step(2);
    Find("/PhotoView").Destroy();
    Step();
    // The manager went with the view, so there is nothing left to wait on: the second file has to
    // be there after this one step.
    ASSERT_EQ(Pictures().size(), 2u);
    for (const std::string& name : Pictures()) {
        EXPECT_EQ(Bitmap::Decode(ReadFile(dataFolder.Path() / name), name).width, 8);
    }
}

TEST_F(Photo, DraggingAimsFromWhereTheTripodLooks) {
    auto& swipe = Find<SwipeTakePhoto>("/PhotoView/Area");
    const FreeLookRig& rig = *swipe.freeLookCamera;
    const Vec2 screen = Service<Screen>().Size();
    const float start = Heading(Find("/PhotoSpot").Forward());
    swipe.speedCamY = 200;
    Press(screen / 2.0f);
    // The drag is a share of the width, 96 of 1920 or a twentieth, so the 48 degrees expected
    // below do not depend on the screen's size.
    Drag({screen.x * 96 / 1920, 0});
    EXPECT_NEAR(rig.xAxis, start + 48, 0.01f);

    // Far past the last orbit, it still answers at once to the way back.
    Drag({0, screen.y * 3});
    EXPECT_EQ(rig.yAxis, 0);
    Drag({0, -20});
    EXPECT_GT(rig.yAxis, 0);

    const float aim = rig.xAxis;
    // A second finger lands elsewhere, then the first moves straight up by one. The gap between
    // the two must not be taken for a drag.
    Press(screen * Vec2(0.2f, 0.5f), 1);
    Drag({0, 1}, 0);
    EXPECT_EQ(rig.xAxis, aim) << "it must not leap from one finger to the other";
}

}  // namespace
