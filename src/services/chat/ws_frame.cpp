/*
 * Builds masked client frames, and cuts the server's byte stream back into messages. Bytes fed in
 * pile up in buffer_, and next is called until it gives need_more, because one feed may hold
 * several frames or part of one. Fragments gather in message_ until the final one, and a finished
 * payload moves to payload_, where the next finished one replaces it. An error sticks until reset.
 * is_valid_utf8 stands apart: next does not run it on text payloads.
 */
#include "services/chat/ws_frame.h"

namespace ns_chat::ws {
namespace {

bool is_control(uint8_t in_opcode) { return (in_opcode & 0x8) != 0; }

bool is_known(uint8_t in_opcode) {
  return in_opcode <= 0x2 || (in_opcode >= 0x8 && in_opcode <= 0xA);
}

}  // namespace

void encode_into(opcode in_opcode, std::string_view in_payload, const mask_key& in_mask, std::string& io_out) {
  io_out += static_cast<char>(0x80 | static_cast<uint8_t>(in_opcode));
  const uint64_t size = in_payload.size();
  // The shortest fitting length form is used: 5 bytes give 0x85, 300 bytes give 0xFE 0x01 0x2C,
  // and from 65536 on eight length bytes follow.
  if (size < 126) {
    io_out += static_cast<char>(0x80 | size);
  } else if (size <= 0xFFFF) {
    io_out += static_cast<char>(0x80 | 126);
    io_out += static_cast<char>(size >> 8);
    io_out += static_cast<char>(size & 0xFF);
  } else {
    io_out += static_cast<char>(0x80 | 127);
    for (int shift = 56; shift >= 0; shift -= 8) io_out += static_cast<char>((size >> shift) & 0xFF);
  }
  for (uint8_t byte : in_mask) io_out += static_cast<char>(byte);
  // io_out may already hold earlier frames, so the mask must count from this payload's first byte,
  // not from the string's.
  const size_t start = io_out.size();
  io_out.append(in_payload);
  for (size_t k = 0; k < in_payload.size(); ++k) io_out[start + k] = static_cast<char>(io_out[start + k] ^ in_mask[k % 4]);
}

std::string encode(opcode in_opcode, std::string_view in_payload, const mask_key& in_mask) {
  std::string out;
  // 14 is the longest header: 2 fixed bytes, 8 of length and 4 of mask.
  out.reserve(in_payload.size() + 14);
  encode_into(in_opcode, in_payload, in_mask, out);
  return out;
}

// The reason is kept as a view, so it must outlive the decoder, as a literal does, and must not be
// empty, since next knows the error state by error_ having text.
decoder::result decoder::fail(std::string_view in_why) {
  error_ = in_why;
  buffer_.clear();
  read_ = 0;
  return result::error;
}

void decoder::reset() { *this = decoder(); }

decoder::result decoder::next() {
  if (!error_.empty()) return result::error;
  for (;;) {
    // Consumed bytes go once they are many (the views of the last frame were used up by now).
    if (read_ == buffer_.size() || read_ > MAX_FRAME_SIZE) {
      buffer_.erase(0, read_);
      read_ = 0;
    }
    const std::string_view rest = std::string_view(buffer_).substr(read_);
    if (rest.size() < 2) return result::need_more;
    const auto b0 = static_cast<uint8_t>(rest[0]);
    const auto b1 = static_cast<uint8_t>(rest[1]);
    const bool is_final = (b0 & 0x80) != 0;
    const uint8_t code = b0 & 0x0F;
    if ((b0 & 0x70) != 0) return fail("reserved bits set");
    if (!is_known(code)) return fail("unknown opcode");
    if ((b1 & 0x80) != 0) return fail("masked server frame");
    uint64_t size = b1 & 0x7F;
    size_t header = 2;
    if (size == 126 || size == 127) {
      const size_t bytes = size == 126 ? 2 : 8;
      // read_ has not moved yet, so the next call reads this header again from its start.
      if (rest.size() < 2 + bytes) return result::need_more;
      size = 0;
      for (size_t k = 0; k < bytes; ++k) size = (size << 8) | static_cast<uint8_t>(rest[2 + k]);
      header += bytes;
    }
    if (is_control(code) && (size > 125 || !is_final)) return fail("bad control frame");
    // Checked before waiting for the body, so an announced huge size fails at once instead of
    // letting the buffer grow towards it.
    if (size > MAX_FRAME_SIZE) return fail("frame over 64 KiB");
    if (rest.size() - header < size) return result::need_more;
    const std::string_view body = rest.substr(header, static_cast<size_t>(size));
    read_ += header + static_cast<size_t>(size);
    // A control frame may arrive between two fragments, so this branch leaves message_ and
    // in_message_ alone.
    if (is_control(code)) {
      payload_.assign(body);
      if (code == 0x8) return result::close;
      return code == 0x9 ? result::ping : result::pong;
    }
    if (code == 0x0) {
      if (!in_message_) return fail("continuation without a message");
    } else {
      if (in_message_) return fail("new message inside a message");
      in_message_ = true;
      message_opcode_ = static_cast<opcode>(code);
      message_.clear();
    }
    // Each frame may fit and the sum still not: 40 KiB followed by 30 KiB fails here.
    if (message_.size() + body.size() > MAX_FRAME_SIZE) return fail("message over 64 KiB");
    message_.append(body);
    if (!is_final) continue;
    in_message_ = false;
    payload_.swap(message_);
    message_.clear();
    return message_opcode_ == opcode::text ? result::text : result::binary;
  }
}

bool is_valid_utf8(std::string_view in_text) {
  size_t at = 0;
  while (at < in_text.size()) {
    const auto lead = static_cast<uint8_t>(in_text[at]);
    if (lead < 0x80) {
      ++at;
      continue;
    }
    size_t length = 0;
    uint32_t code = 0;
    uint32_t lowest = 0;
    if ((lead & 0xE0) == 0xC0) {
      length = 2, code = lead & 0x1F, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, code = lead & 0x0F, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, code = lead & 0x07, lowest = 0x10000;
    } else {
      return false;
    }
    if (at + length > in_text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<uint8_t>(in_text[at + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // `lowest` catches overlong forms: C0 80 decodes to 0, below 0x80, while C3 A9 gives 0xE9 and
    // passes.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    at += length;
  }
  return true;
}

}  // namespace ns_chat::ws
