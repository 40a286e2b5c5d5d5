#include "services/chat/chat_json.h"

#include <cstdint>

namespace ns_chat::json {
namespace {

constexpr char HEX[] = "0123456789abcdef";

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Four hex digits at in_at; -1 when cut or not hex.
int32_t read_hex4(std::string_view in_text, size_t in_at) {
  if (in_at + 4 > in_text.size()) return -1;
  int32_t value = 0;
  for (size_t k = 0; k < 4; ++k) {
    const int digit = hex_value(in_text[in_at + k]);
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

void append_utf8(uint32_t in_code, std::string& io_out) {
  if (in_code < 0x80) {
    io_out += static_cast<char>(in_code);
  } else if (in_code < 0x800) {
    io_out += static_cast<char>(0xC0 | (in_code >> 6));
    io_out += static_cast<char>(0x80 | (in_code & 0x3F));
  } else if (in_code < 0x10000) {
    io_out += static_cast<char>(0xE0 | (in_code >> 12));
    io_out += static_cast<char>(0x80 | ((in_code >> 6) & 0x3F));
    io_out += static_cast<char>(0x80 | (in_code & 0x3F));
  } else {
    io_out += static_cast<char>(0xF0 | (in_code >> 18));
    io_out += static_cast<char>(0x80 | ((in_code >> 12) & 0x3F));
    io_out += static_cast<char>(0x80 | ((in_code >> 6) & 0x3F));
    io_out += static_cast<char>(0x80 | (in_code & 0x3F));
  }
}

// The \u escape whose "u" stands at io_pos - 1, with its low half when it is
// a high surrogate; io_pos ends past the last hex digit. False when bad.
bool read_unicode_escape(std::string_view in_text, size_t& io_pos, std::string& io_out) {
  const int32_t first = read_hex4(in_text, io_pos);
  if (first < 0) return false;
  io_pos += 4;
  if (first >= 0xDC00 && first <= 0xDFFF) return false;
  if (first < 0xD800 || first > 0xDBFF) {
    append_utf8(static_cast<uint32_t>(first), io_out);
    return true;
  }
  if (io_pos + 2 > in_text.size() || in_text[io_pos] != '\\' || in_text[io_pos + 1] != 'u') return false;
  const int32_t second = read_hex4(in_text, io_pos + 2);
  if (second < 0xDC00 || second > 0xDFFF) return false;
  io_pos += 6;
  append_utf8(0x10000u + ((static_cast<uint32_t>(first) - 0xD800u) << 10) + (static_cast<uint32_t>(second) - 0xDC00u),
              io_out);
  return true;
}

}  // namespace

void quote_into(std::string_view in_text, std::string& io_out) {
  io_out += '"';
  for (char c : in_text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': io_out += "\\\""; break;
      case '\\': io_out += "\\\\"; break;
      case '\b': io_out += "\\b"; break;
      case '\f': io_out += "\\f"; break;
      case '\n': io_out += "\\n"; break;
      case '\r': io_out += "\\r"; break;
      case '\t': io_out += "\\t"; break;
      default:
        if (byte < 0x20) {
          io_out += "\\u00";
          io_out += HEX[byte >> 4];
          io_out += HEX[byte & 0xF];
        } else {
          io_out += c;
        }
    }
  }
  io_out += '"';
}

std::string quote(std::string_view in_text) {
  std::string out;
  out.reserve(in_text.size() + 2);
  quote_into(in_text, out);
  return out;
}

std::optional<std::string> unquote(std::string_view in_text, size_t& io_pos) {
  if (io_pos >= in_text.size() || in_text[io_pos] != '"') return std::nullopt;
  std::string out;
  size_t at = io_pos + 1;
  while (at < in_text.size()) {
    const char c = in_text[at++];
    if (c == '"') {
      io_pos = at;
      return out;
    }
    if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
    if (c != '\\') {
      out += c;
      continue;
    }
    if (at >= in_text.size()) return std::nullopt;
    switch (const char e = in_text[at++]) {
      case '"':
      case '\\':
      case '/': out += e; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u':
        if (!read_unicode_escape(in_text, at, out)) return std::nullopt;
        break;
      default: return std::nullopt;
    }
  }
  return std::nullopt;
}

void skip_space(std::string_view in_text, size_t& io_pos) {
  while (io_pos < in_text.size() &&
         (in_text[io_pos] == ' ' || in_text[io_pos] == '\t' || in_text[io_pos] == '\n' || in_text[io_pos] == '\r'))
    ++io_pos;
}

}  // namespace ns_chat::json
