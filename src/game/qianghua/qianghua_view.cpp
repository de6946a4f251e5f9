/*
 * Draws one selected slot of the equipment window and keeps it in step with the strengthening,
 * bag, role and equipment models. Levels are read from the models at drawing time, so neither a
 * click nor a walk step changes a level here: a request goes out, and the page redraws when a
 * model reports a change. Flush redraws the whole page, while the narrower events call just the
 * Flush part that their data touches. The automatic walk runs on its own timer beside this and
 * moves the selection as it goes.
 */
#include "game/qianghua/qianghua_view.h"

#include <exception>

#include "base/format.h"
#include "base/log.h"
#include "base/timer_quest.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/events/other_event_type.h"
#include "game/common/res_path.h"
#include "game/equip/equip_data.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/qianghua/qianghua_ctrl.h"
#include "game/qianghua/qianghua_strings.h"
#include "game/qianghua/strengthen_walk.h"
#include "game/role/role_data.h"
#include "game/widgets/base_slot_cells.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr int kDecorationEffect = 2101;
constexpr int kResultEffect = 207;
constexpr double kWalkInterval = 0.2;

class AttrTextRender : public Render<AttrRow> {
  void OnFlush(const AttrRow& row) override {
    // The colon belongs to the name, so a row without a name shows its value alone.
    SetText("lbl_attr_name", row.type_str.empty() ? "" : row.type_str + "：");
    SetText("lbl_attr_txt", row.value_str);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// The level list only: the next level's list is empty for a slot at its top.
std::vector<AttrRow> AttrRows(int slot, int level) {
  return RoleData::FormatRoleAttrStr(QianghuaData::GetStrengthenAttrCfg(slot, level));
}

int LevelOf(int slot) { return QianghuaData::GetStrengthLevel(slot); }

// Null for a slot with nothing worn; the slot still has a level, since levels belong to slots and
// not to pieces.
ItemRef Worn(int slot) { return EquipData::Instance().GetEquipDataBySolt(slot); }

}  // namespace

struct QianghuaView::Ui {
  BaseSlotCells cells;
  BaseCell big_cell;
  ListView<AttrTextRender> cur_attrs;
  ListView<AttrTextRender> next_attrs;
  FightPowerView power;
  std::shared_ptr<AnimateSprite> decoration;
  std::shared_ptr<Node> max_img;
};

QianghuaView::QianghuaView() : SubView(ViewDef("Equipment#StrengthMain#Strength")) {
  config_tab_ = {{"equipment_ui_cfg", 1}};
  texture_path_list_ = {"res/xui/equipment.png", "res/xui/equipbg.png"};
}

QianghuaView::~QianghuaView() = default;

void QianghuaView::LoadCallBack() {
  // A freshly loaded page starts on the first slot, whatever was selected before.
  strengthen_slot_ = 0;
  ui_->cells.Create(*this, Worn, [this](int slot) { Select(slot); });
  ui_->big_cell.PlaceAt(Ph("cell_bg"));
  ui_->cur_attrs.Create(Ph("ph_qianghua_cur_attr"), {.row = Ph("ph_attr_txt_item").record, .interval = 2, .margin = 2});
  ui_->next_attrs.Create(Ph("ph_qianghua_next_attr"),
                         {.row = Ph("ph_next_attr_txt_item").record, .interval = 2, .margin = 2});
  ui_->power.Create(Ph("ph_power"), {.show_frame = false,
                                     .word = ResPath::GetCommon("num_20_power_2"),
                                     .digits = ResPath::GetCommon("num_20_"),
                                     .zorder = 35});
  ui_->power.SetEffectVisible(false);
  ui_->power.SetNumber(QianghuaData::GetAllPower());
  const Placeholder& spot = Ph("eff_cosp");
  ui_->decoration = RenderUnit::CreateEffect(kDecorationEffect, spot.parent.get(),
                                             {.position = spot.Position() + Vec2{-9, 9}, .zorder = 5});
  // The effect may come back null, and the page works without it.
  if (ui_->decoration) ui_->decoration->setScale(0.75f);

  OnClick("btn_qianghua", [this] { OnStrengthen(); });
  OnClick("btn_auto_qianghua", [this] { ToggleWalk(); });
  OnClick("btn_1", [] {
    ViewDef("EquipmentSuitAttr").Open();
    ViewDef("EquipmentSuitAttr").Flush(0, "suit_type", Value(1));
  });
  OnClick("btn_qianghua_tip", [] {
    DescTip::Instance().SetContent(Language::Qianghua::QianghuaContent, Language::Qianghua::QianghuaTitle);
  });
  // The label is taken from the timer rather than assumed idle, so that button and walk agree from
  // the first frame.
  SetText("btn_auto_qianghua", IsWalking() ? Language::Qianghua::Text_4 : Language::Qianghua::Text_5);

  // Without a handler of its own, the event flushes the whole page.
  AddEvent(QianghuaData::Instance(), QianghuaData::FLUSH_STRENGTHEN_ATTR);
  // The new level is drawn first, then the result effect plays once over it. A page that is not
  // open skips both.
  AddEvent(QianghuaData::Instance(), QianghuaData::STRENGTHEN_CHANGE, [this] {
    if (!IsOpen()) return;
    Flush();
    const Placeholder& result = Ph("ph_result_eff");
    RenderUnit::PlayEffectOnce(kResultEffect, result.parent.get(), {.position = result.Position(), .loops = 1});
  });
  // Materials change what a slot can afford but not its level or attributes, so the cost line and
  // the dots are enough.
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] {
    if (!IsOpen()) return;
    FlushConsume();
    FlushRedDots();
  });
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_COIN), [this] {
    if (IsOpen()) FlushConsume();
  });
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_GOLD), [this] {
    if (IsOpen()) FlushConsume();
  });
  AddEvent(EquipData::Instance(), EquipData::CHANGE_ONE_EQUIP, [this](const EquipChange&) {
    if (IsOpen()) FlushCells();
  });
  Bind(OtherEventType::OPEN_DAY_CHANGE);

  // The reply arrives later. The two calls below fill the cost and the dots from the levels
  // already stored, and the events above redraw them when new ones come.
  QianghuaCtrl::SendEquipStrengthenInfoReq();
  FlushConsume();
  FlushRedDots();
}

void QianghuaView::ReleaseCallBack() {
  // The timer goes before the walk, because its callback works on the walk.
  walk_timer_ = {};
  walk_.reset();
}

void QianghuaView::OnFlush(const FlushParams&) {
  FlushCells();
  FlushSelected();
  FlushRedDots();
  ui_->power.SetNumber(QianghuaData::GetAllPower(), true);
}

// Writes the level on the slots, so level 7 reads "+7" in green, and passes the current slot on to
// the cells.
void QianghuaView::FlushCells() {
  ui_->cells.Flush(strengthen_slot_, [](int slot) {
    return std::optional(std::pair(Format(Language::Qianghua::LevelText, LevelOf(slot)), COLOR3B::GREEN));
  });
}

// Shared by a click on a cell and by the walk. The slot is stored first, because FlushSelected and
// FlushConsume read it from the member.
void QianghuaView::Select(int slot) {
  strengthen_slot_ = slot;
  FlushSelected();
}

void QianghuaView::FlushSelected() {
  const int slot = strengthen_slot_;
  const ItemRef worn = EquipData::Instance().GetEquipDataBySolt(slot);
  // An empty slot has no piece to draw, so hiding the button is all that happens here.
  if (!worn) return SetShown("btn_qianghua", false);
  ui_->big_cell.SetData(worn);
  ui_->big_cell.SetBindIconVisible(false);
  ui_->cells.Select(slot);

  const int level = LevelOf(slot);
  const std::string name =
      ItemData::GetItemNameAddTextRich(worn->item_id, Format(Language::Qianghua::LevelText, level), 20);
  SetRichText("lbl_qh_level", name, 20, COLOR3B::WHITE);
  XUI::RichTextSetCenter(Get<XRichText>("lbl_qh_level"));

  ui_->cur_attrs.SetDataList(AttrRows(slot, level));
  std::vector<AttrRow> next = AttrRows(slot, level + 1);
  // Past the last level there are no attributes, and a single row with the top-level text stands
  // in for them.
  if (next.empty()) next.push_back(AttrRow{.type_str = Language::Common::MaxLv});
  ui_->next_attrs.SetDataList(next);
  FlushConsume();

  // An empty cost is the page's sign for a slot at its top. The red dots, the button and the walk
  // use the same test, so a change to it has to be made in all of them.
  const bool at_top = QianghuaData::GetStrengthenConsume(slot, level).empty();
  SetShown("btn_qianghua", !at_top);
  SetShown("ph_qianghua_next_attr", !at_top);
  // The list is a view of its own beside its placeholder and has to be hidden separately.
  if (ui_->next_attrs.IsCreated()) ui_->next_attrs.GetView()->setVisible(!at_top);
  SetShown("rich_consume", !at_top);
  ShowTopPicture(*this, ui_->max_img, at_top);
}

// Shows one line of the cost: the first item if there is one, otherwise the first currency. A cost
// of coins alone therefore still shows a line.
void QianghuaView::FlushConsume() {
  const int slot = strengthen_slot_;
  const std::vector<Consume> cost = QianghuaData::GetStrengthenConsume(slot, LevelOf(slot));
  std::string text = FirstItemCostLine(cost);
  if (text.empty() && !cost.empty()) {
    const ConsumeLines lines = BagData::GetConsumeRichText(cost);
    if (!lines.currencies.empty()) text = lines.currencies.front();
  }
  SetRichText("rich_consume", text, 20);
  XUI::RichTextSetCenter(Get<XRichText>("rich_consume"));
}

void QianghuaView::FlushRedDots() {
  ui_->cells.SetDots([](int slot) {
    const std::vector<Consume> cost = QianghuaData::GetStrengthenConsume(slot, LevelOf(slot));
    // Without the test for empty, a slot at its top could pass as affordable, as it asks for
    // nothing.
    return !cost.empty() && BagData::CheckConsumesCount(cost);
  });
}

// Checks the cost from the stored level before sending. Nothing is raised or deducted here; the
// page waits for the models' events.
void QianghuaView::OnStrengthen() {
  const int slot = strengthen_slot_;
  const std::vector<Consume> cost = QianghuaData::GetStrengthenConsume(slot, LevelOf(slot));
  if (cost.empty() || !BagData::CheckConsumesCount2(cost, true)) return;
  QianghuaCtrl::SendEquipStrengthen(slot, 0);
}

// The timer handle is the on and off state: a second click drops timer and walk together, and
// requests already sent are not taken back.
void QianghuaView::ToggleWalk() {
  if (walk_timer_) {
    walk_timer_ = {};
    walk_.reset();
    return SetText("btn_auto_qianghua", Language::Qianghua::Text_5);
  }
  SetText("btn_auto_qianghua", Language::Qianghua::Text_4);
  // A slot without a record stays empty here, which StrengthenWalk reads as being at the top and
  // leaves out.
  std::array<std::optional<int>, StrengthenWalk::kSlots> levels{};
  const QianghuaData& data = QianghuaData::Instance();
  for (int slot = 0; slot < StrengthenWalk::kSlots; ++slot) {
    if (const auto record = data.GetOneStrengthList(slot)) levels[slot] = record->strengthen_level;
  }
  // The levels are copied once at the start. From then on the walk keeps its own count and does
  // not look at the model again.
  walk_ = std::make_unique<StrengthenWalk>(levels, QianghuaData::GetMaxStrengthLevel());
  // One step every 0.2 s gives at most five requests a second.
  walk_timer_ = TimerQuest::Instance().AddRunQuest([this] { WalkTick(); }, kWalkInterval);
}

// Ending takes two ticks. The step that finds nothing to raise, or that throws, leaves the timer
// running; the next tick then sees an ended or missing walk, clears both members and resets the
// button in this one place.
void QianghuaView::WalkTick() {
  if (!walk_ || walk_->Ended()) {
    walk_timer_ = {};
    walk_.reset();
    if (IsLoaded()) SetText("btn_auto_qianghua", Language::Qianghua::Text_5);
    return;
  }
  try {
    // The level comes from the walk's count, not from LevelOf, which may still lag behind requests
    // the server has not answered. An empty or unaffordable cost refuses the step and so ends the
    // walk.
    const std::optional<int> slot = walk_->Next([](int each, int level) {
      const std::vector<Consume> cost = QianghuaData::GetStrengthenConsume(each, level);
      return !cost.empty() && BagData::CheckConsumesCount2(cost, true);
    });
    if (!slot) return;
    QianghuaCtrl::SendEquipStrengthen(*slot, 0);
    // The selection follows the walk where it can be drawn. The request has already gone out by
    // then, so a slot with nothing worn is raised too.
    if (IsLoaded() && EquipData::Instance().GetEquipDataBySolt(*slot)) Select(*slot);
  } catch (const std::exception&) {
    Log("{}", Language::Qianghua::WalkFailed);
    walk_.reset();
  }
}

}  // namespace tavo
