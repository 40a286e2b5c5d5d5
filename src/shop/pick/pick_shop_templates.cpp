/*
 * The pick shop's object trees are put together in code and registered as templates under their
 * paths. The popup is a tab bar over three panels, and each panel is filled by the same function
 * that build_pick_part calls for other hosts. An entry is built in a fixed order: entry_frame
 * gives it size, colour and buttons, the kind's builder adds its own children, and finish_entry
 * adds the component that runs it. Components that work on children are added after those
 * children, so keep that order when adding parts.
 */
#include "shop/pick/pick_shop_templates.h"

#include <string>
#include <string_view>

#include "battle/frame/blink.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/sprite_name_common.h"
#include "shop/pick/pic_ani.h"
#include "shop/pick/pick_card.h"
#include "shop/pick/pick_equipment.h"
#include "shop/pick/pick_hero.h"
#include "shop/pick/pick_shop.h"
#include "ui/alarm_count.h"
#include "ui/btn_goods.h"
#include "ui/btn_labels.h"
#include "ui/part_looks.h"
#include "ui/pic_items.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/tween_alpha_ui_image.h"
#include "ui/ui_place.h"

namespace ns_pick_shop {
namespace {

using engine::vec2;
namespace at = ns_ui::at;

// The heights fit into each other: a panel of 480 set 10 above the bottom leaves 70 of the 560 for
// the tab bar, which needs 12 + 44 = 56. Inside the panel, the list's 420 leaves 60 for the odds
// button of 40.
constexpr vec2 CONTENTS_SIZE{1000.0f, 560.0f};
constexpr vec2 TAB_SIZE{160.0f, 44.0f};
constexpr vec2 PART_SIZE{980.0f, 480.0f};
constexpr vec2 LIST_SIZE{980.0f, 420.0f};
constexpr vec2 ENTRY_SIZE{230.0f, 410.0f};
constexpr vec2 BUTTON_SIZE{200.0f, 44.0f};
constexpr vec2 SMALL_BUTTON{36.0f, 36.0f};
constexpr vec2 PIC_SIZE{110.0f, 110.0f};

// The name decides the kind of button as well as how it is found later: "btn_free" gets a label
// button, any other name the usual one. Without in_label the text is left as the builder made it.
engine::game_object* button_at(engine::game_object& in_parent, const char* in_name, vec2 in_anchor, vec2 in_offset,
                               vec2 in_size, const char* in_label = nullptr) {
  // A free entry's button is labelled by its own component.
  engine::game_object* obj = std::string_view(in_name) == "btn_free" ? ns_popup::build_label_button(in_parent, in_name)
                                                                     : ns_popup::build_button(in_parent, in_name);
  ns_ui::pin_in_parent(*obj, in_anchor, in_offset, in_size);
  if (in_label)
    if (engine::game_object* txt = obj->find_child("txt")) txt->get_component<engine::text>()->set_text(in_label);
  return obj;
}

// Null when the button has no "txt" child.
engine::text* label_of(engine::game_object& in_button) {
  engine::game_object* txt = in_button.find_child("txt");
  return txt ? txt->get_component<engine::text>() : nullptr;
}

// The pick button of a paid entry (currency icon and amount) or of a free one ("FREE_USE").
void build_pick_button(engine::game_object& io_entry, bool in_is_free) {
  // The object's name differs between free and paid entries, so code that looks the button up has
  // to know which of the two it deals with.
  engine::game_object* btn =
      button_at(io_entry, in_is_free ? "btn_free" : "btn_pick", at::BOTTOM, {0.0f, 10.0f}, BUTTON_SIZE);
  if (in_is_free) {
    btn->add_component<btn_free>()->set_txt(label_of(*btn));
    return;
  }
  ns_ui::make_goods_button<btn_type3>(*btn);
}

// What every entry has: its frame, pick and info buttons; the flash over all of it comes last.
engine::game_object* entry_frame(engine::game_object& in_root, bool in_is_free) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(ENTRY_SIZE);
  in_root.add_component<engine::image>()->set_color({0.18f, 0.2f, 0.28f, 1.0f});
  build_pick_button(in_root, in_is_free);
  button_at(in_root, "btn_info", at::TOP_RIGHT, {-4.0f, -4.0f}, SMALL_BUTTON, "i");
  return &in_root;
}

// The entry wakes once its kind is set, so it subscribes to what its kind needs.
template <class Contents, class Type>
void finish_entry(engine::game_object& in_root, Type in_type) {
  ns_scene_ingame::build_bright(in_root);
  // The state found is put back rather than simply switching on, so a root that came in inactive
  // stays inactive.
  const bool was_active = in_root.active_self();
  in_root.set_active(false);
  in_root.add_component<Contents>()->set_type(in_type);
  in_root.set_active(was_active);
}

void build_hero_entry(engine::game_object& in_root, pick_hero::TYPE in_type) {
  using namespace pick_hero;
  // Here the free kinds are listed, so a new hero kind counts as paid until it is added. The card
  // and equipment builders list the paid kinds instead, and there a new kind counts as free.
  entry_frame(in_root, in_type == SELECT_FREE || in_type == SELECT_NOT_HAVE_FREE || in_type == NORMAL_FREE);
  // The figure is centred on its place's top left corner: the place is that
  // point, midway across the entry and between its top buttons and the pick
  // button, so the figure's tap area stays inside the entry.
  ns_ui::add_pinned(in_root, "obj_unit", at::TOP_LEFT, {ENTRY_SIZE.x / 2.0f, -195.0f}, {0.0f, 0.0f});
  // The odds button takes the corner opposite the info button; the card and equipment entries have
  // none of their own.
  button_at(in_root, "btn_prob", at::TOP_LEFT, {4.0f, -4.0f}, SMALL_BUTTON, "%");
  finish_entry<contents>(in_root, in_type);
}

// The title of a card entry: the pick it offers.
std::string_view card_title_key(pick_card::TYPE in_type) {
  using namespace pick_card;
  // The default serves the single paid pick and also each free kind without a case of its own,
  // which then carries the plain pick's title.
  switch (in_type) {
    case SELECT_FREE: return "CARD_PICK_SELECT";
    case SELECT_NOT_HAVE_FREE: return "CARD_PICK_SELECT_NOT_HAVE";
    case NORMAL_10: return "CARD_PICK_NORMAL_10";
    default: return "CARD_PICK_NORMAL";
  }
}

// The pick's title at the top, a card's back under it and what the card dealt is like.
void build_card_entry(engine::game_object& in_root, pick_card::TYPE in_type) {
  using namespace pick_card;
  constexpr vec2 CARD_BACK{110.0f, 150.0f};
  // The parts are stacked by their offsets from the top: title 46 to 76, card back 90 to 240,
  // description 250 to 340. The pick button starts at 410 - 10 - 44 = 356, so a taller description
  // has only 16 to grow.
  entry_frame(in_root, in_type != NORMAL && in_type != NORMAL_10);
  ns_ui::pin_in_parent(*ns_popup::build_keyed_text(in_root, "txt_title", card_title_key(in_type)), at::TOP,
                       {0.0f, -46.0f}, {210.0f, 30.0f});
  engine::game_object* back = ns_ui::add_pinned(in_root, "img_pic", at::TOP, {0.0f, -90.0f}, CARD_BACK);
  ns_ui::make_common_picture(*back->add_component<engine::image>(), ns_atlas::sprite_name_common::CARD_BACK_NORMAL);
  engine::game_object* desc = ns_popup::build_keyed_text(in_root, "txt_desc", "CARD_PICK_SELECT_HELP");
  ns_ui::pin_in_parent(*desc, at::TOP, {0.0f, -250.0f}, {210.0f, 90.0f});
  // The result of find_child is used without a check, so these names must match the children made
  // just above.
  for (const char* name : {"txt_title", "img_pic", "txt_desc"}) ns_ui::make_decoration(*in_root.find_child(name));
  finish_entry<contents>(in_root, in_type);
}

void build_pic(engine::game_object& in_parent, const char* in_name) {
  // Both pictures of an entry are pinned to the same middle point and overlap exactly; each has
  // its own alpha tween.
  engine::game_object* pic = ns_ui::add_pinned(in_parent, in_name, at::MIDDLE, {0.0f, 0.0f}, PIC_SIZE);
  ns_pic::build_pic_equipment(*pic, pic->add_component<engine::image>());
  pic->add_component<tween_alpha_ui_image>();
}

void build_equipment_entry(engine::game_object& in_root, pick_equipment::TYPE in_type) {
  using namespace pick_equipment;
  entry_frame(in_root, in_type != NORMAL && in_type != NORMAL_10);
  // Title and description get no text key here, because one kind serves several equipment types:
  // the paid entries appear for all equipment and again for each type.
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_title"), at::TOP, {0.0f, -46.0f}, {210.0f, 30.0f});
  engine::game_object* show = ns_ui::add_pinned(in_root, "pic_ani", at::TOP, {0.0f, -90.0f}, {150.0f, 150.0f});
  build_pic(*show, "pic1");
  build_pic(*show, "pic2");
  // Added after both pictures, so they exist by the time the animation component does.
  show->add_component<pic_ani>();
  engine::game_object* desc = ns_popup::build_text(in_root, "txt_desc");
  ns_ui::pin_in_parent(*desc, at::TOP, {0.0f, -250.0f}, {210.0f, 90.0f});
  // A long kind's name shrinks its line to stay inside the entry.
  desc->get_component<engine::text>()->set_best_fit(true);
  finish_entry<contents>(in_root, in_type);
}

// One builder serves the rows of all three lists. A row is 10 wider than its entry, 240 against
// 230, which leaves a gap between neighbours; the entry itself is not made here.
void build_row(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta({ENTRY_SIZE.x + 10.0f, ENTRY_SIZE.y});
  in_root.add_component<entry_item>();
}

template <class Tab>
void build_tab(engine::game_object& in_bar, const char* in_name, int in_at) {
  // Tabs are placed 168 apart, at 0, 168 and 336. The last one ends at 496, which is the width
  // build_pick_shop gives the bar (3 * 160 + 16), so a fourth tab needs a wider bar.
  engine::game_object* obj =
      button_at(in_bar, in_name, at::TOP_LEFT, {static_cast<float>(in_at) * (TAB_SIZE.x + 8.0f), 0.0f}, TAB_SIZE);
  engine::game_object* dot = ns_ui::add_pinned(*obj, "alarm", at::TOP_RIGHT, {0.0f, 0.0f}, {24.0f, 24.0f});
  dot->add_component<engine::image>()->set_color({0.9f, 0.2f, 0.2f, 1.0f});
  auto* alarm = dot->add_component<alarm_count>();
  alarm->set_txt_count(ns_popup::build_text(*dot, "txt")->get_component<engine::text>());
  ns_ui::stretch_over_parent(*dot->find_child("txt"));
  auto* tab = obj->add_component<Tab>();
  // The badge, with its text already set, is handed over before the first refresh so that the
  // refresh has something to show the count on.
  tab->set_alarm(alarm);
  tab->refresh();
}

// The three panels differ only in their list class, odds button class and row template; the layout
// is shared.
template <class List, class Prob>
void fill_part(engine::game_object& io_part, std::string_view in_row) {
  engine::game_object* list = ns_ui::add_pinned(io_part, "list", at::BOTTOM, {0.0f, 0.0f}, LIST_SIZE);
  auto* entries = list->add_component<List>();
  entries->templates = {std::string(in_row)};
  button_at(io_part, "btn_prob", at::TOP_RIGHT, {0.0f, 0.0f}, {120.0f, 40.0f}, "%")->add_component<Prob>();
  // Comes last, when the panel's list and odds button are in place.
  io_part.add_component<entry_part>();
}

void build_hero_part(engine::game_object& io_part) {
  fill_part<pick_hero::list, pick_hero::hero_prob_btn>(io_part, pick_hero::list::ITEM_TEMPLATE);
}
void build_card_part(engine::game_object& io_part) {
  fill_part<pick_card::list, pick_card::card_prob_btn>(io_part, pick_card::list::ITEM_TEMPLATE);
}
void build_equipment_part(engine::game_object& io_part) {
  fill_part<pick_equipment::list, pick_equipment::equipment_prob_btn>(io_part, pick_equipment::list::ITEM_TEMPLATE);
}

void build_pick_shop(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  // The panel is a child made by build_popup_root, and the pointer is used unchecked, so that call
  // has to come first.
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), at::MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  engine::game_object* contents = ns_ui::add_pinned(in_root, "contents", at::MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  engine::game_object* bar = ns_ui::add_pinned(*contents, "tab", at::TOP_LEFT, {12.0f, -12.0f}, {3.0f * TAB_SIZE.x + 16.0f, 44.0f});
  build_tab<tab_hero>(*bar, "item_hero", 0);
  build_tab<tab_card>(*bar, "item_card", 1);
  build_tab<tab_equipment>(*bar, "item_equipment", 2);
  // The panels share one spot and differ by name. These names are part of the paths used to reach
  // them, such as "contents/hero/list".
  for (auto [name, fill] : {std::pair{"hero", &build_hero_part}, std::pair{"card", &build_card_part},
                             std::pair{"equipment", &build_equipment_part}})
    fill(*ns_ui::add_pinned(*contents, name, at::BOTTOM, {0.0f, 10.0f}, PART_SIZE));
  // Measured from the middle: the centre lies at 460, 250, so the button spans 430 to 490 and 230
  // to 270, just inside the corner at 500, 280. It hangs on the root, not on "contents".
  button_at(in_root, "btn_close", at::MIDDLE, {CONTENTS_SIZE.x * 0.5f - 40.0f, CONTENTS_SIZE.y * 0.5f - 30.0f},
            {60.0f, 40.0f}, "X");
  // The popup's own component is added when its tabs and panels already exist.
  in_root.add_component<pick_shop>();
}

template <class Type, class Builder>
int register_entries(Type in_end, std::string (*in_prefab_of)(int32_t), Builder in_build) {
  int made = 0;
  // Walks the kinds from 0 up to in_end, so the enum has to stay without gaps and keep its END
  // value last.
  for (int32_t kind = 0; kind < in_end; ++kind) {
    const std::string path = in_prefab_of(kind);
    // A kind without a path is skipped, and so is a path already taken. Registering again
    // therefore adds no entries, and if two kinds shared a path the first would keep it.
    if (path.empty() || engine::has_template(path)) continue;
    // The builder runs later, when the template is used, so kind and in_build are captured by
    // value; a reference to the loop variable would be dead by then.
    made += engine::register_template(
        path, [in_build, kind](engine::game_object& in_root) { in_build(in_root, static_cast<Type>(kind)); });
  }
  return made;
}

}  // namespace

// A value that is no tab kind leaves io_part as it was.
void build_pick_part(engine::game_object& io_part, pick_shop::type in_type) {
  if (in_type == pick_shop::HERO) build_hero_part(io_part);
  if (in_type == pick_shop::CARD) build_card_part(io_part);
  if (in_type == pick_shop::EQUIPMENT) build_equipment_part(io_part);
}

// Returns the sum of what the registrations report. Rows and entries that are already there add
// nothing to it.
int register_pick_shop_templates() {
  static constexpr ns_popup::popup_builder_row BUILDERS[] = {
      {ns_popup::popup_enum::index::PICK_SHOP, build_pick_shop}};
  int made = ns_popup::register_popup_builders(BUILDERS);
  for (std::string_view row : {pick_hero::list::ITEM_TEMPLATE, pick_card::list::ITEM_TEMPLATE,
                               pick_equipment::list::ITEM_TEMPLATE})
    if (!engine::has_template(row)) made += engine::register_template(row, build_row);
  made += register_entries(pick_hero::END, &pick_hero::prefab_of, build_hero_entry);
  made += register_entries(pick_card::END, &pick_card::prefab_of, build_card_entry);
  made += register_entries(pick_equipment::END, &pick_equipment::prefab_of, build_equipment_entry);
  return made;
}

}  // namespace ns_pick_shop
