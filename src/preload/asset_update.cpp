#include "preload/asset_update.h"

#include <algorithm>
#include <filesystem>

#include "base/clock.h"
#include "base/log.h"
#include "host/file_utils.h"
#include "host/files.h"
#include "host/http_requester.h"
#include "host/saved_object.h"
#include "host/util_ex.h"
#include "platform/main_loader.h"
#include "platform/main_prober.h"
#include "platform/platform.h"
#include "platform/platform_adapter.h"

namespace tavo {
namespace {

const std::string kVersionFile = "version.txt";
// In "temp/": the version that the files collected there belong to.
const std::string kCollectedVersionFile = ".collected";

AssetsInfo ReadVersionFile(const std::string& path) {
  return AssetsInfo::From(Value::ParseJson(UtilEx::readText(path).value_or("")).value_or(Value()));
}

// A folder where the update keeps or installs a file would fail that file at every start: it is set aside. Gives
// whether there was one.
bool ClearWay(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(std::filesystem::symlink_status(path, error)) && SetAside(path);
}

// Figures that the package was shipped without stay out of the update as well.
bool IsFiltered(const std::string& name) {
  constexpr std::string_view kFolders[] = {"chibang/", "monster/", "mount/", "peri/",
                                           "pet/",     "role/",    "wuqi/",  "spirit/"};
  constexpr std::string_view kRes = "res/";
  const size_t res = name.find(kRes);
  if (res == name.npos) return false;
  const std::string below_res = name.substr(res + kRes.size());
  if (std::ranges::none_of(kFolders, [&](auto folder) { return below_res.starts_with(folder); })) return false;

  const std::string path = name.substr(std::string_view("data/").size());
  if (FileUtils::getInstance().isPackaged(path)) return false;
  Log("filter file {}", path);
  return true;
}

}  // namespace

double AssetUpdate::Entry::Timeout() const { return asset.size.value_or(0) / 10000.0 + 5 * failed_tries + 5; }

AssetUpdate::AssetUpdate() : temp_path_(UtilEx::getDataPath() + "temp/"), main_path_(UtilEx::getDataPath() + "main/") {}

AssetUpdate::~AssetUpdate() = default;

void AssetUpdate::Start() {
  if (task_status_ != TASK_STATUS_NONE) return;
  task_status_ = TASK_STATUS_FINE;
  start_time_ = NOW_TIME;
  progress_.net_state = PlatformAdapter::GetNetState();
  downloader_ = std::make_unique<HttpDownloader>();
  downloader_->setCallback([this](const HttpResult& result) { OnDownloaded(result); });

  // A version file left by an update that was cut short is taken up again, unless it offers nothing newer than what
  // is installed: then it is fetched anew, or the update would end at once without asking for the newest.
  ClearWay(temp_path_ + kVersionFile);
  const int64_t leftover = ReadVersionFile(temp_path_ + kVersionFile).version;
  const int64_t installed = ReadVersionFile(kVersionFile).version;
  const bool leftover_is_invalid = leftover == 0 || leftover <= installed;
  if (leftover != 0 && leftover_is_invalid) {
    Log("the left {} names version {}, not above the installed {}: it is fetched anew", kVersionFile, leftover,
        installed);
  }
  Queue(kVersionFile, {.handler = &AssetUpdate::OnVersionFile}, leftover_is_invalid);
}

void AssetUpdate::Update(double) {
  if (task_status_ != TASK_STATUS_FINE) return;
  progress_.speed = downloader_->getDownloadSpeed();
  progress_.size_pend = downloader_->getDownloadSize();
  if (progress_.state == STATE_MOVE) {
    MoveStep();
  } else if (NOW_TIME + kTimeEpsilon >= delay_time_) {
    CheckStep();
  }
}

void AssetUpdate::Stop() {
  task_status_ = TASK_STATUS_NONE;
  progress_ = {};
  downloader_.reset();
  update_list_.clear();
  is_paused_ = false;
  main_version_ = temp_version_ = 0;
  delay_time_ = 0;
}

void AssetUpdate::Resume() {
  progress_.net_state = PlatformAdapter::GetNetState();
  is_paused_ = false;
}

void AssetUpdate::Queue(const std::string& name, Entry entry, bool forced) {
  ++progress_.file_total;
  if (entry.filtered) {
    entry.state = FILE_STATE_CALL;
  } else {
    ClearWay(temp_path_ + name);
    // A download of no bytes counts as failed, so an empty file is made here.
    if (entry.asset.size == 0) WriteFile(temp_path_ + name, "");
    if (!forced && IsDownloaded(name, entry)) entry.state = FILE_STATE_DONE;
    progress_.size_total += entry.asset.size.value_or(0);
  }
  update_list_[name] = std::move(entry);
}

bool AssetUpdate::IsDownloaded(const std::string& name, const Entry& entry) const {
  return UtilEx::checkFile(temp_path_ + name, entry.md5, entry.asset.size.value_or(UtilEx::kAnySize));
}

void AssetUpdate::CheckStep() {
  int in_flight = 0;
  bool all_handled = true;
  for (auto& [name, entry] : update_list_) {
    if (entry.state == FILE_STATE_ERROR) {
      return progress_.state == STATE_FETCH_FILE ? Fail(STATE_ERROR) : FailAndDiscardVersion();
    }
    all_handled &= entry.state == FILE_STATE_CALL;
    in_flight += entry.state == FILE_STATE_REQ;
    if (entry.state != FILE_STATE_DONE) continue;
    entry.state = FILE_STATE_CALL;
    progress_.size_done += entry.asset.size.value_or(0);
    // A handler changes the list, so the pass ends with it.
    if (entry.handler) return (this->*entry.handler)();
  }
  if (all_handled) {
    progress_.state = STATE_MOVE;
  } else if (MayDownload()) {
    StartDownloads(in_flight);
  }
}

// The version file and the list are small enough for mobile data. The rest needs the player's consent for that.
bool AssetUpdate::MayDownload() const {
  if (is_paused_ || progress_.net_state <= NET_STATE_NONE) return false;
  return progress_.state != STATE_FETCH_FILE || progress_.net_state >= NET_STATE_WIFI ||
         progress_.wifi_flag == WifiFlag::Agreed;
}

void AssetUpdate::StartDownloads(int in_flight) {
  const ParamList& params = GLOBAL_CONFIG.param_list;
  for (auto& [name, entry] : update_list_) {
    if (in_flight >= MAX_REQ) return;
    if (entry.state != FILE_STATE_ADD) continue;
    const bool second = entry.failed_tries % 4 == 3 && !params.update_url2.empty();
    const auto url =
        fmt::format("{}{}?v={}", second ? params.update_url2 : params.update_url, name, entry.asset.version);
    if (!downloader_->addRequest(url, temp_path_ + name, entry.Timeout())) return OnFailedTry(name, entry);
    entry.state = FILE_STATE_REQ;
    ++in_flight;
  }
}

void AssetUpdate::OnDownloaded(const HttpResult& result) {
  const auto found = update_list_.find(result.path.substr(temp_path_.size()));
  if (found == update_list_.end()) return Fail(STATE_ERROR);
  auto& [name, entry] = *found;
  if (!result.ok()) return OnFailedTry(name, entry);
  if (!IsDownloaded(name, entry)) {
    Log("the download of {} has the wrong size or MD5", name);
    UtilEx::removeFile(result.path);
    return OnFailedTry(name, entry);
  }
  entry.state = FILE_STATE_DONE;
  Log("fetch succ {} {}", name, result.size);
}

void AssetUpdate::OnFailedTry(const std::string& name, Entry& entry) {
  MainProber::Instance().Warn(MainProber::EVENT_ASSET_RETRY, name, entry.failed_tries, entry.Timeout());
  if (++entry.failed_tries >= MAX_RETRY) {
    MainProber::Instance().Warn(MainProber::EVENT_UPDATE_RETRY, name, entry.failed_tries);
    entry.state = FILE_STATE_ERROR;
  } else {
    entry.state = FILE_STATE_ADD;
    delay_time_ = NOW_TIME + RETRY_DELAY;
  }
}

void AssetUpdate::OnVersionFile() {
  const AssetsInfo offered = ReadVersionFile(temp_path_ + kVersionFile);
  temp_version_ = offered.version;
  main_version_ = ReadVersionFile(kVersionFile).version;
  const std::string& url = GLOBAL_CONFIG.param_list.update_url;
  MainProber::Instance().Step(MainProber::STEP_TASK_ASSET_UPDATE_BEG, url, main_version_, temp_version_);
  MainProber::Instance().Step2(MainProber::STEP2_ASSET_UPDATE_BEG, temp_version_, url);

  if (temp_version_ == 0) {
    Log("the offered {} names no version", kVersionFile);
    return FailAndDiscardVersion();
  }
  if (main_version_ != 0 && main_version_ >= temp_version_) return Finish();
  list_name_ = offered.file_list.path;
  if (!IsContainedPath(list_name_) || list_name_ == kVersionFile) {
    Log("the version file names no usable list file: \"{}\"", list_name_);
    return FailAndDiscardVersion();
  }

  DropFilesOfOtherVersions();
  Entry list = {.asset = {.version = temp_version_}, .md5 = offered.file_list.md5, .handler = &AssetUpdate::OnListFile};
  if (offered.file_list.size > 0) list.asset.size = offered.file_list.size;
  Queue(list_name_, std::move(list), true);
  progress_.state = STATE_FETCH_LIST;
}

// A collected file is known only by its size, so one left by an update to another version could pass for the new one.
void AssetUpdate::DropFilesOfOtherVersions() const {
  const std::string version = std::to_string(temp_version_);
  // What was in a folder of that name cannot be told to be of this version.
  if (ClearWay(temp_path_ + kCollectedVersionFile) ||
      UtilEx::readText(temp_path_ + kCollectedVersionFile).value_or(version) != version) {
    UtilEx::removeFile(temp_path_ + "data");
  }
  UtilEx::writeText(temp_path_ + kCollectedVersionFile, version);
}

void AssetUpdate::OnListFile() {
  // Taken for empty, a list that cannot be read would install the version file over the old files.
  const std::optional<AssetList> offered = TryReadAssetList(temp_path_ + list_name_);
  if (!offered) {
    Log("the offered list file {} cannot be read", list_name_);
    return FailAndDiscardVersion();
  }
  const AssetList local = ReadAssetList(list_name_);
  for (const auto& [name, asset] : *offered) {
    if (asset.type == FILE_TYPE_DIR) continue;
    if (!IsContainedPath(name)) {
      Log("the list file names a path outside the data folder: \"{}\"", name);
      return FailAndDiscardVersion();
    }
    const auto known = local.find(name);
    const bool current =
        known != local.end() && known->second.version == asset.version && known->second.size == asset.size;
    if (!current && !update_list_.contains(name)) Queue(name, {.asset = asset, .filtered = IsFiltered(name)});
  }
  progress_.state = STATE_FETCH_FILE;
}

void AssetUpdate::MoveStep() {
  int moved = 0;
  for (auto& [name, entry] : update_list_) {
    if (entry.state != FILE_STATE_CALL || name == list_name_ || name == kVersionFile) continue;
    if (!Move(name, entry)) return Fail(STATE_FATAL);
    if (++moved == MAX_MOVE) return;
  }
  if (moved > 0) return;
  // The next start judges by these two what is still to do, so they go only when all else is in place.
  for (const std::string& name : {list_name_, kVersionFile}) {
    if (!Move(name, update_list_.at(name))) return Fail(STATE_FATAL);
  }
  Finish();
}

bool AssetUpdate::Move(const std::string& name, Entry& entry) {
  bool moved = false;
  if (!entry.filtered) ClearWay(main_path_ + name);
  if (entry.filtered) {
    moved = UtilEx::removeFile(main_path_ + name);
  } else if (entry.asset.type == FILE_TYPE_ZIP) {
    const std::string text = UtilEx::readZipText(temp_path_ + name).value_or("");
    moved = !text.empty() && UtilEx::writeText(main_path_ + name, text);
    // Kept, a damaged archive of the right size would fail every later start too.
    if (text.empty()) UtilEx::removeFile(temp_path_ + name);
  } else {
    moved = UtilEx::copyFile(temp_path_ + name, main_path_ + name);
  }
  if (!moved) return false;
  entry.state = FILE_STATE_MOVE;
  ++progress_.file_moved;
  return true;
}

void AssetUpdate::Finish() {
  progress_.state = STATE_DONE;
  task_status_ = TASK_STATUS_DONE;
  // A desktop keeps it: the next update tells its leftovers apart by their version (DropFilesOfOtherVersions).
  if (IS_IOS_OR_ANDROID) UtilEx::removeFile(temp_path_);

  MainLoader& loader = MainLoader::Instance();
  loader.assets_ver = std::max(main_version_, temp_version_);
  MainProber& prober = MainProber::Instance();
  prober.Step(MainProber::STEP_TASK_ASSET_UPDATE_END, progress_.size_total, main_version_, temp_version_);
  prober.Step2(MainProber::STEP2_ASSET_UPDATE_END, loader.assets_ver, progress_.size_total, NOW_TIME - start_time_);
  loader.PushTask(TaskName::LoadScript);
}

void AssetUpdate::Fail(State state) {
  progress_.state = state;
  task_status_ = TASK_STATUS_EXIT;
  downloader_.reset();
  MainProber::Instance().Warn(state == STATE_FATAL ? MainProber::EVENT_UPDATE_FATAL : MainProber::EVENT_UPDATE_ERROR);
}

// The next start would otherwise reuse the version file and fail in the same way.
void AssetUpdate::FailAndDiscardVersion() {
  UtilEx::removeFile(temp_path_ + kVersionFile);
  Fail(STATE_ERROR);
}

}  // namespace tavo
