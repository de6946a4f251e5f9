// The synthesis window: a tab per open group, the group's recipes as rows, and what the player holds of some items.
#include "base/format.h"
#include "base/lookup.h"
#include "config/bag_config.h"
#include "config/compose_cfg.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_strings.h"
#include "game/bag/exchange_views.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr Size kTabSize = {150, 50};
constexpr float kLevelBelowCell = 45;  // from the cell's centre to the top of its level text
constexpr Size kStripSize = {150, 26};

BagData& Bag() { return BagData::Instance(); }

// Null when the type has no view config. Callers then show no groups, no bottom counts and no red
// dot.
const SynthesisViewCfg* ViewCfg(ITEM_SYNTHESIS_TYPES type) {
  return FindIn(Config(kSynthesisViews), static_cast<int>(type));
}

const ComposeTree* Recipes(ITEM_SYNTHESIS_TYPES type) {
  return FindIn(Config(ItemSynthesisConfig), static_cast<int>(type));
}

// Recipe indexes count from 1.
const ComposeRecipe* RecipeAt(ITEM_SYNTHESIS_TYPES type, int recipe_index) {
  // Out-of-range indexes give null instead of reading past the list: with three recipes, index 3
  // reads itemList[2], while 0 and 4 give null.
  const ComposeTree* tree = Recipes(type);
  if (!tree || recipe_index < 1 || recipe_index > std::ssize(tree->itemList)) return nullptr;
  return &tree->itemList[recipe_index - 1];
}

// A better piece that the bag cannot already better in its place.
bool BetterProduct(const ItemDataWrapper& product) { return BagData::IsBetterProduct(product, true); }

// The dot sits 15 in from the right edge and 17 down from the top of the node, whatever its size.
// A null node is ignored, so a layout without the button does no harm.
void ShowRedDot(const NodePtr& node, bool shown) {
  if (!node) return;
  const Size size = node->getContentSize();
  XUI::AddRemingTip(node, {.position = Vec2(size.width - 15, size.height - 17)});
  XUI::UpdateReimd(node, shown);
}

}  // namespace

std::string ItemLevelText(int item_id) {
  const ItemLevel level = ItemData::GetItemLevel(item_id);
  return level.circle > 0 ? std::to_string(level.circle) + Language::Common::Zhuan
                          : std::to_string(level.level) + Language::Common::Ji;
}

// A group's tab. The row takes the tap; its button only shows the state.
class ItemSynthesisView::TypeItem : public Render<Group> {
 public:
  // The tab list is created without a row record, so the size of a tab comes from here.
  TypeItem() { SetContentSize(kTabSize); }

  void SetRemind(bool shown) {
    // SetRemind can come before the tab has been drawn, and button_ exists only once the children
    // are built, so they are forced into being first.
    CreateChild();
    ShowRedDot(button_.get(), shown);
  }

 private:
  void CreateChildCallBack() override {
    button_ = GetView()->addChild(XUI::CreateToggleButton({kTabSize.width / 2, kTabSize.height / 2},
                                                          ResPath::GetCommon("btn_144_normal"),
                                                          ResPath::GetCommon("btn_144_select")));
    button_->setTouchEnabled(false);
    button_->setTitleFontSize(20);
    AddName("btn_type", button_.get());
    // At the left end, clear of the red dot in the right-hand corner.
    const auto arrow = XUI::CreateImageView({18, kTabSize.height / 2}, ResPath::GetCommon("arrow_100"));
    arrow->setVisible(false);
    arrow_ = button_->addChild(arrow, 5);
  }

  void OnFlush(const Group& group) override {
    button_->setTitleText(group.name);
    // The pressed look and the arrow are set again on a flush, so that they match the row's
    // selection state as well as its new name.
    OnSelectChange(IsSelect());
  }

  void OnSelectChange(bool selected) override {
    button_->setTogglePressed(selected);
    arrow_->setVisible(selected);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  NodeRef<XButton> button_;
  NodeRef<XImage> arrow_;
};

struct SynthesisRow {
  int recipe_index = 1;
  ITEM_SYNTHESIS_TYPES type = ITEM_SYNTHESIS_TYPES::FUWEN;
};

// A recipe: its product, the level it asks for, the material held and needed, and the exchange button.
class ItemSynthesisView::SynthesisItem : public Render<SynthesisRow> {
 public:
  bool IsShort() const { return lack_; }

 private:
  void CreateChildCallBack() override {
    const Placeholder& spot = Ph("ph_cell");
    cell_.PlaceAt(spot);
    level_ = GetView()->addChild(XUI::CreateText({spot.x, spot.y - kLevelBelowCell - 11}, {100, 22},
                                                 TextHAlignment::Center, "", 16, COLOR3B::WHITE),
                                 10);
    AddName("lbl_level", level_.get());
    OnClick("btn_1", [this] { OnClickBtn(); });
    if (auto button = FindNode<XButton>("btn_1")) {
      button->setTitleText(Language::Bag::Exchange);
      button->setTitleFontSize(22);
      button->setTitleColor(COLOR3B::G_W2);
    }
  }

  void OnFlush(const SynthesisRow& row) override {
    const ComposeRecipe* recipe = RecipeAt(row.type, row.recipe_index);
    // The front() calls below need both lists to hold something. Only the first award and the
    // first material of a recipe are shown.
    if (!recipe || recipe->award.empty() || recipe->consume.empty()) return;
    const ItemDataWrapper product = ItemData::FormatItemData(recipe->award.front());
    cell_.SetData(product);
    SetRichText("rich_name", ItemData::GetItemNameRich(product.item_id));
    level_->setString(ItemLevelText(product.item_id));

    const Consume& material = recipe->consume.front();
    const auto have = static_cast<int64_t>(Bag().GetItemNumInBagById(material.id));
    // A recipe without a count prints a need of 0 yet is never enough, so its row stays red and
    // its button leads to the tip. With a count of 10, holding 10 is enough and holding 9 is not.
    const int64_t need = material.count.value_or(0);
    const bool enough = material.count && need <= have;
    SetRichText("rich_desc",
                Format(Language::Bag::SynthesisCost, Format("{image;%s;30,20;0.3}", ResPath::GetItem(material.id)),
                       enough ? COLORSTR::GREEN : COLORSTR::RED, have, need),
                18, COLOR3B::OLIVE);
    // The dot asks for both the material and a better product. BetterProduct passes true to the
    // bag's test, where the dot on a tab passes false, so a tab and its rows can differ.
    ShowRedDot(FindNode<Node>("btn_1"), enough && BetterProduct(product));
    // Kept for OnClickBtn, which decides by the amounts of the last flush and does not count the
    // bag again.
    lack_ = !enough;
  }

  void OnClickBtn() {
    if (!GetData()) return;
    // A short row opens the tip for the one item named in the global config, whichever recipe the
    // row shows, and sends no request.
    if (lack_) return Tips::OpenGetStuffTip(Config(CLIENT_GAME_GLOBAL_CFG).fuwen_equip_id);
    BagCtrl::SendComposeItem(static_cast<int>(GetData()->type), GetData()->recipe_index, 0);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  BaseCell cell_;
  NodeRef<XText> level_;
  bool lack_ = false;
};

struct ItemSynthesisView::Ui {
  ListView<TypeItem> types;
  ListView<SynthesisItem> recipes;
  // The item id of each count along the bottom.
  std::vector<std::pair<int, std::shared_ptr<XText>>> bottom;
};

ItemSynthesisView::ItemSynthesisView(ViewNode& view_def) : BaseView(view_def) {
  config_tab_ = {{"item_synthesis_ui_cfg", 1}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

ItemSynthesisView::~ItemSynthesisView() = default;

void ItemSynthesisView::LoadCallBack() {
  ui_->types.Create(Ph("ph_type_list"), {.interval = 15});
  ui_->types.SetSelectCallBack([this](TypeItem* row, int index) {
    if (row) OnSelectSynthesisType(*row, index);
  });
  ui_->recipes.Create(Ph("ph_list"), {.row = Ph("ph_item").record, .interval = 8});
  ui_->recipes.SetIsUseStepCalc(false);

  const Placeholder& strip = Ph("ph_bottom");
  // Starts half a chip in from the strip's left edge. With the strip centred at 400 and 480 wide,
  // the first chip is centred at 400 - 240 + 75 = 235 and the next at 235 + 160 = 395.
  float x = strip.x - strip.w / 2 + kStripSize.width / 2;
  // The chips are built once, for the type set at load time. Later flushes rewrite their numbers
  // through ui_->bottom and never add or remove a chip.
  if (const SynthesisViewCfg* cfg = ViewCfg(synthesis_type_)) {
    for (const SynthesisViewCfg::Bottom& entry : cfg->bottom_show) {
      // An entry without an item is passed over before x moves, so it leaves no gap in the strip.
      if (!entry.item_id) continue;
      const NodePtr parent = strip.parent.get();
      parent->addChild(XUI::CreateImageViewScale9({x, strip.y}, kStripSize, ResPath::GetCommon("img9_200")), 5);
      const auto icon = XUI::CreateRichText({x - kStripSize.width / 2 + 22, strip.y}, {34, 30});
      RichTextUtil::ParseRichText(icon, Format("{image;%s;30,30;0.35}", ResPath::GetItem(*entry.item_id)));
      parent->addChild(icon, 6);
      const auto count = XUI::CreateText({x + 12, strip.y}, {110, 26}, TextHAlignment::Center, "", 20, COLOR3B::OLIVE,
                                         TextVAlignment::Center);
      parent->addChild(count, 6);
      AddName(Format("lbl_bottom_%d", *entry.item_id), count);
      ui_->bottom.emplace_back(*entry.item_id, count);
      x += kStripSize.width + 10;
    }
  }

  AddEvent(Bag(), BagData::BAG_ITEM_CHANGE);
  Bind(OtherEventType::GAME_COND_CHANGE, [this](const std::string&, bool) {
    // A changed condition can open or close tabs but alters no recipe, so only the tabs are
    // refreshed. FlushTypeList refills the recipes itself if the shown group has closed.
    if (IsOpen() && IsLoaded()) Flush(0, "group_list");
  });
}

void ItemSynthesisView::ShowIndexCallBack(int) {
  CreateTopTitle(ResPath::GetWord(Format("word_synthesis_%d", static_cast<int>(synthesis_type_))),
                 Ph("ph_title").Position(), Ph("ph_title").parent.get());
  Flush();
}

void ItemSynthesisView::OnFlush(const FlushParams& params) {
  // The recipes are filled before the tabs. If FlushTypeList then finds the selected group closed,
  // it moves the selection and fills them a second time, so the final list belongs to an open
  // group.
  if (params.Has("all")) {
    FlushList();
    FlushBottom();
  }
  if (params.Has("all") || params.Has("group_list")) FlushTypeList();
}

std::vector<ItemSynthesisView::Group> ItemSynthesisView::GetTypeDataList() const {
  std::vector<Group> groups;
  const SynthesisViewCfg* cfg = ViewCfg(synthesis_type_);
  if (!cfg) return groups;
  GameCondMgr& conds = GameCondMgr::Instance();
  // The full-list index travels with each group because closed ones are left out: with groups 1, 2
  // and 3 and the second closed, the result holds indexes 1 and 3, and position 1 carries index 3.
  for (int index = 1; index <= std::ssize(cfg->group_list); ++index) {
    const SynthesisViewCfg::Group& group = cfg->group_list[index - 1];
    // A group without a condition is always listed.
    if (!group.cond || conds.GetValue(*group.cond)) groups.push_back({group.name, index});
  }
  return groups;
}

void ItemSynthesisView::FlushList() {
  const SynthesisViewCfg* cfg = ViewCfg(synthesis_type_);
  // On a missing config, recipe tree or group the method leaves the list as it was. The range
  // check also guards the subscript below, as select_index_ counts from 1.
  if (!cfg || select_index_ < 1 || select_index_ > std::ssize(cfg->group_list) || !Recipes(synthesis_type_)) return;
  std::vector<SynthesisRow> rows;
  // Rows carry just the index and the type. The recipe itself is looked up when the row is
  // flushed.
  for (int recipe_index : cfg->group_list[select_index_ - 1].list) rows.push_back({recipe_index, synthesis_type_});
  ui_->recipes.SetDataList(std::move(rows));
  ui_->recipes.JumpToTop();
}

void ItemSynthesisView::FlushTypeList() {
  const std::vector<Group> groups = GetTypeDataList();
  // A group whose condition fails shows none of its recipes, even when it comes first.
  if (!groups.empty() &&
      std::ranges::none_of(groups, [this](const Group& group) { return group.index == select_index_; })) {
    // The selection is changed before FlushList because that method reads select_index_. When no
    // group is open this branch is skipped and the selection stays as it was.
    select_index_ = groups.front().index;
    FlushList();
  }
  ui_->types.SetDataList(groups);
  ui_->types.JumpToTop();
  for (int position = 0; position < std::ssize(groups); ++position) {
    TypeItem* row = ui_->types.GetItemAt(position);
    if (!row) continue;
    // Needs the rows that SetDataList has just set up. Positions count from 0, while the index
    // given to GroupRemind counts from 1 in the full list.
    row->SetRemind(GroupRemind(groups[position].index));
    // The tab of the shown group, wherever hidden groups have moved it.
    if (groups[position].index == select_index_) ui_->types.ChangeToIndex(position);
  }
}

void ItemSynthesisView::FlushBottom() {
  for (const auto& [item_id, label] : ui_->bottom) {
    label->setString(Format("%s", Bag().GetItemNumInBagById(item_id)));
  }
}

void ItemSynthesisView::OnSelectSynthesisType(TypeItem& row, int) {
  // Choosing the group already shown does nothing, which keeps the scroll position, since
  // FlushList jumps to the top. It also means that selecting the current tab from FlushTypeList
  // cannot refill the recipes through this callback.
  if (!row.GetData() || row.GetData()->index == select_index_) return;
  select_index_ = row.GetData()->index;
  FlushList();
}

// The group's last recipe sets how much material is enough.
bool ItemSynthesisView::GroupRemind(int group_index) const {
  const SynthesisViewCfg* cfg = ViewCfg(synthesis_type_);
  if (!cfg || group_index < 1 || group_index > std::ssize(cfg->group_list)) return false;
  const std::vector<int>& list = cfg->group_list[group_index - 1].list;
  if (list.empty()) return false;
  const ComposeRecipe* last = RecipeAt(synthesis_type_, list.back());
  // The tests run in this order so that the material and its count exist before they are read. If
  // the last recipe needs 30, holding 29 gives no dot, even when an earlier recipe needs just 10.
  if (!last || last->consume.empty() || !last->consume.front().count ||
      Bag().GetItemNumInBagById(last->consume.front().id) < *last->consume.front().count) {
    return false;
  }
  // With the material in hand, one better product anywhere in the group is enough. The amounts
  // needed by the other recipes are not compared here.
  return std::ranges::any_of(list, [this](int recipe_index) {
    const ComposeRecipe* recipe = RecipeAt(synthesis_type_, recipe_index);
    return recipe && !recipe->award.empty() &&
           BagData::IsBetterProduct(ItemData::FormatItemData(recipe->award.front()), false);
  });
}

}  // namespace tavo
