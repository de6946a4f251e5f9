/*
 * Shows the role's circle and lets the player raise it or exchange for cultivation. Texts, bar,
 * attributes and quick-buy panel are read afresh from the data on each flush, but the ring of
 * marks follows shown_circle_, which may lag behind the role's real circle while the upgrade
 * animations play. Buttons only send requests; the page changes when the role's attributes or the
 * exchange count change in answer.
 */
#include "game/zhuansheng/zhuansheng_view.h"

#include <cmath>

#include "base/format.h"
#include "base/lookup.h"
#include "config/client_global_cfg.h"
#include "config/level_cfg.h"
#include "core/render_unit.h"
#include "game/bag/bag_consumes.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/events/other_event_type.h"
#include "game/common/res_path.h"
#include "game/item/item_link.h"
#include "game/role/role_data.h"
#include "game/shop/shop_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/attr_compare_list.h"
#include "game/widgets/growth_panel.h"
#include "game/widgets/growth_quick_buy.h"
#include "game/zhuansheng/zhuansheng_ctrl.h"
#include "game/zhuansheng/zhuansheng_data.h"
#include "game/zhuansheng/zhuansheng_strings.h"
#include "gameui/common/open_cond_show.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Matches the groups of ten in GetCirclChildLv and the middle value 5.5 in MarkAngle; the three
// must change together.
constexpr int kMarkCount = 10;
constexpr float kArcRadius = 280;
constexpr int kCultivationItem = 6321;
constexpr int kShowLevel = 300;  // from this role level the page tells the level caps

// The direction of child level `mark`, in degrees clockwise from straight up: the marks spread from -108 to 108.
double MarkAngle(double mark) { return 24 * (mark - 5.5); }

// The score of the circle's attributes for the role's base profession; 0 for a circle without a
// row, such as one beyond the table.
int64_t Score(int circle) {
  const std::vector<TypedAttr>* attrs = ZhuanshengData::GetAttrCfg(circle);
  return attrs ? CommonDataManager::GetAttrSetScore(*attrs, RoleData::Instance().GetRoleBaseProf()) : 0;
}

// Callers pass a circle plus one: for a role at circle 3, CapAt(4) is the present cap and CapAt(5)
// the cap after the next raise. A circle without an entry gives 0.
int CapAt(int position) {  // the level cap of circle `position` - 1
  const int* cap = FindAt(Config(GlobalConfig).maxLevel, position - 1);
  return cap ? *cap : 0;
}

}  // namespace

// The node references also serve as flags: an empty loop_effect or marks list has yet to be made,
// and an empty upgrade means that no upgrade animation is running.
struct ZhuanshengView::Ui {
  FightPowerView power;
  ProgressEffBar bar;
  GrowthQuickBuy quick_buy;
  AttrCompareList attrs;
  NodeRef<AnimateSprite> loop_effect;
  std::vector<NodeRef<AnimateSprite>> marks;
  NodeRef<AnimateSprite> upgrade;
  NodeRef<> top_note;
};

ZhuanshengView::ZhuanshengView() : SubView(ViewDef("Role#ZhuanSheng")) {
  config_tab_ = {{"zhuansheng_ui_cfg", 1}, {.file = "common2_ui_cfg", .key = 2, .visible = false}};
  texture_path_list_ = {ResPath::GetZhuansheng.Atlas()};
}

void ZhuanshengView::LoadCallBack() {
  ui_->power.Create(Ph("ph_power"), {.zorder = 999});
  ui_->power.SetNumber(0);
  ui_->bar.CreateView(
      Ph("ph_prog"),
      {.cover = ResPath::GetCommon("prog_102_progress2"), .effect_id = 2143, .effect_offset = {-10, 4}, .zorder = 50});
  ui_->bar.SetTailEffect(2144, {.hide_when_idle = true});
  ui_->bar.SetEffectOffset({-20, 3});
  ui_->quick_buy.Create(*this, "layout_1",
                        {.resource = Language::ZhuanSheng::Resource,
                         .link = Language::ZhuanSheng::GetCultivation,
                         .shop_list = ClientQuickyBuyType::zhuangsheng,
                         .on_exchange = [] { ZhuangShengCtrl::SendReq(ZhuangShengCtrl::kExchange); }});
  ui_->quick_buy.SetWays(RichTextUtil::ParseWays(kCultivationItem));
  ui_->attrs.Create(Ph("ph_attr_scroll"), {.type_colors = true});
  XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
  XUI::RichTextSetCenter(Get<XRichText>("rich_2"));
  XUI::RichTextSetRight(Get<XRichText>("rich_9"));
  // The circle's number, unwrapped, stands in the middle of its box, which is the middle of the ring.
  XUI::RichTextSetCenter(Get<XRichText>("rich_8"));
  // Buttons are found by counting up from btn_1 until a number is missing, so a gap in the
  // layout's numbering leaves the later ones without a handler.
  for (int number = 1; FindNode("btn_" + std::to_string(number)); ++number) {
    OnClick("btn_" + std::to_string(number), [this, number] {
      if (number == 1) OnBtn();
    });
  }
  OnClick("layout_tip", [] {
    DescTip::Instance().SetContent(Language::ZhuanSheng::ZhuanshengContent, Language::ZhuanSheng::ZhuanshengTitle);
  });

  // Takes both the new and the old value, because a rise is animated and a fall is not.
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_CIRCLE),
           [this](const AttrChange& change) { OnCircleChange(change.value, change.old_value); });
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_CIRCLE_SOUL), [this] { FlushExp(); });
  // The count reaches the page apart from the role's attributes, so the panel and its red dot are
  // renewed here without a whole flush.
  AddEvent(ZhuanshengData::Instance(), ZhuanshengData::LEVEL_EXCHANGE_TIMES_CHANGE, [this] {
    FlushQuickBuy();
    ui_->quick_buy.SetLinkRedDot(ZhuanshengData::Instance().IsCanExchange());
  });
  AddEvent(ShopData::Instance(), ShopData::SHOP_LIMIT_CHANGE, [this] { FlushQuickBuy(); });
  // The day that a waiting circle names may come while the page is open.
  Bind(OtherEventType::OPEN_DAY_CHANGE);
}

// May run again for a page already built, so the effects are made only when they are absent, while
// the shown circle, the marks and the power are set anew each time.
void ZhuanshengView::ShowIndexCallBack(int) {
  const Placeholder& centre = Ph("ph_effect");
  if (!ui_->loop_effect) {
    ui_->loop_effect = RenderUnit::CreateEffect(2031, centre.parent.get(),
                                                {.position = centre.Position() + Vec2{48, 67}, .zorder = 3});
  }
  if (ui_->marks.empty()) {
    for (int mark = 1; mark <= kMarkCount; ++mark) {
      // Sine gives x and cosine gives y because the angle is measured clockwise from straight up.
      // Mark 1, at -108 degrees, lands about 266 to the left of the centre and 87 below it.
      const double radians = MarkAngle(mark) * M_PI / 180;
      const Vec2 at = centre.Position() + Vec2{static_cast<float>(kArcRadius * std::sin(radians)),
                                               static_cast<float>(kArcRadius * std::cos(radians))};
      // The marks use effects 2033 to 2042, one each; 2032 is the one that PlayUpgrade plays.
      const auto effect = RenderUnit::CreateEffect(2032 + mark, centre.parent.get(), {.position = at, .zorder = 6});
      effect->setName("circle_mark_" + std::to_string(mark));
      ui_->marks.emplace_back(effect);
    }
  }
  // Must be set before FlushMarks, which reads it. Showing the page jumps straight to the current
  // circle, so raises made while it was closed are not replayed.
  shown_circle_ = ZhuanshengData::GetCircle();
  FlushMarks();
  SetPower(false);
  Flush();
}

void ZhuanshengView::CloseCallBack() { ui_->quick_buy.ShowMain(); }

void ZhuanshengView::ReleaseCallBack() { shown_circle_ = 0; }

void ZhuanshengView::OnFlush(const FlushParams&) {
  FlushMaxLevelShow();
  FlushExp();
  if (const OpenCondShow* show = FindIn(Config(CLIENT_GAME_GLOBAL_CFG).open_cond_show, "circle")) {
    XUI::FlushOpenCondShow(*show, *this, {ZhuanshengData::GetCircle()});
  }
  RefreshAttrText();
  FlushQuickBuy();
  ui_->quick_buy.SetLinkRedDot(ZhuanshengData::Instance().IsCanExchange());
}

// Fills the header line, the large circle number and the present level cap. Below kShowLevel the
// caps stay hidden, and the header is empty unless the next circle is waiting or the top is
// reached.
void ZhuanshengView::FlushMaxLevelShow() {
  const int circle = ZhuanshengData::GetCircle();
  const int next = circle + 1;
  const bool shows_caps = RoleData::Instance().GetLevel() >= kShowLevel;
  std::string header;
  // Tested before IsMax, which is also true for a circle that is only waiting for its day; the
  // other order would announce the top too early.
  if (const auto waits = ZhuanshengData::NextCircleWaits(circle)) {
    header = Format(Language::ZhuanSheng::NextCircleOpens, next, waits->opensvrday);
  } else if (ZhuanshengData::IsMax(circle)) {
    header = Language::ZhuanSheng::ZhuanShengMax;
  } else if (shows_caps) {
    // At circle 3 this names circle 4 and, through CapAt(5), the cap that circle 4 brings.
    header = Format(Language::ZhuanSheng::ZhuanShengDesc, next, CapAt(next + 1));
  }
  SetRichText("rich_1", header, 20, Str2C3b("c7ad82"));

  const auto circle_rich = Get<XRichText>("rich_8");
  CommonDataManager::DigitImages circle_digits = CommonDataManager::kLargeDigits;
  circle_digits.lead = ResPath::GetZhuansheng("zhuansheng_1");
  if (circle_rich) CommonDataManager::SetUiLabelAtlasImage(std::to_string(circle), *circle_rich, circle_digits);

  const auto caps = Get<XRichText>("rich_9");
  if (!caps) return;
  if (shows_caps) {
    CommonDataManager::DigitImages cap_digits = CommonDataManager::kLargeDigits;
    cap_digits.lead = ResPath::GetZhuansheng("zhuansheng_2");
    cap_digits.trail = "ji";
    CommonDataManager::SetUiLabelAtlasImage(std::to_string(CapAt(next)), *caps, cap_digits);
  } else {
    // Clears digits left from an earlier flush, should the level now be below kShowLevel.
    caps->removeAllElements();
  }
}

// Keeps two costs apart: `consumes` is what can be paid today and decides the red dot and the
// note, while `shown` may be the cost of a waiting circle and only feeds the numbers and the bar.
void ZhuanshengView::FlushExp() {
  const std::vector<Consume>* found = ZhuanshengData::GetConsumeCfg(ZhuanshengData::GetCircle() + 1);
  const std::vector<Consume> consumes = found ? *found : std::vector<Consume>{};
  // A circle that waits for its day shows what it will cost, and the day in place of the button.
  const auto waits = ZhuanshengData::NextCircleWaits();
  const std::vector<Consume>& shown = waits && waits->consumes ? *waits->consumes : consumes;
  // The bar follows the first entry of the cost alone, compared with the role's cultivation; other
  // entries count only in the red dot's check. With no row, or no count in it, the need is 0.
  const int64_t need = shown.empty() ? 0 : shown.front().count.value_or(0);
  const int64_t have = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_CIRCLE_SOUL);
  CommonDataManager::SetUiLabelAtlasImage(std::to_string(have) + "/" + std::to_string(need), *Get<XRichText>("rich_2"),
                                          {.prefix = "num_1_"});
  ui_->bar.SetPercent(GrowthPanel::Percent(have, need));
  SetRedDot("btn_1", BagConsumes::CheckConsumesCount(consumes));

  // True both at the end of the table and while the next circle waits; `waits` then picks which of
  // the two texts the note carries.
  const bool top = consumes.empty();
  GrowthPanel::ShowTopNote(*this, ui_->top_note, top);
  if (top) {
    SetText("lbl_top_note", waits ? Format(Language::ZhuanSheng::OpensOnDay, waits->opensvrday)
                                  : std::string(Language::Common::AlreadyTopLv));
  }
}

// Lights the marks up to the child level and greys the rest: circle 13 lights marks 1 to 3, circle
// 20 all ten, circle 21 only the first, and circle 0 none.
void ZhuanshengView::FlushMarks() {
  const int child = ZhuanshengData::GetCirclChildLv(shown_circle_);
  for (int mark = 1; mark <= std::ssize(ui_->marks); ++mark) ui_->marks[mark - 1]->setGrey(child < mark);
}

// A missing row becomes an empty list, so circle 0 or the last circle can still be compared with
// its neighbour.
void ZhuanshengView::RefreshAttrText() {
  const int circle = ZhuanshengData::GetCircle();
  const std::vector<TypedAttr>* current = ZhuanshengData::GetAttrCfg(circle);
  const std::vector<TypedAttr>* next = ZhuanshengData::GetAttrCfg(circle + 1);
  ui_->attrs.Show(current ? *current : AttrList{}, next ? *next : AttrList{});
}

void ZhuanshengView::FlushQuickBuy() {
  const CircleExchange* row = ZhuanshengData::GetExchangeCfg();
  // Without a row for the role's level, or without an award in it, the panel is given no exchange
  // at all. This test also guards the front() below.
  if (!row || row->awards.empty()) return ui_->quick_buy.Show(std::nullopt);
  ui_->quick_buy.Show(GrowthExchange{
      .award = row->awards.front(),
      .exp = row->exp,
      .cost = row->consumes.empty() ? std::nullopt : std::optional(row->consumes.front()),
      .left = ZhuanshengData::Instance().GetLeftExchangeTimes(),
      .minlv = row->minlv,
  });
}

void ZhuanshengView::SetPower(bool animate) { ui_->power.SetNumber(Score(ZhuanshengData::GetCircle()), animate); }

// Texts and power follow the new circle at once. After a rise the marks are left to the animation,
// which lights each one as it ends; after a fall they are set directly.
void ZhuanshengView::OnCircleChange(int64_t value, int64_t old_value) {
  Flush();
  SetPower(true);
  if (value > old_value) {
    // A running animation is not started again, since its end callback goes on until it catches
    // up. If the circle goes from 3 to 4 and then to 5 during the first animation, the second
    // follows by itself.
    if (!ui_->upgrade) PlayUpgrade();
  } else {
    shown_circle_ = static_cast<int>(value);
    FlushMarks();
  }
}

// Lights the marks one circle at a time: each animation points at the mark about to light, and the next starts when
// it ends, until the marks show the current circle.
void ZhuanshengView::PlayUpgrade() {
  // Ends the chain: the callback below calls this method again after each step, and here it stops
  // once the marks have caught up.
  if (shown_circle_ >= ZhuanshengData::GetCircle()) return;
  const Placeholder& centre = Ph("ph_effect");
  // Taken from the circle after the shown one, so past a full group the animation returns to the
  // start: after circle 10 comes 11, whose child level is 1.
  const int next_child = ZhuanshengData::GetCirclChildLv(shown_circle_ + 1);
  const auto effect =
      RenderUnit::PlayEffectOnce(2032, centre.parent.get(), {.position = centre.Position(), .zorder = 999}, [this] {
        // Cleared first, so that if the chain stops below, a later rise finds no animation running
        // and can start a new one.
        ui_->upgrade = {};
        // A page closed or released in the meantime has no marks to light; ShowIndexCallBack sets
        // the shown circle again at the next opening.
        if (!IsOpen() || !IsLoaded()) return;
        ++shown_circle_;
        FlushMarks();
        PlayUpgrade();
      });
  if (!effect) return;
  effect->setAnchorPoint(0.7f, 0.5f);
  // Mark 1 gives -108 + 90 = -18 degrees and mark 10 gives 108 + 90 = 198.
  effect->setRotation(static_cast<float>(MarkAngle(next_child) + 90));
  effect->setName("circle_upgrade");
  ui_->upgrade = effect;
}

// Sends the raise only when the whole cost is at hand; otherwise it opens the quick-use bag. With
// no open next circle, or one without a cost, it shows a floating text instead.
void ZhuanshengView::OnBtn() {
  const std::vector<Consume>* consumes = ZhuanshengData::GetConsumeCfg(ZhuanshengData::GetCircle() + 1);
  if (!consumes || consumes->empty()) return SysMsgCtrl::FloatingTopRightText(Language::ZhuanSheng::TipsDesc);
  if (BagConsumes::CheckConsumesCount(*consumes)) return ZhuangShengCtrl::SendReq(ZhuangShengCtrl::kRaise);
  ViewDef("QuickUseBag").Open();
}

}  // namespace tavo
