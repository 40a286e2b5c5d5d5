/*
 * Shows the enemies of a scene and stage as a list of portraits. enemy::refresh reads scene and
 * stage from the parameters, list::remake_items picks the matching builder and adds one data item
 * per enemy, and each item draws its monster and opens the monster's overview when tapped.
 * register_item_template supplies the template for those items, and the names of its parts must
 * match what the items look up.
 */
#include "world_map/enemy_list_view.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "ui/list_view_scroller.h"
#include "ui/part_looks.h"
#include "ui/popup_links.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"
#include "units/monster_mgr.h"

namespace map::stage_select::stage::enemy {

bool item::init() {
  // Leaves before the button is hooked when the base init returns false; a second hook would run
  // onClick twice for one tap.
  if (!ListViewItem::init()) return false;
  pic_ = ns_popup::find_widget<ns_pic::pic_monster>(owner(), "pic", TAG);
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
  return true;
}

bool item::refresh() {
  // Without data, an entry or a level of at least 1, the picture is left as it was and the result
  // is false.
  if (!data_ || !data_->entry || data_->lv <= 0) return false;
  return set_pic(*data_->entry, data_->lv);
}

bool item::set_pic(const stage_unit_data& in_entry, int32_t in_lv) {
  ns_pic::pic_monster* pic = pic_.get();
  return pic && pic->set_info(in_entry.data_.index_, in_lv);
}

void item::onClick() {
  if (!data_ || !data_->entry) return;
  // A tap during a scroll is ignored, so dragging the list doesn't open an overview. The check
  // precedes the sound, which therefore stays silent too.
  if (game_info_mgr::instance().is_scrolling() || ListView::ListViewScroller::is_scrolling()) return;
  ns_popup::links::play_click_sound();
  ns_unit::monster::monster_mgr::instance().show_overview(data_->entry->data_.index_, data_->lv);
}

bool list::remake_items(int32_t in_scene_index, int32_t in_stage_index) {
  // A tab shown in the frame the popup was made comes before the list's start.
  if (!did_init()) Init();
  // The old items go before the new ones are known, so when the builder returns none the list is
  // left empty and not showing the previous stage.
  RecycleAll();
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Dungeon is asked first, then dark eye. Any other scene, or no scene manager at all, falls to
  // make_items_game, which itself returns none for scenes it doesn't handle.
  const auto items = scenes && scenes->is_dungeon(in_scene_index)    ? make_items_dungeon(in_scene_index)
                     : scenes && scenes->is_dark_eye(in_scene_index) ? make_items_dark_eye(in_scene_index)
                                                                     : make_items_game(in_scene_index, in_stage_index);
  if (!items) return false;
  // Each item gets its own copy of the data, while the entry inside remains shared through its
  // pointer.
  for (const item_data& data : *items) AddDataItem(std::make_shared<item_data>(data));
  ViewUpdate(true);
  return true;
}

bool enemy::refresh(const logic::enums::obj_list& in_obj_list) {
  list* view = list_.get();
  if (!view || did_refresh()) return false;
  const auto params = read_scene_stage(in_obj_list);
  // Unreadable parameters return before begin_refresh, so this attempt doesn't start a refresh.
  if (!params) return false;
  // The result is not consulted: a stage without enemies still goes on to begin_refresh and
  // returns true, with an empty list.
  view->remake_items(params->scene_index, params->stage_index);
  begin_refresh();
  return true;
}

int register_item_template() {
  // The portrait fills the item, the level at its top and the name along its foot.
  return engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    constexpr engine::vec2 ITEM_SIZE{120.0f, 140.0f};
    // The text lines are 8 narrower than the item, 112 of 120, which leaves 4 on each side when
    // centred.
    constexpr engine::vec2 LINE{ITEM_SIZE.x - 8.0f, 22.0f};
    in_root.add_component<engine::rect_transform>()->set_size_delta(ITEM_SIZE);
    ns_ui::make_cell(*in_root.add_component<engine::image>())->set_raycast_target(true);
    in_root.add_component<engine::button>();
    // item::init finds the portrait by the name "pic", so renaming it here would leave items
    // without a picture.
    engine::game_object* pic_obj = ns_ui::add_part(in_root, "pic");
    ns_ui::stretch_over_parent(*pic_obj);
    engine::game_object* portrait_obj = ns_ui::add_part(*pic_obj, "img_pic");
    ns_ui::stretch_over_parent(*portrait_obj);
    auto* portrait = portrait_obj->add_component<engine::image>();
    engine::game_object* lv_obj = ns_popup::build_text(*pic_obj, "txt_lv");
    ns_ui::pin_in_parent(*lv_obj, ns_ui::at::TOP, {0.0f, -4.0f}, LINE);
    engine::game_object* name_obj = ns_popup::build_text(*pic_obj, "txt_name");
    ns_ui::pin_in_parent(*name_obj, ns_ui::at::BOTTOM, {0.0f, 4.0f}, LINE);
    ns_ui::make_decoration(*pic_obj);
    engine::text* lv = lv_obj->get_component<engine::text>();
    engine::text* name = name_obj->get_component<engine::text>();
    auto* pic = pic_obj->add_component<ns_pic::pic_monster>();
    pic->set_img_pic(portrait);
    pic->set_txt_lv(lv, true);
    pic->set_txt_name(name, true);
    // Added last, when the button and "pic" that its init looks for are already there.
    in_root.add_component<item>();
  });
}

}  // namespace map::stage_select::stage::enemy
