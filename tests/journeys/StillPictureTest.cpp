#include "engine/platform/host/OffscreenSurface.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Global.h"
#include "support/Journey.h"

using namespace Engine;

namespace {

class StillPicture : public Journey {
protected:
    void OpenLevel() {
        Start();
        Run("set level 5\nrestart\nwait 2");
        Tap("btnPlay");
    }

    /// Runs frames as the game's window does, and counts those that it shows.
    int ShownIn(double seconds) {
        int shown = 0;
        for (long frame = std::lround(seconds / Playtest::Driver::FRAME); frame > 0; --frame) {
            driver.Step();
            shown += driver.Present();
        }
        return shown;
    }

    /// Of the frames shown in that time: the share of the screen that was drawn again, on average.
    double DrawnShareIn(double seconds) {
        double share = 0;
        int shown = 0;
        for (long frame = std::lround(seconds / Playtest::Driver::FRAME); frame > 0; --frame) {
            driver.Step();
            if (!driver.Present())
                continue;
            ++shown;
            for (const Rect& area : Global<Renderer>().DrawnAreas())
                share += area.width * area.height / (platform.display.width * platform.display.height);
        }
        return shown ? share / shown : 0;
    }

    /// Whether the picture kept from frames drawn in parts is the one drawn whole.
    bool IsKeptPictureWhole() {
        const std::vector<uint8_t> kept = driver.Draw().ReadPixels();
        Global<Renderer>().Invalidate();
        return driver.Draw().ReadPixels() == kept;
    }
};

TEST_F(StillPicture, IsNotShownAgainUntilATapOrATweenChangesIt) {
    OpenLevel();
    Tap("btnSettings");
    ShownIn(1);
    EXPECT_EQ(ShownIn(2), 0) << "nothing moves on the pause popup";

    const Vec2 toggle = PlaceOf("toggleSound");
    platform.input.Press(toggle);
    driver.Step();
    const bool isPressShown = driver.Present();
    platform.input.Release(toggle);
    driver.Step();
    const bool isClickShown = driver.Present();
    fmt::print("press {} click {}\n", isPressShown, isClickShown);
    EXPECT_GT(ShownIn(0.2), 5) << "the switch slides over";
    ShownIn(1);
    EXPECT_EQ(ShownIn(1), 0);

    Tap("btnClose");
    EXPECT_GT(ShownIn(0.2), 10) << "the popup goes, and the board moves";
}

TEST_F(StillPicture, DrawnInPartsIsThePictureDrawnWhole) {
    Start();
    Run("set level 5\nrestart\nwait 2");
    const double home = DrawnShareIn(2);
    EXPECT_TRUE(IsKeptPictureWhole());
    Tap("btnSetting");
    DrawnShareIn(1);
    EXPECT_TRUE(IsKeptPictureWhole());
    Tap("btnClose");
    Tap("btnPlay");
    const double level = DrawnShareIn(2);
    EXPECT_TRUE(IsKeptPictureWhole());
    fmt::print("home {} level {}\n", home, level);
}

} // namespace
