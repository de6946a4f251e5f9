/*
 * Shows another player's window from the record in BrowseData: a role tab with four equipment
 * pages and a star soul tab. The main view's tab bar opens view definitions, and ShowIndexCallBack
 * sets the tabs by whichever definition is open. One intro view serves all four equipment pages
 * with the same widgets; it reads the open definition's link, switches the panel, strip and page
 * list to suit, then flushes. A flush must store the grown pieces and the god furnace data before
 * it refreshes the panel's grid, because the panel fetches its items back through a callback that
 * reads them.
 */
#include "game/browse/browse_views.h"

#include "base/format.h"
#include "config/equip_slots.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "game/browse/browse_data.h"
#include "game/scene/role_display.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/god_furnace/god_furnace_data.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/luxury_equip/luxury_equip_upgrade_data.h"
#include "game/other/other_data.h"
#include "game/rexue_god_equip/rexue_god_equip_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "game/widgets/role_info_view.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

constexpr char kIntro[] = "Browse#Role#Intro";
constexpr int kWuqiZOrder = 999;
constexpr float kWuqiScale = 0.8f;
constexpr char kChuanshi[] = "Browse#Role#Chuanshi";
constexpr char kRexue[] = "Browse#Role#Rexue";
constexpr char kLuxury[] = "Browse#Role#LuxuryEquip";
// The pages that the page list's first three entries open.
constexpr const char* kListPages[] = {kChuanshi, kLuxury, kRexue};
// Counts the placeholders ph_1 to ph_11 as well as the entries read from
// LuxuryEquipUpgradeData::EquipPos, so both must reach this far.
constexpr int kLuxurySlots = 11;

namespace Strings {
inline constexpr char SysTip_1[] = "敬请期待";
}  // namespace Strings

BrowseData& Data() { return BrowseData::Instance(); }

// One entry of the strip: the rings of a hand, or a kill-array piece.
struct StripEntry {
  // Set for a ring entry, whose slot then goes unused; without it the entry is looked up by slot.
  std::optional<int> hand;
  int slot = 0;
  int img = 0;   // the placeholder picture
  int word = 0;  // and its caption: both rings share one
};

// The order here is the order on screen, and OnEquip uses a tapped entry's index to read this
// table again.
constexpr StripEntry kStrip[] = {
    {BrowseData::LEFT_HAND, 0, ResPath::EquipImg::TeJieLeft, ResPath::EquipWord::TeJieLeft},
    {std::nullopt, EquipSlot::itKillArrayShaPos, ResPath::EquipImg::TouKui, ResPath::EquipWord::MianJia},
    {std::nullopt, EquipSlot::itKillArrayMostPos, ResPath::EquipImg::XiangLian, ResPath::EquipWord::DiaoZhui},
    {std::nullopt, EquipSlot::itKillArrayRobberyPos, ResPath::EquipImg::ShouZhuo, ResPath::EquipWord::HuJian},
    {std::nullopt, EquipSlot::itKillArrayLifePos, ResPath::EquipImg::XieZi, ResPath::EquipWord::HuXi},
    {BrowseData::RIGHT_HAND, 0, ResPath::EquipImg::TeJieRight, ResPath::EquipWord::TeJieRight},
};

// Looks the item up in the record at each call and gives null when the entry is empty. A hand has
// several ring slots but one entry in the strip, so a single ring stands for them all.
ItemRef StripItem(const StripEntry& entry) {
  if (!entry.hand) return Data().GetEquipBySolt(entry.slot);
  for (const auto& [ring_slot, ring] : Data().GetSpecialRingTypeData(*entry.hand)) {
    if (ring.item) return ring.item;  // the lowest ring slot that holds one
  }
  return nullptr;
}

// One strip entry. Its data is a fixed row of kStrip and never the item itself, so a plain Flush
// is enough to pick up a new record.
class EquipItemRender1 : public Render<StripEntry> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    // The cell's own tips and touches are off, since a tap belongs to the strip, whose select
    // callback leads to OnEquip.
    cell_.SetIsShowTips(false);
    cell_.SetEventEnabled(false);
    cell_.SetCellSpecialBg(ResPath::GetCommon("cell_118"));
    GetView()->addChild(cell_.GetView());
  }
  void OnFlush(const StripEntry& entry) override {
    const ItemRef item = StripItem(entry);
    cell_.SetData(item);
    cell_.SetSkinStyle({.bg_ta = ResPath::GetEquipImg(entry.img), .bg_ta2 = ResPath::GetEquipWord(entry.word)});
    cell_.SetNoIconImgVis(!item);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  ActBaseCell cell_;
};

// Entries 0 to 2 open a page and entry 3 only floats a notice, which leaves entries 4 and 5
// closed.
constexpr int kOpenPages = 4;  // entries of the page list that lead somewhere

// An entry of the page list: the entry's icon and name pictures from the role atlas on its cell. The last two lead
// nowhere yet: greyed, they take no touches.
class ItemRender1 : public Render<int> {
  static constexpr float kScale = 0.7f;  // the role atlas's cell, to the height of the list

  void CreateChildCallBack() override {
    const Size size = GetView()->getContentSize();
    const Vec2 middle{size.width / 2, size.height / 2};
    bg_ = GetView()->addChild(XUI::CreateImageView(middle), 0);
    icon_ = GetView()->addChild(XUI::CreateImageView({middle.x, middle.y + 6}), 1);
    name_ = GetView()->addChild(XUI::CreateImageView({middle.x, middle.y - 22}), 2);
    bg_->setScale(kScale);
    icon_->setScale(kScale);
    name_->setScale(kScale);
  }

  void OnFlush(const int& entry) override {
    // The pictures are numbered from 1, so entry 0 takes equip_icon_1 and equip_name_1.
    const std::string number = std::to_string(entry + 1);
    bg_->loadTexture(ResPath::GetRole(IsSelect() ? "equip_cell_select" : "equip_cell"));
    icon_->loadTexture(ResPath::GetRole("equip_icon_" + number));
    name_->loadTexture(ResPath::GetRole("equip_name_" + number));
    const bool closed = entry >= kOpenPages;
    GetView()->setGrey(closed);
    GetView()->setTouchEnabled(!closed);
  }

  // The cell's picture depends on the selection, so a change of selection has to draw the entry
  // again.
  void OnSelectChange(bool) override { Flush(); }
  NodePtr CreateSelectEffect() override { return nullptr; }

  NodeRef<XImage> bg_;
  NodeRef<XImage> icon_;
  NodeRef<XImage> name_;
};

// The growth of each worn piece, as the tips read it from the piece.
std::map<int, ItemRef> GrownPieces(const BrowseRoleVo& vo) {
  // A linear search where the first match wins. A slot missing from the list gives 0, so a piece
  // without growth of that kind shows none.
  const auto find = [](const std::vector<SlotValue>& list, int slot) {
    for (const SlotValue& entry : list) {
      if (entry.slot == slot) return entry.value;
    }
    return 0;
  };
  std::map<int, ItemRef> pieces;
  for (const ItemDataWrapper& worn : vo.equip_list) {
    // The item's type and its hand_pos together give the equipment slot, the key by which the
    // growth lists below are searched.
    const int slot = EquipSlotModel::GetEquipSlotByType(ItemData::GetItemConfig(worn.item_id).type, worn.hand_pos);
    // Works on a copy, so the record keeps the pieces as they came and a later flush starts from
    // them again.
    ItemDataWrapper piece = worn;
    piece.strengthen_level = find(vo.equip_slots, slot);
    piece.slot_soul = find(vo.soul_info, slot);
    piece.slot_apotheosis = find(vo.apotheosis_info, slot);
    // The shenzhu and shenge lists go by a slot number of their own. A negative one means this
    // equipment slot has none, and the piece keeps its fields as worn.
    if (const int shenzhu = ReXueGodEquipData::GetShenzhuLevelByEquipSlot(slot).slot; shenzhu >= 0) {
      piece.shenzhu_slot = shenzhu;
      piece.shenzhu_level = find(vo.all_shenzhu_data, shenzhu);
      piece.shenge_level = find(vo.all_shenge_data, shenzhu);
    }
    // Xinfa and steel-grain positions count from 1, as their lists do.
    if (const int xinfa = LuxuryEquipUpgradeData::GetXinfaByEquipSlot(slot);
        xinfa >= 1 && xinfa <= std::ssize(vo.xinfa_data)) {
      // Position 3 reads element 2. A position below 1 or past the list's end skips this, which
      // also keeps the index in range.
      piece.xinfa_data = SlotLevel{.slot = xinfa, .level = vo.xinfa_data[xinfa - 1]};
    }
    if (const int grain = ReXueGodEquipData::GetSteelGrainSlotByEquipSlot(slot);
        grain >= 1 && grain <= std::ssize(vo.steel_grain)) {
      piece.steel_grain = SlotLevel{.slot = grain, .level = vo.steel_grain[grain - 1]};
    }
    for (const SlotStones& stones : vo.stone_info) {
      if (stones.slot != slot) continue;
      // Stops at the shorter of the two lists: five stones for a piece with four sockets fill
      // four, and two stones leave the other sockets as worn.
      for (size_t socket = 0; socket < stones.stones.size() && socket < piece.stone_slots.size(); ++socket) {
        piece.stone_slots[socket] = stones.stones[socket];
      }
    }
    // Two pieces that resolve to the same slot leave only the later one. Being shared and
    // constant, a piece already handed out outlives the map when the next flush replaces it.
    pieces[slot] = std::make_shared<const ItemDataWrapper>(std::move(piece));
  }
  return pieces;
}

}  // namespace

// --- BrowseIntroView

struct BrowseIntroView::Ui {
  RoleInfoView role_info;
  GridScroll<EquipItemRender1> strip;
  GridScroll<ItemRender1> list;
  // Runs in step with luxury_effects: LoadCallBack adds to both in the same loop, and OnFlush
  // reads both at the same index.
  std::vector<std::unique_ptr<BaseCell>> luxury_cells;
  std::vector<std::pair<std::shared_ptr<AnimateSprite>, int>> luxury_effects;  // by cell, with the effect's id
  std::map<int, ItemRef> pieces;                                               // by equipment slot, with their growth
  // The set last passed to the panel, kept so that ChangeShowType runs only on a real change.
  RoleShowType show_type = RoleShowType::None;
  // The model's upper weapon layer, moved onto the window so that no frame layer cuts it off.
  std::weak_ptr<Node> wuqi_sprite;
};

// One view answers for four definitions, the intro's and the three added here. GetViewDef tells
// which one is on show.
BrowseIntroView::BrowseIntroView() : SubView2(ViewDef(kIntro)) {
  config_tab_ = {{"browse_ui_cfg", 1}};
  texture_path_list_ = {ResPath::GetRole.Atlas(), ResPath::GetEquipBg.Atlas()};
  AddViewDef(ViewDef(kRexue));
  AddViewDef(ViewDef(kChuanshi));
  AddViewDef(ViewDef(kLuxury));
}

void BrowseIntroView::ReleaseCallBack() {
  // The lifted layer is a child of the window's root, not of this page, so it has to be taken off
  // by hand. If it has gone already, the weak pointer gives null and nothing is done.
  if (const auto lifted = ui_->wuqi_sprite.lock()) lifted->removeFromParent();
}

void BrowseIntroView::LoadCallBack() {
  const Placeholder& list_spot = Ph("ph_list");
  ui_->list.Create(list_spot, {.row = Ph("ph_item").record, .direction = ScrollDir::Horizontal});
  // The entries' data equals their index, so OnList can work from the index alone.
  ui_->list.SetSelectCallBack([this](ItemRender1& entry) { OnList(entry.GetIndex()); });
  ui_->list.SetDataList({0, 1, 2, 3, 4, 5});
  // The page list and the strip take turns; the strip is the one that shows at first.
  ui_->list.GetView()->setVisible(false);
  ui_->strip.Create(
      Ph("ph_equip_list"),
      {.row = Ph("ph_equip_item").record, .line_dis = Ph("ph_equip_item").w + 8, .direction = ScrollDir::Horizontal});
  ui_->strip.SetSelectCallBack([this](EquipItemRender1& entry) { OnEquip(entry.GetIndex()); });
  ui_->strip.SetDataList({std::begin(kStrip), std::end(kStrip)});
  ui_->strip.SetCenter();

  ui_->role_info.SetRoleDisplayOffsetPos({-5, 0});
  // The panel's seven rows of cells stand above its own box; scaled, they fit between the title and the strip.
  Ph("ph_role").Add(ui_->role_info.CreateView())->setScale(0.75f);
  // Runs whenever the panel wants an item and reads ui_->pieces at that moment, so replacing the
  // map is enough for the next grid flush. God furnace slots are answered from GodFurnaceData, and
  // an entry with neither kind of slot gets null.
  ui_->role_info.SetGetEquipData([this](const EquipPos& entry) -> ItemRef {
    if (entry.equip_slot) {
      const auto found = ui_->pieces.find(*entry.equip_slot);
      return found == ui_->pieces.end() ? nullptr : found->second;
    }
    return entry.gf_equip_slot ? GodFurnaceData::GetOtherVirtualEquipData(*entry.gf_equip_slot) : nullptr;
  });

  for (int n = 1; n <= kLuxurySlots; ++n) {
    auto cell = std::make_unique<BaseCell>();
    cell->PlaceAt(Ph(Format("ph_%d", n)));
    cell->SetIsShowTips(false);
    // Cell k shows the k-th slot of the display order, as the role window's own luxury page does.
    const int slot = LuxuryEquipUpgradeData::EquipPos[n - 1].equip_slot;
    // Holds the slot, not the piece: the piece is looked up on the tap, so it matches the record
    // of that moment, and an empty slot opens nothing.
    cell->SetClickCallBack([slot] {
      const ItemRef piece = BrowseData::Instance().GetEquipBySolt(slot);
      if (piece) TipCtrl::OpenItem(*piece, EquipTip::BROWSE_FROM_HAO_EQUIP, {.pos = slot, .item_id = piece->item_id});
    });
    AddName("luxury_" + std::to_string(slot), cell->GetView());
    ui_->luxury_cells.push_back(std::move(cell));
    // A null effect with id 0, the same state as "no effect", so the first flush creates effects
    // only for cells that need one.
    ui_->luxury_effects.emplace_back();
  }
  OnClick(
      "chuanshi_btn", [this] { OnChuanshiBtn(); }, true);
}

// Runs for each of the four pages. It settles the link first, and the title picture, strip, page
// list, panel and lifted weapon layer all follow from that.
void BrowseIntroView::ShowIndexCallBack(int) {
  ViewNode* shown = GetViewDef();
  const std::string link = shown ? shown->link : kIntro;
  const bool luxury = link == kLuxury;
  // Stays empty on the luxury page, where the panel is hidden. The panel then keeps its last set:
  // going from base equipment to luxury and back calls ChangeShowType no further time.
  std::optional<RoleShowType> type;
  std::string zhan = "role_4";
  if (link == kIntro) {
    type = RoleShowType::BaseEquip;
    zhan = "role_3";
  } else if (link == kChuanshi) {
    type = RoleShowType::Chuanshi;
    // The picture changes with the server's fifth day: day 4 gives role_5, day 5 gives role_4.
    zhan = OtherData::GetOpenServerDays() >= 5 ? "role_4" : "role_5";
  } else if (link == kRexue) {
    type = RoleShowType::Rexue;
  }
  SetImage("img_zhan", ResPath::GetRole(zhan));
  if (link == kIntro) {
    ShowStrip(true);
  } else if (ui_->strip.GetView()->isVisible()) {
    ShowStrip(false);
  }
  MarkShownPage(link);
  SetShown("layout_lux_equip", luxury);
  ui_->role_info.GetView()->setVisible(!luxury);
  // The layer no longer hangs under the panel, so hiding the panel does not hide it; it must
  // follow the page and the Role tab separately.
  if (const auto lifted = ui_->wuqi_sprite.lock()) lifted->setVisible(!luxury && ViewDef("Browse#Role").IsOpen());
  if (type && *type != ui_->show_type) {
    ui_->show_type = *type;
    ui_->role_info.ChangeShowType(*type);
  }
  Flush();
}

void BrowseIntroView::ShowStrip(bool strip) {
  ui_->strip.GetView()->setVisible(strip);
  ui_->list.GetView()->setVisible(!strip);
}

void BrowseIntroView::OnFlush(const FlushParams&) {
  const BrowseRoleVo& record = Data().GetRoleInfo();
  SetText("lbl_role_name", record.name);
  ui_->role_info.SetRoleVo(BrowseData::ToRoleVo(record));
  FlustEquipList();
  // Must come before FlushEquipGrid, whose callback looks the pieces up here.
  ui_->pieces = GrownPieces(record);
  const int prof = static_cast<int>(Data().GetAttr(OBJ_ATTR::ACTOR_PROF));
  for (const SlotValue& level : record.godf_eq_levels) {
    // The type list is indexed by the furnace slot from 0; a slot outside it counts as type 0
    // instead of reading past the end.
    const int type = level.slot >= 0 && level.slot < std::ssize(record.god_furnace_type_num)
                         ? record.god_furnace_type_num[level.slot]
                         : 0;
    // Stored here for the panel's callback to read back through GetOtherVirtualEquipData, so it
    // too precedes the grid flush.
    GodFurnaceData::SetOtherVirtualEquipData(prof, level.slot, level.value, type);
  }
  if (record.all_holy_data) GodFurnaceData::SetOtherHolyEquipData(record.all_holy_data->values);
  ui_->role_info.FlushEquipGrid();
  CheckWuqiSgin();
  for (int n = 0; n < kLuxurySlots; ++n) {
    const int slot = LuxuryEquipUpgradeData::EquipPos[n].equip_slot;
    const ItemRef piece = Data().GetEquipBySolt(slot);
    BaseCell& cell = *ui_->luxury_cells[n];
    cell.SetData(piece);
    const int effect = piece ? LuxuryEquipUpgradeData::GetEffectId(slot, piece->item_id) : 0;
    auto& [shown, shown_id] = ui_->luxury_effects[n];
    // The effect is made anew only when its id changes, so a flush with the same piece leaves the
    // running animation alone. An id of 0 removes the old one and puts nothing in its place.
    if (effect != shown_id) {
      if (shown) shown->removeFromParent();
      shown = effect > 0 ? RenderUnit::CreateEffect(effect, cell.GetView(), {.zorder = 2}) : nullptr;
      shown_id = effect;
    }
    if (shown) shown->setGrey(!piece);
    const int order = piece ? ItemData::GetItemConfig(piece->item_id).orderType.value_or(0) : 0;
    // An order of 0, a config without one and an empty cell all pass nullopt, so no order of 0 is
    // handed to the cell.
    cell.SetOrderType(OrderKind::ShenHao, order > 0 ? std::optional(order) : std::nullopt);
  }
}

// Once lifted, the layer stays where it was put: later moves and scaling of the figure no longer reach it.
void BrowseIntroView::CheckWuqiSgin() {
  RoleDisplay* display = ui_->role_info.GetRoleDisplay();
  const std::shared_ptr<AnimateSprite> layer = display ? display->GetLayer(InnerLayerType::WuqiUp) : nullptr;
  const auto lifted = ui_->wuqi_sprite.lock();
  // With no upper weapon layer on the figure, the remembered one is forgotten, so a layer that
  // turns up later can be lifted.
  if (!layer) return ui_->wuqi_sprite.reset();
  // Already lifted and still in a tree: lifting again would move and scale it anew on each flush.
  if (lifted && lifted->getParent()) return;
  const BaseView* window = ViewDef("Browse#Role").view_obj;
  const NodePtr root = window ? window->GetRootNode() : nullptr;
  // Without a window root there is nowhere to put the layer. Nothing has been changed yet, and the
  // next flush tries again.
  if (!root) return;
  const std::shared_ptr<AnimateSprite> weapon = display->LendLayer(InnerLayerType::WuqiUp);
  AddNode(root, weapon);
  weapon->setScale(kWuqiScale);
  // A flush can come while the luxury page hides the panel, so the layer starts out with the
  // panel's visibility.
  weapon->setVisible(ui_->role_info.GetView()->isVisible());
  ui_->wuqi_sprite = weapon;
}

// Moves `node` into `root` at z-order 999, at the same place on the screen.
void BrowseIntroView::AddNode(const std::shared_ptr<Node>& root, const std::shared_ptr<Node>& node) {
  const Node* parent = node->getParent();
  // Worked out before the move, while the old parent is still known. With unscaled nodes, a parent
  // at {100, 50} on the screen and a node at {20, 30} give {120, 80}; under a root at {10, 10}
  // that is {110, 70}. A node without a parent goes to the origin.
  const Vec2 position = parent ? root->convertToNodeSpace(parent->convertToWorldSpace(node->getPosition())) : Vec2();
  root->addChild(node, kWuqiZOrder)->setPosition(position);
}

// The entries' data never changes, so SetDataList is not needed; each entry reads the record or
// its selection again on Flush.
void BrowseIntroView::FlustEquipList() {
  for (EquipItemRender1* entry : ui_->strip.GetAllItems()) entry->Flush();
  for (ItemRender1* entry : ui_->list.GetAllItems()) entry->Flush();
}

// From the fifth day the button swaps the strip and the page list. Before that it steps through
// pages: intro to handed-down, then back to intro up to day 2 or on to luxury on days 3 and 4, and
// from luxury to intro.
void BrowseIntroView::OnChuanshiBtn() {
  const int day = OtherData::GetOpenServerDays();
  const auto is_open = [](const char* link) { return ViewDef(link).IsOpen(); };
  if (day >= 5) {
    if (ui_->strip.GetView()->isVisible()) {
      ShowStrip(false);
      // Entry 0 is the handed-down page, which OnList opens, so the list does not appear over the
      // intro page.
      ui_->list.SelectItemByIndex(0);
    } else {
      ShowStrip(true);
      // The strip belongs to the intro page, so returning to it also returns to that page, unless
      // it is open already.
      if (!is_open(kIntro)) ViewDef(kIntro).Open();
    }
    return;
  }
  if (is_open(kIntro)) {
    ViewDef(kChuanshi).Open();
  } else if (is_open(kChuanshi)) {
    ViewDef(day <= 2 ? kIntro : kLuxury).Open();
  } else {
    ViewDef(kIntro).Open();
  }
  // ShowIndexCallBack turns to the page list for pages other than the intro. Coming after Open,
  // this brings the strip back where that has already run, since before day 5 the list is not
  // used.
  ShowStrip(true);
}

void BrowseIntroView::OnList(int entry) {
  if (entry >= 0 && entry < std::ssize(kListPages)) {
    ViewDef(kListPages[entry]).Open();
  } else if (entry == 3) {
    SysMsgCtrl::FloatingTopRightText(Strings::SysTip_1);
  }  // the last two take no touches
  // A tap on entry 3 opens no page, yet it has moved the selection; this sets the light back to
  // the page really on show.
  const ViewNode* shown = GetViewDef();
  MarkShownPage(shown ? shown->link : kIntro);
}

// The page list lights the entry of the page on show, so that a player sees which set is open.
void BrowseIntroView::MarkShownPage(const std::string& link) {
  for (int entry = 0; entry < std::ssize(kListPages); ++entry) {
    if (link == kListPages[entry]) {
      ui_->list.ChangeToIndex(entry);
      return;
    }
  }
  // The intro page has no entry in the list, so on it nothing stays lit.
  ui_->list.CancleSelect();
}

void BrowseIntroView::OnEquip(int entry) {
  // A tap acts as a button press: the selection is dropped at once, for an empty entry too.
  ui_->strip.CancleSelect();
  const StripEntry& shown = kStrip[entry];
  const ItemRef item = StripItem(shown);
  if (!item) return;
  // A ring entry stands for all the ring slots of a hand, so it opens that hand's page where other
  // entries open the tip of one item.
  if (shown.hand) {
    ViewDef(*shown.hand == BrowseData::LEFT_HAND ? "RingEquip#OthersLeftHand" : "RingEquip#OthersRightHand").Open();
    return;
  }
  TipCtrl::OpenItem(*item, EquipTip::FROME_BROWSE_ROLE);
}

// --- BrowseXingHunView

namespace {

class BrowseXingHunCellRender : public Render<ItemRef> {
  void OnFlush(const ItemRef& soul) override {
    // Puts the cell back to its empty look first, so that a seat without a soul can stop early and
    // keeps no icon from before.
    SetText("text_strength_level", "");
    SetShown("img_icon", false);
    SetShown("img_bg1", true);
    SetImage("img_bg1", ResPath::Horoscope(Format("constellatory_bg_%d", GetIndex() + 1)));
    if (!soul) return;
    SetShown("img_icon", true);
    SetImage("img_icon", ResPath::GetItem(ItemData::GetItemConfig(soul->item_id).icon));
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

struct BrowseXingHunView::Ui {
  std::array<BrowseXingHunCellRender, 12> cells;
};

BrowseXingHunView::BrowseXingHunView() : SubView(ViewDef("Browse#XingHun")) {
  config_tab_ = {{"browse_ui_cfg", 2}};
  texture_path_list_ = {ResPath::Horoscope.Atlas()};
}

void BrowseXingHunView::LoadCallBack() {
  for (int seat = 0; seat < std::ssize(ui_->cells); ++seat) {
    BrowseXingHunCellRender& cell = ui_->cells[seat];
    // Set before the data, because OnFlush picks the seat's background by index: seat 0 takes
    // constellatory_bg_1.
    cell.SetIndex(seat);
    cell.SetUiConfig(Ph("ph_item_render").record, true);
    cell.PlaceAt(Ph(Format("ph_cell_%d", seat + 1)));
    // Keeping a reference to the cell is sound because the cells sit in a fixed array, which never
    // moves its elements as a growing vector would.
    cell.AddClickEventListener([&cell, seat] {
      const auto& soul = cell.GetData();
      // Two tests: the outer pointer is null when the cell has no data, the inner one when the
      // seat has no soul.
      if (soul && *soul) TipCtrl::OpenItem(**soul, EquipTip::FROM_BROWSE_HOROLOPE, {.horoscope_slot = seat});
    });
    cell.SetData(BrowseData::Instance().GetXinghunData(seat));
  }
}

// --- The window

BrowseRoleView::BrowseRoleView() : SubView(ViewDef("Browse#Role")) {}

struct BrowseMainView::Ui {
  Tabbar tabs;
};

BrowseMainView::BrowseMainView() : BaseView(ViewDef("Browse")) {
  config_tab_ = {{"browse_ui_cfg", 4}};
  texture_path_list_ = {ResPath::Horoscope.Atlas()};
  is_any_click_close_ = true;
  is_modal_ = true;
  view_cache_time_ = 0;
  zorder_ = 500;
  // The order fixes the tab positions, 0 for the role and 1 for the star souls; ShowIndexCallBack
  // relies on position 1.
  btn_info_ = {&ViewDef("Browse#Role"), &ViewDef("Browse#XingHun")};
}

void BrowseMainView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void BrowseMainView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void BrowseMainView::LoadCallBack() {
  std::vector<std::string> names;
  for (const ViewNode* tab : btn_info_) names.push_back(tab->name);
  ui_->tabs.CreateWithNameList(Ph("ph_tabbar"), names,
                               [this](int position) {
                                 ViewNode& tab = *btn_info_[position];
                                 // A tap opens the tab's definition only if it may open now;
                                 // otherwise the pages stay as they are.
                                 if (tab.CanOpen()) tab.Open();
                               },
                               {.is_vertical = true, .path = ResPath::GetCommon("toggle_110"), .font_size = 25});
  AddName("tabbar", ui_->tabs.GetView());
  ui_->tabs.ChangeToIndex(0);
}

void BrowseMainView::ShowIndexCallBack(int) {
  for (int position = 0; position < std::ssize(btn_info_); ++position) {
    // Pages can also be opened through their definitions without a tap on the bar, so the bar
    // takes its position from what is open.
    if (btn_info_[position]->IsOpen()) ui_->tabs.ChangeToIndex(position);
  }
  ui_->tabs.SetToggleVisible(1, btn_info_[1]->CanShow());
}

}  // namespace tavo
