#include "devserver/basic_info_answer.h"

#include "devserver/answer_lists.h"

namespace devserver {

std::string mail_count_rows(player_db& in_db) {
  sqlite_statement count = in_db.db().prepare("SELECT count(*) FROM mail");
  count.step();
  return std::to_string(count.int_at(0)) + "|end";
}

std::string basic_info_answer(std::string_view in_fixture, player_db& in_db) {
  const answer_lists fixture = split_answer(in_fixture, 2);
  if (fixture.head.size() != 2 || fixture.head[1] != "1" || fixture.lists.size() != BASIC_INFO_LIST_COUNT)
    return std::string(in_fixture);
  std::array<std::string, BASIC_INFO_LIST_COUNT> texts;
  for (size_t at = 0; at < BASIC_INFO_LIST_COUNT; ++at) {
    for (const std::string& field : fixture.lists[at]) texts[at] += field + "|";
    texts[at] += "end";
  }
  for (const basic_info_list& owned : BASIC_INFO_OWNED) texts[owned.position] = in_db.rows(*owned.list);
  texts[BASIC_INFO_MAIL_COUNT] = mail_count_rows(in_db);
  std::string out = fixture.head[0] + "|" + fixture.head[1];
  for (const std::string& text : texts) out += "|" + text;
  for (const std::string& field : fixture.tail) out += "|" + field;
  return out;
}

}  // namespace devserver
