#include "framework/net/internet_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "loopback_server.h"
#include "platform/files.h"
#include "platform/launcher.h"
#include "temp_folder.h"

namespace {

using Vexa::InternetManager;

int WaitForCheck(InternetManager& m) {
  for (int i = 0; i < 500 && m.GetUpdateCheckStatus() == 1; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return m.GetUpdateCheckStatus();
}

void WaitForWorker(InternetManager& m) {
  for (int i = 0; i < 500 && m.IsWorkerRunning(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

TEST(InternetManager, UpdateCheckAnswers) {
  LoopbackServer server;
  struct Case {
    const char* what;
    std::string raw;
    int status;
    bool upToDate;
    std::string url;
  } cases[] = {
      {"up to date", LoopbackServer::Ok("1\r\n"), 2, true, ""},
      {"new version", LoopbackServer::Ok("0\nhttp://h/new.html\n"), 2, false, "http://h/new.html"},
      {"html page with 200", LoopbackServer::Ok("<html><body>Hello</body></html>"), 3, true, ""},
      {"404", "HTTP/1.0 404 Not Found\r\n\r\n0\nhttp://h/x\n", 3, true, ""},
      {"302", "HTTP/1.0 302 Found\r\nLocation: http://h/\r\n\r\n", 3, true, ""},
  };
  for (const auto& c : cases) {
    TempFolder data;
    InternetManager m(data.path(), nullptr);
    m.SetPort(server.port());
    EXPECT_EQ(m.GetUpdateCheckStatus(), 0);
    server.Answer("/check.php", c.raw);
    m.CheckForUpdates(server.url("/check.php?prod=Game&ver=1.0"));
    EXPECT_EQ(WaitForCheck(m), c.status) << c.what;
    EXPECT_EQ(m.IsUpToDate(), c.upToDate) << c.what;
    EXPECT_EQ(m.GetUpdateURL(), c.url) << c.what;
  }
}

TEST(InternetManager, DownloadsAdvertisementsOnceAndKeepsTheirShownState) {
  LoopbackServer server;
  const std::string page("<html>\0ad</html>", 16);
  server.Answer("/check.php", LoopbackServer::Ok("1\n\n"
                                                 "http://h/get.html\n"
                                                 "468 60 | ads/a.html ads/img/x.gif\n"
                                                 "200 100 | ads/b.html ads/img/x.gif\n"
                                                 "10 10 | ../../outside.html\n"));
  server.Answer("/ads/a.html", LoopbackServer::Ok(page));
  server.Answer("/ads/img/x.gif", LoopbackServer::Ok("GIF89a"));
  // ads/b.html is missing on the server: its advertisement never becomes ready.
  TempFolder data;
  platform::RecordingLauncher launcher({data.path()});
  {
    InternetManager m(data.path(), &launcher, [] { return 0; });
    m.SetPort(server.port());
    m.CheckForUpdates(server.url("/check.php?prod=Game"));
    ASSERT_EQ(WaitForCheck(m), 2);
    m.StartWorker();
    WaitForWorker(m);
    EXPECT_EQ(server.RequestsFor("/ads/img/x.gif"), 1) << "a file named twice is fetched once";
    EXPECT_EQ(platform::ReadWholeFile(data / "downloads/ads/a.html"), page);
    EXPECT_FALSE(std::filesystem::exists(data / "outside.html"));
    EXPECT_FALSE(std::filesystem::exists(data / "downloads/ads/b.html"));
    ASSERT_EQ(m.GetAdvertisements().size(), 2u) << "the entry with an unsafe name is refused";
    EXPECT_TRUE(m.HasUnshownAdvertisement());
    m.ShowAdvertisement();
    ASSERT_EQ(launcher.Opened().size(), 1u);
    EXPECT_EQ(launcher.Opened()[0], data / "downloads/ads/a.html");
    EXPECT_FALSE(m.HasUnshownAdvertisement());
  }
  EXPECT_EQ(platform::ReadWholeFile(data / "adlist.txt"),
            "468 60 | ads/a.html ads/img/x.gif | 0\r\n200 100 | ads/b.html ads/img/x.gif | 1\r\n");

  // The next run reads the list back; a fresh answer naming the same page keeps it shown.
  InternetManager again(data.path(), &launcher, [] { return 0; });
  again.SetPort(server.port());
  auto known = again.GetAdvertisements();
  ASSERT_EQ(known.size(), 2u);
  EXPECT_FALSE(known[0].unshown);
  again.CheckForUpdates(server.url("/check.php?prod=Game"));
  ASSERT_EQ(WaitForCheck(again), 2);
  EXPECT_FALSE(again.GetAdvertisements()[0].unshown);
  again.StartWorker();
  WaitForWorker(again);
  EXPECT_EQ(server.RequestsFor("/ads/a.html"), 1) << "files already downloaded are not fetched again";
  // No unshown page is ready: a ready one is chosen by the random number.
  again.ShowAdvertisement();
  EXPECT_EQ(launcher.Opened().size(), 2u);
}

TEST(InternetManager, FailedCheckKeepsTheKnownListAndNothingIsShownWithoutReadyPages) {
  TempFolder data;
  ASSERT_TRUE(platform::WriteFileAtomically(data / "adlist.txt", "468 60 | a.html | 1\r\n"));
  platform::RecordingLauncher launcher({data.path()});
  InternetManager m(data.path(), &launcher);
  m.SetPort(1);  // nothing listens there: the check fails
  m.CheckForUpdates("http://127.0.0.1/");
  EXPECT_EQ(WaitForCheck(m), 3);
  EXPECT_TRUE(m.IsUpToDate());
  EXPECT_EQ(m.GetAdvertisements().size(), 1u);
  EXPECT_EQ(m.GetPendingDownloads(), std::vector<std::string>{"a.html"});
  EXPECT_FALSE(m.HasUnshownAdvertisement());
  m.ShowAdvertisement();
  EXPECT_TRUE(launcher.Opened().empty());
  EXPECT_TRUE(m.GetAdvertisements()[0].unshown);
}

TEST(InternetManager, LinksInTheDownloadsFolderAreNeverFollowed) {
  TempFolder data, outside;
  std::filesystem::create_directories(data / "downloads");
  std::filesystem::create_directory_symlink(outside.path(), data / "downloads/ads");
  Vexa::DownloadFolder folder(data / "downloads");
  EXPECT_FALSE(folder.Write("ads/a.html", "x"));
  EXPECT_TRUE(std::filesystem::is_empty(outside.path()));
  ASSERT_TRUE(platform::WriteFileAtomically(outside / "real.html", "x"));
  std::filesystem::create_symlink(outside / "real.html", data / "downloads/page.html");
  EXPECT_FALSE(folder.Has("page.html"));
  EXPECT_FALSE(folder.Write("page.html", "y"));
  EXPECT_EQ(platform::ReadWholeFile(outside / "real.html"), "x");
  EXPECT_TRUE(folder.Write("fine/page.html", "z"));
  EXPECT_TRUE(folder.Has("fine/page.html"));
}

}  // namespace
