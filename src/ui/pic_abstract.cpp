/*
 * Runs the life cycle shared by the portrait widgets and the drawing of their picture, name, level
 * and button. Before waking, a widget only stores what it is told to show; waking marks it as
 * initialised, clears it and replays the stored call. Missing widgets are tolerated, and many
 * setters answer false for them. The flag shows_empty_cell_ links reset_pic with the later picture
 * and colour calls.
 */
#include "ui/pic_abstract.h"

#include "frame/material_mgr.h"
#include "frame/util_mgr.h"
#include "ui/part_looks.h"

namespace ns_pic {

// The order matters. init sets did_init_, without which the replayed set_info would be stored
// again instead of shown, and reset must come before the replay or it would wipe the result.
void pic_abstract::awake() {
  init();
  reset();
  set_info_reserved();
}

bool pic_abstract::init() {
  if (did_init_) return false;
  did_init_ = true;
  // This only ever disables: a button that is used keeps the enabled state it has.
  if (!use_btn_)
    if (engine::button* b = btn_.get()) b->set_enabled(false);
  return true;
}

bool pic_abstract::reset() {
  set_visible(txt_name_.get(), false);
  set_visible(txt_lv_.get(), false);
  return reset_pic();
}

bool pic_abstract::reset_pic() {
  engine::image* img = img_pic_.get();
  if (!img) return false;
  // Without an empty sprite an image would show a blank white box where no
  // portrait is: a portrait that is only decoration shows nothing instead; one
  // that takes taps stays, so its control can still be reached, and has the
  // empty cell's look, as one that fills a tapped slot does.
  if (!sprite_empty_ && (img->raycast_target() || fills_slot_)) {
    ns_ui::make_cell(*img);
    // Remembers that the colour is the cell's, so that the next picture is not tinted by it.
    shows_empty_cell_ = true;
    img->set_enabled(true);
    return true;
  }
  img->set_sprite(sprite_empty_);
  img->set_enabled(sprite_empty_ != nullptr || img->raycast_target());
  return true;
}

void pic_abstract::show_sprite(engine::image& io_img, engine::sprite_ptr in_sprite) {
  // The picture is drawn as it is, no longer in the empty cell's colour.
  if (shows_empty_cell_) io_img.set_color({1.0f, 1.0f, 1.0f, io_img.get_color().a});
  shows_empty_cell_ = false;
  io_img.set_sprite(std::move(in_sprite));
}

bool pic_abstract::set_pic(engine::sprite_ptr in_sprite) {
  engine::image* img = img_pic_.get();
  if (!img || !in_sprite) return false;
  show_sprite(*img, std::move(in_sprite));
  img->set_enabled(true);
  return true;
}

bool pic_abstract::set_color(const engine::color& in_color) {
  engine::image* img = img_pic_.get();
  if (!img) return false;
  img->set_color(in_color);
  // A colour chosen here must outlast the next picture: with the flag cleared, show_sprite skips
  // its return to white.
  shows_empty_cell_ = false;
  return true;
}

bool pic_abstract::set_material_gray() {
  const lib_material::material_mgr* mgr = lib_material::material_mgr::instance();
  return mgr && mgr->set_gray(img_pic_.get()) == 1;
}

bool pic_abstract::set_material_default() {
  const lib_material::material_mgr* mgr = lib_material::material_mgr::instance();
  // Without a manager the image's material name is cleared directly, while set_material_gray has
  // no such fallback and answers false.
  if (mgr) return mgr->set_default(img_pic_.get()) == 1;
  engine::image* img = img_pic_.get();
  if (!img) return false;
  img->set_material_name("");
  return true;
}

bool pic_abstract::btn_enabled() const {
  const engine::button* b = btn_.get();
  return b && b->enabled();
}

void pic_abstract::set_btn_enabled(bool in_enabled) {
  if (engine::button* b = btn_.get()) b->set_enabled(in_enabled);
}

bool pic_abstract::interactable() const {
  const engine::button* b = btn_.get();
  return b && b->interactable();
}

void pic_abstract::set_interactable(bool in_interactable) {
  if (engine::button* b = btn_.get()) b->set_interactable(in_interactable);
}

bool pic_abstract::show_pic_or_empty(engine::sprite_ptr in_sprite) {
  // set_pic fails for a null sprite and for a missing image; reset_pic copes with both. The false
  // tells the caller that the empty look is showing.
  if (set_pic(std::move(in_sprite))) return true;
  reset_pic();
  return false;
}

bool pic_abstract::show_lv(int in_lv, std::string_view in_text) {
  engine::text* label = txt_lv_.get();
  if (!label) return false;
  // Level 0 or -1 hides the label and still answers true. A hidden label keeps its old text.
  const bool shown = in_lv > 0 && use_lv_;
  set_visible(label, shown);
  if (shown) label->set_text(in_text);
  return true;
}

bool pic_abstract::show_name(std::string_view in_text) {
  engine::text* label = txt_name_.get();
  if (!label) return false;
  set_visible(label, use_name_);
  if (use_name_) label->set_text(in_text);
  return true;
}

void pic_abstract::set_visible(engine::component* in_obj, bool in_visible) {
  util_mgr::instance().set_visible_obj(in_obj, in_visible);
}

bool pic_abstract::set_visible_if(engine::component* in_obj, bool in_visible) {
  if (!in_obj) return false;
  set_visible(in_obj, in_visible);
  return true;
}

bool pic_abstract::reserve_index_lv(int32_t& out_index, int& out_lv, int32_t in_index, int in_lv) const {
  // The outputs are the caller's own fields, so a second call before waking overwrites the first
  // and only the last is replayed.
  if (did_init_) return false;
  out_index = in_index;
  out_lv = in_lv;
  return true;
}

bool pic_abstract::show_hero_pic(engine::image* in_portrait, hero_index in_hero) {
  if (!in_portrait) return false;
  const int32_t hero = static_cast<int32_t>(in_hero);
  // NONE skips the lookup and ends as a hidden portrait.
  engine::sprite_ptr pic = in_hero == hero_index::NONE ? nullptr : ask(links().hero_pic, engine::sprite_ptr(), hero);
  if (pic) {
    // Only the widget's own portrait can carry the empty cell's colour, so only it goes through
    // show_sprite; another image keeps its tint.
    if (in_portrait == img_pic_.get())
      show_sprite(*in_portrait, std::move(pic));
    else
      in_portrait->set_sprite(std::move(pic));
    set_visible(in_portrait, true);
    return true;
  }
  set_visible(in_portrait, false);
  return false;
}

}  // namespace ns_pic
