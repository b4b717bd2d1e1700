#pragma once
// The update check and the list of advertisements for the maker's other games: the pages and
// their files are downloaded in the background into the data folder's "downloads" folder and
// one of them is shown, at the end of a run, in the system's browser.
#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/net/advertisement.h"
#include "framework/net/download_folder.h"
#include "framework/net/http_transfer.h"

namespace platform {
class Launcher;
}

namespace Vexa {

class InternetManager {
 public:
  static constexpr int kDownloadTransfers = 4;

  // What GetUpdateCheckStatus reports.
  enum UpdateCheckStatus {
    UPDATE_CHECK_NOT_STARTED = 0,
    UPDATE_CHECK_RUNNING = 1,
    UPDATE_CHECK_FINISHED = 2,  // with a valid answer
    UPDATE_CHECK_FAILED = 3,
  };

  // `dataFolder` holds "adlist.txt" and the downloads; `launcher` opens the page that is shown.
  InternetManager(std::string dataFolder, platform::Launcher* launcher, std::function<int()> random = std::rand);
  ~InternetManager();  // stops the worker, then writes "adlist.txt"
  InternetManager(const InternetManager&) = delete;
  InternetManager& operator=(const InternetManager&) = delete;

  void CheckForUpdates(const std::string& url);
  // An UpdateCheckStatus.
  int GetUpdateCheckStatus();
  // False until the check has finished with a valid answer; the answer is read once.
  bool ParseUpdateResponse();
  bool IsUpToDate();
  std::string GetUpdateURL();

  void StartWorker();
  void StopWorker();

  bool ReadAdList();
  bool WriteAdList();
  void ParseAdEntry(const std::string& line);
  void CheckAdvertisementFiles();
  bool HasUnshownAdvertisement();
  void ShowAdvertisement();

  std::vector<AdEntry> GetAdvertisements() const;
  std::vector<std::string> GetPendingDownloads() const;
  const DownloadFolder& Downloads() const { return downloads_; }
  bool IsWorkerRunning() const { return workerRunning_; }

  // Tests point the transfers at a local server.
  void SetPort(int port);
  void SetTimeouts(int connectMs, int receiveIdleMs);

 private:
  void Worker();
  void ParseAdEntryLocked(const std::string& line);
  void JoinWorker();

  std::string adListPath_;
  DownloadFolder downloads_;
  platform::Launcher* launcher_;
  std::function<int()> random_;

  std::atomic<bool> workerRunning_{false};
  std::atomic<bool> stopWorker_{false};
  std::thread worker_;
  HTTPTransfer updateCheck_;
  HTTPTransfer downloadTransfers_[kDownloadTransfers];

  mutable std::mutex listMutex_;
  bool answerRead_ = false;
  bool answerValid_ = false;
  bool upToDate_ = true;
  std::string updateURL_;
  std::vector<AdEntry> advertisements_;
  std::vector<AdEntry> previousAdvertisements_;
  std::vector<std::string> pendingDownloads_;
};

}  // namespace Vexa
