#include "game/scene/label_stack.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <span>
#include <type_traits>

#include "core/render_unit.h"
#include "engine/widgets/x_text.h"
#include "game/scene/draw_obj.h"
#include "game/scene/scene_obj.h"

namespace tavo {
namespace {

// The width of the columns of the map by which labels are looked up, about that of one.
constexpr float kColumn = 128;
// A box wider than this many columns is looked up by these only.
constexpr int kMostCells = 32;
constexpr int kMostLifts = 6;
// The side of the cells of the screen by which the HUD's controls are looked up.
constexpr float kHudCell = 64;

bool IsFinite(Vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); }

bool IsFinite(const Rect& box) {
  return IsFinite(box.Origin()) && std::isfinite(box.width) && std::isfinite(box.height);
}

// A line that an icon of the HUD carries below or beside itself, such as a count under its caption, reads as part of
// it, and names drawn in the world under it would run into its words.
bool IsHungOnAControl(const XText& line) {
  const Node* parent = line.getParent();
  return parent && parent->isTouchEnabled() && !line.getString().empty();
}

// The HUD's controls, which the player's finger takes: its icons with their captions, the map corner, the tracker,
// the head bar, the chat strip, the skills, the joystick. The layers that hold them span the screen and are left out.
// Null while nothing in the HUD changed since it was last asked.
std::optional<std::vector<Rect>> HudControls(Size screen, bool again) {
  NodePtr hud;
  for (const NodePtr& layer : HandleRenderUnit().GetUiNode()->getChildren()) {
    if (layer->getName() == "MainUi") hud = layer;
  }
  std::vector<Rect> boxes;
  if (!hud || !hud->isVisible()) return boxes;
  if (!again && !hud->hasChanged()) return std::nullopt;
  hud->clearChanges();
  const float most = screen.width * screen.height / 4;
  hud->walk([&](Node& node) {
    if (!node.isVisible() || node.getOpacity() == 0) return false;
    if (const auto* line = dynamic_cast<const XText*>(&node); line && IsHungOnAControl(*line)) {
      boxes.push_back(node.getNodeToWorldTransform().apply(line->getTextRect()));
      return false;
    }
    // The joystick takes its touches from the layer under it, as a widget would not, and is as large as its pictures.
    if (node.getName() == "joystick") {
      for (const NodePtr& part : node.getChildren()) boxes.push_back(part->getWorldBoundingBox());
      return false;
    }
    if (!node.isTouchEnabled()) return true;
    const Rect box = node.getWorldBoundingBox();
    if (!box.IsEmpty() && box.width * box.height < most) boxes.push_back(box);
    return true;
  });
  return boxes;
}

// Stops where `visit` answers true.
template <class Visit>
void ForEachColumn(const Rect& box, const Visit& visit) {
  const auto column = [](float at) { return static_cast<int32_t>(std::clamp(std::floor(at / kColumn), -1e9f, 1e9f)); };
  const int32_t left = column(box.x);
  const int32_t right = std::min(column(box.Right()), left + kMostCells);
  for (int32_t key = left; key <= right; ++key) {
    if (visit(key)) return;
  }
}

}  // namespace

void LabelStack::Grid::Add(const Rect& box, int slot) {
  ForEachColumn(box, [&](int32_t key) {
    Column& column = columns_[key];
    const auto at = std::ranges::upper_bound(column.items, box.y, {}, [](const Item& item) { return item.box.y; });
    column.items.insert(at, {box, slot});
    column.tallest = std::max(column.tallest, box.height);
    return false;
  });
}

void LabelStack::Grid::Clear() {
  // Columns that a crowd left long ago are let go.
  if (columns_.size() > 1024) return columns_.clear();
  for (auto& [key, column] : columns_) {
    column.items.clear();
    column.tallest = 0;
  }
}

template <class Visit>
void LabelStack::Grid::ForEachNear(const Rect& box, const Visit& visit) const {
  ForEachColumn(box, [&](int32_t key) {
    const auto found = columns_.find(key);
    if (found == columns_.end()) return false;
    const Column& column = found->second;
    // Only a box whose bottom lies at most the tallest box's height below this one's can reach it.
    auto at =
        std::ranges::lower_bound(column.items, box.y - column.tallest, {}, [](const Item& item) { return item.box.y; });
    for (; at != column.items.end() && at->box.y <= box.Top(); ++at) {
      if (visit(at->slot)) return true;
    }
    return false;
  });
}

template <class Meets>
bool LabelStack::Grid::Rise(Rect& box, int most, float gap, const Meets& covers) const {
  // The columns are walked side by side, always on at the lowest bottom: the box only rises, so a box passed below it
  // stays below it, and one not yet reached lies higher.
  struct Walk {
    const Item* at;
    const Item* end;
  };
  std::array<Walk, kMostCells + 1> walks;
  size_t count = 0;
  ForEachColumn(box, [&](int32_t key) {
    const auto found = columns_.find(key);
    if (found == columns_.end() || found->second.items.empty()) return false;
    const Column& column = found->second;
    const auto at =
        std::ranges::lower_bound(column.items, box.y - column.tallest, {}, [](const Item& item) { return item.box.y; });
    walks[count++] = {std::to_address(at), column.items.data() + column.items.size()};
    return false;
  });
  int lifts = 0;
  for (;;) {
    Walk* lowest = nullptr;
    for (Walk& walk : std::span(walks.data(), count)) {
      if (walk.at != walk.end && (!lowest || walk.at->box.y < lowest->at->box.y)) lowest = &walk;
    }
    if (!lowest || lowest->at->box.y > box.Top()) return true;
    const Rect& below = (lowest->at++)->box;
    if (!covers(box, below)) continue;
    if (lifts == most) return false;
    box.y = below.Top() + gap;
    ++lifts;
  }
}

void LabelStack::HudCells::Fill(const std::vector<Rect>& controls, Size screen) {
  controls_ = &controls;
  columns_ = std::clamp(static_cast<int>(std::ceil(screen.width / kHudCell)), 1, 256);
  rows_ = std::clamp(static_cast<int>(std::ceil(screen.height / kHudCell)), 1, 256);
  cells_.assign(static_cast<size_t>(columns_) * rows_, {});
  for (int i = 0; i < std::ssize(controls); ++i) {
    if (!IsFinite(controls[i])) continue;
    ForEachCell(controls[i], [&](size_t cell) {
      cells_[cell].push_back(i);
      return false;
    });
  }
}

bool LabelStack::HudCells::Cuts(const Rect& box) const {
  if (!controls_ || !IsFinite(box)) return false;
  bool cut = false;
  ForEachCell(box, [&](size_t cell) {
    cut = std::ranges::any_of(cells_[cell], [&](int control) {
      const Rect common = box.Intersection((*controls_)[control]);
      return common.width > kLabelSlack && common.height > kLabelSlack;
    });
    return cut;
  });
  return cut;
}

// Things beyond the screen's edge fall in the cells along it, so that two boxes that meet anywhere share a cell.
template <class Visit>
void LabelStack::HudCells::ForEachCell(const Rect& box, const Visit& visit) const {
  const auto cell = [](float at, int count) {
    return static_cast<int>(std::clamp(std::floor(at / kHudCell), 0.0f, static_cast<float>(count - 1)));
  };
  const int left = cell(box.x, columns_), right = cell(box.Right(), columns_);
  const int bottom = cell(box.y, rows_), top = cell(box.Top(), rows_);
  for (int row = bottom; row <= top; ++row) {
    for (int column = left; column <= right; ++column) {
      if (visit(static_cast<size_t>(row) * columns_ + column)) return;
    }
  }
}

void LabelStack::Changes::Add(const Rect& box) {
  if (box.IsEmpty()) return;
  empty_ = false;
  ForEachColumn(box, [&](int32_t key) {
    columns_[key].push_back(box);
    return false;
  });
}

void LabelStack::Changes::Clear() {
  if (std::exchange(empty_, true)) return;
  if (columns_.size() > 1024) return columns_.clear();
  for (auto& [key, boxes] : columns_) boxes.clear();
}

bool LabelStack::Changes::Meet(const Rect& box) const {
  if (empty_ || box.IsEmpty()) return false;
  bool met = false;
  ForEachColumn(box, [&](int32_t key) {
    const auto found = columns_.find(key);
    met = found != columns_.end() && std::ranges::any_of(found->second, [&](const Rect& changed) {
            return changed.x < box.Right() && box.x < changed.Right() && changed.y < box.Top() && box.y < changed.Top();
          });
    return met;
  });
  return met;
}

LabelStack::LabelStack() = default;
LabelStack::~LabelStack() = default;

void LabelStack::Update(const std::vector<SceneObj*>& objs) {
  ++frame_;
  restacked_ = remeasured_ = 0;
  GameScene& scene = HandleRenderUnit().GetCoreScene();
  const Size screen = HandleRenderUnit().GetSize();
  const float scale = scene.getCameraScale();
  const Vec2 origin = scene.worldToScreen({0, 0});
  // The slack and the gap are on the screen, the boxes on the map.
  const bool rescaled = std::exchange(scale_, scale) != scale;
  const bool camera_moved = std::exchange(origin_, origin) != origin || rescaled;
  const bool resized = std::exchange(screen_, screen) != screen;

  bool moved = rescaled;
  const size_t known = order_.size();
  walking_.clear();
  for (SceneObj* obj : objs) {
    if (obj->IsRemoved()) continue;
    const int slot = EntryOf(*obj);
    Entry& entry = entries_[slot];
    entry.seen = frame_;
    DrawObj& model = *entry.model;
    const bool changed = model.HaveLabelsChanged() || rescaled;
    if (changed) Measure(entry);
    // A figure that moved since the last frame is on its way, and its labels are stacked where it will stand when
    // its step ends, in the middle of the tile it is in; one at rest (or just come), where it stands.
    const Vec2 pos = model.GetPos();
    const Vec2 was = std::exchange(entry.pos, pos);
    const bool on_its_way = IsFinite(was) && IsFinite(pos) && was != pos;
    const Vec2 anchor = on_its_way ? RenderUnit::LogicToWorld(obj->GetLogicPos()) : pos;
    if (changed || anchor != entry.anchor) {
      if (std::exchange(entry.stacked, false)) gone_.push_back(entry.placed);
      entry.dirty = true;
      entry.anchor = anchor;
      // A position from a damaged message may be no number at all; its labels are not placed (see Place).
      entry.key.y = std::isfinite(anchor.y) ? anchor.y : 0;
      entry.key.x = std::isfinite(anchor.x) ? anchor.x : 0;
      moved = true;
    }
    if (was != pos) walking_.push_back(slot);
  }
  moved = moved || order_.size() != known;
  for (int slot = 0; slot < std::ssize(entries_); ++slot) {
    Entry& entry = entries_[slot];
    if (!entry.model || entry.seen == frame_) continue;
    if (entry.stacked) gone_.push_back(entry.placed);
    entry = {};
    free_.push_back(slot);
    moved = true;
  }
  std::optional<std::vector<Rect>> hud = HudControls(screen, resized);
  const bool hud_changed = hud && *hud != hud_;
  hud_moved_ = camera_moved || hud_changed;
  if (hud_changed) hud_ = std::move(*hud);
  if (hud_changed || resized) hud_cells_.Fill(hud_, screen);
  if (moved) Restack();
  if (hud_moved_) CheckHudAll();
  // The labels of a figure on its way are drawn off where they were stacked, and may run under a control there or
  // come out from under one.
  for (const int slot : walking_) CheckHud(slot);
}

int LabelStack::EntryOf(SceneObj& obj) {
  DrawObj& model = obj.GetModel();
  const int known = model.GetLabelEntry();
  if (known >= 0 && known < std::ssize(entries_) && entries_[known].model == &model) return known;
  int slot;
  if (free_.empty()) {
    slot = static_cast<int>(entries_.size());
    entries_.emplace_back();
  } else {
    slot = free_.back();
    free_.pop_back();
    entries_[slot] = {};
  }
  Entry& entry = entries_[slot];
  entry.model = &model;
  entry.key.drop = obj.GetType() == SceneObjType::FallItem;
  entry.key.slot = slot;
  entry.pos = entry.anchor = {NAN, NAN};  // Measured and placed at once.
  model.SetLabelEntry(slot);
  model.SetLabelsChanged();
  order_.push_back(slot);
  return slot;
}

void LabelStack::Measure(Entry& entry) {
  ++remeasured_;
  const Rect box = entry.model->GetLabelBox();
  entry.model->ClearLabelChanges();
  const Vec2 pos = entry.model->GetPos();
  const Rect local{(box.x - origin_.x) / scale_ - pos.x, (box.y - origin_.y) / scale_ - pos.y, box.width / scale_,
                   box.height / scale_};
  entry.local = box.IsEmpty() || !IsFinite(local) ? Rect{} : local;
}

void LabelStack::Restack() {
  // Only the labels that moved, changed or came have a new place in the order, and they are few: the others keep
  // theirs, and those are sorted among themselves and merged in.
  const auto nearer = [&](int a, int b) { return entries_[a].key < entries_[b].key; };
  reordered_.clear();
  std::erase_if(order_, [&](int slot) {
    const Entry& entry = entries_[slot];
    if (entry.model && entry.dirty) reordered_.push_back(slot);
    return !entry.model || entry.dirty;
  });
  std::ranges::sort(reordered_, nearer);
  merged_.clear();
  std::ranges::merge(order_, reordered_, std::back_inserter(merged_), nearer);
  std::swap(order_, merged_);
  figures_.Clear();
  drops_.Clear();
  hidden_.clear();
  throng_.clear();
  changes_.Clear();
  for (const Rect& box : gone_) changes_.Add(box);
  gone_.clear();
  // The figures' names and bars are drawn over the drops' names (these lie in the drops' own layer), so each stacks
  // among its own kind: a heap of drops keeps its names beside the drops, and a figure's name stays over the figure.
  // The figures come first in the order.
  // A label whose way up meets no label that moved, changed, came or went is placed where it was.
  for (const int slot : order_) {
    Entry& entry = entries_[slot];
    if (entry.dirty || changes_.Meet(entry.reach)) {
      Place(slot);
      ++restacked_;
    } else {
      Skip(slot);
    }
    entry.dirty = false;
  }
}

void LabelStack::Skip(int slot) {
  const Entry& entry = entries_[slot];
  if (entry.stacked) {
    (entry.key.drop ? drops_ : figures_).Add(entry.placed, slot);
  } else if (!entry.placed.IsEmpty()) {
    throng_.push_back(slot);
  }
  if (entry.hidden) hidden_.push_back(slot);
}

void LabelStack::Place(int slot) {
  Entry& entry = entries_[slot];
  Grid& grid = entry.key.drop ? drops_ : figures_;
  const Rect box{entry.anchor.x + entry.local.x, entry.anchor.y + entry.local.y, entry.local.width, entry.local.height};
  const Rect was = std::exchange(entry.placed, {});
  const bool was_stacked = std::exchange(entry.stacked, false);
  entry.reach = {};
  if (!entry.local.IsEmpty() && IsFinite(box)) {
    bool clear = true;
    const Rect risen = Stack(box, grid, clear);
    // The lift looked at the column from the box up to where it stopped.
    entry.reach = {box.x, box.y, box.width, risen.Top() - box.y};
    entry.placed = risen;
    if (entry.key.drop) {
      entry.placed = BesideFigures(risen);
      // And a drop's name at the places beside and above it that it may step to.
      const float gap = kLabelGap / scale_;
      const float left = risen.x - risen.width / 2 - 2 * gap;
      entry.reach = {left, box.y, 2 * risen.width + 4 * gap, risen.Top() + risen.height + 2 * gap - box.y};
    }
    if (clear) {
      grid.Add(entry.placed, slot);
      entry.stacked = true;
    } else {
      throng_.push_back(slot);
    }
    entry.model->SetLabelShift(entry.placed.Origin() - box.Origin());
  } else {
    entry.model->SetLabelShift({});
  }
  if (was != entry.placed || was_stacked != entry.stacked) {
    if (was_stacked) changes_.Add(was);
    if (entry.stacked) changes_.Add(entry.placed);
  }
  // Where the labels lie as they lay, neither the HUD nor the camera having moved, they stay as shown or hidden.
  if (entry.placed == was && !hud_moved_) {
    if (entry.hidden) hidden_.push_back(slot);
    return;
  }
  entry.hidden = false;
  CheckHud(slot);
}

// Lifts the box above the labels placed in front that it would cover. Each lift clears one label and may meet another
// above it. In a throng the labels further back give up and lie where the last lift left them; these are not stacked
// on in turn, so that a throng's heap does not grow into every column's walk.
Rect LabelStack::Stack(Rect box, const Grid& grid, bool& clear) const {
  clear = grid.Rise(box, kMostLifts, kLabelGap / scale_, [&](const Rect& a, const Rect& b) { return Covers(a, b); });
  return box;
}

// A drop's name that a figure's labels would cover steps aside to the nearest place where it covers neither them nor
// another drop's name: up by at most its own height, or to either side by at most half its width, so that it still
// stands over its drop. Where none is free it stays by its drop, under the figure's labels, which are drawn over it.
Rect LabelStack::BesideFigures(const Rect& box) const {
  const Entry* figure = FirstCovered(box, figures_);
  if (!figure) return box;
  const float gap = kLabelGap / scale_;
  const Rect& in_front = figure->placed;
  const Rect up{box.x, in_front.Top() + gap, box.width, box.height};
  const Rect left{in_front.x - gap - box.width, box.y, box.width, box.height};
  const Rect right{in_front.Right() + gap, box.y, box.width, box.height};
  const Rect* best = nullptr;
  float nearest = 0;
  for (const auto& [at, reach] : {std::pair(&up, box.height + gap), std::pair(&left, box.width / 2 + gap),
                                  std::pair(&right, box.width / 2 + gap)}) {
    const float way = std::abs(at->x - box.x) + std::abs(at->y - box.y);
    if (way > reach || (best && way >= nearest) || FirstCovered(*at, figures_) || FirstCovered(*at, drops_)) continue;
    best = at;
    nearest = way;
  }
  return best ? *best : box;
}

// The first label placed so far that the box would cover.
const LabelStack::Entry* LabelStack::FirstCovered(const Rect& box, const Grid& grid) const {
  const Entry* covered = nullptr;
  grid.ForEachNear(box, [&](int slot) {
    if (Covers(box, entries_[slot].placed)) covered = &entries_[slot];
    return covered != nullptr;
  });
  return covered;
}

Rect LabelStack::OnScreen(const Rect& map_box) const {
  return {origin_.x + map_box.x * scale_, origin_.y + map_box.y * scale_, map_box.width * scale_,
          map_box.height * scale_};
}

// A name that a control of the HUD would cut is not shown at all, rather than in pieces.
void LabelStack::CheckHud(int slot) {
  Entry& entry = entries_[slot];
  bool shown = true;
  if (!entry.placed.IsEmpty()) {
    // Where they are drawn: a figure on its way has carried its labels off their anchor.
    const Vec2 off = entry.pos - entry.anchor;
    const Rect& placed = entry.placed;
    shown = !hud_cells_.Cuts(OnScreen({placed.x + off.x, placed.y + off.y, placed.width, placed.height}));
  }
  entry.model->SetLabelsShown(shown);
  if (!shown && !entry.hidden) hidden_.push_back(slot);
  entry.hidden = !shown;
}

// After the camera or the HUD moved: the labels hidden so far, and those now under a control.
void LabelStack::CheckHudAll() {
  std::vector<int> again = std::exchange(hidden_, {});
  // Those that gave up in a throng are in no column.
  again.insert(again.end(), throng_.begin(), throng_.end());
  for (const Rect& control : hud_) {
    const Rect on_map{(control.x - origin_.x) / scale_, (control.y - origin_.y) / scale_, control.width / scale_,
                      control.height / scale_};
    if (!IsFinite(on_map)) continue;
    for (const Grid* grid : {&figures_, &drops_}) {
      grid->ForEachNear(on_map, [&](int slot) {
        again.push_back(slot);
        return false;
      });
    }
  }
  std::ranges::sort(again);
  again.erase(std::unique(again.begin(), again.end()), again.end());
  for (const int slot : again) entries_[slot].hidden = false;
  for (const int slot : again) {
    if (entries_[slot].model) CheckHud(slot);
  }
}

}  // namespace tavo
