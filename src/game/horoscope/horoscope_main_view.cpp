// The wearing, strengthening and synthesis tabs of the star-soul page.
#include <algorithm>

#include "base/format.h"
#include "base/lookup.h"
#include "config/client_global_cfg.h"
#include "engine/action.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_loading_bar.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/frame/common_ctrl.h"
#include "game/horoscope/horoscope_ctrl.h"
#include "game/horoscope/horoscope_strings.h"
#include "game/horoscope/horoscope_views.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/cost_line.h"
#include "game/widgets/top_level_text.h"
#include "gameui/common/open_cond_show.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// The three links do two jobs: the constructor registers the view under each of them, and TabOpen
// asks through them which tab is open.
constexpr char kWearTab[] = "CardHandlebook#Horoscope#HoroscopeView";
constexpr char kStrengthenTab[] = "CardHandlebook#Horoscope#SlotStrengthen";
constexpr char kSynthesisTab[] = "CardHandlebook#Horoscope#Synthesis";
// Shown while nothing is worn.
constexpr GAME_ATTRIBUTE_TYPE kZeroRows[] = {GAME_ATTRIBUTE_TYPE{9}, GAME_ATTRIBUTE_TYPE{11}, GAME_ATTRIBUTE_TYPE{21},
                                             GAME_ATTRIBUTE_TYPE{23}};

bool TabOpen(const char* link) { return ViewDef(link).IsOpen(); }

// The row of the seat's next level, or one that costs nothing.
StarSoulStrongRow NextRow(int seat) {
  const auto rows = HoroscopeData::GetSlotInfoConfBySlot(seat);
  // Rows start at level 1, so the current level used as an index lands on the row of the next one:
  // level 0 reads rows[0], the cost of level 1, and level 3 reads rows[3], the cost of level 4. At
  // the last level the index runs past the end and the default row is returned, so callers that
  // test the cost must test AtTop as well.
  const StarSoulStrongRow* row = FindAt(rows, HoroscopeData::GetSlotInfoDataList(seat).level);
  return row ? *row : StarSoulStrongRow{};
}

// Compares the level with the number of rows: with 10 rows, level 10 is the top. A seat without
// rows also counts as at the top, since 0 >= 0.
bool AtTop(int seat) {
  return HoroscopeData::GetSlotInfoDataList(seat).level >= std::ssize(HoroscopeData::GetSlotInfoConfBySlot(seat));
}

// Seats count from 0 but their pictures from 1: seat 0 uses constellatory_bg_1. The ph_cell_
// placeholders are shifted the same way.
std::string SeatImage(int seat) { return ResPath::Horoscope(Format("constellatory_bg_%d", seat + 1)); }

std::string ColoredName(int item_id) {
  // The markup takes the first six characters of the colour string; the rest is cut off.
  const std::string color = ItemData::GetItemColorStr(item_id).substr(0, 6);
  return Format("{color;%s;%s}", color, ItemData::GetItemName(item_id));
}

// Fades a node to the rhythm of a gain.
void Blink(const NodePtr& node, double a, double b, double c, double d) {
  // Stops a fade that is still running, so that two gains in quick succession restart the blink
  // instead of mixing. The parameters are the durations of the four fades, and the last one ends
  // at opacity 0, so the node stays invisible afterwards.
  node->stopAllActions();
  node->setOpacity(0);
  node->runAction(Sequence(FadeTo(a, 140), FadeTo(b, 80), FadeTo(c, 140), FadeTo(d, 0)));
}

// One seat of the wheel. Its data is the worn star soul, null for an empty seat; the level, the
// pool and the bag are read while drawing. It must therefore be given its data again when any of
// those change, even if the star soul is the same.
class XingHunCellRender : public Render<ItemRef> {
 public:
  // Must be called before the first data arrives, because OnFlush looks up the picture, level and
  // red dot by this seat.
  void SetSeat(int seat) { seat_ = seat; }

 private:
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    cell_.SetIsShowTips(false);
    cell_.SetCellBgVis(false);
    // The inner cell takes no touches, so that a tap goes to the listener of the whole seat added
    // below.
    cell_.SetEventEnabled(false);
    GetView()->addChild(cell_.GetView());
    AddClickEventListener({}, true);
    // The name lies on the bright ring of the wheel, in its item's colour: a dark edge keeps it readable there.
    Get<XText>("text_name")->enableOutline({0, 0, 0, 255}, 2);
  }

  void OnFlush(const ItemRef& worn) override {
    // Starts from the look of an empty seat; the branch for a worn star soul then overrides it.
    // This clears what an earlier star soul left behind when the seat is emptied.
    cell_.SetVisible(false);
    SetShown("img_bg1", true);
    SetImage("img_bg1", SeatImage(seat_));
    const int level = HoroscopeData::GetSlotInfoDataList(seat_).level;
    SetText("text_strength_level", level > 0 ? Format("Lv.%d", level) : "");
    SetText("text_name", "");
    // The dot of an empty seat: the wearing tab is open and the bag holds something to put on.
    bool dot = TabOpen(kWearTab) && HoroscopeData::GetBestEquip(seat_, worn).first;
    if (worn) {
      const StarSoulStrongRow next = NextRow(seat_);
      const auto synthesis = HoroscopeData::GetSynthesisCfg(seat_);
      // AtTop is needed beside the cost test: past the last level NextRow returns a row that costs
      // nothing, which any pool of 0 or more would cover.
      const bool can_strengthen =
          TabOpen(kStrengthenTab) && !AtTop(seat_) && next.exp <= HoroscopeData::GetCollectionDataList();
      // The order matters: the row and its list are tested before front() is read. Just the first
      // material is counted, and a missing count is taken as 0.
      const bool can_synthesise =
          TabOpen(kSynthesisTab) && synthesis && !synthesis->consume.empty() &&
          BagData::GetConsumesCount(synthesis->consume.front().id) >= synthesis->consume.front().count.value_or(0);
      dot = can_strengthen || can_synthesise;
      SetShown("img_bg1", false);
      cell_.SetVisible(true);
      cell_.SetData(worn);
      SetText("text_name", ItemData::GetItemName(worn->item_id), ItemData::GetItemColor(worn->item_id));
    }
    XUI::UpdateReimd(GetView(), dot);
  }

  // No selection effect per seat: the view draws a single select_image and moves it to the tapped
  // seat.
  NodePtr CreateSelectEffect() override { return nullptr; }

  ActBaseCell cell_;
  int seat_ = 0;
};

struct AttrItemRow {
  std::string type_str;
  std::string value_str;
  bool is_show = false;  // flash
};

class HoroscopeAttrItem : public Render<AttrItemRow> {
  void OnFlush(const AttrItemRow& row) override {
    SetText("lbl_attr_name", row.type_str + "：");
    SetText("lbl_attr_value", row.value_str);
    if (!row.is_show) return;
    // The overlay is made at the first flash and reused for later ones. It copies the place and
    // size of the background and starts at opacity 0, so it shows during a blink alone.
    if (!overlay_) {
      const NodePtr bg = Get("img9_bg");
      overlay_ = XUI::CreateImageViewScale9(bg->getPosition(), bg->getContentSize(), ResPath::GetCommon("img9_292"));
      overlay_->setOpacity(0);
      GetView()->addChild(overlay_, 1);
    }
    Blink(overlay_, 0.2, 0.3, 0.2, 0.2);
  }

  std::shared_ptr<XImage> overlay_;
};

struct StrengthenRow {
  std::string name;
  std::string value;
  std::string increase;  // empty for none
};

class StrengthenAttrRender : public Render<StrengthenRow> {
  void OnFlush(const StrengthenRow& row) override {
    SetText("lbl_attr_name", row.name + ":");
    SetText("lbl_attr_value", row.value);
    SetText("lbl_attr_add", row.increase);
    // Blink leaves the label at opacity 0, so the increase disappears after a moment; the next
    // increase starts the fade anew and makes it visible again.
    if (!row.increase.empty()) Blink(Get("lbl_attr_add"), 0.4, 0.3, 0.4, 0.4);
  }
};

// Turns attributes into rows and, when `below` is given, adds the gain over that lower level. A
// type missing from `below` counts as 0 there: 120 against 100 shows a gain of 20, and 120 against
// nothing shows 120. Equal or smaller values show no gain.
std::vector<StrengthenRow> StrengthenRows(const AttrList& attrs, const std::optional<AttrList>& below) {
  std::vector<StrengthenRow> rows;
  for (const AttrRow& row : RoleData::FormatRoleAttrStrNotCombination(attrs)) {
    StrengthenRow shown{.name = row.type_str, .value = row.value_str.empty() ? "0" : row.value_str};
    if (below) {
      double before = 0;
      for (const TypedAttr& attr : *below) {
        if (attr.type == row.type) before = attr.value;
      }
      if (row.value > before) shown.increase = "↑" + RoleData::FormatValueStr(row.type, row.value - before);
    }
    rows.push_back(std::move(shown));
  }
  return rows;
}

}  // namespace

struct HoroscopeMainView::Ui {
  // The selected seat, 0 to 11. The strengthen and synthesis panels and both buttons work on it,
  // so it must be set before they are refreshed.
  int select_index = 0;
  std::array<XingHunCellRender, HoroscopeData::kSeatCount> seats;
  ListView<HoroscopeAttrItem> attr_list;
  ListView<StrengthenAttrRender> strengthen_list;
  ProgressBar prog;
  // In order: the worn star soul, the material, the product. The layout decides how many exist, so
  // the size is checked before each use.
  std::vector<std::unique_ptr<BaseCell>> synthesis_cells;
  std::shared_ptr<XImage> select_image;
  std::shared_ptr<XText> top_text;      // beside btn_1
  std::shared_ptr<XText> syn_top_text;  // beside btn_synthesis
};

// One view serves three tabs: it is built on the wearing link and also registered for
// strengthening and synthesis, and OnFlush picks the panel to show.
HoroscopeMainView::HoroscopeMainView() : SubView2(ViewDef(kWearTab)) {
  config_tab_ = {{"horoscope_ui_cfg", 1}, {"horoscope_ui_cfg", 6}, {"horoscope_ui_cfg", 4}, {"horoscope_ui_cfg", 9}};
  texture_path_list_ = {ResPath::Horoscope.Atlas(), ResPath::GetReXuePath.Atlas()};
  AddViewDef(ViewDef(kStrengthenTab));
  AddViewDef(ViewDef(kSynthesisTab));
}

void HoroscopeMainView::LoadCallBack() {
  ui_->select_index = 0;
  for (int seat = 0; seat < HoroscopeData::kSeatCount; ++seat) {
    XingHunCellRender& render = ui_->seats[seat];
    render.SetSeat(seat);
    render.SetIndex(seat);
    render.SetUiConfig(Ph("ph_item_render").record, true);
    render.PlaceAt(Ph(Format("ph_cell_%d", seat + 1)));
    render.SetClickCallBack([this, seat] { OnClickEquipCell(seat); });
  }
  ui_->attr_list.Create(Ph("ph_base_attr"), {.row = Ph("ph_role_attr_item4").record, .interval = 6});
  ui_->strengthen_list.Create(Ph("strengthen_list"), {.row = Ph("ph_strengthen_row").record});
  ui_->strengthen_list.SetIsUseStepCalc(false);

  const OpenCondShow* cond = FindIn(Config(CLIENT_GAME_GLOBAL_CFG).open_cond_show, "horoscope");
  // The opening condition is drawn when the config has an entry for it, with the role's circle as
  // its argument.
  if (cond) {
    XUI::FlushOpenCondShow(*cond, *this, {RoleData::Instance().GetCircle()});
  }

  ui_->prog.SetView(Get<XLoadingBar>("ph_prog"));
  ui_->prog.SetPercent(0, false);
  // Takes the placeholders numbered from 1 and stops at the first gap, so the numbers in the
  // layout must be consecutive.
  for (int n = 1; const Placeholder* spot = FindPh(Format("ph_cell_syn_%d", n)); ++n) {
    auto cell = std::make_unique<BaseCell>();
    cell->PlaceAt(*spot);
    ui_->synthesis_cells.push_back(std::move(cell));
  }
  SetShown("img_synthesis_red", false);
  SetShown("img_xinghun_tip100", false);

  ui_->top_text = TopLevelText(*this, "btn_1", "lbl_top_strengthen");
  ui_->syn_top_text = TopLevelText(*this, "btn_synthesis", "lbl_top_synthesis");

  // Has to follow the creation of the synthesis cells and the two texts, which it uses. It passes
  // false so that loading the page doesn't put anything on.
  ShowIndexFlush(false);
  OnClick("btn_1", [this] { OnQHBtnClick(); });
  OnClick("btn_synthesis", [this] { OnHCBtnClick(); });
  OnClick("btn_suit_tip", [] { ViewDef("XingHUnSuitTip").Open(); });

  AddEvent(HoroscopeData::Instance(), HoroscopeData::CONSTELLATION_DATA_CHANGE, [this](int) {
    // The data can change while the page is closed or not loaded yet, when its widgets must not be
    // touched. ShowIndexCallBack redraws the page when it is shown.
    if (!IsOpen() || !IsLoaded()) return;
    FlushSeats();
    FlushAttrList(true);
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] { OnDataChange(false); });
  AddEvent(HoroscopeData::Instance(), HoroscopeData::SLOT_STRENGTHEN_DATA_CHANGE, [this] { OnDataChange(true); });
}

void HoroscopeMainView::ShowIndexCallBack(int) {
  FlushSeats();
  CommonCtrl::Instance().ShowPower(*this, true);
  // The score covers the attributes of all worn seats, their strengthen levels and the reached
  // suit level, not just the selected seat.
  CommonCtrl::Instance().FlushPower(CommonDataManager::GetAttrSetScore(HoroscopeData::GetTotalAttrs()));
  Flush();
}

// Shared answer to bag and strengthen changes. ShowIndexFlush gets false, so a better star soul
// arriving in the bag is not put on without a tap.
void HoroscopeMainView::OnDataChange(bool with_increase) {
  if (!IsOpen() || !IsLoaded()) return;
  SetShown("img_synthesis_red", false);
  FlushSeats();
  CommonCtrl::Instance().FlushPower(CommonDataManager::GetAttrSetScore(HoroscopeData::GetTotalAttrs()), true);
  ShowIndexFlush(false);
  FlushAttrList(false);
  Flush();
  // Must come after ShowIndexFlush, which fills the same list without gains and would wipe them.
  if (with_increase) OnFlushAttr(HoroscopeData::GetSlotInfoDataList(ui_->select_index).level, true);
}

void HoroscopeMainView::OnFlush(const FlushParams&) {
  const char* panels[] = {"layout_attr", "layout_slot_strengthen", "layout_slot_synthesis"};
  const char* tabs[] = {kWearTab, kStrengthenTab, kSynthesisTab};
  // Hides all panels and then shows that of the first open tab, so two are never visible together.
  // Both arrays must keep the same order. With no tab open, all three stay hidden.
  for (const char* panel : panels) SetShown(panel, false);
  for (int i = 0; i < 3; ++i) {
    if (TabOpen(tabs[i])) {
      SetShown(panels[i], true);
      break;
    }
  }
  // The attribute list, strengthen panel and wheel are refreshed whichever panel is visible. The
  // synthesis panel is not among them: ShowIndexFlush fills it.
  FlushAttrList(false);
  FlushStrengthen();
  FlushSeats();
}

void HoroscopeMainView::FlushSeats() {
  for (int seat = 0; seat < HoroscopeData::kSeatCount; ++seat) {
    ui_->seats[seat].SetData(HoroscopeData::GetConstellationData(seat));
  }
}

void HoroscopeMainView::FlushAttrList(bool flash) {
  std::vector<AttrItemRow> rows;
  for (const AttrRow& row : RoleData::FormatRoleAttrStr(HoroscopeData::GetTotalAttrs())) {
    rows.push_back({row.type_str, row.value_str, flash});
  }
  // With no attributes to list, four rows of zeros stand in, so the panel is not blank.
  if (rows.empty()) {
    for (const AttrRow& row : RoleData::FormatRoleAttrStrNotCombination(
             {{kZeroRows[0], 0}, {kZeroRows[1], 0}, {kZeroRows[2], 0}, {kZeroRows[3], 0}})) {
      rows.push_back({row.type_str, "0", flash});
    }
  }
  ui_->attr_list.SetDataList(rows);
  ui_->attr_list.JumpToTop();
}

void HoroscopeMainView::FlushStrengthen() {
  const int seat = ui_->select_index;
  const int pool = HoroscopeData::GetCollectionDataList();
  const int level = HoroscopeData::GetSlotInfoDataList(seat).level;
  const StarSoulStrongRow next = NextRow(seat);
  // The share of the next level's cost that the pool covers, rounded down: 45 of 180 gives 25, 199
  // of 200 gives 99. A cost of 0 takes the first branch and gives 100. The product is taken in 64
  // bits, because a pool above about 21 million times 100 would overflow an int.
  const int percent =
      next.exp <= pool
          ? 100
          : static_cast<int>(std::clamp(int64_t{pool} * 100 / std::max(next.exp, 1), int64_t{0}, int64_t{100}));
  ui_->prog.SetPercent(percent);
  SetText("strengthen_level", Format("Lv.%d", level));
  const bool worn = HoroscopeData::GetConstellationData(seat) != nullptr;
  SetShown("img_qianghua_red", worn && next.exp <= pool);

  const NodePtr digits = Get("lbl_fire_prog");
  // The digits are added as new children each time, so the old ones must go first or they would
  // lie under the new ones.
  digits->removeAllChildren();
  std::vector<std::string> names;
  // Builds the text "pool, separator, cost" from one picture per character: 45 and 180 give
  // num_1_4, num_1_5, num_1_10, num_1_1, num_1_8, num_1_0. The widths are summed first, since the
  // row can be centred only when its full width is known.
  for (char digit : std::to_string(pool)) names.push_back(std::string("num_1_") + digit);
  names.push_back("num_1_10");
  for (char digit : std::to_string(next.exp)) names.push_back(std::string("num_1_") + digit);
  std::vector<std::shared_ptr<XImage>> images;
  float width = 0;
  for (const std::string& name : names) {
    images.push_back(XUI::CreateImageView({}, ResPath::GetCommon(name)));
    width += images.back()->getContentSize().width;
  }
  // The left edge of the centred row: pictures 120 wide in a node 200 wide start at 40. Each is
  // then placed by its middle, hence the half width.
  float x = digits->getContentSize().width / 2 - width / 2;
  for (const auto& image : images) {
    const float w = image->getContentSize().width;
    image->setPosition({x + w / 2, digits->getContentSize().height / 2});
    digits->addChild(image);
    x += w;
  }

  const bool top = AtTop(seat);
  // Takes back the dot set above: at the top level the next row costs nothing, so the cost test
  // alone would keep it lit.
  if (top) SetShown("img_qianghua_red", false);
  SetShown("btn_1", !top);
  ui_->top_text->setVisible(top);
}

// Redraws what belongs to the selected seat: icon, name, strengthen rows and synthesis panel. The
// progress bar is left to FlushStrengthen. `wear` is true just for a tap on a seat and lets a
// better star soul be put on.
void HoroscopeMainView::ShowIndexFlush(bool wear) {
  const int seat = ui_->select_index;
  const ItemRef worn = HoroscopeData::GetConstellationData(seat);
  const auto wear_better = [&] {
    const auto [better, item] = HoroscopeData::GetBestEquip(seat, worn);
    // `item` is used only when `better` is true; otherwise it is the worn one, which is null for
    // an empty seat.
    if (wear && better && TabOpen(kWearTab)) HoroscopeCtrl::PutOnConstellation(item->series);
  };
  if (!worn) {
    SetImage("strengthen_icon", SeatImage(seat));
    SetRichText("strengthen_name", "");
    SetShown("img_synthesis_red", false);
    // Nothing to make from an empty seat: the synthesis panel asks for a worn star soul where its button stands, as
    // the strengthen button answers on such a seat.
    for (const auto& cell : ui_->synthesis_cells) cell->ClearData();
    for (const char* name : {"rich_syn_1", "rich_syn_2", "rich_syn_4", "rich_syn_5"}) SetRichText(name, "");
    SetShown("btn_synthesis", false);
    ui_->syn_top_text->setString(Language::Horoscope::ChooseWornStarSoul);
    ui_->syn_top_text->setVisible(true);
    wear_better();
    ui_->strengthen_list.SetDataList(
        StrengthenRows({{kZeroRows[0], 0}, {kZeroRows[1], 0}, {kZeroRows[2], 0}, {kZeroRows[3], 0}}, std::nullopt));
    return;
  }
  wear_better();
  OnFlushAttr(HoroscopeData::GetSlotInfoDataList(seat).level, false);
  SetImage("strengthen_icon", ItemData::GetItemIconPath(worn->item_id));
  SetRichText("strengthen_name", ColoredName(worn->item_id), 22);
  SetRichText("rich_syn_1", ColoredName(worn->item_id), 18);
  if (!ui_->synthesis_cells.empty()) {
    ui_->synthesis_cells[0]->SetOpen(true);
    ui_->synthesis_cells[0]->SetData(worn);
  }
  FlushSynthesis();
}

// Fills the material, the product and the button for the worn star soul. Without a row, or with
// one that has no materials, it clears them and shows the top-level text in place of the button.
void HoroscopeMainView::FlushSynthesis() {
  const int seat = ui_->select_index;
  const auto row = HoroscopeData::GetSynthesisCfg(seat);
  auto& cells = ui_->synthesis_cells;
  const bool open = row && !row->consume.empty();
  if (open) {
    const Consume& material = row->consume.front();
    const CostState cost = CheckCost({.id = material.id, .count = material.count});
    if (cells.size() > 1) cells[1]->SetData(ItemDataWrapper{.item_id = material.id, .num = 1});
    SetRichText("rich_syn_2", ItemData::GetItemNameRich(material.id, 18), 18);
    const bool green = cost.needed != 0 && cost.Enough();  // a row that needs 0 is a broken row
    SetRichText("rich_syn_4",
                Format("{color;%s;(%s/%s)}", green ? COLORSTR::GREEN : COLORSTR::RED, cost.held, cost.needed), 20);
    const int product = HoroscopeData::GetSynthesisProduct(*row);
    if (cells.size() > 2) cells[2]->SetData(ItemDataWrapper{.item_id = product, .num = 1});
    SetRichText("rich_syn_5", ItemData::GetItemNameRich(product, 18), 18);
    SetShown("img_synthesis_red", cost.held >= cost.needed);
  } else {
    SetShown("img_synthesis_red", false);
    // Starts at 1 to keep the worn star soul, which ShowIndexFlush has just put in cell 0.
    for (size_t i = 1; i < cells.size(); ++i) cells[i]->ClearData();
    for (const char* name : {"rich_syn_2", "rich_syn_4", "rich_syn_5"}) SetRichText(name, "");
  }
  SetShown("btn_synthesis", open);
  // Set every time, because an empty seat writes its own hint into the same text.
  ui_->syn_top_text->setString(Language::Common::AlreadyTopLv);
  ui_->syn_top_text->setVisible(!open);
}

void HoroscopeMainView::OnFlushAttr(int level, bool show_increase) {
  const int seat = ui_->select_index;
  const auto table = HoroscopeData::GetSlotAttrCfg(seat);
  const int count = table ? static_cast<int>(table->size()) : 0;
  // The list shows what the next level gives, or the current one at the end of the table. With 10
  // levels, level 4 shows 5, and level 10 shows 10. A gain is measured against the level just
  // below the one shown. Without a table the count is 0 and the level stays as it is.
  const int shown = level < count ? level + 1 : level;
  const auto attrs = HoroscopeData::GetAttrTypeValueFormat(seat, shown).value_or(AttrList{});
  const auto below = show_increase ? HoroscopeData::GetAttrTypeValueFormat(seat, shown - 1) : std::nullopt;
  ui_->strengthen_list.SetDataList(StrengthenRows(attrs, below));
}

void HoroscopeMainView::OnClickEquipCell(int seat) {
  // Set first, as everything refreshed below reads the selected seat.
  ui_->select_index = seat;
  ShowIndexFlush(true);
  const Placeholder& spot = Ph(Format("ph_cell_%d", seat + 1));
  // The frame is created at the first tap and only moved afterwards. Until then no seat is framed,
  // although seat 0 is already selected.
  if (!ui_->select_image) {
    ui_->select_image = XUI::CreateImageViewScale9({}, {96, 100}, ResPath::Horoscope("hor_icon_select"));
    Get("layout_horoscope")->addChild(ui_->select_image, 50);
  }
  // Over the cell, which sits in the upper part of the seat.
  ui_->select_image->setPosition(spot.Position() + Vec2{2, 10});
  // Needed for the progress bar, digits and strengthen button of the new seat, which
  // ShowIndexFlush doesn't update.
  Flush();
}

void HoroscopeMainView::OnQHBtnClick() {
  const int seat = ui_->select_index;
  // The pool is tested before the seat, so an empty seat with too little experience reports the
  // experience first.
  if (HoroscopeData::GetCollectionDataList() < NextRow(seat).exp) {
    return SysMsgCtrl::FloatingTopRightText(Language::Horoscope::StrengthenExpShort);
  }
  if (!HoroscopeData::GetConstellationData(seat)) {
    return SysMsgCtrl::FloatingTopRightText(Language::Horoscope::ChooseWornStarSoul);
  }
  HoroscopeCtrl::StrengthenSlot(seat);
}

void HoroscopeMainView::OnHCBtnClick() {
  if (!HoroscopeData::GetConstellationData(ui_->select_index)) return;
  const auto row = HoroscopeData::GetSynthesisCfg(ui_->select_index);
  // Checks the row's whole material list, while the panel and the red dots look at its first
  // entry. The row is fetched again on the tap, so the request rests on the current star soul.
  if (row && BagData::CheckConsumesCount2(row->consume, true)) HoroscopeCtrl::ReqComspoeEquip(7, ui_->select_index);
}

}  // namespace tavo
