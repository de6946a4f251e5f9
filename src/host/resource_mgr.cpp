/*
 * Loads atlases, pictures, files and animations, and counts the users of each atlas. An
 * asynchronous load first waits for the downloads of its missing files, then reads on a loading
 * thread, and puts the result into the texture cache or hands it on from the queue's poll. The
 * direct loads only start such downloads and read what is there at once. Counts, downloads and
 * waiting loads are touched on the frame thread alone; a loading thread gets just a reader and a
 * place for its result.
 */
#include "host/resource_mgr.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "base/log.h"
#include "engine/director.h"
#include "engine/texture_cache.h"
#include "host/asset_fallback.h"
#include "host/asset_reader.h"
#include "host/files.h"
#include "host/host.h"
#include "host/http_session.h"
#include "host/work_queue.h"

namespace tavo {
namespace {

// One load, from its downloads to its callback.
struct Load : Callback<> {
  using Callback::Callback;

  void OnCancel() override {
    // The queued reading is cancelled too, as it holds the load and would otherwise still be
    // carried out for nobody.
    decoding.Cancel();
    Callback::OnCancel();
  }

  std::vector<std::string> files;
  std::function<void(const AssetReader&)> read;
  Handle decoding;
};

std::vector<std::string> SheetFiles(const std::string& path) { return {SheetPicturePath(path), SheetIndexPath(path)}; }

}  // namespace

struct ResourceMgr::State {
  AssetReader reader() const { return {files, fallback}; }

  // Starts the download of a missing file, once a run, and answers whether it is under way.
  bool fetch(const std::string& path) {
    // With no address set nothing is downloaded, which reset relies on.
    if (download_url.empty()) return false;
    // The entry stays after the download has ended, so a failed file is not asked for again in
    // this run. Its handle must read false by then, or advance would wait for it forever.
    if (const auto tried = downloads.find(path); tried != downloads.end()) return static_cast<bool>(tried->second);
    // The path becomes part of both the address and the place on disk, so only contained paths
    // under "res/" are fetched.
    if (!path.starts_with("res/") || !IsContainedPath(path) || files.isFileExist(path)) return false;

    const HttpJob job = {.url = download_url + path, .save_as = files.getUpdatedDataPath() + path};
    downloads[path] = http.start(job, [this, path](const HttpResult& result) {
      // The cache may hold what the fallback made meanwhile.
      if (result.ok() && Director::exists()) TextureCache::getInstance().removePicture(path);
      // Each finished download checks all waiting loads again. The list is swapped out first,
      // because advance puts back those that still lack a file.
      for (auto& load : std::exchange(downloading, {})) advance(std::move(load));
    });
    return static_cast<bool>(downloads[path]);
  }

  void advance(std::shared_ptr<Load> load) {
    if (!load->IsActive()) return;
    // Counting, unlike a search for the first match, calls fetch for all files, so a sheet's
    // picture and index download side by side. When the first arrives the count is 1 and the load
    // waits on; at 0 it is read, whether or not the downloads succeeded.
    if (std::ranges::count_if(load->files, [this](const std::string& path) { return fetch(path); }) > 0) {
      return downloading.push_back(std::move(load));
    }
    // The reader is built here on the frame thread and goes along with the job. The read function
    // is moved out, as a load is read only once.
    load->decoding =
        queue.run([read = std::move(load->read), reader = reader()] { read(reader); }, [load] { load->CallOnce(); });
  }

  // Fetches `needed`, runs `read` on a loading thread and hands its answer to `done` on the frame thread.
  template <class Read, class Done>
  Handle start(std::vector<std::string> needed, Read read, Done done) {
    // Shared by both halves: the loading thread fills it before the frame thread moves it into the
    // callback.
    const auto result = std::make_shared<std::invoke_result_t<Read, const AssetReader&>>();
    const auto load = std::make_shared<Load>([result, done = std::move(done)] { done(std::move(*result)); });
    load->files = std::move(needed);
    load->read = [result, read = std::move(read)](const AssetReader& reader) { *result = read(reader); };
    advance(load);
    return Handle(load);
  }

  // For what is loaded already: only the callback is left to do.
  Handle later(std::function<void()> done) {
    return queue.run([] {}, std::move(done));
  }

  bool retainAtlas(const std::string& key, std::optional<AtlasData> atlas) {
    // When two loads of one atlas overlap, the second finds the key, drops its own copy and raises
    // the count to 2.
    if (!atlas_refs.contains(key)) {
      if (atlas) {
        TextureCache::getInstance().addAtlas(key, std::move(*atlas));
      } else if (!fallback) {
        Log("cannot load atlas {}", key);
        return false;
      }
    }
    ++atlas_refs[key];
    return true;
  }

  bool retainAtlasNow(const std::string& key) {
    return retainAtlas(key, atlas_refs.contains(key) ? std::nullopt : reader().atlas(key));
  }

  void freeAtlas(const std::string& key) {
    // The atlas may be freed when the director is already gone, and the cache is left alone then.
    if (Director::exists()) TextureCache::getInstance().removeAtlas(key);
    atlas_refs.erase(key);
  }

  const FileUtils& files;
  HttpSession& http;
  std::shared_ptr<const AssetFallback> fallback;
  std::string download_url;
  // A key with a count of 0 is still loaded and can be taken up again without reading; only
  // freeAtlas removes it.
  std::map<std::string, int> atlas_refs;
  std::map<std::string, Handle> downloads;
  std::vector<std::shared_ptr<Load>> downloading;
  // Declared last, so it is destroyed first, while the members that its callbacks use still exist.
  WorkQueue queue;
};

ResourceMgr& ResourceMgr::getInstance() { return Host::Instance().resources(); }

ResourceMgr::ResourceMgr(const FileUtils& files, HttpSession& http) : state_(new State{files, http}) {}

ResourceMgr::~ResourceMgr() = default;

void ResourceMgr::setFallback(std::shared_ptr<const AssetFallback> fallback) { state_->fallback = std::move(fallback); }

void ResourceMgr::setDownloadUrl(std::string url) { state_->download_url = std::move(url); }

bool ResourceMgr::loadPlist(const std::string& path) {
  // Does not wait for these: the atlas is read from what is there now, and the downloads serve
  // later loads.
  for (const std::string& file : SheetFiles(path)) state_->fetch(file);
  return state_->retainAtlasNow(SheetPicturePath(path));
}

Handle ResourceMgr::asyncLoadPlist(const std::string& path, LoadCallback callback) {
  const std::string key = SheetPicturePath(path);
  if (state_->atlas_refs.contains(key)) {
    // The count rises only when the callback is due. If the atlas was freed in the meantime,
    // retainAtlasNow reads it again.
    return state_->later([=, this] { callback(path, state_->retainAtlasNow(key)); });
  }
  return state_->start(
      SheetFiles(path), [key](const AssetReader& reader) { return reader.atlas(key); },
      [=, this](std::optional<AtlasData> atlas) { callback(path, state_->retainAtlas(key, std::move(atlas))); });
}

Handle ResourceMgr::asyncLoadTexture(const std::string& path, LoadCallback callback) {
  // Pictures carry no count, so one that is in the cache needs only its callback.
  if (TextureCache::getInstance().hasFrame(path)) return state_->later([=] { callback(path, true); });
  return state_->start(
      {path}, [path](const AssetReader& reader) { return reader.picture(path); },
      [=](std::optional<PictureData> picture) {
        TextureCache& cache = TextureCache::getInstance();
        if (!picture) Log("cannot load picture {}", path);
        // Another load may have added the same picture while this one was being read; the cached
        // one stays, and the answer is still true.
        if (picture && !cache.hasFrame(path)) cache.addPicture(path, std::move(*picture));
        callback(path, picture.has_value());
      });
}

void ResourceMgr::releasePlist(const std::string& path, int count, bool now) {
  const std::string key = SheetPicturePath(path);
  const auto found = state_->atlas_refs.find(key);
  if (found == state_->atlas_refs.end()) return;
  // Never falls below 0: a count of 2 released by 3 gives 0. Without `now` the atlas then stays
  // until clearUnused.
  found->second = std::max(0, found->second - count);
  if (now && found->second == 0) state_->freeAtlas(key);
}

void ResourceMgr::clearUnused(bool all) {
  // Walks a copy, because freeAtlas erases from the real map.
  for (const auto& [key, refs] : std::map(state_->atlas_refs)) {
    if (refs == 0) state_->freeAtlas(key);
  }
  if (!all) return;
  TextureCache::getInstance().removeUnusedAnimations();
  TextureCache::getInstance().removeUnusedTextures();
}

int ResourceMgr::getPlistRefCount(const std::string& path) const {
  const auto found = state_->atlas_refs.find(SheetPicturePath(path));
  return found == state_->atlas_refs.end() ? 0 : found->second;
}

bool ResourceMgr::hasPicture(const std::string& path) const {
  return (state_->fallback && state_->fallback->hasPicture(path)) || state_->files.isFileExist(path);
}

std::optional<PictureData> ResourceMgr::loadPicture(const std::string& path) {
  // The download is not awaited, so this call may still answer with nothing or with the fallback's
  // picture.
  state_->fetch(path);
  return state_->reader().picture(path);
}

std::optional<std::string> ResourceMgr::loadFile(const std::string& path) {
  state_->fetch(path);
  return state_->reader().file(path);
}

Handle ResourceMgr::loadAnimation(const std::string& path, const std::string& name, AnimationCallback done) {
  return state_->start(
      SheetFiles(path), [path, name](const AssetReader& reader) { return reader.animation(path, name); },
      std::move(done));
}

void ResourceMgr::poll() { state_->queue.poll(); }

// Loads that wait for a download are not yet in the queue and do not count here.
bool ResourceMgr::isBusy() const { return state_->queue.isBusy(); }

// The engine outlives a restart and may still be waiting for an animation, so loads go on, without their downloads.
void ResourceMgr::reset() {
  // The address goes first: with it empty, fetch answers false for every file, so the waiting
  // loads below go straight to reading instead of starting their downloads again.
  state_->download_url.clear();
  state_->downloads.clear();
  for (auto& load : std::exchange(state_->downloading, {})) state_->advance(std::move(load));
  // Frees each atlas whatever its count, so counts from the old run do not carry over.
  for (const auto& [key, refs] : std::map(state_->atlas_refs)) state_->freeAtlas(key);
}

}  // namespace tavo
