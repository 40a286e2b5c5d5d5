/*
 * Fills the two faces of a card from the catalogue row that the first object of the list names. On
 * either face refresh() finds the child widgets once through init(), blanks the last card's texts
 * through reset(), and then runs the single setters. That order matters, because a setter given an
 * empty string leaves the old text standing. The front's type icon comes through the resource
 * loader, so its requests are numbered and a late completion is dropped. The front's click
 * handlers look the card up again by its stored index.
 */
#include "item_screens/card/card_faces.h"

#include <type_traits>

#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/resource_loader.h"
#include "frame/util_mgr.h"
#include "item_screens/card/card_texts.h"
#include "items/card_data.h"
#include "items/card_mgr.h"
#include "ui/layout_refresh.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "units/monster_mgr.h"

namespace ns_card_ui::overview {
namespace {

using card_type = ns_card::card_enum::type;

// The widget T on the child of that name, reported once when missing.
template <class T>
void find(const engine::component& in_face, std::string_view in_tag, engine::ref<T>& out, std::string_view in_name) {
  engine::game_object* obj = in_face.owner()->find_child(in_name);
  // A game object is the child itself and not a component on it, so it is stored without
  // get_component.
  if constexpr (std::is_same_v<T, engine::game_object>)
    out = obj;
  else
    out = obj ? obj->get_component<T>() : nullptr;
  util_mgr::instance().check_null(in_tag, out.get(), in_name);
}

// An empty string is refused and the old text stays, so a caller that wants a blank must use
// clear_text.
bool set_shown_text(engine::text* in_txt, std::string_view in_str) {
  if (!in_txt || in_str.empty()) return false;
  util_mgr::instance().set_text(in_txt, in_str);
  return true;
}

void clear_text(engine::text* in_txt) {
  if (in_txt) in_txt->set_text("");
}

// The catalogue row of a list's first object; null when the list is short or the card unknown.
ns_card::card_mgr::data_ptr data_of(const logic::enums::obj_list& in_list) {
  return ns_card::card_mgr::get_data(util_mgr::instance().convert_to_type<int32_t>(in_list, 0, -1));
}

bool is_scrolling() { return game_info_mgr::instance().is_scrolling(); }

}  // namespace

// --- card_front ---

void card_front::init() {
  // refresh() calls this each time, and the flag keeps the look-up to the first call. It is set
  // before the search, so a child that was missing then is not searched for again.
  if (did_init_) return;
  did_init_ = true;
  find(*this, TAG, img_bg_, "img_bg");
  find(*this, TAG, img_pic_, "img_pic");
  find(*this, TAG, img_lock_, "img_lock");
  find(*this, TAG, img_equip_, "img_equip");
  find(*this, TAG, img_type_, "img_type");
  find(*this, TAG, txt_title_, "txt_title");
  find(*this, TAG, txt_desc_, "txt_desc");
  find(*this, TAG, txt_lv_, "txt_lv");
  find(*this, TAG, type_transform_, "type_transform");
  find(*this, TAG, btn_info_, "btn_info");
  // Comes after the look-ups because it writes to the widgets they found.
  reset();
}

// Puts the indices back to -1 and blanks the marks and texts. use_equip_ and use_info_ are
// settings of the view rather than of the card, so they survive.
bool card_front::reset() {
  card_index_ = -1;
  inventory_index_ = -1;
  set_visible_lock(false);
  set_visible_equip(false);
  clear_text(txt_title_.get());
  clear_text(txt_desc_.get());
  clear_text(txt_lv_.get());
  set_bg(card_type::SKILL);
  layout_refresh::dispatch_refresh();
  return true;
}

bool card_front::refresh(const logic::enums::obj_list& in_obj_list) {
  // A list with fewer than two objects leaves the face as it stands. An unknown card is noticed
  // only after reset(), so it leaves blank texts and both indices at -1.
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  init();
  reset();
  const ns_card::card_mgr::data_ptr data = data_of(in_obj_list);
  if (!data) return false;
  card_index_ = static_cast<int32_t>(data->index());
  inventory_index_ = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 1, -1);
  set_bg(data->type());
  set_pic(data.get());
  set_title(data->name());
  // Level 0 counts as a level and is shown; the list passed in carries none, so a caller with
  // another level sets it after refresh().
  set_level(0);
  set_type(data->type());
  set_type_icon(data->type());
  refresh_btn_info(data->type());
  // reset() has already sent one for the blanked face; this one follows the new texts.
  layout_refresh::dispatch_refresh();
  return true;
}

bool card_front::set_visible_lock(bool in_is_visible) {
  engine::image* img = img_lock_.get();
  if (!img) return false;
  img->owner()->set_active(in_is_visible);
  return true;
}

bool card_front::set_visible_equip(bool in_is_visible) {
  engine::image* img = img_equip_.get();
  // Showing the mark needs use_equip_, but hiding it works either way, so reset() can clear it on
  // a view that doesn't use it.
  if (!img || (in_is_visible && !use_equip_)) return false;
  img->owner()->set_active(in_is_visible);
  return true;
}

bool card_front::set_bg(card_type in_type) {
  engine::image* img = img_bg_.get();
  if (!img) return false;
  img->set_sprite(ns_card::card_mgr::get_sprite_front(in_type));
  return true;
}

bool card_front::set_pic(const ns_card::card_data* in_data) {
  engine::image* img = img_pic_.get();
  if (!img || !in_data) return false;
  img->set_sprite(ns_card::card_mgr::get_pic(in_data));
  return true;
}

bool card_front::set_title(std::string_view in_str) { return set_shown_text(txt_title_.get(), in_str); }

bool card_front::set_level(int32_t in_lv) {
  engine::text* txt = txt_lv_.get();
  if (!txt) return false;
  // A negative level hides the label and leaves its text alone: -1 hides it, while 0 shows
  // str_level(0).
  txt->owner()->set_active(in_lv >= 0);
  if (in_lv >= 0) util_mgr::instance().set_text(txt, ns_card::card_mgr::str_level(in_lv));
  return true;
}

bool card_front::set_type(card_type in_type) {
  engine::image* img = img_type_.get();
  if (!img) return false;
  img->set_sprite(ns_card::card_mgr::get_type_sprite(in_type));
  return true;
}

// Removes the old icon at once and asks for the new one, which on_type_icon_loaded() puts in
// place. True means that the loader answered 1 to the request, not that an icon already stands.
bool card_front::set_type_icon(card_type in_type) {
  engine::game_object* anchor = type_transform_.get();
  if (!anchor) return false;
  if (engine::game_object* icon = game_obj_type_.get()) engine::destroy(icon);
  game_obj_type_ = nullptr;
  // Raised before the path is tested, so a type without an icon also makes a pending load stale.
  // If request 1 is still loading when this makes the count 2, its completion compares 2 with 1
  // and is dropped.
  const int32_t request = ++icon_request_;
  const std::string path = ns_card::card_mgr::get_type_icon_path(in_type);
  ns_loader::resource_loader* loader = ns_loader::resource_loader::instance();
  if (path.empty() || !loader) return false;
  // The load may complete after the face is gone, so the callback holds a ref and tests it before
  // touching the face.
  const engine::ref<card_front> self(this);
  return loader->load(
             path,
             [self, request](const std::string& in_path, const ns_factory::object_template&,
                             const logic::enums::obj_list&) {
               if (self && self->icon_request_ == request) self->on_type_icon_loaded(in_path);
             },
             nullptr) == 1;
}

void card_front::on_type_icon_loaded(const std::string& in_path) {
  engine::game_object* anchor = type_transform_.get();
  if (!anchor) return;
  // set_type_icon() has removed the previous card's icon already; this covers a second completion
  // of the same request, which the number alone would let through.
  if (engine::game_object* icon = game_obj_type_.get()) engine::destroy(icon);
  engine::game_object* made = engine::instantiate(in_path, anchor);
  if (!made) return;
  made->get_or_add_component<engine::rect_transform>()->set_anchored_position(TYPE_ICON_POS);
  game_obj_type_ = made;
}

bool card_front::refresh_btn_info(card_type in_type) {
  engine::game_object* btn = btn_info_.get();
  if (!btn) return false;
  // Both conditions must hold: a SKILL card hides the button even when use_info_ is true.
  btn->set_active(in_type == card_type::MONSTER && use_info_);
  return true;
}

bool card_front::set_desc(std::string_view in_str) { return set_shown_text(txt_desc_.get(), in_str); }

void card_front::onInfoClick() {
  // A click during scrolling is dropped before the sound, so it has no effect at all.
  if (is_scrolling()) return;
  ns_popup::links::play_click_sound();
  const ns_card::card_mgr::data_ptr data = ns_card::card_mgr::get_data(card_index_);
  // The type is tested here as well as in refresh_btn_info(), since monster_index() is only wanted
  // for a monster card.
  if (data && data->type() == card_type::MONSTER)
    ns_unit::monster::monster_mgr::instance().show_overview(data->monster_index(), 1);
}

void card_front::onTypeClick() {
  if (is_scrolling()) return;
  ns_popup::links::play_click_sound();
  const ns_card::card_mgr::data_ptr data = ns_card::card_mgr::get_data(card_index_);
  // Any known card opens this popup, whatever its type, unlike the info button.
  if (!data) return;
  ns_popup::popup_mgr::instance().show_common_popup(data->name(), ns_card::card_mgr::str_type(data->type()), {},
                                                    nullptr, {}, nullptr, true, false);
}

// --- card_back ---

void card_back::init() {
  if (did_init_) return;
  did_init_ = true;
  find(*this, TAG, img_bg_, "img_bg");
  find(*this, TAG, txt_title_, "txt_title");
  find(*this, TAG, txt_type_, "txt_type");
  find(*this, TAG, txt_ability_title_, "txt_ability_title");
  find(*this, TAG, txt_desc_, "txt_desc");
  reset();
}

bool card_back::reset() {
  clear_text(txt_title_.get());
  clear_text(txt_type_.get());
  clear_text(txt_desc_.get());
  // The heading's text is never written here, so it is hidden rather than cleared; refresh() shows
  // it again once a card is found.
  if (engine::text* heading = txt_ability_title_.get()) heading->owner()->set_active(false);
  set_bg(card_type::SKILL);
  layout_refresh::dispatch_refresh();
  return true;
}

bool card_back::refresh(const logic::enums::obj_list& in_obj_list) {
  // One object is enough here, while the front asks for two.
  if (!in_obj_list || in_obj_list->empty()) return false;
  init();
  reset();
  const ns_card::card_mgr::data_ptr data = data_of(in_obj_list);
  if (!data) return false;
  set_bg(data->type());
  set_title(texts::fill("<{0}>", {data->name()}));
  set_type(data->type());
  set_desc(data.get());
  if (engine::text* heading = txt_ability_title_.get()) heading->owner()->set_active(true);
  layout_refresh::dispatch_refresh();
  return true;
}

bool card_back::set_bg(card_type in_type) {
  engine::image* img = img_bg_.get();
  if (!img) return false;
  img->set_sprite(ns_card::card_mgr::get_sprite_back(in_type));
  return true;
}

bool card_back::set_title(std::string_view in_str) { return set_shown_text(txt_title_.get(), in_str); }

bool card_back::set_type(card_type in_type) {
  // The dashes are part of the string passed on, so it is never empty and the answer depends only
  // on the widget. A type named "Skill" shows as "- Skill -".
  return set_shown_text(txt_type_.get(), texts::fill("- {0} -", {ns_card::card_mgr::str_type(in_type)}));
}

// Unlike set_title(), this writes the text even when it is empty.
bool card_back::set_desc(const ns_card::card_data* in_data) {
  engine::text* txt = txt_desc_.get();
  if (!txt || !in_data) return false;
  util_mgr::instance().set_text(txt, texts::str_back_desc(*in_data));
  return true;
}

// Neither reset() nor refresh() calls this, so a caller that dims the back for an empty slot must
// also set the opacity back.
bool card_back::set_alpha_bg(float in_alpha) {
  engine::image* img = img_bg_.get();
  if (!img) return false;
  img->set_alpha(in_alpha);
  return true;
}

}  // namespace ns_card_ui::overview
