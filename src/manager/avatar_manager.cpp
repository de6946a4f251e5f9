/*
 * Decides which picture a widget gets by comparing the key registered for a role with the key
 * computed from its cached file. Both update methods wrap their widget in a callback and pass it
 * to Show, which uses the cached file on a match and otherwise puts up the default head and
 * downloads into the same cache path. The widget carries the handle of its request, while the
 * manager holds the downloads and the keys. A photo can appear only for a role whose key was set
 * beforehand.
 */
#include "manager/avatar_manager.h"

#include <fmt/core.h>

#include "engine/texture_cache.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "game/common/res_path.h"
#include "game/common/user_vo.h"
#include "host/http_client.h"
#include "host/util_ex.h"
#include "platform/platform_adapter.h"
#include "platform/settings.h"
#include "protocolcommon/role_enums.h"

namespace tavo {
namespace {

constexpr size_t kKeyedBytes = 2048;

// Kept with the widget. It stays true after a failed download, so that a list does not ask again at every flush.
struct PendingAvatar {
  Handle request;
};

}  // namespace

void AvatarManager::SetAvatarKey(uint32_t role_id, int64_t big, int64_t small) {
  if (big == 0 && small == 0) {
    // Two zeros remove the entry, so a download that arrives later finds nothing in
    // ChangeAvatarKey and does not bring the role back.
    avatar_key_list_.erase(role_id);
  } else {
    avatar_key_list_[role_id] = {big, small};
  }
}

int64_t AvatarManager::GetAvatarKey(uint32_t role_id, bool big) const {
  const auto found = avatar_key_list_.find(role_id);
  if (found == avatar_key_list_.end()) return 0;
  return big ? found->second.big : found->second.small;
}

void AvatarManager::ChangeAvatarKey(uint32_t role_id, int64_t key, bool big) {
  const auto found = avatar_key_list_.find(role_id);
  // Touches one size only: {5, 7} with key 9 and big false becomes {5, 9}.
  if (found != avatar_key_list_.end()) (big ? found->second.big : found->second.small) = key;
}

void AvatarManager::UpdateAvatarImg(XImage& image, uint32_t role_id, int prof, bool big, std::optional<bool> grey,
                                    std::optional<int> sex) {
  // An absent grey leaves the image's present state as it is.
  Show(image, role_id, big, GetDefAvatar(prof, big, sex), [&image, grey](const std::string& path) {
    image.loadTexture(path);
    if (grey) image.setGrey(*grey);
  });
}

void AvatarManager::UpdateAvatarBtn(XButton& button, uint32_t role_id, int prof, bool big, std::optional<int> sex) {
  Show(button, role_id, big, GetDefAvatar(prof, big, sex),
       [&button](const std::string& path) { button.loadTextures(path, path); });
}

void AvatarManager::CancelUpdateAvatar(Node& widget) {
  if (auto* pending = widget.findAttachment<PendingAvatar>()) pending->request.Cancel();
}

void AvatarManager::Show(Node& widget, uint32_t role_id, bool big, const std::string& default_head,
                         const ShowPicture& show) {
  Handle& request = widget.attachment<PendingAvatar>().request;
  // Comes before anything is shown, so a busy widget does not even get the new default head.
  if (request) return;

  const int64_t key = GetAvatarKey(role_id, big);
  const std::string path = GetFilePath(role_id, big);
  // Holds copies of show and path, because it may run long after this call has returned.
  const auto show_photo = [show, path] {
    // The file may have been replaced since it was last shown.
    TextureCache::getInstance().removePicture(path);
    show(path);
  };
  // Key 42 with a cached file of key 42 needs no download; a file of key 17 does. Key 0 stops
  // after the default head.
  if (key != 0 && key == getFileKey(path)) return show_photo();
  if (!default_head.empty()) show(default_head);
  if (key == 0) return;

  const auto arrived = [=, this, &widget](const HttpResult& result) {
    if (!result.ok()) return;
    CancelUpdateAvatar(widget);
    // Registers the key of the file that really came, so the next Show matches even if the
    // expected key was different.
    ChangeAvatarKey(role_id, getFileKey(path), big);
    show_photo();
  };
  HandleRef download = downloads_.Add(HttpClient::Instance().Download(GetFileUrl(role_id, big), path, arrived));
  // Left unset when no download started, so the next update tries again.
  if (download) request = OnCancel([download]() mutable { download.Cancel(); });
}

std::string AvatarManager::GetDefAvatar(int prof, bool big, std::optional<int> sex) {
  if (prof <= 0) return "";
  // If BaseProf gives 2, big with sex 1 makes "big_2_1", and without a sex "big_2".
  const std::string name = fmt::format("{}_{}", big ? "big" : "small", BaseProf(prof));
  return ResPath::GetRoleHead(sex ? fmt::format("{}_{}", name, *sex) : name);
}

std::string AvatarManager::GetFileName(uint32_t role_id, bool big) {
  return fmt::format("{}_{}.jpg", role_id, big ? "big" : "small");
}

std::string AvatarManager::GetFilePath(uint32_t role_id, bool big) {
  return PlatformAdapter::GetCachePath() + "avatar/" + GetFileName(role_id, big);
}

std::string AvatarManager::GetFileUrl(uint32_t role_id, bool big) {
  // The upload address ends with "/", as the voice clips expect; a setting may leave it out.
  std::string_view base = GLOBAL_CONFIG.param_list.upload_url;
  // The param list goes first. Trimming moves only the view, not the stored text.
  if (base.empty()) base = SETTINGS.upload_url;
  while (base.ends_with('/')) base.remove_suffix(1);
  return fmt::format("{}/avatar/{}/{}", base, UserVo::GetServerId(role_id), GetFileName(role_id, big));
}

int64_t AvatarManager::getFileKey(const std::string& path) { return UtilEx::getFileKey(path, kKeyedBytes); }

}  // namespace tavo
