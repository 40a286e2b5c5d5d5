/*
 * Sends the player's equipment requests and applies their answers to the player's item store. A
 * request checks its arguments and builds its text lists first, and returns false without sending
 * when something required is missing. Pick, reinforcement and analyze also keep values in members,
 * because their answers do not bring them back. A result of 1 means success; handlers then refetch
 * items or goods, show results, or call the hooks in equipment_links. A refetch replaces the store
 * only after its three lists have proved whole.
 */
#include "items/equipment_connect_mgr.h"

#include <cmath>

#include "engine/diagnostics.h"
#include "frame/lang_mgr.h"
#include "frame/round_half_even.h"
#include "frame/scene_mgr.h"
#include "frame/sound_mgr.h"
#include "frame/util_mgr.h"
#include "goods/goods_connect_mgr.h"
#include "goods/goods_mgr.h"
#include "items/equipment_enum.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_links.h"
#include "items/equipment_mgr.h"
#include "network/answer_lists.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "network/util_network.h"
#include "network/util_string.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_equipment {
namespace {

using ns_network::packet_enum;
using ns_network::answer_rows::bind_answer;

// The result is read at field 1, so an answer needs two fields to carry one.
constexpr size_t ANSWER_MIN_FIELDS = 2;
constexpr int ROWS_AFTER = 1;  // the row lists start after the result field
constexpr int32_t MISSION_EQUIPMENT_PICK = 3;
constexpr int32_t MISSION_EQUIPMENT_REINFORCEMENT = 11;
constexpr int32_t MISSION_EQUIPMENT_GRADE_A_REINFORCEMENT = 12;
constexpr int32_t REWARD_GOODS = 0;
constexpr int32_t REWARD_EQUIPMENT_ANALYZE = 6;
constexpr int32_t GOODS_GOLD = 0;
constexpr int32_t GOODS_STAR_STONE = 1;

equipment_info_mgr& my_store() { return equipment_info_mgr_my::instance(); }
const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

int32_t int_field(const lib_network::packet& in_fields, int in_at) {
  return util_mgr::instance().convert_to_int(&in_fields, in_at);
}

// Does nothing while no mission hook is installed, so callers need not test for one.
void mission(int32_t in_index, int32_t in_value) {
  if (const auto& link = equipment_links::instance().mission_set_value) link(in_index, in_value);
}

// The parts joined with ",", empty parts left out.
std::string join_texts(const std::vector<std::string>& in_parts) {
  std::string out;
  for (const std::string& part : in_parts) {
    if (part.empty()) continue;
    // The comma goes in only once there is text before it, so "a", "" and "b" give "a,b".
    if (!out.empty()) out += ',';
    out += part;
  }
  return out;
}

// Only the first occurrence is replaced, and a text without the key comes back unchanged, so a
// translation may leave a placeholder out.
std::string replace_once(std::string in_text, std::string_view in_key, const std::string& in_value) {
  if (const size_t at = in_text.find(in_key); at != std::string::npos) in_text.replace(at, in_key.size(), in_value);
  return in_text;
}

}  // namespace

equipment_connect_mgr& equipment_connect_mgr::instance() {
  static equipment_connect_mgr mgr(ns_network::session::instance());
  return mgr;
}

// --- sending ---

int32_t equipment_connect_mgr::result_of(const lib_network::packet& in_fields) { return int_field(in_fields, 1); }

// Several handlers below call this after a change, so that the store takes over the server's list
// instead of being patched item by item.
bool equipment_connect_mgr::equipment_get() {
  return ns_network::game_request().add_db_idx().send_counted(
      packet_enum::EQUIPMENT_GET_REQ, bind_answer(*this, &equipment_connect_mgr::onEquipmentGetAns), true);
}

// The item needs an inventory index and a basic text. Its stat and ability texts may be empty, and
// the form then goes out without them.
bool equipment_connect_mgr::equipment_add(const equipment_info* in_item, bool in_is_force) {
  if (in_item == nullptr || in_item->inventory_index() < 0) return false;
  const std::string basic = util_str_.make_str_basic(in_item);
  if (basic.empty()) return false;
  return ns_network::game_request()
      .add("equipment_list", basic)
      .add_flag("is_force", in_is_force)
      .add_db_idx()
      .add("stat_list", util_str_.make_str_stat(in_item))
      .add("ability_list", util_str_.make_str_ability(in_item))
      .send(packet_enum::EQUIPMENT_ADD_REQ, bind_answer(*this, &equipment_connect_mgr::onEquipmentAddAns), false);
}

// Leaves the item in the store as it is. The answer changes nothing on success either; only a
// refusal brings the list back from the server.
bool equipment_connect_mgr::lock_set(int32_t in_inventory_index, bool in_is_lock) {
  if (in_inventory_index < 0) return false;
  return ns_network::game_request()
      .add("inven", in_inventory_index)
      .add_flag("lock", in_is_lock)
      .add_db_idx()
      .send(packet_enum::EQUIPMENT_LOCK_SET_REQ, bind_answer(*this, &equipment_connect_mgr::onLockSetAns), false);
}

// The price is worked out by the caller and must be above zero. It is sent as goods type 0, index
// 0, which is gold.
bool equipment_connect_mgr::sell(const std::vector<int32_t>* in_inventory_indices, int64_t in_gold) {
  if (in_inventory_indices == nullptr || in_gold <= 0 || in_inventory_indices->empty()) return false;
  const std::string list = util_network::instance().convert_list_to_str(*in_inventory_indices, ",");
  if (list.empty()) return false;
  return ns_network::game_request()
      .add("inven_list", list)
      .add("goods_type", REWARD_GOODS)
      .add("goods_index", GOODS_GOLD)
      .add("goods_value", in_gold)
      .add_db_idx()
      .send(packet_enum::EQUIPMENT_SELL_REQ, bind_answer(*this, &equipment_connect_mgr::onSellAns), true, true);
}

bool equipment_connect_mgr::disassemble(const std::vector<int32_t>* in_inventory_indices,
                                        const std::vector<ns_reward::reward_data_ptr>* in_result) {
  if (in_inventory_indices == nullptr || in_result == nullptr || in_inventory_indices->empty()) return false;
  const std::string list = util_network::instance().convert_list_to_str(*in_inventory_indices, ",");
  const std::string ingredients = util_str_.make_str_disassemble_ingredient(*in_result);
  // A disassembly that yields no ingredients is not sent, since the server would get items to
  // remove and nothing to give.
  if (list.empty() || ingredients.empty()) return false;
  return ns_network::game_request()
      .add("inven_list", list)
      .add("ingredient_list", ingredients)
      .add_db_idx()
      .send(packet_enum::EQUIPMENT_DISASSEMBLE_REQ, bind_answer(*this, &equipment_connect_mgr::onDisassembleAns), true,
            true);
}

// The items must already be in the store under their inventory indices, because their texts are
// built from there. The answer then only confirms the pick and names the goods that were paid.
bool equipment_connect_mgr::pick(int32_t in_goods_type, int32_t in_goods_index, int64_t in_goods_value,
                                 const std::vector<int32_t>& in_inventory_indices, bool in_is_show_result,
                                 int32_t in_equipment_type, int32_t in_free_pick_type, bool in_use_pick_btn) {
  if (in_goods_type < 0 || in_goods_index < 0 || in_goods_value <= 0 || in_inventory_indices.empty()) return false;
  std::vector<std::string> basics, stats, abilities;
  for (int32_t index : in_inventory_indices) {
    const auto item = my_store().get_info_using_inventory_index(index);
    // An index with no item in the store adds no text. If none of them has one, the request is
    // dropped before the members below change.
    if (!item) continue;
    basics.push_back(util_str_.make_str_basic(item.get()));
    stats.push_back(util_str_.make_str_stat(item.get()));
    abilities.push_back(util_str_.make_str_ability(item.get()));
  }
  if (basics.empty()) return false;
  // From here on the values wait for do_after_pick_ans. They are set before sending, so the
  // handler finds them however soon it runs. There is one slot, so a later pick replaces them.
  pick_inven_list_ = in_inventory_indices;
  pick_is_show_result_ = in_is_show_result;
  pick_equipment_type_origin_ = in_equipment_type;
  pick_type_free_ = in_free_pick_type;
  pick_goods_value_ = in_goods_value;
  pick_use_pick_btn_ = in_use_pick_btn;
  return ns_network::game_request()
      .add("goods_type", in_goods_type)
      .add("goods_index", in_goods_index)
      .add("goods_value", in_goods_value)
      .add("equipment_list", join_texts(basics))
      .add_db_idx()
      .add("stat_list", join_texts(stats))
      .add("ability_list", join_texts(abilities))
      .send(packet_enum::EQUIPMENT_PICK_REQ, bind_answer(*this, &equipment_connect_mgr::onPickAns), true, true);
}

// The caller decides whether the attempt succeeds. That flag is sent and also kept, since the
// answer handler uses it to choose between the success and the failure steps.
bool equipment_connect_mgr::reinforcement(int32_t in_inventory_index, bool in_is_succ, int32_t in_goods_type,
                                          int64_t in_cost, const std::vector<ns_reward::reward_data_ptr>& in_need_items) {
  if (in_inventory_index < 0) return false;
  const std::string goods = util_str_.make_str_reinforcement_goods(in_goods_type, in_cost, in_need_items);
  // An empty goods text stops the request before the kept outcome is overwritten.
  if (goods.empty()) return false;
  reinforcement_is_succ_ = in_is_succ;
  return ns_network::game_request()
      .add("inven", in_inventory_index)
      .add_flag("succ", in_is_succ)
      .add("goods_list", goods)
      .add_db_idx()
      .send(packet_enum::EQUIPMENT_REINFORCEMENT_REQ, bind_answer(*this, &equipment_connect_mgr::onReinforcementAns),
            true, true);
}

bool equipment_connect_mgr::analyze(int32_t in_ticket_type, int32_t in_ticket_count,
                                    const std::vector<std::shared_ptr<equipment_info>>* in_items) {
  // A ticket type of -1 is the ticket enum's NONE.
  if (in_items == nullptr || in_ticket_count <= 0 || in_ticket_type == -1 || in_items->empty()) return false;
  std::string basics, stats, abilities;
  for (const auto& item : *in_items) {
    if (!item) continue;
    basics += util_str_.make_str_basic_analyze(item.get()) + ",";
    const std::string stat = util_str_.make_str_stat(item.get());
    // Going on to the next item here also leaves out its abilities, so no ability is listed for an
    // item without stats.
    if (stat.empty()) continue;  // an item without stats is listed alone
    stats += stat + ",";
    if (const std::string ability = util_str_.make_str_ability(item.get()); !ability.empty()) abilities += ability + ",";
  }
  // The loop puts a comma after each entry, the last one included, so the lists pass through this
  // helper before they are tested and sent.
  const util_string& clean = util_string::instance();
  basics = clean.check_exception_packet_item(basics);
  stats = clean.check_exception_packet_item(stats);
  abilities = clean.check_exception_packet_item(abilities);
  // An empty ability list is allowed, but at least one item must have stats.
  if (basics.empty() || stats.empty()) return false;
  // The shared pointers keep these items alive until the answer is shown, even if a refetch
  // empties the store in the meantime.
  analyze_info_list_ = *in_items;
  return ns_network::game_request()
      .add("goods_type", REWARD_EQUIPMENT_ANALYZE)
      .add("goods_index", in_ticket_type)
      .add("goods_value", in_ticket_count)
      .add("equipment_list", basics)
      .add("stat_list", stats)
      .add_db_idx()
      .add("ability_list", abilities)
      .send(packet_enum::EQUIPMENT_ANALYZE_REQ, bind_answer(*this, &equipment_connect_mgr::onAnalyzeAns), true, true);
}

// Names no count and no price; the answer brings the new inventory count.
bool equipment_connect_mgr::inventory_add() {
  return ns_network::game_request().add_db_idx().send(packet_enum::EQUIPMENT_INVENTORY_ADD_REQ,
                                                      bind_answer(*this, &equipment_connect_mgr::onInventoryAddAns),
                                                      true, true);
}

bool equipment_connect_mgr::new_set(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return false;
  // No handler is passed, so the returned bool tells only whether the form was taken, not whether
  // the server accepted it.
  return ns_network::game_request().add("idx", in_inventory_index).add_db_idx().send(packet_enum::EQUIPMENT_NEW_SET_REQ,
                                                                                     nullptr, false);
}

// --- the login lists ---

bool equipment_connect_mgr::equipment_retrieve(const lib_network::packet* in_fields, int& io_index) {
  // The caller's index is passed by reference and moves past the rows read, so the login lists
  // must be taken in the order in which they stand in the answer.
  return util_retrieve_.equipment_retrieve(in_fields, io_index, my_store());
}
bool equipment_connect_mgr::equipment_stat_retrieve(const lib_network::packet* in_fields, int& io_index) {
  return util_retrieve_.equipment_stat_retrieve(in_fields, io_index, my_store());
}
bool equipment_connect_mgr::equipment_ability_retrieve(const lib_network::packet* in_fields, int& io_index) {
  return util_retrieve_.equipment_ability_retrieve(in_fields, io_index, my_store());
}
bool equipment_connect_mgr::inventory_retrieve(const lib_network::packet* in_fields, int& io_index) {
  return util_retrieve_.inventory_retrieve(in_fields, io_index, my_store());
}

// --- answers ---

// The three lists each reach their "end" after whole rows.
bool equipment_connect_mgr::is_whole_refetch(const lib_network::packet& in_fields) {
  // Checks the lists without storing anything, so a bad answer can be refused before the store is
  // emptied. The widths stand in the order in which the lists are read: items, stats, abilities.
  return ns_network::answer_lists::are_whole(&in_fields, ROWS_AFTER,
                                             {util_packet_retrieve::EQUIPMENT_WIDTH, util_packet_retrieve::STAT_WIDTH,
                                              util_packet_retrieve::ABILITY_WIDTH});
}

void equipment_connect_mgr::onEquipmentGetAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() < ANSWER_MIN_FIELDS) return;
  const bool is_ok = result_of(*in_fields) == 1;
  // A damaged list would shift every row after it: the store stays as it was.
  if (is_ok && !is_whole_refetch(*in_fields)) engine::report(TAG, "equipment_get4_req: rows not whole, answer left out");
  if (is_ok && is_whole_refetch(*in_fields)) {
    // The store is emptied first, so items the server no longer lists disappear. One index then
    // runs through all three lists; leaving out or swapping a call would make the next one read
    // the wrong rows.
    my_store().init_items();
    int index = ROWS_AFTER;
    util_retrieve_.equipment_retrieve(in_fields, index, my_store());
    util_retrieve_.equipment_stat_retrieve(in_fields, index, my_store());
    util_retrieve_.equipment_ability_retrieve(in_fields, index, my_store());
    // Comes after all three lists and before the refresh event, so listeners find a finished
    // store.
    my_store().set_after_load();
    equipment_mgr::instance().dispatch_refresh();
  }
  // Also reached when the answer was refused or damaged; only an answer too short to hold a result
  // skips it.
  session_.receive_basic_info();
}

void equipment_connect_mgr::onEquipmentAddAns(const lib_network::packet* in_fields) {
  if (!in_fields || result_of(*in_fields) != 1) {
    session_.server_error("equipment_add");
    return;
  }
  // The store takes the server's rows, not the item that was sent.
  equipment_get();
}

// A success, a missing answer and one without a result field all leave the store alone.
void equipment_connect_mgr::onLockSetAns(const lib_network::packet* in_fields) {
  // A refused lock change takes the server's whole state again.
  if (in_fields && in_fields->size() >= ANSWER_MIN_FIELDS && result_of(*in_fields) != 1) equipment_get();
}

// In the sell and analyze answers field 2 is the goods type and field 3 the goods index, so only
// those goods are fetched again.
void equipment_connect_mgr::refetch_goods_of_answer(const lib_network::packet& in_fields) {
  ns_goods::goods_connect_mgr::instance().goods_each_get(int_field(in_fields, 2), int_field(in_fields, 3), false);
}

void equipment_connect_mgr::onSellAns(const lib_network::packet* in_fields) {
  // Comes before the result is tested, so that the loading indicator also ends on the error path.
  session_.hide_loading();
  if (!in_fields || result_of(*in_fields) != 1) {
    session_.server_error("equipment_sell_ans");
    return;
  }
  refetch_goods_of_answer(*in_fields);
  equipment_get();
  // The refetch just sent is answered through its own handler, so the hook may still see the store
  // with the sold items in it.
  if (const auto& equip_get = equipment_links::instance().equip_get) equip_get();
}

void equipment_connect_mgr::onDisassembleAns(const lib_network::packet* in_fields) {
  session_.hide_loading();
  if (!in_fields || result_of(*in_fields) != 1) {
    session_.server_error("equipment_disassemble_ans");
    return;
  }
  equipment_get();
  if (const auto& equip_get = equipment_links::instance().equip_get) equip_get();
  // Ingredients can be of several kinds, so all goods are fetched here instead of the single pair
  // that a sale names.
  ns_goods::goods_connect_mgr::instance().goods_get();
}

void equipment_connect_mgr::onPickAns(const lib_network::packet* in_fields) {
  session_.hide_loading();
  // A missing answer gets -1, the same code as an unreadable result, so both are reported alike.
  const int32_t code = in_fields ? result_of(*in_fields) : -1;
  if (code != 1) {
    session_.server_error("equipment_pick_ans. " + std::to_string(code));
    return;
  }
  const int32_t reward_type = int_field(*in_fields, 2);
  const int32_t reward_index = int_field(*in_fields, 3);
  // Handed over through members, because do_after_pick_ans takes no arguments.
  pick_goods_type_answer_ = reward_type;
  pick_goods_index_answer_ = reward_index;
  // False means that no pick was waiting, for instance when an answer arrives twice. The cost is
  // then not taken off again.
  if (!do_after_pick_ans()) {
    session_.server_error("equipment_pick_ans. do_after");
    return;
  }
  // The cost has just been taken off locally; this replaces that amount with the server's.
  ns_goods::goods_connect_mgr::instance().goods_each_get(reward_type, reward_index, false);
}

bool equipment_connect_mgr::do_after_pick_ans() {
  if (!pick_inven_list_) return false;
  if (pick_inven_list_->empty()) {
    pick_inven_list_.reset();
    return false;
  }
  // Taken out before anything else runs, so a repeated answer or a pick started by the calls below
  // does not meet the old list. A moved-from optional still holds a value, so it is the reset that
  // ends the pending state.
  const std::vector<int32_t> list = std::move(*pick_inven_list_);
  pick_inven_list_.reset();
  // Ten picked items are reported as one call with the value 10, not as ten calls.
  mission(MISSION_EQUIPMENT_PICK, static_cast<int32_t>(list.size()));
  // The goods are the ones the answer names, while the amount is the one sent with the request.
  ns_goods::goods_mgr::instance().sub_goods(pick_goods_type_answer_, pick_goods_index_answer_, pick_goods_value_, "",
                                            true, false, false);
  if (pick_is_show_result_) {
    equipment_mgr& mgr = equipment_mgr::instance();
    // Only the single result receives the free pick type and the button flag; the multi result
    // needs just the list and the equipment type.
    if (list.size() == 1)
      mgr.show_pick_result(list.front(), pick_equipment_type_origin_, pick_type_free_, pick_use_pick_btn_);
    else
      mgr.show_pick_multi_result(list, pick_equipment_type_origin_);
  }
  return true;
}

void equipment_connect_mgr::onReinforcementAns(const lib_network::packet* in_fields) {
  session_.hide_loading();
  if (!in_fields || result_of(*in_fields) != 1) {
    session_.server_error("equipment_reinforcement_ans 1");
    return;
  }
  // Stands before the item lookup, so the goods paid are brought up to date even when the item is
  // no longer in the store.
  ns_goods::goods_connect_mgr::instance().goods_get();
  const auto item = my_store().get_info_using_inventory_index(int_field(*in_fields, 2));
  if (!item) {
    session_.server_error("equipment_reinforcement_ans 2");
    return;
  }
  // The server's level is kept as a number; nothing indexes a table by it.
  // A field a short answer lacks keeps the local value.
  const int32_t lv = ns_network::game_request::parsed_int_at(in_fields, 3).value_or(item->reinforcement_lv());
  const int32_t fail_count =
      ns_network::game_request::parsed_int_at(in_fields, 4).value_or(item->reinforcement_fail_count());
  // With a local level of 4, an answer of 5 calls the setter and an answer of 4 does not.
  if (item->reinforcement_lv() != lv) item->set_reinforcement_lv(lv);
  if (item->reinforcement_fail_count() != fail_count) item->set_reinforcement_fail_count(fail_count);
  // Runs after the new level is stored, because the success notice prints the level from the item.
  if (!do_after_reinforcement_ans(item.get())) session_.server_error("equipment_reinforcement_ans 3");
}

// Returns false only for a null item. Missing hooks or managers shorten the work but still count
// as done.
bool equipment_connect_mgr::do_after_reinforcement_ans(const equipment_info* in_item) {
  if (in_item == nullptr) return false;
  mission(MISSION_EQUIPMENT_REINFORCEMENT, 1);
  // A grade A item counts for both missions.
  if (in_item->grade() == equipment_enum::A) mission(MISSION_EQUIPMENT_GRADE_A_REINFORCEMENT, 1);
  const int32_t index = in_item->inventory_index();
  // This is the outcome the request was sent with, not a field of the answer.
  if (!reinforcement_is_succ_) {
    show_reinforcement_fail_notice(*in_item);
    equipment_mgr::instance().dispatch_item_refresh(index);
    return true;
  }
  show_reinforcement_succ_notice(*in_item);
  // The sound manager can be absent; the remaining steps then go on without the effect.
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
    sound->play_effect(ns_sound::sound_enum::effect_type::LEVEL_UP, 1.0f, false);
  equipment_mgr::instance().dispatch_item_refresh(index);
  const equipment_links& links = equipment_links::instance();
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // The notice and the item refresh are already done, so a missing hook, scene manager or item
  // skips only the hero refresh.
  if (!links.wearer || !links.refresh_hero || !scenes || !my_store().get_info_using_inventory_index(index))
    return true;
  const int32_t hero = links.wearer(scenes->current_battle_scene_index_for_party(), index);
  // A negative hero means that nobody wears the item, so no hero has to be refreshed.
  if (hero >= 0) links.refresh_hero(hero);
  return true;
}

void equipment_connect_mgr::show_reinforcement_succ_notice(const equipment_info& in_item) const {
  std::string text = replace_once(text_of("REINFORCEMENT_SUCC"), "{0}", in_item.name());
  ns_notice::notice_mgr::instance().show_notice(replace_once(text, "{1}", std::to_string(in_item.reinforcement_lv())));
}

void equipment_connect_mgr::show_reinforcement_fail_notice(const equipment_info& in_item) const {
  const auto& link = equipment_links::instance().reinforcement_prob;
  // Without the hook the notice shows a chance of zero.
  const float prob = link ? link(in_item.inventory_index()) : 0.0f;
  // One decimal of a percentage, halves to even.
  const double tenths = number_round::round_half_even(static_cast<double>(prob) * 1000.0) / 10.0;
  const std::string percent = util_string::str_wire_real(tenths);
  const std::string red = "<color=#FF0000>" + percent + "</color>";
  ns_notice::notice_mgr::instance().show_notice(replace_once(text_of("EQUIPMENT_REINFORCEMENT_FAIL_PROB"), "{0}", red));
}

void equipment_connect_mgr::onAnalyzeAns(const lib_network::packet* in_fields) {
  session_.hide_loading();
  const int32_t code = in_fields ? result_of(*in_fields) : -1;
  if (code != 1) {
    // The kept items are dropped on a failure, so that a later answer cannot show them as its own
    // result.
    analyze_info_list_.reset();
    session_.server_error("equipment_analyze_ans. " + std::to_string(code));
    return;
  }
  refetch_goods_of_answer(*in_fields);
  equipment_get();
  // Works from the items kept at sending, since the refetch requested just before may not have
  // been answered yet.
  set_analyze_result();
}

void equipment_connect_mgr::set_analyze_result() {
  // Nothing is kept when the answer comes a second time, and no result is shown again.
  if (!analyze_info_list_) return;
  const std::vector<std::shared_ptr<equipment_info>> list = std::move(*analyze_info_list_);
  analyze_info_list_.reset();
  if (list.empty()) return;
  if (list.size() > 1) {
    // The popup has to cast this back to exactly a vector of shared equipment_info pointers;
    // std::any accepts no other type, not even a vector of pointers to const.
    const std::any param(list);
    ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::EQUIPMENT_ANALYZE_RESULT, {&param, 1});
    return;
  }
  // A single item opens the overview instead of the result list. A null entry gives the index -1
  // here, so the pointer is not followed.
  const int32_t index = list.front() ? list.front()->inventory_index() : -1;
  equipment_mgr& mgr = equipment_mgr::instance();
  mgr.dispatch_item_refresh(index);
  mgr.show_overview_have(index, ns_team::team_enum::MY_TEAM, true);
  ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::EQUIPMENT_OVERVIEW_HIDDEN, true);
}

void equipment_connect_mgr::onInventoryAddAns(const lib_network::packet* in_fields) {
  session_.hide_loading();
  if (!in_fields || result_of(*in_fields) != 1) {
    session_.server_error("equipment_inventory_ans");
    return;
  }
  // Field 2 is handed over as the count itself, not added to the old one.
  my_store().inventory_count_set(int_field(*in_fields, 2), true);
  // This answer is not read for the goods paid, so the star stones are named here by their
  // constants.
  ns_goods::goods_connect_mgr::instance().goods_each_get(REWARD_GOODS, GOODS_STAR_STONE, false);
  ns_notice::notice_mgr::instance().show_notice(text_of("SLOT_ADD_NOTICE"));
}

}  // namespace ns_equipment
