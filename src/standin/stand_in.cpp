/*
 * Answers requests for missing pictures, animations and sounds by turning a path into a rule key
 * and handing the rule's parameters to the code that draws or synthesizes. Studio holds the shared
 * state: the rules, the raster cache, the terrain and the list of what had no rule. Requests by
 * rule pass through Studio::ByRule, which turns a missing or faulty rule into an empty result;
 * pictures and animations then fall back to the rule named "placeholder".
 */
#include "standin/stand_in.h"

#include <algorithm>
#include <set>

#include "base/log.h"
#include "host/file_utils.h"
#include "host/files.h"
#include "standin/raster.h"
#include "standin/rule_book.h"
#include "standin/sound.h"
#include "standin/terrain.h"

namespace tavo {

using namespace standin;

namespace {

constexpr double kMaxFrames = 64;
constexpr size_t kKeptPixelBytes = 8 << 20;

// Rules leave out "res/" and the extension.
std::string_view RuleKey(std::string_view path) {
  // "res/xui/common/btn.png" becomes "xui/common/btn".
  if (path.starts_with("res/")) path.remove_prefix(4);
  return path.substr(0, path.rfind('.'));
}

// Unless told otherwise a picture stretches in its middle, and its corners stay square.
PixelRect CapInsets(const Scope& scope, int width, int height) {
  // A picture of 90 by 30 without caps of its own gets 10 on each side, which leaves a middle of
  // 70 by 10. The limit of (side - 1) / 2 keeps at least one pixel to stretch, however large the
  // rule's cap is.
  const Datum cap = Lookup(scope, "cap", std::min(width, height) / 3);
  const auto inset = [&](std::string_view name, int side) {
    return static_cast<int>(std::clamp<double>(Lookup(scope, name, cap).Number(), 0, (side - 1) / 2));
  };
  const int x = inset("cap_x", width), top = inset("cap_top", height), bottom = inset("cap", height);
  return {x, top, width - 2 * x, height - top - bottom};
}

// The maps lie beside the folders of rules.
Terrain::MapReader MapsBeside(const std::vector<std::string>& folders) {
  // The folders are captured by value because the reader is used after this call has returned. The
  // first folder with the file beside it wins.
  return [folders](const std::string& file) -> std::optional<std::string> {
    for (const std::string& folder : folders) {
      if (auto text = ReadFile(std::filesystem::path(folder).parent_path() / file)) return text;
    }
    return std::nullopt;
  };
}

}  // namespace

// Terrain's callback holds `this`, so a Studio has to stay where it was built; StandIn keeps it
// behind a pointer.
class StandIn::Studio {
 public:
  explicit Studio(const std::vector<std::string>& folders)
      : rules_(folders),
        terrain_(MapsBeside(folders), [this](const std::string& key) { return DrawTerrainArt(key); }) {}

  const Terrain& terrain() const { return terrain_; }

  bool HasRule(std::string_view key) const {
    try {
      return rules_.Find(key).has_value();
    } catch (const StyleError&) {
      return true;  // The fault is reported when the picture is drawn.
    }
  }

  // What `make` gives for the key's rule; nothing, and a line in the log, when there is no rule or a faulty one.
  template <class Make>
  auto ByRule(std::string_view key, const std::string& asked, Make make) -> std::optional<decltype(make(Scope()))> {
    try {
      // `make` runs inside the try, so a StyleError from drawing is caught like one from the rule.
      // The mutex is taken only when no rule was found, and drawings do not wait for it.
      if (auto scope = rules_.Find(key)) return make(std::move(*scope));
      const std::lock_guard lock(unruled_mutex_);
      // The set lets each name be logged once, whereas a faulty rule is logged each time it is
      // asked for.
      if (unruled_.insert(asked).second) DebugLog("no stand-in rule for {}", asked);
    } catch (const StyleError& fault) {
      ErrorLog("stand-in for {}: {}", asked, fault.what());
    }
    return std::nullopt;
  }

  PictureData DrawPicture(Scope scope) const {
    const Element& style = Prepare(scope);
    Bitmap bitmap = DrawFrame(style, scope, 0, 1);
    const PixelRect insets = CapInsets(scope, bitmap.width(), bitmap.height());
    return {.bitmap = std::move(bitmap), .cap_insets = insets};
  }

  AnimationData DrawAnimation(Scope scope) const {
    const Element& style = Prepare(scope);
    // At least one frame is drawn, since the default pivot below is the middle of `frames[0]`.
    const int count = static_cast<int>(std::clamp(Lookup(scope, "frames", 1).Number(), 1.0, kMaxFrames));
    std::vector<Bitmap> frames;
    for (int frame = 0; frame < count; ++frame) frames.push_back(DrawFrame(style, scope, frame, count));
    return PackFrames(frames, {Lookup(scope, "ox", frames[0].width() / 2).Number(),
                               Lookup(scope, "oy", frames[0].height() / 2).Number()});
  }

  std::vector<std::string> Unruled() const {
    const std::lock_guard lock(unruled_mutex_);
    return {unruled_.begin(), unruled_.end()};
  }

 private:
  Bitmap DrawTerrainArt(const std::string& key) {
    // Terrain art without a usable rule becomes a single pixel, so the terrain gets a bitmap in
    // either case.
    return ByRule(key, key, [this](Scope scope) { return DrawPicture(std::move(scope)).bitmap; })
        .value_or(Bitmap(1, 1));
  }

  // This has to run before the scope is used for drawing, caps or pivots: it fills in the style's
  // defaults, which those lookups would otherwise miss.
  const Element& Prepare(Scope& scope) const {
    const Element& style = rules_.Style(Require(scope, "style").Text());
    style.AddDefaultsTo(scope);
    return style;
  }

  // `t` stops short of 1, where a loop begins again; `p` reaches it, for what plays once.
  Bitmap DrawFrame(const Element& style, Scope scope, int frame, int count) const {
    // Four frames get t = 0, 0.25, 0.5, 0.75 and p = 0, 1/3, 2/3, 1. A single frame gets 0 for
    // both, as max() avoids a division by zero. The scope is a copy, so neither value reaches the
    // caller.
    scope["t"] = static_cast<double>(frame) / count;
    scope["p"] = static_cast<double>(frame) / std::max(count - 1, 1);
    return drawn_.Rasterize(Expand(style, std::move(scope),
                                   [this](std::string_view name) -> const Element& { return rules_.Style(name); }));
  }

  RuleBook rules_;
  // Mutable, so that the const drawing methods can fill it; it does its own locking.
  mutable RasterCache drawn_{kKeptPixelBytes};
  Terrain terrain_;
  mutable std::mutex unruled_mutex_;
  std::set<std::string> unruled_;
};

std::vector<std::string> StandIn::PackagedFolders(const FileUtils& files) {
  std::vector<std::string> folders = files.GetInnerPathList();
  // The name is joined on as it is, so each path has to end in a separator.
  for (std::string& folder : folders) folder += "standin";
  return folders;
}

StandIn::StandIn(const std::vector<std::string>& folders) : studio_(std::make_unique<Studio>(folders)) {}

// Defined here because the header only declares Studio, and unique_ptr needs the whole type to
// delete it.
StandIn::~StandIn() = default;

bool StandIn::hasPicture(const std::string& path) const { return studio_->HasRule(RuleKey(path)); }

std::optional<PictureData> StandIn::makePicture(const std::string& path) const {
  // Terrain is asked first, with the full path; the rules see the path only if it paints nothing.
  if (auto terrain = studio_->terrain().Paint(path)) return PictureData{.bitmap = std::move(*terrain)};
  const auto draw = [this](Scope scope) { return studio_->DrawPicture(std::move(scope)); };
  auto drawn = studio_->ByRule(RuleKey(path), path, draw);
  // If the placeholder rule is missing or faulty as well, the result is empty.
  return drawn ? std::move(drawn) : studio_->ByRule("placeholder", "placeholder", draw);
}

std::optional<AnimationData> StandIn::makeAnimation(const std::string& /*path*/, const std::string& name) const {
  const auto draw = [this](Scope scope) { return studio_->DrawAnimation(std::move(scope)); };
  // An animation's name is the key as it stands, without the trimming that paths get.
  auto drawn = studio_->ByRule(name, name, draw);
  return drawn ? std::move(drawn) : studio_->ByRule("placeholder", "placeholder", draw);
}

std::optional<std::string> StandIn::makeFile(const std::string& path) const {
  // Other files are turned away before the rules are asked, so they do not show up among the
  // unruled. A sound without a rule gets no placeholder.
  if (!path.starts_with("res/audio/")) return std::nullopt;
  return studio_->ByRule(RuleKey(path), path, Synthesize);
}

std::vector<std::string> StandIn::unruled() const { return studio_->Unruled(); }

}  // namespace tavo
