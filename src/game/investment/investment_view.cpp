/*
 * Builds the investment window: a column of tabs and the seven pages it owns. There are fewer
 * pages than tabs because XiaofeiView answers for three of them and InvestmentRebateView for two,
 * and the turntable's page is not created here. The pages fill themselves; the window only keeps
 * the column in step with whichever page is open. BtnList is the single source of the column, used
 * both to create the tabs and to find the open one.
 */
#include "game/investment/investment_view.h"

#include "engine/widgets/x_scroll_view.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/investment/investment_pages.h"
#include "game/investment/investment_strings.h"
#include "game/widgets/side_tabs.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

// Silent when no audio manager exists.
void PlayOpenClose() {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
}

}  // namespace

CountdownLabelOptions DayLeftOptions() {
  // The %s takes the time left. Both texts share the same prefix, so at 0 only the part after it
  // changes, to "今日剩余时间：已结束".
  return {
      .pattern = std::string(Language::Investment::DayLeft) + "{color;1eff00;%s}",
      .ended = std::string(Language::Investment::DayLeft) + "{color;ff2828;" + Language::Investment::DayEnded + "}"};
}

struct InvestmentView::Ui {
  SideTabs tabs;
};

InvestmentView::InvestmentView() : BaseView(ViewDef("Investment")) {
  UseCommonFrame(ResPath::GetWord("word_investment"));
  config_tab_.push_back({"investment_ui_cfg", 1});
  texture_path_list_ = {ResPath::GetInvestment.Atlas()};
  SetModal(true);
  SetBackRenderTexture(true);
  pages_.push_back(std::make_unique<BossInvestmentView>());
  pages_.push_back(std::make_unique<InvestmentChildView>());
  pages_.push_back(std::make_unique<BossOfferView>());
  pages_.push_back(std::make_unique<XiaofeiView>());
  pages_.push_back(std::make_unique<EverydayWelfareView>());
  pages_.push_back(std::make_unique<InvestmentRebateView>());
  pages_.push_back(std::make_unique<InfiniteView>());
}

InvestmentView::~InvestmentView() = default;

std::vector<ViewNode*> InvestmentView::BtnList() {
  return {
      &ViewDef("Investment#WelfareRotary"),   &ViewDef("Investment#BossInvestment"), &ViewDef("Investment#Investment"),
      &ViewDef("Investment#BossOffer"),       &ViewDef("Investment#Xiaofei"),        &ViewDef("Investment#DailyChange"),
      &ViewDef("Investment#EveryDayWelfare"), &ViewDef("Investment#Everyrebate"),    &ViewDef("Investment#LuxuryGifts"),
      &ViewDef("Investment#OweCharge"),       &ViewDef("Investment#Infinite")};
}

void InvestmentView::LoadCallBack() {
  ui_->tabs.Create(
      Get<XScrollView>("scroll_tabbar"), BtnList(),
      {.interval = 8, .path = ResPath::GetCommon("toggle_120"), .font_size = 22, .red_dot_at = Vec2{210, 49}});
}

void InvestmentView::OpenCallBack() { PlayOpenClose(); }

// Highlights the tab of the page that opens; with none open, the first that may open, else the window closes.
void InvestmentView::ShowIndexCallBack(int) {
  // Stays empty when no page is open, which leaves the choice to the tabs.
  std::optional<std::string_view> asked;
  for (ViewNode* page : BtnList()) {
    // The loop doesn't stop at the first hit: if two pages count as open, the later one in the
    // column wins.
    if (page->IsOpen()) asked = page->Key();
  }
  // Visibility is brought up to date before Select, whose fallback depends on which tabs may open.
  ui_->tabs.FlushVisible();
  ui_->tabs.FlushRedDots();
  ui_->tabs.Select(asked);
}

void InvestmentView::CloseCallBack() { PlayOpenClose(); }

}  // namespace tavo
