#pragma once
// engine::art_frame: the picture of the art set an image without a sprite
// on the same object is drawn in, nine-sliced to its box, when the set
// holds that picture (a popup's panel, a button's face, a tab); where it
// does not, the image keeps its own colour, as under --art stand-ins. A
// frame may name a second picture for while the object's button takes no
// taps (a button's grey face, a chosen tab's lit one).
#include <array>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace engine {

namespace frame_picture {
inline constexpr std::string_view PANEL = "interface/frame/panel";
inline constexpr std::string_view TRANSLUCENT = "interface/frame/translucent";
inline constexpr std::string_view BUTTON = "interface/button/normal";
inline constexpr std::string_view BUTTON_DISABLED = "interface/button/disabled";
inline constexpr std::string_view TAB_OFF = "interface/tab/off";
inline constexpr std::string_view TAB_ON = "interface/tab/on";
inline constexpr std::array<std::string_view, 6> ALL = {PANEL, TRANSLUCENT, BUTTON, BUTTON_DISABLED, TAB_OFF, TAB_ON};
}  // namespace frame_picture

class art_frame : public component {
 public:
  // The picture; the one while its button takes no taps (empty: the same).
  void set_picture(std::string_view in_name, std::string_view in_without_taps = {}) {
    picture_ = in_name;
    without_taps_ = in_without_taps;
  }
  const std::string& picture() const noexcept { return picture_; }
  const std::string& picture_for(bool in_takes_taps) const noexcept {
    return in_takes_taps || without_taps_.empty() ? picture_ : without_taps_;
  }

 private:
  std::string picture_;
  std::string without_taps_;
};

}  // namespace engine
