// Fetches the map pictures of a scene that the package was shipped without, on channels that allow it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/handle.h"
#include "base/singleton.h"
#include "manager/asset_list.h"

namespace tavo {

struct HttpResult;

// Paths here are relative to "res/".
class ResManager : public Singleton<ResManager> {
 public:
  // Told each queued file once: its listed size, or 0 or less when it could not be fetched.
  using FileCallback = std::function<void(const std::string& path, int64_t size)>;

  struct SceneDownload {
    int64_t bytes = 0;  // What the callback's sizes will add up to; 0 when there is nothing to wait for.
    Handle listening;   // Dropping it silences the callback. The files are still fetched.
  };

  // Queues the scene's missing files. A scene or a map is looked at only once a run.
  [[nodiscard]] SceneDownload ChangeScene(int scene_id, FileCallback callback);
  void CancelAll() { download_list_.clear(); }
  // Always true while the downloader is not active.
  bool IsFileExist(const std::string& path);

 private:
  using Caller = std::shared_ptr<Callback<const std::string&, int64_t>>;

  struct Download {
    int64_t ver = 0;
    int64_t size = 0;
    int load_times = 0;
    Handle transfer;
    std::vector<Caller> callback_list;
  };

  void Init();
  int64_t AddSceneRes(int scene_id, const Caller& caller);
  int64_t AddNotExistRes(const std::string& path, const Caller& caller);
  const AssetList& VersionList();
  void Update();
  void StartDownload(const std::string& path, Download& download);
  std::string HostPath(const std::string& path, const Download& download) const;
  void DownloadCallback(const std::string& path, const HttpResult& result);

  bool is_init_ = false;
  bool can_dynamic_download_ = false;
  std::string update_url_;
  std::string update_url2_;
  std::optional<AssetList> ver_list_;
  std::set<std::string> exist_file_list_;
  std::set<int> load_scene_id_list_;
  std::set<int> load_scene_res_id_list_;
  std::map<std::string, Download> download_list_;
  Handle run_;
};

}  // namespace tavo
