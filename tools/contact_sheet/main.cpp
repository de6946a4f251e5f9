// tavo-contact-sheet OUT.png NAME...
// Lays out stand-ins side by side, to look at a rule without finding it in the game. A name with a "/" is a picture's
// path, and may end in "@WIDTH,HEIGHT" to see it stretched; any other is an animation, shown frame by frame.
// Animations joined by "+" are laid over each other, and "name@2" shows only that frame.
#include <filesystem>
#include <span>

#include "base/log.h"
#include "base/text.h"
#include "engine/text/font.h"
#include "standin/stand_in.h"

namespace tavo {
namespace {

constexpr int kWidth = 1500;
constexpr int kGap = 8;
constexpr int kCaptionHeight = 16;

// Where pixel `at` of a stretched side comes from.
int Source(int at, int stretched, int side, int middle_begin, int middle_length) {
  if (at < middle_begin) return at;
  // The far cap keeps its size: with a side of 10, a middle of 2 from 4 on and a stretched side of
  // 20, pixel 16 comes from 6.
  if (at >= stretched - (side - middle_begin - middle_length)) return side - (stretched - at);
  // The divisor is the length of the stretched middle, above zero since the checks above have
  // taken the caps. In the same example it is 12, so pixels 4 to 9 come from 4 and pixels 10 to 15
  // from 5.
  return middle_begin + (at - middle_begin) * middle_length / (stretched - side + middle_length);
}

// Maps each axis by itself, so corners keep their pixels and edges stretch along one direction.
// The picture must have cap insets, as value() throws without them.
Bitmap Stretched(const PictureData& picture, int width, int height) {
  const Bitmap& from = picture.bitmap;
  const PixelRect middle = picture.cap_insets.value();
  Bitmap result(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      result.at(x, y) = from.at(Source(x, width, from.width(), middle.x, middle.width),
                                Source(y, height, from.height(), middle.y, middle.height));
    }
  }
  return result;
}

Bitmap Filmstrip(const std::vector<AnimationData>& layers, std::optional<int> only) {
  const auto box = [](const AnimationData::Frame& frame) {
    // Places the frame relative to its pivot, so frames of different sizes line up.
    return PixelRect{-static_cast<int>(frame.pivot.x), -static_cast<int>(frame.pivot.y), frame.rect.width,
                     frame.rect.height};
  };
  // The first layer sets the length of the strip; the modulo below makes shorter layers repeat,
  // and frame 9 of 8 show frame 1.
  const int count = only ? 1 : static_cast<int>(layers[0].frames.size());
  const auto frame_of = [&](const AnimationData& layer, int i) {
    return layer.frames[static_cast<size_t>(only.value_or(i)) % layer.frames.size()];
  };
  PixelRect cell{0, 0, 1, 1};
  for (const auto& layer : layers) {
    // One cell size fits the drawn frames of all layers, so the pivot stays at the same place in
    // each cell.
    for (int i = 0; i < count; ++i) cell = cell.united(box(frame_of(layer, i)));
  }
  Bitmap strip(cell.width * count, cell.height);
  for (const auto& layer : layers) {
    for (int i = 0; i < count; ++i) {
      const auto frame = frame_of(layer, i);
      // With a box at x -10 and a cell at x -12, the frame starts 2 pixels into its cell.
      strip.blend(layer.bitmap.cropped(frame.rect), i * cell.width + box(frame).x - cell.x, box(frame).y - cell.y);
    }
  }
  return strip;
}

Bitmap Draw(const StandIn& stand_in, const std::string& name, const std::string& option) {
  if (Contains(name, "/")) {
    const PictureData picture = stand_in.makePicture(name).value();
    const auto size = Split(option, ",");
    // Without two parts the picture keeps its own size; a part that is not a number counts as 1.
    return size.size() == 2 ? Stretched(picture, ToInt(size[0]).value_or(1), ToInt(size[1]).value_or(1))
                            : picture.bitmap;
  }
  std::vector<AnimationData> layers;
  for (const std::string& layer : Split(name, "+")) layers.push_back(stand_in.makeAnimation("", layer).value());
  return Filmstrip(layers, ToInt(option));
}

Bitmap ContactSheet(const StandIn& stand_in, std::span<char*> arguments) {
  // Collected first, as the height of the sheet is known only after the last item.
  std::vector<std::pair<Bitmap, PixelRect>> placed;
  int x = kGap, y = kGap, bottom = 0;
  for (const char* argument : arguments) {
    const auto parts = Split(argument, "@");
    Bitmap picture = Draw(stand_in, parts[0], parts.size() > 1 ? parts[1] : "");
    Bitmap caption =
        rasterizeText(std::filesystem::path(Split(parts[0], "+")[0]).stem().string(), 11, {200, 200, 200, 255});
    const int width = std::max(picture.width(), caption.width());
    // At x 1200 an item 400 wide would end at 1600, past the 1500, so it starts a row below the
    // lowest item so far.
    if (x + width > kWidth) {
      x = kGap;
      y = bottom + kGap;
    }
    bottom = std::max(bottom, y + kCaptionHeight + picture.height());
    placed.emplace_back(std::move(caption), PixelRect{x, y});
    placed.emplace_back(std::move(picture), PixelRect{x, y + kCaptionHeight});
    x += width + kGap;
  }
  Bitmap sheet(kWidth, bottom + kGap, {52, 56, 46, 255});
  for (const auto& [bitmap, at] : placed) sheet.blend(bitmap, at.x, at.y);
  return sheet;
}

}  // namespace
}  // namespace tavo

int main(int argc, char** argv) {
  if (argc < 3) {
    tavo::ErrorLog("usage: tavo-contact-sheet OUT.png NAME...");
    return 2;
  }
  tavo::SetPrintedLogLevel(tavo::LogLevel::Debug);
  // Found beside the executable, so the tool runs from any folder.
  const auto package = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const tavo::StandIn stand_in({package / "data/standin", package / "generated/standin"});
  return tavo::ContactSheet(stand_in, {argv + 2, argv + argc}).savePng(argv[1]) ? 0 : 1;
}
