// The information page and its dialog of three faces: impeaching the leader, donating coins, the level benefits.
#include <cmath>

#include "base/format.h"
#include "base/time_util.h"
#include "config/award.h"
#include "engine/widgets/x_slider.h"
#include "game/bag/bag_consumes.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/game_math.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_strings.h"
#include "game/guild/guild_views.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/shop/shop_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/widgets/list_kit.h"
#include "gameui/widgets/list_view.h"
#include "protocolcommon/wire_consts.h"

namespace tavo {
namespace {

// Draws the guild's record on the page and lets a separate dialog act on it. The page stores the
// chosen face in the dialog with SetViewIndex and only then opens it, because the dialog's Open
// turns away without a valid face. In the dialog, OnFlush shows one layout and fills it from
// GuildData, the global guild table and the role's attributes. The donation face keeps its choice
// as a percentage of the day's full allowance in percent_, bounded by lower_ and upper_; slider,
// plus and minus buttons and data changes all go through SetPercent, and Donate turns the
// percentage back into a number of donations.
constexpr char kIconSize[] = "35,25";
constexpr double kIconScale = 0.35;
// Tolerance for percentages built from steps such as 100 / 3, whose multiples are not exact in
// floating point.
constexpr double kEpsilon = 1e-6;

// The pattern must take six values in this order: icon, size, scale, two zeros, amount.
// ImpeachCost has a colour before its amount and is therefore formatted separately.
std::string IconMark(const std::string& pattern, const std::string& icon, const std::string& amount) {
  return Format(pattern, icon, kIconSize, kIconScale, 0, 0, amount);
}

std::string CoinIcon() { return BagConsumes::GetIconByType(tagAwardType::qatMoney); }

int64_t Attr(OBJ_ATTR key) { return RoleData::Instance().GetAttr(key); }

// What the role holds of a currency.
int64_t Balance(MoneyType type) {
  const std::optional<OBJ_ATTR> attr = MoneyType2AttrName(type);
  // A currency that maps to no role attribute counts as a balance of 0, so a positive cost in it
  // is never met.
  return attr ? Attr(*attr) : 0;
}

const GuildGlobalCfg& Global() { return GuildData::GetGuildCfg().global; }

// One row of the level benefits: the label, the value now and at the next level.
struct HaloRow {
  std::string label;
  std::string value;
  std::string next;
};

class HaloRender : public Render<HaloRow> {
  void OnFlush(const HaloRow& row) override {
    Get("img9_bg")->setColor((GetIndex() + 1) % 2 == 0 ? COLOR3B::GRAY3 : COLOR3B::WHITE);  // rows counted from 1
    const std::string colon = "：";
    // Labels come from the language table and from the attribute formatter; one that already ends
    // in the full-width colon must not get a second.
    const bool ends = row.label.size() >= colon.size() && row.label.ends_with(colon);
    SetText("lbl_attr_name", ends ? row.label : row.label + colon, COLOR3B::GRAY3);
    SetText("lbl_attr_value", row.value, COLOR3B::WHITE);
    SetRichText("rich_attr_next", Format("{color;%s;↑%s}", COLORSTR::GREEN, row.next), 20);
  }
};

// An absent value becomes the top-level text, still set inside the pattern. At the highest level
// the next row is empty, so its whole column reads that way.
template <class T>
std::string OrMax(const std::optional<T>& value, const char* pattern) {
  return Format(pattern, value ? Format("%s", *value) : std::string(Language::Common::MaxLv));
}

std::vector<HaloRow> HaloRows(const GuildHalo& halo) {
  const auto& [now, next] = halo;
  std::vector<HaloRow> rows{
      {Language::Guild::HaloLevel, OrMax(now.level, Language::Guild::LevelValue),
       OrMax(next.level, Language::Guild::LevelValue)},
      {Language::Guild::HaloMembers, OrMax(now.maxMember, Language::Guild::MemberValue),
       OrMax(next.maxMember, Language::Guild::MemberValue)},
      {Language::Guild::HaloDepot, OrMax(now.maxDepotBagCount, Language::Guild::DepotValue),
       OrMax(next.maxDepotBagCount, Language::Guild::DepotValue)},
      {Language::Guild::HaloExp, OrMax(now.needExp, "%s"), OrMax(next.needExp, "%s")},
  };
  const std::vector<AttrRow> attrs = RoleData::FormatRoleAttrStr(now.guildLevelWelfare);
  const std::vector<AttrRow> next_attrs = RoleData::FormatRoleAttrStr(next.guildLevelWelfare);
  // Attributes are paired by position, not by type, so both level rows must list them in the same
  // order. With three attributes now and two at the next level, the third row shows the top-level
  // text.
  for (size_t i = 0; i < attrs.size(); ++i) {
    rows.push_back({attrs[i].type_str, attrs[i].value_str,
                    i < next_attrs.size() ? next_attrs[i].value_str : std::string(Language::Common::MaxLv)});
  }
  return rows;
}

}  // namespace

// --- The page

GuildInfoView::GuildInfoView() : SubView(ViewDef("Guild#GuildView#GuildInfo")) {
  config_tab_ = {{"guild_ui_cfg", 7}, {"guild_ui_cfg", 8}};
  texture_path_list_ = {"res/xui/guild.png", "res/xui/wangchengzhengba.png"};
}

void GuildInfoView::LoadCallBack() {
  const auto open_face = [](int face) {
    // The cast gives null when the definition holds no such dialog; the face is then not set, and
    // Open is still called.
    if (auto* dialog = dynamic_cast<GuildInfoSubCommView*>(ViewDef("GuildInfoSubComm").view_obj)) {
      dialog->SetViewIndex(face);
    }
    ViewDef("GuildInfoSubComm").Open();
  };
  OnClick("btn_impeachment", [open_face] { open_face(GuildInfoSubCommView::kImpeach); });
  OnClick("btn_contribution", [open_face] { open_face(GuildInfoSubCommView::kDonate); });
  OnClick("btn_halo", [open_face] { open_face(GuildInfoSubCommView::kHalo); });
  AddEvent(GuildData::Instance(), GuildData::GuildInfoChange);
  AddEvent(GuildData::Instance(), GuildData::GuildListChange);
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_GUILD_CON), [this] { FlushOwnInfo(); });
}

void GuildInfoView::ShowIndexCallBack(int) { Flush(); }

void GuildInfoView::OnFlush(const FlushParams&) {
  const GuildInfoRecord& info = GuildData::Instance().GetGuildInfo();
  std::string affiche = info.private_affiche;
  // Without a notice, a role that may edit it sees a prompt to write one, and others see the
  // "nothing" text.
  if (affiche.empty()) {
    affiche = GuildData::IsCanEditAffiche() ? Language::Guild::InputGuildAffiche : Language::Guild::Nothing;
  }
  SetRichText("rich_affiche", affiche, 20);
  SetText("lbl_guild_name", info.guild_name);
  SetText("lbl_leader_name", info.leader_name);
  SetText("lbl_bankroll", std::to_string(info.guild_bankroll));
  SetText("lbl_member_num", Format("%s/%s", info.cur_member_num, info.max_member_num));
  std::string level;
  // The level is drawn with one image per digit: 12 becomes num_28_1 and num_28_2, followed by the
  // level sign.
  for (const char digit : std::to_string(info.cur_guild_level)) {
    level += Format("{image;%s;}", ResPath::GetCommon(std::string("num_28_") + digit));
  }
  level += Format("{image;%s;}", ResPath::GetCommon("num_28_guild_lv"));
  SetRichText("rich_level", level);
  FlushOwnInfo();
}

void GuildInfoView::FlushOwnInfo() {
  // The attribute event also leads here, so the labels may be absent; then there is nothing to
  // write.
  if (!FindNode("lbl_position")) return;
  SetText("lbl_position", GuildData::GetGuildPosition(GuildData::Instance().GetGuildInfo().self_position));
  SetText("lbl_contribution", std::to_string(Attr(OBJ_ATTR::ACTOR_GUILD_GONXIAN)));
}

// --- The dialog

struct GuildInfoSubCommView::Ui {
  ListView<HaloRender> halo;
  // Set once the list has been created, which happens the first time the benefits face is flushed.
  bool halo_built = false;
  // True while SetPercent moves the slider itself, so that the listener ignores the events this
  // causes.
  bool in_slider = false;
};

GuildInfoSubCommView::GuildInfoSubCommView() : BaseView(ViewDef("GuildInfoSubComm")) {
  config_tab_ = {{"guild_ui_cfg", 6}};
  texture_path_list_ = {"res/xui/setting.png"};
  SetModal(true);
  SetIsAnyClickClose(true);
}

GuildInfoSubCommView::~GuildInfoSubCommView() = default;

void GuildInfoSubCommView::SetViewIndex(int face) {
  // An unknown face is ignored and the previous one stays.
  if (face == kImpeach || face == kDonate || face == kHalo) view_index_ = face;
}

void GuildInfoSubCommView::LoadCallBack() {
  const auto slider = Get<XSlider>("slider_donate");
  slider->addSliderEventListener([this](XSlider&, double percent) {
    if (ui_->in_slider) return;
    SetPercent(percent);
  });
  percent_ = 1;
  OnClick("btn_impe", [] {
    const GuildGlobalCfg& global = Global();
    // The cost is in its own currency, as the dialog shows it.
    if (Balance(global.ImpeachmentConsumeMoneyType) >= global.ImpeachmentConsumeMoney) GuildCtrl::SendGuildImpeachReq();
  });
  OnClick("btn_impe_cancel", [this] { Close(); });
  OnClick("money_add", [this] {
    const double q = std::floor(percent_);
    // SetPercent rounds up to a full step, which restores what the floor cut off. With 8 donations
    // a step is 12.5: from 12.5, the sum 12 + 12.5 = 24.5 becomes 25.
    if (q >= 0 && q <= 100) SetPercent(std::clamp(q + Step(), 1.0, 100.0));
  });
  OnClick("money_sub", [this] {
    const double q = std::floor(percent_);
    // The same rounding serves the way down: from 37.5, 37 - 12.5 = 24.5 becomes 25. Below one
    // step, SetPercent's lower bound takes over.
    if (q >= 0 && q <= 100) SetPercent(std::clamp(q - Step(), 1.0, 100.0));
  });
  OnClick("btn_cont", [this] { Donate(); });
  AddEvent(GuildData::Instance(), GuildData::GuildInfoChange);
  AddEvent(GuildData::Instance(), GuildData::GUILD_IMPEACH);
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_GUILD_CON), [this] {
    // The other two faces show nothing that depends on this attribute.
    if (view_index_ == kDonate) FlushDonate();
  });
}

void GuildInfoSubCommView::Open(std::optional<int> index) {
  // Without a face there is nothing to show.
  if (view_index_ != kImpeach && view_index_ != kDonate && view_index_ != kHalo) {
    if (GetViewDef()) GetViewDef()->Close();
    return;
  }
  BaseView::Open(index);
}

void GuildInfoSubCommView::ShowIndexCallBack(int) { Flush(); }

void GuildInfoSubCommView::OnFlush(const FlushParams&) {
  SetShown("layout_impe", view_index_ == kImpeach);
  SetShown("layout_cont", view_index_ == kDonate);
  SetShown("layout_halo", view_index_ == kHalo);
  switch (view_index_) {
    case kImpeach: SetText("lbl_title", Language::Guild::ImpeachTitle); return FlushImpeach();
    case kDonate: SetText("lbl_title", Language::Guild::DonateTitle); return FlushDonate();
    case kHalo: SetText("lbl_title", Language::Guild::HaloTitle); return FlushHalo();
    default: return;
  }
}

void GuildInfoSubCommView::FlushImpeach() {
  const std::vector<uint32_t>& record = GuildData::Instance().GetGuildImpeachInfo();
  // The record holds the login time first and the logout time second. The defaults 1 and 0 make an
  // empty record read as a leader who is online.
  const int64_t login = record.size() > 0 ? record[0] : 1;
  const int64_t logout = record.size() > 1 ? record[1] : 0;
  if (logout < login) {
    SetRichText("rich_leader_state", Format("{color;%s;%s}", COLORSTR::GREEN, Language::Guild::LeaderOnline), 22);
  } else {
    // The logout time needs the server offset added before it can be compared with GetServerTime.
    const double away = TimeCtrl::GetServerTime() - static_cast<double>(logout + COMMON_CONSTS::SERVER_TIME_OFFSET);
    SetRichText("rich_leader_state",
                Format(Language::Guild::LeaderOffline, COLORSTR::GREEN, TimeUtil::FormatSecond2Str(away)), 22);
  }
  SetRichText("rich_impe_content", Language::Guild::GuildImpeContent, 20);
  const GuildGlobalCfg& global = Global();
  const bool enough = Balance(global.ImpeachmentConsumeMoneyType) >= global.ImpeachmentConsumeMoney;
  const std::string icon = ShopData::GetMoneyTypeIcon(global.ImpeachmentConsumeMoneyType);
  SetRichText("rich_impe_cost",
              Format(Language::Guild::ImpeachCost, icon, kIconSize, kIconScale, 0, 0,
                     enough ? COLORSTR::GREEN : COLORSTR::RED, global.ImpeachmentConsumeMoney),
              22);
}

// The share of the daily allowance that one donation takes, in percent: 10 donations give 10. A
// result of 0 means that the table allows no donations, and callers test for that.
double GuildInfoSubCommView::Step() const {
  const int times = Global().donateTimes;
  return times > 0 && GuildData::GetGuildContMoney() > 0 ? 100.0 / times : 0;
}

void GuildInfoSubCommView::FlushDonate() {
  const GuildInfoRecord& info = GuildData::Instance().GetGuildInfo();
  const int64_t unit = GuildData::GetGuildContMoney();
  const int64_t total = unit * std::max(Global().donateTimes, 0);
  // Kept at 0 when today's donations exceed what the table allows.
  const int64_t left = std::max<int64_t>(total - info.today_donate_val, 0);
  SetText("lbl_my_con", std::to_string(Attr(OBJ_ATTR::ACTOR_GUILD_CON)));
  SetText("lbl_bankroll", std::to_string(info.guild_bankroll));
  SetRichText(
      "rich_today_donate",
      IconMark(Language::Guild::DonatedToday, CoinIcon(), GameMath::GetStringShowMoneynum(info.today_donate_val)), 20);
  SetRichText("rich_left_donate",
              IconMark(Language::Guild::DonateLeft, CoinIcon(), GameMath::GetStringShowMoneynum(left)), 20);
  // A table without donations shows nothing to give, and the slider stays at 0.
  upper_ = total > 0 ? static_cast<double>(left) / static_cast<double>(total) * 100 : 0;
  // Capped by upper_, because std::clamp requires its lower bound not to exceed the upper. With a
  // unit of 1000, 10 donations and 4000 given today, the bounds are 10 and 60; once all 10000 are
  // given, both are 0.
  lower_ = total > 0 ? std::min(static_cast<double>(unit) / static_cast<double>(total) * 100, upper_) : 0;
  // Applies the new bounds to the earlier choice and redraws slider and cost.
  SetPercent(percent_);
}

// Clamps to the bounds, then rounds up to a whole number of donations: with a step of 10, 34
// leaves a remainder of 4 and becomes 40, but never more than upper_.
void GuildInfoSubCommView::SetPercent(double percent) {
  const double step = Step();
  percent = std::clamp(percent, lower_, upper_);
  if (step > 0) {
    const double r = std::fmod(percent, step);
    // A remainder close to 0 or close to a full step means the value is already a multiple;
    // without the second test, rounding errors could shift it.
    if (r > kEpsilon && step - r > kEpsilon) percent = std::min(percent + (step - r), upper_);
  }
  percent_ = percent;
  if (IsLoaded()) {
    ui_->in_slider = true;
    const auto slider = Get<XSlider>("slider_donate");
    // The slider always spans the whole allowance; a drag past the bounds is pushed back by the
    // clamp above.
    slider->setMinPercent(0);
    slider->setMaxPercent(100);
    slider->setPercent(percent_);
    ui_->in_slider = false;
    FlushDonateCost();
  }
}

int64_t GuildInfoSubCommView::DonationCoins() const {
  if (Step() <= 0) return 0;
  const int64_t unit = GuildData::GetGuildContMoney();
  const int64_t total = unit * Global().donateTimes;
  // The tolerance keeps a product such as 999.9999999 from being cut to 999. The result is at
  // least one unit, even when percent_ is 0.
  return std::max(static_cast<int64_t>(std::floor(static_cast<double>(total) * percent_ / 100 + kEpsilon)), unit);
}

void GuildInfoSubCommView::FlushDonateCost() {
  SetRichText("rich_donate_cost",
              IconMark(Language::Guild::DonateCost, CoinIcon(), GameMath::GetStringShowMoneynum(DonationCoins())), 20);
}

void GuildInfoSubCommView::Donate() {
  // A table without donations has no step to count by. A day whose allowance is used up is the server's to refuse.
  const double step = Step();
  if (step <= 0) return;
  // The tolerance keeps a percentage such as 29.9999999 from dropping to 29.
  const double q = std::max(std::floor(percent_ + kEpsilon), 1.0);
  const int64_t total = GuildData::GetGuildContMoney() * Global().donateTimes;
  if (static_cast<double>(total) * q / 100 > static_cast<double>(Attr(OBJ_ATTR::ACTOR_COIN))) {
    return SysMsgCtrl::FloatingTopRightText(Language::Guild::CoinShort);
  }
  // The request carries a number of donations, not coins. Rounding makes up for the floored
  // percentage: with a step of 12.5, a choice of 37.5 gives 37 / 12.5 = 2.96 and is sent as 3.
  GuildCtrl::DonateGuildBankroll(GUILD_DONATE_OPT::BIND_COIN, static_cast<int>(std::lround(q / step)));
}

void GuildInfoSubCommView::FlushHalo() {
  // Every flush of this face passes here, but the list must be created only once.
  if (!ui_->halo_built) {
    ui_->halo.Create(Ph("ph_halo_list"), {.row = Ph("ph_halo_item").record, .interval = 2});
    ui_->halo_built = true;
  }
  const std::optional<GuildHalo> halo = GuildData::Instance().GetGuildHalo();
  // Without a row for the current level the list is emptied, so no benefits from an earlier flush
  // remain.
  if (!halo || !halo->first.level) return ui_->halo.SetDataList({});
  ui_->halo.SetDataList(HaloRows(*halo));
}

}  // namespace tavo
