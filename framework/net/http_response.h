#pragma once
// Reading the bytes an HTTP/1.0 server sent back.
#include <cstddef>
#include <string>

namespace Vexa {

struct HTTPResponse {
  enum class Outcome {
    Ok,         // status 200 and the whole body
    NotFound,   // status 404; the body is kept
    OtherStatus,// any other status; the body is kept
    Malformed,  // no valid "HTTP/1.x nnn" status line, no end of the headers, or a short body
  };
  Outcome outcome = Outcome::Malformed;
  int status = 0;
  std::string body;
};

// `raw` is everything received until the server closed the connection. The first line must be a
// status line "HTTP/1.<digit> <three digits>"; header lines end with "\r\n" and the first empty
// line ends them. With a Content-Length header the body must be at least that long (and is cut
// to it); without one the body is everything that follows.
HTTPResponse ParseHTTPResponse(const std::string& raw);

}  // namespace Vexa
