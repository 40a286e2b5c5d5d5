/*
 * Turns the lists of a line-up answer into calls on the opponent stores. A reader hands its list
 * to each_row, which takes it at the shared cursor and passes the rows to a small lambda that
 * converts the fields and places them. Position alone tells one list from another, so readers must
 * be called in answer order and with the width of their own list. A skipped row still counts in
 * the returned number.
 */
#include "arena/pvp/util_enemy_info_get_sections.h"

#include "abilities/tactics_info_mgr.h"
#include "abilities/unit_stat_data.h"
#include "arena/pvp/pvp_links.h"
#include "frame/util_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_info_mgr.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info_mgr.h"
#include "network/util_network.h"
#include "parties/party_info_mgr.h"

namespace ns_pvp {

namespace {

using row = lib_network::packet_row;

// Reads one list, calling `in_each` per row; the number of rows.
template <class F>
int each_row(const answer* in_fields, int& io_index, int in_width, F&& in_each) {
  // io_index is the shared cursor that this call moves. No result gives 0, the same as an empty
  // list, so a caller cannot tell the two apart; the loader measures the answer beforehand for
  // that reason. The lambda runs before this function returns, which makes capturing locals by
  // reference sound.
  const auto rows = util_network::instance().retrive_packet(in_fields, in_width, io_index);
  if (!rows) return 0;
  for (const row& r : *rows) in_each(r);
  return static_cast<int>(rows->size());
}

int32_t int_of(const row& in_row, int in_at) { return util_mgr::instance().convert_to_int(in_row, in_at); }
float dec_of(const row& in_row, int in_at) { return util_mgr::instance().convert_to_float(in_row, in_at); }
bool flag_of(const row& in_row, int in_at) { return util_mgr::instance().convert_to_bool(in_row, in_at); }

// The first row's set index of a one-field list; -1 when it is empty.
int32_t first_set(const answer* in_fields, int& io_index) {
  // The lambda cannot stop the loop, so the -1 test keeps later rows from replacing a set already
  // found. Rows 3 and 5 give 3; rows -1 and 5 give 5.
  int32_t set = -1;
  each_row(in_fields, io_index, 1, [&set](const row& r) {
    if (set == -1) set = int_of(r, 0);
  });
  return set;
}

}  // namespace

int32_t util_enemy_info_get_party::set_retrieve(const answer* in_fields, int& io_index, int32_t in_scene) const {
  const int32_t set = first_set(in_fields, io_index);
  // Without a set the store's current one is left alone, and the caller sees -1.
  if (set != -1) ns_party::party_info_mgr_enemy::instance().set_current_set_index(in_scene, set, false, false, false);
  return set;
}

int util_enemy_info_get_party::party_retrieve(const answer* in_fields, int& io_index, int32_t in_scene,
                                              int32_t in_set) const {
  // The first field is passed on ahead of the hero and is not checked here. A row of 4, -1 places
  // nobody but still adds 1 to the count that read_sections compares with 0.
  return each_row(in_fields, io_index, ROW_WIDTH, [&](const row& r) {
    const int32_t hero = int_of(r, 1);
    if (hero != -1)
      ns_party::party_info_mgr_enemy::instance().party_set(in_scene, in_set, int_of(r, 0), hero, false, false,
                                                           false, false);
  });
}

int util_enemy_info_get_party::joker_retrieve(const answer* in_fields, int& io_index, int32_t in_scene,
                                              int32_t in_set) const {
  // Same row layout as the party list, but an empty list is acceptable: the loader ignores this
  // count.
  return each_row(in_fields, io_index, ROW_WIDTH, [&](const row& r) {
    const int32_t hero = int_of(r, 1);
    if (hero != -1)
      ns_party::party_info_mgr_enemy::instance().joker_set(in_scene, in_set, int_of(r, 0), hero, false, false, false);
  });
}

int util_enemy_info_get_hero::hero_retrieve(const answer* in_fields, int& io_index) const {
  using ns_unit::hero::hero_enum;
  // Fields 4 and 5 change places on the way to the store, and a fixed 0 goes in before the last
  // field. Row 7, 120, 3, 1, 4, 2, 9 is passed as hero 7, then 120, 3, 1, 2, 4, 0, 9. Keep the
  // swap when touching the argument list, since the values are plain integers and the compiler
  // would not notice.
  return each_row(in_fields, io_index, ROW_WIDTH, [](const row& r) {
    const int32_t hero = int_of(r, 0);
    if (hero == -1) return;
    // Row order: exp, stars, awakening, transcendence, gold awakening, injury.
    ns_unit::hero::hero_info_mgr_enemy::instance().load_from_server(
        static_cast<hero_enum::index>(hero), int_of(r, 1), int_of(r, 2), int_of(r, 3), int_of(r, 5), int_of(r, 4), 0,
        int_of(r, 6), false);
  });
}

int util_enemy_info_get_equipment::equip_retrieve(const answer* in_fields, int& io_index, int32_t in_scene) const {
  // The rows carry no scene; the one the load was started for is put in front of their three
  // fields.
  return each_row(in_fields, io_index, EQUIP_WIDTH, [in_scene](const row& r) {
    ns_equipment_equip::equipment_equip_info_mgr_enemy::instance().load_from_server(in_scene, int_of(r, 0),
                                                                                   int_of(r, 1), int_of(r, 2));
  });
}

int util_enemy_info_get_equipment::equipment_retrieve(const answer* in_fields, int& io_index) const {
  // Field 4 is read as a flag, the other five as integers, and they go on in row order.
  return each_row(in_fields, io_index, ITEM_WIDTH, [](const row& r) {
    ns_equipment::equipment_info_mgr_enemy::instance().load_from_server(
        int_of(r, 0), int_of(r, 1), int_of(r, 2), int_of(r, 3), flag_of(r, 4), int_of(r, 5), false);
  });
}

int util_enemy_info_get_equipment::stat_retrieve(const answer* in_fields, int& io_index) const {
  return each_row(in_fields, io_index, STAT_WIDTH, [](const row& r) {
    const int32_t stat = int_of(r, 1);
    // Tested before the cast, so -1 never becomes a stat index.
    if (stat == -1) return;
    const ns_unit::stat_data data(static_cast<ns_unit::stat_enum::index>(stat), dec_of(r, 2));
    // data lives for this one row, so the pointer is good only during the call.
    ns_equipment::equipment_info_mgr_enemy::instance().load_stat_from_server(int_of(r, 0), &data);
  });
}

int util_enemy_info_get_equipment::ability_retrieve(const answer* in_fields, int& io_index) const {
  // Two integers lead the row and four decimals follow. Reading one of the latter with int_of
  // would lose its fraction.
  return each_row(in_fields, io_index, ABILITY_WIDTH, [](const row& r) {
    ns_equipment::equipment_info_mgr_enemy::instance().load_ability_from_server(
        int_of(r, 0), int_of(r, 1), dec_of(r, 2), dec_of(r, 3), dec_of(r, 4), dec_of(r, 5));
  });
}

int util_enemy_info_get_soldier::equip_retrieve(const answer* in_fields, int& io_index, int32_t in_scene) const {
  // As with equipment, the scene comes from the load and the four fields follow in row order.
  return each_row(in_fields, io_index, EQUIP_WIDTH, [in_scene](const row& r) {
    ns_soldier_equip::soldier_equip_info_mgr_enemy::instance().load_from_server(in_scene, int_of(r, 0), int_of(r, 1),
                                                                               int_of(r, 2), int_of(r, 3));
  });
}

int util_enemy_info_get_soldier::soldier_retrieve(const answer* in_fields, int& io_index) const {
  using ns_unit::soldier::soldier_enum;
  // Sixteen fields, 0 to 15, match ITEM_WIDTH. The same constant is used to measure the answer, so
  // a new column needs the constant and this call changed together. Field 3 is the one read as a
  // long, and field 4 the one read as a flag.
  return each_row(in_fields, io_index, ITEM_WIDTH, [](const row& r) {
    ns_unit::soldier::soldier_info_mgr_enemy::instance().load_from_server(
        int_of(r, 0), static_cast<soldier_enum::index>(int_of(r, 1)), int_of(r, 2),
        util_mgr::instance().convert_to_long(r, 3), flag_of(r, 4), int_of(r, 5), int_of(r, 6), int_of(r, 7),
        int_of(r, 8), int_of(r, 9), int_of(r, 10), int_of(r, 11), int_of(r, 12), int_of(r, 13), int_of(r, 14),
        int_of(r, 15));
  });
}

int32_t util_enemy_info_get_card::set_retrieve(const answer* in_fields, int& io_index, int32_t in_scene) const {
  const int32_t set = first_set(in_fields, io_index);
  // Follows the party set reader, on the card store.
  if (set != -1) ns_card_equip::card_equip_info_mgr_enemy::instance().set_current_set_index(in_scene, set, false);
  return set;
}

int util_enemy_info_get_card::equip_retrieve(const answer* in_fields, int& io_index, int32_t in_scene,
                                             int32_t in_set) const {
  return each_row(in_fields, io_index, EQUIP_WIDTH, [&](const row& r) {
    const int32_t inventory = int_of(r, 1);
    // Any negative inventory means an empty place, not just -1; inventory 0 is a real card.
    if (inventory < 0) return;
    ns_card_equip::card_equip_info_mgr_enemy::instance().equip_set(in_scene, in_set, int_of(r, 0), inventory, false,
                                                                   false);
  });
}

int util_enemy_info_get_card::card_retrieve(const answer* in_fields, int& io_index) const {
  // Five fields in row order, with field 4 read as a flag.
  return each_row(in_fields, io_index, ITEM_WIDTH, [](const row& r) {
    ns_card::card_info_mgr_enemy::instance().load_from_server(
        int_of(r, 0), static_cast<ns_card::card_enum::index>(int_of(r, 1)), int_of(r, 2), int_of(r, 3),
        flag_of(r, 4), false);
  });
}

int util_enemy_info_get_card::ability_retrieve(const answer* in_fields, int& io_index) const {
  // Row order: inventory, ability list index, ability index, then the numbers.
  return each_row(in_fields, io_index, ABILITY_WIDTH, [](const row& r) {
    // Fields 1 and 2 are swapped for the store, which takes the ability index first: a row
    // starting 12, 0, 45 is passed as 12, 45, 0. The four decimals keep their order.
    ns_card::card_info_mgr_enemy::instance().load_ability_from_server(
        int_of(r, 0), int_of(r, 2), int_of(r, 1), dec_of(r, 3), dec_of(r, 4), dec_of(r, 5), dec_of(r, 6));
  });
}

int util_enemy_info_get_card::summoner_retrieve(const answer* in_fields, int& io_index) const {
  // One integer, then five decimals, passed on in row order.
  return each_row(in_fields, io_index, SUMMONER_WIDTH, [](const row& r) {
    ns_card::card_info_mgr_enemy::instance().load_stat_summoner_from_server(
        int_of(r, 0), dec_of(r, 1), dec_of(r, 2), dec_of(r, 3), dec_of(r, 4), dec_of(r, 5));
  });
}

int util_enemy_info_get_trophy::trophy_retrieve(const answer* in_fields, int& io_index) const {
  const pvp_links& links = pvp_links::instance();
  return each_row(in_fields, io_index, ROW_WIDTH, [&links](const row& r) {
    // With no link set the rows are dropped, yet the list is still read, so the cursor reaches the
    // tactics list and the count is unchanged.
    if (links.enemy_trophy_load) links.enemy_trophy_load(int_of(r, 0), int_of(r, 1));
  });
}

int util_enemy_info_get_tactics::tactics_retrieve(const answer* in_fields, int& io_index, int32_t in_scene) const {
  return each_row(in_fields, io_index, ROW_WIDTH, [in_scene](const row& r) {
    const int32_t hero = int_of(r, 0), action = int_of(r, 1), order = int_of(r, 2);
    // Order 0 is valid and a negative one is not: row 7, 2, 0, 1 is set, while 7, 2, -1, 1 is
    // skipped. Field 3 is passed on unchecked. A scene of -1 skips the rows but still consumes the
    // list.
    if (in_scene == -1 || hero == -1 || action == -1 || order < 0) return;
    ns_tactics::tactics_info_mgr_enemy::instance().set_type(in_scene, hero, action, order, int_of(r, 3), false,
                                                            false);
  });
}

}  // namespace ns_pvp
