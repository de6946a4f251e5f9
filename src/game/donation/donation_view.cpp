// The donation window and its page.
#include "game/donation/donation_view.h"

#include "base/format.h"
#include "config/donation_cfg.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/game_vo_manager.h"
#include "game/common/res_path.h"
#include "game/donation/donation_ctrl.h"
#include "game/donation/donation_strings.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/title/title_data.h"
#include "game/widgets/list_kit.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

constexpr char kGoldTab[] = "Donation#GoldDonation";
constexpr char kDiamondTab[] = "Donation#DiamondDonation";
constexpr int kRankRows = 10;
// Lies outside ranks 1 to 3, so a row that falls back to it is drawn white and without a badge.
constexpr int kNoRank = 999;
constexpr Size kConditionSize{250, 27};

// Gold is asked first and wins if both tabs report open. A result of 0 means neither is open; the
// page's flush methods then read their type as gold.
int OpenType() {
  if (ViewDef(kGoldTab).IsOpen()) return DonationData::kGold;
  if (ViewDef(kDiamondTab).IsOpen()) return DonationData::kDiamond;
  return 0;
}

// A type without a ranking gets one shared empty ranking, so callers can read the fields without a
// null test. It is static because the function returns a reference, which must outlive the call.
const DonationRanking& RankingOf(int type) {
  static const DonationRanking kNone;
  const DonationRanking* ranking = DonationData::GetRanking(type);
  return ranking ? *ranking : kNone;
}

// The separator follows each row, the last one included: two rows with "\n" give "a+1\nb+2\n".
// Callers get an empty string for an empty list.
std::string AttrsText(const std::vector<TypedAttr>& attrs, std::string_view separator) {
  std::string text;
  for (const AttrRow& row : RoleData::FormatRoleAttrStr(attrs))
    text += row.type_str + "+" + row.value_str + std::string(separator);
  return text;
}

Color3B RankColor(int rank) {
  switch (rank) {
    case 1: return COLOR3B::ORANGE;
    case 2: return COLOR3B::PURPLE;
    case 3: return COLOR3B::BLUE;
    default: return COLOR3B::WHITE;
  }
}

// A ranked donor, or an empty place.
class ItemRender : public Render<DonationDonor> {
  void OnFlush(const DonationDonor& row) override {
    // The page pads its list with default-built rows, so a row with neither name nor rank counts
    // as an empty place. A row with just one of the two is still treated as a donor.
    const DonationDonor* donor = row.name.empty() && row.rank == 0 ? nullptr : &row;
    Get("img9_bg")->setGrey(GetIndex() % 2 == 1);
    const DonationRanking& ranking = RankingOf(OpenType());
    // The donor's own rank comes first. Without one the place in the list stands in, counted from
    // 1: an empty row at index 3 shows rank 4. A row with no index either gets kNoRank.
    const int rank = donor && donor->rank > 0 ? donor->rank : (GetIndex() >= 0 ? GetIndex() + 1 : kNoRank);
    const Color3B color = RankColor(rank);
    SetText("lbl_1", std::to_string(rank), color);
    SetText("lbl_2", donor && !donor->name.empty() ? donor->name : Language::Common::XuWenYiDai, color);
    SetText("lbl_3", std::to_string(ranking.Shown(donor ? donor->count : 0)), color);
    std::vector<TypedAttr> attrs = ranking.joinAttrs;
    // Both ends of a band are inclusive, and the loop does not stop at a match, so the last band
    // that holds the rank wins. With bands 1-1 and 2-5, rank 4 takes the second one's attributes.
    // A rank in no band keeps the attributes for joining.
    for (const DonationRanking::Band& band : ranking.ranklist) {
      if (band.rankingBegin <= rank && rank <= band.rankingEnd) attrs = band.attrs;
    }
    SetRichText("rich_1", AttrsText(attrs, "\n"), 18, color);
    const bool badge = rank >= 1 && rank <= 3;
    // The badge is built the first time this row needs it and kept afterwards. Later flushes only
    // switch its visibility, which matters when the same row is given a donor of another rank.
    if (badge && !badge_) badge_ = Ph("ph_1").Add(XUI::CreateImageView({}, ResPath::GetCommon("part_134")));
    if (badge_) badge_->setVisible(badge);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  std::shared_ptr<XImage> badge_;
};

}  // namespace

// --- The window

DonationView::DonationView() : BaseView(ViewDef("Donation")) {
  UseCommonFrame(ResPath::GetWord("word_donation"), {"GoldDonation", "DiamondDonation"});
  SetModal(true);
  config_tab_.push_back({"donation_ui_cfg", 1});
}

DonationView::~DonationView() = default;

void DonationView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void DonationView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// --- The page

struct DonationSubView::Ui {
  GridScroll2<ItemRender> list;
  std::shared_ptr<AnimateSprite> title_effect;
  // Starts at 0, while ShowIndexCallBack asks for 1 or more, so the first showing always sets an
  // animation.
  int title_effect_id = 0;
  std::shared_ptr<XText> condition;
};

// One page is registered under both tabs, so the constructor cannot know which is meant; type_ is
// settled at each showing from the tab that is open.
DonationSubView::DonationSubView() : SubView2(ViewDef(kGoldTab)) {
  AddViewDef(ViewDef(kDiamondTab));
  config_tab_ = {{"donation_ui_cfg", 2}};
}

// Negative totals are raised to zero, which keeps a minus sign out of the digits: -5 gives "0" and
// 120 gives "120".
std::string DonationSubView::TotalDigits(int64_t shown) { return std::to_string(std::max<int64_t>(shown, 0)); }

void DonationSubView::LoadCallBack() {
  ui_->list.Create(Ph("ph_list"), {.row = Ph("ph_item").record});
  for (const char* name : {"rich_1", "rich_4", "rich_5", "rich_consume"}) XUI::RichTextSetCenter(Get<XRichText>(name));
  // It reads as a link, and does nothing of its own.
  const auto rule = RichTextUtil::ParseRichText(Get<XRichText>("rich_3"), "", 20);
  XUI::RichTextAddElement(rule, RichTextUtil::CreateLinkText(Language::Donation::Text_4, 20, COLOR3B::GREEN));
  SetRichText("rich_2", Language::Donation::Text_1, 20);
  // The text is read at the moment of the click, not when the page loads. The note takes its place
  // only if the content is empty and the platform is Windows.
  OnClick("rich_2", [] {
    std::string content = Language::Donation::DonationContent;
    if (content.empty() && PLATFORM == Platform::Windows) content = Language::Donation::ContentNote;
    DescTip::Instance().SetContent(content, Language::Donation::DonationTitle);
  });
  // The search ends at the first missing number, so buttons must be numbered from 1 without a gap:
  // with btn_1 and btn_3 alone, btn_3 would get no handler. Each button found runs the same
  // action.
  for (int i = 1; FindNode("btn_" + std::to_string(i)); ++i)
    OnClick("btn_" + std::to_string(i), [this] { OnAction(); });
  AddEvent(DonationData::Instance(), DonationData::DATA_CHANGE);
}

void DonationSubView::ShowIndexCallBack(int) {
  // Must come before the Flush at the end, because OnFlush and FlushPlayer choose their ranking
  // and record by type_.
  type_ = OpenType();
  const DonationRanking& ranking = RankingOf(type_);
  // The title shown is the one of the first band in the ranking; an empty ranking asks for title
  // 0. Effect ids below 1 are raised to 1.
  const int title = ranking.ranklist.empty() ? 0 : ranking.ranklist.front().titlId;
  const int effect = std::max(TitleData::GetTitleEffId(title), 1);
  if (!ui_->title_effect) {
    const Placeholder& spot = Ph("ph_effect");
    ui_->title_effect = RenderUnit::CreateEffect(std::nullopt, spot.parent.get(), {.position = spot.Position()});
  }
  // The sprite is made once and only its animation is exchanged. Showing a tab with the same
  // effect again leaves the running animation alone instead of starting it over.
  if (effect != ui_->title_effect_id) {
    ui_->title_effect_id = effect;
    const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(effect);
    ui_->title_effect->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  }
  Flush();
}

void DonationSubView::ReleaseCallBack() { type_ = 0; }

void DonationSubView::OnFlush(const FlushParams&) {
  const int type = type_ == 0 ? DonationData::kGold : type_;
  const DonationRanking& ranking = RankingOf(type);
  const DonationRecord record = DonationData::GetData(type);
  const auto currency = ItemData::GetVirtualItemId(ranking.juanXian.moneytype);
  const std::string icon = Format("{image;%s;30,25;0.35}", ItemData::GetItemIconPath(currency.value_or(0)));
  SetRichText("rich_consume", icon + Format("{color;%s;%d}", COLORSTR::GREEN, ranking.juanXian.money), 20);
  SetText("lbl_3", std::string(Language::Donation::Text_2) + ItemData::GetItemName(currency.value_or(0)));
  SetRichText("rich_1", icon, 20);
  CommonDataManager::SetUiLabelAtlasImage(TotalDigits(ranking.Shown(record.sum)), *Get<XRichText>("rich_1"),
                                          CommonDataManager::kLargeDigits, true);

  // Empty places fill the list up to ten.
  std::vector<DonationDonor> rows = record.rank_list;
  while (std::ssize(rows) < kRankRows) rows.emplace_back();
  // The padding only adds: 7 donors get 3 empty places, while 12 donors stay 12, since nothing is
  // cut off.
  ui_->list.SetDataList(rows);
  ui_->list.JumpToTop();
  SetText("lbl_7", std::string(Language::Donation::Text_3) + "：" + AttrsText(ranking.joinAttrs, "   "));
  FlushPlayer(ranking);
}

// Ends in one of two states: the player may donate and sees the count, the rank and the button, or
// sees one red line with the unmet condition where the button stood.
void DonationSubView::FlushPlayer(const DonationRanking& ranking) {
  const DonationRecord record = DonationData::GetData(type_ == 0 ? DonationData::kGold : type_);
  // Without the other data the player counts as having charged nothing, so a limit above zero is
  // then unmet.
  const int64_t charged = OtherData::Find() ? OtherData::Instance().GetChargeGoldSum() : 0;
  const bool in_guild = !GameVoManager::Instance().GetMainRoleVo().guild_name.empty();
  const bool guild_short = ranking.isJoinGuild > 0 && !in_guild;
  // Reaching the limit exactly is enough: with a limit of 100, a charge of 100 passes and 99 does
  // not.
  const bool charge_short = charged < ranking.payCountLimit;
  const bool may = !guild_short && !charge_short;
  for (const char* name : {"rich_consume", "rich_4", "rich_5", "btn_1"}) SetShown(name, may);
  if (may) {
    const auto outlined = [this](const char* name, const std::string& markup) {
      RichTextUtil::ParseRichText(Get<XRichText>(name), markup, 20, COLOR3B::WHITE, {.outline_size = 1});
    };
    outlined("rich_4", Format("%s：{color;%s;%d}", Language::Donation::Text_5, COLORSTR::GREEN,
                              ranking.Shown(record.mine_count)));
    const uint32_t me = GameVoManager::Instance().GetMainRoleVo().role_id;
    // The search runs over the record's own list, not the padded rows, so an empty place cannot be
    // taken for the player. The role id is widened to the signed 64-bit type of the donor's id for
    // the comparison.
    const auto mine = std::ranges::find(record.rank_list, static_cast<int64_t>(me), &DonationDonor::role_id);
    outlined("rich_5",
             mine != record.rank_list.end()
                 ? Format("%s：{color;%s;%d}", Language::Donation::Text_6, COLORSTR::GREEN, mine->rank)
                 : Format("%s：{color;%s;%s}", Language::Donation::Text_6, COLORSTR::RED, Language::Common::NotRanked));
    // Uses the same test as OnAction, so the caption matches the request that a click sends.
    SetText("btn_1", record.IsClaimable() ? Language::Common::LingQu : Language::Donation::Text_7);
    if (ui_->condition) ui_->condition->setVisible(false);
    return;
  }
  // Built only once a condition is unmet, at the button's position and in its parent. It is then
  // kept and hidden again as soon as the player qualifies.
  if (!ui_->condition) {
    const auto button = Get("btn_1");
    ui_->condition = XUI::CreateText(button->getPosition(), kConditionSize, TextHAlignment::Center, "", 22,
                                     COLOR3B::RED, TextVAlignment::Center);
    ui_->condition->setAnchorPoint({0.5f, 0.5f});
    ui_->condition->setName("lbl_condition");
    button->getParent()->addChild(ui_->condition, button->getLocalZOrder());
  }
  // Turns the limit into money: a limit of 1000 at a rate of 10 gives 100. A rate of zero or less
  // gives 0 instead of a division by zero.
  const double rate = ChongzhiData::GetRechargeRate();
  const std::string money = Format("%s", rate > 0 ? static_cast<double>(ranking.payCountLimit) / rate : 0.0);
  // When both conditions are unmet, the guild is named and the charge is not mentioned until the
  // player has joined one.
  ui_->condition->setString(guild_short ? std::string(Language::Donation::NeedGuild)
                                        : Format(Language::Donation::NeedCharge, money));
  ui_->condition->setVisible(true);
}

// Claims the reward when it is due, else donates once; the server decides.
void DonationSubView::OnAction() {
  const int type = type_ == 0 ? DonationData::kGold : type_;
  // Claiming uses the donation type plus 2: gold sends 1 to donate and 3 to claim, diamond 2 and
  // 4.
  DonationCtrl::SendDonationReq(DonationData::GetData(type).IsClaimable() ? type + 2 : type);
}

}  // namespace tavo
