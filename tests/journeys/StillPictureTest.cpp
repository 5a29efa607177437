#include "core/registry/GameAccess.h"
#include "engine/platform/host/OffscreenSurface.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Global.h"
#include "services/ServicesController.h"
#include "support/Journey.h"
#include "support/Services.h"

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

// Everything else moves on its own, if only the parked vehicles behind a popup: the card of a rewarded ad stops the
// game's time, and once its countdown is over nothing on it moves.
TEST_F(StillPicture, IsNotShownAgainUntilATapOrATweenChangesIt) {
    OpenLevel();
    WaitForAds(driver);
    Vorn::GameAccess::Services().ShowRewardAds([] {});
    WaitUntil(IsAdShowing);
    WaitUntil([] { return static_cast<bool>(Playtest::FindTap("btnFinishAd")); });
    ShownIn(1);
    EXPECT_EQ(ShownIn(2), 0) << "nothing moves on the finished card";

    const Vec2 finish = *Playtest::FindTap("btnFinishAd").point;
    platform.input.Press(finish);
    driver.Step();
    driver.Present();
    platform.input.Release(finish);
    driver.Step();
    EXPECT_TRUE(driver.Present()) << "the tap closes the card, and the board moves again";
    EXPECT_EQ(ShownIn(0.5), 30);
}

// The home's rays, clouds and pulsing button, a popup that opens over them, and the vehicles that sway on a board. So
// much of the home moves that it is drawn whole; the board is drawn in parts.
TEST_F(StillPicture, DrawnInPartsIsThePictureDrawnWhole) {
    Start();
    Run("set level 5\nrestart\nwait 2");
    DrawnShareIn(2);
    EXPECT_TRUE(IsKeptPictureWhole());
    Tap("btnSetting");
    DrawnShareIn(1);
    EXPECT_TRUE(IsKeptPictureWhole());
    Tap("btnClose");
    Tap("btnPlay");
    EXPECT_LT(DrawnShareIn(2), 0.6);
    EXPECT_TRUE(IsKeptPictureWhole());
}

} // namespace
