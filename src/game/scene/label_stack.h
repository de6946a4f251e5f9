// Names over figures that stand close together would lie on one another, so the labels are stacked: the figure
// nearest the viewer keeps its labels where they are, and each one further back lifts its labels, whole, just above
// those in front that they would cover. The drops' names lie in the drops' own layer, under the figures' labels, and
// stack among themselves: a heap keeps each name over its drop, and one that a figure's name would cover steps a
// little aside where it can. The HUD draws over the world: a name and HP bar that one of its controls would cut are
// hidden while it does, so that no piece of a name shows beside a button or the map corner's frame.
//
// Each label's box is measured again only when its labels change, and the labels are stacked again only in a frame
// in which a figure entered a new tile, a label changed, or one came or went: a crowd that stands costs a look at each
// figure. A figure on its way is stacked where it will stand on the tile it has entered, and between tiles its labels
// go with it at the lift found there; so a step costs a stacking when it enters the next tile, not in every frame,
// and when it ends the labels lie where they were stacked. Even then only the labels that moved or changed are placed
// again, and those whose way up meets one that did.
// Each label meets only its neighbours: the labels placed so far stand in columns of the map about a label wide,
// sorted by height, and a label rises by walking its columns upward once, past the labels at the heights it passes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/geometry.h"

namespace tavo {

class DrawObj;
class SceneObj;

// Labels this far apart, or less, on the screen are taken to touch rather than to cover each other.
inline constexpr float kLabelSlack = 2;
// Between two stacked labels.
inline constexpr float kLabelGap = 2;

class LabelStack {
 public:
  LabelStack();
  ~LabelStack();

  // Once a frame, with the scene's objects, after they have moved.
  void Update(const std::vector<SceneObj*>& objs);
  // How many labels the last Update placed again, and how many it measured again.
  int GetRestacked() const { return restacked_; }
  int GetRemeasured() const { return remeasured_; }

 private:
  // The order of placing: figures before drops, then the nearest (lowest on the map) first, then from the left.
  struct Key {
    bool drop = false;
    float y = 0, x = 0;
    int slot = 0;
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    DrawObj* model = nullptr;  // Null while the slot is free.
    uint32_t seen = 0;
    Vec2 pos;     // The model's position in the last frame.
    Vec2 anchor;  // Where the labels were stacked: where the figure stands, or will stand at the end of its step.
    Rect local;   // The labels' box around the model's position, in map pixels; empty without labels.
    Key key;
    Rect placed;  // Where the labels were put, around the anchor, in map pixels; empty while they are not.
    // What the placing looked at: the labels in front that lie there decide where these labels go.
    Rect reach;
    bool hidden = false;
    bool stacked = false;  // In the grid, to be stacked on.
    bool dirty = true;     // To be placed again: moved, changed or new.
  };
  // Labels by the columns of the map that their boxes cross, each column's boxes sorted by their bottom: a sweep up a
  // column meets only the boxes at the height it passes, however many stand in the column.
  class Grid {
   public:
    void Add(const Rect& box, int slot);
    // Keeps the columns, to be filled again.
    void Clear();
    // The boxes that may meet `box`, by column; stops where `visit` answers true.
    template <class Visit>
    void ForEachNear(const Rect& box, const Visit& visit) const;
    // Lifts the box, by at most `most` lifts, above each box it would cover, walking each of its columns upward once.
    // False where it still covers one after the last lift.
    template <class Meets>
    bool Rise(Rect& box, int most, float gap, const Meets& covers) const;

   private:
    struct Item {
      Rect box;
      int slot;
    };
    struct Column {
      std::vector<Item> items;  // By the bottom of the box.
      float tallest = 0;
    };
    std::unordered_map<int32_t, Column> columns_;
  };
  // The boxes of the labels that were placed elsewhere, came or went in this stacking, by column: a label that
  // meets none of them on its way up lies where it lay.
  class Changes {
   public:
    void Add(const Rect& box);
    void Clear();
    bool Meet(const Rect& box) const;

   private:
    std::unordered_map<int32_t, std::vector<Rect>> columns_;
    bool empty_ = true;
  };

  // The HUD's controls by the cells of the screen that they cross: a label meets only the controls in its own cells.
  class HudCells {
   public:
    void Fill(const std::vector<Rect>& controls, Size screen);
    // Whether one of the controls cuts the box, more than the slack.
    bool Cuts(const Rect& box) const;

   private:
    template <class Visit>
    void ForEachCell(const Rect& box, const Visit& visit) const;

    const std::vector<Rect>* controls_ = nullptr;
    int columns_ = 0, rows_ = 0;
    std::vector<std::vector<int>> cells_;
  };

  int EntryOf(SceneObj& obj);
  void Measure(Entry& entry);
  void Restack();
  void Skip(int slot);
  void Place(int slot);
  Rect Stack(Rect box, const Grid& grid, bool& clear) const;
  Rect BesideFigures(const Rect& box) const;
  const Entry* FirstCovered(const Rect& box, const Grid& grid) const;
  // Asked for every neighbour of every lift: the overlap on each axis, without making the common box.
  bool Covers(const Rect& a, const Rect& b) const {
    const float slack = kLabelSlack / scale_;
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > slack &&
           std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > slack;
  }
  Rect OnScreen(const Rect& map_box) const;
  void CheckHud(int slot);
  void CheckHudAll();

  std::vector<Entry> entries_;
  std::vector<int> free_;
  std::vector<int> order_;  // The live slots, in the order of placing as of the last stacking.
  std::vector<int> reordered_, merged_;  // Put in order again, and the new order, while stacking.
  Grid figures_, drops_;
  Changes changes_;
  std::vector<Rect> gone_;  // Where the labels that moved, changed or went were stacked on.
  std::vector<int> hidden_;
  std::vector<int> throng_;  // The labels that gave up rising in a throng, and are in no column.
  std::vector<int> walking_;  // The labels whose figure moved in this frame.
  std::vector<Rect> hud_;
  HudCells hud_cells_;
  uint32_t frame_ = 0;
  float scale_ = 0;
  Vec2 origin_;  // Where the map's (0, 0) is on the screen.
  Size screen_;
  bool hud_moved_ = false;  // The camera or a control of the HUD moved in this frame.
  int restacked_ = 0;
  int remeasured_ = 0;
};

}  // namespace tavo
