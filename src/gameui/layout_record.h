// One widget of a screen's layout, as it is written in data/ui/. docs/layouts.md describes the format.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "engine/text/text_layout.h"

namespace tavo {

class TableReader;
struct LayoutRecord;

using LayoutPtr = std::shared_ptr<const LayoutRecord>;

enum class LayoutType {
  Placeholder,
  Layout,
  Button,
  Toggle,
  Image,
  Image9,
  Text,
  CheckBox,
  Scroll,
  List,
  Page,
  Progress,
  Progress9,
  Slider,
  Rich,
  Edit,
};

struct LayoutRecord {
  LayoutType type = LayoutType::Placeholder;
  std::string name;
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  bool hidden = false;
  Vec2 scale = {1, 1};

  // As many as the type has picture keys, in their order; empty where an optional one is not given.
  std::vector<std::string> pictures;
  Rect cap_insets;

  std::string text;
  std::optional<int> font_size;
  std::optional<Color3B> color;
  std::optional<TextHAlignment> align;
  TextVAlignment vertical_align = TextVAlignment::Top;

  int scroll_dir = 1;
  int input_flag = 1;

  std::vector<LayoutPtr> children;

  void Read(TableReader& reader);
};

// A file of data/ui/: root records by number.
struct LayoutFile {
  std::map<int, LayoutPtr> records;

  void Read(TableReader& reader);
};

// Record `key` of data/ui/<file>.json. Null, and reported, when there is none.
LayoutPtr LoadLayout(const std::string& file, int key);

}  // namespace tavo
