// The kinds of display that SystemHint is made of. Each takes its nodes off the screen when it is deleted.
#pragma once

#include "engine/widgets/x_rich_text.h"
#include "gameui/common/system_hint.h"

namespace tavo {

// The few newest nodes of one kind, all of which move up when another comes. However quickly they come, each stays
// clear of the one below it, so that every listed node reads whole even while they rise.
class RisingStack {
 public:
  explicit RisingStack(size_t capacity) : capacity_(capacity) {}
  RisingStack(const RisingStack&) = delete;
  ~RisingStack();

  // When the stack is full: its oldest node, at rest and opaque again, to be filled and pushed anew. Else null.
  NodePtr TakeForReuse();
  // Every listed node rises by `rise` over half a second, and the one above `node` keeps at least `rise` over it. A
  // full stack loses its oldest node.
  void Push(NodePtr node, float rise);
  // Where the newest node on the screen comes to rest, when one shows.
  std::optional<float> NewestRestY() const {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
      if (entry->node->isVisible()) return entry->node->getPositionY() + entry->left;
    }
    return std::nullopt;
  }
  // The nodes on the screen, oldest first, and whether each has risen to its place.
  template <class Visit>
  void ForEachShown(Visit visit) const {
    for (const Entry& entry : entries_) {
      if (entry.node->isVisible()) visit(*entry.node, entry.left <= 0);
    }
  }

 private:
  struct Entry {
    NodePtr node;
    float rise;                 // what the node above keeps over it
    float left = 0;             // of its rises, still to go
    float since_last_push = 0;  // what was left to go at the newest push
  };

  // Moves every node by its share of `progress` of the newest rise (the rest of it when `last`), and then lifts any
  // that the one below reaches.
  void Rise(float progress, bool last);

  size_t capacity_;
  std::deque<Entry> entries_;
  std::weak_ptr<Node> mover_;  // the newest node, which runs the rise of all
  ActionId rise_{};
};

// A strip that shows queued broadcasts one at a time, and is on the screen only meanwhile.
class BroadcastBanner {
 public:
  enum class Motion {
    Roll,   // From right to left; links do not act.
    Slide,  // In from below, and after a pause out at the top.
  };

  BroadcastBanner(Motion motion, Vec2 position, size_t capacity)
      : motion_(motion), position_(position), capacity_(capacity) {}
  BroadcastBanner(const BroadcastBanner&) = delete;
  ~BroadcastBanner() { Remove(); }

  // Behind all of the same or a lower priority. A queue that is then too long loses its last.
  void Queue(std::string_view text, int priority, SYS_MSG_TYPE type);
  void DropQueued(SYS_MSG_TYPE type);
  // Unless a broadcast is showing already.
  void Start();

 private:
  struct Entry {
    std::string text;
    int priority;
    SYS_MSG_TYPE type;
  };

  void Build();
  void Remove();
  void ShowNext();
  Action Roll();
  Action Slide();

  Motion motion_;
  Vec2 position_;
  size_t capacity_;
  std::deque<Entry> queue_;
  NodePtr banner_;
  std::shared_ptr<XRichText> rich_;
};

// Dims the screen and keeps touches from it while the server is silent.
class NetUnstableLayer {
 public:
  NetUnstableLayer() = default;
  NetUnstableLayer(const NetUnstableLayer&) = delete;
  ~NetUnstableLayer() { Remove(); }

  void Step();

 private:
  void Build();
  void Remove();

  NodePtr layer_;
  std::vector<NodePtr> dots_;
  size_t shown_dots_ = 0;
};

}  // namespace tavo
