/*
 * Draws the inner power page and drives the automatic level-up. A full flush redraws level, cost,
 * attributes and pill slots, while single events redraw only the part they touch; the fight power
 * is set apart from the flush, at once on showing the page and animated on a level change. The
 * running timer handle is itself the state of the automatic level-up: the button, each step and
 * the closing of the page all go by it. Requests go out through InnerCtrl, and the page follows
 * the changes that role, pill and bag data report.
 */
#include "base/format.h"
#include "base/timer_quest.h"
#include "config/client_global_cfg.h"
#include "core/render_unit.h"
#include "engine/widgets/x_loading_bar.h"
#include "game/bag/bag_consumes.h"
#include "game/bag/bag_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/inner/inner_ctrl.h"
#include "game/inner/inner_data.h"
#include "game/inner/inner_strings.h"
#include "game/inner/inner_views.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/widgets/growth_panel.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr double kAutoSeconds = 0.25;

// One attribute of the level; the first row shows the inner value against its maximum as a bar.
class InnerAttrRender : public Render<AttrRow> {
  void OnFlush(const AttrRow& row) override {
    // Both faces of the row are set on each flush, so a row drawn before as the other kind keeps
    // nothing of it.
    const bool bar = GetIndex() == 0;
    SetText("lbl_name", row.type_str + "：");
    SetShown("lbl_value", !bar);
    SetShown("img_bg", !bar);
    for (const char* name : {"img_bar_bg", "prog_inner", "lbl_bar"}) SetShown(name, bar);
    if (!bar) return SetText("lbl_value", row.value_str.empty() ? "0" : row.value_str);
    const RoleData& role = RoleData::Instance();
    // The bar reads the role's live values and ignores the row's own text. With 300 of 1200 it
    // stands at 25 percent and reads 300/1200; a value above the maximum stays at 100 percent,
    // though the label shows it as it is.
    const int64_t inner = role.GetAttr(OBJ_ATTR::ACTOR_INNER);
    const int64_t most = role.GetAttr(OBJ_ATTR::ACTOR_MAX_INNER);
    // Without a maximum the bar stands empty rather than dividing by nothing.
    Get<XLoadingBar>("prog_inner")->setPercent(most > 0 ? std::clamp(inner * 100.0 / most, 0.0, 100.0) : 0);
    SetText("lbl_bar", Format("%s/%s", inner, most));
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

struct InnerView::Ui {
  FightPowerView power;
  GridScroll<InnerAttrRender> attrs;
  NodeRef<> top_note;
};

InnerView::InnerView() : SubView(ViewDef("Role#Inner")) {
  config_tab_ = {{"inner_ui_cfg", 1}};
  texture_path_list_ = {ResPath::GetInner.Atlas(), ResPath::GetRole.Atlas()};
}

void InnerView::LoadCallBack() {
  ui_->power.Create(Ph("ph_power"));
  ui_->power.SetNumber(0);
  const Placeholder& tips = Ph("ph_layout_tips");
  const auto desc = tips.Add(XUI::CreateRichText({}, tips.Extent()));
  RichTextUtil::ParseRichText(desc, Config(CLIENT_GAME_GLOBAL_CFG).inner_tip_content, 20, Str2C3b(COLORSTR::OLIVE));
  XUI::SetRichTextVerticalSpace(desc, 15);
  ui_->attrs.Create(Ph("ph_attr"), {.row = Ph("ph_attr_item").record, .line_count = 1});
  RenderUnit::CreateEffect(2021, Ph("ph_effect").parent.get(), {.position = Ph("ph_effect").Position(), .zorder = 2});

  // The pill area stays hidden until FlushEquip finds that the tip may open.
  SetShown("layout_inner_equip", false);
  // The bound is included: slots run from 0 to InnerEquipPosMax. A slot without a node in the
  // layout is passed over, here and in FlushEquip alike.
  for (int slot = 0; slot <= InnerData::InnerEquipPosMax; ++slot) {
    const std::string layout = "layout_equip_" + std::to_string(slot);
    if (!FindNode(layout)) continue;
    SetImage(layout + "/img_bg", ItemData::GetItemIconPath(InnerData::GetPillId(slot)));
    SetShown(layout + "/img_remind_flag", false);
    OnClick(layout, [slot] { InnerCtrl::Instance().OpenInnerTip(slot); });
  }

  XUI::RichTextSetCenter(Get<XRichText>("rich_2"));
  XUI::RichTextSetCenter(Get<XRichText>("rich_3"));
  // Walks btn_1, btn_2 and so on up to the first missing number, so a gap in the layout would
  // leave the later buttons without a handler. A number above 2 gets a handler that does nothing.
  for (int number = 1; FindNode("btn_" + std::to_string(number)); ++number) {
    OnClick("btn_" + std::to_string(number), [this, number] {
      // A press while the timer runs stops it; otherwise the first step is taken at once and
      // starts the timer if the cost is covered.
      if (number == 1) return auto_timer_ ? StopAuto() : AutoStep();
      if (number == 2) ViewManager::Instance().OpenViewByDef(ViewDef("Help"));
    });
  }
  OnClick("layout_tip", [] { DescTip::Instance().SetContent(Language::Inner::RoleInnerContent); });
  RenderUnit::CreateEffect(2145, Get("btn_2"), {.zorder = 5});

  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_INNER_LEVEL), [this] {
    if (IsOpen() && IsLoaded()) OnLevelChange();
  });
  // The inner value appears only in the bar of the attribute list, so nothing else is redrawn.
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_INNER), [this] {
    if (IsOpen() && IsLoaded()) FlushAttrList();
  });
  // No check here, because FlushEquip itself returns while the page is closed or not loaded.
  AddEvent(InnerData::Instance(), InnerData::EQUIP_CHANGE, [this] { FlushEquip(); });
  // The pills' condition is checked again a moment after the level that opens them, so the page waits for it.
  Bind(OtherEventType::GAME_COND_CHANGE, [this](const std::string& name) {
    if (name == ViewDef("InnerTip").v_open_cond) FlushEquip();
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    if (IsOpen() && IsLoaded() && InnerData::Instance().Concerns(notice)) Flush();
  });
}

void InnerView::ShowIndexCallBack(int) {
  SetText("btn_1", Language::Inner::BtnTitle[0]);
  // Set without animation, so that opening the page does not look like a gain in power.
  SetPower(false);
  Flush();
}

// Without this the timer would go on spending materials after the page is closed.
void InnerView::CloseCallBack() { StopAuto(); }

void InnerView::OnFlush(const FlushParams&) {
  FlushLevel();
  FlushConsume();
  FlushAttrList();
  FlushEquip();
}

void InnerView::FlushLevel() {
  // A copy, so that the lead and trail set here do not reach other users of the shared digits.
  CommonDataManager::DigitImages digits = CommonDataManager::kOrderDigits;
  digits.lead = ResPath::GetCommon("num_2_lv");
  digits.trail = "ji";
  if (const auto rich = Get<XRichText>("rich_2"))
    CommonDataManager::SetUiLabelAtlasImage(std::to_string(InnerData::GetLevel()), *rich, digits);
}

void InnerView::FlushConsume() {
  // At the top level there is no next row: the cost list and its line are empty, and the top note
  // is shown instead.
  const auto next = InnerData::GetNextCfg();
  const std::vector<Consume> consumes = next ? next->consume : std::vector<Consume>{};
  const ConsumeLines lines = BagConsumes::GetConsumeRichText(consumes);
  // One line fits, so an item cost goes before a currency cost, and with neither the line is
  // blank.
  const std::string line = !lines.items.empty()        ? lines.items.front()
                           : !lines.currencies.empty() ? lines.currencies.front()
                                                       : "";
  SetRichText("rich_3", line, 20, COLOR3B::WHITE);
  SetRedDot("btn_1", BagConsumes::CheckConsumesCount(consumes));

  GrowthPanel::ShowTopNote(*this, ui_->top_note, !next.has_value());
}

// Before the first level, a first row that grants 50 of some attribute is listed with 0, so the
// page shows the same kinds of attribute as it will after the first level-up. If that row is
// missing too, the list is empty.
void InnerView::FlushAttrList() {
  AttrList attrs;
  if (const auto row = InnerData::GetInnerCfg(InnerData::GetLevel())) {
    attrs = row->attr;
  } else if (const auto first = InnerData::GetInnerCfg(1)) {
    // Before the first level: its attributes, at nothing yet.
    for (const TypedAttr& attr : first->attr) attrs.push_back({.type = attr.type, .value = 0});
  }
  ui_->attrs.SetDataList(RoleData::FormatRoleAttrStr(attrs));
}

void InnerView::FlushEquip() {
  // While the tip may not open, the pill area is left as it was, which is hidden since loading.
  // Once shown, it is not hidden again here.
  if (!IsOpen() || !IsLoaded() || !ViewDef("InnerTip").CanOpen()) return;
  SetShown("layout_inner_equip", true);
  const InnerData& data = InnerData::Instance();
  for (int slot = 0; slot <= InnerData::InnerEquipPosMax; ++slot) {
    const std::string layout = "layout_equip_" + std::to_string(slot);
    if (!FindNode(layout)) continue;
    SetShown(layout + "/img_remind_flag", data.GetCanEquipDataInBag(slot));
    SetText(layout + "/lbl_num", "Lv." + std::to_string(data.GetEquipNum(slot)));
  }
}

void InnerView::SetPower(bool animate) {
  // Without a row for the level, as before the first one, the score is taken from an empty
  // attribute list.
  const auto row = InnerData::GetInnerCfg(InnerData::GetLevel());
  ui_->power.SetNumber(
      CommonDataManager::GetAttrSetScore(row ? row->attr : AttrList{}, RoleData::Instance().GetRoleBaseProf()),
      animate);
}

void InnerView::OnLevelChange() {
  // Automatic steps can raise the level faster than the effect ends, so a level gained during the
  // effect does not start a second one on top. The flag falls when the effect ends or the page is
  // released; the power still climbs on each change.
  if (!effect_playing_) {
    effect_playing_ = true;
    const Placeholder& spot = Ph("ph_effect");
    RenderUnit::PlayEffectOnce(208, spot.parent.get(), {.position = spot.Position(), .zorder = 50},
                               [this] { effect_playing_ = false; });
  }
  SetPower(true);
}

// One step of the automatic level-up: while the bag covers the next level, a request leaves every quarter second;
// the answers are not awaited.
void InnerView::AutoStep() {
  const auto next = InnerData::GetNextCfg();
  // Checked anew on each step, so the run ends by itself at the top level or as soon as the cost
  // is no longer covered. On a first press that fails here, no timer is ever made.
  if (!next || !BagConsumes::CheckConsumesCount2(next->consume)) return StopAuto();
  // Only the first step makes the timer; the later ones come from it and find it set. The first
  // request therefore leaves at once, the second a quarter second later.
  if (!auto_timer_) {
    auto_timer_ = GlobalTimerQuest().AddRunQuest([this] { AutoStep(); }, kAutoSeconds);
    SetText("btn_1", Language::Inner::BtnTitle[1]);
  }
  InnerCtrl::SendInnerUpReq();
}

// Also called with no timer running, and from inside the timer's own callback by way of AutoStep.
void InnerView::StopAuto() {
  auto_timer_.Cancel();
  // The page may be closed before its layout is loaded, when there is no button to retitle.
  if (IsLoaded()) SetText("btn_1", Language::Inner::BtnTitle[0]);
}

}  // namespace tavo
