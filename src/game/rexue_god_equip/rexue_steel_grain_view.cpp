// The two pages of steel grain: the handed-down pieces' petals and the warm-blood pieces' injected soul.
#include <cmath>
#include <numbers>

#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/common/common_strings.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/frame/common_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/rexue_god_equip/rexue_god_equip_ctrl.h"
#include "game/rexue_god_equip/rexue_god_equip_strings.h"
#include "game/rexue_god_equip/rexue_god_equip_views.h"
#include "game/role/role_data.h"
#include "game/widgets/attr_compare_list.h"
#include "game/widgets/attr_pair_table.h"
#include "game/widgets/cost_line.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr int kPetals = 7;
constexpr int kDotsPerPetal = 5;
// Seven petals of six levels. A petal has just five dots, so its sixth level lights nothing new.
constexpr int kPhaseLevels = 42;
constexpr int kCentreEffect = 2009;
constexpr int kCentreBase = 2000;
constexpr int kSoulDots = 6;
constexpr int kSoulColours = 7;
// The first of seven consecutive effect ids, 2091 to 2097; FlushEffList of the soul page wraps
// back here past the last.
constexpr int kSoulFirst = 2091;
constexpr float kSoulRadius = 155;
constexpr Size kBlockBox{250, 27};
// A steel-grain row's red dot stands above all its other nodes; an inject-soul row's selection frame stands above
// everything in it, its red dot included.
constexpr int kRowFrameZ = 600;
constexpr int kGrainDotZ = 700;
constexpr int kSoulDotZ = 500;

std::optional<int> OrderOf(const ItemRef& item) {
  return item ? ItemData::GetItemConfig(item->item_id).orderType : std::nullopt;
}

// Level n is at index n - 1, so level 0 has no row. The pointer outlives the local span because
// the rows belong to the config.
const SteelGrainRow* LevelRow(int slot, int level) {
  const auto rows = ReXueGodEquipData::GetSteelGrainCfg(slot);
  return FindAt(rows, level - 1);
}

// The current level used as an index gives the row after it. Null at the top, and for slot 0,
// which the pages use when nothing is chosen.
const SteelGrainRow* NextRow(int slot) {
  const auto rows = ReXueGodEquipData::GetSteelGrainCfg(slot);
  return FindAt(rows, ReXueGodEquipData::GetSteelGrainLevel(slot));
}

ItemRef WornOnGrainSlot(int slot) {
  return EquipData::Instance().GetEquipDataBySolt(ReXueGodEquipData::GetReXueSteelGrainEquipSlot(slot));
}

// The rows' dot lets a missing order pass, unlike the reminder.
bool RowCanRise(const SteelGrainEntry& entry) {
  const SteelGrainRow* next = NextRow(entry.steel_grain_slot);
  if (!next) return false;
  const std::optional<int> order = OrderOf(entry.equip);
  const bool order_ok = !next->orderType || !order || *order >= *next->orderType;
  return order_ok && BagData::CheckConsumesCount(next->consumes);
}

// What stops the next level: the worn piece's order, or the top; empty when nothing does.
std::string BlockOf(int slot) {
  const SteelGrainRow* next = NextRow(slot);
  const ItemRef worn = WornOnGrainSlot(slot);
  // With a next row that costs something, the order is all that can block. A piece of order 5 and
  // a row asking for 6 gives the message with 6; a piece or row without an order gives none.
  if (next && !next->consumes.empty()) {
    const std::optional<int> order = OrderOf(worn);
    if (next->orderType && order && *order < *next->orderType) {
      return Format(Language::ReXueGodEquip::Text_2, *next->orderType);
    }
    return {};
  }
  const int rows = static_cast<int>(ReXueGodEquipData::GetSteelGrainCfg(slot).size());
  // The top is announced only for a worn piece; an empty slot gets an empty message.
  return worn && ReXueGodEquipData::GetSteelGrainLevel(slot) >= rows ? Language::Common::IsMax : "";
}

// One effect on a place, made once and given a new id only when it changes.
struct PlacedEffect {
  std::shared_ptr<AnimateSprite> sprite;
  int id = 0;

  // Parent, place and zorder count only on the first call. Later calls may pass a null parent, as
  // the soul page does, but cannot move the effect.
  void Show(int effect_id, const NodePtr& parent, Vec2 at, int zorder) {
    if (!sprite) {
      sprite = RenderUnit::CreateEffect(effect_id, parent, {.position = at, .zorder = zorder});
      id = effect_id;
    } else if (effect_id != id) {
      const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(effect_id);
      sprite->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
      id = effect_id;
    }
  }
  void Grey(bool grey) const {
    if (sprite) sprite->setGrey(grey);
  }
};

// A worn piece of the group, its name and its level.
class GrainRow : public Render<SteelGrainEntry> {
 public:
  // Tells the two pages' rows apart: it decides the dot's place and height and whether the second
  // line shows a level number or the row's name.
  explicit GrainRow(bool soul) : soul_(soul) {}

 private:
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    XUI::AddRemingTip(GetView(), {.position = Vec2{soul_ ? 290.0f : 263.0f, 84}, .zorder = soul_ ? kSoulDotZ : kGrainDotZ});
  }
  void OnFlush(const SteelGrainEntry& entry) override {
    // entry.equip can be dereferenced because GetSteelGrainList adds an entry only for a slot with
    // a worn piece. The value is compared so that refreshing the whole list does not set unchanged
    // cells again.
    if (!shown_ || *shown_ != *entry.equip) {
      cell_.SetData(entry.equip);
      shown_ = *entry.equip;
    }
    SetRichText("rich_1", ItemData::GetItemNameRich(entry.equip->item_id), 20);
    // The stored level, not the one lowered to the piece's order by GetSteelGrainRealLv.
    const int level = ReXueGodEquipData::GetSteelGrainLevel(entry.steel_grain_slot);
    if (soul_) {
      SetRichText("rich_2",
                  level > 0 ? Format(Language::ReXueGodEquip::Text_4, COLORSTR::YELLOW, level)
                            : std::string(Language::ReXueGodEquip::Text_3),
                  20);
    } else {
      const SteelGrainRow* row = LevelRow(entry.steel_grain_slot, level);
      SetRichText("rich_2", row ? row->name : "", 20);
    }
    XUI::UpdateReimd(GetView(), RowCanRise(entry));
  }
  NodePtr CreateSelectEffect() override {
    auto frame = XUI::CreateImageViewScale9({153, 50}, {310, 104}, ResPath::GetCommon("img9_285"));
    if (!frame) {
      Log("BaseRender:CreateSelectEffect fail");
      return nullptr;
    }
    return GetView()->addChild(frame, kRowFrameZ);
  }

  bool soul_;
  ActBaseCell cell_;
  std::optional<ItemDataWrapper> shown_;
};

// The block message where the button stands, made when first needed.
void ShowBlock(const UiNodes& page, std::shared_ptr<XText>& text, const std::string& message) {
  // Nothing is created while the message is empty. `text` is a reference to the page's own
  // pointer, so the node made here is found again next time. Clearing the message hides it.
  if (!text && !message.empty()) {
    const auto button = page.Get("btn_1");
    text = XUI::CreateText(button->getPosition(), kBlockBox, TextHAlignment::Center, "", 22, COLOR3B::RED,
                           TextVAlignment::Center);
    text->setAnchorPoint({0.5, 0.5});
    button->getParent()->addChild(text, 50);
  }
  if (text) {
    text->setString(message);
    text->setVisible(!message.empty());
  }
}

// Chooses the row of the reminder's slot, else the first.
int RowToChoose(const std::vector<SteelGrainEntry>& rows, const char* reminder) {
  // The reminder's value is a steel-grain slot, not a row. A slot with no worn piece has no row
  // and falls back to 0, as an empty list does, so the caller has to check the count.
  const int remind = RemindManager::Instance().GetRemind(reminder);
  if (remind <= 0) return 0;
  const auto found = std::ranges::find(rows, remind, &SteelGrainEntry::steel_grain_slot);
  return found == rows.end() ? 0 : static_cast<int>(found - rows.begin());
}

using Choose = std::function<void(const SteelGrainEntry*)>;

// Both pages share this set-up; `soul` is handed on to every row. The list keeps `choose`, so what
// it captures must live as long as the list.
void CreateGrainList(const UiNodes& page, GridScroll<GrainRow>& list, bool soul, Choose choose) {
  const Placeholder& row = page.Ph("ph_item");
  list.Create(page.Ph("ph_list"), {.row = row.record, .line_dis = row.h + 2},
              [soul] { return std::make_unique<GrainRow>(soul); });
  list.SetSelectCallBack(
      [choose = std::move(choose)](GrainRow& item) { choose(item.GetData() ? &*item.GetData() : nullptr); });
}

// Fills the list with the group's worn pieces and chooses the reminder's slot, else the first; the chosen row is
// scrolled into view by the row after it.
void ShowGrainRows(GridScroll<GrainRow>& list, int group, const char* reminder, const Choose& choose) {
  list.SetDataList(ReXueGodEquipData::GetSteelGrainList(group));
  const int chosen = RowToChoose(list.GetDataList(), reminder);
  if (chosen <= 0) {
    list.JumpToTop();
  } else {
    // Clamped to the last row: with 7 rows and row 6 chosen, 7 would be out of range, so 6 is
    // used.
    list.SetSelectItemToTop(std::min(chosen + 1, list.GetCount() - 1));
  }
  if (list.GetCount() > 0) {
    list.SelectItemByIndex(chosen);
  } else {
    // With no row to select, the page is told directly; otherwise it would go on showing a piece
    // that is no longer in the list.
    choose(nullptr);
  }
}

}  // namespace

// --- The handed-down steel grain

struct RexueSteelGrainView::Ui {
  GridScroll<GrainRow> list;
  GridScroll<BaseCell> cells;
  AttrCompareList attrs;
  // Indexed by petal and then dot, both from 0, while the layout's names layout_1 and img_1 count
  // from 1.
  std::array<std::array<PlacedEffect, kDotsPerPetal>, kPetals> dots;
  PlacedEffect centre;
  PlacedEffect centre_base;
  std::shared_ptr<XText> block;
};

RexueSteelGrainView::RexueSteelGrainView() : SubView(ViewDef("RexueGodEquip#Chuanshi#SteelGrain")) {
  config_tab_ = {{"rexue_chuanshi_ui_cfg", 3}};
  texture_path_list_ = {"res/xui/rexue.png"};
}

void RexueSteelGrainView::LoadCallBack() {
  CreateGrainList(*this, ui_->list, false, [this](const SteelGrainEntry* entry) { Choose(entry); });
  ui_->cells.Create(Ph("ph_cell_list"), {.line_dis = 95, .direction = ScrollDir::Horizontal});
  ui_->cells.SetIsUseStepCalc(false);
  ui_->attrs.Create(Ph("ph_attr_scroll"), {.type_colors = true});

  // Petal i is turned by (i - 1) sevenths of a turn about the centre; the first stays where it is.
  const auto centre = Get("bg_2");
  const auto first = Get("layout_1");
  // Measured before the loop moves any petal. It takes only the height difference, so the layout
  // must have the first petal straight above the centre.
  const float radius = first->getPosition().y - centre->getPosition().y;
  for (int petal = 1; petal <= kPetals; ++petal) {
    const auto node = Get("layout_" + std::to_string(petal));
    node->setAnchorPoint({0.5, 0.5});
    const float angle = static_cast<float>(petal - 1) * 360.0f / kPetals;
    const float rad = angle * std::numbers::pi_v<float> / 180;
    // Sine goes to x and cosine to y, so the angle starts at the top and runs clockwise. Petal 2
    // stands at 360 / 7 = 51.4 degrees, about 0.78 of the radius to the right and 0.62 up. The
    // rotation below uses the same angle in degrees.
    node->setPosition(centre->getPosition() + Vec2{std::sin(rad) * radius, std::cos(rad) * radius});
    node->setRotation(angle);
    // The petal's name turns with its petal.
    XUI::RichTextSetCenter(Get<XRichText>("layout_" + std::to_string(petal) + "/rich_name"));
    for (int image = 1; image <= kDotsPerPetal; ++image) {
      // These pictures are hidden but must stay in the layout: FlushEffList reads the dots'
      // positions from them.
      SetShown("layout_" + std::to_string(petal) + "/img_" + std::to_string(image), false);
    }
  }

  OnClick("btn_1", [this] { OnUpgrade(); });
  OnClick("btn_2", [] { ReXueGodEquipCtrl::OpenRexueSteelGrainSuit(22); });
  OnClick(
      "layout_tip",
      [] {
        DescTip::Instance().SetContent(Language::ReXueGodEquip::RexueSteelGrainContent,
                                       Language::ReXueGodEquip::RexueSteelGrainTitle);
      },
      true);
  // Captured by copy in the listeners below, since this local is gone by the time they fire. The
  // check covers events that come while the page is closed.
  const auto refresh_all = [this] {
    if (!IsOpen() || !IsLoaded()) return;
    Flush();
    ui_->list.RefreshItems();
  };
  AddEvent(ReXueGodEquipData::Instance(), ReXueGodEquipData::STEEL_GRAIN_DATA_CHANGE,
           [this, refresh_all](std::optional<int>) {
             refresh_all();
             // A level change is the one case where the power is flushed as animated; choosing a
             // piece or opening the page sets it without.
             if (IsOpen() && IsLoaded()) FlushPower(true);
           });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this, refresh_all](const BagNotice& notice) {
    const auto& ids = ReXueGodEquipData::Instance().GetSteelGrainConsumeId();
    if (notice.MayAffect([&](int id) { return ids.contains(id); })) refresh_all();
  });
  // Gold affects the costs and the rows' dots, not the level or its attributes, so a full flush is
  // not needed.
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_GOLD), [this] {
    if (!IsOpen() || !IsLoaded()) return;
    FlushConsumes();
    ui_->list.RefreshItems();
  });
}

void RexueSteelGrainView::ShowIndexCallBack(int) {
  CommonCtrl::Instance().ShowPower(*this, true);
  ShowGrainRows(ui_->list, 3, RemindName::RexueSteelGrain, [this](const SteelGrainEntry* entry) { Choose(entry); });
  FlushPower(false);
  Flush();
}

// Without an entry the slot becomes 0, which has no config. Level, rows and power then come out
// empty by themselves, with no extra case in the flushes.
void RexueSteelGrainView::Choose(const SteelGrainEntry* entry) {
  select_data_ = entry ? std::optional(*entry) : std::nullopt;
  select_slot_ = entry ? entry->steel_grain_slot : 0;
  Flush();
  FlushPower(false);
}

void RexueSteelGrainView::OnFlush(const FlushParams&) {
  FlushEffList();
  FlushConsumes();
  const int level = ReXueGodEquipData::GetSteelGrainLevel(select_slot_);
  const auto rows = ReXueGodEquipData::GetSteelGrainCfg(select_slot_);
  // At level 0 there is no current row and at the top no next one; the missing side is shown as an
  // empty list.
  const SteelGrainRow* current = FindAt(rows, level - 1);
  const SteelGrainRow* next = FindAt(rows, level);
  ui_->attrs.Show(current ? current->attrs : AttrList{}, next ? next->attrs : AttrList{});
}

void RexueSteelGrainView::FlushEffList() {
  const int level = ReXueGodEquipData::GetSteelGrainLevel(select_slot_);
  // Level 50 is phase 1 with 8 levels in it: petal 1 is fully lit and petal 2 shows two dots. At
  // exactly 42 `within` is 0, so a new phase begins with all dots grey.
  const int within = level % kPhaseLevels;
  const int phase = level / kPhaseLevels;
  for (int petal = 1; petal <= kPetals; ++petal) {
    const std::string name = "layout_" + std::to_string(petal);
    const auto node = Get(name);
    for (int dot = 1; dot <= kDotsPerPetal; ++dot) {
      // Each dot stands where the petal's hidden picture of it is, so that the row of five reads as a count.
      const auto image = Get(name + "/img_" + std::to_string(dot));
      PlacedEffect& effect = ui_->dots[petal - 1][dot - 1];
      // The ids run down from 2005 for dot 1 to 2001 for dot 5. They do not depend on the level;
      // progress shows only in the grey state.
      effect.Show(2006 - dot, node, image->getPosition(), 10);
      // Dot d of petal p lights at 6 * (p - 1) + d, so petal 2 covers 7 to 11 and the last dot of
      // petal 7 lights at 41.
      effect.Grey(within < 6 * (petal - 1) + dot);
    }
    std::string names;
    // In phase 0, n is 1 to 7 and the petal has its own picture alone. From phase 1 on another
    // goes before it: for petal 3 in phase 1, n is 10, giving pictures 10 and 3.
    if (const int n = kPetals * phase + petal; n >= 8) {
      names += Format("{image;%s}", ResPath::GetReXuePath("steel_grain_name_" + std::to_string(n)));
    }
    names += Format("{image;%s}", ResPath::GetReXuePath("steel_grain_name_" + std::to_string(petal)));
    SetRichText(name + "/rich_name", names, 20);
  }
  const Placeholder& spot = Ph("ph_eff");
  const auto holder = Get("layout_steel_grain");
  // Phases 0 and 1 share id 2010; phase 2 uses 2011, and so on.
  ui_->centre.Show(kCentreEffect + std::max(phase, 1), holder, spot.Position() + Vec2{5, -7}, 20);
  // Coloured from level 41, the level at which the last of the 35 dots lights up.
  ui_->centre.Grey(level < kPhaseLevels - 1);
  ui_->centre_base.Show(kCentreBase, holder, spot.Position() + Vec2{-2, 25}, 19);
}

void RexueSteelGrainView::FlushConsumes() {
  const int slot = select_data_ ? select_data_->steel_grain_slot : 0;
  const SteelGrainRow* next = NextRow(slot);
  std::vector<ItemDataWrapper> cells;
  if (next) {
    for (const Consume& cost : next->consumes) {
      if (auto item = ItemData::InitItemDataByCfg(cost)) cells.push_back(std::move(*item));
    }
  }
  ui_->cells.SetDataList(cells);
  for (int i = 0; next && i < std::ssize(cells); ++i) {
    if (BaseCell* cell = ui_->cells.GetItemAt(i)) {
      const CostState state = CheckCost(next->consumes[i]);
      // In the cell's corner, as every count of a cell stands: a line below the cell would stand outside the strip,
      // which clips it.
      cell->SetRightBottomText(HeldNeeded(state), CostColor(state));
    }
  }
  // Done after the list is filled, since the number of cells decides where the middle is.
  ui_->cells.SetCenter();
  const std::string block = select_data_ ? BlockOf(slot) : Language::ReXueGodEquip::NoPiece;
  // The button, the cost cells and the block message share the space: a message hides the other
  // two. With no piece chosen the message is never empty, so the button stays away as well.
  SetShown("btn_1", block.empty() && select_data_.has_value());
  ui_->cells.GetView()->setVisible(block.empty());
  ShowBlock(*this, ui_->block, block);
}

void RexueSteelGrainView::FlushPower(bool animated) {
  const int level = ReXueGodEquipData::GetSteelGrainLevel(select_slot_);
  // Scores the stored level's row alone; at level 0 the score is that of an empty list.
  const SteelGrainRow* row = LevelRow(select_slot_, level);
  CommonCtrl::Instance().FlushPower(CommonDataManager::GetAttrSetScore(row ? row->attrs : AttrList{}), animated);
}

void RexueSteelGrainView::OnUpgrade() {
  const SteelGrainRow* next = select_data_ ? NextRow(select_slot_) : nullptr;
  if (!next) return;
  // The request counts slots from 0, so slot 13 is sent as 12. The level is not changed here; the
  // page redraws when the data's change event comes.
  if (BagData::CheckConsumesCount2(next->consumes, false)) ReXueGodEquipCtrl::ReqSteelGrain(select_slot_ - 1);
}

// --- The warm-blood pieces' injected soul

struct RexueEquipInjectSoulView::Ui {
  GridScroll<GrainRow> list;
  BaseCell cell;
  std::optional<ItemDataWrapper> shown;
  ListView<AttrPairRender> attrs;
  // Kept after loading because RefreshAttrText places the captions from it.
  Placeholder attr_area;
  std::array<PlacedEffect, kSoulDots> dots;
  std::shared_ptr<XText> block;
};

RexueEquipInjectSoulView::RexueEquipInjectSoulView() : SubView(ViewDef("RexueGodEquip#RexueEquip#InjectSoul")) {
  config_tab_ = {{"rexue_chuanshi_ui_cfg", 6}};
  texture_path_list_ = {"res/xui/rexue.png"};
}

void RexueEquipInjectSoulView::LoadCallBack() {
  CreateGrainList(*this, ui_->list, true, [this](const SteelGrainEntry* entry) { Choose(entry); });
  ui_->cell.PlaceAt(Ph("ph_cell"), 100);
  for (const char* rich : {"rich_1", "rich_2", "rich_3"}) XUI::RichTextSetCenter(Get<XRichText>(rich));
  const Placeholder* area = FindPh("ph_attr_scroll");
  ui_->attr_area = area ? *area : Placeholder{.x = 626, .y = 269, .w = 430, .h = 100};
  ui_->attrs.Create(ui_->attr_area);
  // All numbered buttons share one handler, which ignores the numbers it has no action for. The
  // first missing number ends the loop.
  for (int number = 1; FindNode("btn_" + std::to_string(number)); ++number) {
    OnClick("btn_" + std::to_string(number), [this, number] { OnButton(number); });
  }
  SetShown("layout_tip", false);
  const auto refresh_all = [this] {
    if (!IsOpen() || !IsLoaded()) return;
    Flush();
    ui_->list.RefreshItems();
  };
  AddEvent(ReXueGodEquipData::Instance(), ReXueGodEquipData::STEEL_GRAIN_DATA_CHANGE,
           [refresh_all](std::optional<int>) { refresh_all(); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [refresh_all](const BagNotice& notice) {
    const auto& ids = ReXueGodEquipData::Instance().GetSteelGrainConsumeId();
    if (notice.MayAffect([&](int id) { return ids.contains(id); })) refresh_all();
  });
}

void RexueEquipInjectSoulView::ShowIndexCallBack(int) {
  ShowGrainRows(ui_->list, 1, RemindName::RexueZhuhun, [this](const SteelGrainEntry* entry) { Choose(entry); });
  Flush();
}

void RexueEquipInjectSoulView::Choose(const SteelGrainEntry* entry) {
  select_data_ = entry ? std::optional(*entry) : std::nullopt;
  select_slot_ = entry ? entry->steel_grain_slot : 0;
  Flush();
}

void RexueEquipInjectSoulView::OnFlush(const FlushParams&) {
  // Read again from the worn equipment and not from select_data_, whose entry is a snapshot from
  // when the row was chosen.
  const ItemRef worn = select_slot_ > 0 ? WornOnGrainSlot(select_slot_) : nullptr;
  const std::optional<ItemDataWrapper> item = worn ? std::optional(*worn) : std::nullopt;
  if (item != ui_->shown) {
    ui_->cell.SetData(item);
    ui_->shown = item;
  }
  FlushConsumes();
  FlushEffList();
  RefreshAttrText();
}

void RexueEquipInjectSoulView::FlushEffList() {
  const int level = ReXueGodEquipData::GetSteelGrainLevel(select_slot_);
  // A full round counts as six lit dots, not none: level 6 gives 6, level 8 gives 2 and level 0
  // gives 0.
  const int lit = level > 0 && level % kSoulDots == 0 ? kSoulDots : level % kSoulDots;
  const int cycles = (level - lit) / kSoulDots;
  // The same rule for the rounds completed before this one. Levels 1 to 6 give colour 0, 7 to 12
  // colour 1 and 43 to 48 colour 7; level 49 starts again with colour 1.
  const int colour = cycles > 0 && cycles % kSoulColours == 0 ? kSoulColours : cycles % kSoulColours;
  const Placeholder& centre = Ph("ph_cell");
  for (int dot = 1; dot <= kSoulDots; ++dot) {
    // Lit dots have this round's colour and the rest still the one before. At level 8 dots 1 and 2
    // use 2092 and the other four 2091. In colour 0 there is no earlier one, so all six use 2091.
    int id = dot <= lit || colour == 0 ? kSoulFirst + colour : kSoulFirst - 1 + colour;
    // Reached with colour 7, where a lit dot would get 2098; it wraps to 2091 while the unlit ones
    // keep 2097.
    if (id > kSoulFirst + kSoulColours - 1) id = kSoulFirst;
    PlacedEffect& effect = ui_->dots[dot - 1];
    if (!effect.sprite) {
      // Dot 1 is at -90 degrees, straight left of the centre. Each further dot goes 36 degrees on
      // over the top, so dot 6, five steps or 180 degrees later, is straight right.
      const float angle = -(36.0f * static_cast<float>(dot - 1) + 90) * std::numbers::pi_v<float> / 180;
      const Vec2 at{centre.x + std::sin(angle) * kSoulRadius, centre.y - std::cos(angle) * kSoulRadius};
      const auto holder = Get("layout_rexue_equip_zhuhun");
      // The backing picture is added in the same branch as the effect, so it too is made once; the
      // effect goes one zorder above it.
      holder->addChild(XUI::CreateImageView(at, ResPath::GetReXuePath("steel_grain_7")), 50);
      effect.Show(id, holder, at + Vec2{18, 4}, 51);
    } else {
      effect.Show(id, nullptr, {}, 51);
    }
    // Matters only in the first round: at level 4 dots 5 and 6 are grey, and from level 6 on none
    // is.
    effect.Grey(level < dot);
  }
}

void RexueEquipInjectSoulView::FlushConsumes() {
  const int slot = select_data_ ? select_data_->steel_grain_slot : 0;
  const SteelGrainRow* next = NextRow(slot);
  std::string line;
  if (next && !next->consumes.empty()) {
    const ConsumeLines lines = BagData::GetConsumeRichText(next->consumes);
    // There is room for one cost: the first item line, or the first currency line when no item is
    // needed.
    if (!lines.items.empty()) {
      line = lines.items.front();
    } else if (!lines.currencies.empty()) {
      line = lines.currencies.front();
    }
  }
  const std::string block = select_data_ ? BlockOf(slot) : Language::ReXueGodEquip::NoPiece;
  // The cost line and its background go with the button, so the block message stands alone in
  // their place.
  const bool shown = block.empty();
  SetShown("btn_1", shown);
  SetShown("rich_1", shown);
  SetShown("img_bg", shown);
  ShowBlock(*this, ui_->block, block);
  SetRichText("rich_1", line, 20);
}

void RexueEquipInjectSoulView::RefreshAttrText() {
  const int level = ReXueGodEquipData::GetSteelGrainLevel(select_slot_);
  const auto rows = ReXueGodEquipData::GetSteelGrainCfg(select_slot_);
  // The left side is the level reached and the right side the one after it. At level 0 the left
  // caption shows the text for no level; at the top the right one says so.
  const SteelGrainRow* current = FindAt(rows, level - 1);
  const SteelGrainRow* next = FindAt(rows, level);
  SetRichText("rich_2",
              current ? Format(Language::ReXueGodEquip::Text_4, COLORSTR::YELLOW, level)
                      : std::string(Language::ReXueGodEquip::Text_3),
              20, COLOR3B::RED);
  SetRichText("rich_3",
              next ? Format(Language::ReXueGodEquip::Text_4, COLORSTR::YELLOW, level + 1)
                   : std::string(Language::Common::IsMax),
              20, COLOR3B::RED);
  // A caption whose side has nothing moves down to the middle of the table.
  const float middle = ui_->attr_area.y - ui_->attr_area.h / 2 + 12;
  for (const auto& [name, row] : {std::pair{"rich_2", current}, std::pair{"rich_3", next}}) {
    const auto node = Get(name);
    // 317 is the caption's usual height above its attributes. With the fallback area, y 269 and
    // height 100, the lowered one is at 269 - 50 + 12 = 231.
    node->setPositionY(row && !row->attrs.empty() ? 317 : middle);
  }

  // A missing side shows empty texts.
  std::vector<AttrPairRow> table =
      PairAttrRows(current ? current->attrs : AttrList{}, next ? next->attrs : AttrList{}, "");
  // A pair keeps its name even when one side has no value, so the name is cleared there; otherwise
  // it would stand beside an empty place.
  for (AttrPairRow& row : table) {
    if (row.cur_value.empty()) row.cur_name.clear();
    if (row.next_value.empty()) row.next_name.clear();
  }
  ui_->attrs.SetDataList(table);
  ui_->attrs.JumpToTop();
  // With no piece chosen the level counts as 0, and the captions set above would describe a piece
  // that is not there.
  SetShown("rich_2", select_data_.has_value());
  SetShown("rich_3", select_data_.has_value());
}

void RexueEquipInjectSoulView::OnButton(int number) {
  // The suit window needs no chosen piece, so it comes before the check for one.
  if (number == 2) return ReXueGodEquipCtrl::OpenRexueSteelGrainSuit(20);
  if (number != 1 || !select_data_) return;
  const SteelGrainRow* next = NextRow(select_slot_);
  // As on the other page, slots are sent counting from 0. At the top `next` is null and nothing is
  // sent.
  if (next && BagData::CheckConsumesCount2(next->consumes, true)) ReXueGodEquipCtrl::ReqSteelGrain(select_slot_ - 1);
}

}  // namespace tavo
