#pragma once
// The basic-info download of the returning player: the fixture's 41 lists,
// with each list the database owns answered from the database instead.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "devserver/player_db.h"

namespace devserver {

// The number of row lists in the basic-info answer, after "0|result".
inline constexpr size_t BASIC_INFO_LIST_COUNT = 41;

// A list of the basic-info answer (0-based, in answer order) and its table.
struct basic_info_list {
  size_t position;
  const owned_list* list;
};

// The owned lists at their positions; the mail count (position 35) is
// counted from the mail table.
inline constexpr std::array<basic_info_list, 38> BASIC_INFO_OWNED = {{
    {0, &lists::GOODS},
    {1, &lists::STORIES},
    {2, &lists::STORY_NOTES},
    {3, &lists::TUTORIALS},
    {4, &lists::STAGES},
    {5, &lists::STAGE_REWARDS},
    {7, &lists::PARTY},
    {8, &lists::JOKERS},
    {9, &lists::PARTY_SETS},
    {10, &lists::HEROES},
    {11, &lists::SOLDIER_INVENTORY},
    {12, &lists::SOLDIERS},
    {13, &lists::SOLDIER_SLOTS},
    {14, &lists::CARD_INVENTORY},
    {15, &lists::CARDS},
    {16, &lists::CARD_ABILITIES},
    {17, &lists::CARD_SUMMONERS},
    {18, &lists::DECKS},
    {19, &lists::DECK_SETS},
    {20, &lists::EQUIPMENT_SLOTS},
    {21, &lists::EQUIPMENT},
    {22, &lists::EQUIPMENT_STATS},
    {23, &lists::EQUIPMENT_ABILITIES},
    {24, &lists::WEAR},
    {31, &lists::GUILD_TEAM},
    {33, &lists::SETTINGS},
    {36, &lists::DAILY_MISSIONS},
    {37, &lists::MISSIONS},
    {38, &lists::ATTENDANCE},
    {40, &lists::CATCH_UP},
    {30, &lists::TACTICS},
    {25, &lists::OBJ_MAKE},
    {26, &lists::OBJ_MAKE_SLOTS},
    {39, &lists::OFFLINE_MODE},
    {27, &lists::TROPHIES},
    {28, &lists::REWARD_BOX_INVENTORY},
    {29, &lists::REWARD_BOXES},
    {6, &lists::DUNGEONS},
}};
inline constexpr size_t BASIC_INFO_MAIL_COUNT = 35;

// The basic-info answer built from the fixture's answer and the database.
// An answer that is not a success of exactly the 41 lists is given back as it
// is. The fixture is read again only in a new second (see `list_cache`).
std::string basic_info_answer(const std::function<std::string()>& in_fixture, player_db& in_db);

// The mail count list: the number of letters held, then "end".
std::string mail_count_rows(player_db& in_db);

}  // namespace devserver
