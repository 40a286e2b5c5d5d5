#pragma once
// Which of the servers the devserver stands in for a request was posted to,
// told by its path.
namespace devserver {

enum class request_kind { game, account, mail, tool };

inline const char* kind_name(request_kind kind) {
  switch (kind) {
    case request_kind::game: return "game";
    case request_kind::account: return "account";
    case request_kind::mail: return "mail";
    case request_kind::tool: return "tool";
  }
  return "game";
}

}  // namespace devserver
