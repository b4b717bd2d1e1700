#pragma once
// URL pieces for the framework's HTTP/1.0 client.
#include <string>

namespace Vexa {

struct URLParts {
  std::string scheme;  // text before "//" less its colon; empty when the URL has no "//"
  std::string host;
  std::string path;    // from the first '/' after the host; "/" when there is none
};

URLParts SplitURL(const std::string& url);

// The URL that `relative` names when read against `base`: an absolute http:// URL stands as
// it is; "/x" is taken from the host's root; anything else from base's folder.
std::string JoinRelativeURL(const std::string& base, const std::string& relative);

// True when the URL may be fetched: the http scheme (or none), a host, and no byte that
// could end the request line or start a header (controls, spaces, DEL, bytes above 0x7e).
bool IsFetchableURL(const std::string& url);

// Form encoding of a query value: a space becomes '+', every byte other than letters, digits and
// "-._~" becomes '%' and two upper-case hexadecimal digits.
std::string URLEncode(const std::string& value);

}  // namespace Vexa
