// The nickname change: the server's price taken off the player's star
// stones, answered with the new name. Whether the name is free is the kept
// accounts' to say (devserver.cpp asks them before and renames after).
#include "devserver/player_requests.h"

namespace devserver {
namespace {

// 500 star stones, whatever the request says it paid.
constexpr goods_row NICKNAME_CHANGE_PRICE{0, 1, 500};
// The longest nickname the client lets a player type, in characters.
constexpr size_t NICKNAME_MAX_CHARACTERS = 16;

size_t characters_of(std::string_view in_text) {
  size_t count = 0;
  for (unsigned char c : in_text)
    if ((c & 0xC0) != 0x80) ++count;  // each UTF-8 lead byte
  return count;
}

// "0|1|nickname".
std::string nickname_change(request_context& in_context) {
  const std::string nickname = in_context.form.text("nickname");
  if (!in_context.form.ok()) return {};
  if (characters_of(nickname) > NICKNAME_MAX_CHARACTERS || nickname.find('|') != std::string::npos) {
    in_context.form.refuse("nickname not of 1 to 16 characters without '|'");
    return {};
  }
  take_goods(in_context, NICKNAME_CHANGE_PRICE.type, NICKNAME_CHANGE_PRICE.index, NICKNAME_CHANGE_PRICE.value);
  return "0|1|" + nickname;
}

}  // namespace

const std::vector<db_request>& nickname_db_requests() {
  static const std::vector<db_request> table = {
      {"nickname_change_req", &nickname_change, true, "0|0|-1"},
  };
  return table;
}

}  // namespace devserver
