// The signet window: every slot of the war pet, with its signet level's attributes beside the next level's.
#include "base/format.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "engine/widgets/x_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/zhanjiang/zhanjiang_ctrl.h"
#include "game/zhanjiang/zhanjiang_strings.h"
#include "game/zhanjiang/zhanjiang_views.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

constexpr int kSuitType = 4;
constexpr float kAttrRowHeight = 26;
constexpr float kAttrWidth = 430;
constexpr Size kDefaultAttrArea{430, 100};
constexpr Vec2 kDefaultAttrSpot{299, 267};

ZhangchongData* WarPet() { return ZhanjiangCtrl::GetData(HERO_TYPE::ZC); }

// Slots count from 1 in this window but from 0 in the pet's signet data, so slot 3 reads entry 2.
// Without a war pet the level is 0.
int SignetLevelOf(int slot) {
  const ZhangchongData* pet = WarPet();
  return pet ? pet->GetSignetData(slot - 1) : 0;
}

// The cost of going from the present level to the one after: at level 5 it reads the row of level
// 6. An empty list means that there is no such row or that the row costs nothing, and FlushCost
// shows both as the maximum.
std::vector<Consume> NextCost(int slot) {
  const HeroSignetRow* next = ZhangchongData::GetSignetCfg(slot, SignetLevelOf(slot) + 1);
  return next ? next->consume : std::vector<Consume>{};
}

class EquipSelectItem : public Render<ZhanjiangKyView::Row> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_ky_cell"), 98);
    cell_.SetEventEnabled(false);
    cell_.SetIsShowTips(false);
  }

  void OnFlush(const ZhanjiangKyView::Row& row) override {
    if (row.equip) {
      cell_.SetData(row.equip);
      cell_.SetBindIconVisible(false);
    } else {
      // A row can be filled again for another slot, so the piece the cell held before is cleared
      // ahead of the add icon.
      cell_.ClearData();
      cell_.SetItemIcon(ResPath::GetCommon("common_add"));
    }
    // The level comes from the pet at each flush, not from the row's data. That is what lets
    // FlushRows show a new level without a new data list.
    SetText("lbl_attr_level", Language::Zhanjiang::Lv + std::to_string(SignetLevelOf(row.slot)));
    const ZhangchongData* pet = WarPet();
    // An empty slot gets no dot, whatever CanSignetUp says of it.
    SetRedDot("img_bg", row.equip && pet && pet->CanSignetUp(row.slot));
  }

  NodePtr CreateSelectEffect() override {
    return GetView()->addChild(XUI::CreateImageViewScale9({42, 62}, {77, 78}, ResPath::GetCommon("img9_285")), 99);
  }

  BaseCell cell_;
};

// The next level's line for each type, then the present level's types that the next one lacks.
struct AttrPair {
  std::string name;
  GAME_ATTRIBUTE_TYPE type{};
  // The "0" stays on whichever side lacks the type.
  std::string current = "0";
  std::string next = "0";
};

// Matches the two levels by attribute type, not by name or position. With next {A 20, B 50} and
// current {A 10, C 5} the result is A 10 to 20, B 0 to 50, C 5 to 0. When there is no next level,
// every present attribute is listed against "0".
std::vector<AttrPair> PairByType(const std::vector<AttrRow>& current, const std::vector<AttrRow>& next) {
  std::vector<AttrPair> pairs;
  for (const AttrRow& line : next) pairs.push_back({.name = line.type_str, .type = line.type, .next = line.value_str});
  for (const AttrRow& line : current) {
    const auto same = std::ranges::find(pairs, line.type, &AttrPair::type);
    if (same != pairs.end()) {
      same->current = line.value_str;
    } else {
      pairs.push_back({.name = line.type_str, .type = line.type, .current = line.value_str});
    }
  }
  return pairs;
}

}  // namespace

// The widgets kept between flushes. The scroll view, its rows and the maximum tip are made by the
// first flush that needs them, so each is null or empty until then.
struct ZhanjiangKyView::Ui {
  ListView<EquipSelectItem> slots;
  std::shared_ptr<XScrollView> attr_scroll;
  std::vector<std::shared_ptr<XLayout>> attr_list;
  std::shared_ptr<XText> max_lv_tip;
  // Set together with attr_scroll; its height is the most the list may show before it scrolls.
  Size attr_area;
};

ZhanjiangKyView::ZhanjiangKyView() : BaseView(ViewDef("ZhanjiangKy")) {
  config_tab_ = {{"wing_ui_cfg", 3}};
  texture_path_list_ = {ResPath::GetZhanjiang.Atlas(), "res/xui/wing.png"};
  is_modal_ = true;
}

ZhanjiangKyView::~ZhanjiangKyView() = default;

void ZhanjiangKyView::LoadCallBack() {
  ui_->slots.Create(
      Ph("ph_equip_list"),
      {.row = Ph("ph_equip_item").record, .direction = ScrollDir::Horizontal, .interval = 20, .zorder = 99});
  // The list hands over a position from 0, which SelectRow turns into a slot.
  ui_->slots.SetSelectCallBack([this](EquipSelectItem& row) { SelectRow(row.GetIndex()); });
  SetImage("img_title", ResPath::GetZhanjiang("img_ky_title"));
  OnClick("btn_1", [this] { OnEngrave(); });
  OnClick("btn_ky_suit", [] {
    ViewDef("RexueSteelGrainSuit").Open();
    ViewDef("RexueSteelGrainSuit").Flush(0, "suit_type", Value(kSuitType));
  });
  if (ZhangchongData* pet = WarPet()) {
    AddEvent(*pet, ZhangchongData::SIGNET_DATA_CHANGE, [this] {
      // The events can come while the window is closed or not yet built, when there are no widgets
      // to fill. ShowIndexCallBack reads everything anew at the next showing.
      if (!IsOpen() || !IsLoaded()) return;
      Flush();
      FlushRows();
    });
  }
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    const ZhangchongData* pet = WarPet();
    if (!IsOpen() || !IsLoaded() || !pet) return;
    // Changes to items that no signet consumes are ignored. For the rest the owned count and the
    // rows are enough: title and attributes follow from slot and level, which a bag change leaves
    // alone.
    if (!notice.MayAffect([pet](int id) { return pet->GetSignetConsumeId().contains(id); })) return;
    FlushCost();
    FlushRows();
  });
}

void ZhanjiangKyView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// Builds one row per signet entry, settles which slot is selected, moves the list to it and
// flushes last, since OnFlush draws whatever select_slot_ names. Without a war pet the list is
// empty.
void ZhanjiangKyView::ShowIndexCallBack(int) {
  const ZhangchongData* pet = WarPet();
  std::vector<Row> rows;
  if (pet) {
    for (int k = 0; k < std::ssize(pet->GetSignetData()); ++k) {
      rows.push_back({.slot = k + 1, .equip = pet->GetOwnedEquipList(k + 1)});
    }
  }
  ui_->slots.SetDataList(rows);
  ui_->slots.SetIsUseStepCalc(false);
  ui_->slots.SetCenter();
  const ZhanjiangCtrl* ctrl = ZhanjiangCtrl::Find();
  // A piece named through the controller decides the selection if it is worn, matched by its
  // series. Otherwise the slot chosen earlier stays.
  const ItemRef named = ctrl ? ctrl->GetSignetEquipData() : nullptr;
  if (named) {
    const auto row =
        std::ranges::find_if(rows, [&](const Row& r) { return r.equip && r.equip->series == named->series; });
    if (row != rows.end()) select_slot_ = row->slot;
  }
  // ChangeToIndex takes a position, so the slot is looked up in the rows rather than passed as it
  // is.
  const auto current = std::ranges::find(rows, select_slot_, &Row::slot);
  if (current != rows.end()) ui_->slots.ChangeToIndex(static_cast<int>(current - rows.begin()));
  Flush();
}

// Only a slot with a piece in it can be selected. For an empty one select_slot_ keeps its value,
// the list is moved back to the row of that slot, and the player is told to wear something first.
void ZhanjiangKyView::SelectRow(int position) {
  const auto& rows = ui_->slots.GetDataList();
  if (position < 0 || position >= std::ssize(rows)) return;
  if (rows[position].equip) {
    select_slot_ = rows[position].slot;
    ui_->slots.ChangeToIndex(position);
    return Flush();
  }
  const auto current = std::ranges::find(rows, select_slot_, &Row::slot);
  if (current != rows.end()) ui_->slots.ChangeToIndex(static_cast<int>(current - rows.begin()));
  SysMsgCtrl::FloatingTopRightText(Language::Zhanjiang::WearFirst);
}

// Redraws the existing rows from the data they hold, which keeps the list's rows and selection as
// they are. Levels and red dots are read from the pet again.
void ZhanjiangKyView::FlushRows() {
  for (EquipSelectItem* row : ui_->slots.GetAllItems()) row->Flush();
}

void ZhanjiangKyView::OnFlush(const FlushParams&) {
  const ZhangchongData* pet = WarPet();
  if (const ItemRef piece = pet ? pet->GetOwnedEquipList(select_slot_) : nullptr) {
    SetImage("img_item_icon", ResPath::GetItem(ItemData::GetItemConfig(piece->item_id).icon));
  }
  // The title is a run of pictures: slot 3 at level 12 takes img_cz_3, then ky_num_lv, ky_num_1
  // and ky_num_2.
  std::vector<std::string> title = {"res/xui/wing/img_wing_1.png", Format("res/xui/wing/img_cz_%d.png", select_slot_),
                                    ResPath::GetCommon("ky_num_lv")};
  for (const char digit : std::to_string(SignetLevelOf(select_slot_))) {
    title.push_back(ResPath::GetCommon(std::string("ky_num_") + digit));
  }
  const auto name = Get<XRichText>("rich_equip_name");
  XUI::RichTextFlushImage(name, title);
  XUI::RichTextSetCenter(name);
  FlushCost();
  FlushAttrs();
}

// Runs on every flush and also alone after a bag change, so it works out the cost itself instead
// of relying on OnFlush.
void ZhanjiangKyView::FlushCost() {
  const std::vector<Consume> cost = NextCost(select_slot_);
  std::string cost_text;
  std::string have_text;
  for (const Consume& consume : cost) {
    // An id of 0 or less rules out an item only. Other kinds of cost are known by their type and
    // find their name through a virtual item below.
    if (consume.id <= 0 && consume.IsItem()) continue;
    const int64_t count = consume.count.value_or(0);
    const int64_t owned = BagData::GetConsumesCount(consume);
    const int item_id = consume.IsItem() ? consume.id : ItemData::GetVirtualItemId(consume.type).value_or(0);
    cost_text = Format(Language::Zhanjiang::CostLine, Language::Common::Consume, ItemData::GetItemColorStr(item_id),
                       ItemData::GetItemName(item_id), count);
    // Owning exactly the cost is enough: 5 of 5 is green, 4 of 5 is red.
    have_text = Format(Language::Zhanjiang::HaveLine, Language::Common::Have,
                       count <= owned ? COLORSTR::GREEN : COLORSTR::RED, owned);
  }
  SetRichText("rich_consume", cost_text, 20);
  SetRichText("rich_has_num", have_text, 20);
  const auto button = Get("btn_1");
  // Made once, on the button's own position. The two visibility calls below then show exactly one
  // of them.
  if (!ui_->max_lv_tip) {
    ui_->max_lv_tip = XUI::CreateText(button->getPosition(), {250, 27}, TextHAlignment::Center, Language::Common::IsMax,
                                      22, COLOR3B::RED, TextVAlignment::Center);
    ui_->max_lv_tip->setAnchorPoint({0.5, 0.5});
    Get("layout_keyin")->addChild(ui_->max_lv_tip, 99);
    AddName("lbl_max", ui_->max_lv_tip);
  }
  ui_->max_lv_tip->setVisible(cost.empty());
  button->setVisible(!cost.empty());
}

// Lists the selected slot's attributes, reusing the rows of the last flush: surplus ones are
// removed, lacking ones added, and all are placed and filled again.
void ZhanjiangKyView::FlushAttrs() {
  const auto& rows = ui_->slots.GetDataList();
  // Covers the empty list of a player without a war pet.
  if (std::ranges::find(rows, select_slot_, &Row::slot) == rows.end()) return;
  if (!ui_->attr_scroll) {
    const Placeholder* spot = FindPh("ph_ky_attr_list");
    ui_->attr_area = spot ? spot->Extent() : kDefaultAttrArea;
    ui_->attr_scroll = XScrollView::create(ScrollDir::Vertical);
    ui_->attr_scroll->setAnchorPoint({0.5, 0.5});
    ui_->attr_scroll->setPosition(spot ? spot->Position() : kDefaultAttrSpot);
    Get("layout_keyin")->addChild(ui_->attr_scroll, 30);
  }
  const int level = SignetLevelOf(select_slot_);
  // A level without a row in the table gives an empty list, and PairByType fills that side with
  // "0".
  const auto format = [](const HeroSignetRow* row) {
    return row ? RoleData::FormatRoleAttrStr(row->attrs) : std::vector<AttrRow>{};
  };
  const std::vector<AttrPair> pairs = PairByType(format(ZhangchongData::GetSignetCfg(select_slot_, level)),
                                                 format(ZhangchongData::GetSignetCfg(select_slot_, level + 1)));
  const auto n = static_cast<int>(pairs.size());
  // A row leaves the scene and the vector together, so the index below always finds a row that is
  // on screen.
  while (std::ssize(ui_->attr_list) > n) {
    ui_->attr_list.back()->removeFromParent();
    ui_->attr_list.pop_back();
  }
  const float content = kAttrRowHeight * static_cast<float>(n);
  // The view is as tall as its rows up to the area's height. With the default of 100, three rows
  // take 78 and fit, while five need 130 and scroll.
  ui_->attr_scroll->setContentSize({kAttrWidth, std::min(content, ui_->attr_area.height)});
  ui_->attr_scroll->setInnerContainerSize({kAttrWidth, content});
  for (int i = 0; i < n; ++i) {
    if (i >= std::ssize(ui_->attr_list)) {
      auto row = XLayout::create();
      row->setContentSize({kAttrWidth, kAttrRowHeight});
      // Centred boxes: the name right-aligned up to 150, then the present and the next value.
      const float mid = kAttrRowHeight / 2;
      // The tags 1 to 3 are how the filling loop finds the three texts again.
      row->addChild(XUI::CreateText({75, mid}, {150, kAttrRowHeight}, TextHAlignment::Right, "", 20, std::nullopt,
                                    TextVAlignment::Center),
                    0, 1);
      row->addChild(XUI::CreateText({220, mid}, {140, kAttrRowHeight}, TextHAlignment::Center, "", 20, std::nullopt,
                                    TextVAlignment::Center),
                    0, 2);
      row->addChild(XUI::CreateText({360, mid}, {140, kAttrRowHeight}, TextHAlignment::Center, "", 20, std::nullopt,
                                    TextVAlignment::Center),
                    0, 3);
      ui_->attr_scroll->addChild(row);
      ui_->attr_list.push_back(row);
    }
    const AttrPair& pair = pairs[i];
    const auto& row = ui_->attr_list[i];
    // Heights count from the bottom, so the first row gets the greatest: of three rows they stand
    // at 52, 26 and 0. Reused rows are moved too, as the content height changes with their number.
    row->setPosition(0, content - kAttrRowHeight * static_cast<float>(i + 1));
    const Color3B color = RoleData::GetAttrColorByType(pair.type);
    const std::string texts[] = {pair.name + ":", pair.current, pair.next};
    for (int tag = 1; tag <= 3; ++tag) {
      auto text = row->getChildByTag<XText>(tag);
      text->setString(texts[tag - 1]);
      text->setColor(color);
    }
  }
  ui_->attr_scroll->jumpToTop();
}

// Sends the request and changes nothing here; the window redraws when SIGNET_DATA_CHANGE arrives.
void ZhanjiangKyView::OnEngrave() {
  const auto& rows = ui_->slots.GetDataList();
  if (std::ranges::find(rows, select_slot_, &Row::slot) == rows.end()) return;
  // The same cost that FlushCost shows, read again at the press; if the check fails, no request
  // goes out.
  if (!BagData::CheckConsumesCount2(NextCost(select_slot_), true)) return;
  const ZhangchongData* pet = WarPet();
  // Hero id 1 stands in when there is no war pet or it has no other info yet.
  const int hero_id = pet && pet->GetOtherInfoList() ? pet->GetHeroId() : 1;
  // The request counts slots from 0, like the signet data.
  ZhanjiangCtrl::UpgradeExerEnergyReq(hero_id, select_slot_ - 1);
}

void ZhanjiangKyView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // Drops the named piece, so that the next showing does not jump to it again.
  if (ZhanjiangCtrl* ctrl = ZhanjiangCtrl::Find()) ctrl->SetSignetEquipData(nullptr);
}

// The chosen slot outlives closing and goes back to the first only on release.
void ZhanjiangKyView::ReleaseCallBack() { select_slot_ = 1; }

}  // namespace tavo
