// The appearance window and its wardrobe page.
#include <algorithm>

#include "base/format.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "core/figure_types.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/fashion/fashion_ctrl.h"
#include "game/fashion/fashion_strings.h"
#include "game/fashion/fashion_views.h"
#include "game/frame/common_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/scene/role_display.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

// Builds the appearance window with its five pages and runs the wardrobe page. There,
// ShowIndexCallBack derives fashion_type_ from the open node, FlushGrid lists that kind's items,
// and Select turns the chosen cell into select_data_, from which attributes, buttons and model are
// drawn. On item updates FlushPower has to run first: it sets ls_time_ when the power grew, and
// FlushAttrs reads that flag to show the rises for a while. The model's upper weapon layer is lent
// to the common frame, so this page must hide and remove it itself.
constexpr float kModelScale = 0.8f;
constexpr double kRiseSeconds = 3;
constexpr char kYellow[] = "ffff00";
constexpr char kGrey[] = "aaaaaa";

FashionData& Data() { return FashionData::Instance(); }

// Keeps the low 24 bits and pads to six digits: 0xFF00FF00 gives "00ff00".
std::string ColorHex(uint32_t color) { return Format("%06x", color & 0xFFFFFF); }

// One cell of the wardrobe: the item, grey until owned, its level and shown mark, its name and a red dot.
class FashionRender : public Render<FashionCellData> {
 public:
  // Holds a reference to the page's fashion_type_, so existing cells follow a change of kind. The
  // page must therefore outlive its cells.
  explicit FashionRender(const int& kind) : kind_(kind) {}

 private:
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    cell_.SetIsShowTips(false);
    cell_.SetEventEnabled(false);
  }

  // A cell can lose its item when the kind changes, so name, dot and shown mark are cleared along
  // with the icon.
  void OnFlushEmpty() override {
    cell_.SetData(std::nullopt);
    SetRichText("rich_name", "");
    SetRedDot("ph_cell", false);
    SetShown("img_shown", false);
  }

  void OnFlush(const FashionCellData& row) override {
    cell_.SetData(ItemDataWrapper{.item_id = row.item_id, .num = 1, .is_bind = 0});
    const ItemDataWrapper* owned = Data().Owned(kind_, row.item_id);
    cell_.MakeGray(!owned);
    // An item not owned, or owned without a level, counts as level 0 and gets no level text.
    const int level = owned ? owned->fashion_lv.value_or(0) : 0;
    cell_.SetRightBottomText(level > 0 ? Format(Language::Fashion::LevelSuffix, level) : "", COLOR3B::YELLOW);
    SetShown("img_shown", owned && owned->zhuan_level == 1);
    const ItemConfig& config = ItemData::GetItemConfig(row.item_id);
    std::string name;
    // A name in the preview row goes before the item's own title. Both are grey until the item is
    // owned.
    if (!row.name.empty()) {
      name = Format("{color;%s;%s}", owned ? ColorHex(config.color) : kGrey, RichTextUtil::Plain(row.name));
    } else {
      name = ItemData::GetItemTitleRich(row.item_id, 20, owned ? std::string_view{} : std::string_view{kGrey});
    }
    SetRichText("rich_name", name, 20);
    XUI::RichTextSetCenter(Get<XRichText>("rich_name"));
    const std::optional<Consume> need = Data().NextNeed(kind_, row.item_id);
    // The dot needs a next step, a real item id in it and enough of that item in the bag.
    SetRedDot("ph_cell", need && need->id != 0 && BagData::CheckOneConsume(*need));
  }

  NodePtr CreateSelectEffect() override {
    const Placeholder* spot = FindPh("ph_cell");
    if (!spot) return nullptr;
    return GetView()->addChild(XUI::CreateImageViewScale9(spot->Position(), {spot->w + 5, spot->h + 5},
                                                          ResPath::GetFashion("fashi_select"), {10, 10, 10, 10}),
                               20);
  }

  const int& kind_;
  BaseCell cell_;
};

// "name：" and the value, with its rise in green while one is shown.
class FashionAttrRender : public Render<AttrRow> {
  void OnFlush(const AttrRow& row) override {
    SetText("lbl_attr_name", row.type_str.empty() ? "" : Format(Language::Fashion::AttrLine, row.type_str));
    const std::string value =
        row.add_value_str ? Format(Language::Fashion::AttrRise, row.value_str, COLORSTR::GREEN, *row.add_value_str)
                          : row.value_str;
    SetRichText("rich_attr_value", value, 19);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

std::vector<AttrRow> Rows(const AttrList& attrs) {
  std::vector<AttrRow> rows = RoleData::FormatRoleAttrStr(attrs);
  // An empty list still gives one row reading "无"; its name is empty, so the renderer prints no
  // colon.
  if (rows.empty()) rows.push_back({.value_str = Language::Fashion::AttrNone});
  return rows;
}

}  // namespace

// --- The window

FashionView::FashionView() : BaseView(ViewDef("Fashion")) {
  UseCommonFrame(ResPath::GetWord("word_fashion"), {"FashionChild", "WuHuan", "ZhenQi", "Title", "WingPreview"});
  texture_path_list_ = {ResPath::GetFashion.Atlas()};
  is_modal_ = true;
  SetBackRenderTexture(true);
  for (const char* tab : {"Fashion#FashionChild", "Fashion#WuHuan", "Fashion#ZhenQi"}) {
    CommonCtrl::Instance().AddSubViewDef(ViewDef(tab));
  }
  // The window owns its pages, so they live exactly as long as it does.
  possession_ = std::make_unique<FashionPossessionView>();
  zhenqi_ = std::make_unique<FashionZhenQiView>();
  resolve_ = std::make_unique<FashionResolveView>();
  exchange_ = std::make_unique<FashionExchangeView>();
  title_ = std::make_unique<FashionTitleView>();
}

FashionView::~FashionView() = default;

void FashionView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void FashionView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// --- The wardrobe page

struct FashionPossessionView::Ui {
  BaseGrid<FashionRender> grid;
  ListView<FashionAttrRender> attrs;
  ListView<FashionAttrRender> all_attrs;
  std::unique_ptr<RoleDisplay> model;
  // The weapon's upper layer, drawn by the frame above the page.
  WeakNode<AnimateSprite> wuqi_sprite;
  // The pending end of the rise display; its callback holds the page, so ReleaseCallBack cancels
  // it.
  Handle rise_timer;
};

FashionPossessionView::FashionPossessionView() : SubView2(ViewDef("Fashion#FashionChild#FashionPreview")) {
  config_tab_ = {{"fashion_ui_cfg", 1}};
  texture_path_list_ = {ResPath::GetFashion.Atlas()};
  AddViewDef(ViewDef("Fashion#WuHuan#WuHuanPreview"));
}

// By the main tab above the page's node, so that the illusion weapons' wardrobe shows illusion weapons.
int FashionPossessionView::KindOfLink(std::string_view link) {
  if (link.starts_with("Fashion#WuHuan")) return FashionKind::HuanWu;
  if (link.starts_with("Fashion#ZhenQi")) return FashionKind::ZhenQi;
  return FashionKind::Fashion;
}

void FashionPossessionView::LoadCallBack() {
  const Placeholder& cell = Ph("ph_fashion_item");
  // The grid has a fixed kCells cells in a single row, with kPageCells to a page, however many
  // items the kind has. The factory passes fashion_type_ by reference to the cells.
  ui_->grid.Create(Ph("ph_grid"),
                   {.cell = cell.record, .cell_count = kCells, .col = kPageCells, .row = 1, .make_clickable = true},
                   [this] { return std::make_unique<FashionRender>(fashion_type_); });
  ui_->grid.SetSelectCallBack([this](FashionRender& render) { Select(render.GetIndex()); });
  // The grid reports pages from 0, while FlushArrows counts from 1.
  ui_->grid.SetPageChangeCallBack([this](int page, int) { FlushArrows(page + 1); });
  const Placeholder& attr = Ph("ph_attr_item");
  ui_->attrs.Create(Ph("ph_attr_1"), {.row = attr.record});
  ui_->all_attrs.Create(Ph("ph_attr_2"), {.row = attr.record});
  ui_->model = std::make_unique<RoleDisplay>(Get("layout_fashion"), 50, RoleDisplayOptions{.has_nameboard = false});
  ui_->model->SetPosition(Ph("ph_model").Position());
  ui_->model->SetScale(kModelScale);
  OnClick("btn_upgrade", [this] { OnUpgrade(); });
  OnClick("btn_show", [this] { OnShow(); });
  OnClick("btn_right", [this] { Turn(1); });
  OnClick("btn_left", [this] { Turn(-1); });

  // Needs no Shown test: a hidden page may rebuild its model, and LiftWeapon itself refuses to
  // touch the frame then.
  AddEvent(RoleData::Instance(), RoleData::ROLE_ATTR_CHANGE, [this](const AttrChange& change) {
    if (change.key == OBJ_ATTR::ENTITY_MODEL_ID || change.key == OBJ_ATTR::ACTOR_WEAPON_APPEARANCE ||
        change.key == OBJ_ATTR::ACTOR_GENUINEQI_APPEARANCE) {
      FlushModel();
    }
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    if (!Shown() || !notice.MayAffect([](int id) { return FashionData::KindOf(ItemData::GetItemConfig(id).type); }))
      return;
    // Must come before FlushGrid: it compares the frame's old power with the new one and sets
    // ls_time_, which the attribute lists read while the grid reselects its cell.
    FlushPower(true);
    FlushGrid(false);
    Flush();
  });
  Bind(NewFashionEvent::FaShionUpdate, [this] {
    if (!Shown()) return;
    FlushPower(true);
    FlushGrid(false);
    Flush();
  });
  Bind(NewFashionEvent::FaShionAdd, [this] {
    if (Shown()) FlushGrid(false);
  });
  Bind(NewFashionEvent::FaShionDelete, [this] {
    if (Shown()) FlushGrid(false);
  });
}

// Open on one of its nodes: the page stays built while another tab of the window is shown.
bool FashionPossessionView::Shown() const { return IsOpen() && GetViewDef() && GetViewDef()->IsOpen(); }

void FashionPossessionView::ShowIndexCallBack(int) {
  // Drops a rise left from the last visit, so that it isn't shown for another kind.
  ls_time_ = false;
  const ViewNode* open = GetViewDef();
  // Set before the power and the grid are flushed, since both read the kind.
  fashion_type_ = KindOfLink(open ? std::string_view(open->link) : std::string_view());
  CommonCtrl& frame = CommonCtrl::Instance();
  frame.StopPowerAnimation();
  frame.ShowPower(*this, true);
  frame.FlushPower(Data().GetPower(FashionData::TypeOf(fashion_type_)));
  FlushGrid(true);
  Flush();
}

void FashionPossessionView::OnFlush(const FlushParams&) {
  // The frame places the power once the page stands where it is shown.
  CommonCtrl::Instance().ShowPower(*this, true);
  // Selecting a filled cell already redraws model and buttons. The two calls below cover an empty
  // cell, where Select returns early.
  FlushGrid(true);
  FlushModel();
  FlushButtons();
}

void FashionPossessionView::FlushGrid(bool jump) {
  std::vector<FashionCellData> rows;
  for (const FashionPreviewRow& row : FashionData::PreviewRows(fashion_type_)) {
    rows.push_back({.item_id = row.id, .name = row.name});
  }
  ui_->grid.SetDataList(rows);
  if (!select_data_ && !rows.empty()) select_data_ = rows.front();
  // Each kind remembers its own cell. Kinds count from 1, so kind 1 uses slot 0.
  const int index = cur_index_[fashion_type_ - 1];
  ui_->grid.SelectCellByIndex(index);
  // Called directly as well, so the panels follow the refilled data even if the grid reports no
  // new choice.
  Select(index);
  // Pages count from 1 here: index 0 is on page 1 and index kPageCells is the first on page 2,
  // which JumpToPage receives as 1.
  const int page = index / kPageCells + 1;
  if (jump) ui_->grid.JumpToPage(page - 1);
  FlushArrows(page);
}

void FashionPossessionView::FlushArrows(int page) {
  const int last = kCells / kPageCells;
  SetShown("btn_left", page > 1);
  SetShown("btn_right", page < last);
}

void FashionPossessionView::Turn(int by) {
  // Presses during a page turn are ignored, because the current page is not settled yet.
  if (ui_->grid.IsChangePage()) return;
  const int page = ui_->grid.GetCurPageIndex() + 1;
  const int last = kCells / kPageCells;
  if ((by > 0 && page >= last) || (by < 0 && page <= 1)) return;
  // With the grid's zero-based pages, going right from page 2 asks for index 2, the third page.
  // The arrows are set for the target at once.
  ui_->grid.ChangeToPage(page - 1 + by);
  FlushArrows(page + by);
}

void FashionPossessionView::Select(int index) {
  // The index is stored even for an empty cell, while select_data_ and the panels stay with the
  // last real item.
  cur_index_[fashion_type_ - 1] = index;
  const FashionRender* cell = ui_->grid.GetCell(index);
  if (!cell || !cell->GetData()) return;
  select_data_ = *cell->GetData();
  FlushAttrs();
  FlushButtons();
  FlushModel();
}

void FashionPossessionView::FlushAttrs() {
  if (!select_data_) return;
  auto [attrs, rise] = Data().GetAvdAttr(select_data_->item_id);
  // Sorted by the numeric attribute type, so the rows have a fixed order whatever order the data
  // comes in.
  std::ranges::sort(attrs, {}, [](const TypedAttr& attr) { return static_cast<int>(attr.type); });
  std::vector<AttrRow> rows = Rows(attrs);
  if (ls_time_) {
    for (const AttrRow& up : RoleData::FormatRoleAttrStr(rise)) {
      // A rise is attached to the row of the same type; one without such a row is not shown.
      for (AttrRow& row : rows) {
        if (row.type == up.type) row.add_value_str = up.value_str;
      }
    }
    // After kRiseSeconds the flag is cleared and the lists are drawn again. That second run finds
    // ls_time_ false and starts no further timer, which ends the cycle.
    ui_->rise_timer = GlobalTimerQuest().AddDelayTimer(
        [this] {
          ls_time_ = false;
          FlushAttrs();
        },
        kRiseSeconds);
  }
  ui_->attrs.SetDataList(rows);
  // The second list sums up the whole kind, not just the chosen item.
  ui_->all_attrs.SetDataList(Rows(Data().GetAllAvdAttr(FashionData::TypeOf(fashion_type_))));
}

void FashionPossessionView::FlushButtons() {
  const int item_id = select_data_ ? select_data_->item_id : 1;
  const ItemDataWrapper* owned = Data().Owned(fashion_type_, item_id);
  const std::optional<Consume> need = Data().NextNeed(fashion_type_, item_id);
  // No next step means the top level: the upgrade button is hidden, and the cost line says so in
  // red before the early return.
  SetShown("btn_upgrade", need.has_value());
  if (auto button = FindNode<XButton>("btn_upgrade")) {
    button->setTitleText(owned ? Language::Fashion::Upgrade : Language::Fashion::Activate);
  }
  SetShown("btn_show", owned != nullptr);
  SetText("lbl_attr_title", owned ? Language::Fashion::CurrentAttrs : Language::Fashion::ActivatedAttrs);
  SetImage("btn_show", ResPath::GetFashion(owned && owned->zhuan_level == 1 ? "fashion_5_no" : "fashion_5"));
  if (!need) {
    SetRichText("rich_cost", Format("{color;%s;%s}", COLORSTR::RED, Language::Fashion::TopLevel), 20);
    return;
  }
  // An owned item lists the costs of its next level, one not owned the single need of its
  // activation. The page has room for one line, so the first is shown.
  const std::vector<Consume> costs = owned ? Data().NextConsumes(fashion_type_, item_id) : std::vector<Consume>{*need};
  const ConsumeLines lines = BagData::GetConsumeRichText(costs);
  SetRichText("rich_cost", lines.items.empty() ? "" : lines.items.front(), 20);
}

void FashionPossessionView::FlushModel() {
  if (!ui_->model) return;
  const RoleData& role = RoleData::Instance();
  // Starts from what the role wears now and replaces the one look of the shown kind. On the weapon
  // tab, for example, body and zhenqi stay as worn while the weapon takes the item's shape.
  int body = static_cast<int>(role.GetAttr(OBJ_ATTR::ENTITY_MODEL_ID));
  int weapon = static_cast<int>(role.GetAttr(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE));
  int zhenqi = static_cast<int>(role.GetAttr(OBJ_ATTR::ACTOR_GENUINEQI_APPEARANCE));
  if (select_data_) {
    const int shape = ItemData::GetItemConfig(select_data_->item_id).shape;
    if (fashion_type_ == FashionKind::HuanWu) weapon = shape;
    if (fashion_type_ == FashionKind::Fashion) body = shape;
    if (fashion_type_ == FashionKind::ZhenQi) zhenqi = shape;
  }
  ui_->model->PrivewReset(role.GetRoleVo(),
                          {.cloth_shape = body,
                           .wq_shape = weapon,
                           .cb_shape = static_cast<int>(role.GetAttr(OBJ_ATTR::ACTOR_WING_APPEARANCE))});
  ui_->model->SetZhenqiResIdAndVis(zhenqi, true);
  // Comes after the reset, which may have given the model a different weapon sprite.
  LiftWeapon();
}

// The weapon's upper layer goes onto the frame once, where it stays in its place on the screen above the page.
void FashionPossessionView::LiftWeapon() {
  // The frame is shared with the other tabs, so a hidden page must not put its weapon there.
  if (!Shown()) return;
  const std::shared_ptr<AnimateSprite> weapon = ui_->model->LendLayer(InnerLayerType::WuqiUp);
  // Skips a sprite that is already on the frame; for that one, the call below just undoes the
  // hiding done in CloseCallBack.
  if (weapon && weapon != ui_->wuqi_sprite.lock()) {
    CommonCtrl::Instance().AddNode(weapon);
    // On the frame the sprite is no longer under the scaled model, so it needs the same scale set
    // on itself.
    weapon->setScale(kModelScale);
  }
  if (weapon) weapon->setVisible(true);
  ui_->wuqi_sprite = weapon;
}

void FashionPossessionView::FlushPower(bool animate) {
  const int64_t power = Data().GetPower(FashionData::TypeOf(fashion_type_));
  CommonCtrl& frame = CommonCtrl::Instance();
  // Compares before FlushPower overwrites the frame's number: going from 1000 to 1200 sets the
  // flag, while a drop leaves it as it was.
  if (animate && frame.GetPower() < power) ls_time_ = true;
  frame.FlushPower(power, animate);
}

// An owned item is upgraded by its series if the bag holds enough; otherwise the tip for getting
// the material opens. An item not owned is activated with the first matching one in the bag, or
// its own tip opens if there is none.
void FashionPossessionView::OnUpgrade() {
  if (!select_data_) return;
  const int item_id = select_data_->item_id;
  if (const ItemDataWrapper* owned = Data().Owned(fashion_type_, item_id)) {
    const std::optional<Consume> need = Data().NextNeed(fashion_type_, item_id);
    if (!need) return SysMsgCtrl::FloatingTopRightText(Language::Fashion::TopLevel);
    if (BagData::Instance().GetItemNumInBagById(need->id) >= need->count.value_or(0)) {
      return FashionCtrl::SendZhenQiUpgrade(owned->series);
    }
    return Tips::OpenGetStuffTip(need->id);
  }
  const ItemMap& held = BagData::Instance().GetSeriesByItemId(item_id);
  if (held.empty()) return Tips::OpenGetStuffTip(item_id);
  FashionCtrl::SendXingXiangGuan(held.begin()->first);
}

void FashionPossessionView::OnShow() {
  if (!select_data_) return;
  const ItemDataWrapper* owned = Data().Owned(fashion_type_, select_data_->item_id);
  if (!owned) return SysMsgCtrl::FloatingTopRightText(Language::Fashion::ActivateFirst);
  // The button is a toggle: if the item now shown of this kind is the chosen one, by series, the
  // request cancels it, otherwise it shows the chosen one.
  const ItemDataWrapper* shown = FashionData::GetHadHuanhuaFashonData(Data().GetByKind(fashion_type_));
  shown && shown->series == owned->series ? FashionCtrl::SendCancelHuanHuaEquipReq(owned->series)
                                          : FashionCtrl::SendHuanhuaEquipReq(owned->series);
}

void FashionPossessionView::CloseCallBack() {
  // Closing only hides the layer, so that LiftWeapon can bring the same sprite back.
  if (const auto weapon = ui_->wuqi_sprite.lock()) weapon->setVisible(false);
}

void FashionPossessionView::ReleaseCallBack() {
  ui_->rise_timer.Cancel();
  // The sprite hangs on the frame and would stay there after the page is gone, so it is taken off
  // by hand.
  if (const auto weapon = ui_->wuqi_sprite.lock()) weapon->removeFromParent();
  ui_->wuqi_sprite.reset();
}

bool FashionPossessionView::WeaponLifted() const {
  // The sprite is held weakly, so it may be gone already. Lifted means that it still exists, has a
  // parent and is visible.
  const auto weapon = IsLoaded() ? ui_->wuqi_sprite.lock() : nullptr;
  return weapon && weapon->getParent() && weapon->isVisible();
}

}  // namespace tavo
