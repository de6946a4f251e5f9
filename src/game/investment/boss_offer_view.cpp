// The boss bounty's page: a strip of bounties, the chosen one's bosses with their kills, its reward and its claim
// area, and the time left in the server day.
#include "base/format.h"
#include "engine/widgets/x_rich_text.h"
#include "game/boss/boss_offer/boss_offer_ctrl.h"
#include "game/boss/boss_offer/boss_offer_data.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/investment/investment_pages.h"
#include "game/investment/investment_strings.h"
#include "game/widgets/cell_list.h"
#include "game/widgets/countdown_label.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace IV = Language::Investment;
using Tab = BossOfferData::Tab;
using Target = BossOfferData::Target;

// One boss of the chosen bounty. Kills beyond the need still count as reached, and the label shows
// both numbers as they are.
class BossInfoRender : public Render<Target> {
  void OnFlush(const Target& boss) override {
    const bool reached = boss.kill_num >= boss.max_num;
    SetShown("img_is_js", reached);
    SetImage("img_icon", ResPath::GetBossOfferPath(std::to_string(boss.icon_num)));
    SetText("lbl_boss_name", boss.name);
    SetText("lbl_boss_num", Format("%s/%s", boss.kill_num, boss.max_num), reached ? COLOR3B::GREEN : COLOR3B::G_Y);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

class BossNameRender : public Render<Tab> {
  void OnFlush(const Tab& tab) override {
    SetText("lbl_boss_name", tab.name);
    // The dot stands at (123, 33) of the tab, made when it is first wanted.
    if (tab.is_remind && !dot_made_) {
      XUI::AddRemingTip(GetView(), {.position = Vec2{123, 33}});
      dot_made_ = true;
    }
    // A tab that never had a reminder has no dot to update; once made, the dot is switched on and
    // off here instead of being made again.
    if (dot_made_) XUI::UpdateReimd(GetView(), tab.is_remind);
    // A bounty whose reward is taken turns grey, and the selection mark made below takes the same
    // grey.
    if (const auto bg = FindNode("img9_bg")) bg->setGrey(tab.is_reward);
  }
  NodePtr CreateSelectEffect() override {
    // The mark is placed by the tab's background, so the tab's children must exist before it is
    // looked up.
    CreateChild();
    const auto bg = Get("img9_bg");
    auto mark = XUI::CreateImageView(bg->getPosition(), ResPath::GetCommon("toggle_124_select"));
    if (const auto& tab = GetData()) mark->setGrey(tab->is_reward);
    bg->getParent()->addChild(mark, 10);
    // The mark lies at depth 10 above the background; the name goes to 11 so that the mark does
    // not cover it.
    if (const auto name = FindNode("lbl_boss_name")) name->setLocalZOrder(11);
    return mark;
  }

  bool dot_made_ = false;
};

}  // namespace

struct BossOfferView::Ui {
  ListView<BossNameRender> tabs;
  ListView<BossInfoRender> bosses;
  AwardList rewards;
  CountdownLabel left;
  std::vector<Tab> shown;  // the strip as it stands
};

BossOfferView::BossOfferView() : SubView(ViewDef("Investment#BossOffer")) {
  config_tab_ = {{"investment_ui_cfg", 6}};
  texture_path_list_ = {ResPath::GetBossOfferPath.Atlas()};
}

BossOfferView::~BossOfferView() = default;

void BossOfferView::LoadCallBack() {
  ui_->tabs.Create(Ph("layout_offer"),
                   {.row = Ph("ph_tab_item").record, .direction = ScrollDir::Horizontal, .interval = 2});
  ui_->tabs.SetSelectCallBack([this](BossNameRender& render) {
    // Renders count from 0 but the kept position counts from 1, hence the 1 added here and taken
    // off again wherever the position indexes the strip.
    if (const auto& tab = render.GetData()) OnTab(render.GetIndex() + 1, tab->index);
  });
  ui_->bosses.Create(Ph("ph_boss_list"),
                     {.row = Ph("ph_boss_item").record, .direction = ScrollDir::Horizontal, .margin = 5});
  ui_->rewards.Create(Ph("ph_award_list"), {.center = true});
  ui_->left.Create(Get<XRichText>("rich_time_tip"), DayLeftOptions());
  OnClick("layout_reward", [this] { OnClaim(); });
  AddEvent(BossOfferData::Instance(), BossOfferData::BOSS_OFFER_DATA, [this] {
    if (!IsOpen()) return;
    // The bounty at the strip's position as it was shown, before the change re-sorts it.
    if (tab_index_ >= 1 && tab_index_ <= std::ssize(ui_->shown)) boss_index_ = ui_->shown[tab_index_ - 1].index;
    Flush();
  });
}

void BossOfferView::ShowIndexCallBack(int) {
  // The countdown runs only while the page is shown; CloseCallBack stops it.
  ui_->left.StartDayEnd();
  Flush();
}

void BossOfferView::CloseCallBack() { ui_->left.Stop(); }

void BossOfferView::OnTab(int position, int big_type) {
  tab_index_ = position;
  // The position is stored first, as it may change while the bounty stays the same. Choosing the
  // bounty already on show then needs no flush, which also keeps a selection made by OnFlush from
  // starting another round.
  if (boss_index_ == big_type) return;
  boss_index_ = big_type;
  Flush();
}

void BossOfferView::OnFlush(const FlushParams&) {
  ui_->shown = BossOfferData::GetTabList();
  // Until a bounty is chosen the first of the strip is taken; with an empty strip the page asks
  // for bounty 0.
  if (!boss_index_ && !ui_->shown.empty()) boss_index_ = ui_->shown.front().index;
  const int big = boss_index_.value_or(0);
  ui_->bosses.SetDataList(BossOfferData::GetBossTypeData(big));
  ui_->bosses.SetCenter();
  ui_->tabs.SetDataList(ui_->shown);
  // The strip keeps its position: after a re-sort the bounty now standing there is shown.
  if (tab_index_ >= 1 && tab_index_ <= std::ssize(ui_->shown)) {
    ui_->tabs.ChangeToIndex(tab_index_ - 1);
    const int there = ui_->shown[tab_index_ - 1].index;
    // Say position 2 of A, B, C holds B, and after a claim the strip reads A, C, B. Position 2 now
    // holds C, so C becomes the chosen bounty and another flush is asked for. The return leaves
    // out B's reward and claim area; on the next pass position and bounty agree and the rest is
    // drawn.
    if (there != big) {
      boss_index_ = there;
      return Flush();
    }
  }
  ui_->rewards.SetAwards(BossOfferData::GetBossReward(big));
  const bool all = BossOfferData::GetIndexBossIsAllSkill(big);
  const bool taken = BossOfferData::GetBigTypeIsRew(big) == 1;
  SetImage("img_btn_title", ResPath::GetBossOfferPath(all && !taken ? "img_bg_1" : "img_bg_2"));
  const auto area = Get("layout_reward");
  // Only a taken reward blocks the area. With kills still missing it must stay touchable, because
  // a tap then leads to the bosses; the red dot appears only when there is something to claim.
  area->setTouchEnabled(!taken);
  area->setGrey(taken);
  SetRedDot("layout_reward", all && !taken);
}

void BossOfferView::OnClaim() {
  const int big = boss_index_.value_or(0);
  // An unfinished bounty sends no request: the tap opens the boss view and closes the investment
  // window. Otherwise the claim is sent, and the page changes when BOSS_OFFER_DATA arrives.
  if (!BossOfferData::GetIndexBossIsAllSkill(big)) {
    ViewDef("NewlyBossView").Open();
    ViewDef("Investment").Close();
    return;
  }
  BossOfferCtrl::ReBossOfferType(big);
}

}  // namespace tavo
