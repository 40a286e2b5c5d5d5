/*
 * Chooses the start banner's text by scene and runs its hold and fade. refresh fills or hides the
 * text, on_enable restarts the clock, and update dims the text and finally switches off the owner.
 * The text is looked up at each use and may be absent.
 */
#include "battle/frame/game_start.h"

#include <algorithm>

#include "battle/frame/stage_banner_source.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"

namespace ns_scene_ingame::ui {

bool game_start::refresh() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes == nullptr) return false;
  const int scene_index = scenes->current_scene_index();
  const bool has_banner = scenes->is_dungeon(scene_index) || scene_index == ns_scene::scene_enum::INFINITY_TOWER ||
                          scene_index == ns_scene::scene_enum::GAME;
  if (!has_banner) return false;
  const std::optional<stage_banner> banner = banner_for_scene(scene_index);
  if (banner) return set_text(banner->text);
  // A stage battle without a last played stage shows no name.
  if (scene_index != ns_scene::scene_enum::GAME) return false;
  if (engine::text* text = txt_stage_.get()) text->owner()->set_active(false);
  return true;
}

void game_start::on_enable() {
  // Without this restart a banner shown again would still be past its time and hide on its first
  // update.
  shown_for_ = 0.0f;
  set_alpha(1.0f);
}

void game_start::update() {
  shown_for_ += engine::unscaled_delta_time();
  if (shown_for_ < HOLD_SECONDS) return;
  // At 2.25 seconds this is 0.25 / 0.5 = 0.5, so alpha is 0.5; at 2.5 the banner hides.
  const float faded = (shown_for_ - HOLD_SECONDS) / FADE_SECONDS;
  if (faded < 1.0f) {
    set_alpha(1.0f - faded);
    return;
  }
  owner()->set_active(false);
}

void game_start::set_alpha(float in_alpha) {
  engine::text* text = txt_stage_.get();
  if (text == nullptr) return;
  engine::color c = text->get_color();
  c.a = std::clamp(in_alpha, 0.0f, 1.0f);
  text->set_color(c);
}

bool game_start::set_text(std::string_view in_text) {
  engine::text* text = txt_stage_.get();
  if (text == nullptr) return false;
  // An earlier refresh without a name may have switched the text off.
  text->owner()->set_active(true);
  text->set_text(in_text);
  return true;
}

}  // namespace ns_scene_ingame::ui
