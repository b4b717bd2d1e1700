#include "framework/net/internet_manager.h"

#include <algorithm>
#include <chrono>
#include <sstream>
#include <system_error>

#include "framework/net/update_answer.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/launcher.h"

namespace Vexa {
namespace {

constexpr size_t kMaxAdListBytes = 1u << 20;
constexpr size_t kMaxAdListLine = 4096;

}  // namespace

InternetManager::InternetManager(std::string dataFolder, platform::Launcher* launcher, std::function<int()> random)
    : adListPath_(platform::JoinPath(dataFolder, "adlist.txt")),
      downloads_(platform::JoinPath(dataFolder, "downloads")),
      launcher_(launcher),
      random_(std::move(random)) {
  ReadAdList();
}

InternetManager::~InternetManager() {
  StopWorker();
  WriteAdList();
}

void InternetManager::SetPort(int port) {
  updateCheck_.SetPort(port);
  for (auto& t : downloadTransfers_) t.SetPort(port);
}

void InternetManager::SetTimeouts(int connectMs, int receiveIdleMs) {
  updateCheck_.SetTimeouts(connectMs, receiveIdleMs);
  for (auto& t : downloadTransfers_) t.SetTimeouts(connectMs, receiveIdleMs);
}

void InternetManager::CheckForUpdates(const std::string& url) {
  {
    std::lock_guard lock(listMutex_);
    answerRead_ = false;
    answerValid_ = false;
  }
  updateCheck_.GetURL(url);
}

int InternetManager::GetUpdateCheckStatus() {
  switch (updateCheck_.GetResultCode()) {
    case HTTPTransfer::RESULT_NOT_STARTED: return UPDATE_CHECK_NOT_STARTED;
    case HTTPTransfer::RESULT_RUNNING: return UPDATE_CHECK_RUNNING;
    case HTTPTransfer::RESULT_DONE: return ParseUpdateResponse() ? UPDATE_CHECK_FINISHED : UPDATE_CHECK_FAILED;
    default: return UPDATE_CHECK_FAILED;
  }
}

bool InternetManager::ParseUpdateResponse() {
  if (updateCheck_.GetResultCode() != HTTPTransfer::RESULT_DONE) return false;
  std::lock_guard lock(listMutex_);
  if (answerRead_) return answerValid_;
  answerRead_ = true;
  UpdateAnswer answer;
  answerValid_ = ParseUpdateAnswer(updateCheck_.GetContent(), answer);
  if (!answerValid_) return false;  // a failed check keeps the list known from "adlist.txt"
  upToDate_ = answer.upToDate;
  updateURL_ = answer.updateURL;
  previousAdvertisements_ = std::move(advertisements_);
  advertisements_.clear();
  pendingDownloads_.clear();
  for (const std::string& line : answer.adLines) ParseAdEntryLocked(line);
  return true;
}

bool InternetManager::IsUpToDate() {
  ParseUpdateResponse();
  std::lock_guard lock(listMutex_);
  return answerValid_ ? upToDate_ : true;
}

std::string InternetManager::GetUpdateURL() {
  ParseUpdateResponse();
  std::lock_guard lock(listMutex_);
  return answerValid_ ? updateURL_ : std::string();
}

void InternetManager::ParseAdEntry(const std::string& line) {
  std::lock_guard lock(listMutex_);
  ParseAdEntryLocked(line);
}

void InternetManager::ParseAdEntryLocked(const std::string& line) {
  AdEntry entry;
  if (!ParseAdEntryLine(line, previousAdvertisements_, entry)) return;  // unsafe file names
  for (const std::string& file : entry.files) {
    if (std::find(pendingDownloads_.begin(), pendingDownloads_.end(), file) == pendingDownloads_.end())
      pendingDownloads_.push_back(file);
  }
  advertisements_.push_back(std::move(entry));
}

bool InternetManager::ReadAdList() {
  auto data = platform::ReadWholeFile(adListPath_, kMaxAdListBytes);
  if (!data) return false;
  std::istringstream lines(*data);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.size() > kMaxAdListLine) line.resize(kMaxAdListLine);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty()) ParseAdEntry(line);
  }
  return true;
}

bool InternetManager::WriteAdList() {
  std::string out;
  {
    std::lock_guard lock(listMutex_);
    for (const AdEntry& entry : advertisements_) out += FormatAdEntry(entry);
  }
  return platform::WriteFileAtomically(adListPath_, out);
}

void InternetManager::CheckAdvertisementFiles() {
  std::lock_guard lock(listMutex_);
  for (AdEntry& entry : advertisements_) {
    entry.ready = !entry.files.empty() &&
                  std::all_of(entry.files.begin(), entry.files.end(), [&](const std::string& f) { return downloads_.Has(f); });
  }
}

bool InternetManager::HasUnshownAdvertisement() {
  CheckAdvertisementFiles();
  std::lock_guard lock(listMutex_);
  return std::any_of(advertisements_.begin(), advertisements_.end(),
                     [](const AdEntry& e) { return e.ready && e.unshown; });
}

void InternetManager::ShowAdvertisement() {
  StopWorker();
  CheckAdvertisementFiles();
  std::string page;
  {
    std::lock_guard lock(listMutex_);
    AdEntry* chosen = nullptr;
    std::vector<AdEntry*> ready;
    for (AdEntry& entry : advertisements_) {
      if (!entry.ready) continue;
      ready.push_back(&entry);
      if (entry.unshown && !chosen) chosen = &entry;
    }
    if (!chosen && !ready.empty()) {
      int r = random_();
      chosen = ready[static_cast<size_t>(r < 0 ? -(r + 1) : r) % ready.size()];
    }
    if (!chosen) return;
    page = downloads_.PathOf(chosen->files.front());
    chosen->unshown = false;  // shown, also when the browser could not be started
  }
  // The page's window size is the browser's business here.
  if (launcher_ && !page.empty()) launcher_->Open(page);
}

void InternetManager::StartWorker() {
  ParseUpdateResponse();
  JoinWorker();
  workerRunning_ = true;
  try {
    worker_ = std::thread(&InternetManager::Worker, this);
  } catch (const std::system_error&) {
    workerRunning_ = false;  // nobody may wait for a worker that never started
  }
}

void InternetManager::StopWorker() {
  stopWorker_ = true;
  JoinWorker();
}

void InternetManager::JoinWorker() {
  if (worker_.joinable()) worker_.join();
}

void InternetManager::Worker() {
  {
    std::lock_guard lock(listMutex_);
    std::erase_if(pendingDownloads_, [&](const std::string& f) { return downloads_.Has(f); });
  }
  bool saved[kDownloadTransfers] = {};
  bool started[kDownloadTransfers] = {};
  const std::string base = updateCheck_.GetFullURL();
  while (!stopWorker_) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    bool anyRunning = false;
    for (int i = 0; i < kDownloadTransfers; ++i) {
      HTTPTransfer& transfer = downloadTransfers_[i];
      int result = transfer.GetResultCode();
      if (result == HTTPTransfer::RESULT_DONE && started[i] && !saved[i]) {
        downloads_.Write(transfer.GetRelativeURL(), transfer.GetContent());
        saved[i] = true;
      }
      if (result == HTTPTransfer::RESULT_RUNNING) {
        anyRunning = true;
        continue;
      }
      std::string next;
      {
        std::lock_guard lock(listMutex_);
        if (!pendingDownloads_.empty()) {
          next = pendingDownloads_.front();
          pendingDownloads_.erase(pendingDownloads_.begin());
        }
      }
      if (!next.empty()) {
        transfer.GetRelative(base, next);
        started[i] = true;
        saved[i] = false;
        anyRunning = true;
      }
    }
    bool nothingPending;
    {
      std::lock_guard lock(listMutex_);
      nothingPending = pendingDownloads_.empty();
    }
    if (!anyRunning && nothingPending) stopWorker_ = true;
  }
  for (auto& transfer : downloadTransfers_) transfer.Abort();
  for (auto& transfer : downloadTransfers_) transfer.WaitForFinish();
  workerRunning_ = false;
}

}  // namespace Vexa

namespace Vexa {

std::vector<AdEntry> InternetManager::GetAdvertisements() const {
  std::lock_guard lock(listMutex_);
  return advertisements_;
}

std::vector<std::string> InternetManager::GetPendingDownloads() const {
  std::lock_guard lock(listMutex_);
  return pendingDownloads_;
}

}  // namespace Vexa
