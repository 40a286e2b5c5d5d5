/*
 * Fills a scrolling list with one row for each region whose stage info says it is the player's
 * own. list::make_items gathers the data, item::refresh draws a row from it, and clicks go out to
 * guild_mgr. Rows and hero pictures come from templates built in code, so register_item_templates
 * must run before party_list::set_info can make a picture. The child names given in the builders
 * are the strings that awake and init search for, so both sides must change together. A negative
 * stage index stands for no region, except in list::refresh_party, where it selects every shown
 * row.
 */
#include "guild/screens/my_region_list.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/shared_enums.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "guild/core/guild_mgr.h"
#include "guild/defence/guild_party_info_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "guild/screens/guild_select.h"
#include "guild/screens/region_mid.h"
#include "heroes/hero_info_mgr.h"
#include "ui/list_view_scroller.h"
#include "ui/part_looks.h"
#include "ui/popup_enum.h"
#include "ui/popup_links.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"
#include "world_map/map_mgr.h"

namespace ns_guild::my_region::region {
namespace {

using select_type = ns_guild::select::guild_select::type;

// The click handlers return early on this, so a press made while the game or a list view is
// scrolling does nothing.
bool is_scrolling() {
  return game_info_mgr::instance().is_scrolling() || ListView::ListViewScroller::is_scrolling();
}

// The region popup on one of its tabs, on the popup layer.
void show_select(int32_t in_stage_index, select_type in_type, int32_t in_hero_index) {
  guild_mgr::instance().show_select_popup(
      in_stage_index, ns_popup::popup_enum::to_int(ns_popup::popup_enum::layer::POPUP), in_type, in_hero_index);
}

}  // namespace

// --- defence heroes ----------------------------------------------------------------------------

void party_item::awake() {
  pic_ = ns_popup::find_widget<ns_pic::pic_hero>(owner(), "pic", TAG);
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
}

// Both indices are stored before the portrait is looked up, so a picture without a portrait
// returns false but still opens its region on a click. A negative stage index changes nothing.
bool party_item::set_info(int32_t in_stage_index, int32_t in_hero_index) {
  if (in_stage_index < 0) return false;
  stage_index_ = in_stage_index;
  hero_index_ = in_hero_index;
  ns_pic::pic_hero* portrait = pic_.get();
  if (!portrait) return false;
  const auto hero = static_cast<ns_unit::hero::hero_enum::index>(in_hero_index);
  // A level below zero is raised to 0: -1 is passed on as 0, while 35 stays 35.
  const int32_t lv = std::max(0, ns_unit::hero::hero_info_mgr_my::instance().get_level(hero));
  return portrait->set_info(static_cast<ns_pic::hero_index>(in_hero_index), lv, ns_team::team_enum::MY_TEAM);
}

void party_item::onClick() {
  if (stage_index_ < 0 || is_scrolling()) return;
  show_select(stage_index_, select_type::PARTY, hero_index_);
}

// Destroys the whole picture objects, not just their party_item components, and passes over
// references whose target is already gone.
void party_list::clear() {
  for (engine::ref<party_item>& made : items_)
    if (party_item* it = made.get()) engine::destroy(it->owner());
  // The emptied vector also restarts the placing, since set_info uses its size as the next
  // picture's index.
  items_.clear();
}

// Side by side from the list's left edge in the order made: left where the
// template puts them, every picture would stand on the one spot.
void party_list::place_at(engine::game_object& io_pic, int in_index) {
  constexpr float GAP = 6.0f;
  auto* rect = io_pic.get_component<engine::rect_transform>();
  if (!rect) return;
  const engine::vec2 size = rect->size_delta();
  // With the template's width of 64 and the gap of 6, pictures 0, 1 and 2 start at x = 0, 70 and
  // 140. The size is passed on unchanged, so only the position differs from the template.
  ns_ui::pin_in_parent(io_pic, ns_ui::at::LEFT, {static_cast<float>(in_index) * (size.x + GAP), 0.0f}, size);
}

// The checks come before clear(), so a negative index or an unregistered template returns false
// and leaves the old pictures standing. A region without a party is no failure: the list is
// emptied and the result is true.
bool party_list::set_info(int32_t in_stage_index) {
  if (in_stage_index < 0 || !engine::has_template(ITEM_TEMPLATE)) return false;
  clear();
  const auto* party = ns_guild_party::guild_party_info_mgr::instance().get_item(in_stage_index, false);
  if (!party) return true;
  // Grid slots in the order they were filled; the jokers are not shown.
  for (int32_t slot : party->party_index_list()) {
    const int32_t hero = party->get_party_hero_index(slot);
    // An empty slot leaves no gap, because places are counted by pictures made and not by slots:
    // heroes 12, -1, 7 put 12 at x = 0 and 7 at x = 70.
    if (hero == -1) continue;
    engine::game_object* made = engine::instantiate(ITEM_TEMPLATE, owner());
    party_item* pic = made ? made->get_component<party_item>() : nullptr;
    if (!pic) continue;
    place_at(*made, static_cast<int>(items_.size()));
    pic->set_info(in_stage_index, hero);
    // The picture is kept whatever its set_info returned, so that clear() can find and destroy it
    // later.
    items_.emplace_back(pic);
  }
  return true;
}

// --- row ---------------------------------------------------------------------------------------

bool item::init() {
  if (!ListViewItem::init()) return false;
  txt_title_ = ns_popup::find_widget<engine::text>(owner(), "txt_title", TAG);
  txt_manage_btn_title_ = ns_popup::find_widget<engine::text>(owner(), "btn_manage/txt", TAG);
  party_list_ = ns_popup::find_widget<party_list>(owner(), "party_list", TAG);
  reward_take_ = ns_popup::find_widget<reward_take>(owner(), "btn_reward_take", TAG);
  // Buttons are told apart by the name of their object alone; one renamed in build_region_item
  // without a change here would no longer react.
  for (engine::button* btn : owner()->get_components_in_children<engine::button>(true)) {
    const std::string& name = btn->owner()->name();
    if (name == "btn_reward_take") btn->add_on_click([this] { onRewardTakeClick(); });
    if (name == "btn_manage") btn->add_on_click([this] { onManageClick(); });
    if (name == "btn_give_up") btn->add_on_click([this] { onGiveUpClick(); });
  }
  return true;
}

// Gives -1 for a row without data, which the click handlers test for, so such a row ignores its
// buttons.
int32_t item::row_stage_index() const { return data_ ? data_->stage_index() : -1; }

// Without stage info it returns false before any text is touched. The results of the two partial
// refreshes are dropped, so a hidden reward button or a missing party list does not make the row
// fail.
bool item::refresh() {
  if (!data_ || !data_->info()) return false;
  const std::string name = map::map_mgr::instance().str_stage_name(row_stage_index());
  const lang_mgr& lang = lang_mgr::instance();
  if (engine::text* txt = txt_title_.get())
    txt->set_text(ns_goods::filled_text(lang.get_text("GUILD_MY_REGION_ING"), util_mgr::instance().str_apostrophe(name)));
  if (engine::text* txt = txt_manage_btn_title_.get()) txt->set_text(name + "\n" + lang.get_text("GUILD_STAGE_MANAGE"));
  refresh_party();
  refresh_stage_reward();
  return true;
}

// Rebuilds the pictures from scratch, as party_list::set_info clears the old ones first.
bool item::refresh_party() {
  party_list* party = party_list_.get();
  return party && party->set_info(row_stage_index());
}

bool item::refresh_stage_reward() {
  reward_take* reward = reward_take_.get();
  if (!reward || !data_) return false;
  const bool shown = reward->set_info(data_->info());
  // The button is switched on as well as off, because a row that hid it for one region may later
  // be given another region that has to show it.
  reward->owner()->set_active(shown);
  return shown;
}

void item::onRewardTakeClick() {
  if (row_stage_index() < 0 || is_scrolling()) return;
  ns_popup::links::play_click_sound();
  // The handler itself redraws nothing; the button's visibility follows when refresh_stage_reward
  // runs.
  guild_mgr::instance().take_stage_reward(row_stage_index());
}

void item::onManageClick() {
  if (row_stage_index() < 0 || is_scrolling()) return;
  ns_popup::links::play_click_sound();
  // No hero is picked from this button, hence the -1; a click on a hero picture passes that hero's
  // index and the PARTY tab instead.
  show_select(row_stage_index(), select_type::STAGE, -1);
}

void item::onGiveUpClick() {
  if (row_stage_index() < 0 || is_scrolling()) return;
  ns_popup::links::play_click_sound();
  guild_mgr::instance().show_give_up_confirm(row_stage_index());
}

// --- list --------------------------------------------------------------------------------------

bool list::make_items() {
  // The first build comes before the list's own start.
  Init();
  // If the setup did not succeed, nothing has been recycled yet and the rows stay as they were.
  if (!did_init()) return false;
  RecycleAll();
  guild_stage_info_mgr& owners = guild_stage_info_mgr::instance();
  for (int32_t stage : owners.index_list()) {
    guild_stage_info_ptr info = owners.get_item(stage, false);
    // Regions of other owners and missing entries are left out, and rows follow the order of
    // index_list. The row data takes the pointer over, so info must not be used after this line.
    if (info && info->is_my_region()) AddDataItem(std::make_shared<item_data>(std::move(info)));
  }
  ViewUpdate(true);
  return true;
}

// Leaves out null rows and rows without data, so callers may use data() on each result without a
// check.
std::vector<item*> list::shown_items() {
  std::vector<item*> shown;
  for (int k = 0; k < item_count(); ++k)
    if (item* row = item_at(k); row && row->data()) shown.push_back(row);
  return shown;
}

void list::refresh_stage_reward() {
  for (item* row : shown_items()) row->refresh_stage_reward();
}

void list::refresh_party(int32_t in_stage_index) {
  if (in_stage_index < 0) {
    for (item* row : shown_items()) row->refresh_party();
    return;
  }
  // A region with no shown row is passed over; its pictures are read anew whenever a row is
  // refreshed for it.
  if (item* row = get_item_using_stage_index(in_stage_index)) row->refresh_party();
}

item* list::get_item_using_stage_index(int32_t in_stage_index) {
  // This check is needed for more than speed: item_data reports -1 when its info is null, so a
  // search for -1 could otherwise match such a row.
  if (in_stage_index < 0) return nullptr;
  for (item* row : shown_items())
    if (row->data()->stage_index() == in_stage_index) return row;
  return nullptr;
}

// --- templates ---------------------------------------------------------------------------------

namespace {

// The height of a row's band of defence heroes, below its title.
constexpr float PARTY_BAND = 64.0f;

// A picture as tall as the row's hero band, so that it stays under the title.
void build_party_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta({PARTY_BAND, PARTY_BAND});
  ns_ui::make_cell(*in_root.add_component<engine::image>())->set_raycast_target(true);
  auto* btn = in_root.add_component<engine::button>();
  engine::game_object* pic_obj = ns_ui::add_part(in_root, "pic");
  pic_obj->get_component<engine::rect_transform>()->set_size_delta({PARTY_BAND - 4.0f, PARTY_BAND - 4.0f});
  // The portrait fills its picture, inside the row's band.
  engine::game_object* portrait_obj = ns_ui::add_part(*pic_obj, "img_pic");
  ns_ui::stretch_over_parent(*portrait_obj);
  auto* portrait = portrait_obj->add_component<engine::image>();
  auto* pic = pic_obj->add_component<ns_pic::pic_hero>();
  pic->set_img_pic(portrait);
  pic->set_btn(btn, true);
  // Its awake looks for the "pic" child and the button, so it is added after both exist.
  in_root.add_component<party_item>();
}

void build_region_item(engine::game_object& in_root) {
  using namespace ns_ui::at;
  in_root.add_component<engine::rect_transform>()->set_size_delta({1000.0f, 110.0f});
  ns_ui::make_cell(*in_root.add_component<engine::image>());
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_title"), TOP_LEFT, {10.0f, -6.0f}, {500.0f, 30.0f});
  engine::game_object* party = ns_ui::add_part(in_root, "party_list");
  // The title covers 6 to 36 from the top and this band 6 to 70 from the bottom, which leaves 4 of
  // the row's 110 between them. A taller PARTY_BAND needs a taller row too.
  ns_ui::pin_in_parent(*party, BOTTOM_LEFT, {10.0f, 6.0f}, {600.0f, PARTY_BAND});
  party->add_component<party_list>();
  engine::game_object* reward = ns_popup::build_picture_button(in_root, "btn_reward_take");
  ns_ui::pin_in_parent(*reward, {1.0f, 0.5f}, {-400.0f, 0.0f}, {160.0f, 60.0f});
  reward_take::add_to(*reward);
  ns_ui::pin_in_parent(*ns_popup::build_button(in_root, "btn_manage"), {1.0f, 0.5f}, {-200.0f, 0.0f}, {180.0f, 80.0f});
  ns_ui::pin_in_parent(*ns_popup::build_button(in_root, "btn_give_up"), {1.0f, 0.5f}, {-10.0f, 0.0f}, {160.0f, 60.0f});
  // Added last, since item::init searches the children made above.
  in_root.add_component<item>();
}

}  // namespace

int register_item_templates() {
  return engine::register_template(party_list::ITEM_TEMPLATE, build_party_item) +
         engine::register_template(list::ITEM_TEMPLATE, build_region_item);
}

}  // namespace ns_guild::my_region::region
