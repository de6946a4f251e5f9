// The diamond pet window with its two pages, the diamond pets and the legend pets, and the diamond box window.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/base_view.h"
#include "game/common/sub_view.h"
#include "protocolcommon/item_record.h"

namespace tavo {

class XScrollView;

// Which of a list's two arrows show, the up or left one and the down or right one: one at either end, both between.
struct ScrollEnds {
  bool before = false;
  bool after = false;
};
ScrollEnds ScrolledEnds(const XScrollView& list, bool horizontal);

// The diamond pet levels as pets: their daily limits, the day's progress, the piggy bank and the activation of the
// next one.
class ZsPetPage : public SubView {
 public:
  ZsPetPage();

  // The cells that the piggy bank fills: one item for every started `value` diamonds of an entry, at most three.
  static std::vector<ItemDataWrapper> PiggyBankItems();
  // The condition line of a level row: its unmet parts, then the word that it can be activated.
  static std::string ConditionText(int level, bool* all_met = nullptr);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void OnSelect(int level);
  void FlushButton();
  void FlushCells();
  void FlushArrows();
  void OnActivate();

  Built<Ui> ui_{this};
  int select_index_ = 0;  // The selected level; 0 for none.
};

// The legend pets: their look, stage, attributes and skill, the cost of the next level, summoning and the first
// pet's reward.
class CsPetView : public SubView {
 public:
  CsPetView();

  // The stage pictures of a level: 7 is seven and the stage word, 15 ten, five and the word.
  static std::vector<std::string> StagePictures(int level);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  // The list again, with the same pet selected; a show also takes the list back to its start.
  void Refresh();
  void OnSelect(int index);
  void FlushStage(int level);
  void FlushClaim();
  void FlushArrows();
  void OnUpgrade();

  Built<Ui> ui_{this};
  int select_index_ = 0;  // The selected pet; 0 for none.
  bool can_upgrade_ = false;
};

class DiamondPetView : public BaseView {
 public:
  DiamondPetView();
  ~DiamondPetView() override;

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;

  ZsPetPage zs_pet_page_;
  CsPetView cs_pet_page_;
};

// A diamond box: eight slots in a ring, opened one a use with keys behind a slowing highlight, or discarded.
class DiamondPetOpenBoxView : public BaseView {
 public:
  DiamondPetOpenBoxView();
  ~DiamondPetOpenBoxView() override;

  // A different box starts with no won slot.
  void SetData(const ItemDataWrapper& box) {
    if (box.series != data_.series) reward_index_ = 0;
    data_ = box;
  }
  const ItemDataWrapper& GetData() const { return data_; }

 private:
  struct Ui;
  enum class CanOpen { Yes, NotEnough, NoneLeft };

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int) override;
  void CloseCallBack() override;
  void OnFlush(const FlushParams&) override;
  void FlushCost();
  void PlaceTimes(Vec2 anchor, Vec2 at);
  void OnOpen();
  void OnResult(const ItemDataWrapper& box);
  void OnStopped();
  void OnDiscard();

  Built<Ui> ui_{this};
  ItemDataWrapper data_;
  CanOpen can_open_ = CanOpen::NoneLeft;
  int consume_id_ = 0;
  int reward_index_ = 0;  // The slot that the last opening gave, 0 for none.
  int select_index_ = 1;  // Where the highlight goes on from.
  bool skip_ = false;
};

}  // namespace tavo
