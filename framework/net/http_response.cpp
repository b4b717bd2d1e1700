#include "framework/net/http_response.h"

#include <strings.h>

#include <cctype>

namespace Vexa {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool ParseStatusLine(const std::string& line, int& status) {
  // "HTTP/1.x nnn" followed by the end of the line or a space and the reason.
  if (line.size() < 12 || line.compare(0, 7, "HTTP/1.") != 0 || !IsDigit(line[7]) || line[8] != ' ') return false;
  if (!IsDigit(line[9]) || !IsDigit(line[10]) || !IsDigit(line[11])) return false;
  if (line.size() > 12 && line[12] != ' ') return false;
  status = (line[9] - '0') * 100 + (line[10] - '0') * 10 + (line[11] - '0');
  return true;
}

// The value of a "Content-Length:" header line; -1 when the line is another header, -2 when the
// value is not a plain number.
long long ContentLength(const std::string& line) {
  static const char kName[] = "content-length:";
  if (line.size() < sizeof kName - 1 || strncasecmp(line.c_str(), kName, sizeof kName - 1) != 0) return -1;
  size_t i = sizeof kName - 1;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  size_t end = line.size();
  while (end > i && (line[end - 1] == ' ' || line[end - 1] == '\t')) --end;
  if (i == end || end - i > 15) return -2;
  long long value = 0;
  for (; i < end; ++i) {
    if (!IsDigit(line[i])) return -2;
    value = value * 10 + (line[i] - '0');
  }
  return value;
}

}  // namespace

HTTPResponse ParseHTTPResponse(const std::string& raw) {
  HTTPResponse response;
  size_t lineEnd = raw.find("\r\n");
  if (lineEnd == std::string::npos || !ParseStatusLine(raw.substr(0, lineEnd), response.status)) return response;

  long long length = -1;
  size_t pos = lineEnd + 2;
  for (;;) {
    size_t next = raw.find("\r\n", pos);
    if (next == std::string::npos) return response;  // the headers never ended
    if (next == pos) {
      pos += 2;
      break;
    }
    long long value = ContentLength(raw.substr(pos, next - pos));
    if (value == -2) return response;
    if (value >= 0) length = value;
    pos = next + 2;
  }

  std::string body = raw.substr(pos);
  if (length >= 0) {
    if (body.size() < static_cast<unsigned long long>(length)) return response;  // cut short
    body.resize(static_cast<size_t>(length));
  }
  response.body = std::move(body);
  response.outcome = response.status == 200   ? HTTPResponse::Outcome::Ok
                     : response.status == 404 ? HTTPResponse::Outcome::NotFound
                                              : HTTPResponse::Outcome::OtherStatus;
  return response;
}

}  // namespace Vexa
