/*
 * Fills the two shop tabs with offers and leads a purchase through its questions. shop::init asks
 * its list for one soldier type, the list filters the kinds, and each item draws one of them. A
 * tap on the buy button runs through onBuyClick, onBuy and onBuyInternal to buy_offer::buy, with
 * up to two confirmations on the way. The finished purchase comes back as event_buy_complete, on
 * which the list rebuilds itself, so the item changes nothing on its own after buying.
 */
#include "hero_screens/soldier/soldier_manage_shop.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_manage/unit_model.h"
#include "hero_screens/screen_nodes.h"
#include "hero_screens/soldier/soldier_buy_offer.h"
#include "heroes/soldier_data.h"
#include "heroes/soldier_enum.h"
#include "heroes/soldier_mgr.h"
#include "ui/part_looks.h"
#include "ui/popup_widgets.h"
#include "ui/tutorial_mgr.h"
#include "ui/ui_place.h"
#include "units/unit_mgr.h"
#include "ui/popup_templates.h"

namespace ns_soldier_ui::manage::manage_shop {

namespace {

using ns_tutorial::tutorial_enum;
using ns_unit::soldier::soldier_enum;
using ns_unit::soldier::soldier_mgr;
// make_items tries the kind numbers 0 to 48; a kind numbered 49 or above would not be offered
// unless this grows.
constexpr int32_t KIND_COUNT = 49;
constexpr float MODEL_SCALE = 1.5f;
constexpr float TUTORIAL_NEXT_DELAY = 0.01f;

bool is_soldier_buy_playing() { return ns_tutorial::tutorial_mgr::instance().is_playing({tutorial_enum::SOLDIER_BUY}); }
bool is_scrolling() { return game_info_mgr::instance().is_scrolling(); }

}  // namespace

// --- an offer -------------------------------------------------------------------------------

bool item::init() {
  if (!ListView::ListViewItem<item_data>::init()) return false;
  txt_name_ = ns_popup::find_widget<engine::text>(owner(), "txt_name", TAG);
  txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", TAG);
  btn_buy_ = ns_popup::find_widget<btn_type3>(owner(), "btn_buy", TAG);
  // The figure stands in its box by its feet.
  unit_obj_transform_ = ns_hero_ui::manage::feet_of(owner()->find_child("unit_obj_transform"));
  util_mgr::instance().check_null(TAG, unit_obj_transform_.get(), "unit_obj_transform");
  // The click handlers hold a ref instead of a bare this and test it at each click, so a click
  // does nothing once the ref is empty.
  const engine::ref<item> self(this);
  if (auto* btn = btn_buy_ ? btn_buy_->owner()->get_component<engine::button>() : nullptr)
    btn->add_on_click([self] {
      if (self) self->onBuyClick();
    });
  if (auto* btn = ns_popup::find_widget<engine::button>(owner(), "btn_info", TAG))
    btn->add_on_click([self] {
      if (self) self->onInfoClick();
    });
  return true;
}

bool item::refresh() {
  const auto row = data() ? soldier_mgr::instance().get_data(data()->soldier_index()) : nullptr;
  if (!row) return false;
  ns_popup::set_text_if(txt_name_.get(), soldier_mgr::instance().str_name(data()->soldier_index()));
  if (txt_desc_ && (row->type() == soldier_enum::NORMAL || row->type() == soldier_enum::SPECIAL))
    txt_desc_->set_text(buy_offer::str_desc(*row));
  set_unit(data()->soldier_index());
  // The result is the price button's: a cell without that button reports false even though its
  // name and model are already set.
  return btn_buy_ && btn_buy_->set_info(row->buy_goods_type(), row->buy_cost());
}

void item::set_unit(int32_t in_soldier_index) {
  // A cell holds one model at a time. refresh can run again on the same cell, so the old model is
  // disposed before unit_ is replaced.
  ns_hero_ui::manage::dispose_model(unit_.get());
  unit_ = ns_unit::unit_mgr::instance().make_unit_ui(
      ns_unit::unit_enum::SOLDIER, in_soldier_index, unit_obj_transform_.get(), {0.0f, 0.0f},
      {MODEL_SCALE, MODEL_SCALE, MODEL_SCALE}, logic::enums::ANCHOR_PRESET::LEFT_TOP, true);
}

void item::dispose() {
  ns_hero_ui::manage::dispose_model(unit_.get());
  // Cleared so that a later set_unit or dispose does not dispose the same model again.
  unit_ = nullptr;
  ListView::ListViewItem<item_data>::dispose();
}

void item::onInfoClick() {
  // A touch that is scrolling the list is not taken as a tap on the button; onBuyClick keeps the
  // same rule.
  if (!data() || is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  soldier_mgr::instance().show_overview(data()->soldier_index(), 1, ns_team::team_enum::NONE, true);
}

void item::onBuyClick() {
  if (!data() || is_scrolling() || !soldier_mgr::instance().get_data(data()->soldier_index())) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The first confirmation is skipped for INFANTRY while the soldier-buy tutorial plays. The
  // tutorial moves on only after onBuy has run; any other kind still asks, even during the
  // tutorial.
  if (data()->soldier_index() == soldier_enum::INFANTRY && is_soldier_buy_playing()) {
    onBuy(nullptr);
    ns_tutorial::tutorial_mgr::instance().next_step(TUTORIAL_NEXT_DELAY);
    return;
  }
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &item::onBuy);
  buy_offer::show_buy_confirm(data()->soldier_index(), ok);
}

// The second stage, reached directly in the tutorial or from the first confirmation. The row is
// looked up again because the confirmation answers later than the tap. With a hero for the kind's
// position the purchase goes on at once; without one the player is asked again. The argument is
// unused, which is why callers here may pass nullptr.
void item::onBuy(const logic::enums::obj_list&) {
  const auto row = data() ? soldier_mgr::instance().get_data(data()->soldier_index()) : nullptr;
  if (!row) return;
  if (buy_offer::is_exist_hero(row->pos_type())) {
    onBuyInternal(nullptr);
    return;
  }
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &item::onBuyInternal);
  buy_offer::show_hero_none_confirm(row->pos_type(), ok);
}

void item::onBuyInternal(const logic::enums::obj_list&) {
  if (data()) buy_offer::buy(data()->soldier_index());
}

// --- the offers -----------------------------------------------------------------------------

bool list::add_event() {
  if (!ListViewControllerUI_H::add_event()) return false;
  // Both subscriptions are kept in subscriptions_, so remove_event drops them together.
  subscriptions_.push_back(soldier_mgr::instance().event_buy_complete.connect(this, &list::onBuyComplete));
  subscriptions_.push_back(
      ns_tutorial::tutorial_mgr::instance().event_state_change.connect(this, &list::onTutoStateChange));
  return true;
}

bool list::remove_event() {
  if (!ListViewControllerUI_H::remove_event()) return false;
  subscriptions_.clear();
  return true;
}

bool list::make_items(int32_t in_soldier_type) {
  // shop::init may call this before the list has woken, so the list view is initialized on demand.
  if (!did_init()) Init();
  if (!did_init()) return false;
  soldier_type_ = in_soldier_type;
  RecycleAll();
  // INFANTRY is added ahead of the loop to take the first place. The loop meets it again at its
  // own number, where make_item refuses it as already listed, so it appears once.
  if (in_soldier_type == soldier_enum::NORMAL && is_soldier_buy_playing())
    make_item(soldier_enum::INFANTRY, in_soldier_type);
  for (int32_t kind = 0; kind < KIND_COUNT; ++kind) make_item(kind, in_soldier_type);
  ViewUpdate(true);
  return true;
}

// Adds a kind only if it is not NONE, not listed yet, has a row of the wanted type and may be
// bought now. False means it was skipped, which make_items treats as normal.
bool list::make_item(int32_t in_soldier_index, int32_t in_soldier_type) {
  if (in_soldier_index == soldier_enum::NONE || get_item_data(in_soldier_index)) return false;
  const auto row = soldier_mgr::instance().get_data(in_soldier_index);
  if (!row || row->type() != in_soldier_type || !buy_offer::is_buy_enable(*row)) return false;
  return AddDataItem(std::make_shared<item_data>(in_soldier_index));
}

std::shared_ptr<item_data> list::get_item_data(int32_t in_soldier_index) const {
  for (int i = 0; i < data_count(); ++i)
    if (auto entry = GetDataType(i); entry && entry->soldier_index() == in_soldier_index) return entry;
  return nullptr;
}

// The whole list is built anew because a purchase can change which kinds is_buy_enable lets
// through. The bought kind's number is not needed.
void list::onBuyComplete(int32_t) { make_items(soldier_type_); }

// Both shops' lists listen, so the inactive one has to drop the event. The pointer form of
// any_cast gives null instead of throwing when the data is no int32_t. NONE then stands in, and
// since make_item never adds NONE, the search fails and the tutorial ends.
void list::onTutoStateChange(tutorial_enum::state::value in_state, const std::any& in_data) {
  if (in_state != tutorial_enum::state::FIND_SOLDIER_BUY_BTN || !is_active_and_enabled()) return;
  const int32_t* kind = std::any_cast<int32_t>(&in_data);
  tuto_find_btn(kind ? *kind : static_cast<int32_t>(soldier_enum::NONE));
}

// Needs the kind's entry, a cell showing it and that cell's button. If one is missing, or the
// tutorial refuses the step, the tutorial is ended so that it does not wait for a button nobody
// can press.
bool list::tuto_find_btn(int32_t in_soldier_index) {
  const auto entry = get_item_data(in_soldier_index);
  const item* cell = entry ? get_item_using_data(entry.get()) : nullptr;
  engine::game_object* btn = cell ? cell->btn_obj() : nullptr;
  auto& tutorial = ns_tutorial::tutorial_mgr::instance();
  if (btn && tutorial.next_step_using_obj(btn, 0.0f)) return true;
  tutorial.end(false);
  return false;
}

// --- the part -------------------------------------------------------------------------------

void shop::init() {
  list_ = ns_popup::find_widget<list>(owner(), "list", TAG);
  if (list_) list_->make_items(soldier_type_);
}

bool shop::refresh(const logic::enums::obj_list&) { return true; }

// --- the template ---------------------------------------------------------------------------

int register_shop_templates() {
  // Both shops use this one cell template, so a repeated call registers nothing and adds 0 to the
  // count.
  if (engine::has_template(list::ITEM_TEMPLATE)) return 0;
  return engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta({260.0f, 500.0f});
    ns_ui::make_cell(*in_root.add_component<engine::image>());
    ns_ui::pin_in_parent(*ns_hero_ui::text_of(in_root, "txt_name")->owner(), ns_ui::at::TOP, {0.0f, -8.0f},
                         {240.0f, 36.0f});
    ns_hero_ui::manage::add_figure_box(in_root, "unit_obj_transform", ns_ui::at::TOP, {0.0f, -50.0f}, {240.0f, 220.0f});
    ns_ui::pin_in_parent(*ns_hero_ui::text_of(in_root, "txt_desc")->owner(), ns_ui::at::TOP, {0.0f, -280.0f},
                         {240.0f, 120.0f});
    engine::game_object* info = ns_hero_ui::button_of(in_root, "btn_info");
    ns_ui::pin_in_parent(*info, ns_ui::at::TOP_RIGHT, {-8.0f, -8.0f}, {36.0f, 36.0f});
    engine::game_object* buy = ns_popup::build_picture_button(in_root, "btn_buy");
    ns_ui::pin_in_parent(*buy, ns_ui::at::BOTTOM, {0.0f, 12.0f}, {200.0f, 56.0f});
    ns_ui::make_goods_button<btn_type3>(*buy);
    // Added after the children, since item::init finds them by name.
    in_root.add_component<item>();
  });
}

void build_shop(engine::game_object& io_obj, int32_t in_soldier_type) {
  engine::game_object* offers = ns_hero_ui::node(io_obj, "list");
  ns_ui::stretch_over_parent(*offers);
  offers->add_component<list>()->templates = {std::string(list::ITEM_TEMPLATE)};
  // The type is set after the component is added but still in time, because the popup fills its
  // parts while they are inactive. On waking, shop::init would otherwise ask for type -1.
  io_obj.add_component<shop>()->set_soldier_type(in_soldier_type);
}

void build_shop_normal(engine::game_object& io_obj) { build_shop(io_obj, soldier_enum::NORMAL); }
void build_shop_special(engine::game_object& io_obj) { build_shop(io_obj, soldier_enum::SPECIAL); }

}  // namespace ns_soldier_ui::manage::manage_shop
