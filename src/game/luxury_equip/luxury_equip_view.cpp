/*
 * Draws the role page of luxury slots and the cell it is made of. Loading the page builds a cell
 * for each entry of EquipPos, in display order, and a flush of the page has every cell read its
 * worn piece again. A cell creates its effect and its order badge when they are first needed and
 * later restyles or hides them. A click leads to the item tip, the replacement window or the
 * compose page, depending on what is worn and what the bag holds.
 */
#include "game/luxury_equip/luxury_equip_view.h"

#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/equip/equip_data.h"
#include "game/item/item_data.h"
#include "game/rexue_god_equip/rexue_god_equip_data.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr int kBadgeKind = 3;  // the luxury kind of the item cells' order badge
constexpr int kMinLuxurySlot = 24;
constexpr int kMaxLuxurySlot = 34;

// One image for each decimal digit, from the left: 12 gives order_type1_1 and then order_type1_2.
std::vector<std::string> Digits(int value) {
  std::vector<std::string> paths;
  for (const char digit : std::to_string(value))
    paths.push_back(ResPath::GetCommon(std::string("order_type1_") + digit));
  return paths;
}

}  // namespace

LuxuryEquipCell::LuxuryEquipCell(const Placeholder& spot) {
  // A placeholder without width or height gets 10 by 10, so that the background is not made with
  // an empty size.
  const Size size = spot.w > 0 && spot.h > 0 ? spot.Extent() : Size{10, 10};
  GetView()->setContentSize(size);
  GetView()->addChild(XUI::CreateImageViewScale9({size.width / 2, size.height / 2}, size,
                                                 ResPath::GetCommon("cell_100"), {10, 10, 10, 10}),
                      0);
}

NodePtr LuxuryEquipCell::CreateSelectEffect() {
  const Size size = GetView()->getContentSize();
  // The frame is centred and 6 larger each way, so it stands out by 3 on every side; at 30 it lies
  // above the badge at 6 and the effect at 1.
  return GetView()->addChild(
      XUI::CreateImageViewScale9({size.width / 2, size.height / 2}, {size.width + 6, size.height + 6},
                                 ResPath::GetCommon("img9_285"), {10, 10, 10, 10}),
      30);
}

void LuxuryEquipCell::OnFlush(const LuxuryEquipPos& pos) {
  const ItemRef piece = EquipData::Instance().GetEquipDataBySolt(pos.equip_slot);
  const int item_id = piece ? piece->item_id : 0;
  const int wanted = LuxuryEquipUpgradeData::GetEffectId(pos.equip_slot, item_id);
  const Size size = GetView()->getContentSize();
  // The effect is created once, for the first id above 0. An unchanged id falls through both
  // branches, so a flush does not set its animation again.
  if (wanted > 0 && !effect) {
    effect =
        RenderUnit::CreateEffect(wanted, GetView(), {.position = Vec2{size.width / 2, size.height / 2}, .zorder = 1});
    effect_id = wanted;
  } else if (effect && effect_id != wanted) {
    // An id of 0 is stored as well: when the earlier piece comes back, its id differs from 0 and
    // the effect is made visible again.
    effect_id = wanted;
    effect->setVisible(wanted > 0);
    if (wanted > 0) {
      const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(wanted);
      effect->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
    }
  }
  // Grey marks an effect that belongs to an empty slot, looked up above with item id 0.
  if (effect) effect->setGrey(!piece);

  const int order = ItemData::GetItemConfig(item_id).orderType.value_or(0);
  // An item without an order in its config counts as 0 and has no badge.
  if (order > 0) {
    if (!order_tip) {
      order_tip = GetView()->addChild(
          XUI::CreateImageView({20, size.height}, ResPath::GetCommon("equip_type_" + std::to_string(kBadgeKind))), 6);
      order_text = order_tip->addChild(XUI::CreateRichText({}, order_tip->getContentSize()), 1);
      XUI::Align(order_text, XUI::LEFT_BOTTOM, Vec2{0, -30});
    }
    // The badge may have been hidden by an earlier flush for a piece without an order.
    order_tip->setVisible(true);
    XUI::RichTextFlushImage(order_text, Digits(order));
  } else if (order_tip) {
    order_tip->setVisible(false);
  }

  XUI::UpdateReimd(GetView(), ReXueGodEquipData::SetReXueCanBestData(pos.equip_slot) != nullptr);
}

struct LuxuryEquipView::Ui {
  std::vector<std::unique_ptr<LuxuryEquipCell>> cell_list;
};

LuxuryEquipView::LuxuryEquipView() : SubView(ViewDef("Role#RoleInfoList#LuxuryEquip")) {
  config_tab_ = {{"role1_ui_cfg", 5}};
  def_index_ = 1;
}

void LuxuryEquipView::LoadCallBack() {
  const auto holder = Get("layout_role_equip");
  int i = 0;
  for (const LuxuryEquipPos& pos : LuxuryEquipUpgradeData::EquipPos) {
    // The placeholders are numbered from 1 in display order, so ph_1 belongs to the first entry of
    // EquipPos, slot 29. A missing one leaves a 10 by 10 cell at the default position, and the
    // later cells keep their numbers.
    const Placeholder* found = FindPh("ph_" + std::to_string(++i));
    const Placeholder spot = found ? *found : Placeholder{.w = 10, .h = 10};
    auto cell = std::make_unique<LuxuryEquipCell>(spot);
    cell->SetData(pos);
    cell->SetIsUseStepCalc(false);
    holder->addChild(cell->GetView(), 10);
    cell->PlaceAt(spot);
    // The slot number is copied into the handler, which therefore depends on neither the loop
    // variable nor the cell.
    cell->AddClickEventListener([slot = pos.equip_slot] { OnCellClick(slot); });
    AddName("luxury_" + std::to_string(pos.equip_slot), cell->GetView());
    ui_->cell_list.push_back(std::move(cell));
  }
  AddEvent(EquipData::Instance(), EquipData::CHANGE_ONE_EQUIP);
}

void LuxuryEquipView::OnFlush(const FlushParams&) {
  for (const auto& cell : ui_->cell_list) cell->Flush();
}

void LuxuryEquipView::OnCellClick(int slot) {
  // The order of the cases matters: a worn piece opens its tip even if the bag holds a better one,
  // and only an empty slot goes on to the two cases below.
  if (const ItemRef piece = EquipData::Instance().GetEquipDataBySolt(slot)) {
    const bool luxury = slot >= kMinLuxurySlot && slot <= kMaxLuxurySlot;
    return Tips::OpenItem(*piece, luxury ? EquipTip::FROM_GUN_OR_CAR : EquipTip::FROM_NORMAL, {.equip_slot = slot});
  }
  // This is the query that lights the cell's red dot, so on an empty slot a dot means that the
  // click offers a replacement; without one the compose page opens.
  if (ReXueGodEquipData::SetReXueCanBestData(slot)) {
    return Tips::OpenReplaceEquip(ReplaceShowType::BasicEquipment, slot);
  }
  ViewDef("CrossBoss#LuxuryEquipCompose").Open();
}

}  // namespace tavo
