// The first charge, first-pay luxury gift and daily welfare windows.
#include <cmath>

#include "base/format.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "config/charge_reward_cfg.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/charge_reward/charge_reward_ctrl.h"
#include "game/charge_reward/charge_reward_strings.h"
#include "game/charge_reward/charge_reward_views.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/welfare/welfare_data.h"
#include "game/widgets/cell_list.h"
#include "game/widgets/showcase.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

void PlayOpenClose() {
  // Find may return null, and then the window opens or closes without a sound.
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
}

ChargeRewardData& Model() { return ChargeRewardData::Instance(); }

int Sex() { return static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_SEX)); }

// The role dressed in the reward's look, or its effect.
void Show(Showcase& show, const RewardShow& reward, int role_type) {
  // `role_type` is the effect_type value that means a dressed role, and the two callers pass
  // different ones: the first charge window 2, the luxury gift window 1.
  if (reward.effect_type == role_type) {
    // value_or returns a temporary; binding it to a const reference keeps it alive through the
    // next line.
    const auto& model = reward.role_model_effect.value_or(RewardShow::RoleModel{});
    show.ShowRole({.body = BySex(model.yifu_model.ids, Sex()), .weapon = model.wuqi_model, .wing = model.wing_model});
  } else if (const int effect = BySex(reward.effect_id.ids, Sex()); effect != show.Effect().value_or(-1)) {
    show.ShowEffect(effect);
  }
}

// `day` counts from 1, so day 1 reads the first numeral; a day below 1 or past the list is written
// in digits.
std::string DayName(int day) {
  const auto& numerals = Language::Common::ChineseNum;
  return day >= 1 && day <= std::ssize(numerals) ? numerals[static_cast<size_t>(day - 1)] : std::to_string(day);
}

}  // namespace

// --- ChargeFirstView

struct ChargeFirstView::Ui {
  Tabbar tabs;
  NumberBar price;
  // Tier 1 fills `days` one page at a time and the other tiers fill `awards`; OnFlush shows one
  // list and hides the other.
  AwardList days;
  AwardList awards;
  Showcase show;
};

ChargeFirstView::ChargeFirstView() : BaseView(ViewDef("ChargeFirst")) {
  config_tab_ = {{"charge_ui_cfg", 1}, {"charge_ui_cfg", 2}};
  texture_path_list_ = {ResPath::GetCharge.Atlas(), ResPath::GetFirstChargePath.Atlas()};
  SetModal(true);
  SetIsAnyClickClose(true);
}

ChargeFirstView::~ChargeFirstView() = default;

void ChargeFirstView::LoadCallBack() {
  std::vector<std::string> titles;
  if (const auto table = FindConfig(ActivityGiftConfig); table && !table->RechargeGift.empty()) {
    for (const auto& grade : table->RechargeGift.front().rewardGrade) {
      // Stops at the first grade without a price instead of skipping it, because a tab's position
      // must stay its tier minus 1.
      if (!grade.payMinYb) break;
      // A price of 1 gold or less is worded as any amount; the others are shown in whole yuan, so
      // 300 gold at a rate of 10 reads 30.
      titles.push_back(*grade.payMinYb <= 1
                           ? std::string(Language::ChargeReward::AnyAmount)
                           : Format("%s%s",
                                    std::floor(static_cast<double>(*grade.payMinYb) / ChongzhiData::GetRechargeRate()),
                                    Language::Common::Yuan));
    }
  }
  // Tabs count from 0 and tiers from 1, hence the + 1 here and the - 1 in Select.
  ui_->tabs.CreateWithNameList(Ph("ph_tabbar"), titles, [this](int position) { Select(position + 1); },
                               {.path = ResPath::GetCharge("tabbar_toggle"), .space_interval = 2});
  ui_->price.Create(Ph("ph_price"), ResPath::GetCharge("num_20_"), NumberBarGravity::Center);
  ui_->price.SetSpace(-5);
  ui_->days.Create(Ph("ph_day_list"), {.center = true});
  ui_->awards.Create(Ph("ph_award_list"), {.center = true});
  ui_->show.Create(Ph("ph_display"), {.own_when_zero = true});
  // All three stay hidden until OnFlush knows which of them fit the tier.
  for (const char* node : {"layout_first_charge_btn", "layout_get_first_gift_btn", "btn_1"}) SetShown(node, false);
  OnClick("layout_first_charge_btn", [] { ViewDef("ZsVip#Recharge").Open(); });
  OnClick("layout_get_first_gift_btn", [this] { OnTake(); });
  OnClick("btn_1", [this] {
    const int pages = static_cast<int>(Model().GetFirstChargeRewardData(tier_).size());
    // Goes round the pages: with two of them 0 leads to 1 and 1 back to 0. The test for no pages
    // avoids a modulo by zero.
    ShowPage(pages > 0 ? (page_ + 1) % pages : 0);
  });
  AddEvent(Model(), ChargeRewardData::FirstDataChangeEvent, [this] {
    if (!IsOpen() || !IsLoaded()) return;
    // An answer of 0, nothing claimable and nothing taken, opens tier 1. With no answer every tier
    // is taken, and the Flush below closes the window through OnFlush.
    if (const auto jump = Model().GetFirstChargeAutoJumpIndex()) Select(*jump == 0 ? 1 : *jump);
    Flush();
  });
}

void ChargeFirstView::OpenCallBack() { PlayOpenClose(); }
void ChargeFirstView::CloseCallBack() { PlayOpenClose(); }

void ChargeFirstView::ShowIndexCallBack(int) {
  // Jumps only to a real tier; on 0 or none the tier selected before stays.
  if (const auto jump = Model().GetFirstChargeAutoJumpIndex(); jump && *jump > 0) Select(*jump);
  Flush();
}

void ChargeFirstView::Select(int tier) {
  tier_ = tier;
  // The page belongs to the previous tier and may not exist in the new one.
  page_ = 0;
  ui_->tabs.ChangeToIndex(tier - 1);
  Flush();
}

void ChargeFirstView::OnFlush(const FlushParams&) {
  ChargeRewardData& data = Model();
  // The window closes itself once the last tier is taken, since no tier is left to show.
  if (data.GetFirstChargeIsAllGet()) return CloseHelper();
  const auto table = FindConfig(ActivityGiftConfig);
  if (!table || table->RechargeGift.empty()) return;
  const auto& grades = table->RechargeGift.front().rewardGrade;
  if (tier_ < 1 || tier_ > std::ssize(grades)) return;
  const auto& grade = grades[static_cast<size_t>(tier_ - 1)];

  // A grade without a price is treated as costing 1. Only tier 1 can turn that into the any-amount
  // picture; another tier would show the number.
  const int64_t need = grade.payMinYb.value_or(1);
  const bool any_amount = tier_ == 1 && need <= 1;
  // Whole yuan, but at least 1: at a rate of 10, a need of 5 gold rounds down to 0 and is shown as
  // 1. An empty value is passed when the picture takes the number's place.
  ui_->price.SetNumber(
      any_amount
          ? std::nullopt
          : std::optional<int64_t>(std::max<int64_t>(
                1, static_cast<int64_t>(std::floor(static_cast<double>(need) / ChongzhiData::GetRechargeRate())))));
  SetShown("img_yuan", !any_amount);
  SetShown("img_charge_num", any_amount);
  // "充值" and "元" keep one gap from the amount, however many digits it has.
  constexpr float kAmountGap = 10;
  const NodePtr word = FindNode("lbl_charge_word");
  if (!any_amount) {
    PlaceBesideDigits(ui_->price, word, FindNode("img_yuan"), kAmountGap);
  } else if (const NodePtr amount = FindNode("img_charge_num"); word && amount) {
    // Shifts the word so that its right edge ends 10 left of the picture. With the picture's left
    // edge at 200 and the word's right edge at 185 it moves by 200 - 10 - 185 = 5; on the next
    // flush the shift comes out as 0, so repeated flushes do not drift.
    word->setPositionX(word->getPositionX() + amount->getBoundingBox().x - kAmountGap - word->getBoundingBox().Right());
  }
  for (int tier = 1; tier <= ui_->tabs.GetCount(); ++tier) {
    // A taken tier loses its tab, but the tabs after it keep their positions, so position plus 1
    // is still the tier.
    ui_->tabs.SetToggleVisible(tier - 1, data.GetTierState(tier) != FirstChargeState::Taken);
  }
  Show(ui_->show, grade, 2);

  // Tier 1 keeps its take button once a day has been taken or today's is done, although its state
  // is then None. Pressing it leads to the come-tomorrow text in OnTake instead of the recharge
  // window.
  const bool claimable = data.GetTierState(tier_) == FirstChargeState::Claimable ||
                         (tier_ == 1 && (data.LinquDay() > 0 || data.LinquState() == 1));
  SetShown("layout_get_first_gift_btn", claimable);
  SetShown("layout_first_charge_btn", !claimable);

  const auto pages = data.GetFirstChargeRewardData(tier_);
  const bool by_day = tier_ == 1;
  SetShown("ph_day_list", by_day);
  SetShown("rich_1", by_day);
  ui_->days.GetList().GetView()->setVisible(by_day);
  ui_->awards.GetList().GetView()->setVisible(!by_day);
  // The paging button makes sense only with a second page, which tier 1 alone can have.
  SetShown("btn_1", pages.size() > 1);
  if (by_day) {
    // Each flush goes back to the first untaken day, whatever page was open.
    ShowPage(0);
  } else {
    ui_->awards.SetDataList(pages.empty() ? std::vector<ItemDataWrapper>{} : pages.front());
  }
}

void ChargeFirstView::ShowPage(int page) {
  page_ = page;
  // Reads tier 1 whatever tier is selected, as that is the only tier with day pages. A page past
  // the end clears the list.
  const auto pages = Model().GetFirstChargeRewardData(1);
  ui_->days.SetDataList(page < std::ssize(pages) ? pages[static_cast<size_t>(page)] : std::vector<ItemDataWrapper>{});
  // Pages begin after the days already taken: with 1 day taken, page 1 is captioned as day 1 + 1 +
  // 1 = 3.
  SetRichText("rich_1", Format(Language::ChargeReward::DayCaption, DayName(Model().LinquDay() + page + 1)), 22,
              COLOR3B::GOLD);
  XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
}

void ChargeFirstView::OnTake() {
  if (Model().GetTierState(tier_) == FirstChargeState::Claimable) {
    // Tier 1 has a request of its own without a number; tiers from 2 on send theirs.
    return tier_ == 1 ? ChargeRewardCtrl::SendFirstChargeManyDays()
                      : ChargeRewardCtrl::SendGetFirstChargeAwardReq(tier_);
  }
  // Reached for tier 1 when today's day is already taken. For a higher tier that cannot be claimed
  // nothing happens.
  if (tier_ == 1) SysMsgCtrl::FloatingTopRightText(Language::ChargeReward::ComeTomorrow);
}

// --- FirstPayLuxuryGiftView

namespace {

constexpr int kShowcaseEffect = 410;
constexpr float kShowcaseEffectScale = 1.1f;

// One entry of the day list; its data is the day, from 1, which also picks the background picture
// by number.
class LuxuryDayRender : public Render<int> {
  void OnFlush(const int& day) override {
    SetImage("img_bg", ResPath::GetFirstChargePath(Format("img_n_%d", day)));
    SetShown("img_zengs", day > 1);
    const ChargeRewardData& data = Model();
    // One flag serves both rows, so it stays on until neither of them has this day left to take.
    SetShown("img_tab_flag", data.GetIndexSign(1, day).CanTake() || data.GetIndexSign(2, day).CanTake());
  }
  // A row selected before it is built is built for it.
  NodePtr CreateSelectEffect() override {
    CreateChild();
    const auto bg = Get("img_bg");
    const auto mark =
        XUI::CreateImageView(bg->getPosition(), ResPath::GetFirstChargePath(Format("img_s_%d", *GetData())));
    bg->getParent()->addChild(mark, 10);
    return mark;
  }
};

}  // namespace

struct FirstPayLuxuryGiftView::Ui {
  ListView<LuxuryDayRender> days;
  AwardList rewards;
  ActBaseCell showcase_cell;
  Showcase show;
};

FirstPayLuxuryGiftView::FirstPayLuxuryGiftView() : BaseView(ViewDef("FirstPayLuxuryGift")) {
  config_tab_ = {{"first_pay_luxury_gift_ui_cfg", 1}};
  texture_path_list_ = {ResPath::GetFirstChargePath.Atlas(), ResPath::GetCharge.Atlas()};
  SetModal(true);
  SetIsAnyClickClose(true);
}

FirstPayLuxuryGiftView::~FirstPayLuxuryGiftView() = default;

void FirstPayLuxuryGiftView::LoadCallBack() {
  ui_->days.Create(Ph("ph_day_list"), {.row = Ph("ph_day_item").record, .interval = 1});
  ui_->days.SetSelectCallBack([this](LuxuryDayRender& item) {
    // An entry without data leaves the selected day as it was.
    if (!item.GetData()) return;
    gift_index_ = *item.GetData();
    Flush();
  });
  ui_->rewards.Create(Ph("ph_reward_list"), {.center = true});
  ui_->showcase_cell.PlaceAt(Ph("ph_show_cell"));
  ui_->showcase_cell.SetCellBg(ResPath::GetFirstChargePath("img_bg_icon"));
  ui_->show.Create(Ph("ph_display"), {.own_when_zero = true});
  OnClick("btn_charge1", [this] { OnRow(1); });
  OnClick("btn_charge2", [this] { OnRow(2); });
  AddEvent(Model(), ChargeRewardData::FirstDayGift, [this] {
    // The event can arrive while the window is closed or not yet built, when there are no widgets
    // to fill.
    if (IsOpen() && IsLoaded()) Flush();
  });
}

void FirstPayLuxuryGiftView::OpenCallBack() { PlayOpenClose(); }
void FirstPayLuxuryGiftView::CloseCallBack() { PlayOpenClose(); }

void FirstPayLuxuryGiftView::OnFlush(const FlushParams&) {
  const auto table = FindConfig(FirstPayLuxuryGiftCfg);
  if (!table || table->awardcfg.empty()) return;
  const auto& rows = table->awardcfg;
  std::vector<int> days;
  // The first row decides how many days are listed, as it does in LuxuryGiftAllGet.
  for (int day = 1; day <= std::ssize(rows.front().awards); ++day) days.push_back(day);
  ui_->days.SetDataList(days);
  // The list has just been filled again, so the selected day is set anew; the list counts from 0
  // and days from 1.
  ui_->days.ChangeToIndex(gift_index_ - 1);
  // A missing row, or a day past the row's awards, gives an empty span, so the code below clears
  // its widgets instead of reading out of bounds.
  const auto day_awards = [&](size_t row) -> std::span<const Award> {
    return row < rows.size() && gift_index_ >= 1 && gift_index_ <= std::ssize(rows[row].awards)
               ? std::span<const Award>(rows[row].awards[static_cast<size_t>(gift_index_ - 1)])
               : std::span<const Award>();
  };
  ui_->rewards.SetAwards(day_awards(0));
  // The second row shows only the first award of the day, in the showcase cell; the first row's
  // awards fill the list.
  const auto second = day_awards(1);
  ui_->showcase_cell.SetData(second.empty() ? std::nullopt : std::optional(ItemData::FormatItemData(second.front())));
  // Setting the item clears the cell's effect, so the showcase's own goes on after it.
  ui_->showcase_cell.SetItemEffect(second.empty() ? 0 : kShowcaseEffect, kShowcaseEffectScale);
  // Days without an entry of their own leave the showcase as it was.
  if (gift_index_ >= 1 && gift_index_ <= std::ssize(table->Specialeffectcall)) {
    Show(ui_->show, table->Specialeffectcall[static_cast<size_t>(gift_index_ - 1)], 1);
  }
  // The layout has two buttons, so rows past the second are not drawn here.
  for (int row = 1; row <= 2 && row <= std::ssize(rows); ++row) {
    const LuxuryDaySign sign = Model().GetIndexSign(row, gift_index_);
    const auto button = Get<XButton>(Format("btn_charge%d", row));
    button->setEnabled(!sign.taken);
    // The caption invites to take only what can be taken now. A taken day falls back to the price,
    // but its button is disabled above.
    button->setTitleText(sign.CanTake()
                             ? std::string(Language::ChargeReward::TakeReward)
                             : Format(Language::Common::RechargeYuan, rows[static_cast<size_t>(row - 1)].rmb));
    SetShown(row == 1 ? "img_btn_flag" : "img_btn_flag1", sign.CanTake());
  }
  // The first row's line names its price as its button does, the second row's its own under the showcase.
  SetText("lbl_gift_money", Format(Language::Common::RechargeYuan, rows[0].rmb) + Language::ChargeReward::DayByDay);
  if (rows.size() >= 2) {
    SetText("lbl_charge_money", Format(Language::Common::RechargeYuan, rows[1].rmb) + Language::Common::LingQu);
  }
}

// A day that can be taken is claimed in the first row that allows it.
void FirstPayLuxuryGiftView::OnRow(int row) {
  if (Model().GetIndexSign(row, gift_index_).CanTake()) {
    // The request may name another row than the one pressed: if day 2 can be taken in both rows,
    // pressing row 2 sends row 1, and once that is taken the next press sends row 2.
    return ChargeRewardCtrl::SendGetFirstDayAwardReq(Model().GetRewIndex(gift_index_), gift_index_);
  }
  // A press on a day that cannot be taken leads to the recharge window, and this window gives way
  // to it.
  ViewDef("ZsVip#Recharge").Open();
  CloseHelper();
}

// --- DailyWelfareView

namespace {

// Pairs a grade with its number, because both the taken flag and the claim request go by that
// number and the config grade is passed on without it.
struct WelfareGrade {
  int index = 0;  // from 1
  EveryDayWelfareTable::Grade grade;
};

class DailyWelfareRender : public Render<WelfareGrade> {
  void CreateChildCallBack() override {
    main_.PlaceAt(Ph("ph_main_cell"));
    main_.SetCellSpecialBg(ResPath::GetDailyWelfare("daily_welfare_2"));
    others_.Create(Ph("ph_cell_list"), {.interval = 5, .center = true});
    OnClick("btn_1", [this] { Press(); });
  }

  void OnFlush(const WelfareGrade& row) override {
    const auto& grade = row.grade;
    const std::optional<bool> taken = Model().GetDailyWelfare(row.index);
    // An empty optional is not equal to false, so before the first state `untaken` is false: the
    // button is then disabled and captioned as already taken, and no claim can be pressed.
    const bool untaken = taken == false;
    const int64_t charged = OtherData::Instance().GetChargeGoldSum();
    // A grade without a paycount needs no charge and counts as paid.
    const bool paid = !grade.paycount || *grade.paycount <= charged;
    if (!grade.awards.empty()) main_.SetAward(grade.awards.front());
    // The first award stands in the main cell and the rest in the list. The size is tested first
    // because subspan(1) of an empty span is undefined.
    others_.SetAwards(grade.awards.size() > 1 ? std::span<const Award>(grade.awards).subspan(1)
                                              : std::span<const Award>());
    const auto button = Get<XButton>("btn_1");
    button->setEnabled(untaken);
    // Three captions: taken or state unknown, claimable, and recharge needed. With a paycount of
    // 300 and 100 charged, the button is enabled, says recharge and has no red dot.
    button->setTitleText(!untaken ? Language::Common::YiLingQu
                         : paid   ? Language::Common::LingQu
                                  : Language::Common::Recharge);
    SetRedDot("btn_1", paid && untaken);

    const double rate = ChongzhiData::GetRechargeRate();
    const auto yuan =
        grade.paycount ? static_cast<int64_t>(std::floor(static_cast<double>(*grade.paycount) / rate)) : 0;
    std::string title;
    // A priced grade writes its yuan with digit pictures; a grade with no paycount or one of 0
    // uses a single fixed picture in their place.
    if (grade.paycount && *grade.paycount > 0) {
      const CommonDataManager::DigitImages digits{.prefix = "daily_welfare_num_", .folder = "daily_welfare"};
      title += CommonDataManager::GetImageMarks(CommonDataManager::GetPathList(std::to_string(yuan), digits), digits);
      title += Format("{image;%s}", ResPath::GetDailyWelfare("daily_welfare_5"));
    } else {
      title += Format("{image;%s}", ResPath::GetDailyWelfare("daily_welfare_7"));
    }
    title += Format("{image;%s}", ResPath::GetDailyWelfare("daily_welfare_6"));
    SetRichText("rich_1", title);
    XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
    // The goal is in whole yuan, while the charged part stays a fraction: at a rate of 10, 125
    // gold of 300 passes 12.5 and 30. Once paid, or when the goal rounds to 0 yuan, the line is
    // cleared.
    SetRichText("rich_2", !paid && yuan > 0 ? Format(Language::ChargeReward::WelfareProgress, COLORSTR::GREEN, yuan,
                                                     COLORSTR::RED, static_cast<double>(charged) / rate, yuan)
                                            : "");
    XUI::RichTextSetCenter(Get<XRichText>("rich_2"));
  }

  void Press() const {
    // The button exists before the entry has data, so an early press is dropped.
    if (!GetData()) return;
    const auto& grade = GetData()->grade;
    const auto level = RoleData::Instance().GetAttr(OBJ_ATTR::CREATURE_LEVEL);
    const bool paid = !grade.paycount || *grade.paycount <= OtherData::Instance().GetChargeGoldSum();
    // Level and charged sum are read again at the press, as they may have changed since the entry
    // was drawn. If either falls short, the recharge window opens instead of a claim.
    if (grade.level.value_or(0) <= level && paid) return ChargeRewardCtrl::SendDailyWelfareReq(GetData()->index);
    ViewDef("ZsVip#Recharge").Open();
  }

  // Selecting a grade leaves no mark; only its button acts.
  NodePtr CreateSelectEffect() override { return nullptr; }

  ActBaseCell main_;
  AwardList others_;
};

}  // namespace

struct DailyWelfareView::Ui {
  GridScroll<DailyWelfareRender> grades;
};

DailyWelfareView::DailyWelfareView() : BaseView(ViewDef("DailyWelfare")) {
  config_tab_ = {{"daily_welfare_ui_cfg", 1}};
  texture_path_list_ = {ResPath::GetDailyWelfare.Atlas()};
  SetModal(true);
  SetIsAnyClickClose(true);
}

DailyWelfareView::~DailyWelfareView() = default;

void DailyWelfareView::LoadCallBack() {
  const Placeholder& item = Ph("ph_grade_item");
  // The distance between entries is the item's width plus 20, so neighbours stand 20 apart.
  ui_->grades.Create(Ph("ph_grade_list"),
                     {.row = item.record, .line_dis = item.w + 20, .direction = ScrollDir::Horizontal});
  AddEvent(Model(), ChargeRewardData::DAILY_WELFARE, [this] {
    if (!IsOpen() || !IsLoaded()) return;
    // The open condition may depend on the state that has just changed, so it is checked again
    // first; the Flush after it then closes the window if it may no longer be open.
    if (!GetViewDef()->v_open_cond.empty()) GameCondMgr::Instance().Check(GetViewDef()->v_open_cond);
    Flush();
  });
}

void DailyWelfareView::OpenCallBack() { PlayOpenClose(); }
void DailyWelfareView::CloseCallBack() { PlayOpenClose(); }

void DailyWelfareView::OnFlush(const FlushParams&) {
  // Tested on every flush, so the window closes as soon as its definition says that it cannot be
  // open.
  if (!GetViewDef()->CanOpen()) return CloseHelper();
  std::vector<WelfareGrade> rows;
  if (const auto table = FindConfig(EveryDayWelfareCfg)) {
    // k starts at 1 to match the number that GetDailyWelfare and the claim request expect.
    for (int k = 1; k <= std::ssize(table->grades); ++k) rows.push_back({k, table->grades[static_cast<size_t>(k - 1)]});
  }
  ui_->grades.SetDataList(std::move(rows));
}

}  // namespace tavo

namespace tavo {

// --- ThousandCardView

namespace {

struct OnlineCard {
  int index = 0;  // from 1
  OnlineAwardRow row;
  bool unlocked = false;
  // 0 on an unlocked row, seconds left on the one row counting down, none on the rows behind it.
  std::optional<int64_t> countdown;
};

class ThousandCardItem : public Render<OnlineCard> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    cell_.SetCellSpecialBg(ResPath::GetCommon("cell_124"));
  }

  void OnFlush(const OnlineCard& card) override {
    if (!card.row.awards.empty()) cell_.SetAward(card.row.awards.front());
    // A sign of 1 means taken; every other value counts as still to take.
    const bool taken = card.row.sign == 1;
    SetShown("img_sign", taken);
    // On the card's own frame, which stands inside a wider row.
    XUI::UpdateReimd(cell_.GetView(), !taken && card.unlocked);
    // ThousandCardCountdown gives at most one row a value above 0, so at most one card shows a
    // time.
    const bool counting = card.countdown && *card.countdown > 0;
    SetShown("lbl_countdown", counting);
    if (counting)
      SetText("lbl_countdown", TimeUtil::FormatSecond(static_cast<double>(*card.countdown)), COLOR3B::GREEN);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  ActBaseCell cell_;
};

}  // namespace

struct ThousandCardView::Ui {
  ListView<ThousandCardItem> cards;
  // The last countdown step's: the cards show the time that the label shows.
  OnlineCountdown countdown;
};

ThousandCardView::ThousandCardView() : BaseView(ViewDef("ThousandCard")) {
  config_tab_ = {{"charge_ui_cfg", 3}};
  texture_path_list_ = {ResPath::GetCharge.Atlas(), ResPath::GetOutOfPrint.Atlas()};
  SetModal(true);
  SetIsAnyClickClose(true);
}

ThousandCardView::~ThousandCardView() = default;

void ThousandCardView::LoadCallBack() {
  ui_->cards.Create(Ph("ph_card_list"),
                    {.row = Ph("ph_card_item").record, .direction = ScrollDir::Horizontal, .interval = 5});
  OnClick("btn_linqu", [] {
    // Everything is read at the press, so a row that has unlocked since the last drawing is
    // claimed as well.
    const auto rows = WelfareData::GetOnlineAwards();
    const auto online = WelfareData::GetOnlineOnlineTime();
    const int64_t total = WelfareData::GetOnlineRewardInfo();
    for (int k = 1; k <= std::ssize(rows); ++k) {
      // A row without an online time of its own counts as locked.
      const bool unlocked = k <= std::ssize(online) && online[static_cast<size_t>(k - 1)] <= total;
      // Each ready row gets its own request. With times {60, 300, 600}, a total of 300 and row 1
      // taken, only row 2 is sent.
      if (rows[static_cast<size_t>(k - 1)].sign != 1 && unlocked) ChargeRewardCtrl::SendReceiveAwards(k);
    }
  });
  AddEvent(WelfareData::Instance(), WelfareData::ONLINE_REWARD_RESULT, [this] {
    if (IsOpen()) Flush();
  });
}

void ThousandCardView::OpenCallBack() { PlayOpenClose(); }
void ThousandCardView::CloseCallBack() { PlayOpenClose(); }

void ThousandCardView::ShowIndexCallBack(int) {
  // The timer is set before the first step because that step may drop it again when nothing is
  // left to count; set afterwards, it would go on running for nothing.
  timer_ = GlobalTimerQuest().AddRunQuest([this] { CountdownStep(); }, 1);
  // Run at once so that the label and the cards have their countdown now, not a second later.
  CountdownStep();
  Flush();
}

// The timer's callback holds `this`, so it must not outlive the window.
void ThousandCardView::ReleaseCallBack() { timer_ = {}; }

void ThousandCardView::OnFlush(const FlushParams&) {
  if (!WelfareData::GetCanReceiveOnline()) return CloseHelper();
  const auto rows = WelfareData::GetOnlineAwards();
  const auto online = WelfareData::GetOnlineOnlineTime();
  const int64_t total = WelfareData::GetOnlineRewardInfo();
  // Taken from the last step and not computed anew, while `unlocked` below uses the current total.
  // Before the first step per_row is empty, so no card shows a time.
  const OnlineCountdown& countdown = ui_->countdown;
  std::vector<OnlineCard> cards;
  bool any_untaken = false;
  bool any_ready = false;
  for (int k = 1; k <= std::ssize(rows); ++k) {
    const auto row = static_cast<size_t>(k - 1);
    const bool unlocked = row < online.size() && online[row] <= total;
    const bool untaken = rows[row].sign != 1;
    any_untaken |= untaken;
    any_ready |= untaken && unlocked;
    cards.push_back({.index = k,
                     .row = rows[row],
                     .unlocked = unlocked,
                     .countdown = row < countdown.per_row.size() ? countdown.per_row[row] : std::nullopt});
  }
  ui_->cards.SetDataList(std::move(cards));
  // A few cards stand in the middle of the window, not bunched at its left.
  ui_->cards.SetCenter();
  // The button stays as long as a row is untaken, even a locked one; only the red dot says that
  // something can be claimed now.
  SetShown("btn_linqu", any_untaken);
  SetRedDot("btn_linqu", any_ready);
}

// Counts down to the first row strictly above the online time, so a row reached exactly does not stop it while
// later rows are locked. At 0 the window refreshes, so that the row's red dot shows without waiting for the server.
void ThousandCardView::CountdownStep() {
  if (!IsOpen() || !IsLoaded()) {
    // Assigning an empty timer ends the stepping once the window is closed; ShowIndexCallBack
    // starts it again.
    timer_ = {};
    return;
  }
  // Stored before the Flush at the end, as OnFlush hands these values to the cards.
  ui_->countdown = ThousandCardCountdown(WelfareData::GetOnlineOnlineTime(), WelfareData::GetOnlineRewardInfo());
  const OnlineCountdown& countdown = ui_->countdown;
  WelfareData::FlushOnlineTime();
  // `next` is 0 when every row is unlocked or when there is none; the label is then hidden and the
  // timer dropped.
  const bool counting = countdown.next > 0;
  SetShown("lbl_time", counting);
  if (counting) {
    SetText("lbl_time",
            Format(Language::ChargeReward::OnlineToTake, TimeUtil::FormatSecond(static_cast<double>(countdown.next))));
  } else {
    timer_ = {};
  }
  Flush();
}

}  // namespace tavo
