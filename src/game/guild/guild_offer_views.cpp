// The offer tasks with their score tiers, and the two guild activities.
#include "base/format.h"
#include "config/npc_cfg.h"
#include "core/render_unit.h"
#include "engine/widgets/x_loading_bar.h"
#include "game/activity/activity_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/res_path.h"
#include "game/common/scene_requests.h"
#include "game/common/view_manager.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_strings.h"
#include "game/guild/guild_views.h"
#include "game/item/base_cell.h"
#include "game/role/role_data.h"
#include "game/tip/tip_ctrl.h"
#include "game/widgets/cell_list.h"
#include "game/widgets/list_kit.h"
#include "gameui/view/alert.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Draws two guild pages: the offer tasks with their score bar and tiers, and the activities that
// lead to an NPC. In GuildOfferView, OnFlush first calls FlushList, which loads the tasks,
// restores the selection and marks the tiers, and then FlushDetail, which reads nothing but
// ui_->selected, so their order matters. Tapping a row changes that selection and redraws the
// detail alone. The buttons do not edit a task; they send SendGuildOfferReq, and the result shows
// at a later flush. GuildActivityView hands fixed entries to its rows.
constexpr int kTiers = GuildData::kScoreTiers;
constexpr int kTierEffect = 1;

GuildData& Data() { return GuildData::Instance(); }

// Copies the configured tiers, cut to kTiers. The result may be shorter, or empty without a table,
// so callers check the size before reading tiers[i - 1].
std::vector<GuildScoreTierCfg> Tiers() {
  const auto table = FindConfig(GuildRewardCfg);
  if (!table) return {};
  std::vector<GuildScoreTierCfg> tiers = table->integralawards;
  if (tiers.size() > kTiers) tiers.resize(kTiers);
  return tiers;
}

int64_t QuickPrice(const GuildOfferTaskEntry& task) { return task.quick_com ? task.quick_com->count.value_or(0) : 0; }

class GuildOfferItem : public Render<std::optional<GuildOfferTaskEntry>> {
  void CreateChildCallBack() override { XUI::AddRemingTip(GetView()); }
  void OnFlush(const std::optional<GuildOfferTaskEntry>& row) override {
    SetShown("rich_task_desc", row.has_value());
    SetShown("lbl_score", row.has_value());
    if (!row) return XUI::UpdateReimd(GetView(), false);
    const GuildOfferTaskEntry& task = *row;
    SetRichText("rich_task_desc", task.desc + GuildOfferProgress(task.complete_num, task.max_num), 17, Rgb(0xe2dba9));
    // The claim is tested first: with is_reward 1 and task_state 2 the row reads as claimed, where
    // the reverse order would show it as done.
    if (task.is_reward > 0) {
      SetText("lbl_score", Language::Guild::TaskClaimed, COLOR3B::G_W2);
    } else if (task.task_state > 0) {
      SetText("lbl_score", Language::Guild::TaskDone, COLOR3B::GREEN);
    } else {
      SetText("lbl_score", Language::Guild::TaskNotDone, COLOR3B::RED);
    }
    XUI::UpdateReimd(GetView(), task.task_state == 2 && task.is_reward == 0);
  }
};

// --- The activities

struct GuildActEntry {
  int index = 0;  // 0 for the entry that is not open yet
  std::string text;
  int activity = 0;
  int npc_id = 0;
};

// The index is not a position: it completes the picture names, such as guild_act_3 for the second
// entry. The last, empty entry keeps index 0 and is drawn as not open.
std::vector<GuildActEntry> ActEntries() {
  return {{.index = 1,
           .text = Language::Guild::GuildActTimeContents[0],
           .activity = DAILY_ACTIVITY_TYPE::GONG_CHENG,
           .npc_id = static_cast<int>(NPC_ID::GCZ)},
          {.index = 3,
           .text = Language::Guild::GuildActTimeContents[1],
           .activity = DAILY_ACTIVITY_TYPE::HANG_HUI,
           .npc_id = static_cast<int>(NPC_ID::HHCG)},
          {}};
}

class GuildActItemRender : public Render<GuildActEntry> {
  static constexpr int kCells = 4;

  void CreateChildCallBack() override {
    const Placeholder& start = Ph("ph_act_cell_start");
    const Placeholder& end = Ph("ph_act_cell_end");
    for (int i = 0; i < kCells; ++i) {
      auto& cell = cells_.emplace_back(std::make_unique<BaseCell>());
      cell->PlaceAt(start);
      // Spreads the cells evenly, the first on the start mark and the last on the end mark: from x
      // 10 to 310 they stand at 10, 110, 210 and 310.
      cell->GetView()->setPosition({start.x + (end.x - start.x) * i / (kCells - 1), start.y});
    }
    SetShown("btn_tip", false);
    SetShown("not_opend", false);
    OnClick("btn_enter_act", [this] {
      const auto& entry = GetData();
      if (!entry || entry->index == 0) return;
      SceneRequests::SendQuicklyTransportReqByNpcId(entry->npc_id);
      ViewManager::Instance().CloseAllView();
    });
  }
  void OnFlush(const GuildActEntry& entry) override {
    const bool open = entry.index != 0;
    SetShown("not_opend", !open);
    for (auto& cell : cells_) cell->GetView()->setVisible(open);
    SetShown("lbl_act_name", open);
    SetShown("img_act_pic", open);
    SetShown("rich_act_info", open);
    SetShown("lbl_rewards_title", open);
    if (!open) return;
    SetImage("lbl_act_name", ResPath::GetGuild("guild_act_" + std::to_string(entry.index)));
    SetImageLater("img_act_pic", ResPath::GetBigPainting("guild_activity_bg" + std::to_string(entry.index), true));
    SetRichText("rich_act_info", entry.text, 18);
    const std::vector<ItemDataWrapper> rewards = ActivityData::GetOneTypeActivityAwardCfg(entry.activity);
    // Cells without a reward are cleared so that they keep none from an earlier entry; rewards
    // past the fourth are not shown.
    for (int i = 0; i < kCells; ++i) {
      if (i < std::ssize(rewards)) {
        cells_[i]->SetData(rewards[i]);
      } else {
        cells_[i]->ClearData();
      }
    }
  }

  std::vector<std::unique_ptr<BaseCell>> cells_;
};

}  // namespace

std::string GuildOfferProgress(int64_t done, int64_t target) {
  return Format("{wordcolor;%s;(%d/%d)}", done >= target ? "55ff00" : "ff0000", done, target);
}

// --- Offer tasks

struct GuildOfferView::Ui {
  AwardList rewards;
  ListView<GuildOfferItem> list;
  NumberBar score;
  std::vector<std::unique_ptr<BaseCell>> tier_cells;
  ProgressBar bar;
  std::unique_ptr<Alert> quick_alert;
  // A copy rather than a pointer, because the vector it comes from in FlushList lives only for
  // that call. Empty when no task is chosen.
  std::optional<GuildOfferTaskEntry> selected;
};

GuildOfferView::GuildOfferView() : SubView(ViewDef("Guild#InifView#GuildOffer")) {
  config_tab_ = {{"guild_ui_cfg", 20}};
  texture_path_list_ = {"res/xui/guild.png"};
}

GuildOfferView::~GuildOfferView() = default;

void GuildOfferView::LoadCallBack() {
  // The first argument selects the operation. This page uses 1 with 0 on loading, 3 with a tier
  // number, and 4 and 5 with a task id.
  GuildCtrl::SendGuildOfferReq(1, 0);
  // One line of cells from the left, each 10 px from the next; a longer row scrolls.
  ui_->rewards.Create(Ph("ph_rew_list"), {.interval = 10});
  ui_->list.Create(Ph("ph_offer_task_list"),
                   {.row = Ph("ph_offer_task_item").record, .interval = 5, .margin = 1, .jump = JumpDirection::Top});
  ui_->list.SetSelectCallBack([this](GuildOfferItem& row) {
    if (!row.GetData() || !*row.GetData()) return;
    ui_->selected = *row.GetData();
    // Counted from 1, while the list counts from 0; FlushList subtracts the 1 again when it
    // restores the selection after new data.
    task_idx_ = row.GetIndex() + 1;
    FlushDetail();
  });
  ui_->score.Create(Ph("ph_score_num"), ResPath::GetCommon("num_100_"), NumberBarGravity::Center);
  ui_->score.SetSpace(-5);

  const std::vector<GuildScoreTierCfg> tiers = Tiers();
  for (int i = 1; i <= kTiers; ++i) {
    const std::string n = std::to_string(i);
    auto& cell = ui_->tier_cells.emplace_back(std::make_unique<BaseCell>(Ph("ph_item_cell" + n)));
    // The cell pictures just the first award, so a tap opens the tier's prize pool in place of the
    // item's own tip.
    cell->SetIsShowTips(false);
    // Null for a tier that the table lacks. It points into the local vector, so the callbacks
    // below capture the number i instead.
    const GuildScoreTierCfg* tier = i <= std::ssize(tiers) ? &tiers[i - 1] : nullptr;
    if (tier && !tier->awards.empty()) cell->SetAward(tier->awards.front());
    cell->SetClickCallBack([i] { TipCtrl::OpenPrizePool(GuildData::GetAwards(i)); });
    SetText("lbl_score_" + n, tier ? Format(Language::Guild::ScorePoints, tier->integral) : "");
    OnClick("layout_rew_" + n, [i] { GuildCtrl::SendGuildOfferReq(3, i); });
    RenderUnit::CreateEffect(kTierEffect, Get("layout_rew_" + n));
  }

  OnClick("btn_reward", [this] {
    if (ui_->selected) GuildCtrl::SendGuildOfferReq(4, ui_->selected->task_id);
  });
  OnClick("btn_quick", [this] { QuickFinish(); });
  OnClick("btn_go", [this] { Go(); });
  AddEvent(Data(), GuildData::GuildOffer);
  ui_->bar.SetView(Get<XLoadingBar>("prog9_offer"));
  ui_->bar.SetTailEffect(991);
  ui_->bar.SetEffectOffsetX(-20);
  ui_->bar.SetPercent(0, false);
}

void GuildOfferView::ShowIndexCallBack(int) { Flush(); }

void GuildOfferView::OnFlush(const FlushParams&) {
  FlushList();
  FlushDetail();
}

void GuildOfferView::FlushList() {
  const std::vector<GuildOfferTaskEntry> tasks = Data().SetOfferTaskData();
  ui_->list.SetDataList(FilledRows(tasks, Ph("ph_offer_task_list"), Ph("ph_offer_task_item"), 5));
  // If the list has become shorter, say 3 tasks with task_idx_ at 4, nothing is selected and the
  // detail goes blank. The index stays, and selects again once a fourth task is there.
  ui_->selected.reset();
  if (task_idx_ >= 1 && task_idx_ <= std::ssize(tasks)) {
    ui_->list.ChangeToIndex(task_idx_ - 1);
    ui_->selected = tasks[task_idx_ - 1];
  }
  const auto [score, claimed] = Data().GetOfferScore();
  ui_->score.SetNumber(score);
  const std::vector<GuildScoreTierCfg> tiers = Tiers();
  for (int i = 1; i <= kTiers; ++i) {
    const std::string n = std::to_string(i);
    const bool has = claimed.Has(i);
    SetShown("img_stmp_" + n, has);
    // The size test comes first because it guards the index. For a tier at 100 points a score of
    // 100 is enough, until the tier is claimed.
    SetShown("layout_rew_" + n, i <= std::ssize(tiers) && tiers[i - 1].integral <= score && !has);
  }
  // The last tier stands for a full bar, which relies on the table listing the tiers in rising
  // order. Without tiers, 0 avoids a division by zero.
  const int64_t full = tiers.empty() ? 0 : tiers.back().integral;
  // The cast keeps the fraction: 150 of 200 gives 75, where whole numbers would give 0. A score
  // past the last tier stays at 100.
  ui_->bar.SetPercent(full > 0 ? std::min<double>(static_cast<double>(score) / full * 100, 100) : 0, false);
}

void GuildOfferView::FlushDetail() {
  const std::optional<GuildOfferTaskEntry>& task = ui_->selected;
  // A task without a target keeps its button, which then goes nowhere.
  SetShown("btn_go", task.has_value());
  if (!task) {
    SetRichText("rich_offer_desc", "", 18);
    ui_->rewards.SetAwards({});
    SetShown("layout_quick", false);
    SetShown("btn_reward", false);
    return;
  }
  SetRichText("rich_offer_desc", task->desc + GuildOfferProgress(task->complete_num, task->max_num), 18,
              COLOR3B::GREEN);
  ui_->rewards.SetAwards(task->reward);
  // The quick finish is offered while the task is under way and has a price.
  const bool claimed = task->is_reward > 0;
  SetShown("layout_quick", !claimed && task->task_state == 0 && QuickPrice(*task) > 0);
  SetShown("btn_reward", !claimed && task->task_state == 2);
}

void GuildOfferView::QuickFinish() {
  if (!ui_->selected) return;
  // Price, gold and task id are captured by value, so the confirmation concerns the task that was
  // asked about even if the selection changes while the prompt is open.
  const int64_t price = QuickPrice(*ui_->selected);
  const int64_t gold = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD);
  const int task_id = ui_->selected->task_id;
  if (!ui_->quick_alert) ui_->quick_alert = std::make_unique<Alert>();
  ui_->quick_alert->SetLableString(Format(Language::Guild::QuickCompelteTask, price));
  // Set anew on each call, since one alert serves all tasks. At a price of 50, gold of 50 sends
  // the request and 49 opens the recharge view.
  ui_->quick_alert->SetOkFunc([gold, price, task_id] {
    if (price > 0 && gold >= price) return GuildCtrl::SendGuildOfferReq(5, task_id);
    ViewDef("ZsVip#Recharge").Open();
  });
  ui_->quick_alert->Open();
}

void GuildOfferView::Go() {
  if (!ui_->selected || !ui_->selected->open_btn) return;
  // The first target that is set wins: a view, then an NPC, then a boss. With none of them the
  // button does nothing.
  const GuildOfferTarget& target = *ui_->selected->open_btn;
  if (!target.view_def.empty()) {
    ViewDef(target.view_def).Open();
    return;
  }
  if (target.npc_id > 0) {
    SceneRequests::SendQuicklyTransportReqByNpcId(target.npc_id);
  } else if (target.boss_id > 0) {
    BossCtrl::CSChuanSongBossScene(target.boss_type, target.boss_id);
  }
}

// --- Activities

struct GuildActivityView::Ui {
  ListView<GuildActItemRender> list;
};

GuildActivityView::GuildActivityView() : SubView(ViewDef("Guild#InifView#GuildActivity")) {
  config_tab_ = {{"guild_ui_cfg", 14}};
  texture_path_list_ = {"res/xui/guild.png"};
}

GuildActivityView::~GuildActivityView() = default;

void GuildActivityView::LoadCallBack() {
  ui_->list.Create(
      Ph("ph_guild_act_list"),
      {.row = Ph("ph_guild_act_render").record, .direction = ScrollDir::Horizontal, .interval = 2, .margin = 1});
}

void GuildActivityView::ShowIndexCallBack(int) { Flush(); }

void GuildActivityView::OnFlush(const FlushParams&) { ui_->list.SetDataList(ActEntries()); }

}  // namespace tavo
