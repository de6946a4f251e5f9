// The handed-down and warm-blood compose pages: the family's slots, the worn piece, its material and the piece it
// becomes, a preview of that piece and the compose button. One page class for both, told apart by its family.
#include "base/format.h"
#include "base/lookup.h"
#include "config/tip_cfg.h"
#include "core/render_unit.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/equip/equip_ctrl.h"
#include "game/frame/common_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/rexue_god_equip/rexue_god_equip_ctrl.h"
#include "game/rexue_god_equip/rexue_god_equip_strings.h"
#include "game/rexue_god_equip/rexue_god_equip_views.h"
#include "game/role/role_data.h"
#include "game/scene/role_display.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "game/widgets/compose_panel.h"
#include "game/widgets/role_info_layout.h"
#include "game/widgets/showcase.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

// How far a slot's cell sits below the middle of its row in the list of slots.
constexpr float kTagRoom = 12;

constexpr int kDecoration = 2134;
constexpr int kSuccessEffect = 202;
constexpr Size kTopBox{250, 27};
constexpr float kModelScale = 0.8f;

// Returns 0 for an empty slot. The callers use the result both as a yes or no and as a lookup key,
// so 0 must not be the id of a real piece.
int WornId(int slot) {
  const ItemRef worn = EquipData::Instance().GetEquipDataBySolt(slot);
  return worn ? worn->item_id : 0;
}

// The piece worn in the slot, else the one its row makes; 0 for neither.
int ShownItem(int slot) {
  // A worn piece hides its row, so the row counts only while the slot is empty. The product
  // depends on the role's sex, so the same row can give two roles different ids.
  if (const int worn = WornId(slot)) return worn;
  const EquipComposeRow* row = ReXueGodEquipData::GetComposeCfg(slot);
  return row ? row->Product(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_SEX)) : 0;
}

}  // namespace

void RexueSlotComposeView::EnableButton(bool enabled) const {
  // Enabling is separate from visibility, which FlushConsume sets. A shown button can therefore be
  // locked while an answer is awaited. A layout with no btn_1 makes this a no-op.
  if (const auto button = FindNode<XButton>("btn_1")) button->setEnabled(enabled);
}

// One slot of the family: the worn piece, or the slot's picture; the dot when it can compose. The tap goes to the row.
class SlotComposeCell : public Render<EquipPos> {
 public:
  // `lower` moves the cell down from the middle of its place, leaving room above it for the rank tag on its top edge.
  explicit SlotComposeCell(Size size, float lower = 0) {
    SetContentSize(size);
    cell_.SetIsShowTips(false);
    cell_.SetEventEnabled(false);
    cell_.SetAnchorPoint(XUI::CENTER);
    // y grows upward, so subtracting `lower` moves the cell down. The handed-down rows are 28
    // taller than BaseCell::SIZE and pass 12: a cell of that size has 14 + 12 = 26 free above it
    // and 14 - 12 = 2 below.
    cell_.SetPosition({size.width / 2, size.height / 2 - lower});
    GetView()->addChild(cell_.GetView());
  }

 private:
  void OnFlush(const EquipPos& pos) override {
    // A place without a slot keeps whatever the cell showed before; Slots() filters such places
    // out before the data gets here.
    if (!pos.equip_slot) return;
    const ItemRef worn = EquipData::Instance().GetEquipDataBySolt(*pos.equip_slot);
    const std::optional<ItemDataWrapper> item = worn ? std::optional(*worn) : std::nullopt;
    // Compared by value, so a flush that changes nothing does not set the cell again. shown_
    // starts empty, which means the first flush of an empty slot skips this block too.
    if (item != shown_) {
      cell_.SetData(item);
      shown_ = item;
    }
    // Kept outside the change check on purpose: an empty slot equals the initial shown_, and
    // inside the check its picture would not be set on the first flush.
    if (!worn && pos.cell_img) {
      cell_.SetSkinStyle(
          {.bg_ta = ResPath::GetEquipImg(*pos.cell_img), .bg_ta2 = ResPath::GetEquipWord(*pos.cell_img)});
    }
    cell_.SetNoIconImgVis(!worn && pos.cell_img);
    // Asked on every flush, since materials in the bag can change the answer while the worn piece
    // stays the same.
    cell_.SetRemind(ReXueGodEquipData::GetCanCompose(*pos.equip_slot));
  }

  BaseCell cell_;
  std::optional<ItemDataWrapper> shown_;
};

// A family fills either `list` or `cells`, and the other stays empty. RefreshCells walks both for
// that reason without asking which family it serves.
struct RexueSlotComposeView::Ui {
  GridScroll<SlotComposeCell> list;                     // the handed-down slots
  std::vector<std::unique_ptr<SlotComposeCell>> cells;  // or the warm-blood ones, one a placeholder
  ComposePanel panel;
  Showcase preview;
  std::shared_ptr<XText> top;
  std::shared_ptr<Node> skill_icon;
  // A weak reference, so the page does not keep the layer alive. It counts as held only while it
  // still has a parent, which is why the checks look at the parent as well as the pointer.
  WeakNode<AnimateSprite> lifted;  // the figure's upper weapon layer, lifted over the window frame
};

RexueSlotComposeView::RexueSlotComposeView(const SlotComposeFamily& family)
    : SubView(ViewDef(family.link)), family_(family) {
  // Both families read the same ui config and differ in the layout number, 2 for handed-down and 5
  // for warm-blood. Node names such as btn_2 may therefore exist in one layout and mean something
  // else, or be absent, in the other.
  config_tab_ = {{"rexue_chuanshi_ui_cfg", family.layout}};
  texture_path_list_ = {"res/xui/rexue.png", family.handed_down ? "res/xui/equipbg.png" : "res/xui/role.png"};
}

RexueSlotComposeView::~RexueSlotComposeView() = default;

// Builds the widgets and hooks up the events; no slot data is set yet. ShowIndexCallBack fills the
// cells, so the tap handlers made here have to check for data at the time of the tap.
void RexueSlotComposeView::LoadCallBack() {
  const auto select = [this](SlotComposeCell& cell) {
    if (cell.GetData()) OnSelectEquip(*cell.GetData(), cell.GetIndex());
  };
  if (family_.handed_down) {
    // Two columns, so a cell is half the placeholder wide. Its height equals line_dis, and
    // kTagRoom then shifts the picture down inside it.
    ui_->list.Create(Ph("ph_equip_list"), {.line_count = 2, .line_dis = BaseCell::SIZE + 28, .zorder = 99}, [this] {
      const float width = Ph("ph_equip_list").w / 2;
      return std::make_unique<SlotComposeCell>(Size{width, BaseCell::SIZE + 28}, kTagRoom);
    });
    ui_->list.SetSelectCallBack(select);
  } else {
    // The layout decides how many cells there are: counting stops at the first missing number, so
    // a gap would cut off the placeholders after it. Names count from 1 and indexes from 0, which
    // makes ph_equip_5 index 4.
    for (int n = 1; const Placeholder* spot = FindPh("ph_equip_" + std::to_string(n)); ++n) {
      auto cell = std::make_unique<SlotComposeCell>(Size{BaseCell::SIZE, BaseCell::SIZE});
      cell->PlaceAt(*spot, 99);
      // The raw pointer stays good when the vector grows, because growth moves the unique_ptr and
      // not the cell it owns.
      cell->AddClickEventListener([this, raw = cell.get(), n] {
        if (raw->GetData()) OnSelectEquip(*raw->GetData(), n - 1);
      });
      ui_->cells.push_back(std::move(cell));
    }
  }
  ui_->panel.Create(*this, [this] { OnCompose(); },
                    {.product = "ph_cell_3",
                     .button = "btn_1",
                     .need = "",
                     .cost_cells = 2,
                     .keep_worn_place = true,
                     .worn_at_top = true,
                     .product_at_top = false});
  RenderUnit::CreateEffect(kDecoration, Get("layout_compose"),
                           {.position = family_.handed_down ? Vec2{927, 367} : Vec2{930, 337}, .zorder = 2});
  const Placeholder* spot = FindPh("ph_effect");
  ui_->preview.Create(spot ? *spot : Placeholder{},
                      {.role_scale = kModelScale, .zorder = family_.handed_down ? 999 : 7});
  // Looked up with FindNode because the layouts need not hold all these texts; a missing one is
  // skipped.
  for (const char* rich : {"rich_1", "rich_2", "rich_3", "rich_4", "rich_5", "rich_consume"}) {
    if (const auto node = FindNode<XRichText>(rich)) XUI::RichTextSetCenter(node);
  }
  // Starts at 2 because btn_1 belongs to the compose panel, which calls OnCompose. As with the
  // cells, the first missing number ends the loop.
  for (int n = 2; FindNode("btn_" + std::to_string(n)); ++n)
    OnClick("btn_" + std::to_string(n), [this, n] { OnBtn(n); });
  if (family_.handed_down) {
    OnClick("layout_1", [this] { OnSkill(); });
  } else {
    // For this family OnBtn has no action on number 2, so the button is hidden instead of standing
    // there dead.
    SetShown("btn_2", false);
  }
  // Both events can arrive while the page is closed or not yet loaded, so their handlers check
  // IsOpen and IsLoaded before touching a node.
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) { OnBagItemChange(notice); });
  AddEvent(EquipData::Instance(), EquipData::CHANGE_ONE_EQUIP,
           [this](const EquipChange& change) { ChangeOneEquipCallback(change.slot); });
}

// Drops places without a slot, so an index into the result is a row of the list or a cell of the
// page, not a position in GetEquipPos.
std::vector<EquipPos> RexueSlotComposeView::Slots() const {
  std::vector<EquipPos> slots;
  for (const EquipPos& pos : GetEquipPos(family_.handed_down ? RoleShowType::Chuanshi : RoleShowType::Rexue)) {
    if (pos.equip_slot) slots.push_back(pos);
  }
  return slots;
}

// Puts the page in its starting state. select_data_ has to be set before the two flushes at the
// end, because everything they draw comes from SelectedSlot.
void RexueSlotComposeView::ShowIndexCallBack(int) {
  EnableButton(true);
  const std::vector<EquipPos> slots = Slots();
  if (family_.handed_down) {
    ui_->list.SetDataList(slots);
    ui_->list.ChangeToIndex(0);
    select_data_ = slots.empty() ? std::nullopt : std::optional(slots.front());
    index_ = 0;
  } else {
    for (int i = 0; i < std::ssize(ui_->cells); ++i) {
      // Cells beyond the last slot get no data and so ignore taps; slots beyond the last cell are
      // not shown.
      ui_->cells[i]->SetData(FindAt(slots, i) ? std::optional(slots[i]) : std::nullopt);
    }
    // The fifth cell is the one shown first.
    constexpr int kFirstShown = 4;
    // Read after the loop has filled the cells. With fewer than five cells there is no selection,
    // and MarkCell accepts the index that is out of range.
    select_data_ = kFirstShown < std::ssize(ui_->cells) ? ui_->cells[kFirstShown]->GetData() : std::nullopt;
    MarkCell(kFirstShown);
  }
  FlushSkillIcon();
  Flush();
}

// Unmarks the old cell before marking the new one, so choosing the same index again leaves it
// marked. Both ends are range-checked, which lets CloseCallBack pass -1 to clear the mark.
void RexueSlotComposeView::MarkCell(int index) {
  if (index_ >= 0 && index_ < std::ssize(ui_->cells)) ui_->cells[index_]->SetSelect(false);
  index_ = index;
  if (index_ >= 0 && index_ < std::ssize(ui_->cells)) ui_->cells[index_]->SetSelect(true);
}

void RexueSlotComposeView::RefreshCells() {
  ui_->list.RefreshItems();
  for (const auto& cell : ui_->cells) cell->Flush();
}

// Has a value only while the preview shows the figure, that is for the weapon and dress slots;
// with an effect on show there is no look to give.
std::optional<ShowcaseLook> RexueSlotComposeView::PreviewLook() const {
  return ui_->preview.ShowsRole() ? std::optional(ui_->preview.Look()) : std::nullopt;
}

NodePtr RexueSlotComposeView::LiftedWeapon() const {
  return ui_->lifted && ui_->lifted->getParent() ? ui_->lifted.lock() : nullptr;
}

// 0 stands for no selection, and the callers test for it before they look up a piece or a row.
int RexueSlotComposeView::SelectedSlot() const { return select_data_ ? select_data_->equip_slot.value_or(0) : 0; }

// The skill icon is not part of a flush. Whoever changes the chosen slot or its worn piece has to
// call FlushSkillIcon as well, as ShowIndexCallBack, OnSelectEquip and ChangeOneEquipCallback do.
void RexueSlotComposeView::OnFlush(const FlushParams&) {
  FlushConsume();
  FlushEffectShow();
}

void RexueSlotComposeView::FlushConsume() {
  const int slot = SelectedSlot();
  const ItemRef worn = slot ? EquipData::Instance().GetEquipDataBySolt(slot) : nullptr;
  const EquipComposeRow* row = slot ? ReXueGodEquipData::GetComposeCfg(slot) : nullptr;
  ui_->panel.Show(worn.get(), row);
  const int sex = static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_SEX));

  SetRichText("rich_1", worn ? ItemData::GetItemNameRich(worn->item_id) : "", 20);
  // The first cost is the material and, for the warm-blood family, the second is the money shown
  // in rich_consume. The order of a row's costs therefore matters.
  const Consume* material = row ? FindAt(row->consume, 0) : nullptr;
  std::string counts;
  if (material) {
    const int64_t held = BagData::GetConsumesCount(material->id, tagAwardType::qatEquipment);
    const int64_t needed = material->count.value_or(0);
    // Holding 3 of 2 gives a green (3/2), 1 of 2 a red (1/2). A cost without a count has needed =
    // 0 and stays red whatever is held.
    const bool enough = needed != 0 && needed <= held;
    counts = Format("{color;%s;(%s/%s)}", enough ? COLORSTR::GREEN : COLORSTR::RED, held, needed);
  }
  SetRichText("rich_2", material ? ItemData::GetItemNameRich(material->id) : "", 20);
  SetRichText("rich_4", counts, 20);
  SetRichText("rich_5", row ? ItemData::GetItemNameRich(row->Product(sex)) : "", 20);
  if (!family_.handed_down) {
    std::string second;
    if (const Consume* money = row ? FindAt(row->consume, 1) : nullptr) {
      // A span of one, so the line covers the second cost alone. If that cost yields no currency
      // line, the caption stands with nothing after it.
      const ConsumeLines lines = BagData::GetConsumeRichText(std::span(money, 1));
      second = Format("%s：%s", Language::Common::Consume, lines.currencies.empty() ? "" : lines.currencies.front());
    }
    SetRichText("rich_consume", second, 20);
  }

  // The top of the chain: a red word where the button stood.
  const auto button = Get("btn_1");
  button->setVisible(row != nullptr);
  if (!row && !ui_->top) {
    // Made the first time a slot has no row and then kept; later flushes just switch its
    // visibility against the button's.
    ui_->top = XUI::CreateText(button->getPosition(), kTopBox, TextHAlignment::Center, Language::Common::AlreadyTopLv,
                               22, COLOR3B::RED, TextVAlignment::Center);
    ui_->top->setAnchorPoint({0.5, 0.5});
    button->getParent()->addChild(ui_->top, 50);
  }
  if (ui_->top) ui_->top->setVisible(!row);
  // The lock has to survive a flush: using up materials raises a bag change, and without this
  // check that flush would free the button before the equip change has arrived.
  if (row && !waiting_) EnableButton(true);
}

// The weapon and dress slots are previewed on the role's figure, the other slots as a single
// effect. The lifted weapon layer follows: shown with the figure, hidden with the effect.
void RexueSlotComposeView::FlushEffectShow() {
  const int slot = SelectedSlot();
  const int shown = slot ? ShownItem(slot) : 0;
  const int shape = shown ? ItemData::GetItemConfig(shown).shape : 0;
  const auto& [weapon_slot, dress_slot] = family_.model_slots;
  if (slot == weapon_slot || slot == dress_slot) {
    // The slot's own part is the shown piece, appearance 0 when the slot shows none; the other part is the role's
    // own, and only the warm-blood pieces keep the role's wing on.
    const RoleData& role = RoleData::Instance();
    const auto own = [&](OBJ_ATTR key) { return static_cast<int>(role.GetAttr(key)); };
    ui_->preview.ShowRole({.body = slot == dress_slot ? shape : own(OBJ_ATTR::ENTITY_MODEL_ID),
                           .weapon = slot == weapon_slot ? shape : own(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE),
                           .wing = family_.handed_down ? 0 : own(OBJ_ATTR::ACTOR_WING_APPEARANCE)});
    // An earlier slot may have hidden the layer, and CheckWuqiSgin leaves a layer that is already
    // held as it is, so it is shown again here.
    if (ui_->lifted && ui_->lifted->getParent()) ui_->lifted->setVisible(true);
    CheckWuqiSgin();
    return;
  }
  // Hidden, not removed, so that going back to the weapon or dress slot can show it again.
  if (ui_->lifted) ui_->lifted->setVisible(false);
  const auto config = family_.handed_down ? ReXueGodEquipData::Instance().GetChuanshiSynthesisCfg()
                                          : ReXueGodEquipData::Instance().GetRexueSynthesisCfg();
  int effect = 0;
  if (config) {
    if (const auto effects = config->effect_list.find(slot); effects != config->effect_list.end()) {
      const int worn = WornId(slot);
      // Takes the entry for the worn piece, else the slot's first entry, else 0. With nothing worn
      // the search is for id 0, which falls back to the first entry unless one is listed under 0.
      const auto found = std::ranges::find(effects->second, worn, &EquipComposeEffect::item_id);
      effect = found != effects->second.end() ? found->effect_id
               : effects->second.empty()      ? 0
                                              : effects->second.front().effect_id;
    }
  }
  ui_->preview.ShowEffect(effect);
}

// The weapon's upper layer would be covered by the window frame: while the window is open it goes onto the frame, at
// the same place on the screen, and stays there as the figure changes its weapon.
void RexueSlotComposeView::CheckWuqiSgin() {
  if (!ViewDef("RexueGodEquip").IsOpen()) return;
  RoleDisplay* display = ui_->preview.Display();
  const std::shared_ptr<AnimateSprite> layer = display ? display->GetLayer(InnerLayerType::WuqiUp) : nullptr;
  const bool held = ui_->lifted && ui_->lifted->getParent();
  if (held && !layer) {
    ui_->lifted.reset();
  } else if (!held && layer) {
    const std::shared_ptr<AnimateSprite> weapon = display->LendLayer(InnerLayerType::WuqiUp);
    WindowFrame* frame = ViewManager::Instance().frame();
    if (!weapon || !frame) return;
    frame->Lift(weapon);
    // On the frame the layer no longer sits in the preview, so it gets the figure's 0.8 itself and
    // stays the same size as the body under it.
    weapon->setScale(kModelScale);
    ui_->lifted = weapon;
  }
}

// Applies to the handed-down family alone. The skill is found by the id of the shown piece;
// without one the holder is hidden and takes an icon made earlier with it.
void RexueSlotComposeView::FlushSkillIcon() {
  if (!family_.handed_down) return;
  const int shown = SelectedSlot() ? ShownItem(SelectedSlot()) : 0;
  const auto skills = FindConfig(VirtualSkillCfg);
  const VirtualSkill* skill = skills && shown ? FindIn(*skills, shown) : nullptr;
  const auto holder = Get("layout_1");
  holder->setVisible(skill != nullptr);
  if (!skill) return;
  const std::string path = ResPath::GetSkillIcon(skill->icon);
  if (!ui_->skill_icon) {
    ui_->skill_icon =
        XUI::CreateImageView({holder->getContentSize().width / 2, holder->getContentSize().height / 2}, path);
    holder->addChild(ui_->skill_icon, 3);
  } else {
    // The field is a plain Node, but it is filled only by the CreateImageView call above, which is
    // what makes the cast valid.
    std::static_pointer_cast<XImage>(ui_->skill_icon)->loadTexture(path);
  }
  const int suit_type = ItemData::GetItemConfig(shown).suitType;
  const SuitData suit = EquipData::GetSuitData(suit_type);
  // `lowest` counts from 1 and the rows from 0: lowest 3 reads rows[2], and lowest 0 finds no row.
  // The icon is coloured only when the row found has a skill level above 0.
  const SuitRow* reached = FindAt(suit.rows, suit.lowest - 1);
  ui_->skill_icon->setGrey(!(reached && reached->skillLv > 0));
}

void RexueSlotComposeView::OnSelectEquip(const EquipPos& pos, int index) {
  if (!pos.equip_slot) return;
  // A better piece in the bag goes on first.
  if (const ItemRef better = ReXueGodEquipData::SetReXueCanBestData(*pos.equip_slot)) {
    // Stays set until ChangeOneEquipCallback reports the change, so a piece about to be replaced
    // cannot be composed in between.
    waiting_ = true;
    EnableButton(false);
    EquipCtrl::SendFitOutEquip(better->series, EquipData::GetEquipHandPos(*pos.equip_slot));
  } else {
    waiting_ = false;
    EnableButton(true);
  }
  // Comes before the early return below and also stores index_ for this family; the handed-down
  // index is stored further down, once the slot has really changed.
  if (!family_.handed_down) MarkCell(index);
  // A second tap on the chosen slot can still send a better piece above. It needs no redraw here,
  // since the equip change brings one.
  if (SelectedSlot() == *pos.equip_slot) return;
  select_data_ = pos;
  if (family_.handed_down) index_ = index;
  Flush();
  FlushSkillIcon();
}

// Does nothing for a slot at the top of its chain, or for a row without costs. The button is
// locked only after the cost check passes, so a refused attempt can be repeated at once.
void RexueSlotComposeView::OnCompose() {
  const int slot = SelectedSlot();
  const EquipComposeRow* row = slot ? ReXueGodEquipData::GetComposeCfg(slot) : nullptr;
  if (!row || row->consume.empty()) return;
  if (!BagData::CheckConsumesCount2(row->consume, !family_.handed_down)) return;
  waiting_ = true;
  EnableButton(false);
  ReXueGodEquipCtrl::ReqComspoeEquip(family_.compose_type, slot);
  // Just a note for later: the success effect plays in ChangeOneEquipCallback once the composed
  // slot really changes, not when the request goes out.
  if (family_.handed_down) play_eff_ = true;
}

void RexueSlotComposeView::OnBtn(int number) {
  const int slot = SelectedSlot();
  if (number == 2 && family_.handed_down) {
    const int shown = slot ? ShownItem(slot) : 0;
    const int suit_type = shown ? ItemData::GetItemConfig(shown).suitType : 0;
    if (suit_type != 0) return ReXueGodEquipCtrl::OpenRexueSteelGrainSuit(suit_type);
    // A piece without a suit is reported on screen only on Windows in a dev channel; elsewhere the
    // tap simply does nothing.
    if (shown && PLATFORM == Platform::Windows && IsDevChannel()) {
      SysMsgCtrl::FloatingTopRightText(Format(Language::ReXueGodEquip::NoSuitType, shown));
    }
    return;
  }
  // The five warm-blood pieces from the elbow pads to the drum.
  constexpr int kWarmBloodSuit = 4;
  if (number == 3 && !family_.handed_down) ReXueGodEquipCtrl::OpenRexueSteelGrainSuit(kWarmBloodSuit);
}

void RexueSlotComposeView::OnSkill() {
  const int slot = SelectedSlot();
  const int shown = slot ? ShownItem(slot) : 0;
  const int suit_type = shown ? ItemData::GetItemConfig(shown).suitType : 0;
  if (suit_type != 0 && slot != 0) TipCtrl::OpenTipSkill(suit_type, slot);
}

// Runs for a change in any slot. waiting_ is cleared before the flush, because FlushConsume leaves
// the button alone while it is set.
void RexueSlotComposeView::ChangeOneEquipCallback(int slot) {
  if (!IsOpen() || !IsLoaded()) return;
  waiting_ = false;
  Flush();
  EnableButton(true);
  RefreshCells();
  if (!family_.handed_down) return;
  FlushSkillIcon();
  // A change in another slot leaves play_eff_ set, so the effect still waits for the chosen one.
  if (play_eff_ && slot == SelectedSlot()) {
    play_eff_ = false;
    const Placeholder* spot = FindPh("ph_effect_once");
    CommonCtrl::Instance().PlayEffectOnce(*this, spot ? Vec2{spot->x, spot->y} : Vec2{}, kSuccessEffect);
  }
}

void RexueSlotComposeView::OnBagItemChange(const BagNotice& notice) {
  if (!IsOpen() || !IsLoaded()) return;
  const std::set<int>& ids = family_.handed_down ? ReXueGodEquipData::Instance().GetChuanshiSynthesisConusmeId()
                                                 : ReXueGodEquipData::Instance().GetRexueSynthesisConusmeId();
  // The cost ids of this family decide: a notice that cannot touch any of them is dropped before
  // the costly redraw. Otherwise the counts and the cells' dots are both refreshed.
  if (!notice.MayAffect([&](int id) { return ids.contains(id); })) return;
  Flush();
  RefreshCells();
}

void RexueSlotComposeView::CloseCallBack() {
  // The layer hangs on the window frame and not on this page, so closing the page would not hide
  // it.
  if (ui_->lifted) ui_->lifted->setVisible(false);
  play_eff_ = false;
  // The answer may come while the page is closed, where ChangeOneEquipCallback returns early; a
  // lock left set would still hold on the next opening.
  waiting_ = false;
  if (!family_.handed_down) MarkCell(-1);
  select_data_.reset();
  index_ = family_.handed_down ? 0 : -1;
}

void RexueSlotComposeView::ReleaseCallBack() {
  // For the same reason as on closing, the frame would keep the layer after the page's own nodes
  // are gone, so it is taken off by hand.
  if (ui_->lifted) ui_->lifted->removeFromParent();
  ui_->lifted.reset();
  play_eff_ = false;
  select_data_.reset();
}

// compose_type is sent with the compose request. model_slots is read by position, weapon first and
// dress second; swapping them would put a weapon's appearance on the body.
const SlotComposeFamily RexueChuanshiChildView::kFamily{
    .link = "RexueGodEquip#Chuanshi#ChuanshiChild",
    .layout = 2,
    .handed_down = true,
    .compose_type = 8,
    .model_slots = {EquipSlot::itHandedDownWeaponPos, EquipSlot::itHandedDownDressPos}};
const SlotComposeFamily RexueEquipAdvancedView::kFamily{
    .link = "RexueGodEquip#RexueEquip#Advanced",
    .layout = 5,
    .handed_down = false,
    .compose_type = 2,
    .model_slots = {EquipSlot::itWarmBloodDivineswordPos, EquipSlot::itWarmBloodGodNailPos}};

}  // namespace tavo
