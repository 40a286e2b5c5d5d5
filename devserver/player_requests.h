#pragma once
// The requests the player database owns: each reads its form, checks it
// against the player's rows and, when it is sound, applies its effect in one
// transaction and answers from the database. A refused request writes
// nothing and answers its failure form; the refusal names the problem.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/form_reader.h"
#include "devserver/player_db.h"

namespace devserver {

// The ranges the requests' numbers are held to.
inline constexpr int64_t MAX_INDEX = 1'000'000;
inline constexpr int64_t MAX_AMOUNT = 1'000'000'000'000'000;
// The most of one kind of goods a player holds.
inline constexpr int64_t MAX_GOODS = 2'147'483'647;
inline constexpr int64_t REWARD_TYPE_MAX = 25;
inline constexpr int64_t LAST_EQUIPMENT_TYPE = 3;  // weapon, shield, ring, necklace

// What a handler has while it runs.
struct request_context {
  std::string_view name;
  player_db& db;
  form_reader& form;
  // The request's fixture answer, filled ("" without one); read only by the
  // handlers that build on it.
  const std::function<std::string()>& fixture;
  std::string_view nickname;  // the player's, as others see him
  std::string_view uid;       // the player's (the state's for a request that names none)
};

struct db_request {
  std::string_view name;
  std::string (*answer)(request_context& in_context);
  bool writes;                   // runs in a write transaction
  std::string_view failure = "0|0";  // the answer of a refused request
};

// The owned requests of one area; player_requests.cpp joins them.
const std::vector<db_request>& equipment_db_requests();
const std::vector<db_request>& progress_db_requests();
const std::vector<db_request>& hero_db_requests();
const std::vector<db_request>& soldier_db_requests();
const std::vector<db_request>& mission_db_requests();
const std::vector<db_request>& party_db_requests();
const std::vector<db_request>& card_db_requests();
const std::vector<db_request>& tactics_db_requests();
const std::vector<db_request>& craft_db_requests();
const std::vector<db_request>& stay_db_requests();
const std::vector<db_request>& injury_db_requests();
const std::vector<db_request>& shop_db_requests();
const std::vector<db_request>& trophy_db_requests();
const std::vector<db_request>& reward_box_db_requests();
const std::vector<db_request>& ad_db_requests();
const std::vector<db_request>& dungeon_db_requests();
const std::vector<db_request>& dark_eye_db_requests();
const std::vector<db_request>& tower_db_requests();
const std::vector<db_request>& nickname_db_requests();
const std::vector<db_request>& guild_region_db_requests();
const std::vector<db_request>& coupon_db_requests();

// Decks (card_requests.cpp), which the party load copies too.
// The sets a battle scene keeps decks in; 0 for a scene without decks.
int64_t deck_sets_of(int64_t in_scene);
// One slot of a "slot|card,..." list; card -1 empties the slot.
struct deck_slot {
  int64_t slot, inventory;
};
// The slots of `in_text` (field `in_field`), each in range with a held card;
// a malformed one is refused (through the form) and gives none.
std::vector<deck_slot> read_deck_slots(request_context& in_context, std::string_view in_field,
                                       const std::string& in_text);
// The card into the deck's slot; a card stands in one slot of a deck, so
// it leaves its other one (an exchange names both slots).
void place_in_deck(player_db& in_db, int64_t in_scene, int64_t in_set, const deck_slot& in_slot);
// Refuses a deck that holds two copies of one catalogue card.
void require_distinct_cards(request_context& in_context, int64_t in_scene, int64_t in_set);

// The heroes' tactics of one scene copied into another (tactics_requests.cpp),
// as a party load between two scenes asks.
void copy_tactics(player_db& in_db, int64_t in_scene_from, int64_t in_scene, const std::vector<int64_t>& in_heroes);

// Seconds from now to the next UTC midnight, when the days turn.
int64_t seconds_to_next_utc_day();

struct db_answer {
  std::string body;
  std::string refusal;  // empty when the request was applied
};

// The answer of a request the database owns; nothing for any other.
std::optional<db_answer> answer_from_db(player_db& in_db, std::string_view in_name,
                                        const std::vector<form_field>& in_fields,
                                        const std::function<std::string()>& in_fixture,
                                        std::string_view in_nickname = {}, std::string_view in_uid = {});

// A request the database owns that changes nothing (it may name no player).
bool is_db_read(std::string_view in_name);

// Goods rows: reward types whose value is an amount the goods list holds.
bool is_counted_reward(int64_t in_type);
int64_t goods_amount(player_db& in_db, int64_t in_type, int64_t in_index);
// Adds the amount (negative: takes it), or refuses (through the form) a sum
// past MAX_GOODS, which the client's 32-bit counts could not hold.
void add_goods(request_context& in_context, int64_t in_type, int64_t in_index, int64_t in_amount);
// Takes the amount, or refuses (through the form) when the player has less.
void take_goods(request_context& in_context, int64_t in_type, int64_t in_index, int64_t in_amount);
// The numbers of a '|'-row of `in_count` parts; nothing when one is not a number.
std::optional<std::vector<int64_t>> row_numbers(const std::vector<std::string>& in_parts, size_t in_count);

// The items of an "inventory|equipment|hidden base,..." text with the
// form's "stat_list" and "ability_list" rows (equipment_requests.cpp): level
// 0, unlocked, new; an index already held or a malformed text is refused.
void add_equipment_items(request_context& in_context, const std::string& in_items);
// Refuses (through the form) an item the player does not hold, or a locked one where it must be free.
void require_item(request_context& in_context, int64_t in_inventory, bool in_unlocked);
// The item worn in the slot of its type by a hero of a scene (-1 takes the
// slot's item off); an item is worn by one hero of a scene at a time.
void wear_item(player_db& in_db, int64_t in_scene, int64_t in_hero, int64_t in_type, int64_t in_inventory);

struct held_soldier {
  bool held = false;
  bool locked = false;
  int64_t kind = -1;
};
// Refuses (through the form) a soldier the player does not hold, or a locked one where it must be free.
held_soldier require_soldier(request_context& in_context, int64_t in_inventory, bool in_unlocked);
// The soldier (-1 none) in one slot of a hero in a scene, at its cell; a
// soldier stands in one slot of a scene at a time.
void place_soldier(player_db& in_db, int64_t in_scene, int64_t in_hero, int64_t in_slot, int64_t in_inventory,
                   int64_t in_cell);

// The rows of a "a|b|...,..." text of `in_width` numbers each, none negative;
// a malformed text is refused (through the form) and gives none.
std::vector<std::vector<int64_t>> read_number_rows(request_context& in_context, std::string_view in_field,
                                                   const std::string& in_text, size_t in_width);

// An inventory's slots (a one-row count list) grown by `step` up to `max`
// for `price` star stones (0: none); at its largest it is refused.
struct slot_growth {
  const owned_list& list;
  std::string_view what;  // "card inventory", as the refusal names it
  int64_t size, step, max, price;
};
// Answers "0|1|slots".
std::string grow_slots(request_context& in_context, const slot_growth& in_growth);

// Goods of one kind and an amount: a price, a gain, one row of a list.
struct goods_row {
  int64_t type, index, value;
};
// The goods a request names in three fields, each in its range, the value
// at least `in_min_value`.
goods_row read_goods(form_reader& in_form, std::string_view in_type, std::string_view in_index,
                     std::string_view in_value, int64_t in_min_value);
// The price (or gain) of "goods_type", "goods_index" and "goods_value", at least 1.
goods_row read_price(form_reader& in_form);
// "0|1|type|index": the success of a request that paid or gained those goods.
std::string goods_kind_answer(const goods_row& in_goods);
// The rows of a "type|index|value,..." text, each value at least
// `in_min_value`; a malformed text is refused (through the form) and gives none.
std::vector<goods_row> read_goods_rows(request_context& in_context, std::string_view in_field,
                                       const std::string& in_text, int64_t in_min_value);
// A letter of one reward, numbered after the last one held.
void mail_reward(player_db& in_db, const goods_row& in_reward);
// Adds every counted reward of a "type|index|value,..." text; refuses a malformed one.
void add_reward_text(request_context& in_context, std::string_view in_field, const std::string& in_text);
// Takes every cost of a "type|index|amount,..." text off the goods.
void take_goods_text(request_context& in_context, std::string_view in_field, const std::string& in_text);

// Adds the experience of "exp_hero_list" and "exp_soldier_list" ("key|exp,...",
// either may be left out) to the heroes and soldiers; refuses one not held
// (dungeon_requests.cpp; the stages, the dungeons and the tower report it).
void add_battle_exp(request_context& in_context);

}  // namespace devserver
