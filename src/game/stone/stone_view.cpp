// The gem page of the equipment window, the gem bag and the gem attribute tip.
#include "base/format.h"
#include "base/lookup.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/events/other_event_type.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/equip/equip_data.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/stone/stone_ctrl.h"
#include "game/stone/stone_strings.h"
#include "game/stone/stone_views.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

constexpr int kStrip = 34;
constexpr float kStripGemScale = 0.35f;

int CircleOf(const ItemRef& item) { return item ? ItemData::GetItemLevel(item->item_id).circle : 0; }

// The kind of the gem in a hole; 0 for none.
int KindIn(const StoneHole& hole) { return StoneData::FormatStoneLevelAndSlot(hole.stone_index).second; }

bool Holds(const std::vector<int>& kinds, int kind) { return std::ranges::find(kinds, kind) != kinds.end(); }

}  // namespace

// --- The one-key plans and the bag's rule

std::vector<StoneInlayPlan> PlanOneKeyInlay(const StoneData& data) {
  // The stock is a copy, by kind with the best gem first, and planning leaves the bag alone. Each
  // planned gem is taken off its count, so that the steps together ask for no more than the bag
  // holds.
  std::map<int, std::vector<BagStone>> stock = data.GetBagStoneCfgListSort();
  // Units not yet planned, by series. With a stack of 2 and three holes that want it, two steps
  // bring the count to 0 and the third hole is offered the next stack of that kind, or nothing.
  std::map<ItemSeries, int64_t> left;
  for (const auto& [kind, stones] : stock) {
    for (const BagStone& stone : stones) left[stone.item->series] = stone.item->num;
  }
  const auto best_of = [&](int kind) -> const BagStone* {
    // Indexing adds an empty list for a kind that the bag lacks. A std::map does not move its
    // elements on insertion, so pointers returned earlier stay valid.
    for (const BagStone& stone : stock[kind]) {
      if (left[stone.item->series] > 0) return &stone;
    }
    return nullptr;
  };
  std::vector<StoneInlayPlan> plan;
  for (const auto& [index, entry] : data.GetEquipDataList()) {
    if (!entry.equip) continue;
    std::vector<int> used;
    // Filled holes go first, because this pass collects the kinds that the piece already has. With
    // hole 1 empty and kind 3 in hole 2, kind 3 is on the list before hole 1 is filled, so the
    // piece does not get it twice.
    for (int h = 1; h <= std::ssize(entry.inset_stones); ++h) {
      const StoneHole& hole = entry.inset_stones[h - 1];
      if (hole.stone_index == 0) continue;
      const auto [level, kind] = StoneData::FormatStoneLevelAndSlot(hole.stone_index);
      used.push_back(kind);
      // Only a strictly higher level replaces a gem. The displaced gem is not added to the stock,
      // so no later step counts on it.
      if (const BagStone* better = best_of(kind); better && better->stone_lv > level) {
        plan.push_back({index, h, better->item->series});
        --left[better->item->series];
      }
    }
    const int circle = CircleOf(entry.equip);
    for (int h = 1; h <= std::ssize(entry.inset_stones); ++h) {
      if (entry.inset_stones[h - 1].stone_index != 0 || !StoneData::IsHoleOpen(h, circle)) continue;
      // Kinds are tried from the highest number down, and the first one that the piece lacks and
      // the stock still has takes the hole. If there is none, the hole stays out of the plan.
      for (int kind = kStoneKinds; kind >= 1; --kind) {
        const BagStone* stone = Holds(used, kind) ? nullptr : best_of(kind);
        if (!stone) continue;
        plan.push_back({index, h, stone->item->series});
        --left[stone->item->series];
        used.push_back(kind);
        break;
      }
    }
  }
  return plan;
}

std::vector<std::pair<int, int>> PlanOneKeyUpgrade(const StoneData& data) {
  std::vector<std::pair<int, int>> plan;
  std::map<int, int64_t> sent;  // by gem item
  for (const auto& [index, entry] : data.GetEquipDataList()) {
    if (!entry.equip) continue;
    for (int h = 1; h <= std::ssize(entry.inset_stones); ++h) {
      const int stone = entry.inset_stones[h - 1].stone_index;
      if (stone == 0) continue;
      const auto [level, kind] = StoneData::FormatStoneLevelAndSlot(stone);
      const std::vector<Consume> cost = StoneData::GetStoneUpgradeConsumes(level, kind);
      const int id = StoneData::GetStoneItemID(stone).value_or(0);
      // The bag does not change during planning, so the cost check alone would pass again for
      // every equal gem. The counter limits that: if the consume number is 2 and three holes hold
      // the same gem item, the third finds 2 >= 2 and is skipped.
      if (cost.empty() || !BagData::CheckConsumesCount(cost) || sent[id] >= BagData::GetConsumeNum(cost)) continue;
      plan.emplace_back(index, h);
      ++sent[id];
    }
  }
  return plan;
}

// Gives the text of the refusal, or nothing if the gem may go in. The slot is a base slot, one
// less than the key of the equipment list; a slot that is not in the list refuses nothing.
std::optional<const char*> RefuseBagInlay(const StoneData& data, int slot, int hole, int item_id) {
  const auto [level, kind] = StoneData::GetStoneLevelAndSlot(item_id);
  const StoneEquip* entry = FindIn(data.GetEquipDataList(), slot + 1);
  for (int h = 1; entry && h <= std::ssize(entry->inset_stones); ++h) {
    const StoneHole& held = entry->inset_stones[h - 1];
    if (held.stone_index == 0 || KindIn(held) != kind) continue;
    // A kind that the piece holds may only be exchanged in its own hole, and only for a different
    // item. With kind 1 at level 3 in hole 2, a level 4 passes for hole 2 but not for hole 1, and
    // another level 3 passes for neither.
    if (StoneData::GetStoneItemID(held.stone_index) == item_id || h != hole) return Language::Stone::KindHeld;
    break;
  }
  return std::nullopt;
}

// --- The page's renders

class StoneView::EquipItem : public Render<StoneEquip> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    cell_.SetIsShowTips(false);
    cell_.SetEventEnabled(false);
    const Size size = GetView()->getContentSize();
    XUI::AddRemingTip(GetView(), {.position = Vec2{size.width - 20, size.height - 15}});
    const Placeholder& strip = Ph("stone_item");
    for (int h = 0; h < kStoneHoles; ++h) {
      // The third box sits on the placeholder and the others step away from it by 42, the box of
      // 34 and a gap of 8, so the first is at x - 84.
      const Vec2 at{strip.x + (h - 2) * (kStrip + 8), strip.y};
      auto back = XUI::CreateImageViewScale9(at, {kStrip, kStrip}, ResPath::GetCommon("small_cell"));
      auto icon = XUI::CreateImageView(at);
      strip.parent->addChild(back, 3);
      strip.parent->addChild(icon, 4);
      strip_.push_back({back, icon});
    }
  }
  void OnFlush(const StoneEquip& entry) override {
    cell_.SetData(entry.equip);
    cell_.SetBindIconVisible(false);
    const ItemConfig& config = ItemData::GetItemConfig(entry.equip ? entry.equip->item_id : 0);
    SetText("lbl_equip_name", config.name, Rgb(config.color & 0xffffff));
    const int circle = CircleOf(entry.equip);
    for (int h = 1; h <= kStoneHoles; ++h) {
      const auto& [back, icon] = strip_[h - 1];
      const StoneHole* hole = FindAt(entry.inset_stones, h - 1);
      const std::optional<int> gem = hole ? StoneData::GetStoneItemID(hole->stone_index) : std::nullopt;
      // The same icon is filled again on later flushes: without the reset, a lock or a plus sign
      // would keep the small scale of a gem shown before it.
      icon->setScale(1);
      // The lock is tested before the gem, so a closed hole shows the lock whatever the inlay
      // stores for it.
      if (!StoneData::IsHoleOpen(h, circle)) {
        icon->loadTexture(ResPath::GetCommon("small_lock"));
      } else if (gem) {
        icon->loadTexture(ResPath::GetItem(ItemData::GetItemConfig(*gem).icon));
        icon->setScale(kStripGemScale);
      } else {
        icon->loadTexture(ResPath::GetCommon("small_add"));
      }
    }
    // The entry carries the base slot, while the dot is asked for by equipment index.
    XUI::UpdateReimd(GetView(), StoneData::Instance().GetRemindBySlot(entry.equip_index + 1) > 0);
  }

  BaseCell cell_;
  std::vector<std::pair<std::shared_ptr<XImage>, std::shared_ptr<XImage>>> strip_;
};

struct StoneView::Ui {
  ListView<EquipItem> equips;
  std::vector<std::unique_ptr<BaseCell>> holes;
  BaseCell selected;
  FightPowerView power;
  // Copies of the entries that have a piece, in the order of the list. A row number is therefore
  // no slot: with only base slots 0, 2 and 5 worn, the third row is base slot 5, equipment index
  // 6.
  std::vector<StoneEquip> rows;
};

StoneView::StoneView() : SubView(ViewDef("Equipment#StoneMain#Stone")) {
  config_tab_ = {{"equipment_ui_cfg", 3}};
  texture_path_list_ = {"res/xui/equipment.png", "res/xui/equipbg.png"};
}

StoneView::~StoneView() = default;

void StoneView::LoadCallBack() {
  SetShown("btn_all_put_on", false);
  SetShown("suit_tip", false);
  for (int h = 1; h <= kStoneHoles; ++h) {
    auto cell = std::make_unique<BaseCell>(Ph("ph_stone_" + std::to_string(h)));
    cell->SetCellSpecialBg(ResPath::GetCommon("cell_119"));
    cell->SetIsShowTips(false);
    cell->SetClickCallBack([this, h] { OnClickStoneCell(h); });
    ui_->holes.push_back(std::move(cell));
  }
  ui_->equips.Create(Ph("ph_equip_list"), {.row = Ph("ph_equip_item").record, .interval = 3});
  ui_->equips.SetSelectCallBack([this](EquipItem*, int index) {
    if (const StoneEquip* entry = FindAt(ui_->rows, index)) SelectRow(index + 1, entry->equip_index);
  });
  ui_->selected.PlaceAt(Ph("sel_cell"));
  ui_->selected.SetCellBg(ResPath::GetCommon("cell_114"));
  ui_->power.Create(Ph("ph_power"), {.show_frame = false,
                                     .word = ResPath::GetCommon("num_20_power"),
                                     .digits = ResPath::GetCommon("num_20_"),
                                     .zorder = 40});
  ui_->power.SetEffectVisible(false);
  ui_->power.SetNumber(StoneData::GetStonePower());

  OnClick("btn_all_put_in", [this] { OneKeyInlay(); });
  OnClick("btn_all_upgrade", [this] { OneKeyUpgrade(); });
  OnClick("btn_bag", [] {
    StoneData::Instance().SetSelectEquipSlot(0, 0);
    ViewDef("StoneBag").Open();
  });
  OnClick("xiangqian_tip", [] {
    DescTip::Instance().SetContent(Language::Stone::XiangQianConetent, Language::Stone::XiangQianTitle);
  });

  StoneData& data = StoneData::Instance();
  // Redraws the rows that exist with their data: their dots read the holes and the bag as they are now.
  const auto dots = [this] {
    if (IsLoaded()) ui_->equips.RefreshCurItems();
  };
  AddEvent(data, StoneData::STONE_INSERT_CHANGE, [this] {
    if (!IsLoaded()) return;
    // The rows hold copies of the holes: they are taken again, so that a row's strip and dot show the result.
    FillList(false);
    // The hole, the buttons and the power follow the result at once.
    Flush();
  });
  AddEvent(data, StoneData::STONE_INSERT_SUCCESS, [dots](int) { dots(); });
  // A change of a worn piece can add or remove a row, so the list is filled again and not just
  // redrawn.
  AddEvent(EquipData::Instance(), EquipData::CHANGE_ONE_EQUIP, [this](const EquipChange&) {
    if (IsLoaded()) FillList(false);
  });
  Bind(OtherEventType::BAG_STONE_CHANGED, [this] {
    if (IsLoaded()) FillList(false);
  });
  // Sent after the handlers are bound, so that the answer finds them in place.
  StoneCtrl::SendEquipInsetInfoReq();
}

void StoneView::ShowIndexCallBack(int) {
  BagData::Instance().SortAllBagList();
  Flush();
  FillList(true);
}

void StoneView::ReleaseCallBack() {
  select_equip_slot_ = 1;
  select_stone_slot_ = 0;
}

void StoneView::FillList(bool full_show) {
  ui_->rows.clear();
  for (const auto& [index, entry] : StoneData::Instance().GetEquipDataList()) {
    if (entry.equip) ui_->rows.push_back(entry);
  }
  ui_->equips.SetDataList(ui_->rows);
  if (full_show) ui_->equips.JumpToTop();
  // The choice is kept by row number, not by piece: when an earlier piece comes off, the same
  // number means the piece that followed. With row 3 chosen and 2 rows left nothing can be
  // selected, and the flush shows locked holes and no piece.
  if (select_equip_slot_ <= std::ssize(ui_->rows)) {
    ui_->equips.SelectIndex(select_equip_slot_ - 1);
  } else {
    Flush();
  }
}

// Sets both numbers of the choice together. Whatever their names suggest, the first is the row
// from 1 and the second the base slot of that row's piece, not a hole.
void StoneView::SelectRow(int row, int slot) {
  select_equip_slot_ = row;
  select_stone_slot_ = slot;
  Flush();
}

void StoneView::OnFlush(const FlushParams&) {
  ui_->power.SetNumber(StoneData::GetStonePower(), true);
  FlushHoles();
  // Exactly one of the two buttons is shown: the inlay while the bag has a better or a new gem for
  // a worn piece, the upgrade otherwise.
  SetShown("btn_all_put_in", StoneData::Instance().GetHasReplaceStone());
  SetShown("btn_all_upgrade", !StoneData::Instance().GetHasReplaceStone());
  const ItemRef worn = EquipData::Instance().GetEquipDataBySolt(select_stone_slot_);
  const bool listed = select_equip_slot_ <= std::ssize(ui_->rows);
  if (worn && listed) {
    ui_->selected.SetData(ItemDataWrapper{.item_id = worn->item_id, .num = 1, .is_bind = worn->is_bind});
  } else {
    ui_->selected.ClearData();
  }
}

void StoneView::FlushHoles() {
  const StoneData& data = StoneData::Instance();
  const bool listed = select_equip_slot_ <= std::ssize(ui_->rows);
  const StoneEquip* entry = listed ? FindIn(data.GetEquipDataList(), select_stone_slot_ + 1) : nullptr;
  const ItemRef worn = entry ? entry->equip : nullptr;
  const int circle = CircleOf(worn);
  std::vector<int> held;
  // The conditional expression makes a temporary vector, a copy of the holes or an empty one,
  // which lives until the loop ends.
  for (const StoneHole& hole : entry ? entry->inset_stones : std::vector<StoneHole>{}) {
    if (hole.stone_index != 0) held.push_back(KindIn(hole));
  }
  const auto& best = data.GetBestStoneList();
  const std::span<const int> limits = StoneData::GetStoneSlotLimitList();
  for (int h = 1; h <= kStoneHoles; ++h) {
    BaseCell& cell = *ui_->holes[h - 1];
    const std::string condition = "condition_" + std::to_string(h);
    const int* limit = FindAt(limits, h - 1);
    // Without a piece every hole is locked but no condition is shown; the text is for a worn piece
    // whose circle does not open the hole.
    const bool locked = !worn || !StoneData::IsHoleOpen(h, circle);
    SetShown(condition, worn && locked && limit);
    if (worn && limit) {
      SetRichText(condition, RichTextUtil::Colored(Format(Language::Stone::HoleLock, *limit), COLOR3B::GRAY), 20);
      XUI::RichTextSetCenter(Get<XRichText>(condition));
    }
    const StoneHole* hole = entry ? FindAt(entry->inset_stones, h - 1) : nullptr;
    const std::optional<int> gem = hole ? StoneData::GetStoneItemID(hole->stone_index) : std::nullopt;
    // The cells are kept from flush to flush, so the old gem and plus sign go first, and the
    // branches below put back only what fits the hole now.
    cell.ClearData();
    cell.SetAddIconPath(false);
    bool dot = false;
    if (locked) {
      cell.SetLockIconVisible(true);
      cell.SetEventEnabled(false);
    } else if (gem) {
      cell.SetLockIconVisible(false);
      cell.SetEventEnabled(true);
      cell.SetItem(*gem, 1);
      cell.SetBindIconVisible(false);
      const auto [level, kind] = StoneData::FormatStoneLevelAndSlot(hole->stone_index);
      const BagStone* better = FindIn(best, kind);
      const std::vector<Consume> cost = StoneData::GetStoneUpgradeConsumes(level, kind);
      // A filled hole gets a dot for a better gem of its kind in the bag or for an upgrade that
      // can be paid. With level 3 in the hole, a best gem of level 4 is enough, while one of level
      // 3 leaves it to the cost.
      dot = (better && better->stone_lv > level) || (!cost.empty() && BagData::CheckConsumesCount(cost));
    } else {
      cell.SetLockIconVisible(false);
      cell.SetEventEnabled(true);
      cell.SetAddIconPath(true);
      // An empty hole gets a dot if the bag has a kind that the piece lacks: with kinds 1 and 3
      // held, a bag of only those gives none, and a gem of kind 5 gives one.
      dot = std::ranges::any_of(best, [&held](const auto& entry) { return !Holds(held, entry.first); });
    }
    const Size size = cell.GetView()->getContentSize();
    cell.SetRemind(dot, false, {size.width - 10, size.height - 10});
  }
}

void StoneView::OnClickStoneCell(int hole) {
  const StoneData& data = StoneData::Instance();
  const StoneEquip* entry = FindIn(data.GetEquipDataList(), select_stone_slot_ + 1);
  if (!entry || !entry->equip || !StoneData::IsHoleOpen(hole, CircleOf(entry->equip))) return;
  const StoneHole* held = FindAt(entry->inset_stones, hole - 1);
  const std::optional<int> gem = held ? StoneData::GetStoneItemID(held->stone_index) : std::nullopt;
  if (!gem) {
    // Stored before the bag opens, because its cells read the choice to grey the gems that the
    // piece holds, and a tap reads it for the target hole.
    StoneData::Instance().SetSelectEquipSlot(select_stone_slot_, hole);
    ViewDef("StoneBag").Open();
    return;
  }
  // The tip gets the equipment index, which its buttons pass on in their requests, while the
  // stored choice keeps the base slot.
  Tips::OpenItem(ItemDataWrapper{.item_id = *gem, .num = 1, .is_bind = held->stone_is_blind},
                 EquipTip::FROME_EQUIP_STONE, TipParams{.equip_slot = select_stone_slot_ + 1, .stone_slot = hole});
  StoneData::Instance().SetSelectEquipSlot(select_stone_slot_, hole);
}

void StoneView::OneKeyInlay() {
  // Covers all the worn pieces, not just the chosen one. The plan is complete before the first
  // request goes out, so every step rests on the same state of the bag.
  const std::vector<StoneInlayPlan> plan = PlanOneKeyInlay(StoneData::Instance());
  if (plan.empty()) return SysMsgCtrl::FloatingTopRightText(Language::Stone::NothingToInlay);
  for (const StoneInlayPlan& step : plan) StoneCtrl::SendEquipInlayGemReq(step.equip_index, step.hole, step.series);
}

void StoneView::OneKeyUpgrade() {
  const auto plan = PlanOneKeyUpgrade(StoneData::Instance());
  if (plan.empty()) return SysMsgCtrl::FloatingTopRightText(Language::Stone::NothingToUpgrade);
  for (const auto& [index, hole] : plan) StoneCtrl::SendStoneUpgradeReq(index, hole);
}

// --- The gem bag

struct StoneBagEntry {
  // Empty for the cells that only fill up the page; a tap on one of them does nothing.
  std::optional<BagStone> stone;
};

class StoneBagView::BagCell : public Render<StoneBagEntry> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    // An empty cell of the page still shows its frame, as in the bag.
    cell_.SetCellBg(ResPath::GetCommon("cell_100"));
    cell_.SetIsShowTips(false);
    cell_.SetEventEnabled(false);
  }
  void OnFlush(const StoneBagEntry& entry) override {
    if (!entry.stone) return cell_.ClearData();
    cell_.SetData(entry.stone->item);
    const auto [slot, hole] = StoneData::Instance().GetSelectEquipSlot();
    // Greys only a gem item that sits in one of the piece's holes. Another level of the same kind
    // can still be tapped, and RefuseBagInlay then decides by the hole.
    const bool held = std::ranges::any_of(StoneData::GetSlotStones(slot), [&](int index) {
      return index != 0 && StoneData::GetStoneItemID(index) == entry.stone->item->item_id;
    });
    cell_.MakeGray(held);
    SetEventEnabled(!held);
  }

  BaseCell cell_;
};

struct StoneBagView::Ui {
  GridScroll<BagCell> grid;
};

StoneBagView::StoneBagView() : BaseView(ViewDef("StoneBag")) {
  config_tab_ = {{"equipment_ui_cfg", 11}};
  texture_path_list_ = {"res/xui/equipbg.png", "res/xui/equipment.png"};
  is_modal_ = true;
  is_any_click_close_ = true;
}

StoneBagView::~StoneBagView() = default;

void StoneBagView::LoadCallBack() {
  ui_->grid.Create(Ph("ph_list"), {.row = Ph("ph_item").record, .line_count = 5});
  ui_->grid.SetSelectCallBack([this](BagCell& cell) {
    if (cell.GetData() && cell.GetData()->stone) OnTapStone(*cell.GetData()->stone);
  });
  for (int filter = 0; filter < 7; ++filter) {
    OnClick("layout_chick_" + std::to_string(filter), [this, filter] { SelectFilter(filter); });
  }
  SelectFilter(0);
  OnClick("btn_cosp", [this] { StoneData::Instance().ComspoeAllStone(stone_type_); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] {
    if (IsOpen()) FillGrid();
  });
}

void StoneBagView::SelectFilter(int filter) {
  stone_type_ = filter;
  for (int i = 0; i < 7; ++i) SetShown("img_hook_" + std::to_string(i), i == filter);
  FillGrid();
}

void StoneBagView::FillGrid() {
  const std::vector<BagStone>& all = StoneData::Instance().GetBagStoneCfgList();
  const std::span<const int> kinds = StoneData::stone_type_list(stone_type_);
  std::vector<StoneBagEntry> cells;
  for (const BagStone& stone : all) {
    // Filter 0 has to be tested by itself: its list of kinds is empty, so the search alone would
    // show no gem.
    if (stone_type_ == 0 || std::ranges::find(kinds, stone.stype) != kinds.end()) cells.push_back({stone});
  }
  // Adds entries without a gem up to the size of the page. The size comes from all the gems and
  // not from the filtered ones, so a change of filter keeps the number of cells.
  cells.resize(CellsFor(static_cast<int>(all.size())));
  ui_->grid.SetDataList(std::move(cells));
}

void StoneBagView::OnTapStone(const BagStone& stone) {
  const auto [slot, hole] = StoneData::Instance().GetSelectEquipSlot();
  if (const auto refusal = RefuseBagInlay(StoneData::Instance(), slot, hole, stone.item->item_id)) {
    // The refused gem is not marked as chosen.
    ui_->grid.CancleSelect();
    return SysMsgCtrl::FloatingTopRightText(*refusal);
  }
  // The choice holds the base slot, and the request wants the equipment index.
  StoneCtrl::SendEquipInlayGemReq(slot + 1, hole, stone.item->series);
  Close();
}

void StoneBagView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void StoneBagView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void StoneBagView::ReleaseCallBack() { stone_type_ = 0; }

// --- The gem attribute tip

StoneEquipTip::StoneEquipTip() : BaseView(ViewDef("EquipmentStoneAttr")) {
  config_tab_ = {{"equipment_ui_cfg", 12}};
  is_modal_ = true;
  is_any_click_close_ = true;
  SetBackRenderTexture(true);
}

const char* StoneEquipTip::SlotLabel(int slot) {
  constexpr const char* kLabels[] = {"武器",       "衣服",       "头盔",       "项链", "左边的手镯",
                                     "右边的手镯", "左边的戒指", "右边的戒指", "腰带", "鞋子"};
  // Base slots 0 to 9 have a label; any other number gets the text for no piece.
  return slot >= 0 && slot < std::ssize(kLabels) ? kLabels[slot] : Language::Stone::NoEquip;
}

// Only prepares the title and the lines, which ShowIndexCallBack writes to the widgets, so it has
// to run before that. A call without data keeps what was set before.
void StoneEquipTip::SetData(const std::optional<StoneAttrTipData>& data) {
  if (!data) return;
  const StoneData* stones = StoneData::Find();
  const StoneEquip* entry = stones ? FindIn(stones->GetEquipDataList(), data->equip_slot + 1) : nullptr;
  if (entry && entry->equip) {
    title_ = SlotLabel(data->equip_slot);
    lines_ = RoleData::FormatRoleAttrStr(data->arrts_list);
  } else {
    title_ = Language::Stone::NoEquip;
    lines_.clear();
  }
}

void StoneEquipTip::ShowIndexCallBack(int) {
  SetText("equip_name", title_);
  std::string text;
  for (const AttrRow& row : lines_) {
    text += Format("{color;%s;%s}: {color;%s;%s}\n", C3b2Str(COLOR3B::GRAY2), row.type_str, C3b2Str(COLOR3B::GREEN),
                   row.value_str);
  }
  SetRichText("rich_value", text, 20);
  FitPanel();
}

// The panel ends a little under the last line, so that a piece with a gem or two does not stand in a frame of empty
// room; it stays in the middle, and the title and lines follow its top.
void StoneEquipTip::FitPanel() {
  constexpr float kBottomMargin = 30;
  const auto root = GetRootNode();
  const auto bg = Get("img9_bg");
  const auto title = Get("equip_name");
  const auto rich = Get<XRichText>("rich_value");
  // Measured on the first call only: the title and the lines are moved below, so a second
  // measurement would take their moved positions for those of the layout.
  if (!layout_height_) {
    layout_height_ = root->getContentSize().height;
    title_offset_ = *layout_height_ - title->getPositionY();
    lines_offset_ = *layout_height_ - rich->getPositionY();
  }
  rich->refreshView();
  const float height = lines_offset_ + rich->getInnerContainerSize().height + kBottomMargin;
  const float top = (*layout_height_ + height) / 2;
  bg->setContentSize({bg->getContentSize().width, height});
  bg->setPositionY(*layout_height_ / 2);
  title->setPositionY(top - title_offset_);
  rich->setPositionY(top - lines_offset_);
}

void StoneEquipTip::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void StoneEquipTip::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

}  // namespace tavo
