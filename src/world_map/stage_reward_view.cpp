/*
 * Shows the reward entries as a list of pictures with a text line below each. A refresh of the
 * part reads scene and stage from its arguments and has the list rebuild its items; each item then
 * draws its own record in refresh. Items are recycled, so whatever depends on the record is read
 * when it is drawn, not kept from an earlier one. The item template must be registered under the
 * list's template name.
 */
#include "world_map/stage_reward_view.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/reward_pic.h"
#include "goods/text_fill.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"

namespace map::stage_select::stage::part_reward {
namespace {

std::string reward_name(const ns_reward::reward_data& in_reward) {
  // With no name link set the name is empty, and str_name_and_lv then shows the level line alone.
  const auto& name = ns_goods::goods_mgr::instance().links().str_reward_name;
  return name ? name(in_reward.type(), in_reward.index()) : std::string();
}

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

constexpr engine::vec2 ITEM_SIZE{120.0f, 160.0f};

}  // namespace

// The picture is cleared before the base item is disposed, as its completion callback captures
// this item.
void item::dispose() {
  pic_.clear();
  ListViewItem::dispose();
}

bool item::init() {
  if (!ListViewItem::init()) return false;
  txt_show_ = ns_popup::find_widget<engine::text>(owner(), "txt_show", TAG);
  return true;
}

// This check also covers set_reward, which reads data_ without testing it. The result tells only
// whether the text was set; that of set_pic is ignored.
bool item::refresh() {
  if (!data_ || !data_->stage_reward_data) return false;
  set_pic(data_->stage_reward_data->reward_data());
  return set_reward();
}

bool item::set_pic(const ns_reward::reward_data_ptr& in_reward) {
  // The completion reads the record it finds then: a recycled item shows its new record's colours.
  return pic_.show(this, std::string(PIC_ANCHOR), in_reward, true, true, [this](ns_reward::pic_reward_abstract& in_pic) {
    if (data_ && data_->is_normal_material())
      in_pic.set_material_default();
    else
      in_pic.set_material_gray();
  });
}

std::string item::str_name_and_lv(const std::string& in_name, const std::string& in_lv) {
  if (in_name.empty()) return in_lv;
  // The level first, so a name holding "{1}" is not filled in again.
  std::string out = "{0}\n({1})";
  ns_goods::fill_text(out, "{1}", in_lv);
  ns_goods::fill_text(out, "{0}", in_name);
  return out;
}

// A dungeon entry shows its level only above 1, so level 1 is the bare name and level 3 adds a
// line for 3. GAME entries add the taken or level line; dark eye entries show the name alone.
bool item::set_reward() {
  const ns_reward::reward_data_ptr& reward = data_->stage_reward_data->reward_data();
  if (!reward) return false;
  const std::string name = reward_name(*reward);
  std::string text = name;
  if (data_->is_dungeon()) {
    const int32_t lv = data_->stage_reward_data->stage_lv();
    if (lv > 1)
      text = str_name_and_lv(name, ns_goods::filled_text(text_of("STAGE_REWARD_APPEAR_LV"), std::to_string(lv)));
  } else if (data_->scene_index == ns_scene::scene_enum::GAME) {
    text = str_name_and_lv(name, data_->str_show_lv());
  }
  return ns_popup::set_text_if(txt_show_.get(), text);
}

// Without a scene manager only the GAME scene can be filled. An unknown scene returns false before
// anything is recycled, so the items already shown stay.
bool list::remake_items(int32_t in_scene_index, int32_t in_stage_index) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  std::vector<item_data> items;
  if (scenes && scenes->is_dungeon(in_scene_index))
    items = make_items_mode(in_scene_index, make_reward_list_dungeon(in_scene_index));
  else if (scenes && scenes->is_dark_eye(in_scene_index))
    items = make_items_mode(in_scene_index, make_reward_list_dark_eye(in_scene_index));
  else if (in_scene_index == ns_scene::scene_enum::GAME)
    items = make_items_game(in_stage_index);
  else
    return false;
  // A tab shown in the frame the popup was made comes before the list's start.
  if (!did_init()) Init();
  RecycleAll();
  for (item_data& data : items) AddDataItem(std::make_shared<item_data>(std::move(data)));
  ViewUpdate(true);
  return true;
}

// True means that the arguments were readable; a missing list or a scene that the list turns down
// does not change it.
bool part_reward::refresh(const logic::enums::obj_list& in_obj_list) {
  const auto params = read_scene_stage(in_obj_list);
  if (!params) return false;
  if (list* view = list_.get()) view->remake_items(params->scene_index, params->stage_index);
  return true;
}

int register_item_template() {
  // The picture above, the name and level line below it: the text must not
  // stand over the picture, which takes the taps that open the overview.
  return engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta(ITEM_SIZE);
    ns_ui::add_pinned(in_root, item::PIC_ANCHOR, ns_ui::at::TOP, {0.0f, 0.0f}, {ITEM_SIZE.x, ITEM_SIZE.x});
    engine::game_object* show = ns_popup::build_text(in_root, "txt_show");
    // The picture takes a 120 by 120 square at the top, which leaves 160 - 120 = 40 for the text.
    ns_ui::pin_in_parent(*show, ns_ui::at::BOTTOM, {0.0f, 0.0f}, {ITEM_SIZE.x, ITEM_SIZE.y - ITEM_SIZE.x});
    ns_ui::make_decoration(*show);
    // Added last, when the txt_show child that item::init looks up already exists.
    in_root.add_component<item>();
  });
}

}  // namespace map::stage_select::stage::part_reward
