#pragma once

#include "core/hub/EventController.h"
#include "engine/canvas/input/Button.h"
#include "engine/scene/Node.h"

namespace Vorn {

/// Makes the button on its node do nothing but raise an event.
class CommonButton : public Component {
public:
    Button& GetButton() {
        if (!m_Button)
            m_Button = GetNode().Get<Button>();
        return *m_Button;
    }

    void SetEvent(std::string_view eventName) {
        m_EventName = eventName;
        GetButton().onClick.Clear();
        GetButton().onClick.Add(*this, [this] { EventController::RaiseEvent(m_EventName); });
    }

private:
    Ref<Button> m_Button;
    std::string m_EventName;
};

} // namespace Vorn
