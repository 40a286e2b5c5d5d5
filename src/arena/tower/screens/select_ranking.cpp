/*
 * Builds the ranking tab's objects and fills them from the tower's ranking and record events. The
 * first refresh sends two requests, one for the page from rank 1 and one for my record; the
 * answers come back through infinity_tower_mgr's events to the part, which passes them to the list
 * or to my record. Scrolling near the end asks for the next page. List rows and my record find
 * their labels by name through the same row_widgets, so the names used in the build functions and
 * in the lookups must match.
 */
#include "arena/tower/screens/select_ranking.h"

#include <memory>
#include <string>

#include "arena/modes/list_paging.h"
#include "arena/screens/party_list_template.h"
#include "arena/tower/infinity_tower_connect_mgr.h"
#include "arena/tower/infinity_tower_mgr.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "parties/party_set_widgets.h"
#include "ui/outside_text.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"

namespace ns_infinity_tower::select::ranking {
namespace {

using namespace ns_ui::at;
constexpr engine::vec2 ROW_SIZE{1100.0f, 56.0f};
// Height kept free under the list for my record, which is 56 high and sits 10 above the bottom, so
// it takes 66 of the 80.
constexpr float MY_RECORD_BAND = 80.0f;

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }
// A row's party state is a label of its own; my record's is its party toggle's caption.
constexpr std::string_view ITEM_STATE = "txt_party_state";
constexpr std::string_view TOGGLE_STATE = "btn_party_state/txt";

const char* str_party_state(bool in_is_party_shown) {
  return in_is_party_shown ? "PARTY_INFO_SHOW" : "PARTY_INFO_HIDDEN";
}

}  // namespace

// Only the party state label's path differs between the two users; the other names are the same in
// a list row and in my record.
void row_widgets::find(const engine::game_object* in_root, std::string_view in_state_path, std::string_view in_tag) {
  txt_rank_ = ns_popup::find_widget<engine::text>(in_root, "txt_rank", in_tag);
  txt_name_ = ns_popup::find_widget<engine::text>(in_root, "txt_name", in_tag);
  txt_stage_lv_ = ns_popup::find_widget<engine::text>(in_root, "txt_stage_lv", in_tag);
  party_ = ns_popup::find_widget<party_list>(in_root, "party", in_tag);
  txt_party_state_ = ns_popup::find_widget<engine::text>(in_root, in_state_path, in_tag);
}

void row_widgets::set_rank_floor(int32_t in_rank, int32_t in_floor) {
  ns_popup::set_text_if(txt_rank_.get(), std::to_string(in_rank));
  ns_popup::set_text_if(txt_stage_lv_.get(),
                        ns_goods::filled_text(text_of("INFINITY_TOWER_STAGE_LV"), util_mgr::instance().str_num(in_floor)));
}

bool item::init() {
  if (!ListViewItem::init()) return false;
  widgets_.find(owner(), ITEM_STATE, TAG);
  return true;
}

bool item::refresh() {
  const infinity_tower_ranking_data* row = data() ? data()->data() : nullptr;
  // Each label is reset here because the item may still show the row it drew before.
  if (!row) {
    for (engine::text* txt : {widgets_.txt_rank_.get(), widgets_.txt_name_.get(), widgets_.txt_stage_lv_.get()})
      ns_popup::set_text_if(txt, "");
    if (widgets_.party_) widgets_.party_->reset();
    ns_popup::set_text_if(widgets_.txt_party_state_.get(), text_of("PARTY_INFO_HIDDEN"));
    return false;
  }
  widgets_.set_rank_floor(row->rank(), row->stage_lv());
  std::string name = row->name();
  const std::string my_uid = game_info_mgr::instance().uid();
  // The empty check matters: without it, an unset uid of mine would match a row whose uid is empty
  // too and mark it as me.
  if (!my_uid.empty() && row->uid() == my_uid) name += util_mgr::instance().str_bracket(text_of("ME"));
  ns_ui::set_outside_text(widgets_.txt_name_.get(), name);
  // The label follows what the party widget accepted, not the record's own show flag; a row
  // without the widget reads as hidden.
  const bool is_shown = widgets_.party_ && widgets_.party_->set_info(&row->hero_list());
  ns_popup::set_text_if(widgets_.txt_party_state_.get(), text_of(str_party_state(is_shown)));
  return true;
}

void my_record::init() {
  widgets_.find(owner(), TOGGLE_STATE, TAG);
  map::stage_select::party_set::bind_click<my_record>(this, "btn_party_state", &my_record::onPartyStateSet);
}

bool my_record::set_info(const infinity_tower_ranking_data* in_record) {
  // A refused record changes nothing here: the labels and the stored copy stay as they were, and
  // the caller hides the object.
  if (!in_record || in_record->rank() < 1) return false;
  ranking_data_ = *in_record;
  widgets_.set_rank_floor(in_record->rank(), in_record->stage_lv());
  ns_ui::set_outside_text(widgets_.txt_name_.get(), in_record->name());
  if (widgets_.party_) widgets_.party_->set_info(&in_record->hero_list());
  set_party_state(in_record->is_show_party());
  return true;
}

// The label names what the toggle does: a shown party offers hiding.
void my_record::set_party_state(bool in_is_party_show) {
  // The state is inverted on purpose: a shown party (true) gives PARTY_INFO_HIDDEN as the caption.
  ns_popup::set_text_if(widgets_.txt_party_state_.get(), text_of(str_party_state(!in_is_party_show)));
}

void my_record::onPartyStateSet() {
  // The new state is worked out from the stored record, so there is nothing to toggle before one
  // has arrived.
  if (!ranking_data_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // Kept once the request went out (its answer is not awaited); a press the
  // transport refuses, while the last one is still queued, changes nothing.
  const bool is_show = !ranking_data_->is_show_party();
  if (!infinity_tower_connect_mgr::instance().ranking_party_show_set(is_show)) return;
  // The stored flag must change together with the caption, as the next press negates it: shown,
  // hidden, then shown again.
  ranking_data_->set_is_show_party(is_show);
  set_party_state(is_show);
}

void part_ranking::init() {
  list_ = ns_popup::find_widget<list>(owner(), "list", TAG);
  my_record_ = ns_popup::find_widget<my_record>(owner(), "my_record", TAG);
  // The list is set up here if it has not been already, so rows can be added as soon as the first
  // page arrives.
  if (list* rows = list_.get(); rows && !rows->did_init()) rows->Init();
  if (my_record* mine = my_record_.get()) {
    mine->init();
    // My record stays hidden until a record with a rank of 1 or more comes in.
    mine->hide();
  }
}

bool part_ranking::add_event() {
  if (!part_abstract::add_event()) return false;
  infinity_tower_mgr& tower = infinity_tower_mgr::instance();
  listen(tower.event_my_record_refresh, this, &part_ranking::onMyRecordRefresh);
  listen(tower.event_ranking_refresh, this, &part_ranking::onRankingRefresh);
  if (list* rows = list_.get()) listen(rows->event_first_item_changed, this, &part_ranking::onFirstItemChanged);
  return true;
}

bool part_ranking::refresh(const logic::enums::obj_list&) {
  // Only the first refresh sends the requests; later ones still return true but keep the rows
  // already loaded.
  if (begin_refresh() == refresh_kind::FIRST) {
    infinity_tower_connect_mgr& requests = infinity_tower_connect_mgr::instance();
    requests.ranking_get(1, true);
    requests.my_record_get();
  }
  return true;
}

void part_ranking::onMyRecordRefresh(const infinity_tower_ranking_data& in_record) {
  my_record* mine = my_record_.get();
  if (!mine) return;
  // A player without a rank gets no record line, and one shown earlier is taken away again.
  if (mine->set_info(&in_record))
    mine->show();
  else
    mine->hide();
}

void part_ranking::onRankingRefresh(const std::vector<infinity_tower_ranking_data>& in_rows) {
  if (list* rows = list_.get()) rows->make_items(in_rows);
}

void part_ranking::onFirstItemChanged(int in_first, int in_last) {
  const list* rows = list_.get();
  if (!rows || !ns_modes::wants_next_page(in_first, in_last, rows->data_count())) return;
  // The next page starts right after the last rank held: with rows up to 20 it asks from 21. A
  // last rank of 0 means there is nothing to continue from, so no request goes out.
  if (const int32_t last = rows->last_rank(); last > 0)
    infinity_tower_connect_mgr::instance().ranking_get(last + 1, false);
}

namespace {

engine::game_object* child(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  obj->add_component<engine::rect_transform>();
  return obj;
}

// The row's labels left to right, the party state last; on my record the
// state is the party toggle's own caption.
void build_row(engine::game_object& in_row, bool in_with_toggle) {
  struct label {
    const char* name;
    float x;
    float width;
  };
  // The columns leave 10 between them: rank ends at 80 and name starts at 90, name ends at 350 and
  // floor starts at 360, floor ends at 520 and the party starts at 530.
  for (const label& each : {label{"txt_rank", 0.0f, 80.0f}, label{"txt_name", 90.0f, 260.0f},
                            label{"txt_stage_lv", 360.0f, 160.0f}})
    ns_ui::pin_in_parent(*ns_popup::build_text(in_row, each.name), {0.0f, 0.5f}, {each.x, 0.0f}, {each.width, 40.0f});
  ns_pvp_basic::pvp_basic_select_ranking::build_party_list(in_row, {0.0f, 0.5f}, {530.0f, 0.0f});
  engine::game_object* state = in_with_toggle ? ns_popup::build_label_button(in_row, "btn_party_state")
                                              : ns_popup::build_text(in_row, "txt_party_state");
  // The state is pinned to the right edge, 20 inside it, so it does not depend on the columns at
  // the left.
  ns_ui::pin_in_parent(*state, {1.0f, 0.5f}, {-20.0f, 0.0f}, {200.0f, 40.0f});
}

void build_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(ROW_SIZE);
  build_row(in_root, false);
  in_root.add_component<item>();
}

}  // namespace

void build_part_ranking(engine::game_object& io_panel) {
  engine::game_object* rows = child(io_panel, "list");
  auto* rect = ns_ui::stretch_over_parent(*rows);
  // The list covers the panel except for the bottom band: in a panel 600 high it is 520 high, and
  // moving it up by half the band (40) keeps its top edge in line with the panel's.
  rect->set_size_delta({0.0f, -MY_RECORD_BAND});
  rect->set_anchored_position({0.0f, MY_RECORD_BAND / 2.0f});
  rows->add_component<list>()->templates = {std::string(list::ITEM_TEMPLATE)};
  engine::game_object* mine = child(io_panel, "my_record");
  ns_ui::pin_in_parent(*mine, BOTTOM, {0.0f, 10.0f}, ROW_SIZE);
  build_row(*mine, true);
  mine->add_component<my_record>();
  // The part is added after its children, which its init looks up by the names "list" and
  // "my_record".
  io_panel.add_component<part_ranking>();
}

// The name registered must be the one put in the list's templates, since rows are made from it.
int register_ranking_templates() { return engine::register_template(list::ITEM_TEMPLATE, build_item); }

}  // namespace ns_infinity_tower::select::ranking
