// The titles stacked above a name board. The owner attaches the root, fills the board and then places its slots.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace tavo {

class Node;
class Title;
struct BaseVo;
struct RoleVo;

class TitleBoard {
 public:
  TitleBoard(const TitleBoard&) = delete;
  TitleBoard& operator=(const TitleBoard&) = delete;

  const std::shared_ptr<Node>& GetRootNode() const { return root_node_; }
  // Empties every slot.
  void RemoveTitleList();
  // One id for each slot: 0 for an empty one, and -1 after RemoveTitleList.
  std::vector<int> GetTitleIds() const;

 protected:
  TitleBoard();
  // Takes the root off the screen.
  ~TitleBoard();

  void Fill(size_t slot_count, float scale, std::span<const int> title_ids, std::optional<uint32_t> role_id);
  // `base` is in the owner's pixels, whatever the root's scale; the rest are in the root's.
  void PlaceSlots(float base, float first, float step);

  std::vector<Title> slots_;

 private:
  std::shared_ptr<Node> root_node_;
};

// Up to three titles. NPCs and monsters use it too.
class RoleTitleBoard : public TitleBoard {
 public:
  // A role's titles rise with the lines of its name board: its record must last as long as slots are placed.
  void CreateTitleEffect(const RoleVo& vo);
  void CreateTitleEffect(const BaseVo& vo);
  void SetTitleListOffsetY(float base);
  // Title 28 is never hidden.
  void SetTitleVisible(bool visible);

  // The two ids packed in ACTOR_CURRENT_HEAD_TITLE, without the zeros.
  static std::vector<int> FilterTitle(int64_t head_titles);
  // Puts the title of a killer first. `evil_level` is 0 for a white name, and 1 to 3 for the reds.
  static void EvilTitleFilter(std::vector<int>& title_ids, int evil_level);

 private:
  void Show(const BaseVo& vo, std::optional<uint32_t> role_id);

  const RoleVo* role_vo_ = nullptr;
};

// The title of a sprite companion.
class SpriteTitleBoard : public TitleBoard {
 public:
  void CreateTitleEffect(std::optional<int> use_jingling_titleid);
  void SetTitleListOffsetY(float base);
  void SetTitleVisible(bool visible);

  // The ids that the title data names as a sprite companion's, in their order.
  static std::vector<int> FilterTitle(std::span<const int> title_ids);
};

}  // namespace tavo
