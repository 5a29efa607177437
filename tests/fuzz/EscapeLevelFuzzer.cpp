// An Escape level file, read, checked and set out as a car park on which every car is tried.
#include "engine/base/Json.h"
#include "modes/unpuzzle/grid/CarPark.h"
#include "modes/unpuzzle/grid/LevelUnpuzzle.h"

using namespace Vorn::Unpuzzle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const LevelUnpuzzle level = ReadLevel(text, "fuzz.json");
        FindBrokenRules(level);
        CarPark park(level.Grids.front());
        for (size_t car = 0; car < park.Cars().size(); ++car)
            if (park.Cars()[car].CanBeTapped() && park.Foresee(static_cast<int>(car)) != CarPark::Outcome::Nothing)
                park.Drive(static_cast<int>(car));
        for (size_t rotator = 0; rotator < park.Rotators().size(); ++rotator)
            if (park.GetTurnAngle(static_cast<int>(rotator)) != 0)
                park.Press(static_cast<int>(rotator));
        park.IsWon();
    } catch (const Engine::JsonError&) {
    }
    return 0;
}
