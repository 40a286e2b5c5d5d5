#include "services/chat/chat_id.h"

#include <openssl/sha.h>

namespace ns_chat {

std::string chat_id_of(std::string_view in_uid) {
  if (in_uid.empty()) return {};
  std::string input = "chat:";
  input.append(in_uid);
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(input.data()), input.size(), digest);
  constexpr char HEX[] = "0123456789abcdef";
  std::string out;
  out.reserve(CHAT_ID_LENGTH);
  for (size_t k = 0; k < CHAT_ID_LENGTH / 2; ++k) {
    out += HEX[digest[k] >> 4];
    out += HEX[digest[k] & 0xF];
  }
  return out;
}

}  // namespace ns_chat
