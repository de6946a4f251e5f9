// The decompose window: every bag item that the decompose table lists for one type, each with its yield.
#include "base/format.h"
#include "base/lookup.h"
#include "config/bag_config.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_strings.h"
#include "game/bag/exchange_views.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr float kLevelBelowCell = 45;  // from the cell's centre to the top of its level text
constexpr float kEmptyTextDrop = 600;

// Null means the config has no table for this type. FlushList takes that as no rows, so the window
// shows its empty text.
const DecomposeType* TableOf(EQUIP_DECOMPOSE_TYPES type) {
  return FindIn(Config(EquipDecomposeConfig), static_cast<int>(type));
}

}  // namespace

struct DecomposeRow {
  // The item and its entry are held by value, so a row stays readable after the bag drops or
  // replaces the stack it was built from.
  ItemDataWrapper item;
  DecomposeType::Entry entry;
  EQUIP_DECOMPOSE_TYPES type = EQUIP_DECOMPOSE_TYPES::GOD_EQUIP;
};

class EquipDecomposeView::DecomposeItem : public Render<DecomposeRow> {
  void CreateChildCallBack() override {
    const Placeholder& spot = Ph("ph_cell");
    cell_.PlaceAt(spot);
    // The extra 8 is half of the text's height of 16: with the cell's centre at y 100 the text is
    // centred at 47 and its top edge lies at 55, which is 45 below the cell's centre.
    level_ = GetView()->addChild(XUI::CreateText({spot.x, spot.y - kLevelBelowCell - 8}, {100, 16},
                                                 TextHAlignment::Center, "", 16, COLOR3B::WHITE),
                                 10);
    AddName("lbl_level", level_.get());
    OnClick("btn_decompose", [this] { OnClickBtn(); });
  }

  void OnFlush(const DecomposeRow& row) override {
    cell_.SetData(row.item);
    const ItemConfig& config = ItemData::GetItemConfig(row.item.item_id);
    // The mask drops whatever lies above the low 24 bits, so the colour prints as exactly six
    // digits: 0xff00ff00 becomes 00ff00.
    SetRichText("rich_name", Format("{color;%06x;%s}", config.color & 0xffffff, config.name));
    if (!row.entry.award.empty()) {
      const Award& gain = row.entry.award.front();
      SetRichText("rich_desc",
                  Format(Language::Bag::DecomposeGain,
                         ItemData::GetItemConfig(ItemData::FormatItemData(gain).item_id).name, gain.count),
                  18, COLOR3B::OLIVE);
    } else {
      // Clearing the text keeps the gain of an earlier flush from staying on a row whose entry
      // yields nothing.
      SetRichText("rich_desc", "");
    }
    level_->setString(ItemLevelText(row.item.item_id));
  }

  void OnClickBtn() {
    // This sends the request and leaves the row and the bag alone. The series picks out the exact
    // stack, since two rows can share an item id.
    if (GetData()) BagCtrl::SendEquipDecompose(static_cast<int>(GetData()->type), GetData()->item.series);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  BaseCell cell_;
  NodeRef<XText> level_;
};

struct EquipDecomposeView::Ui {
  ListView<DecomposeItem> list;
  std::shared_ptr<XText> empty;
};

EquipDecomposeView::EquipDecomposeView(ViewNode& view_def) : BaseView(view_def) {
  config_tab_ = {{"decompose_ui_cfg", 1}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

EquipDecomposeView::~EquipDecomposeView() = default;

void EquipDecomposeView::LoadCallBack() {
  CreateTopTitle(ResPath::GetWord("word_fenjie"), Ph("ph_title").Position(), Ph("ph_title").parent.get());
  ui_->list.Create(Ph("ph_list"), {.row = Ph("ph_item").record, .interval = 8});
  ui_->list.SetIsUseStepCalc(false);
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE);
}

// The walk goes over the bag and looks each stack up in the table, so two stacks of one item give
// two rows, and a table entry the player holds nothing of gives none.
void EquipDecomposeView::FlushList() {
  std::vector<DecomposeRow> rows;
  if (const DecomposeType* table = TableOf(decompose_type_)) {
    for (const auto& [series, stack] : BagData::Instance().GetDataListSeries()) {
      if (const DecomposeType::Entry* entry = FindIn(table->itemList, stack->item_id)) {
        rows.push_back({*stack, *entry, decompose_type_});
      }
    }
  }
  // Must be read before the move below, after which the content of rows is unspecified.
  const bool empty = rows.empty();
  ui_->list.SetDataList(std::move(rows));
  // The text is made the first time the list turns out empty. Later flushes keep that node and
  // just switch its visibility.
  if (empty && !ui_->empty) {
    const auto layout = Get("layout_decompose");
    const Size size = layout->getContentSize();
    ui_->empty = XUI::CreateTextByType({size.width / 2, kEmptyTextDrop}, {300, 20}, Language::Bag::NoDecompose, 3);
    layout->addChild(ui_->empty, 50);
    AddName("lbl_empty", ui_->empty);
  }
  if (ui_->empty) ui_->empty->setVisible(empty);
  ui_->list.JumpToTop();
}

}  // namespace tavo
