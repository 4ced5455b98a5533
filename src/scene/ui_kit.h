#pragma once
// Small builders for the interface: each makes one widget object under a parent, placed by
// anchor, position and size in canvas pixels, in the game's colours.
#include <functional>
#include <string>

#include "platform/math.h"
#include "platform/render_frame.h"

namespace sb {

class Button;
class GameObject;
class Image;
class Panel;
class Scene;
class Slider;
class Text;
class Transform;

namespace ui {

inline constexpr Color kInk = Color::Hex(0x14203a);          // card backgrounds
inline constexpr Color kInkSoft = Color::Hex(0x14203a, 0.78f);
inline constexpr Color kDim = Color::Hex(0x0a1020, 0.62f);    // behind modal cards
inline constexpr Color kGold = Color::Hex(0xffc81e);
inline constexpr Color kCream = Color::Hex(0xfff6dc);
inline constexpr Color kGreen = Color::Hex(0x33c45e);
inline constexpr Color kBlue = Color::Hex(0x2f86e8);
inline constexpr Color kOrange = Color::Hex(0xff8a2a);
inline constexpr Color kRed = Color::Hex(0xe8402a);
inline constexpr Color kGrey = Color::Hex(0x5d6b82);
inline constexpr Color kWhite = Color::Hex(0xffffff);
inline constexpr Color kPurple = Color::Hex(0x8c5ae0);
inline constexpr Color kCyan = Color::Hex(0x35d0e0);

struct Place {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 position;
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};
};

// An object with a Panel filling its parent (a screen layer), shown or not.
GameObject& Layer(Scene& s, Transform& parent, const std::string& name, Color color = {0, 0, 0, 0},
                  bool shown = false);
// A rounded card.
GameObject& Card(Scene& s, Transform& parent, const std::string& name, const Place& p, Color color,
                 float radius = 28);
Text& Label(Scene& s, Transform& parent, const std::string& name, const std::string& text, const Place& p,
            float fontSize, Color color = kWhite, TextAlign align = TextAlign::Center);
// A rounded button with a bold label (empty: none), calling `op` when tapped.
Button& TextButton(Scene& s, Transform& parent, const std::string& name, const std::string& label,
                   const Place& p, Color tint, float fontSize, std::function<void()> op);
// An icon from the sprite library.
Image& Icon(Scene& s, Transform& parent, const std::string& name, const std::string& sprite, const Place& p,
            Color color = kWhite);
Slider& Bar(Scene& s, Transform& parent, const std::string& name, const Place& p, float maxValue, Color fill);

}  // namespace ui
}  // namespace sb
