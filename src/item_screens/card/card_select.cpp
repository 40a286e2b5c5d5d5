/*
 * Lets the player filter held cards by type and tick some of them. Filter entries made from one
 * template report their ticks, the holder turns those into a type list and picks matching cards
 * from the player's store, and the scrolling list shows the cards it is given, keeping each tick
 * on a data item and not on the row. Ticks and taps are announced through the card manager's
 * events, so the count and the touched card's view need no link to the list rows. The item
 * template must be registered before a filter box is initialised, and the box initialised before
 * its ticks are read.
 */
#include "item_screens/card/card_select.h"

#include <string>

#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "guild/defence/guild_card_equip_info_mgr.h"
#include "item_screens/card/card_texts.h"
#include "items/card_enum.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_info.h"
#include "items/card_info_mgr.h"
#include "items/card_mgr.h"
#include "ui/list_view_scroller.h"
#include "ui/part_looks.h"
#include "ui/popup_links.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_card_ui::select {
namespace {

using ns_card::card_mgr;

// Either source alone counts as scrolling; the click handlers below ask this so that a drag over a
// card is not taken as a tap on it.
bool is_scrolling() { return game_info_mgr::instance().is_scrolling() || ListView::ListViewScroller::is_scrolling(); }

// A card is offered when it has a real inventory index, is unlocked, has a ticked type and is
// equipped neither in the player's own decks nor in the guild's. The cheap tests on the card
// itself come before the two manager lookups.
bool is_offered(const ns_card::card_info& in_card, const std::vector<int32_t>& in_types) {
  const int32_t index = in_card.inventory_index();
  if (index < 0 || in_card.is_lock()) return false;
  if (std::find(in_types.begin(), in_types.end(), static_cast<int32_t>(in_card.type())) == in_types.end()) return false;
  return !ns_card_equip::card_equip_info_mgr_my::instance().is_equipped(index) &&
         !ns_guild_card_equip::guild_card_equip_info_mgr::instance().is_equipped(index);
}

}  // namespace

// --- filter entries ---

void card_select_item::awake() {
  check_box_ = owner()->get_component<check_box>();
  if (check_box* box = check_box_.get()) {
    // The subscription is kept in a member so that the connection lasts beyond this call.
    box_subscription_ = box->event_select.connect([](bool) { card_mgr::instance().dispatch_select_changed(); });
    box->set_select(is_select_reserved_);
    // Every entry starts ticked.
    box->set_select(true);
  }
  did_init_ = true;
}

bool card_select_item::set_info(int32_t in_value, std::string_view in_label) {
  // This can be called before awake has filled check_box_, so the component is then looked up on
  // the owner directly.
  check_box* box = check_box_ ? check_box_.get() : owner()->get_component<check_box>();
  return !in_label.empty() && box && box->set_info(in_value, -1, in_label);
}

bool card_select_item::select() const { return check_box_ && check_box_->select(); }

void card_select_item::set_select(bool in_is_select) {
  if (!did_init_) {
    is_select_reserved_ = in_is_select;
    return;
  }
  if (check_box* box = check_box_.get()) box->set_select(in_is_select);
}

int32_t card_select_item::type() const { return check_box_ ? check_box_->type() : -1; }

// --- filter boxes ---

void card_select_abstract::init() {
  parent_ = owner()->find_child("contents");
  util_mgr::instance().check_null(TAG, parent_.get(), "contents");
  items_.clear();
  init_items();
}

bool card_select_abstract::init_item(int32_t in_value, std::string_view in_label) {
  engine::game_object* place = parent_.get();
  // Without the registered item template no entry can be made, and the box then stays empty.
  if (in_value < 0 || in_label.empty() || !place || !engine::has_template(ITEM_TEMPLATE)) return false;
  engine::game_object* obj = engine::instantiate(ITEM_TEMPLATE, place);
  auto* made = obj ? obj->get_component<card_select_item>() : nullptr;
  if (!made || !made->set_info(in_value, in_label)) return false;
  // The name uses the position the entry is about to take, item_0 for the first, so it is set
  // before the entry joins items_.
  obj->set_name("item_" + std::to_string(items_.size()));
  items_.emplace_back(made);
  return true;
}

bool card_select_abstract::select_all() {
  if (items_.empty()) return false;
  for (const auto& entry : items_)
    if (card_select_item* it = entry.get()) it->set_select(true);
  return true;
}

// No value means the box has no entries at all; an empty list means it has entries but none is
// ticked.
std::optional<std::vector<int32_t>> card_select_abstract::select_index_list() const {
  if (items_.empty()) return std::nullopt;
  std::vector<int32_t> out;
  for (const auto& entry : items_)
    if (const card_select_item* it = entry.get(); it && it->select()) out.push_back(it->type());
  return out;
}

void card_select_type::init() {
  set_type(group_type::TYPE);
  card_select_abstract::init();
}

void card_select_type::init_items() {
  // Walks the enum's values from SKILL to MONSTER, so a type placed between them gets an entry by
  // itself, while one placed outside gets none.
  for (int32_t type = static_cast<int32_t>(ns_card::card_enum::type::SKILL);
       type <= static_cast<int32_t>(ns_card::card_enum::type::MONSTER); ++type)
    init_item(type, card_mgr::str_type(static_cast<ns_card::card_enum::type>(type)));
}

// --- filter holder ---

void card_select_group::awake() {
  select_type_ = util_mgr::instance().find_obj<card_select_abstract>(owner(), "select_type");
}

bool card_select_group::select_all(card_select_abstract* in_box) {
  card_select_abstract* box = in_box ? in_box : select_type_.get();
  return box && box->select_all();
}

std::optional<std::vector<int32_t>> card_select_group::get_select_index_list(const card_select_abstract* in_box) const {
  // Unlike select_all, a null box does not fall back to the type box here.
  return in_box ? in_box->select_index_list() : std::nullopt;
}

std::optional<std::vector<int32_t>> card_select_group::type_list() const {
  auto ticked = get_select_index_list(select_type_.get());
  if (!ticked) return std::nullopt;
  // Negative types go before the test for emptiness: ticks of {-1, 2} give {2}, while {-1} alone
  // gives no list.
  std::erase_if(*ticked, [](int32_t in_type) { return in_type < 0; });
  if (ticked->empty()) return std::nullopt;
  return ticked;
}

// No value means that no type is ticked or the store is empty. An empty list means there are cards
// but none passed the offer test. The result keeps the store's order.
std::optional<card_list> card_select_group::target_list() const {
  const auto types = type_list();
  const ns_card::card_info_mgr& store = ns_card::card_info_mgr_my::instance();
  if (!types || store.index_list().empty()) return std::nullopt;
  card_list out;
  for (int32_t index : store.index_list())
    if (auto card = store.get_item(index); card && is_offered(*card, *types)) out.push_back(std::move(card));
  return out;
}

// --- the selectable inventory ---

namespace inven {

bool item::init() {
  if (!ListViewItem::init()) return false;
  card_ = util_mgr::instance().find_obj<overview::contents_abstract>(owner(), "card");
  img_dark_ = owner()->find_child("img_dark");
  img_select_ = owner()->find_child("img_select");
  // The handle is stored because dispose has to cut this connection again.
  if (overview::contents_abstract* view = card_.get()) click_ = view->event_click.connect([this] { onClick(); });
  if (data()) data()->set_is_select(false);
  show_select(false);
  return true;
}

void item::show_select(bool in_is_select) {
  const util_mgr& util = util_mgr::instance();
  util.set_visible_obj(img_dark_.get(), in_is_select);
  util.set_visible_obj(img_select_.get(), in_is_select);
}

// Redraws the row wholly from its data item, so a row that is given another card shows that card's
// own tick and not the previous one's.
bool item::refresh() {
  if (!data()) return false;
  if (overview::contents_abstract* view = card_.get())
    view->set_info(data()->card_info().get(), ns_team::team_enum::MY_TEAM, true);
  show_select(data()->is_select());
  return true;
}

void item::dispose() {
  // Cut before the base class disposes of the row, so a late click on the card view no longer
  // reaches it.
  click_ = {};
  ListViewItem::dispose();
}

void item::onClick() {
  if (is_scrolling() || !data() || !data()->card_info()) return;
  ns_popup::links::play_click_sound();
  // The data item changes first, the marks follow it, and the event goes out last, so a listener
  // that counts ticks already sees the new state.
  data()->set_is_select(!data()->is_select());
  show_select(data()->is_select());
  card_mgr::instance().dispatch_select(data()->card_info()->inventory_index());
}

item* list::MakeItem(ListView::ListViewItemTemplate& in_template) {
  item* made = ListViewControllerUI_HV::MakeItem(in_template);
  if (made) made->init();
  return made;
}

void list::make_items(const card_list* in_cards) {
  // The controller must be initialised before rows are recycled or added; doing it on demand lets
  // the first call come at any time.
  if (!did_init()) Init();
  RecycleAll();
  // A null list simply leaves the view empty, and null cards inside a list are passed over.
  if (in_cards)
    for (const auto& card : *in_cards)
      if (card) AddDataItem(std::make_shared<item_data>(card));
  ViewUpdate(true);
}

// A positive in_count stops the walk after that many entries: 3 on a list of ten sets the first
// three and leaves the other seven as they are. Entries that already had the wanted state count
// too. Zero or a negative count sets the whole list.
void list::set_select_all(bool in_is_select, int32_t in_count) {
  int32_t done = 0;
  for (int i = 0; i < data_count(); ++i) {
    const std::shared_ptr<item_data> entry = GetDataType(i);
    if (!entry) continue;
    entry->set_is_select(in_is_select);
    if (in_count > 0 && ++done >= in_count) break;
  }
  ViewUpdate(false);
}

card_list list::select_info_list() const {
  card_list out;
  for (int i = 0; i < data_count(); ++i)
    if (const auto entry = GetDataType(i); entry && entry->is_select()) out.push_back(entry->card_info());
  return out;
}

int32_t list::select_count() const { return static_cast<int32_t>(select_info_list().size()); }

void card_select_inven::awake() {
  const util_mgr& util = util_mgr::instance();
  list_ = util.find_obj<list>(owner(), "list");
  txt_count_ = util.find_obj<engine::text>(owner(), "txt_count");
  util.check_null(TAG, list_.get(), "list");
  util.check_null(TAG, txt_count_.get(), "txt_count");
  add_event();
}

bool card_select_inven::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(card_mgr::instance().event_select, this, &card_select_inven::onSelect);
  return true;
}

// Ticks live in the data items, which are built anew here, so those from an earlier call do not
// carry over. The count is refreshed afterwards because it reads the new items.
bool card_select_inven::set_info(const card_list* in_cards) {
  list* view = list_.get();
  if (!view) return false;
  view->make_items(in_cards);
  refresh_count();
  return true;
}

bool card_select_inven::select_all(int32_t in_count) {
  if (list* view = list_.get()) view->set_select_all(true, in_count);
  refresh_count();
  return true;
}

bool card_select_inven::select_none() {
  // The negative count lifts the limit, so the whole list is cleared.
  if (list* view = list_.get()) view->set_select_all(false, -1);
  refresh_count();
  return true;
}

void card_select_inven::refresh_count() {
  const list* view = list_.get();
  if (!view) return;
  const util_mgr& util = util_mgr::instance();
  // With 2 of 15 cards ticked this reads as the SELECT word followed by " : 2/15". The total is
  // the number of cards in the list, not in the whole inventory.
  util.set_text(txt_count_.get(), texts::fill("{0} : {1}/{2}", {lang_mgr::instance().get_text("SELECT"),
                                                                util.str_num(view->select_count()),
                                                                util.str_num(view->data_count())}));
}

// No value means the list widget is missing; an empty list means nothing is ticked.
std::optional<card_list> card_select_inven::select_info_list() const {
  const list* view = list_.get();
  if (!view) return std::nullopt;
  return view->select_info_list();
}

}  // namespace inven

// --- the touched card ---

void card_select_overview::awake() {
  const util_mgr& util = util_mgr::instance();
  card_ = util.find_obj<overview::contents_abstract>(owner(), "card");
  txt_name_ = util.find_obj<engine::text>(owner(), "txt_name");
  btn_help_ = owner()->find_child("btn_help");
  util.check_null(TAG, card_.get(), "card");
  util.check_null(TAG, txt_name_.get(), "txt_name");
  util.check_null(TAG, btn_help_.get(), "btn_help");
  if (overview::contents_abstract* view = card_.get()) click_ = view->event_click.connect([this] {
      if (!is_scrolling()) onPicClick();
    });
  add_event();
  // Runs after the lookups because it hides the widgets they found; the area stays blank until a
  // card is set.
  reset();
}

bool card_select_overview::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(card_mgr::instance().event_select, this, &card_select_overview::onSelect);
  return true;
}

// An index that the store does not know returns false before anything changes, so the card shown
// earlier stays up.
bool card_select_overview::set_info(int32_t in_inventory_index) {
  auto card = ns_card::card_info_mgr_my::instance().get_item(in_inventory_index);
  if (!card) return false;
  card_info_ = card;
  const util_mgr& util = util_mgr::instance();
  if (overview::contents_abstract* view = card_.get()) {
    view->set_info(card.get(), ns_team::team_enum::MY_TEAM, true);
    util.set_visible_obj(view, true);
  }
  util.set_text(txt_name_.get(), card_mgr::str_name_with_lv(card.get()));
  util.set_visible_obj(btn_help_.get(), true);
  return true;
}

bool card_select_overview::reset() {
  card_info_ = nullptr;
  const util_mgr& util = util_mgr::instance();
  util.set_visible_obj(card_.get(), false);
  if (engine::text* name = txt_name_.get()) name->set_text("");
  util.set_visible_obj(btn_help_.get(), false);
  return true;
}

void card_select_overview::onPicClick() {
  // After a reset there is no card, and a tap then does nothing.
  if (!card_info_) return;
  card_mgr::instance().show_overview_have(card_info_->inventory_index(), false, false, false);
}

int register_card_select_templates() {
  // A repeated call registers nothing and returns 0.
  if (engine::has_template(card_select_abstract::ITEM_TEMPLATE)) return 0;
  return engine::register_template(card_select_abstract::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta(ITEM_SIZE);
    in_root.add_component<engine::image>()->set_color({0.0f, 0.0f, 0.0f, 0.0f});
    auto* box = in_root.add_component<check_box>();
    // The tick at the box's left, its label beside it; the box takes the taps.
    engine::game_object* tick = ns_ui::add_pinned(in_root, "img_check", ns_ui::at::LEFT, {4.0f, 0.0f}, {24.0f, 24.0f});
    engine::game_object* label = ns_popup::build_text(in_root, "txt");
    // The tick spans 4 to 28 from the left edge. The label is 32 narrower than the box and pinned
    // to its right, so it starts at 32 and leaves a gap of 4.
    ns_ui::pin_in_parent(*label, ns_ui::at::RIGHT, {0.0f, 0.0f}, {ITEM_SIZE.x - 32.0f, ITEM_SIZE.y});
    box->set_refs(ns_ui::make_check_mark(*tick->add_component<engine::image>()), label->get_component<engine::text>());
    // The handler holds a ref and not the bare pointer, so a click after the check box is gone
    // finds null and is dropped.
    in_root.add_component<engine::button>()->add_on_click([ref = engine::ref<check_box>(box)] {
      if (check_box* target = ref.get()) target->onClick();
    });
    // Added after the check box, since its awake looks for that component on the same object.
    in_root.add_component<card_select_item>();
  });
}

}  // namespace ns_card_ui::select
