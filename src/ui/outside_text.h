#pragma once
// Text that comes from outside the client (other players' nicknames,
// reviews, board posts, chat, mail) is shown through this one helper, never
// written into a text widget as it stands: the labels honour rich-text tags
// ("<color=...>", "<size=...>", "<b>"), so a raw "<" would let a player
// colour, resize or break the text around it.
//
// The rule: a zero-width space (U+200B) goes right after every "<" that is
// not already followed by one. A tag is only recognised when its name follows
// "<" at once, so no outside text can open or close a tag, while the player
// still sees the same characters. Escaping twice gives the same text.
// Escape the outside part only, then combine it with the client's own tags
// (util_mgr::str_color(escape_outside_text(nick), "#FF0000")).
#include <string>
#include <string_view>

namespace engine {
class text;
}

namespace ns_ui {

// The UTF-8 of the zero-width space the rule inserts.
inline constexpr std::string_view k_tag_breaker = "\xE2\x80\x8B";

std::string escape_outside_text(std::string_view in_str);

// Writes the escaped text into the label; 0 for a null label, else 1.
int set_outside_text(engine::text* in_txt, std::string_view in_str);

}  // namespace ns_ui
