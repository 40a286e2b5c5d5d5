#pragma once
// The JSON string form of the chat's event arguments: what the chat server
// relays is another player's text, so both directions handle every escape
// exactly (quotes, backslashes, control characters, \u with surrogate pairs)
// and the reader never reads past its text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ns_chat::json {

// The text as a quoted JSON string. Control characters go out as \b \f \n
// \r \t or \u00XX; every other byte as it is (UTF-8 passes through).
std::string quote(std::string_view in_text);
void quote_into(std::string_view in_text, std::string& io_out);

// Reads the quoted string starting at io_pos (which must hold the opening
// quote) and moves io_pos past its closing quote. Nothing for a string that
// is cut, holds a raw control character, a bad escape or a lone surrogate.
std::optional<std::string> unquote(std::string_view in_text, size_t& io_pos);

// Moves io_pos past spaces, tabs and line breaks.
void skip_space(std::string_view in_text, size_t& io_pos);

}  // namespace ns_chat::json
