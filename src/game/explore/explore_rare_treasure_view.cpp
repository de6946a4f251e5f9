// The rare treasure page of the hunt window.
#include <algorithm>

#include "base/format.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_hunt_parts.h"
#include "game/explore/explore_strings.h"
#include "game/explore/explore_views.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/widgets/countdown_label.h"
#include "game/widgets/draw_hold.h"
#include "game/widgets/widgets_strings.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/turn_wheel.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr char kUi[] = "explore_ui_cfg";
constexpr float kRewardScale = 0.7f;
constexpr Vec2 kTickAt = {40, 40};
constexpr int kRecordFont = 18;
constexpr float kRecordMinHeight = 24;

// The result points into the config and is null when the server's current pool has no entry there.
// Callers ask anew each time instead of keeping it, because the pool number comes from server
// data.
const RareTreasurePool* CurrentPool() {
  const auto& pools = ExploreData::GetRareTreasureCfg();
  const auto pool = pools.find(ExploreData::Instance().GetRareTreasureData().Pool());
  return pool == pools.end() ? nullptr : &pool->second;
}

// Slots are numbered from 1, so slot 1 reads element 0. A slot out of range or without awards
// gives no prize, and of several awards only the first counts.
std::optional<Award> SlotPrize(const RareTreasurePool& pool, int slot) {
  const auto& slots = pool.Slots();
  if (slot < 1 || slot > std::ssize(slots) || slots[static_cast<size_t>(slot - 1)].awards.empty()) return std::nullopt;
  return slots[static_cast<size_t>(slot - 1)].awards.front();
}

// A win of the wheel, as high as its text.
class RareRecordRender : public Render<HuntRecord> {
  void OnFlush(const HuntRecord& record) override {
    auto rich = FindNode<XRichText>("rich_explore_attr");
    if (!rich) return;
    SetRichText("rich_explore_attr", WorldRecordRender::Line(record), kRecordFont, Rgb(0xd5d0ad));
    // The text has to be laid out before its height is read below; otherwise the row would be
    // sized by the text it held before.
    rich->refreshView();
    const Size size = GetView()->getContentSize();
    // A text 20 high still gets a row of 24, while one of 46 gets 46.
    const float height = std::max(rich->getContentSize().height, kRecordMinHeight);
    // With the anchor at the top left, placing the text at y = height puts its top edge on the top
    // edge of the row.
    rich->setAnchorPoint({0, 1});
    rich->setPosition({10, height});
    if (height != size.height) SetContentSize({size.width, height});
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// A personal reward for a number of hunts: claimed, to claim, or the way to the hunt.
class RewardRender : public Render<HuntCountReward> {
  void CreateChildCallBack() override {
    // The placeholders must be numbered from 1 without a gap, since the first missing one ends the
    // loop. The cells are made once per row and only refilled by OnFlush.
    for (int k = 1; const Placeholder* spot = FindPh(Format("ph_cell_%d", k)); ++k) {
      auto cell = std::make_unique<ActBaseCell>(*spot);
      cell->SetScale(kRewardScale);
      cells_.push_back(std::move(cell));
    }
    if (NodePtr button = FindNode("btn_rew")) button->setScale(kRewardScale);
  }
  void OnFlush(const HuntCountReward& row) override {
    for (size_t k = 0; k < cells_.size(); ++k) {
      // Cells past the end of the row's items are emptied and hidden, so that nothing stays from a
      // longer row: with three cells and two items, the third is cleared.
      cells_[k]->SetData(k < row.item.size() ? std::optional(row.item[k]) : std::nullopt);
      cells_[k]->SetVisible(k < row.item.size());
    }
    SetText("lbl_xb_num", Format(Language::Explore::XunbaoTip, row.num));
    const bool claimed = row.own_state == 1;
    // Together with `claimed` this gives the button its three states. A claimed reward disables
    // it, a reached one sends the claim, and with too few hunts the button opens the hunt page.
    const bool reached = row.own_xb_num >= row.num;
    SetText("btn_rew", claimed   ? Language::Common::YiLingQu
                       : reached ? Language::Common::LingQu
                                 : Language::Explore::GoHunt);
    SetShown("img_rew_falg", !claimed && reached);
    if (auto button = FindNode<XButton>("btn_rew")) button->setEnabled(!claimed);
    // The values are copied into the handler, because the tap comes long after this flush and its
    // reference to the row.
    OnClick("btn_rew", [row, claimed, reached] {
      if (reached && !claimed) return ExploreCtrl::SendOwnNumRewardReq(row.index);
      ViewDef("Explore#Extreme").Open();
    });
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  std::vector<std::unique_ptr<BaseCell>> cells_;
};

}  // namespace

struct ExploreRareTreasureView::Ui {
  std::vector<std::unique_ptr<BaseCell>> cells;
  TurnWheel wheel;
  DrawHold hold;
  ListView<RareRecordRender> records;
  ListView<RewardRender> rewards;
  Handle timer;
};

ExploreRareTreasureView::ExploreRareTreasureView() : SubView(ViewDef("Explore#RareTreasure")) {
  config_tab_ = {{kUi, 9}};
  texture_path_list_ = {ResPath::GetExplore.Atlas()};
}

ExploreRareTreasureView::~ExploreRareTreasureView() = default;

bool ExploreRareTreasureView::IsSpinning() const { return ui_->wheel.IsSpinning(); }

void ExploreRareTreasureView::OpenCallBack() { ExploreCtrl::SendFirstPageDataReq(); }

void ExploreRareTreasureView::LoadCallBack() {
  if (const RareTreasurePool* pool = CurrentPool()) {
    // FlushCellList takes the first cell as slot 1, the second as slot 2 and so on, which holds as
    // long as the layout has a placeholder for every slot of the pool.
    for (int slot = 1; slot <= std::ssize(pool->Slots()); ++slot) {
      const Placeholder* spot = FindPh(Format("ph_item_%d", slot));
      if (!spot) continue;
      ui_->cells.push_back(std::make_unique<ActBaseCell>(*spot));
    }
  }
  if (NodePtr pointer = FindNode("img_pointer")) {
    // The pointer turns about its anchor, so this sets the pivot: midway across and 36.5% of its
    // height up from the bottom.
    pointer->setAnchorPoint({0.5f, 0.365f});
    ui_->wheel.SetPointer(pointer);
  }
  ui_->records.Create(Ph("ph_record_list"), {.row = Ph("ph_record_item").record, .jump = JumpDirection::Top});
  ui_->records.SetEmptyText(Language::Widgets::NoRecord);
  ui_->records.SetIsUseStepCalc(false);
  ui_->rewards.Create(Ph("ph_pro_reward_list"), {.row = Ph("ph_pro_reward_item").record});
  ui_->rewards.SetIsUseStepCalc(false);
  // The records are filled once here because ShowIndexCallBack does not draw them; after that they
  // follow OnRecord and the end of a spin.
  FlushRecords();
  const auto table = FindConfig(DmkjConfig);
  SetText("lbl_tip", Format(Language::Explore::Text_5, table && table->LoongDmCfg ? table->LoongDmCfg->maxDmTms : 0));
  SetRichText("rich_2", Language::Explore::Text_8, 20, Rgb(0xd09734));
  if (auto rich = FindNode<XRichText>("rich_2")) XUI::RichTextSetCenter(rich);
  if (auto time = FindNode<XText>("lbl_time")) time->enableOutline();
  // A refused or lost draw gives the button back when the hold lapses.
  ui_->hold.SetReleaseCallBack([this] {
    // During a spin the button stays locked even when the hold lapses; the landing callback in
    // FlushAction unlocks it.
    if (IsLoaded() && !ui_->wheel.IsSpinning()) Get<XButton>("btn_start")->setEnabled(true);
  });
  OnClick("btn_start", [this] { OnStart(); });
  AddEvent(ExploreData::Instance(), ExploreData::RARE_REASURE, [this] {
    if (IsOpen()) OnRecord();
  });
  AddEvent(ExploreData::Instance(), ExploreData::EXPLORE_SCORE_CHANGE);
}

void ExploreRareTreasureView::ShowIndexCallBack(int) {
  FlushTexts();
  // Called once directly so that the time is there as the page appears, without waiting for the
  // quest that repeats it.
  CountDown();
  ui_->timer = GlobalTimerQuest().AddRunQuest([this] { CountDown(); }, 1);
  FlushCellList();
  // A page closed in mid-spin leaves the button disabled, since the landing callback returns early
  // on a closed page. Showing the page again gives it back.
  Get<XButton>("btn_start")->setEnabled(true);
  SetImage("img_name",
           ResPath::GetExplore("name_" + std::to_string(ExploreData::Instance().GetRareTreasureData().Pool())));
  Flush();
}

void ExploreRareTreasureView::OnFlush(const FlushParams&) {
  if (!IsOpen() || !IsLoaded()) return;
  ui_->rewards.SetDataList(ExploreData::Instance().GetWorldRewItem());
  // Any flush takes the reward list back to its top, also one caused by an event while the player
  // is scrolling.
  ui_->rewards.JumpToTop();
}

void ExploreRareTreasureView::CloseCallBack() {
  // Giving up the handle ends the quest, so CountDown does not go on writing to a closed page.
  ui_->timer = {};
  ui_->wheel.Stop();
  ui_->hold.End();
}

void ExploreRareTreasureView::FlushTexts() {
  SetRichText(
      "rich_1",
      Format(Language::Explore::Text_3, COLORSTR::GREEN, ExploreData::Instance().GetRareTreasureData().explore_times),
      20, COLOR3B::WHITE);
}

void ExploreRareTreasureView::CountDown() {
  const int64_t left = ExploreHunt::RarePeriodLeftNow();
  SetText("lbl_time",
          Language::Explore::Text_4 + CountdownLabel::FormatLeft(static_cast<double>(left), CountdownStyle::Words));
}

void ExploreRareTreasureView::FlushCellList() {
  const RareTreasurePool* pool = CurrentPool();
  const ExploreData::RareTreasure& data = ExploreData::Instance().GetRareTreasureData();
  // Stays false only when every cell is won, or when there are no cells. One slot left to win is
  // enough to show the draws left, and the red dot needs a draw in hand as well.
  bool open = false;
  for (int slot = 1; slot <= std::ssize(ui_->cells); ++slot) {
    BaseCell& cell = *ui_->cells[static_cast<size_t>(slot - 1)];
    const std::optional<Award> prize = pool ? SlotPrize(*pool, slot) : std::nullopt;
    // Without a prize for the slot the cell keeps the item it had; its tick and grey state are
    // still brought up to date.
    if (prize) cell.SetAward(*prize);
    const bool won = data.SlotWon(slot);
    open = open || !won;
    cell.SetSpecilImgVisible(won, ResPath::GetCommon("img_gou"), kTickAt);
    cell.MakeGray(won);
  }
  SetText("lbl_times", open ? Format(Language::Explore::Text_7, data.award_times) : Language::Explore::Text_6);
  SetRedDot("btn_start", open && data.award_times > 0);
}

void ExploreRareTreasureView::FlushRecords() {
  std::vector<HuntRecord> rows;
  const auto& records = ExploreData::Instance().GetRareTreasureData().record_list;
  // Walked from the back, so the last entry of `record_list` becomes the first row.
  for (auto it = records.rbegin(); it != records.rend(); ++it) {
    rows.push_back({.role_name = it->role_name,
                    .item_data = {.item_id = it->item_id, .num = it->item_num, .type = ItemType{it->item_type}}});
  }
  ui_->records.SetDataList(rows);
}

void ExploreRareTreasureView::OnStart() {
  // The button is locked only when there is a draw to wait for. The request goes out either way,
  // and leaves the button usable when no draws are left.
  if (ExploreData::Instance().GetRareTreasureData().award_times > 0) {
    ui_->hold.Begin();
    Get<XButton>("btn_start")->setEnabled(false);
  }
  ExploreCtrl::RareTreasureReq();
}

// A record that answers no draw still brings news: its prizes, draws left, hunt count and records are drawn again,
// unless a spin is under way and will draw them when it stops.
void ExploreRareTreasureView::OnRecord() {
  const int slot = ExploreData::Instance().GetRareTreasureData().award_index;
  if (slot >= 1 && slot <= ExploreData::kWheelSlots) {
    FlushAction(slot);
  } else if (!IsSpinning()) {
    FlushCellList();
    FlushTexts();
    FlushRecords();
  }
  Flush();
}

void ExploreRareTreasureView::FlushAction(int slot) {
  // Locked again, because the hold may have lapsed and given the button back before a slow result
  // arrived.
  Get<XButton>("btn_start")->setEnabled(false);
  ui_->hold.OnResult();
  // Cells, texts and records are left alone until the wheel stops, so that they do not give the
  // prize away during the spin. The slot is captured because `award_index` may have changed by
  // then.
  ui_->wheel.Land(WheelSlotAngle(slot, ExploreData::kWheelSlots, kPointerRest), [this, slot] {
    // The hold ends before the check for a closed page, so that a spin finishing after the page
    // has closed does not leave it running.
    ui_->hold.End();
    if (!IsOpen()) return;
    if (const RareTreasurePool* pool = CurrentPool()) {
      if (const std::optional<Award> prize = SlotPrize(*pool, slot)) ExploreCtrl::StartFlyItem(prize->id);
    }
    Get<XButton>("btn_start")->setEnabled(true);
    FlushCellList();
    FlushTexts();
    FlushRecords();
  });
}

}  // namespace tavo
