/*
 * Shows the worship page: the lord, the two shares, the record and the player's own numbers.
 * Opening it requests the lord and the shares; whatever is already stored is drawn at once, and
 * the answers redraw their part through events or a flush. The buttons just send requests and
 * change nothing on the page themselves. Each Flush method reads the stored data afresh, so they
 * can run in any order and as often as needed once the page is loaded.
 */
#include "game/worship/worship_view.h"

#include "base/format.h"
#include "base/lookup.h"
#include "base/text.h"
#include "engine/widgets/x_button.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/item/item_data.h"
#include "game/item/item_link.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_ctrl.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_data.h"
#include "game/widgets/record_list.h"
#include "game/widgets/siege_outfit.h"
#include "game/worship/worship_ctrl.h"
#include "game/worship/worship_strings.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/alert.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/progress_bar.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

constexpr char kNameColor[] = "11a7f5";
constexpr int kBarTailEffect = 991;
constexpr int kRecordFontSize = 16;
constexpr float kRecordMinHeight = 24;
constexpr float kRecordInterval = 4;

// A share as the server gives it: a number, or a numeric text; none for anything else.
std::optional<double> ShareOf(const std::string& text) {
  // A string of its own, because strtod needs terminated text.
  const std::string trimmed(Trim(text));
  char* end = nullptr;
  const double value = std::strtod(trimmed.c_str(), &end);
  // The number has to fill the whole text: "45.5" gives 45.5, while "45%" and an empty text give
  // none.
  if (trimmed.empty() || end != trimmed.c_str() + trimmed.size()) return std::nullopt;
  return value;
}

// The item link of the first award of a reward row, counted from 1.
std::optional<std::string> FirstItemLink(const std::vector<ActivityRowCfg::WorshipAward>& rows, int num) {
  // Row numbers start at 1, so num 1 reads the entry at index 0.
  const ActivityRowCfg::WorshipAward* row = FindAt(rows, num - 1);
  if (!row || row->awards.empty()) return std::nullopt;
  const auto item = ItemData::InitItemDataByCfg(row->awards.front());
  if (!item) return std::nullopt;
  return RichTextUtil::CreateItemStr(*item);
}

// A row of the record: who did what, and what it brought. Without a reward item the row is empty.
std::string RecordMarkup(const RecordRow& row) {
  const WorshipRecord record = WorshipData::RecordOf(row);
  const char* action = record.type == 1   ? Language::Worship::Worship
                       : record.type == 2 ? Language::Worship::Despise
                                          : "";
  const std::string name = RichTextUtil::Plain(record.name);
  // The same num picks the row in both award tables; the extra table is read just when index is 2.
  // If the extra item cannot be found, the shorter text without it is used.
  const auto item_a = FirstItemLink(WorshipData::GetWorshipDespiseAwardCfg(), record.num);
  const auto item_b =
      record.index == 2 ? FirstItemLink(WorshipData::GetWorshipExtraAwardCfg(), record.num) : std::nullopt;
  if (item_a && item_b) return Format(Language::Worship::WorshipRecord1, kNameColor, name, action, *item_a, *item_b);
  if (item_a) return Format(Language::Worship::WorshipRecord2, kNameColor, name, action, *item_a);
  return {};
}

// Trailing zeros fall away: 45.50 reads 45.5% and 45 reads 45%. A share that could not be read
// shows as 0.0%.
std::string ShareText(const std::optional<double>& share) {
  return share ? Format("%.14g%%", *share) : std::string("0.0%");
}

}  // namespace

struct WorshipView::Ui {
  SiegeOutfit outfit;
  ProgressBar bar;
  RecordList records;
};

WorshipView::WorshipView() : SubView(ViewDef("WangChengZhengBa#Worship")) {
  config_tab_ = {{"wangchengzhengba_ui_cfg", 7}};
  texture_path_list_ = {"res/xui/worship.png"};
  SetModal(true);
}

// Both answers come later: the lord's through GloryDataChangeEvent, the shares through
// WORSHIP_DATA_CHANGE.
void WorshipView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  WangChengZhengBaCtrl::SendGetVdlRoleVoMsg();
  if (WorshipCtrl* ctrl = WorshipCtrl::Find()) ctrl->WorshipDataReq();
}

void WorshipView::LoadCallBack() {
  OnClick("btn_despise", [] {
    WorshipCtrl::WorshipOrDespiseReq(WORSHIP_SUPPORT_TYPE::DESPISE);
    // Asked after the vote, so that the shares are fetched anew once it has been sent.
    if (WorshipCtrl* ctrl = WorshipCtrl::Find()) ctrl->WorshipDataReq();
  });
  OnClick("btn_worship", [] {
    WorshipCtrl::WorshipOrDespiseReq(WORSHIP_SUPPORT_TYPE::WORSHIP);
    if (WorshipCtrl* ctrl = WorshipCtrl::Find()) ctrl->WorshipDataReq();
  });
  OnClick("btn_refresh", [] { WorshipCtrl::WorshipRefreRateReq(WORSHIP_MONEY_TYPE::BIND_GOLD); });
  // Spending ingots goes through a question first; the one-step refresh above is sent at once.
  OnClick("btn_onekey", [] {
    if (WorshipCtrl* ctrl = WorshipCtrl::Find()) ctrl->OpenOneKeyDialog();
  });
  OnClick("btn_receive", [] { WorshipCtrl::WorshipReceiveRewardsReq(); });
  OnClick("btn_tips",
          [] { DescTip::Instance().SetContent(Language::Worship::WorshipDetail, Language::Worship::WorshipTitle); });
  ui_->outfit.Create(Ph("ph_display_role"), Ph("ph_role_title"));
  ui_->bar.SetView(Get<XLoadingBar>("prog9_1"));
  ui_->bar.SetTailEffect(kBarTailEffect, {.hide_when_idle = true});
  ui_->records.Create(Ph("ph_my_records_list"),
                      {.font_size = kRecordFontSize, .min_height = kRecordMinHeight, .interval = kRecordInterval});
  // Turns each parsed row into markup when FlushRecords hands over the text.
  ui_->records.SetFormatter(RecordMarkup);
  Bind(WORSHIP_RECORD_EVENT::WORSHIP_RECORD_DATA_CHANGE, [this] { FlushRecords(); });
  // The message carries the shares and also the multiple, so both parts are redrawn.
  Bind(WORSHIP_DATA_EVENT::WORSHIP_DATA_CHANGE, [this] {
    FlushShares();
    FlushOwn();
  });
  // The leader's look comes after the page shows.
  AddEvent(WangChengZhengBaData::Instance(), WangChengZhengBaData::GloryDataChangeEvent, [this] {
    if (IsOpen()) FlushLeader();
  });
  Bind(OtherEventType::COMMON_VIEW_CHANGE, [this](CommonViewChange) {
    // The frame can change before this page has built its widgets.
    if (IsLoaded()) ui_->outfit.FollowFrame(ViewDef("WangChengZhengBa").view_obj);
  });
}

// Draws everything from the stored data, since answers may have arrived before this showing and
// their events are not repeated.
void WorshipView::ShowIndexCallBack(int) {
  ui_->outfit.ShowReward();
  FlushLeader();
  FlushRecords();
  FlushShares();
  FlushOwn();
}

// The controller keeps what the answers say in the data; the page shows it.
void WorshipView::OnFlush(const FlushParams&) { FlushOwn(); }

void WorshipView::FlushOwn() {
  const WorshipData& data = WorshipData::Instance();
  // Negative times are shown as none left: -1 gives 0/10, 7 gives 7/10.
  SetText("lbl_left_times", Format(Language::Worship::LeftTimes, std::max(data.GetLeftTimes(), 0), COUNT));
  const int multiple = data.GetMultiple();
  SetText("lbl_multiple", Format(Language::Worship::Multiple, multiple));
  SetText("lbl_day_gold", Format(Language::Worship::DayGold, data.GetDayGold()));
  const Value cost = WorshipData::GetConsumeCfg();
  // The price is a loosely typed config value; anything but a number leaves the label blank.
  SetText("lbl_refresh_cost", cost.IsNumber() ? Format(Language::Worship::RefreshCost, cost.AsInt64()) : "");
  // At the last multiple there is nothing left to raise.
  const bool at_top = multiple >= MULT.back();
  // The limit is the last entry of MULT: at 10 both ways of raising are disabled, at 6 both still
  // work.
  Get<XButton>("btn_refresh")->setEnabled(!at_top);
  Get<XButton>("btn_onekey")->setEnabled(!at_top);
  // A receipt sets the day's gain to 0, which disables the button on the flush that follows.
  Get<XButton>("btn_receive")->setEnabled(data.GetDayGold() > 0);
}

void WorshipView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  ui_->outfit.DropWeapon();
}

void WorshipView::FlushLeader() {
  const auto [name, guild] = WangChengZhengBaData::GetLeaderNames();
  SetText("lbl_role_name_txt", name);
  SetText("lbl_guild_name_txt", guild);
}

void WorshipView::FlushRecords() { ui_->records.SetText(WorshipData::Instance().GetWorshipRecord()); }

// Only a record that has both shares changes what the page shows.
void WorshipView::FlushShares() {
  const SCWorshipData& data = WorshipData::Instance().GetWorshipData();
  // Before the first message both shares are missing, and the labels and the bar stay as they are.
  if (!data.despise_percentage || !data.worship_percentage) return;
  const std::optional<double> despise = ShareOf(*data.despise_percentage);
  const std::optional<double> worship = ShareOf(*data.worship_percentage);
  SetText("lbl_despise_per", ShareText(despise));
  SetText("lbl_worship_per", ShareText(worship));
  // One bar shows both sides: it is filled by the despise share, and the rest stands for worship.
  // A share that could not be read counts as 0.
  ui_->bar.SetPercent(despise.value_or(0), false);
}

}  // namespace tavo
