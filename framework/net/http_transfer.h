#pragma once
// One HTTP/1.0 GET on a worker thread of its own; the owner polls the result code and reads the
// body once the code has left "running".
#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

namespace Vexa {

class HTTPTransfer {
 public:
  enum Result {
    RESULT_DONE = 0,
    RESULT_NOT_STARTED = 1,
    RESULT_RUNNING = 2,
    RESULT_NOT_FOUND = 3,       // status 404; the body is kept
    RESULT_HTTP_ERROR = 4,      // any status other than 200 and 404; the body is kept
    RESULT_ABORTED = 5,
    RESULT_SOCKET_FAILED = 6,
    RESULT_HOST_NOT_FOUND = 7,
    RESULT_CONNECT_FAILED = 8,  // also a connection that timed out
    RESULT_SEND_FAILED = 9,
    RESULT_RECEIVE_FAILED = 10, // reset, read error, time-out, malformed or over-long answer
    RESULT_BAD_URL = 11,        // not an http URL, or one that could break the request
  };

  static constexpr size_t kMaxResponseBytes = 16u << 20;

  HTTPTransfer();
  ~HTTPTransfer();  // aborts a running transfer and joins its thread
  HTTPTransfer(const HTTPTransfer&) = delete;
  HTTPTransfer& operator=(const HTTPTransfer&) = delete;

  void GetURL(const std::string& url);
  void GetRelative(const std::string& base, const std::string& relative);
  void Abort();
  void WaitForFinish();
  int GetResultCode() const { return result_.load(); }
  std::string GetContent() const;

  const std::string& GetRelativeURL() const { return relativeURL_; }
  const std::string& GetFullURL() const { return fullURL_; }

  // The request bytes sent for a host and a path.
  static std::string BuildRequest(const std::string& host, const std::string& path);

  // Port 80 unless a test points the transfer elsewhere.
  void SetPort(int port) { port_ = port; }
  void SetTimeouts(int connectMs, int receiveIdleMs) {
    connectTimeoutMs_ = connectMs;
    receiveTimeoutMs_ = receiveIdleMs;
  }

 private:
  void StartTransfer(const std::string& url);
  void Run(std::string host, std::string path, int port);
  int Fetch(const std::string& host, const std::string& path, int port, std::string& received);
  // Waits until `fd` is ready for `events`; false on time-out or when Abort wakes it.
  bool WaitFor(int fd, short events, int timeoutMs);

  std::string baseURL_;
  std::string relativeURL_;
  std::string fullURL_;
  int port_ = 80;
  int connectTimeoutMs_ = 15000;
  int receiveTimeoutMs_ = 30000;

  mutable std::mutex contentMutex_;
  std::string content_;
  std::atomic<int> result_{RESULT_NOT_STARTED};
  std::atomic<bool> running_{false};
  std::atomic<bool> stop_{false};
  std::atomic<bool> aborted_{false};
  int wakeRead_ = -1;   // Abort writes a byte here to wake a blocked wait
  int wakeWrite_ = -1;
  std::thread worker_;
};

}  // namespace Vexa
