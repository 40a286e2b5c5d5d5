/*
 * Cuts a multipart/form-data body into named fields. multipart_boundary takes the boundary from
 * the Content-Type header, and read_multipart uses it to find each part and hands the part to
 * read_part, which reads the name from its headers. Any part that cannot be read makes the whole
 * body give nothing, so a caller gets either every field or none.
 */
#include "devserver/multipart_reader.h"

#include <cctype>

namespace devserver {
namespace {

// Compares ASCII letters without regard to case. The casts matter because std::tolower is
// undefined for a negative char, which a byte above 127 may be.
bool iequals_prefix(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) !=
        std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  }
  return true;
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The value of `key=` in a header's parameter list, quoted or bare.
std::optional<std::string> header_param(std::string_view header, std::string_view key) {
  size_t pos = 0;
  while ((pos = header.find(';', pos)) != std::string_view::npos) {
    std::string_view rest = trim(header.substr(pos + 1));
    // Steps past this ';' before any continue, or the loop would find the same one again.
    ++pos;
    // The key must begin right after the ';' and be followed by '=', so asking for "name" does not
    // match "filename=".
    if (!iequals_prefix(rest, key) || rest.size() <= key.size() || rest[key.size()] != '=') continue;
    rest.remove_prefix(key.size() + 1);
    if (!rest.empty() && rest.front() == '"') {
      size_t end = rest.find('"', 1);
      if (end == std::string_view::npos) return std::nullopt;
      return std::string(rest.substr(1, end - 1));
    }
    size_t end = rest.find(';');
    return std::string(trim(rest.substr(0, end)));
  }
  return std::nullopt;
}

// One part: header lines, an empty line, then the value.
std::optional<form_field> read_part(std::string_view part) {
  size_t header_end = part.find("\r\n\r\n");
  // The blank line is required; an empty value after it is a valid field.
  if (header_end == std::string_view::npos) return std::nullopt;
  std::string_view headers = part.substr(0, header_end);
  std::optional<std::string> name;
  while (!headers.empty()) {
    size_t eol = headers.find("\r\n");
    std::string_view line = headers.substr(0, eol);
    if (iequals_prefix(line, "content-disposition:")) name = header_param(line, "name");
    // header_end leaves out the last line's CRLF, so that line ends the loop here.
    if (eol == std::string_view::npos) break;
    headers.remove_prefix(eol + 2);
  }
  if (!name) return std::nullopt;
  return form_field{*name, std::string(part.substr(header_end + 4))};
}

}  // namespace

std::optional<std::string> multipart_boundary(std::string_view content_type) {
  if (!iequals_prefix(trim(content_type), "multipart/form-data")) return std::nullopt;
  auto boundary = header_param(content_type, "boundary");
  if (!boundary || boundary->empty()) return std::nullopt;
  return boundary;
}

std::optional<std::vector<form_field>> read_multipart(std::string_view body,
                                                      std::string_view boundary) {
  if (boundary.empty()) return std::nullopt;
  const std::string opening = "--" + std::string(boundary);
  const std::string delimiter = "\r\n" + opening;
  if (body.substr(0, opening.size()) != opening) return std::nullopt;
  std::vector<form_field> fields;
  size_t pos = opening.size();
  while (true) {
    std::string_view after = body.substr(pos);
    if (after.substr(0, 2) == "--") return fields;  // closing delimiter
    if (after.substr(0, 2) != "\r\n") return std::nullopt;
    // The search starts after the CRLF at pos, and the delimiter's own leading CRLF stays out of
    // the value.
    size_t next = body.find(delimiter, pos + 2);
    if (next == std::string_view::npos) return std::nullopt;
    auto field = read_part(body.substr(pos + 2, next - pos - 2));
    if (!field) return std::nullopt;
    fields.push_back(std::move(*field));
    // Leaves pos just behind the boundary, where the next round expects "--" or CRLF.
    pos = next + delimiter.size();
  }
}

}  // namespace devserver
