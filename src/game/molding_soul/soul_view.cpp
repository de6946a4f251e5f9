/*
 * Draws the molding-soul page: the slot cells, the chosen piece with its level marks, the current
 * and next share, and the cost. LoadCallBack builds the widgets, binds the events and asks the
 * server for the levels. After that, data, bag and equipment events redraw the parts they touch,
 * while OnFlush redraws all of them and the fight power. The chosen slot is shared state: Select
 * sets it, and the centre, rates, cost and upgrade request read it. An upgrade is only requested
 * here; the new level shows once the server's answer reaches MoldingSoulData.
 */
#include "game/molding_soul/soul_view.h"

#include "base/format.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/events/other_event_type.h"
#include "game/common/res_path.h"
#include "game/equip/equip_data.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/molding_soul/molding_soul_ctrl.h"
#include "game/molding_soul/molding_soul_strings.h"
#include "game/widgets/base_slot_cells.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr int kDecorationEffect = 2101;
constexpr int kResultEffect = 205;
// One mark for each step of a stage, so it must equal kStepsPerStage in the data code.
constexpr int kMarks = 15;
constexpr float kMarkSpacing = 45;
// Stage n plays effect 2102 + n - 1, so the effects of the seven stages must have consecutive ids.
constexpr int kFirstStageMark = 2102;

ItemRef Worn(int slot) { return EquipData::Instance().GetEquipDataBySolt(slot); }

std::string Image(const std::string& name) { return Format("{image;%s;}", ResPath::GetCommon(name)); }

}  // namespace

struct SoulView::Ui {
  BaseSlotCells cells;
  BaseCell centre;
  FightPowerView power;
  std::vector<std::shared_ptr<AnimateSprite>> marks;
  // The effect each entry of `marks` plays now, by the same index; FlushMarks compares against it.
  std::vector<int> mark_effects;
  std::shared_ptr<AnimateSprite> decoration;
  std::shared_ptr<Node> max_img;
};

SoulView::SoulView() : SubView(ViewDef("Equipment#StrengthMain#Soul")) {
  config_tab_ = {{"equipment_ui_cfg", 6}};
  texture_path_list_ = {"res/xui/equipment.png", "res/xui/equipbg.png"};
}

SoulView::~SoulView() = default;

// Spells a rate in hundredths of a percent as digit pictures: 1205 becomes 12, point, 05, while
// 500 becomes 5 with no point. The two-digit padding keeps 1205 from reading as 12.5.
std::string SoulView::RateImages(int rate) {
  const int whole = rate / 100;
  const int part = rate - 100 * whole;
  std::string text;
  for (const char digit : std::to_string(whole)) text += Image(std::string("num_121_") + digit);
  if (part > 0) {
    text += Image("num_121_point");
    for (const char digit : Format("%02d", part)) text += Image(std::string("num_121_") + digit);
  }
  return text + Image("num_121_n");
}

void SoulView::LoadCallBack() {
  selected_slot_ = 0;
  const Placeholder& spot = Ph("eff_cosp");
  ui_->decoration = RenderUnit::CreateEffect(kDecorationEffect, spot.parent.get(),
                                             {.position = spot.Position() + Vec2{-9, 9}, .zorder = 5});
  if (ui_->decoration) ui_->decoration->setScale(0.75f);
  ui_->centre.PlaceAt(Ph("cell_bg"));
  ui_->power.Create(Ph("ph_power"), {.show_frame = false,
                                     .word = ResPath::GetCommon("num_25_power"),
                                     .digits = ResPath::GetCommon("num_25_"),
                                     .zorder = 35});
  ui_->power.SetEffectVisible(false);
  ui_->power.SetNumber(MoldingSoulData::GetAllPower());
  ui_->cells.Create(*this, Worn, [this](int slot) { Select(slot); });
  Get<XButton>("btn_soul_upgrade")->setTitleFontSize(22);
  OnClick("btn_soul_upgrade", [this] { OnUpgrade(); });
  OnClick("btn_soul_tip", [] {
    DescTip::Instance().SetContent(Language::MoldingSoul::EquipmentSoulContent,
                                   Language::MoldingSoul::EquipmentSoulTitle);
  });
  OnClick("btn_1", [] {
    ViewDef("EquipmentSuitAttr").Open();
    ViewDef("EquipmentSuitAttr").Flush(0, "suit_type", Value(4));
  });

  // Leaves the fight power as it is; that number is refreshed in OnFlush.
  const auto partial = [this] {
    if (!IsOpen() || !IsLoaded()) return;
    FlushCells();
    FlushRedDots();
    FlushCentre();
  };
  AddEvent(MoldingSoulData::Instance(), MoldingSoulData::EQUIP_SOUL_INFO, partial);
  Bind(OtherEventType::OPEN_DAY_CHANGE, [partial](int) { partial(); });
  AddEvent(MoldingSoulData::Instance(), MoldingSoulData::SOUL_UP_GRADE, [this] {
    if (!IsOpen() || !IsLoaded()) return;
    Flush();
    const Placeholder& result = Ph("ph_result_eff");
    RenderUnit::PlayEffectOnce(kResultEffect, result.parent.get(), {.position = result.Position(), .loops = 1});
  });
  // The bag affects what can be paid, not the levels, so the cells and the level marks are left
  // alone.
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] {
    if (!IsOpen()) return;
    FlushRatesAndCost();
    FlushRedDots();
  });
  AddEvent(EquipData::Instance(), EquipData::CHANGE_ONE_EQUIP, [this](const EquipChange&) {
    if (IsOpen() && IsLoaded()) FlushCells();
  });
  // Sent after the events are bound, so that the page is already listening when the answer comes.
  MoldingSoulCtrl::SendMsStrengthenInfoReq();
}

void SoulView::OnFlush(const FlushParams&) {
  FlushCells();
  FlushRedDots();
  FlushCentre();
  ui_->power.SetNumber(MoldingSoulData::GetAllPower(), true);
}

// A slot without a stored level reads "+1", since GetEqSoulLvBySlot gives 1 for it.
void SoulView::FlushCells() {
  ui_->cells.Flush(selected_slot_,
                   [](int slot) { return MoldingSoulData::GetLevelText(MoldingSoulData::GetEqSoulLvBySlot(slot)); });
}

void SoulView::FlushRedDots() {
  ui_->cells.SetDots(
      [](int slot) {
        // Asks about the level after the present one; an empty slot gives no value and so no dot.
        return MoldingSoulData::CanEqSoul(slot, MoldingSoulData::GetEqSoulLvBySlot(slot) + 1).value_or(false);
      },
      Vec2{15, 65});
}

void SoulView::Select(int slot) {
  selected_slot_ = slot;
  FlushCentre();
}

void SoulView::FlushCentre() {
  const int slot = selected_slot_;
  const ItemRef worn = EquipData::Instance().GetEquipDataBySolt(slot);
  if (!worn) {
    SetShown("btn_soul_upgrade", false);
    return FlushRatesAndCost();
  }
  const int level = MoldingSoulData::GetEqSoulLvBySlot(slot);
  const auto text = MoldingSoulData::GetLevelText(level);
  SetRichText("rich_soul_level", text ? ItemData::GetItemNameAddTextRich(worn->item_id, text->first, 20, text->second)
                                      : ItemData::GetItemNameRich(worn->item_id, 20));
  XUI::RichTextSetCenter(Get<XRichText>("rich_soul_level"));
  ui_->centre.SetData(worn);
  ui_->centre.SetBindIconVisible(false);
  ui_->cells.Select(slot);
  // Must come before FlushRatesAndCost, which hides the button again at the top level.
  SetShown("btn_soul_upgrade", true);
  FlushMarks(level);
  FlushRatesAndCost();
}

// Spreads the marks evenly around 0: mark 1 lies at -315, mark 8 at 0 and mark 15 at 315.
float SoulView::MarkOffset(int mark) { return -(kMarks - 1) * kMarkSpacing / 2 + (mark - 1) * kMarkSpacing; }

void SoulView::FlushMarks(int level) {
  // Built once, on the first flush with a worn piece. The bg1 node serves only to give the middle
  // of the row and is hidden.
  if (ui_->marks.empty()) {
    const auto holder = Get("layout_start");
    const auto centre = Get("bg1");
    centre->setVisible(false);
    for (int i = 0; i < kMarks; ++i) {
      const Vec2 at = centre->getPosition() + Vec2{MarkOffset(i + 1), 0};
      auto mark = RenderUnit::CreateEffect(kFirstStageMark, holder, {.position = at, .zorder = 5});
      ui_->marks.push_back(std::move(mark));
      ui_->mark_effects.push_back(kFirstStageMark);
    }
  }
  const auto [stage, step] = MoldingSoulData::GetStageAndStep(level);
  for (int i = 0; i < kMarks; ++i) {
    const bool lit = level > 0 && i < step;
    const int below = stage - 1;
    // Lit marks show the present stage, the others the stage before it. Level 18 is stage 2, step
    // 3: the first three marks play 2103, the other twelve 2102. The max keeps stages 0 and 1 from
    // going below the first effect.
    const int effect = lit ? kFirstStageMark + stage - 1 : kFirstStageMark + std::max(below, 1) - 1;
    // The animation is set only when the effect changes, so the other marks are not restarted. A
    // mark whose effect could not be created is skipped.
    if (effect != ui_->mark_effects[i] && ui_->marks[i]) {
      const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(effect);
      ui_->marks[i]->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
      ui_->mark_effects[i] = effect;
    }
    // In stage 1 there is no earlier stage to show, so unlit marks are grey; at level 0 all of
    // them are.
    if (ui_->marks[i]) ui_->marks[i]->setGrey(level == 0 || (!lit && below == 0));
  }
}

void SoulView::FlushRatesAndCost() {
  const int slot = selected_slot_;
  const bool worn = !!EquipData::Instance().GetEquipDataBySolt(slot);
  const int level = MoldingSoulData::GetEqSoulLvBySlot(slot);
  const int now = worn ? MoldingSoulData::GetSoulAttrNumber(slot, level) : 0;
  const int next = worn ? MoldingSoulData::GetSoulAttrNumber(slot, level + 1) : 0;
  SetRichText("rich_now", RateImages(now), 20);
  SetRichText("rich_next", RateImages(next), 20);
  XUI::RichTextSetCenter(Get<XRichText>("rich_now"));
  XUI::RichTextSetCenter(Get<XRichText>("rich_next"));

  // The share of a level beyond the table or maxLevel is 0, so a next share of 0 above level 0 is
  // taken as the top.
  const bool at_top = worn && level > 0 && next <= 0;
  ShowTopPicture(*this, ui_->max_img, at_top);
  // Without a worn piece the button is left as FlushCentre set it, hidden.
  if (worn) SetShown("btn_soul_upgrade", !at_top);

  const auto cost = MoldingSoulData::GetMoldingSoulConsume(slot, level + 1);
  SetShown("rich_consume", worn && cost);
  SetRichText("rich_consume", cost ? FirstItemCostLine(*cost) : "", 20);
  XUI::RichTextSetCenter(Get<XRichText>("rich_consume"));
}

void SoulView::OnUpgrade() {
  const int slot = selected_slot_;
  // The cost is looked up again at the tap, as the bag or the level may have changed since the
  // last flush. With no cost, or one that cannot be paid, nothing is sent.
  const auto cost = MoldingSoulData::GetMoldingSoulConsume(slot, MoldingSoulData::GetEqSoulLvBySlot(slot) + 1);
  if (!cost || !BagData::CheckConsumesCount2(*cost, false)) return;
  MoldingSoulCtrl::SendMsStrengthen(slot);
}

}  // namespace tavo
