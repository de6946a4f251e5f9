/*
 * Shows one box and plays its openings. Flushes draw from data_, the window's own copy of the box.
 * OnOpen keeps the old state in index_list_, puts a hold on the bag and sends the request. The
 * answer arrives as a bag change in OnBoxChange, which compares it with the kept state to find the
 * slot won and starts a roll, or just redraws when skip is ticked. The hold is released when the
 * roll or the wait ends, when no slot was won, and on closing.
 */
#include "game/mysterious_box/mysterious_box_view.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "config/client_global_cfg.h"
#include "game/bag/bag_consumes.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/item/item_data.h"
#include "game/mysterious_box/mysterious_box_ctrl.h"
#include "game/mysterious_box/mysterious_box_strings.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "game/widgets/slot_ring.h"
#include "game/zs_vip/zs_vip_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/alert.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

namespace Text = Language::MysteriousBox;

// Clockwise from the top left corner, on the rim of the slots' rectangle.
constexpr RingFraction kBoxRing[] = {{0, 1}, {0.33f, 1}, {0.67f, 1}, {1, 1}, {1, 0.5f},
                                     {1, 0}, {0.67f, 0}, {0.33f, 0}, {0, 0}, {0, 0.5f}};
constexpr int kGetWaysItem = 2353;  // the key offered when no cost item is known
constexpr char kGreen[] = "1eff00";
constexpr char kRed[] = "ff2828";

}  // namespace

// Makes at most one move per tick and returns the slot moved to. Stage 1 has zero interval and
// duration, so the first tick moves at once and goes on to stage 2, which moves every 0.4 s until
// 0.8 s have passed. The last stage has zero duration, so each of its moves is tested against the
// target; the target must lie in 1 to count_, or the run would never stop.
std::optional<int> BoxRingRun::Tick() {
  const double now = Status::NowTime;
  std::optional<int> moved;
  if (now - last_move_ >= kInterval[stage_ - 1]) {
    moved = next_;
    // Wraps from the last slot to the first: with ten slots 3 gives 4 and 10 gives 1.
    next_ = next_ % count_ + 1;
    last_move_ = now;
  }
  // Stages change only on a move, so a stage can outlast its duration by up to one interval.
  if (moved && now - stage_start_ >= kDuration[stage_ - 1]) {
    stage_start_ = now;
    if (stage_ < kStages) {
      ++stage_;
    } else if (*moved == target_) {
      stopped_ = true;
    }
  }
  return moved;
}

struct MysteriousBoxView::Ui {
  SlotRing ring;
  // An entry stays null until its slot is first drawn as taken; after that the image is kept and
  // only shown or hidden.
  std::vector<std::shared_ptr<XImage>> stamps = std::vector<std::shared_ptr<XImage>>(MysteriousBoxData::kSlots);
  std::shared_ptr<XRichText> rich_1;  // the noble-level notice
  std::unique_ptr<Alert> alert;
  int next_select = 1;
};

MysteriousBoxView::MysteriousBoxView() : BaseView(ViewDef("MysteriousBox")) {
  config_tab_ = {{"mysterious_box_ui_cfg", 1}};
  SetModal(true);
  SetIsAnyClickClose(false);
}

// The hold belongs to the bag and not to the window, so it is released here too.
MysteriousBoxView::~MysteriousBoxView() { BagData::Instance().SetDaley(false); }

void MysteriousBoxView::SetData(const ItemDataWrapper& item, EquipTip from) {
  data_ = item;
  from_ = from;
  // The rolled slots come back as a change of this box; no opening is awaited then, so OnBoxChange
  // simply redraws.
  if (MysteriousBoxData::NotRolled(item)) MysteriousBoxCtrl::SendDiamondsCreateReq(1, item.series);
}

// The load check comes first, so ui_ is not read before the window is built.
bool MysteriousBoxView::IsRolling() const { return IsLoaded() && ui_->ring.IsRunning(); }

int MysteriousBoxView::HighlightedSlot() const { return IsLoaded() ? ui_->ring.HighlightedSlot() : 0; }

void MysteriousBoxView::LoadCallBack() {
  const Placeholder* spot = FindPh("ph_list");
  const Placeholder area = spot ? *spot : Placeholder{.x = 0.5f, .y = 0.5f, .w = 1, .h = 1, .parent = GetView()};
  ui_->ring.Create(area, kBoxRing);
  for (int k = 1; k <= ui_->ring.Count(); ++k) {
    ActBaseCell& cell = ui_->ring.Cell(k);
    cell.SetCellBg(ResPath::GetCommon("bg_18"));
    cell.SetCfgEffVis(false);
  }
  auto highlight = XUI::CreateImageViewScale9({}, {134, 109}, ResPath::GetCommon("img9_303"), Rect(21, 20, 6, 6));
  highlight->setName("img_box_highlight");
  ui_->ring.SetHighlight(highlight);
  // The choice outlasts closing the window, and it is read when the answer arrives, so ticking the
  // box during the wait still counts.
  OnClick("layout_checkbox", [this] {
    skip_ = !skip_;
    SetShown("img_hook", skip_);
  });
  OnClick(
      "layout_open", [this] { OnOpen(); }, true);
  OnClick("btn_1", [this] { OnDiscard(); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_INFO_CHANGE, [this](const ItemRef& item) {
    if (item && IsOpen()) OnBoxChange(*item);
  });
  // These notices never replace data_; they redraw because, for example, the held count of the key
  // in the cost line may have changed. A consume_id_ of 0 means no key is shown and matches
  // nothing.
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    if (!IsOpen()) return;
    const bool concerns = std::ranges::any_of(notice.GetChangeDataList(), [this](const BagChange& change) {
      return change.change_type == ITEM_CHANGE_TYPE::LIST || !change.data || change.data->series == data_.series ||
             (consume_id_ > 0 && change.data->item_id == consume_id_);
    });
    if (concerns) Flush();
  });
}

void MysteriousBoxView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void MysteriousBoxView::ShowIndexCallBack(int) {
  // A change that came while the window was being built is in the bag already.
  if (const ItemRef stack = BagData::Instance().GetOneItemBySeries(data_.series); stack && data_.series) data_ = *stack;
  // Hidden until the flush below has checked the level. That flush may also hide btn_1 again when
  // the box is used up, so it has to come last.
  SetShown("layout_open", false);
  SetShown("img_hook", skip_);
  ui_->ring.MoveHighlight(select_index_ > 0 ? select_index_ : 1);
  ui_->ring.HideHighlight();
  const bool from_bag = from_ == EquipTip::FROM_BAG;
  SetShown("btn_1", from_bag);
  SetText("btn_1", TipCtrl::ButtonLabel(data_.is_bind == 0 ? TipHandle::HANDLE_DISCARD : TipHandle::HANDLE_DESTROY));
  Flush();
}

void MysteriousBoxView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  BagData::Instance().SetDaley(false);
  index_list_.reset();
  hold_timer_.Cancel();
  select_index_ = 1;
  can_open_box_ = false;
  // With no origin both the open and the discard button stay hidden, so SetData has to come before
  // the next opening.
  from_.reset();
  ui_->ring.StopRun();
}

void MysteriousBoxView::ReleaseCallBack() {
  index_list_.reset();
  hold_timer_.Cancel();
  select_index_ = 1;
  can_open_box_ = false;
  award_index_.reset();
}

// A slot's value picks one award from that slot's choices: 21 is 16 + 5, so award 5 is shown,
// greyed and stamped as taken. A slot or award number that the kind does not have leaves the cell
// empty.
void MysteriousBoxView::OnFlush(const FlushParams&) {
  const MysteriousBoxKind& kind = MysteriousBoxData::Instance().GetCfg(MysteriousBoxData::KindOf(data_));
  for (int k = 1; k <= ui_->ring.Count(); ++k) {
    const int value = MysteriousBoxData::SlotValue(data_, k);
    const bool taken = MysteriousBoxData::SlotTaken(value);
    const int choice = MysteriousBoxData::SlotAward(value);
    ActBaseCell& cell = ui_->ring.Cell(k);
    const std::vector<std::vector<Award>>* choices =
        k <= std::ssize(kind.awardpool) ? &kind.awardpool[static_cast<size_t>(k - 1)].awards : nullptr;
    if (choices && choice >= 1 && choice <= std::ssize(*choices) &&
        !(*choices)[static_cast<size_t>(choice - 1)].empty()) {
      Award shown = (*choices)[static_cast<size_t>(choice - 1)].front();
      // Changes the copy only; the configured award keeps its own value.
      shown.bind = 0;
      cell.SetAward(shown);
    } else {
      cell.SetData(std::nullopt);
    }
    auto& stamp = ui_->stamps[static_cast<size_t>(k - 1)];
    if (taken && !stamp) {
      const Size size = cell.GetView()->getContentSize();
      stamp = cell.CreateImage(ResPath::GetCommon("stamp_17"), {size.width / 2, size.height / 2}, 99);
      stamp->setName("img_stamp");
    }
    if (stamp) stamp->setVisible(taken);
    cell.MakeGray(taken);
  }
  SetText("lbl_1", kind.box_name);
  SetText("lbl_2", Format(Text::Text_1, kind.maxOpenCount));
  // Order matters: FlushLevel sets can_open_box_ afresh, and FlushCost can only turn it off.
  FlushLevel(kind);
  FlushCost(kind);
}

void MysteriousBoxView::FlushLevel(const MysteriousBoxKind& kind) {
  can_open_box_ = kind.szlv <= ZsVipData::GetZsVipLv();
  if (can_open_box_) {
    if (ui_->rich_1) ui_->rich_1->setVisible(false);
    SetShown("layout_open", from_ == EquipTip::FROM_BAG);
  } else {
    if (!ui_->rich_1) {
      const NodePtr open = Get("layout_open");
      ui_->rich_1 = XUI::CreateRichText(open->getPosition(), {300, 20});
      ui_->rich_1->setAnchorPoint({0.5f, 0.5f});
      ui_->rich_1->setName("rich_1");
      ui_->rich_1->setHorizontalAlignment(RichHAlignment::HA_CENTER);
      if (Node* parent = open->getParent()) parent->addChild(ui_->rich_1, 50);
    }
    const auto [label, level] = ZsVipData::GetZsVipStr(kind.szlv);
    RichTextUtil::ParseRichText(ui_->rich_1, Format(Text::Text_2, label, level), 20, COLOR3B::RED, {.outline_size = 1});
    ui_->rich_1->setVisible(true);
    SetShown("layout_open", false);
  }
  // A used-up box opens no more and cannot be thrown away from here.
  const int opened = MysteriousBoxData::OpenCount(data_);
  if (kind.maxOpenCount <= opened) {
    SetOpenEnabled(false);
    SetShown("btn_1", false);
  } else {
    // Missing keys do not grey the button, because a press then offers ways to get them.
    SetOpenEnabled(!AwaitsOpening() && !IsRolling());
  }
}

void MysteriousBoxView::FlushCost(const MysteriousBoxKind& kind) {
  const int opened = MysteriousBoxData::OpenCount(data_);
  std::string line;
  consume_id_ = 0;
  // The openings made so far index the price of the next: after two, consumes[2] is the third
  // opening's cost. Past the end of the list the line is empty and the level alone decides
  // can_open_box_.
  if (opened >= 0 && opened < std::ssize(kind.consumes)) {
    for (const Consume& cost : kind.consumes[static_cast<size_t>(opened)]) {
      if (cost.id <= 0 || !cost.IsItem()) continue;
      const int64_t have = BagConsumes::GetConsumesCount(cost.id, cost.type);
      const int64_t need = cost.count.value_or(0);
      line = Format(Text::ConsumeFormat, Text::Text_3, ItemData::GetItemColorStr(cost.id),
                    ItemData::GetItemName(cost.id), need <= have ? kGreen : kRed, have, need);
      can_open_box_ = can_open_box_ && cost.count && need <= have;
      consume_id_ = cost.id;
      break;
    }
  }
  SetRichText("rich_consume", line, 20, COLOR3B::WHITE);
}

void MysteriousBoxView::SetOpenEnabled(bool enabled) {
  if (const NodePtr open = FindNode("layout_open")) XUI::SetLayoutImgsGrey(open, !enabled, true);
}

void MysteriousBoxView::OnOpen() {
  if (!data_.series) return;
  if (!can_open_box_) {
    const int id = consume_id_ > 0 ? consume_id_ : kGetWaysItem;
    std::string text = Format("{reward;0;%d;1}", id);
    if (const std::string* ways = FindIn(Config(CLIENT_GAME_GLOBAL_CFG).item_get_ways, id)) text += *ways;
    return TipCtrl::OpenNewBuyTip(text);
  }
  BagData::Instance().SetDaley(true, kHoldSeconds);
  MysteriousBoxCtrl::SendDiamondsCreateReq(2, data_.series);
  SetOpenEnabled(false);
  // The answer overwrites data_, so the old state needs its own copy; while it is set, flushes
  // keep the button grey.
  index_list_ = data_.index_list;
  // A refused or lost opening changes no box: once the bag lets go, the button works again.
  hold_timer_ = GlobalTimerQuest().AddDelayTimer([this] { EndWait(); }, kHoldSeconds);
}

void MysteriousBoxView::EndWait() {
  hold_timer_.Cancel();
  // The answer came first, or the window was closed: nothing is left to end.
  if (!index_list_ || IsRolling()) return;
  Log("[MysteriousBoxView] no answer to the opening of box {}", data_.series.ToString());
  index_list_.reset();
  BagData::Instance().SetDaley(false);
  if (IsOpen()) Flush();
}

// Only a record of this box is taken; any other leaves the window as it is.
void MysteriousBoxView::OnBoxChange(const ItemDataWrapper& item) {
  if (item.series != data_.series) {
    if (item.type == ItemType::itItemMysteriousBox && index_list_) {
      Log("[MysteriousBoxView] a change of box {} while box {} is shown", item.series.ToString(),
          data_.series.ToString());
    }
    return;
  }
  // Replaced before any branch below, so whichever flush comes next draws the new state.
  data_ = item;
  if (!index_list_) return Flush();
  if (skip_) {
    hold_timer_.Cancel();
    BagData::Instance().SetDaley(false);
    index_list_.reset();
    return Flush();
  }
  const std::vector<int> before = *index_list_;
  const auto old_count = before.size() >= MysteriousBoxData::kOpenCountAt
                             ? std::optional(before[MysteriousBoxData::kOpenCountAt - 1])
                             : std::nullopt;
  const std::optional<int> new_count = MysteriousBoxData::At(item, MysteriousBoxData::kOpenCountAt);
  // Only a grown count, say 2 to 3, answers the opening. After any other change the wait goes on
  // under the same timer.
  if (!old_count || !new_count || *new_count <= *old_count) return;
  award_index_.reset();
  for (int k = 1; k <= MysteriousBoxData::kSlots && k <= std::ssize(before); ++k) {
    // The first slot whose value changed is the one won, for instance 5 (award 5, free) turned
    // into 21 (award 5, taken).
    if (MysteriousBoxData::At(item, k) != before[static_cast<size_t>(k - 1)]) {
      award_index_ = k;
      break;
    }
  }
  if (!award_index_) {
    // Counted without a slot won: the hold ends and the window shows the box as the server has it.
    hold_timer_.Cancel();
    index_list_.reset();
    BagData::Instance().SetDaley(false);
    SysMsgCtrl::ErrorRemind(Text::Text_4);
    return Flush();
  }
  StartRoll();
}

// Needs award_index_ set. It ends the wait but not the bag's hold, which EndRoll releases once the
// highlight has stopped.
void MysteriousBoxView::StartRoll() {
  hold_timer_.Cancel();
  index_list_.reset();
  SetOpenEnabled(false);
  ui_->ring.Run(std::make_unique<BoxRingRun>(ui_->ring.Count(), select_index_, *award_index_), [this](int slot) {
    // The next roll goes on from the slot after the one won.
    select_index_ = slot % ui_->ring.Count() + 1;
    EndRoll();
  });
}

// The roll began without a flush, so the new stamp, the next cost and the button are brought up to
// date here.
void MysteriousBoxView::EndRoll() {
  BagData::Instance().SetDaley(false);
  if (IsOpen()) Flush();
}

void MysteriousBoxView::OnDiscard() {
  if (!ui_->alert) {
    ui_->alert = std::make_unique<Alert>();
    ui_->alert->SetOkString(Text::Confirm);
    ui_->alert->SetCancelString(Text::Cancel);
    ui_->alert->SetShowCheckBox(true);
  }
  const ItemConfig& config = ItemData::GetItemConfig(data_.item_id);
  // The colour is padded to six hex digits, so 255 becomes 0000ff.
  ui_->alert->SetLableString(Format(data_.is_bind == 0 ? Text::DescardItemAlert : Text::DestroyItemAlert,
                                    Format("%06x", config.color), config.name));
  // Copied, so that confirming deletes the box the question named even if data_ has changed
  // meanwhile.
  const ItemSeries series = data_.series;
  ui_->alert->SetOkFunc([series] {
    BagCtrl::SendDeleteItem(series);
    ViewDef("MysteriousBox").Close();
  });
  ui_->alert->Open();
}

}  // namespace tavo
