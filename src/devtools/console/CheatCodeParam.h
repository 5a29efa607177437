#pragma once

#include "core/Vorn.h"
#include "engine/base/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Value;
}

namespace VornModules {

enum class CheatCodeType { Button, ButtonWithInputText, ButtonWithDropdown };

/// An input field of a console entry. Asking for a number that its text does not spell throws, which ends the entry's
/// action with a logged error.
struct InputParam {
    std::string value;
    std::string label;

    int AsInt() const;
    float AsFloat() const;
    /// Parses the text as whatever type the target has.
    void ReadInto(Value target) const;
};

struct DropdownParam {
    std::vector<std::string> options;
    int value = 0;
    bool isShowOption = false;
    Vec2 scrollViewVector{0};
    /// Where its button was last drawn, in the list's coordinates.
    Rect dropdownRect;

    const std::string& Selected() const { return options.at(value); }
};

/// An entry of the developer console. Its text is its identity; an action may rewrite that, or any other field.
struct CheatCodeParam {
    using Callback = std::function<void(CheatCodeParam& entry)>;

    CheatCodeType type = CheatCodeType::Button;
    Callback action;
    std::string buttonText;
    std::vector<InputParam> inputParams;
    DropdownParam dropdownParam;

    /// The first input field.
    const InputParam& Input() const { return inputParams.at(0); }
};

/// How the console writes a switch.
inline const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace VornModules
