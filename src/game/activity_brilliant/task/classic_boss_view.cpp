/*
 * Joins the configured boss groups with the server's kill record by position and shows one group a
 * page. RefreshView stores the joined list in ui_->page_list and hands it to the pager.
 * UpdateBtnState then derives the rewards, stamp, claim button and arrows from that list and the
 * pager's current page. It runs on a refresh and on a page change, so the list must be stored
 * before it is called. Pages count from 1 towards the configuration and the claim request, but
 * from 0 inside the pager and the list.
 */
#include "game/activity_brilliant/task/classic_boss_view.h"

#include "core/frame_time.h"
#include "engine/widgets/x_button.h"
#include "game/activity_brilliant/act_id.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/event/activity_event_queries.h"
#include "game/boss/boss_data.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/widgets/countdown_label.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

const Value& Config() { return ActQuery::ConfigOf(ActNum(ACT_ID::JDBS)); }

}  // namespace

// The size test comes before the indexing, so a group with fewer than two bosses, such as a
// default one, is never claimable. Bosses past the second do not count: signs 1, 1, 0 with
// awake_sign 0 can be claimed, signs 1, 0, 1 cannot.
bool ClassicBossGroup::Claimable() const {
  return awake_sign == 0 && bosses.size() >= 2 && bosses[0].sign == 1 && bosses[1].sign == 1;
}

// --- A boss

void BossIconItemRender::CreateChildCallBack() {
  model_ = std::make_unique<ModelAnimate>(ResPath::GetMonsterAnimPath, GetView(), GameMath::MDirDown);
  model_->SetFrameInterval(FrameTime::RoleStand);
  model_->SetZOrder(1);
  if (const Placeholder* spot = FindPh("ph_boss_dis")) model_->SetAnimPosition(spot->Position() + Vec2{0, -20});
  OnClick("btn_fight_go", [] {
    ViewDef("NewlyBossView#Wild").Open();
    ActivityBrilliantCtrl::CloseView(ActNum(ACT_ID::JDBS));
  });
}

void BossIconItemRender::OnFlush(const ClassicBoss& boss) {
  SetText("lbl_boss_name", boss.name);
  SetText("lbl_scene_name", boss.scene_name);
  model_->Show(BossData::GetMosterCfg(boss.id).modelid);
  // The stamp is made the first time this cell shows a killed boss and is kept afterwards. The
  // line below hides it again when the cell is given a living boss.
  if (boss.sign == 1 && !stamp_) {
    stamp_ = XUI::CreateImageView({150, 160}, ResPath::GetCommon("stamp_11"));
    GetView()->addChild(stamp_, 20);
  }
  if (stamp_) stamp_->setVisible(boss.sign == 1);
  SetShown("btn_fight_go", boss.sign != 1);
}

// --- A group

void BossListItemRender::OnFlush(const ClassicBossGroup& group) {
  // The inner grid waits for the first data because its column count is the group's number of
  // bosses. An empty group or a missing placeholder leaves it uncreated, and the next flush tries
  // again.
  if (!bosses_.IsCreated()) {
    const Placeholder* frame = FindPh("ph_boss_list");
    const Placeholder* cell = FindPh("ph_boss_item");
    const int count = static_cast<int>(group.bosses.size());
    if (!frame || !cell || count == 0) return;
    bosses_.Create(*frame, {.cell = cell->record, .cell_count = count, .col = count, .row = 1, .zorder = 300});
  }
  // The bosses follow every record, so a kill shows at once.
  std::vector<std::optional<ClassicBoss>> rows(group.bosses.begin(), group.bosses.end());
  bosses_.SetDataList(std::move(rows));
}

// --- The page

struct ClassicBossView::Ui {
  BaseGrid<BossListItemRender> groups;
  GridScroll<BaseCell> rewards;
  // The groups as of the last refresh; page p is at index p - 1. Empty until RefreshView has run.
  std::vector<ClassicBossGroup> page_list;
  CountdownLabel spare_time;
};

ClassicBossView::ClassicBossView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  // LoadView is called in this body, when ui_ exists and virtual calls reach this class's
  // overrides; neither holds yet in the base constructor.
  LoadView();
}

// Defaulted here because the unique_ptr can delete Ui only where that struct is complete.
ClassicBossView::~ClassicBossView() = default;

// The configuration decides which groups and bosses exist, and the record only adds flags by
// position. With three configured groups and two recorded, the third keeps boss_num 0, awake_sign
// 0 and sign 0 for its bosses.
std::vector<ClassicBossGroup> ClassicBossView::PageList() {
  const std::vector<BossGroup> record = ActEventQueries::GetBossKillList();
  std::vector<ClassicBossGroup> pages;
  size_t g = 0;
  for (const Value* group : ActQuery::EntriesOf(Config()["monster"])) {
    ClassicBossGroup page;
    const BossGroup* flags = g < record.size() ? &record[g] : nullptr;
    if (flags) {
      page.boss_num = flags->boss_num;
      page.awake_sign = flags->awake_sign;
    }
    size_t b = 0;
    for (const Value* boss : ActQuery::EntriesOf(*group)) {
      // A killed list shorter than the group is filled up with 0: killed {1} for two bosses gives
      // signs 1 and 0.
      page.bosses.push_back({.id = (*boss)["id"].AsInt(),
                             .name = (*boss)["name"].AsString(),
                             .scene_name = (*boss)["sceneName"].AsString(),
                             .sign = flags && b < flags->killed.size() ? flags->killed[b] : 0});
      ++b;
    }
    pages.push_back(std::move(page));
    ++g;
  }
  return pages;
}

void ClassicBossView::InitView() {
  const Placeholder* frame = FindPh("ph_boss_grild");
  const Placeholder* cell = FindPh("ph_boss_list_item");
  const int count = static_cast<int>(ActQuery::EntriesOf(Config()["monster"]).size());
  if (frame && cell && count > 0) {
    // One column and one row make a page hold exactly one group, so the page index is also the
    // group index.
    ui_->groups.Create(*frame, {.cell = cell->record, .cell_count = count, .col = 1, .row = 1, .zorder = 300});
    // TurnPage does not touch the buttons itself; they follow the page through this callback.
    ui_->groups.SetPageChangeCallBack([this](int, int) { UpdateBtnState(); });
  }
  if (const Placeholder* spot = FindPh("ph_boss_awake")) {
    ui_->rewards.Create(*spot, {.line_dis = BaseCell::SIZE + 5, .direction = ScrollDir::Horizontal, .zorder = 99});
  }
  if (const NodePtr label = FindNode("lbl_classboss_time"))
    ui_->spare_time.Create(label, {.font_size = 18, .color = COLOR3B::GREEN});
  UpdateSpareTime();
}

// The time left counts down on the server's clock; nothing while the configuration is missing.
void ClassicBossView::UpdateSpareTime() {
  const ActivityBrilliantCfg* cfg = GetActCfg();
  // Both InitView and RefreshView come here, so a countdown already running is left alone. If the
  // configuration was missing at first, a later refresh starts it.
  if (cfg && !ui_->spare_time.IsRunning()) ui_->spare_time.Start(static_cast<double>(cfg->end_time));
}

int ClassicBossView::CurrentPage() const { return ui_->groups.IsCreated() ? ui_->groups.GetCurPageIndex() + 1 : 1; }

void ClassicBossView::TurnPage(int step) {
  if (!ui_->groups.IsCreated()) return;
  // A step off either end is ignored: on page 3 of 3, step 1 gives 4 and nothing moves.
  const int page = CurrentPage() + step;
  if (page < 1 || page > ui_->groups.GetPageCount()) return;
  ui_->groups.ChangeToPage(page - 1);
}

void ClassicBossView::RefreshView(const Value&) {
  UpdateSpareTime();
  SetShown("stamp_1", false);
  ui_->page_list = PageList();
  OnClick("btn_left", [this] { TurnPage(-1); });
  OnClick("btn_right", [this] { TurnPage(1); });
  UpdateBtnState();
  if (ui_->groups.IsCreated()) {
    // The rows are copies, so page_list keeps its groups for UpdateBtnState when the page turns
    // later.
    std::vector<std::optional<ClassicBossGroup>> rows(ui_->page_list.begin(), ui_->page_list.end());
    ui_->groups.SetDataList(std::move(rows));
  }
}

void ClassicBossView::UpdateBtnState() {
  const int p = CurrentPage();
  std::vector<ItemDataWrapper> rewards;
  for (const Award& award : ActAwards(ActQuery::At(Config()["awards"], p))) {
    rewards.push_back(ItemData::FormatItemData(award));
  }
  if (ui_->rewards.IsCreated()) ui_->rewards.SetDataList(std::move(rewards));
  const size_t k = static_cast<size_t>(p - 1);
  // A page without an entry in the list falls back to an empty group, which hides the stamp and
  // disables the claim.
  const ClassicBossGroup group = k < ui_->page_list.size() ? ui_->page_list[k] : ClassicBossGroup{};
  SetShown("stamp_1", group.awake_sign == 1);
  if (const auto button = FindNode<XButton>("btn_getawake")) button->setEnabled(group.Claimable());
  const int pages = ui_->groups.IsCreated() ? ui_->groups.GetPageCount() : 1;
  SetShown("btn_left", p > 1);
  SetShown("btn_right", p < pages);
  // The handler holds p by value, so it is set anew on each update. One left over from page 1
  // would claim group 1 while page 2 is shown.
  OnClick("btn_getawake", [p] { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::JDBS, p); });
}

}  // namespace tavo
