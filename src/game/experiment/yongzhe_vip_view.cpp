/*
 * Fills one page of a window from the VIP data in two halves that are redrawn separately.
 * LoadCallBack builds the widgets and hooks the buttons, ShowIndexCallBack picks the page to start
 * on, and OnFlush draws the boss chapter half. The level half hangs on page_, which counts levels
 * from 1 while the grid counts from 0. The arrow buttons just move the grid; its page callback
 * then sets page_ and redraws the level half. A reward event from VipData picks the start page
 * again.
 */
#include "game/experiment/yongzhe_vip_view.h"

#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_text.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/experiment/experiment_strings.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/vip/vip_ctrl.h"
#include "game/vip/vip_data.h"
#include "game/widgets/cell_list.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Both the progress bar and the milestone chapter are worked out from this step, so they stay in
// agreement.
constexpr int kMilestoneEvery = 5;

// One privilege page: the level's description.
class PrivilegeDescItem : public Render<VipPrivilegeRow> {
 protected:
  void OnFlush(const VipPrivilegeRow& row) override { SetRichText("rich_desc", row.desc, 19, COLOR3B::OLIVE); }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// One chapter reward: its cell and its name.
class RewItemRender : public Render<ItemDataWrapper> {
 protected:
  void CreateChildCallBack() override { cell_.PlaceAt(Ph("ph_cell")); }
  void OnFlush(const ItemDataWrapper& item) override {
    cell_.SetData(item);
    SetRichText("rich_name", ItemData::GetItemNameRich(item.item_id), 16);
    XUI::RichTextSetCenter(Get<XRichText>("rich_name"));
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

 private:
  BaseCell cell_;
};

// Writes one picture tag for each decimal digit, so 12 gives the pictures for 1 and 2 in that
// order. Callers pass numbers above 0, as a minus sign would be turned into a picture name too.
std::string DigitMarks(int number) {
  std::string marks;
  for (const char digit : std::to_string(number)) {
    marks += Format("{image;%s;16,28;0.8}", ResPath::GetVipResPath(std::string("vip_level_num_") + digit));
  }
  return marks;
}

}  // namespace

// The widgets live here so that the header needs just a forward declaration. all_clear stays null
// until OnFlush first finds the chapters finished.
struct YongZheVipView::Ui {
  BaseGrid<PrivilegeDescItem> pages;
  BaseCell milestone;
  ListView<RewItemRender> chapter_rewards;
  AwardList rewards;
  std::shared_ptr<XText> all_clear;
};

YongZheVipView::YongZheVipView() : SubView(ViewDef("Experiment#YongZhe")) {
  texture_path_list_ = {ResPath::GetVipResPath.Atlas()};
  config_tab_ = {{"experiment_ui_cfg", 6}};
}

// Defined here because Ui is a complete type in this file but not in the header.
YongZheVipView::~YongZheVipView() = default;

std::string YongZheVipView::ChapterMarks(int chapter) { return chapter > 0 ? DigitMarks(chapter) : std::string(); }

std::string YongZheVipView::VipTitle(int page) {
  if (page <= 0) return {};
  return Format("{image;%s;}", ResPath::GetVipResPath("img_vip_1")) + DigitMarks(page) +
         Format("{image;%s;}", ResPath::GetVipResPath("vip_tequan_text"));
}

// An index of 0 starts on page 1. The upper bound is kept at 1 or more because std::clamp needs a
// low bound that is not above the high one. With 10 levels an index of 12 gives page 10.
int YongZheVipView::StartPage() {
  const int index = VipData::Instance().GetChangeRewardIndex();
  return std::clamp(index == 0 ? 1 : index, 1, std::max(VipData::PrivilegeRows(), 1));
}

void YongZheVipView::LoadCallBack() {
  Get("btn_left")->setRotation(180);
  OnClick("btn_link_1", [] { ViewDef("Experiment").Close(); });
  OnClick("btn_link_2", [] { ViewDef("GuardShop").Open(); });
  const int rows = VipData::PrivilegeRows();
  // An empty privilege table still gets a grid of one page, matching the lowest page StartPage can
  // return.
  ui_->pages.Create(Ph("ph_privilege"), {.cell = Ph("ph_privilege_item").record, .cell_count = std::max(rows, 1)});
  std::vector<VipPrivilegeRow> descs;
  for (int level = 1; level <= rows; ++level) descs.push_back(*VipData::GetVipPrivilegeCfgByLevel(level));
  // The grid counts pages from 0; page k of the screen is level k.
  ui_->pages.SetDataList(descs);
  ui_->pages.SetPageChangeCallBack([this](int page, int) { OnPageChangeCallBack(page + 1); });
  ui_->milestone.PlaceAt(Ph("ph_milestone"));
  const Placeholder& row = Ph("ph_rew_item");
  ui_->chapter_rewards.Create(Ph("ph_chapter_rewards"),
                              {.row = row.record, .direction = ScrollDir::Horizontal, .interval = 10});
  ui_->rewards.Create(Ph("ph_vip_rewards"), {.interval = 0, .center = true});
  OnClick("btn_left", [this] { OnLeft(); });
  OnClick("btn_right", [this] { OnRight(); });
  OnClick("btn_challenge", [] { OnEnterBossGuan(); });
  OnClick("btn_claim", [this] { OnVipReward(); });
  AddEvent(VipData::Instance(), VipData::VIP_REWARD, [this] { FlushRewIndex(); });
}

// page_ is set before the grid jumps, and the level half is drawn here directly, so a first show
// does not depend on the grid reporting a page change.
void YongZheVipView::ShowIndexCallBack(int) {
  page_ = StartPage();
  VipTeQuanNum(page_);
  ui_->pages.JumpToPage(page_ - 1);
  FlushBtnReward();
  Flush();
}

// Draws the chapter half. With 12 chapters and 7 passed, next is 8, the bar stands at 2 / 5 and
// the milestone is chapter 10.
void YongZheVipView::OnFlush(const FlushParams&) {
  const auto& chapters = Config(VipChapterConfig).Chapters;
  const int count = static_cast<int>(chapters.size());
  const int passed = VipData::Instance().GetVipBossGuanInfo().guan_num;
  int next = passed + 1;
  // When the last chapter is passed, next would point beyond the table and is pulled back to the
  // last chapter. An empty table ends with next at 0, which blanks the title and the milestone.
  const bool all_clear = count < next;
  if (all_clear) next = count;
  SetRichText("rich_chapter", next > 0 ? ChapterMarks(next) : "", 20, COLOR3B::WHITE);
  XUI::RichTextSetCenter(Get<XRichText>("rich_chapter"));
  // The second modulo keeps the result within 0 to 4 even for a negative count, since % takes the
  // sign of its left operand. A count of 5 gives 0, so the bar starts over at a milestone.
  const int within = ((passed % kMilestoneEvery) + kMilestoneEvery) % kMilestoneEvery;
  Get<XLoadingBar>("prog_chapter")->setPercent(100.0 * within / kMilestoneEvery);
  SetText("text_prog", Format("%s / %s", within, kMilestoneEvery));
  SetShown("btn_challenge", !all_clear);
  // The label is made once, on the first flush that needs it; later flushes just toggle its
  // visibility.
  if (all_clear && !ui_->all_clear) {
    ui_->all_clear = Ph("ph_all_clear")
                         .Add(XUI::CreateText({}, {}, TextHAlignment::Center, Language::Experiment::YongZhe::Text_1, 22,
                                              COLOR3B::RED));
  }
  if (ui_->all_clear) ui_->all_clear->setVisible(all_clear);

  // Integer division rounds up to a multiple of 5: 8 gives 12 / 5 * 5 = 10, and 10 stays 10.
  const int milestone = (next + kMilestoneEvery - 1) / kMilestoneEvery * kMilestoneEvery;
  const VipChapterRow* row =
      milestone >= 1 && milestone <= count ? &chapters[static_cast<size_t>(milestone - 1)] : nullptr;
  // Past the last fifth chapter the last chapter's reward stands for the milestone.
  if (!row && count > 0) row = &chapters.back();
  if (row && !row->show.empty()) {
    const ItemDataWrapper item = ItemData::FormatItemData(row->show.front());
    ui_->milestone.SetData(item);
    SetRichText("rich_milestone", ItemData::GetItemNameRich(item.item_id, 18), 18);
  } else {
    ui_->milestone.ClearData();
    SetRichText("rich_milestone", "", 18);
  }
  XUI::RichTextSetCenter(Get<XRichText>("rich_milestone"));

  // Stays empty once the chapters are finished, which also clears rewards left in the list by an
  // earlier flush.
  std::vector<ItemDataWrapper> shown;
  if (!all_clear) {
    for (const VipBossEntry& entry : VipData::GetVipBossGuanShowList()) {
      if (entry.guan == next) shown = entry.show;
    }
  }
  ui_->chapter_rewards.SetDataList(shown);
  ui_->chapter_rewards.SetCenter();
}

// Receives the level, already shifted from the grid's index. page_ must be stored first, as the
// redraws below read it.
void YongZheVipView::OnPageChangeCallBack(int page) {
  page_ = page;
  VipTeQuanNum(page_);
  FlushPageBtn();
  FlushBtnReward();
}

void YongZheVipView::FlushPageBtn() {
  SetShown("btn_left", page_ > 1);
  SetShown("btn_right", page_ < VipData::PrivilegeRows());
}

// A level without a grade row gets an empty list, so the awards of the previous page do not
// linger.
void YongZheVipView::FlushAwardList(int page) {
  const VipGradeRow* grade = VipData::GetVipGradeCfgByLevel(page);
  ui_->rewards.SetAwards(grade ? grade->reward : std::vector<Award>());
}

// Redraws what depends on page_. The button follows whether the reward was taken, while the flag
// also needs the role's VIP level to reach the page: at level 3, page 4 shows no flag.
void YongZheVipView::FlushBtnReward() {
  FlushAwardList(page_);
  SetText("text_reward_label", Format(Language::Experiment::YongZhe::RewardLabel, page_));
  const VipData& vip = VipData::Instance();
  const bool taken = vip.IsVIPLevRewardReceive(page_);
  const auto claim = Get<XButton>("btn_claim");
  claim->setEnabled(!taken);
  claim->setTitleText(taken ? Language::Experiment::YongZhe::Claimed : Language::Experiment::YongZhe::Claim);
  SetShown("img_claim_flag", page_ <= vip.GetVipLevel() && !taken);
  VipTeQuanNum(page_);
  FlushPageBtn();
}

void YongZheVipView::VipTeQuanNum(int page) {
  SetRichText("rich_vip_title", VipTitle(page), 20, COLOR3B::WHITE);
  XUI::RichTextSetCenter(Get<XRichText>("rich_vip_title"));
}

// The event can come while the page is closed or not yet built, when there are no widgets to
// touch. Nothing is lost by returning, because ShowIndexCallBack works out the start page afresh.
void YongZheVipView::FlushRewIndex() {
  if (!IsOpen() || !IsLoaded()) return;
  page_ = StartPage();
  ui_->pages.ChangeToPage(page_ - 1);
  FlushBtnReward();
}

// Level page_ sits at grid index page_ - 1, so the previous one is at page_ - 2. A press during a
// page change is ignored, and page_ itself changes later, in OnPageChangeCallBack.
void YongZheVipView::OnLeft() {
  if (ui_->pages.IsChangePage() || page_ <= 1) return;
  ui_->pages.ChangeToPage(page_ - 2);
}

// Read as a grid index, page_ is already the next level: from level 3, index 3 shows level 4.
void YongZheVipView::OnRight() {
  if (ui_->pages.IsChangePage() || page_ >= VipData::PrivilegeRows()) return;
  ui_->pages.ChangeToPage(page_);
}

void YongZheVipView::OnEnterBossGuan() { VipData::Instance().OnEnterBossData(); }

// Sends the request and leaves the screen alone; the redraw follows when VipData raises
// VIP_REWARD.
void YongZheVipView::OnVipReward() { VipCtrl::SentVipRewardsReq(page_); }

void YongZheVipView::ReleaseCallBack() { page_ = 1; }

}  // namespace tavo
