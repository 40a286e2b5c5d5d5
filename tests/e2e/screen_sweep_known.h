#pragma once
// The faults the screen sweep finds today, one row each: the screen ("popup
// N" by its index, "hud NAME" for a scene's HUD), the fault's key (what
// fails and the control's path under the screen's root) and why it stands:
// the screen's behaviour that makes what the check reads as a fault right
// here, in plain words. The sweep passes while each listed fault happens and
// no other does; it fails when a listed one no longer happens, so whoever
// mends a screen deletes its rows, and on a row without its reason.
#include <cstddef>
#include <iterator>
#include <string_view>

namespace e2e_support::sweep {

struct known_fault {
  const char* screen;
  const char* fault;
  const char* why;
};

// The kinds the table's rows are grouped by, told by the start of a fault's
// key; the last one takes every other fault.
struct fault_kind {
  const char* title;
  const char* starts[6];  // the unused ones null
};
inline const fault_kind FAULT_KINDS[] = {
    {"Pictures without a look and white areas", {"picture without a look", "white block", "picture without art"}},
    {"Buttons without a caption or with a raw key",
     {"button shows nothing", "text is a language key", "caption is the object's name", "skip shows nothing"}},
    {"Parts off their panel, figures out of their boxes",
     {"text off its panel", "control off its panel", "figure outside its box", "list item draws out",
      "list does not start"}},
    {"Texts too small or drawn over",
     {"text too small", "text cut short", "stand-in's initials under a text", "drawn texts overlap", "text runs out",
      "text covered"}},
    {"The guide's overlay",
     {"overlay does not show", "mask ", "arrow ", "skip ", "talk", "message "}},
    {"Reach, taps and the rest", {}},
};
inline size_t kind_of(std::string_view in_key) {
  for (size_t group = 0; group + 1 < std::size(FAULT_KINDS); ++group)
    for (const char* start : FAULT_KINDS[group].starts)
      if (start != nullptr && in_key.starts_with(start)) return group;
  return std::size(FAULT_KINDS) - 1;
}

inline constexpr known_fault KNOWN_FAULTS[] = {
    // Parts off their panel, figures out of their boxes
    {"popup 19", "figure outside its box: contents/party/formation/obj_unit_center_mid/unit/model", "A unit stands by its feet at its formation cell's point and is taller than the cell"},  // (965,203 60x100) passes contents/party/formation/obj_unit_center_mid (995,297 110x110)
    {"popup 19 at 952x538", "figure outside its box: contents/party/formation/obj_unit_center_mid/unit/model", "A unit stands by its feet at its formation cell's point and is taller than the cell"},  // (674,141 46x74) passes contents/party/formation/obj_unit_center_mid (697,208 77x77)
    // Texts too small or drawn over
    {"popup 16", "text cut short: contents/manage/inventroy/list/manage_item/contents/front/txt_desc", "A small card face shows the start of its description at a legible size; the card's overview, a tap away, shows it whole"},  // "(summoner's..." (682,560 86x13) of "Summons Dark Pooding x2
    {"popup 16", "text cut short: contents/party/equip/list/equip_item/contents_obj/front/txt_desc", "A small card face shows the start of its description at a legible size; the card's overview, a tap away, shows it whole"},  // "34% DEF 46%..." (661,328 89x13) of "Summons Dark Pooding x2
    {"popup 16 at 952x538", "text cut short: contents/manage/inventroy/list/manage_item/contents/front/txt_desc", "A small card face shows the start of its description at a legible size; the card's overview, a tap away, shows it whole"},  // "(summoner's..." (477,392 61x10) of "Summons Dark Pooding x2
    {"popup 16 at 952x538", "text cut short: contents/party/equip/list/equip_item/contents_obj/front/txt_desc", "A small card face shows the start of its description at a legible size; the card's overview, a tap away, shows it whole"},  // "34% DEF 46%..." (460,231 67x10) of "Summons Dark Pooding x2
    {"popup 17", "text cut short: contents/manage/inventroy/list/manage_item/contents/front/txt_desc", "A small card face shows the start of its description at a legible size; the card's overview, a tap away, shows it whole"},  // "(summoner's..." (682,560 86x13) of "Summons Dark Pooding x2
    {"popup 17", "text cut short: contents/party/inventory/have/list/have_item/contents/front/txt_desc", "A small card face shows the start of its description at a legible size; the card's overview, a tap away, shows it whole"},  // "(summoner's..." (132,643 86x13) of "Summons Dark Pooding x2
    {"popup 17 at 952x538", "text cut short: contents/manage/inventroy/list/manage_item/contents/front/txt_desc", "A small card face shows the start of its description at a legible size; the card's overview, a tap away, shows it whole"},  // "(summoner's..." (477,392 61x10) of "Summons Dark Pooding x2
    {"popup 17 at 952x538", "text cut short: contents/party/inventory/have/list/have_item/contents/front/txt_desc", "A small card face shows the start of its description at a legible size; the card's overview, a tap away, shows it whole"},  // "(summoner's..." (92,450 61x10) of "Summons Dark Pooding x2
    {"popup 56", "text cut short: list/pick_multi_result_item/contents/front/txt_desc", "A small card face shows the start of its description at a legible size; the card's overview, a tap away, shows it whole"},  // "(summoner's..." (472,208 86x13) of "Summons Dark Pooding x2
    {"popup 56 at 952x538", "text cut short: list/pick_multi_result_item/contents/front/txt_desc", "A small card face shows the start of its description at a legible size; the card's overview, a tap away, shows it whole"},  // "(summoner's..." (330,146 61x10) of "Summons Dark Pooding x2
    {"popup 62", "text cut short: inven/list/inven_item/card/front/txt_desc", "A small card face shows the start of its description at a legible size; the card's overview, a tap away, shows it whole"},  // "(summoner's..." (642,356 86x13) of "Summons Dark Pooding x2
    {"popup 62 at 952x538", "text cut short: inven/list/inven_item/card/front/txt_desc", "A small card face shows the start of its description at a legible size; the card's overview, a tap away, shows it whole"},  // "(summoner's..." (449,250 61x10) of "Summons Dark Pooding x2
    {"popup 72", "text cut short: list/select_list_item/contents/front/txt_desc", "A small card face shows the start of its description at a legible size; the card's overview, a tap away, shows it whole"},  // "target of ''..." (315,251 71x13) of "Changes the target of ''
    {"popup 72 at 952x538", "text cut short: list/select_list_item/contents/front/txt_desc", "A small card face shows the start of its description at a legible size; the card's overview, a tap away, shows it whole"},  // "target of ''..." (220,176 51x10) of "Changes the target of ''
    // Reach, taps and the rest
    {"popup 20", "tap shows no change: contents/tab/item_make", "The making tab is not open yet: its tap shows the coming-soon popup and the current tab stays"},  // what is drawn at (278,74 150x36) stays the same
    {"popup 20 at 952x538", "tap shows no change: contents/tab/item_make", "The making tab is not open yet: its tap shows the coming-soon popup and the current tab stays"},  // what is drawn at (195,52 105x25) stays the same
    {"popup 49", "close does not close: compare_left/contents/btn_close", "A side's own close hides only that side's view, whose list stays to pick another; the popup closes with its own close button"},  // tapped, the popup stays
    {"popup 49 at 952x538", "close does not close: compare_left/contents/btn_close", "A side's own close hides only that side's view, whose list stays to pick another; the popup closes with its own close button"},  // tapped, the popup stays
    {"popup 107", "tap shows no change: contents/party/party_set/tab_team_pvp_basic/item_def", "The arena refuses a switch to an empty set, and a set tab changes only when the switch is confirmed"},  // what is drawn at (278,124 150x36) stays the same
    {"popup 107 at 952x538", "tap shows no change: contents/party/party_set/tab_team_pvp_basic/item_def", "The arena refuses a switch to an empty set, and a set tab changes only when the switch is confirmed"},  // what is drawn at (195,87 105x25) stays the same
    {"popup 116", "tap shows no change: contents/tab/item_battle", "The battle tab is not open yet: its tap shows the coming-soon popup and the current tab stays"},  // what is drawn at (316,94 160x34) stays the same
    {"popup 116 at 952x538", "tap shows no change: contents/tab/item_battle", "The battle tab is not open yet: its tap shows the coming-soon popup and the current tab stays"},  // what is drawn at (221,66 112x24) stays the same
    {"popup 138", "tap shows no change: contents/tab/item_guild", "A player in no guild is asked to register on the guild tab's tap, and the current tab stays"},  // what is drawn at (536,206 200x44) stays the same
    {"popup 138 at 952x538", "tap shows no change: contents/tab/item_guild", "A player in no guild is asked to register on the guild tab's tap, and the current tab stays"},  // what is drawn at (375,144 140x31) stays the same
};

}  // namespace e2e_support::sweep
