#pragma once
// ns_deco::deco_obj_spine: a decoration drawn by the skeleton runtime that
// fades away in two steps of 0.5 s of scaled time: a tint from black to white
// under the skeleton tint shader ("_Black"), then the opacity ("_Color"'s
// alpha) from 1 to 0; then it takes the normal shader back and hides. Without
// the tint shader or a material it hides at once.
#include <string>

#include "battle_modes/deco/deco_obj.h"
#include "engine/color.h"

namespace ns_deco {

class deco_obj_spine : public deco_obj {
 public:
  static constexpr float STEP_TIME = 0.5f;
  static constexpr std::string_view BLACK = "_Black";

  // The base's, then full opacity; the running fade goes on.
  bool show() override;
  bool hide_tween() override;
  virtual bool set_hide_tween_step2();

  bool hide_bright();
  bool hide_alpha();
  // False without material.
  bool set_alpha(float in_value);
  // False without shader name or material.
  bool set_shader(const std::string& in_shader);

  const engine::color& color_start() const { return color_start_; }
  const engine::color& color_end() const { return color_end_; }

 protected:
  void update() override;

 private:
  engine::color color_start_{};
  engine::color color_end_{};
};

}  // namespace ns_deco
