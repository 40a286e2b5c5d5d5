#include "item_screens/card/card_view_template.h"

#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/shared_enums.h"
#include "item_screens/card/card_contents.h"
#include "item_screens/card/card_faces.h"
#include "item_screens/card/card_tree.h"
#include "items/card_enum.h"
#include "items/card_info.h"
#include "items/card_mgr.h"
#include "ui/btn_common.h"
#include "ui/part_looks.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"
#include "world_map/team_overview_card_list.h"

namespace ns_card_ui::overview {
namespace {

using namespace ns_ui::at;
constexpr engine::color FACE_COLOR{0.18f, 0.2f, 0.3f, 1.0f};
constexpr engine::color BACK_COLOR{0.3f, 0.22f, 0.16f, 1.0f};
constexpr engine::color MARK_COLOR{0.9f, 0.75f, 0.2f, 1.0f};
constexpr engine::vec2 ICON_SIZE{14.0f, 14.0f};

using tree::child;
using tree::pinned;

engine::image* image_at(engine::game_object& in_parent, const char* in_name, engine::vec2 in_anchor,
                        engine::vec2 in_offset, engine::vec2 in_size, engine::color in_color) {
  engine::game_object* obj = pinned(in_parent, in_name, in_anchor, in_offset, in_size);
  auto* img = obj->add_component<engine::image>();
  img->set_color(in_color);
  img->set_raycast_target(false);
  return img;
}

engine::text* text_at(engine::game_object& in_parent, const char* in_name, engine::vec2 in_anchor,
                      engine::vec2 in_offset, engine::vec2 in_size, int in_font) {
  engine::game_object* obj = pinned(in_parent, in_name, in_anchor, in_offset, in_size);
  auto* txt = obj->add_component<engine::text>();
  txt->set_font_size(in_font);
  txt->set_raycast_target(false);
  return txt;
}

// The smallest font a person reads on a card at the reference screen.
constexpr int LEGIBLE_FONT = 11;

// A long description shrinks to stay on the card, no smaller than is read;
// on a small card what still does not fit is left out (the overview shows it whole).
void fit_on_card(engine::text* io_text) {
  io_text->set_best_fit(true);
  io_text->set_best_fit_min_size(LEGIBLE_FONT);
}

// The lists' and the hand's cards, under the overview's size.
bool is_small(engine::vec2 in_size) { return in_size.x < 120.0f; }
int font_for(engine::vec2 in_size) { return is_small(in_size) ? LEGIBLE_FONT : 16; }

void build_back(engine::game_object& io_view, engine::vec2 in_size) {
  engine::game_object* back = child(io_view, "back");
  ns_ui::stretch_over_parent(*back);
  const int font = font_for(in_size);
  const float w = in_size.x - 8.0f;
  image_at(*back, "img_bg", MIDDLE, {0.0f, 0.0f}, in_size, BACK_COLOR);
  text_at(*back, "txt_title", TOP, {0.0f, -4.0f}, {w, font + 6.0f}, font);
  text_at(*back, "txt_type", TOP, {0.0f, -8.0f - font}, {w, font + 6.0f}, font);
  text_at(*back, "txt_ability_title", TOP, {0.0f, -12.0f - 2.0f * font}, {w, font + 6.0f}, font);
  fit_on_card(text_at(*back, "txt_desc", BOTTOM, {0.0f, 4.0f}, {w, in_size.y * 0.55f}, std::max(LEGIBLE_FONT, font - 1)));
  back->add_component<card_back>();
}

void build_front(engine::game_object& io_view, engine::vec2 in_size, const view_options& in_options) {
  engine::game_object* front = child(io_view, "front");
  ns_ui::stretch_over_parent(*front);
  const int font = font_for(in_size);
  const float w = in_size.x - 8.0f;
  image_at(*front, "img_bg", MIDDLE, {0.0f, 0.0f}, in_size, FACE_COLOR);
  // The picture's band leaves the description the room of a monster's summon
  // lines (count, ratios, whose stats) at a size still read on the lists' cards.
  // A small card's name may take two lines ("Slime Call +2" does at a legible size).
  const float title_h = is_small(in_size) ? 2.0f * font + 6.0f : font + 4.0f;
  const float pic_top = title_h + 4.0f;
  const float pic_h = in_size.y * 0.25f;
  image_at(*front, "img_pic", TOP, {0.0f, -pic_top}, {w, pic_h}, engine::color{1, 1, 1, 1});
  // A long name shrinks to stay in its band, clear of the level's line under it.
  fit_on_card(text_at(*front, "txt_title", TOP, {0.0f, -4.0f}, {w, title_h}, font));
  if (in_options.use_level) text_at(*front, "txt_lv", TOP_RIGHT, {-4.0f, -pic_top}, {32.0f, font + 4.0f}, font);
  engine::image* type = image_at(*front, "img_type", TOP_LEFT, {4.0f, -pic_top}, ICON_SIZE, MARK_COLOR);
  // Where the card itself takes the tap (the battle hand), the type image takes none.
  type->set_raycast_target(in_options.use_type_tap);
  engine::button* type_button = in_options.use_type_tap ? type->owner()->add_component<engine::button>() : nullptr;
  engine::game_object* anchor = child(*front, "type_transform");
  // The icon stands at its own offset from the anchor: the anchor makes up for
  // it, so the icon covers the type image rather than standing beside it.
  const engine::vec2 icon_at{4.0f - card_front::TYPE_ICON_POS.x, -pic_top - card_front::TYPE_ICON_POS.y};
  ns_ui::pin_in_parent(*anchor, TOP_LEFT, icon_at, ICON_SIZE);
  image_at(*front, "img_lock", BOTTOM_LEFT, {4.0f, 4.0f}, ICON_SIZE, MARK_COLOR);
  image_at(*front, "img_equip", BOTTOM_RIGHT, {-4.0f, 4.0f}, ICON_SIZE, MARK_COLOR);
  constexpr float DESC_BOTTOM = 19.0f;
  const float desc_h = in_size.y - DESC_BOTTOM - pic_top - pic_h - 1.0f;
  fit_on_card(
      text_at(*front, "txt_desc", BOTTOM, {0.0f, DESC_BOTTOM}, {in_size.x - 4.0f, desc_h}, std::max(LEGIBLE_FONT, font - 1)));
  // The info button's caption at the card's font, left of the deck mark.
  engine::game_object* info = ns_popup::build_button(*front, "btn_info");
  ns_ui::pin_in_parent(*info, BOTTOM_RIGHT, {-22.0f, 4.0f}, {3.0f * font, font + 4.0f});
  info->find_child("txt")->get_component<engine::text>()->set_font_size(font);
  auto* info_button = info->get_component<engine::button>();
  auto* face = front->add_component<card_front>();
  face->set_use_equip(in_options.use_equip);
  face->set_use_info(in_options.use_info);
  const engine::ref<card_front> self(face);
  info_button->add_on_click([self] {
    if (self) self->onInfoClick();
  });
  if (type_button != nullptr)
    type_button->add_on_click([self] {
      if (self) self->onTypeClick();
    });
}

void build_click(engine::game_object& io_view) {
  engine::game_object* click = child(io_view, "btn_click");
  ns_ui::stretch_over_parent(*click);
  ns_ui::make_clear_tap(*click);
  btn_common::add_bound(*click);
}

// A card type's icon: that type's picture of the common atlas.
void build_type_icon(engine::game_object& io_root, ns_card::card_enum::type in_type) {
  io_root.add_component<engine::rect_transform>()->set_size_delta(ICON_SIZE);
  auto* icon = io_root.add_component<engine::image>();
  ns_ui::make_common_picture(*icon, ns_card::card_mgr::get_type_sprite_name(in_type));
  icon->set_raycast_target(false);
}

// The stage select's card row draws an owned card's front through a view on its item's contents.
class stage_card_face final : public map::stage_select::stage::mid::card_face {
 public:
  explicit stage_card_face(contents_abstract* in_view) : view_(in_view) {}
  bool show_front(const ns_card::card_info& in_card) override {
    contents_abstract* view = view_.get();
    if (!view || !view->set_info(&in_card, ns_team::team_enum::MY_TEAM, false)) return false;
    return view->set_front();
  }

 private:
  engine::ref<contents_abstract> view_;
};

// One face per contents object, kept with it.
class stage_card_face_holder final : public engine::component {
 public:
  stage_card_face face{nullptr};
};

map::stage_select::stage::mid::card_face* stage_face_on(engine::game_object& io_contents) {
  if (auto* holder = io_contents.get_component<stage_card_face_holder>()) return &holder->face;
  contents_abstract* view = io_contents.get_component<contents_abstract>();
  if (!view) {
    // The item's own rectangle is the card's size; the view covers it.
    engine::game_object* item = io_contents.parent();
    const auto* item_rect = item ? item->get_component<engine::rect_transform>() : nullptr;
    ns_ui::stretch_over_parent(io_contents);
    // The row's small face reads the level in the card's title only.
    view_options options;
    options.use_level = false;
    view = build_card_view(io_contents, item_rect ? item_rect->size_delta() : engine::vec2{80.0f, 110.0f}, options);
  }
  auto* holder = io_contents.add_component<stage_card_face_holder>();
  holder->face = stage_card_face(view);
  return &holder->face;
}

}  // namespace

contents_abstract* build_card_view(engine::game_object& io_root, engine::vec2 in_size, const view_options& in_options) {
  if (!io_root.get_component<engine::rect_transform>()) io_root.add_component<engine::rect_transform>()->set_size_delta(in_size);
  // The click layer lies behind both faces: their pictures and texts let the
  // tap through to it, while the face's own buttons stay over it.
  if (in_options.use_click) build_click(io_root);
  build_back(io_root, in_size);
  build_front(io_root, in_size, in_options);
  contents_toggle* toggle = in_options.use_toggle ? io_root.add_component<contents_toggle>() : nullptr;
  contents_abstract* view = in_options.is_owned ? static_cast<contents_abstract*>(io_root.add_component<contents_have>())
                                                : io_root.add_component<contents_normal>();
  if (toggle) {
    auto* button = io_root.get_or_add_component<engine::button>();
    const engine::ref<contents_toggle> self(toggle);
    button->add_on_click([self] {
      if (self) self->onToggleClick();
    });
  }
  return view;
}

int register_card_view_templates() {
  int made = 0;
  for (int32_t kind = 0; kind < static_cast<int32_t>(ns_card::card_enum::type::END); ++kind) {
    const std::string path = ns_card::card_mgr::get_type_icon_path(static_cast<ns_card::card_enum::type>(kind));
    const auto type = static_cast<ns_card::card_enum::type>(kind);
    const auto build = [type](engine::game_object& io_root) { build_type_icon(io_root, type); };
    if (!path.empty() && !engine::has_template(path) && engine::register_template(path, build) == 1) ++made;
  }
  map::stage_select::stage::mid::register_card_face(stage_face_on);
  return made;
}

}  // namespace ns_card_ui::overview
