// The window of one hand's six ring slots, the player's own or another player's: a ring's tip, the replace list of a
// type the bag holds, or the advance page for a type it does not.
#include <algorithm>

#include "base/lookup.h"
#include "game/bag/bag_data.h"
#include "game/browse/browse_data.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/special_ring/special_ring_views.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "protocolcommon/protocol/protocol_58_special_ring.h"

namespace tavo {
namespace {

// Shows six ring cells for one hand and decides what a tap on each opens. The page's link picks
// the hand and the owner in ShowIndexCallBack. Every flush then clears the cells and refills them,
// from the role's own rings or from the browsed player's. Ring slots count 0 to 11 over both hands
// while cells count from 0 within one, so ring_hand_ has to be right before anything is placed.
// FlushRemind runs for the role's own hand only, and it renews both the dots and the tap handlers.
constexpr int kSlotsOfHand = 6;
constexpr int kFirstTeJiePicture = 37;  // type n shows picture 37 + n

// One ring slot: the worn ring or the slot's picture, the dot of a better bag ring, and a tap that the page decides.
class EquiItem : public Render<ItemDataWrapper> {
 public:
  explicit EquiItem(const Placeholder& spot) {
    SetContentSize({spot.w, spot.h});
    PlaceAt(spot, 10);
    cell_.SetAnchorPoint(XUI::CENTER);
    cell_.SetPosition({spot.w / 2, spot.h / 2});
    cell_.SetCellSpecialBg(ResPath::GetCommon("cell_107"));
    cell_.SetIsShowTips(false);
    cell_.SetBindIconVisible(false);
    // Looks up on_tap_ at the moment of the tap, so SetTap can swap the handler on each flush
    // without binding the cell again.
    cell_.SetClickCallBack([this] {
      if (on_tap_) on_tap_();
    });
    GetView()->addChild(cell_.GetView());
  }

  void SetTap(std::function<void()> on_tap) { on_tap_ = std::move(on_tap); }
  void SetSkinType(int type) {
    const int picture = kFirstTeJiePicture + type;
    cell_.SetSkinStyle({.bg_ta = ResPath::GetEquipImg(picture), .bg_ta2 = ResPath::GetEquipWord(picture)});
  }
  void SetDot(bool shown) { cell_.SetRemind(shown); }
  BaseCell& Cell() { return cell_; }

 private:
  void OnFlush(const ItemDataWrapper& item) override {
    cell_.SetData(item);
    cell_.SetNoIconImgVis(false);
    cell_.SetAddIconPath(false);
  }
  void OnFlushEmpty() override {
    cell_.ClearData();
    cell_.SetNoIconImgVis(true);
    cell_.SetAddIconPath(true);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  ActBaseCell cell_;
  std::function<void()> on_tap_;
};

// Which hand a link shows, and whose.
struct HandLink {
  const char* link;
  int hand;
  bool other;
};
// The order matters: the constructor hands the first entry to the base class and registers the
// rest through AddViewDef.
constexpr HandLink kLinks[] = {
    {"RingEquip#LeftHand", SpecialRingData::LEFT_HAND, false},
    {"RingEquip#RightHand", SpecialRingData::RIGHT_HAND, false},
    {"RingEquip#OthersLeftHand", SpecialRingData::LEFT_HAND, true},
    {"RingEquip#OthersRightHand", SpecialRingData::RIGHT_HAND, true},
};

}  // namespace

struct SpecialRingEquipSubView::Ui {
  std::vector<std::unique_ptr<EquiItem>> cells;
};

SpecialRingEquipSubView::SpecialRingEquipSubView() : SubView2(ViewDef(kLinks[0].link)) {
  config_tab_ = {{"special_ring_ui_cfg", 8}};
  texture_path_list_ = {"res/xui/equipbg.png", "res/xui/rexue.png", "res/xui/special_ring.png"};
  for (const HandLink& link : std::span(kLinks).subspan(1)) AddViewDef(ViewDef(link.link));
}

SpecialRingEquipSubView::~SpecialRingEquipSubView() = default;

void SpecialRingEquipSubView::LoadCallBack() {
  // Placeholders count from 1 and the loop stops at the first number missing, so a gap in the
  // layout would drop the cells after it.
  for (int n = 1; const Placeholder* spot = FindPh("ph_cell_" + std::to_string(n)); ++n) {
    auto cell = std::make_unique<EquiItem>(*spot);
    // This handler names no type. FlushRemind replaces it for the role's own hand, and for another
    // player's hand the type is not read.
    cell->SetTap([this, n] { OnCellCallBack(std::nullopt, n); });
    ui_->cells.push_back(std::move(cell));
  }
  // Both events can fire while the page is closed or not yet loaded, when there are no cells to
  // fill.
  const auto refresh = [this] {
    if (IsOpen() && IsLoaded()) Flush();
  };
  AddEvent(SpecialRingData::Instance(), SpecialRingData::SLOT_INFO_CHANGE,
           [refresh](const SCSpecialRingSlot&) { refresh(); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [refresh](const BagNotice&) { refresh(); });
}

void SpecialRingEquipSubView::ShowIndexCallBack(int) {
  const ViewNode* shown = GetViewDef();
  // The role's own left hand stands when the shown link matches none of the four.
  ring_hand_ = SpecialRingData::LEFT_HAND;
  is_other_ = false;
  for (const HandLink& link : kLinks) {
    if (shown && shown->link == link.link) {
      ring_hand_ = link.hand;
      is_other_ = link.other;
    }
  }
  // Published on every showing, false included, so moving from another player's hand to one's own
  // clears the flag.
  SpecialRingData::SetOtherShown(is_other_);
  Flush();
  SetText("top_tps", shown ? shown->name : "");
  ClearSlots();
}

void SpecialRingEquipSubView::ClearSlots() {
  for (int i = 0; i < std::ssize(ui_->cells); ++i) {
    ui_->cells[i]->ClearData();
    // The first cell of the right hand gets type 0 + 1 + 6 * 1 = 7, and so picture 44.
    ui_->cells[i]->SetSkinType(i + 1 + kSlotsOfHand * ring_hand_);
    ui_->cells[i]->SetDot(false);
  }
}

void SpecialRingEquipSubView::OnFlush(const FlushParams&) {
  // Only worn slots are placed below, so without this a ring taken off would stay in its cell.
  ClearSlots();
  const auto place = [this](int slot, const ItemRef& ring) {
    // Turns a ring slot into a cell of the shown hand: slot 8 on the right hand is 8 - 6 = 2, the
    // third cell. A slot with no cell is skipped.
    EquiItem* cell = FindAt(ui_->cells, slot - kSlotsOfHand * ring_hand_)
                         ? ui_->cells[slot - kSlotsOfHand * ring_hand_].get()
                         : nullptr;
    if (cell && ring) cell->SetData(*ring);
  };
  // Returns before FlushRemind, since the dots compare with the role's own bag and mean nothing on
  // another player's rings.
  if (is_other_) {
    for (const auto& [slot, entry] : BrowseData::Instance().GetSpecialRingTypeData(ring_hand_)) place(slot, entry.item);
    return;
  }
  for (const auto& [slot, ring] : SpecialRingData::GetSpiritData(ring_hand_)) place(slot, ring);
  FlushRemind();
}

void SpecialRingEquipSubView::FlushRemind() {
  std::map<int, int> best;  // the best bag ring of each type
  for (const ItemRef& ring : SpecialRingData::GetSpecialRingBag()) {
    const std::optional<int> type = ItemData::GetItemConfig(ring->item_id).stype;
    // A higher item id counts as the better ring of its type. A type seen for the first time
    // starts at 0, so its first ring is taken.
    if (type) best[*type] = std::max(best[*type], ring->item_id);
  }
  for (int i = 0; i < std::ssize(ui_->cells); ++i) {
    const int type = i + 1 + kSlotsOfHand * ring_hand_;
    const int better = best.contains(type) ? best[type] : 0;
    const std::optional<int> worn = SpecialRingData::GetSpecialRingIdBySlot(type - 1);
    // With id 105 worn, a 107 in the bag lights the dot and another 105 does not. An empty slot
    // lights it for whatever ring of the type the bag holds.
    const bool dot = worn ? *worn < better : better > 0;
    ui_->cells[i]->SetDot(dot);
    // The dot is captured by value, so the handler has to be set again on each flush to follow the
    // bag.
    ui_->cells[i]->SetTap([this, i, dot, type] { OnCellCallBack(dot ? std::optional(type) : std::nullopt, i + 1); });
  }
}

// The cell's content decides before the type does: a worn ring opens its tip even when its dot is
// lit. The type therefore matters only for an empty cell, where it leads to the replace list, and
// its absence leads to the advance page.
void SpecialRingEquipSubView::OnCellCallBack(std::optional<int> type, int position) {
  EquiItem* cell = FindAt(ui_->cells, position - 1) ? ui_->cells[position - 1].get() : nullptr;
  if (!cell) return;
  const std::optional<ItemDataWrapper>& ring = cell->GetData();
  if (is_other_) {
    if (ring) Tips::OpenItem(*ring, EquipTip::FROM_NORMAL);
    return;
  }
  if (ring) return Tips::OpenItem(*ring, EquipTip::FROM_BAG_EQUIP);
  if (type) return Tips::OpenReplaceEquip(ReplaceShowType::SpecialRing, *type);
  ViewDef("RingEquip").Close();
  ViewDef("RexueGodEquip#SpecialRing#Advanced").Open();
}

void SpecialRingEquipSubView::CloseCallBack() {
  // Another hand shown on the open window closes the one before it: the flag stays the shown hand's.
  if (std::ranges::any_of(view_def_list_, &ViewNode::open)) return;
  is_other_ = false;
  SpecialRingData::SetOtherShown(false);
}

void SpecialRingEquipSubView::ReleaseCallBack() { ring_hand_ = SpecialRingData::LEFT_HAND; }

SpecialRingEquipView::SpecialRingEquipView() : BaseView(ViewDef("RingEquip")) {
  config_tab_ = {{"special_ring_ui_cfg", 7}};
  texture_path_list_ = {"res/xui/equipbg.png", "res/xui/rexue.png", "res/xui/special_ring.png"};
  is_modal_ = true;
  is_any_click_close_ = true;
  page_ = std::make_unique<SpecialRingEquipSubView>();
}

SpecialRingEquipView::~SpecialRingEquipView() = default;

void SpecialRingEquipView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void SpecialRingEquipView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

}  // namespace tavo
