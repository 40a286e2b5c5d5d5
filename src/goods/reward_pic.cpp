/*
 * Draws reward pictures: a base that keeps the reward, its button and its materials, and kinds
 * that add a sprite, an amount, a symbol or a nested picture. init() has to run first because it
 * finds the widgets by name; set_info() then stores the reward and fills them. A missing widget is
 * reported once and stays null, and later steps pass over it. A click opens the overview of the
 * stored reward. Symbols and recipes come through reward_name_links, whose entries may be empty.
 */
#include "goods/reward_pic.h"

#include <string>

#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "frame/game_info_mgr.h"
#include "frame/material_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "goods/reward_name_links.h"
#include "goods/reward_util_pic.h"
#include "goods/util_overview.h"
#include "ui/tutorial_mgr.h"

namespace ns_reward {
namespace {

using r = reward_enum;

// The amount shows only when the caller asks for it and the kind is listed here. Other kinds on
// the normal template, such as HERO, hide the text even if asked.
bool shows_amount_on_normal(int32_t in_type) {
  switch (in_type) {
    case r::GOODS:
    case r::HERO_FREE:
    case r::EQUIPMENT_FREE:
    case r::EQUIPMENT_ANALYZE:
    case r::CARD_FREE:
    case r::REWARD_BOX_KEY:
    case r::BOSS_INGREDIENT:
    case r::EQUIPMENT_INGREDIENT:
    case r::CARD_INGREDIENT:
    case r::UPGRADE_INGREDIENT: return true;
    default: return false;
  }
}

// The sprite of the reward onto the image; without one the template's sprite stays.
void set_sprite(engine::image* in_img, int32_t in_type, int32_t in_index) {
  if (!in_img) return;
  if (engine::sprite_ptr pic = util_pic().get_pic(in_type, in_index)) in_img->set_sprite(std::move(pic));
}

}  // namespace

// --- pic_reward_abstract -------------------------------------------------------------

template <class T>
T* pic_reward_abstract::child(std::string_view in_name) const {
  // A missing object and an object without the component are reported alike, and both give null.
  engine::game_object* obj = owner()->find_child(in_name);
  T* found = obj ? obj->get_component<T>() : nullptr;
  if (!found) engine::report(TAG, std::string(in_name) + " missing");
  return found;
}

void pic_reward_abstract::init() {
  btn_ = owner()->get_component<engine::button>();
  img_slot_ = child<engine::image>("img_slot");
  if (engine::button* btn = btn_.get()) btn->add_on_click([this] { onClick(); });
  // Applies the value kept from calls made before the button was found. The slot is looked up
  // first so that its raycast target follows too.
  set_interactable(is_interactable_reserved_);
}

bool pic_reward_abstract::set_info(const std::shared_ptr<reward_full_data>& in_data, bool, bool in_use_take_move_btn) {
  // A null leaves the earlier reward in place.
  if (!in_data) return false;
  reward_data_ = in_data;
  use_take_move_btn_ = in_use_take_move_btn;
  return true;
}

bool pic_reward_abstract::set_info(const reward_data* in_data, bool in_use_value, bool in_use_take_move_btn) {
  // The check has to come before the wrapping: a reward_full_data made from null is itself a
  // non-null object and would pass the check in the other overload.
  if (!in_data) return false;
  return set_info(std::make_shared<reward_full_data>(in_data), in_use_value, in_use_take_move_btn);
}

bool pic_reward_abstract::interactable() const {
  const engine::button* btn = btn_.get();
  return btn && btn->interactable();
}

void pic_reward_abstract::set_interactable(bool in_value) {
  // Kept even when there is no button yet, for init() to apply.
  is_interactable_reserved_ = in_value;
  engine::button* btn = btn_.get();
  if (!btn) return;
  btn->set_interactable(in_value);
  // With the button off, the slot stops taking raycasts, so it does not block what lies behind it.
  if (engine::image* slot = img_slot_.get()) slot->set_raycast_target(in_value);
}

void pic_reward_abstract::onClick() {
  // A tap that belongs to a scroll is dropped, so dragging a list does not open an overview.
  if (!reward_data_ || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The result is not used: a recipe's click goes on to the tutorial step whether or not an
  // overview opened.
  util_overview().show_overview(reward_data_.get(), use_take_move_btn_);
  if (reward_data_->type() == r::OBJ_MAKE)
    ns_tutorial::tutorial_mgr::instance().next_step_if_playing({ns_tutorial::tutorial_enum::OBJ_MAKE_2});
}

bool pic_reward_abstract::set_material(engine::image* in_img, bool in_is_gray) {
  const lib_material::material_mgr* materials = lib_material::material_mgr::instance();
  if (!in_img || !materials) return false;
  // The manager's 1 counts as applied; any other answer is false, as are a null image and an
  // absent manager.
  return (in_is_gray ? materials->set_gray(in_img) : materials->set_default(in_img)) == 1;
}

void pic_reward_abstract::set_amount(engine::text* in_txt, int64_t in_value, bool in_use_value) {
  if (!in_txt) return;
  // With the amount off, the text object is hidden and keeps its old text. With it on, 1200 reads
  // "x1,200".
  in_txt->owner()->set_active(in_use_value);
  if (in_use_value) in_txt->set_text("x" + util_mgr::instance().str_num(in_value));
}

// --- pic_reward_normal ---------------------------------------------------------------

std::pair<int32_t, int32_t> pic_reward_normal::sprite_key(const reward_full_data& in_data) const {
  // The pointer form of any_cast gives null for an empty or differently typed value instead of
  // throwing. A random trophy whose extra data holds 6 is drawn as trophy 6; without it, the row's
  // own type and index are used.
  const int32_t* drawn = std::any_cast<int32_t>(&in_data.additional_data());
  if (in_data.type() == r::TROPHY_RANDOM && drawn) return {r::TROPHY, *drawn};
  return {in_data.type(), in_data.index()};
}

bool pic_reward_normal::shows_amount(int32_t in_type) const { return shows_amount_on_normal(in_type); }

// --- fixed art -----------------------------------------------------------------------

void pic_reward_gray_pair::init() {
  pic_reward_abstract::init();
  first_ = child<engine::image>(first_name_);
  second_ = child<engine::image>(second_name_);
}

bool pic_reward_gray_pair::set_materials(bool in_is_gray) {
  // The first result is stored before the second call so that both images change. Joined directly
  // with &&, a failure on the first would leave the second in its old material.
  const bool first = set_material(first_.get(), in_is_gray);
  return set_material(second_.get(), in_is_gray) && first;
}

void pic_reward_equipment_free::init() {
  pic_reward_gray_pair::init();
  img_symbol_ = child<engine::image>("img_symbol");
}

bool pic_reward_equipment_free::set_info(const std::shared_ptr<reward_full_data>& in_data, bool in_use_value,
                                         bool in_use_take_move_btn) {
  const bool stored = pic_reward_abstract::set_info(in_data, in_use_value, in_use_take_move_btn);
  engine::image* symbol = img_symbol_.get();
  if (!symbol) return stored;
  const auto& symbol_of = reward_name_links::instance().equipment_free_symbol;
  // stored is false for a null reward, which keeps in_data from being dereferenced. The symbol is
  // then hidden, so the one of an earlier reward does not remain.
  engine::sprite_ptr sprite = stored && symbol_of ? symbol_of(in_data->index()) : nullptr;
  symbol->owner()->set_active(sprite != nullptr);
  if (sprite) symbol->set_sprite(std::move(sprite));
  return stored;
}

// --- sprite and amount ---------------------------------------------------------------

void pic_reward_sprite::init() {
  pic_reward_abstract::init();
  img_ = child<engine::image>("img");
  // Looked up only when the kind has an amount; otherwise a template without the text would be
  // reported as missing.
  if (has_amount_) txt_ = child<engine::text>("txt");
}

bool pic_reward_sprite::set_info(const std::shared_ptr<reward_full_data>& in_data, bool in_use_value,
                                 bool in_use_take_move_btn) {
  if (!pic_reward_abstract::set_info(in_data, in_use_value, in_use_take_move_btn)) return false;
  if (sets_sprite_) {
    const auto [type, index] = sprite_key(*in_data);
    set_sprite(img_.get(), type, index);
  }
  if (has_amount_) set_amount(txt_.get(), in_data->value(), in_use_value && shows_amount(in_data->type()));
  return true;
}

bool pic_reward_sprite::set_color(const engine::color& in_color) {
  if (engine::image* img = img_.get()) img->set_color(in_color);
  return false;
}

// --- pic_reward_obj_make -------------------------------------------------------------

void pic_reward_obj_make::init() {
  pic_reward_abstract::init();
  img_symbol_ = child<engine::image>("img_symbol");
}

bool pic_reward_obj_make::set_info(const std::shared_ptr<reward_full_data>& in_data, bool in_use_value,
                                   bool in_use_take_move_btn) {
  if (!pic_reward_abstract::set_info(in_data, in_use_value, in_use_take_move_btn)) return false;
  // Cleared before the recipe is looked up, so a missing recipe does not leave the picture of an
  // earlier one. The call still answers true, since the reward itself is stored.
  pic_.clear();
  const auto& recipe = reward_name_links::instance().recipe_reward;
  const reward_data_ptr made = recipe ? recipe(in_data->index()) : nullptr;
  if (!made) return true;
  // The nested picture arrives later, so its settings wait in a callback that runs on arrival.
  // pic_ is a member and drops a pending load when it is destroyed.
  pic_.show(this, {}, std::make_shared<reward_data>(made.get()), true, true, [this](pic_reward_abstract& in_pic) {
    // The click belongs to the outer picture, which opens the recipe's overview.
    in_pic.set_interactable(false);
    // The made thing's picture stands behind the recipe's symbol, which marks it.
    if (engine::image* symbol = img_symbol_.get()) in_pic.owner()->set_sibling_index(symbol->owner()->sibling_index());
    // The material may have been chosen while the picture was loading, so the kept choice is
    // applied here.
    if (is_reserved_material_default_)
      in_pic.set_material_default();
    else
      in_pic.set_material_gray();
  });
  return true;
}

bool pic_reward_obj_make::set_color(const engine::color& in_color) {
  pic_reward_abstract* nested_pic = pic_.pic();
  return nested_pic && nested_pic->set_color(in_color);
}

bool pic_reward_obj_make::set_materials(bool in_is_gray) {
  // Until the nested picture arrives the answer is false, but the choice is kept and takes effect
  // on arrival.
  is_reserved_material_default_ = !in_is_gray;
  set_material(img_symbol_.get(), in_is_gray);
  pic_reward_abstract* nested_pic = pic_.pic();
  if (!nested_pic) return false;
  return in_is_gray ? nested_pic->set_material_gray() : nested_pic->set_material_default();
}

void pic_reward_obj_make::dispose() {
  pic_reward_abstract::dispose();
  pic_.clear();
}

}  // namespace ns_reward
