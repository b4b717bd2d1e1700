#pragma once
// A small HTTP server on 127.0.0.1 for the client's tests: canned answers by path and the ways
// real servers misbehave.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
 public:
  enum class Mode {
    Normal,         // send the answer, then close
    OneBytePieces,  // send the answer a byte at a time
    CloseAtOnce,    // accept, read the request, close without a byte
    ResetMidBody,   // send half the answer, then reset the connection
    Hang,           // accept and never answer
  };

  LoopbackServer();
  ~LoopbackServer();

  int port() const { return port_; }
  std::string url(const std::string& path) const { return "http://127.0.0.1" + path; }

  // Raw bytes answered for a path ("/a.html"); unknown paths get a 404 page.
  void Answer(const std::string& path, const std::string& raw, Mode mode = Mode::Normal);
  // A complete "HTTP/1.0 200 OK" answer with a Content-Length.
  static std::string Ok(const std::string& body);

  std::vector<std::string> Requests() const;
  int RequestsFor(const std::string& path) const;

 private:
  void Serve();
  void Handle(int fd);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::map<std::string, std::pair<std::string, Mode>> answers_;
  std::vector<std::string> requests_;
  std::vector<int> hanging_;
  std::thread thread_;
};
