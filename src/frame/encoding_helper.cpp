/*
 * Turns bytes into base64 text and back, three bytes to four characters at a time, using one
 * alphabet string and a reverse table built from it. Encoding sizes its output up front and writes
 * through a raw pointer. Decoding validates the whole text first, so its loop can trust every
 * table lookup.
 */
#include "frame/encoding_helper.h"

#include <array>
#include <cstdint>

namespace {

constexpr char k_alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Character to its 6-bit value; -1 for anything outside the alphabet.
constexpr std::array<int8_t, 256> make_reverse() {
  // The loop stops at 64 to leave out the literal's terminating zero. '=' keeps -1 as well, which
  // is how padding in the wrong place gets refused.
  std::array<int8_t, 256> table{};
  for (auto& v : table) v = -1;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(k_alphabet[i])] = static_cast<int8_t>(i);
  return table;
}
constexpr std::array<int8_t, 256> k_reverse = make_reverse();

}  // namespace

std::string encoding_helper::base64_encoding(std::string_view in_str) {
  std::string out;
  base64_encoding_into(in_str, out);
  return out;
}

// `in_str` must not view `io_out`'s own storage, because the resize comes before the first read.
// The size rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters, and 0 bytes
// give 0.
void encoding_helper::base64_encoding_into(std::string_view in_str, std::string& io_out) {
  io_out.resize((in_str.size() + 2) / 3 * 4);
  char* out = io_out.data();
  size_t i = 0;
  for (; i + 3 <= in_str.size(); i += 3) {
    // The unsigned char casts keep bytes of 128 and above from being sign-extended over their
    // neighbours.
    const uint32_t n = static_cast<uint32_t>(static_cast<unsigned char>(in_str[i])) << 16 |
                       static_cast<uint32_t>(static_cast<unsigned char>(in_str[i + 1])) << 8 |
                       static_cast<uint32_t>(static_cast<unsigned char>(in_str[i + 2]));
    *out++ = k_alphabet[(n >> 18) & 63];
    *out++ = k_alphabet[(n >> 12) & 63];
    *out++ = k_alphabet[(n >> 6) & 63];
    *out++ = k_alphabet[n & 63];
  }
  const size_t rest = in_str.size() - i;
  if (rest > 0) {
    // One or two bytes are left. "M" (0x4D) gives the 6-bit values 19 and 16, so the group becomes
    // "TQ==".
    uint32_t n = static_cast<uint32_t>(static_cast<unsigned char>(in_str[i])) << 16;
    if (rest == 2) n |= static_cast<uint32_t>(static_cast<unsigned char>(in_str[i + 1])) << 8;
    *out++ = k_alphabet[(n >> 18) & 63];
    *out++ = k_alphabet[(n >> 12) & 63];
    *out++ = rest == 2 ? k_alphabet[(n >> 6) & 63] : '=';
    *out++ = '=';
  }
}

bool encoding_helper::is_base64(std::string_view in_str) {
  if (in_str.size() % 4 != 0) return false;
  size_t pad = 0;
  // The length is a non-zero multiple of 4 here, so the second-to-last character exists.
  if (!in_str.empty() && in_str.back() == '=') pad = in_str[in_str.size() - 2] == '=' ? 2 : 1;
  for (size_t i = 0; i + pad < in_str.size(); ++i) {
    if (k_reverse[static_cast<unsigned char>(in_str[i])] < 0) return false;
  }
  return true;
}

std::optional<std::string> encoding_helper::try_base64_decoding(std::string_view in_str) {
  if (!is_base64(in_str)) return std::nullopt;
  // The text already passed is_base64, so only the number of '=' needs finding. "TQ==" has two,
  // giving 4 / 4 * 3 - 2 = 1 byte.
  const size_t pad = in_str.empty() || in_str.back() != '=' ? 0 : in_str[in_str.size() - 2] == '=' ? 2 : 1;
  std::string out(in_str.size() / 4 * 3 - pad, '\0');
  size_t at = 0;
  for (size_t i = 0; i < in_str.size(); i += 4) {
    // Only the last group can be padded. Its missing characters count as zero bits, and the bytes
    // they would have formed are not written.
    const size_t chars = i + 4 == in_str.size() ? 4 - pad : 4;
    uint32_t n = 0;
    for (size_t k = 0; k < 4; ++k) {
      const int v = k < chars ? k_reverse[static_cast<unsigned char>(in_str[i + k])] : 0;
      n = n << 6 | static_cast<uint32_t>(v);
    }
    out[at++] = static_cast<char>((n >> 16) & 0xFF);
    if (chars > 2) out[at++] = static_cast<char>((n >> 8) & 0xFF);
    if (chars > 3) out[at++] = static_cast<char>(n & 0xFF);
  }
  return out;
}

// A failed decode and an empty one look the same here; callers that must tell them apart use
// try_base64_decoding.
std::string encoding_helper::base64_decoding(std::string_view in_str) {
  return try_base64_decoding(in_str).value_or(std::string());
}
