#pragma once

#include "engine/base/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/System.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Gui;
class GuiPainter;

/// A component that draws with the immediate-mode GUI in every frame in which it runs.
class GuiBehaviour : public Component {
public:
    virtual void OnGui(Gui& gui) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

struct GuiStyle {
    /// The height of an em in pixels.
    float fontSize = 16;
    Color color;
    /// Of a button or a text field.
    Color background = Color::Hex(0x3b4a6b);
    /// Of a button's text; a label's is always at the left.
    bool isCentred = true;
};

/// The immediate-mode GUI, for developer tools: controls exist for as long as they are drawn, on top of everything
/// else. Unlike the rest of the engine it counts pixels from the top-left corner, and (x, y) is a rectangle's top left.
/// It takes no input away from the game.
class Gui : public System {
public:
    /// Something that was drawn in the last frame.
    struct Item {
        std::string text;
        /// For a control: its name, and a screen point at which a tap reaches it.
        std::string name;
        Vec2 point;
    };

    Gui();
    ~Gui() override;

    float TextWidth(std::string_view text, const GuiStyle& style);
    /// When wrapped to the width.
    float TextHeight(std::string_view text, float width, const GuiStyle& style);

    void Box(const Rect& rect, Color color);
    /// One line, in the middle of the rectangle's height.
    void Label(const Rect& rect, std::string_view text, const GuiStyle& style);
    /// Wrapped, from the top.
    void Paragraph(const Rect& rect, std::string_view text, const GuiStyle& style);
    /// True when it was released over it. A text that is too long shrinks. Its name is its text unless it is given one.
    bool Button(const Rect& rect, std::string_view text, const GuiStyle& style, std::string_view name = {});
    /// The name tells the field from the others between frames. Entering the field selects its text.
    void TextField(const Rect& rect, std::string_view name, std::string& text, const GuiStyle& style,
                   bool takesFocus = false);

    /// Scrolls up and down, by the wheel and by its bar. `content` draws from the view's own top-left corner.
    void ScrollView(const Rect& rect, std::string_view name, Vec2& position, float contentHeight, float barWidth,
                    const Action& content);
    /// Floats over what was drawn before it. The rectangle is on the screen; `content` draws from its corner.
    void Window(const Rect& rect, int id, const Action& content);

    /// Whether a text field has the keyboard.
    bool IsTyping() const { return m_IsTyping; }
    const std::vector<Item>& Items() const { return m_Items; }

private:
    friend class GuiBehaviour;

    void Step() override;
    /// Nothing is set up, and no frame costs anything, until something draws.
    void BeginFrame();
    void Note(const Rect& onScreen, std::string_view text, std::string_view name = {});
    /// Moves the cursor to the rectangle and gives its place on the screen.
    Rect Place(const Rect& rect);

    std::unique_ptr<GuiPainter> m_Painter;
    std::vector<Ref<GuiBehaviour>> m_Behaviours;
    std::vector<Item> m_Items;
    bool m_IsInFrame = false;
    bool m_WasUsed = false;
    bool m_IsTyping = false;
};

} // namespace Engine
