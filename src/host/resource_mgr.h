// Where pictures, atlases, animations and sounds come from: the search paths, then the update server when one is set,
// then the fallback. Slow work is done in the background and answered at the start of a frame.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/handle.h"
#include "engine/asset_source.h"

namespace tavo {

class AssetFallback;
class FileUtils;
class HttpSession;

class ResourceMgr : public AssetSource {
 public:
  using LoadCallback = std::function<void(const std::string& path, bool ok)>;

  static ResourceMgr& getInstance();

  ResourceMgr(const FileUtils& files, HttpSession& http);
  ~ResourceMgr() override;

  void setFallback(std::shared_ptr<const AssetFallback> fallback);
  // The base address of files that are missing here; "" for none.
  void setDownloadUrl(std::string url);

  // An atlas is named by its ".png" or its ".plist" path. Each load that succeeds takes one reference. An atlas that
  // has no file loads well while there is a fallback, which then makes its pictures one by one.
  bool loadPlist(const std::string& path);
  // The callback never runs inside the call. Dropping the handle aborts the load.
  Handle asyncLoadPlist(const std::string& path, LoadCallback callback);
  Handle asyncLoadTexture(const std::string& path, LoadCallback callback);
  // An atlas without references is freed `now`, or else by the next clearUnused.
  void releasePlist(const std::string& path, int count = 1, bool now = false);
  // Frees the atlases without references, and with `all` also the pictures and animations that no node shows.
  void clearUnused(bool all);
  int getPlistRefCount(const std::string& path) const;

  // Whether a file or the fallback has that picture.
  bool hasPicture(const std::string& path) const;

  // These two cannot wait for a download: they start it for next time and answer with the fallback.
  std::optional<PictureData> loadPicture(const std::string& path) override;
  std::optional<std::string> loadFile(const std::string& path) override;
  Handle loadAnimation(const std::string& path, const std::string& name, AnimationCallback done) override;

 private:
  friend class Host;
  void poll();
  bool isBusy() const;
  void reset();

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tavo
