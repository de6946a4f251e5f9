/*
 * Draws the refine page for one selected slot and sends its refine requests. The selected slot
 * number is the state that ties it together: a cell tap changes it, and the flush methods read the
 * level, costs and attributes for it afresh from the data. A full flush redraws the cells, the
 * dots, the selected piece and the power, while a bag change redraws just the cost part and the
 * dots. Clicking the upgrade button changes nothing locally; the page moves on when the data
 * reports the server's answer.
 */
#include "game/affinage/affinage_view.h"

#include "base/format.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_rich_text.h"
#include "game/affinage/affinage_ctrl.h"
#include "game/affinage/affinage_strings.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/equip/equip_data.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/widgets/base_slot_cells.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr int kDecorationEffect = 2101;
constexpr int kStars = 15;
// Fifteen stars must fit between the two columns of cells.
constexpr float kStarSpacing = 26;

// One attribute line, used by both lists; the colon is added only when the line has both a name
// and a value.
class AttrAffinageTextRender : public Render<AttrRow> {
  void OnFlush(const AttrRow& row) override {
    // A line of its own, such as the top-level note, takes no colon.
    SetText("lbl_attr_name", row.type_str.empty() || row.value_str.empty() ? row.type_str : row.type_str + "：");
    SetText("lbl_attr_txt", row.value_str);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

int LevelOf(int slot) { return AffinageData::GetAffinageLevelBySlot(slot); }

ItemRef Worn(int slot) { return EquipData::Instance().GetEquipDataBySolt(slot); }

// None means that the next row is missing or its open day has not come; the page treats both
// alike.
std::optional<std::vector<Consume>> NextCost(int slot) {
  return AffinageData::GetAffinageConsumeCfg(slot, LevelOf(slot) + 1);
}

// Builds a number out of digit pictures: 95 with the prefix "num_121_" becomes the images
// num_121_9 and num_121_5.
std::string Digits(const std::string& folder_prefix, int64_t value) {
  std::string text;
  for (const char digit : std::to_string(value)) {
    text += Format("{image;%s;}", ResPath::GetCommon(folder_prefix + std::string(1, digit)));
  }
  return text;
}

int ResultEffect(AffinageChange change) {
  switch (change) {
    case AffinageChange::Up: return 211;
    case AffinageChange::Unchanged: return 212;
    case AffinageChange::Down: return 213;
    // 0 stands for no effect, which the caller tests before playing; gained experience shows on
    // the bar instead.
    case AffinageChange::ExpOnly: return 0;
  }
  return 0;
}

}  // namespace

struct AffinageView::Ui {
  BaseSlotCells cells;
  BaseCell big_cell;
  ListView<AttrAffinageTextRender> cur_attrs;
  ListView<AttrAffinageTextRender> next_attrs;
  FightPowerView power;
  ProgressBar bar;
  std::vector<std::shared_ptr<XImage>> stars;
  std::shared_ptr<AnimateSprite> decoration;
  std::shared_ptr<Node> max_img;
};

AffinageView::AffinageView() : SubView(ViewDef("Equipment#StrengthMain#Refine")) {
  config_tab_ = {{"equipment_ui_cfg", 2}};
  texture_path_list_ = {"res/xui/equipment.png", "res/xui/equipbg.png"};
}

AffinageView::~AffinageView() = default;

void AffinageView::LoadCallBack() {
  cur_affinage_cell_slot_ = 0;
  retreat_ = true;
  ui_->cells.Create(*this, Worn, [this](int slot) { Select(slot); });
  ui_->big_cell.PlaceAt(Ph("cell_bg"));
  ui_->cur_attrs.Create(Ph("ph_affinage_cur_attr"), {.row = Ph("ph_attr_txt_item").record, .interval = 2, .margin = 2});
  ui_->next_attrs.Create(Ph("ph_affinage_next_attr"),
                         {.row = Ph("ph_next_attr_txt_item").record, .interval = 2, .margin = 2});
  ui_->power.Create(Ph("ph_power"), {.show_frame = false,
                                     .word = ResPath::GetCommon("num_24_power"),
                                     .digits = ResPath::GetCommon("num_24_"),
                                     .zorder = 35});
  // As on the strengthening page: the glow, placed for a long total, would stand beside a short one.
  ui_->power.SetEffectVisible(false);
  ui_->power.SetNumber(AffinageData::GetAllPower());
  ui_->bar.SetView(Get<XLoadingBar>("prog9_1"));
  ui_->bar.SetPercent(0, false);

  const auto stars_holder = Get("layout_start");
  const auto centre = Get("bg1");
  // This node serves only as the middle of the star row, so it is hidden and its position read.
  centre->setVisible(false);
  for (int star = 0; star < kStars; ++star) {
    // Star 7 sits on the centre, star 0 at 7 * 26 = 182 to its left and star 14 as far to its
    // right.
    const Vec2 at = centre->getPosition() + Vec2{(star - (kStars - 1) / 2.0f) * kStarSpacing, 0};
    auto image = XUI::CreateImageView(at, ResPath::GetEquipment("start_lv_0"));
    stars_holder->addChild(image, 5);
    ui_->stars.push_back(std::move(image));
  }
  const Placeholder& spot = Ph("eff_cosp");
  ui_->decoration = RenderUnit::CreateEffect(kDecorationEffect, spot.parent.get(),
                                             {.position = spot.Position() + Vec2{-9, 9}, .zorder = 5});
  if (ui_->decoration) ui_->decoration->setScale(0.75f);

  OnClick("btn_affinage_up", [this] { OnClickAffinageUpgrade(); });
  OnClick("btn_affinage_tip", [] {
    DescTip::Instance().SetContent(Language::Affinage::JiLianContent, Language::Affinage::jiLianTitle);
  });
  OnClick("btn_1", [] {
    ViewDef("EquipmentSuitAttr").Open();
    ViewDef("EquipmentSuitAttr").Flush(0, "suit_type", Value(2));
  });
  // Box and hook share one handler, so a tap on either flips the hook. The hook's visibility is
  // itself the stored choice, which OnClickAffinageUpgrade reads.
  const auto toggle = [this] { SetShown("img_checkbox_hook", !Get("img_checkbox_hook")->isVisible()); };
  OnClick("img_checkbox", toggle);
  OnClick("img_checkbox_hook", toggle);
  SetShown("img_checkbox_hook", false);

  AddEvent(AffinageData::Instance(), AffinageData::EQUIP_AFFINAGE_INFO);
  AddEvent(AffinageData::Instance(), AffinageData::AFFINAGE_LV_CHANGE, [this](AffinageChange change) {
    // The events can arrive while the page is closed; it is then left alone, and ShowIndexCallBack
    // flushes it on the next showing.
    if (!IsOpen()) return;
    Flush();
    if (const int effect = ResultEffect(change)) {
      const Placeholder& result = Ph("ph_result_eff");
      RenderUnit::PlayEffectOnce(effect, result.parent.get(), {.position = result.Position(), .loops = 1});
    }
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] {
    if (!IsOpen()) return;
    // Owned counts affect the cost line, the keep-level option and the dots, so stars and
    // attributes need no redraw here.
    FlushConsume();
    FlushRedDots();
  });
  AddEvent(EquipData::Instance(), EquipData::CHANGE_ONE_EQUIP, [this](const EquipChange&) {
    if (IsOpen()) FlushCells();
  });
  // Asked for after the listeners are in place, so that an update it brings is not missed.
  AffinageCtrl::SendEquipAffinageInfoReq();
}

// Makes the first bar update after a rebuild jump to its value.
void AffinageView::ReleaseCallBack() { retreat_ = true; }

void AffinageView::OnFlush(const FlushParams&) {
  FlushCells();
  FlushRedDots();
  FlushSelected();
  ui_->power.SetNumber(AffinageData::GetAllPower(), true);
}

void AffinageView::FlushCells() {
  // Only a worn piece shows its level.
  ui_->cells.Flush(cur_affinage_cell_slot_,
                   [](int slot) { return Worn(slot) ? AffinageData::GetRefineText(LevelOf(slot)) : std::nullopt; });
}

void AffinageView::FlushRedDots() {
  // Uses the same test as AffinageData::GetAffinageRemindNum, so a dot on a worn slot agrees with
  // the page's reminder.
  ui_->cells.SetDots([](int slot) {
    const auto cost = NextCost(slot);
    return cost && !cost->empty() && BagData::CheckConsumesCount(*cost);
  });
}

void AffinageView::Select(int slot) {
  cur_affinage_cell_slot_ = slot;
  // The bar still shows the previous slot's experience; animating from there would look like
  // progress on this one.
  retreat_ = true;
  FlushSelected();
}

void AffinageView::FlushSelected() {
  const int slot = cur_affinage_cell_slot_;
  const ItemRef worn = EquipData::Instance().GetEquipDataBySolt(slot);
  // An empty slot has nothing to refine, so the button and cost are hidden and the code below,
  // which reads the piece, is not reached.
  if (!worn) {
    SetShown("btn_affinage_up", false);
    SetShown("rich_consume", false);
    return;
  }
  ui_->big_cell.SetData(worn);
  ui_->big_cell.SetBindIconVisible(false);
  ui_->cells.Select(slot);

  const int level = LevelOf(slot);
  const auto text = AffinageData::GetRefineText(level);
  SetRichText("lbl_affinage_level", text
                                        ? ItemData::GetItemNameAddTextRich(worn->item_id, text->first, 20, text->second)
                                        : ItemData::GetItemNameRich(worn->item_id, 20));
  XUI::RichTextSetCenter(Get<XRichText>("lbl_affinage_level"));

  const auto [phase, stars] = AffinageData::GetPhaseAndStars(level);
  for (int i = 0; i < std::ssize(ui_->stars); ++i) {
    // Stars reached in this phase take its picture and the rest keep the previous phase's. Level
    // 18 is phase 2 with 3 stars: three show start_lv_2 and twelve start_lv_1. At level 0 the
    // phase is 1 without stars, so start_lv_0 fills the row.
    const int shown = i < stars ? phase : phase - 1;
    ui_->stars[i]->loadTexture(ResPath::GetEquipment(Format("start_lv_%d", shown)));
  }

  FlushConsume();
  SetAffinageConsume();
}

void AffinageView::SetAffinageConsume() {
  const int slot = cur_affinage_cell_slot_;
  const int level = LevelOf(slot);
  const auto current = AffinageData::GetAffinageAttr(slot, level);
  ui_->cur_attrs.SetDataList(
      RoleData::FormatRoleAttrStr(current ? *current : AffinageData::GetAffinageAttrCfg(slot, 0)));
  const auto next = AffinageData::GetAffinageAttr(slot, level + 1);
  // Without a usable next level, the list holds a single line with the top-level note.
  ui_->next_attrs.SetDataList(next ? RoleData::FormatRoleAttrStr(*next)
                                   : std::vector<AttrRow>{AttrRow{.type_str = Language::Common::MaxLv}});

  // The level test keeps a slot at level 0 from being shown as finished when its table gives no
  // cost.
  const bool at_top = !NextCost(slot) && level >= 1;
  SetShown("btn_affinage_up", !!Worn(slot) && !at_top);
  ShowTopPicture(*this, ui_->max_img, at_top);
}

// Also runs by itself on a bag change, so it checks for a worn piece again rather than relying on
// FlushSelected.
void AffinageView::FlushConsume() {
  const int slot = cur_affinage_cell_slot_;
  const int level = LevelOf(slot);
  const bool worn = !!EquipData::Instance().GetEquipDataBySolt(slot);
  const auto cost = NextCost(slot);

  SetShown("rich_consume", worn && cost);
  SetRichText("rich_consume", cost ? FirstItemCostLine(*cost) : "", 20);
  XUI::RichTextSetCenter(Get<XRichText>("rich_consume"));

  std::string rate = Format("{image;%s;}", ResPath::GetCommon("num_121_c")) +
                     Digits("num_121_", AffinageData::GetAffinageRate(slot, level) / 100) +
                     Format("{image;%s;}", ResPath::GetCommon("num_121_n"));
  // The temporary bonus is shown separately and is not added into the main figure.
  if (level > kRefineExpLevels) {
    rate += Format("{color;%s;%s%d%%}", COLORSTR::GREEN, Language::Affinage::TemRate,
                   AffinageData::GetAffinageRateBySlot(slot) / 100);
  }
  SetRichText("rate_up", rate, 20, COLOR3B::GREEN);
  XUI::RichTextSetCenter(Get<XRichText>("rate_up"));

  // Exactly one of two layouts shows: the experience bar up to and including kRefineExpLevels, or
  // the keep-level option above it.
  const bool by_exp = level <= kRefineExpLevels;
  for (const char* name : {"img_prog_bg_1", "img_prog_bg_2", "img_prog_bg_3", "prog9_1", "rich_prog"}) {
    SetShown(name, by_exp);
  }
  if (by_exp) {
    const int exp = AffinageData::GetAffinageExpBySlot(slot);
    const int need = AffinageData::GetAffinageExp(slot, level).value_or(0);
    // A table's divisor may be 0: the bar is then empty.
    const double percent = need > 0 ? std::min(100.0, 100.0 * exp / need) : 0;
    // The bar animates except on the first update after loading or a slot change; 30 of 120
    // experience sets it to 25.
    ui_->bar.SetPercent(percent, !retreat_);
    retreat_ = false;
    SetRichText("rich_prog",
                Digits("num_1_", exp) + Format("{image;%s;}", ResPath::GetCommon("num_1_10")) + Digits("num_1_", need));
    XUI::RichTextSetCenter(Get<XRichText>("rich_prog"));
    SetShown("layout_checkbox", false);
  } else {
    ui_->bar.SetPercent(0, false);
    const auto keep = AffinageData::GetAffinageKeeyConsumeCfg(slot, level + 1);
    // The option is hidden when the next row is not open or lists no keep-level cost.
    SetShown("layout_checkbox", keep && !keep->empty());
    if (keep && !keep->empty()) {
      const KeepLevelConsume& first = keep->front();
      const int64_t gold = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD);
      // An amount missing from the row counts as 0, for the gold as for the item below.
      const int64_t yb = first.yb.value_or(0);
      const int64_t held = BagData::GetConsumesCount(first.id, first.type);
      const int64_t count = first.count.value_or(0);
      SetRichText("rich_consp_yuanbao",
                  Format(Language::Affinage::KeepLevel, yb < gold ? COLORSTR::GREEN : COLORSTR::RED, std::to_string(yb),
                         held >= count ? COLORSTR::GREEN : COLORSTR::RED, ItemData::GetItemName(first.id),
                         std::to_string(held), std::to_string(count)),
                  18);
    }
  }
}

// Checks the ordinary cost first, whichever way the attempt is made, then sends it with or without
// level keeping. A missing next row ends it without a request.
void AffinageView::OnClickAffinageUpgrade() {
  const int slot = cur_affinage_cell_slot_;
  const int level = LevelOf(slot);
  const auto cost = NextCost(slot);
  if (!cost || !BagData::CheckConsumesCount2(*cost, true)) return;
  // The level is tested too because the hook keeps its state across slots: ticked at a slot of
  // level 20, it is still set after choosing one of level 5, where the option does not apply.
  if (level > kRefineExpLevels && Get("img_checkbox_hook")->isVisible()) {
    const auto keep = AffinageData::GetAffinageKeeyConsumeCfg(slot, level + 1);
    if (!keep || keep->empty()) return;
    const std::vector<Consume> items(keep->begin(), keep->end());
    const bool by_gold = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD) > keep->front().yb.value_or(0);
    // Either enough gold or the keep-level items will do. The items are checked only when the gold
    // does not suffice, and with neither nothing is sent.
    if (by_gold || BagData::CheckConsumesCount2(items, true)) AffinageCtrl::SendEquipAffinageReq(slot, 1);
    return;
  }
  AffinageCtrl::SendEquipAffinageReq(slot, 0);
}

}  // namespace tavo
