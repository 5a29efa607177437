/*
 * Keeps one table from class name to screen, filled by NameScreen and read by both lookups, which
 * differ in how they answer a missing name.
 */
#include "ui/screen/ScreenHandle.h"

#include "engine/base/TypeName.h"
#include "ui/screen/ScreenUI.h"

#include <fmt/format.h>
#include <map>
#include <stdexcept>

namespace Vorn {

namespace {

struct NamedScreens {
    std::map<std::string, Ref<ScreenUI>, std::less<>> byName;
};

} // namespace

void NameScreen(ScreenUI& screen) {
    // `typeid` on the reference yields the dynamic class, so a derived screen is filed under its
    // own name; a second screen of that class replaces the first.
    Global<NamedScreens>().byName[TypeName(typeid(screen))] = screen;
}

ScreenUI* FindScreen(std::string_view typeName) {
    const auto& screens = Global<NamedScreens>().byName;
    const auto found = screens.find(typeName);
    return found == screens.end() ? nullptr : found->second.Get();
}

ScreenUI& RequireScreen(std::string_view typeName) {
    if (ScreenUI* screen = FindScreen(typeName))
        return *screen;
    throw std::logic_error(fmt::format("The scene has no {}", typeName));
}

} // namespace Vorn
