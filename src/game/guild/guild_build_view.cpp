// The building page: the guild's level, funds and experience, this level's benefits beside the next level's, and
// donations in coins (a few a day) or in gold (as far as the role's gold goes), a chosen number of times.
#include <algorithm>

#include "base/format.h"
#include "engine/widgets/x_loading_bar.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/game_math.h"
#include "game/common/res_path.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_strings.h"
#include "game/guild/guild_views.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/view/alert.h"
#include "gameui/view/num_keypad.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// Passed to the experience bar's SetTailEffect when the page loads.
constexpr int kTailEffect = 991;
constexpr int kDonateOfferTask = 1;  // the offer task whose button opens this page

const GuildConfigTable& Cfg() { return GuildData::GetGuildCfg(); }
// Whole numbers, so that dividing the money by a price further down rounds down to full donations.
int64_t Attr(OBJ_ATTR key) { return RoleData::Instance().GetAttr(key); }

// The benefits of a level row: its attributes, then the members and the depot, the figures in `value_color`.
std::string Benefits(const GuildLevelCfg& row, std::optional<std::string_view> value_color) {
  using namespace Language::Guild;
  // With a colour the figure goes into the rich text's markup: 1eff00 and 30 give
  // {wordcolor;1eff00;30}. Without one it stays plain and takes the colour that the caller gives
  // the whole text.
  const auto value = [&](const std::string& text) {
    return value_color ? Format("{wordcolor;%s;%s}", *value_color, text) : text;
  };
  std::string text = RoleData::FormatAttrContent(
      row.guildLevelWelfare, {.value_str_color = value_color ? std::string(*value_color) : std::string()});
  // A row can have no attributes to list, and then the text must not open with a blank line.
  if (!text.empty()) text += "\n";
  // Each pair of strings holds the words before the figure and those after it; the latter are
  // coloured with the figure. A row that lacks the field shows 0.
  text += MaxMemberStr[0] + value(Format("%s%s", row.maxMember.value_or(0), MaxMemberStr[1])) + "\n";
  text += MaxDepotBagCountStr[0] + value(Format("%s%s", row.maxDepotBagCount.value_or(0), MaxDepotBagCountStr[1]));
  return text;
}

}  // namespace

struct GuildBuildView::Ui {
  Tabbar tabs;
  NumKeypad keypad;
  ProgressBar exp;
  // Built by the first press of the donate button and kept for the later ones.
  std::unique_ptr<Alert> alert;
};

GuildBuildView::GuildBuildView() : SubView(ViewDef("Guild#GuildView#GuildBuild")) {
  config_tab_ = {{"guild_ui_cfg", 11}};
  texture_path_list_ = {"res/xui/guild.png", "res/xui/wangchengzhengba.png"};
}

// Defined here, where Ui is complete, because destroying what ui_ points to needs the full type.
GuildBuildView::~GuildBuildView() = default;

void GuildBuildView::LoadCallBack() {
  donate_show_index_ = GUILD_DONATE_INDEX::COIN;
  const std::vector<std::string> names(std::begin(Language::Guild::DonateTabGroup),
                                       std::end(Language::Guild::DonateTabGroup));
  // The enum value is the tab's position plus one, so position 0 selects value 1. The names must
  // therefore stand in the enum's order.
  ui_->tabs.CreateWithNameList(Ph("ph_tabbar"), names,
                               [this](int position) { ChangeTab(static_cast<GUILD_DONATE_INDEX>(position + 1)); },
                               {.path = ResPath::GetCommon("toggle_121"), .space_interval = 5});
  ui_->keypad.SetOkCallBack([this](int64_t count) { KeypadResult(count); });
  // Zero is only a start value: UpdateDonation works out the day's limit and raises the count to
  // 1.
  donate_times_ = 0;
  can_donate_times_ = 0;
  UpdateDonation();
  ui_->exp.SetView(Get<XLoadingBar>("prog9_guild"));
  ui_->exp.SetTailEffect(kTailEffect);
  ui_->exp.SetEffectOffsetX(-20);
  ui_->exp.SetPercent(0, false);

  OnClick("btn_donate", [this] { Donate(); });
  OnClick("btn_donate_minus", [this] { ChangeCount(-1); });
  OnClick("btn_donate_plus", [this] { ChangeCount(1); });
  OnClick("img9_donate_num_bg", [this] { ui_->keypad.OpenWith(donate_times_, 9999); });
  AddEvent(GuildData::Instance(), GuildData::GuildInfoChange);
  AddEvent(GuildData::Instance(), GuildData::GuildOffer);
  // This attribute lives in the role's data and not in the guild's record, so its label has a
  // listener that rewrites it alone.
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_GUILD_CON),
           [this] { SetText("lbl_own_value_1", std::to_string(Attr(OBJ_ATTR::ACTOR_GUILD_CON))); });
}

void GuildBuildView::ShowIndexCallBack(int) { Flush(); }

void GuildBuildView::OnFlush(const FlushParams&) {
  const GuildData& data = GuildData::Instance();
  const GuildInfoRecord& info = data.GetGuildInfo();
  SetText("lbl_guild_level", std::to_string(info.cur_guild_level));
  SetText("lbl_guild_bankroll", std::to_string(info.guild_bankroll));
  const int64_t need = data.GetGuildNextLevelNeedExp();
  // With no experience needed the bar stays empty and nothing is divided by 0. 150 of 600 gives
  // 25; 700 of 600 is cut to 100, while the label below still reads 700/600.
  ui_->exp.SetPercent(need > 0 ? std::min<double>(static_cast<double>(info.guild_exp) / need * 100, 100) : 0, false);
  SetText("lbl_guild_exp", Format("%s/%s", info.guild_exp, need));

  if (const std::optional<GuildHalo> halo = data.GetGuildHalo()) {
    // When the second row carries no level, the current row stands in for it, and both texts list
    // the same benefits.
    const GuildLevelCfg& next = halo->second.level ? halo->second : halo->first;
    SetRichText("rich_cur_benefit", Benefits(halo->first, std::nullopt), 17, COLOR3B::OLIVE);
    SetRichText("rich_next_benefit", Benefits(next, "1eff00"), 17, COLOR3B::OLIVE);
    XUI::SetRichTextVerticalSpace(Get<XRichText>("rich_cur_benefit"), 25);
    XUI::SetRichTextVerticalSpace(Get<XRichText>("rich_next_benefit"), 25);
  }
  SetText("lbl_own_name_1", Language::Guild::ContributionStr);
  SetText("lbl_own_name_2", Language::Guild::DonateActStr);
  SetText("lbl_own_value_1", std::to_string(Attr(OBJ_ATTR::ACTOR_GUILD_CON)));
  // The donations of the day count towards the offer task that leads here: its progress is the page's activity.
  std::string activity;
  // Only the matching task with a positive maximum sets the text, so without one the label is
  // blank. Progress is cut at the maximum: 7 of 5 reads 5/5.
  for (const GuildOfferTaskEntry& task : data.SetOfferTaskData()) {
    if (task.task_id != kDonateOfferTask || task.max_num <= 0) continue;
    activity = Format("%s/%s", std::min<int64_t>(task.complete_num, task.max_num), task.max_num);
  }
  SetText("lbl_own_value_2", activity);
  UpdateDonation();
}

// Brings the count into range and redraws what depends on it, so whoever sets a count or a tab
// must call it afterwards. The order matters: first the role's money, then the day's limit, and
// last the floor of 1. The page thus shows 1 even when the money or the limit allows none.
void GuildBuildView::UpdateDonation() {
  const GuildGlobalCfg& global = Cfg().global;
  const GuildDonateGainCfg& gain = Cfg().GXAward;
  const bool coin = donate_show_index_ == GUILD_DONATE_INDEX::COIN;
  // Whatever their names say, these serve as the price of a single donation in each currency.
  const int64_t unit = coin ? global.coinLimit : global.ybLimit;
  const int64_t money = Attr(coin ? OBJ_ATTR::ACTOR_COIN : OBJ_ATTR::ACTOR_GOLD);
  const GuildInfoRecord& info = GuildData::Instance().GetGuildInfo();

  // Cuts the count to what the money buys: at 100 each with 250 held, 4 becomes 2. Testing the
  // unit first keeps a price of 0 from becoming the divisor.
  if (unit > 0 && money < donate_times_ * unit) donate_times_ = money / unit;
  if (coin) {
    // This is in coins, while can_donate_times_ is in donations. With 5 donations of 10000 a day
    // and 20000 already given, 30000 coins or 3 donations remain.
    const int64_t left = global.donateTimes * global.coinLimit - info.today_donate_val;
    // A table without a unit allows no donation, rather than dividing by it.
    can_donate_times_ =
        global.coinLimit > 0 ? std::max<int64_t>(global.donateTimes - info.today_donate_val / global.coinLimit, 0) : 0;
    donate_times_ = std::min(donate_times_, can_donate_times_);
    SetText("lbl_can_donate_num", std::to_string(std::max<int64_t>(left, 0)),
            left > 0 ? COLOR3B::LIGHT_BROWN : COLOR3B::RED);
    SetText("lbl_already_donate_num", std::to_string(info.today_donate_val));
  } else {
    SetText("lbl_can_donate_num", Language::Guild::DonateNoLimit, COLOR3B::GREEN);
    SetText("lbl_already_donate_num", std::to_string(info.today_donate_ybval));
  }
  if (donate_times_ <= 0) donate_times_ = 1;

  SetText("lbl_donate_num", std::to_string(donate_times_));
  SetText("lbl_add_funds", std::to_string(donate_times_ * gain.guildCion));
  SetText("lbl_add_exp", std::to_string(donate_times_ * gain.exp));
  SetText("lbl_add_gx", std::to_string(donate_times_ * gain.gx));
  SetText("lbl_cost", std::to_string(donate_times_ * unit));
  // Our word for gold is the diamond's, so the coin tab names its coins with the coin's word.
  const char* currency = coin ? Language::Common::Coin : Language::Common::Diamond;
  SetRichText("rich_once_need", Format(Language::Guild::DonateOnceNeed, unit, currency), 20, COLOR3B::LIGHT_BROWN);
  // Kept for Donate, whose alert quotes the cost as it was last drawn here.
  alert_content_ = GameMath::GetStringShowMoneynum(donate_times_ * unit) + currency;
}

void GuildBuildView::ChangeCount(int delta) {
  const int64_t n = donate_times_ + delta;
  // A step below 1 is refused before anything changes.
  if (n <= 0) return SysMsgCtrl::FloatingTopRightText(Language::Guild::BuildMin);
  const bool coin = donate_show_index_ == GUILD_DONATE_INDEX::COIN;
  // Only coins have a limit for the day. A step past it leaves the count as it was but still
  // brings up the message below.
  const bool over = coin && can_donate_times_ < n;
  if (!over) donate_times_ = n;
  UpdateDonation();
  const int64_t unit = coin ? Cfg().global.coinLimit : Cfg().global.ybLimit;
  const int64_t money = Attr(coin ? OBJ_ATTR::ACTOR_COIN : OBJ_ATTR::ACTOR_GOLD);
  // Tested after UpdateDonation, which may have cut the count. The message comes as soon as one
  // more donation could not be paid, not only when a step is refused: at 100 each with 250 held,
  // reaching 2 leaves 50 and shows it.
  if (unit > money - donate_times_ * unit || money == 0 || over) {
    SysMsgCtrl::FloatingTopRightText(Language::Guild::BuildMax);
  }
}

void GuildBuildView::KeypadResult(int64_t count) {
  const bool coin = donate_show_index_ == GUILD_DONATE_INDEX::COIN;
  // Only the day's limit is applied here. The money's limit and the floor are left to
  // UpdateDonation, so an entry of 0 becomes 1.
  donate_times_ = coin && can_donate_times_ < count ? can_donate_times_ : count;
  UpdateDonation();
}

void GuildBuildView::ChangeTab(GUILD_DONATE_INDEX tab) {
  // A press on the tab already open keeps the chosen count; a real change starts again at 1.
  if (tab != donate_show_index_) donate_times_ = 1;
  donate_show_index_ = tab;
  UpdateDonation();
}

void GuildBuildView::Donate() {
  if (!ui_->alert) ui_->alert = std::make_unique<Alert>();
  ui_->alert->SetLableString(Format(Language::Guild::DonateAlert, alert_content_));
  ui_->alert->SetOkFunc([this] {
    const bool coin = donate_show_index_ == GUILD_DONATE_INDEX::COIN;
    const int64_t unit = coin ? Cfg().global.coinLimit : Cfg().global.ybLimit;
    // A donation that costs nothing is a table's fault: nothing is sent.
    if (donate_times_ > 0 && unit > 0) {
      // The tab's value is sent as the kind of donation, so GUILD_DONATE_INDEX and
      // GUILD_DONATE_OPT must number the currencies alike.
      GuildCtrl::DonateGuildBankroll(static_cast<GUILD_DONATE_OPT>(donate_show_index_),
                                     static_cast<int>(donate_times_));
    }
    UpdateDonation();
  });
  ui_->alert->Open();
}

}  // namespace tavo
