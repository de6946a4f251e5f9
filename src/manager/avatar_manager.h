// Shows a role's portrait: the photo that its owner uploaded, fetched once and then cached, or else the default head
// of its profession.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "base/handle.h"
#include "base/singleton.h"

namespace tavo {

class Node;
class XButton;
class XImage;

class AvatarManager : public Singleton<AvatarManager> {
 public:
  static constexpr const char* kSecondSingletonLog = "AvatarManager to create singleton twice!";

  // A key tells the content of a photo; 0 means that there is none.
  void SetAvatarKey(uint32_t role_id, int64_t big, int64_t small);
  int64_t GetAvatarKey(uint32_t role_id, bool big) const;
  // Leaves a role that has no keys alone.
  void ChangeAvatarKey(uint32_t role_id, int64_t key, bool big);
  // The small key, so 0 means that the default portrait shows.
  int64_t isDefaultImg(uint32_t role_id) const { return GetAvatarKey(role_id, false); }

  // The default head shows while the photo is fetched. From then until the photo arrives, further calls for that
  // widget are ignored, so cancel before it is given to another role. A widget that is destroyed cancels by itself.
  void UpdateAvatarImg(XImage& image, uint32_t role_id, int prof, bool big, std::optional<bool> grey = {},
                       std::optional<int> sex = {});
  void UpdateAvatarBtn(XButton& button, uint32_t role_id, int prof, bool big, std::optional<int> sex = {});
  static void CancelUpdateAvatar(Node& widget);

  // "" for a profession of 0 or less.
  static std::string GetDefAvatar(int prof, bool big, std::optional<int> sex = {});
  static std::string GetFileName(uint32_t role_id, bool big);
  // In the cache.
  static std::string GetFilePath(uint32_t role_id, bool big);
  // For downloads and uploads alike.
  static std::string GetFileUrl(uint32_t role_id, bool big);
  static int64_t getFileKey(const std::string& path);

 private:
  struct Keys {
    int64_t big = 0;
    int64_t small = 0;
  };
  using ShowPicture = std::function<void(const std::string& path)>;

  void Show(Node& widget, uint32_t role_id, bool big, const std::string& default_head, const ShowPicture& show);

  std::unordered_map<uint32_t, Keys> avatar_key_list_;
  HandleSet downloads_;
};

}  // namespace tavo
