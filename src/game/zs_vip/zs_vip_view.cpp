// The noble VIP window: its header follows the VIP page or the noble page, whichever is open.
#include <cmath>

#include "base/format.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_rich_text.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/role/role_data.h"
#include "game/vip/vip_data.h"
#include "game/zs_vip/zs_vip_data.h"
#include "game/zs_vip/zs_vip_strings.h"
#include "game/zs_vip/zs_vip_views.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

// Item whose "get stuff" tip the header button opens while the VIP page is showing.
constexpr int kPointsItem = 5855;
constexpr char kVipPage[] = "ZsVip#Vip";
constexpr char kNoblePage[] = "ZsVip#VipChild";

const CommonDataManager::DigitImages kHeaderDigits{.prefix = "vip_num_", .folder = "zs_vip"};
// The money still to recharge: the set's pictures keep room about each digit, which the number bar takes back.
const CommonDataManager::DigitImages kMoneyDigits{.prefix = "vip_num_", .folder = "zs_vip", .space = -8};

// Writes the number in decimal, finds a picture for each digit and joins them as marks. The same
// set goes to both calls, so that paths and spacing belong together.
std::string DigitMarks(int64_t number, const CommonDataManager::DigitImages& set) {
  return CommonDataManager::GetImageMarks(CommonDataManager::GetPathList(std::to_string(number), set), set);
}

// A need of 0 or less gives 0 instead of a division by zero. 150 of 200 gives 75, and 250 of 200
// is held at 100.
double Percent(int64_t have, int64_t need) {
  return need > 0 ? std::clamp(static_cast<double>(have) / static_cast<double>(need) * 100, 0.0, 100.0) : 0;
}

}  // namespace

std::string ZsVipImage(std::string_view name) { return Format("{image;%s;}", ResPath::GetZsVip(name)); }

std::string ZsVipDigits(int64_t number, std::string prefix) {
  return DigitMarks(number, {.prefix = std::move(prefix), .folder = "zs_vip"});
}

// Level 0 gives no markup at all, so a role without a noble level does not get the word followed
// by a zero.
std::string NobleLevelMarks(int level) {
  return level <= 0 ? std::string() : ZsVipImage("zsvip_gz_text") + ZsVipDigits(level, "vip_num6_");
}

// Empty because the window looks its widgets up by name at each flush and keeps none of them.
struct ZsVipView::Ui {};

ZsVipView::ZsVipView() : BaseView(ViewDef("ZsVip")) {
  // The names are the parts after "ZsVip#" in the view definitions, as in kVipPage and kNoblePage.
  UseCommonFrame(ResPath::GetWord("word_zs_vip"), {"Vip", "VipChild", "Recharge", "Privilege", "Invest"});
  tab_style = TabStyle{.path = ResPath::GetZsVip("zsvip_tab"), .font_size = 20, .color = Str2C3b("54261b"), .spacing = 0};
  SetModal(true);
  SetBackRenderTexture(true);
  texture_path_list_ = {ResPath::GetZsVip.Atlas()};
  config_tab_.push_back({"zs_vip_ui_cfg", 1});
  config_tab_.push_back({"zs_vip_ui_cfg", 2});
}

ZsVipView::~ZsVipView() = default;

void ZsVipView::LoadCallBack() {
  // One button with two uses: on the VIP page it opens the tip for the points item, elsewhere the
  // recharge page. The header methods set its title to match.
  OnClick("btn_charge", [] {
    if (ViewDef(kVipPage).IsOpen()) return Tips::OpenGetStuffTip(kPointsItem);
    ViewDef("ZsVip#Recharge").Open();
  });
  AddEvent(ZsVipData::Instance(), ZsVipData::INFO_CHANGE);
  for (const OBJ_ATTR attr : {OBJ_ATTR::ACTOR_CUTTING_LEVEL, OBJ_ATTR::ACTOR_VIP_GRADE, OBJ_ATTR::ACTOR_ZS_VIP_L,
                              OBJ_ATTR::ACTOR_ZS_VIP_H, OBJ_ATTR::ACTOR_VIP_POINT_L, OBJ_ATTR::ACTOR_VIP_POINT_H}) {
    AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(attr));
  }
}

void ZsVipView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void ZsVipView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// The page has to be open before the flush, since OnFlush picks the header by asking which page is
// open.
void ZsVipView::TabbarSelectCallBack(ViewNode& page) {
  page.Open();
  Flush();
}

// The VIP page wins if both count as open. On the other pages the header and its background are
// hidden and neither header method runs.
void ZsVipView::OnFlush(const FlushParams&) {
  const bool vip = ViewDef(kVipPage).IsOpen();
  const bool noble = !vip && ViewDef(kNoblePage).IsOpen();
  SetShown("layout_header", vip || noble);
  SetShown("layout_header_bg", vip || noble);
  if (vip) FlushVipHeader();
  if (noble) FlushNobleHeader();
}

// Both headers share one set of widgets, so each method also hides what belongs to the other. A
// widget added to one header must be hidden in the other, or it stays visible after a change of
// tab.
void ZsVipView::FlushVipHeader() {
  for (const char* name : {"img_need_caption", "img_top_caption", "rich_lv_cur", "rich_lv_next", "rich_money"})
    SetShown(name, false);
  SetShown("img_vip_icon", true);
  SetShown("rich_vip_lv", true);
  SetText("btn_charge", Language::ZsVip::GetPoints);
  const VipProgress vip = VipData::GetVipProgress();
  SetImage("img_vip_icon", ResPath::GetZsVip(vip.second_series ? "zsvip_vipIcon2" : "zsvip_vipIcon"));
  SetRichText("rich_vip_lv", DigitMarks(vip.shown_grade, kHeaderDigits));
  SetText("lbl_prog", Format("%d/%d", vip.points, vip.need));
  Get<XLoadingBar>("prog_vip")->setPercent(vip.Percent());
}

// Points and needs are held in gold and shown as money, converted with the recharge rate.
void ZsVipView::FlushNobleHeader() {
  const double rate = ChongzhiData::GetRechargeRate();
  const int64_t points = ZsVipData::GetZsVipPoint();
  const int level = ZsVipData::GetZsVipLv();
  const int top = ZsVipData::MaxLevel();
  SetShown("img_vip_icon", false);
  SetShown("rich_vip_lv", false);
  SetText("btn_charge", Language::Common::BtnRechargeGo);
  // Aims at the next grade but stays on the last one: with a top of 10, level 3 reads grade 4 and
  // level 10 reads grade 10 again. If no row is found, the need is 0.
  const SVipGradeRow* next = ZsVipData::GetGrade(level + 1 > top ? top : level + 1);
  const int64_t need = next ? next->needYuanBao : 0;
  // Rounds down to whole money: at a rate of 10, 105 gold gives 10. A rate of 0 or less gives 0
  // rather than a division by zero.
  const auto money = [rate](int64_t gold) { return rate > 0 ? static_cast<int64_t>(std::floor(gold / rate)) : 0; };
  const bool at_top = level >= top;
  SetShown("img_top_caption", at_top);
  SetShown("img_need_caption", !at_top);
  SetShown("rich_money", !at_top);
  SetShown("rich_lv_cur", level > 0);
  SetShown("rich_lv_next", !at_top);
  SetRichText("rich_lv_cur", NobleLevelMarks(level));
  XUI::RichTextSetCenter(Get<XRichText>("rich_lv_cur"));
  if (!at_top) {
    const auto rich_money = Get<XRichText>("rich_money");
    // Both amounts are rounded before the subtraction, so the rest agrees with the figures in
    // lbl_prog. At a rate of 10, a need of 1000 and 255 points give 100 - 25 = 75, where rounding
    // the difference would give 74. Points beyond the need show 0.
    CommonDataManager::SetUiLabelAtlasImage(std::to_string(std::max<int64_t>(money(need) - money(points), 0)),
                                            *rich_money, kMoneyDigits);
    XUI::RichTextSetCenter(rich_money);
    SetRichText("rich_lv_next", NobleLevelMarks(level + 1));
    XUI::RichTextSetCenter(Get<XRichText>("rich_lv_next"));
  }
  SetText("lbl_prog", Format("%d/%d%s", money(points), money(need), Language::Common::Yuan));
  // The bar compares the unrounded gold, and is simply full at the top level, where there is no
  // further grade to reach.
  Get<XLoadingBar>("prog_vip")->setPercent(at_top ? 100 : Percent(points, need));
}

}  // namespace tavo
