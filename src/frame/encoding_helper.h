#pragma once
// Standard base64 (RFC 4648 alphabet, "=" padding, no line breaks).
#include <optional>
#include <string>
#include <string_view>

class encoding_helper {
 public:
  // The empty text for an empty text, otherwise the base64 text of its bytes.
  static std::string base64_encoding(std::string_view in_str);
  // The same into `io_out`, reusing its storage (no allocation once it is large enough).
  static void base64_encoding_into(std::string_view in_str, std::string& io_out);
  // The empty text for an empty text or a text that is not base64, otherwise
  // the decoded bytes.
  static std::string base64_decoding(std::string_view in_str);
  // The decoded bytes, or nothing when the text is not well-formed base64
  // (wrong length, a foreign character, misplaced padding). Empty decodes to empty.
  static std::optional<std::string> try_base64_decoding(std::string_view in_str);
  // Whether the text is well-formed base64, checked without decoding it.
  static bool is_base64(std::string_view in_str);
};
