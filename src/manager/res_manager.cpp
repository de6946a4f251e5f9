/*
 * Works out which map pictures of a scene are absent and downloads them in batches. ChangeScene
 * goes from scene to map to tile paths, and each missing path is queued with its listed version
 * and size. Update, called by the runner, starts the queue; DownloadCallback then moves a finished
 * file from the temp folder into place, leaves a failed one queued for the next batch, or tells
 * the callers the outcome. All of this depends on Init, which ChangeScene runs first.
 */
#include "manager/res_manager.h"

#include <filesystem>

#include "base/log.h"
#include "base/runner.h"
#include "config/scene_config.h"
#include "host/file_utils.h"
#include "host/http_client.h"
#include "host/saved_object.h"
#include "host/util_ex.h"
#include "manager/config_manager.h"
#include "platform/agent_adapter.h"
#include "platform/platform_adapter.h"

namespace tavo {
namespace {

constexpr int kRunPriority = 3;
constexpr int kMaxTries = 10;
constexpr int kTileSize = 512;
constexpr int64_t kUnlistedSize = 10240;
const std::string kResRoot = "data/res/";

// The scene whose record gives a map's size. Most maps have the number of that scene.
int SizingScene(int res_id) {
  static const std::map<int, int> res_id_to_scene_id = {
      {1101, 6001}, {1102, 6002}, {1103, 6003}, {1201, 7001}, {1202, 7002}};
  // Map 1101 is sized by scene 6001, while a map that is not in the table, such as 1300, is sized
  // by scene 1300.
  const auto found = res_id_to_scene_id.find(res_id);
  return found == res_id_to_scene_id.end() ? res_id : found->second;
}

}  // namespace

ResManager::SceneDownload ResManager::ChangeScene(int scene_id, FileCallback callback) {
  Init();
  if (!can_dynamic_download_) return {};
  // Queue entries and the returned handle share this object, so an entry can still call it after
  // the listener has gone.
  const auto caller = std::make_shared<Caller::element_type>(std::move(callback));
  return {AddSceneRes(scene_id, caller), Handle(caller)};
}

bool ResManager::IsFileExist(const std::string& path) {
  if (!can_dynamic_download_ || exist_file_list_.contains(path)) return true;
  if (!FileUtils::getInstance().isFileExist("res/" + path)) return false;
  // Only hits are remembered. A missing file is looked up again each time, so it is noticed once
  // it has arrived.
  exist_file_list_.insert(path);
  return true;
}

void ResManager::Init() {
  if (is_init_) return;
  // Set before the checks, so a refusal holds for the whole run.
  is_init_ = true;
  const AgentAdapter* agent = AgentAdapter::Find();
  if (!agent || !agent->IsDynamicDownloadRes()) return;
  const ParamList& params = GLOBAL_CONFIG.param_list;
  if (params.update_url.empty()) return Log("no update_url: missing maps will not be downloaded");

  // Joined without a separator, so the address must bring its own final slash.
  update_url_ = params.update_url + kResRoot;
  if (!params.update_url2.empty()) update_url2_ = params.update_url2 + kResRoot;
  can_dynamic_download_ = true;
  run_ = Runner::Instance().AddRunObj([this](double, double) { Update(); }, kRunPriority);
}

int64_t ResManager::AddSceneRes(int scene_id, const Caller& caller) {
  const auto& scenes = Config(Config_scenelist);
  const auto scene = scenes.find(scene_id);
  // The insert stands last so that only a listed scene with a map is marked as seen.
  if (scene == scenes.end() || !scene->second.res_id || !load_scene_id_list_.insert(scene_id).second) return 0;

  const int res_id = *scene->second.res_id;
  ConfigManager& config = ConfigManager::Instance();
  const auto sizing = config.GetSceneConfig(SizingScene(res_id));
  // Scenes can share a map; the second one queues nothing.
  if (!config.GetSceneConfig(scene_id) || !sizing || !load_scene_res_id_list_.insert(res_id).second) return 0;

  int64_t bytes = AddNotExistRes(fmt::format("scene/{}/small.jpg", res_id), caller);
  // A partly filled tile counts: width 1300 gives columns 0 to 2, and width 1024 gives 0 and 1.
  for (int column = 0; column * kTileSize < sizing->width; ++column) {
    for (int row = 0; row * kTileSize < sizing->height; ++row) {
      bytes += AddNotExistRes(fmt::format("scene/{}/front/pic{}_{}.jpg", res_id, column, row), caller);
    }
  }
  return bytes;
}

int64_t ResManager::AddNotExistRes(const std::string& path, const Caller& caller) {
  if (IsFileExist(path)) return 0;
  const auto listed = VersionList().find(kResRoot + path);
  // An unlisted file has no size, which compares as below 0, so it counts as 10240 bytes.
  const ListedAsset asset = listed == VersionList().end() ? ListedAsset() : listed->second;

  Download& download = download_list_[path];
  download.ver = asset.version;
  // A size of 0 would tell the caller that the download failed.
  download.size = asset.size > 0 ? *asset.size : kUnlistedSize;
  download.callback_list.push_back(caller);
  return download.size;
}

const AssetList& ResManager::VersionList() {
  if (!ver_list_) {
    ver_list_ = ReadAssetList(UtilEx::getDataPath() + "main/list.zip");
    // The list in the data path wins; the other is read only when this one yields no entries.
    if (ver_list_->empty()) ver_list_ = ReadAssetList(PlatformAdapter::GetListZipPath());
  }
  return *ver_list_;
}

// Downloads go in batches: nothing starts, not even a retry, until the whole batch before it has ended.
void ResManager::Update() {
  // Paths are copied because starting a download can erase entries from the map.
  std::vector<std::string> batch;
  for (const auto& [path, download] : download_list_) {
    if (download.transfer) return;
    batch.push_back(path);
  }
  for (const std::string& path : batch) {
    // A caller who is told of a failure cancels the rest.
    if (const auto found = download_list_.find(path); found != download_list_.end()) StartDownload(path, found->second);
  }
}

void ResManager::StartDownload(const std::string& path, Download& download) {
  // Built before the count goes up, since HostPath picks the address by the tries already made.
  const std::string url = HostPath(path, download);
  ++download.load_times;
  download.transfer = HttpClient::Instance().Download(url, UtilEx::getDataPath() + "temp/" + kResRoot + path,
                                                      [this, path](auto& result) { DownloadCallback(path, result); });
  // A transfer that cannot start counts as a failed try. The entry may be erased here, so download
  // must not be used afterwards.
  if (!download.transfer) DownloadCallback(path, {.url = url});
}

std::string ResManager::HostPath(const std::string& path, const Download& download) const {
  // With both addresses set, tries 1, 3 and 5 use the second and tries 2 and 4 the first.
  const bool second = download.load_times % 2 == 0 && !update_url2_.empty();
  return fmt::format("{}{}?v={}", second ? update_url2_ : update_url_, path, download.ver);
}

void ResManager::DownloadCallback(const std::string& path, const HttpResult& result) {
  const std::string target = FileUtils::getInstance().getUpdatedDataPath() + "res/" + path;
  // A folder of that name would fail every try.
  if (std::error_code error;
      result.ok() && std::filesystem::is_directory(std::filesystem::symlink_status(target, error))) {
    // The status is taken without following links, so a link to a folder is not set aside.
    SetAside(target);
  }
  const bool ok = result.ok() && UtilEx::moveFile(result.path, target);
  // After the ninth failure the entry stays for another batch; the tenth ends it.
  if (!ok && download_list_.at(path).load_times < kMaxTries) return;
  if (!ok) Log("load fail:{}", result.url);

  // Taken out before the callers run, because one of them may clear the list.
  const Download download = std::move(download_list_.extract(path).mapped());
  for (const Caller& caller : download.callback_list) caller->Call(path, ok ? download.size : -1);
}

}  // namespace tavo
