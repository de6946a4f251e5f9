// The loader task that brings the files in the data folder up to the version on the update server.
//
// Changed files are collected in "temp/" and then copied to "main/", the list file and the version file last. Stopped
// at any point, it therefore carries on at the next start. What it fetches is only ever read as data.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "manager/asset_list.h"
#include "preload/update_task.h"

namespace tavo {

class HttpDownloader;
struct HttpResult;

class AssetUpdate : public UpdateTask {
 public:
  static constexpr int MAX_REQ = 5;
  static constexpr int MAX_RETRY = 16;
  static constexpr double RETRY_DELAY = 2;
  static constexpr int MAX_MOVE = 32;

  AssetUpdate();
  ~AssetUpdate() override;

  void Start() override;
  void Update(double dt) override;
  void Stop() override;

  // While paused, no new download starts.
  void Pause() { is_paused_ = true; }
  void Resume();

 private:
  enum FileState {
    FILE_STATE_ERROR,
    FILE_STATE_ADD,
    FILE_STATE_REQ,
    FILE_STATE_DONE,
    FILE_STATE_CALL,
    FILE_STATE_MOVE
  };

  struct Entry {
    ListedAsset asset;
    std::string md5;
    // Runs once the file is downloaded and checked.
    void (AssetUpdate::*handler)() = nullptr;
    // Not downloaded: its old copy is deleted, and the new one is fetched when the game first needs it.
    bool filtered = false;
    FileState state = FILE_STATE_ADD;
    int failed_tries = 0;

    double Timeout() const;
  };

  void Queue(const std::string& name, Entry entry, bool forced = false);
  bool IsDownloaded(const std::string& name, const Entry& entry) const;
  void CheckStep();
  bool MayDownload() const;
  void StartDownloads(int in_flight);
  void OnDownloaded(const HttpResult& result);
  void OnFailedTry(const std::string& name, Entry& entry);

  void OnVersionFile();
  void OnListFile();
  void DropFilesOfOtherVersions() const;

  void MoveStep();
  bool Move(const std::string& name, Entry& entry);

  void Finish();
  void Fail(State state);
  void FailAndDiscardVersion();

  std::string temp_path_;
  std::string main_path_;
  std::unique_ptr<HttpDownloader> downloader_;
  std::map<std::string, Entry> update_list_;
  std::string list_name_;
  bool is_paused_ = false;
  int64_t main_version_ = 0;
  int64_t temp_version_ = 0;
  double start_time_ = 0;
  double delay_time_ = 0;  // Nothing starts before this time.
};

}  // namespace tavo
