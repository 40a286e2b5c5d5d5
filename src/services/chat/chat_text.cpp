/*
 * Converts chat messages to and from their "|" separated text. `str_send_msg` writes seven fields
 * and cleans the typed ones with `str_without_bar`, while `make_chat_data` reads the same order
 * back with the date added at the end.
 */
#include "services/chat/chat_text.h"

#include <memory>

#include "frame/util_mgr.h"
#include "network/http_connect.h"
#include "network/util_string.h"

namespace ns_chat {
namespace {

// The seven sent fields plus the date.
constexpr size_t MIN_FIELD_COUNT = 8;
constexpr size_t FIRST_TEXT_FIELD = 6;

}  // namespace

std::string str_without_bar(std::string_view in_text) {
  std::string out;
  out.reserve(in_text.size());
  // Going byte by byte is fine for UTF-8, as bytes of multi-byte characters are never equal to
  // "|". Each bar grows from one byte to three.
  for (char c : in_text) {
    if (c == '|')
      out.append(FULLWIDTH_BAR);
    else
      out += c;
  }
  return out;
}

std::string str_send_msg(chat_enum::channel in_channel, int32_t in_sub1, int32_t in_sub2, std::string_view in_sender_id,
                         std::string_view in_name, std::string_view in_msg) {
  std::string out = std::to_string(static_cast<int32_t>(chat_enum::type::MSG));
  for (int32_t number : {static_cast<int32_t>(in_channel), in_sub1, in_sub2}) {
    out += '|';
    out += std::to_string(number);
  }
  for (std::string_view text : {in_sender_id, in_name, in_msg}) {
    out += '|';
    out += str_without_bar(text);
  }
  return out;
}

chat_data_ptr make_chat_data(std::string_view in_text) {
  const util_string& strings = util_string::instance();
  const std::string unquoted =
      strings.check_exception_string_end(strings.check_exception_string_first(in_text, "\""), "\"");
  std::optional<lib_network::packet> fields = lib_network::http_connect::retrieve_packet(unquoted);
  // This check also guards the fixed indexes and `back()` below.
  if (!fields || fields->size() < MIN_FIELD_COUNT) return nullptr;
  const util_mgr& util = util_mgr::instance();
  const lib_network::packet& f = *fields;
  std::string msg = f[FIRST_TEXT_FIELD];
  // Rejoins a text that was split: with 9 fields, 6 and 7 become "a|b" and 8 is the date. With
  // exactly 8 the loop does not run.
  for (size_t k = FIRST_TEXT_FIELD + 1; k + 1 < f.size(); ++k) {
    msg += '|';
    msg += f[k];
  }
  return std::make_shared<chat_data>(static_cast<chat_enum::type>(util.convert_to_int(f[0], -1)),
                                     static_cast<chat_enum::channel>(util.convert_to_int(f[1], -1)),
                                     util.convert_to_int(f[2], -1), util.convert_to_int(f[3], -1), f[4], f[5],
                                     std::move(msg), f.back());
}

}  // namespace ns_chat
