/*
 * Builds the three chat panels from the bag, the worn equipment and the numbered face images, and
 * carries a tap on any of them towards the chat line. A tapped item opens the item tip, marked as
 * coming from chat and given the tab number; a tapped face is appended directly to the edit box.
 * The face and add panels hold that box weakly and look it up again at each face tap, so a box
 * that is gone makes the tap do nothing. Widgets are built in LoadCallBack, and tab changes work
 * on those widgets, so they must come after loading.
 */
#include "game/chat/chat_panels.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_edit_box.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_page_view.h"
#include "game/bag/bag_data.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_strings.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/equip/equip_data.h"
#include "game/item/item_data.h"
#include "game/widgets/grid_cell.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr int kFaceCount = 32;
constexpr float kFaceScale = 1.2f;
constexpr Color4B kSeparator = {103, 94, 75, 128};

// Copies the items, so the grid never points into the bag's own store. Empty entries are skipped,
// and without bag data the list is simply empty.
std::vector<ItemDataWrapper> BagItems() {
  std::vector<ItemDataWrapper> items;
  if (const BagData* bag = BagData::Find()) {
    for (const auto& [series, item] : bag->GetDataListSeries()) {
      if (item) items.push_back(*item);
    }
  }
  return items;
}

std::vector<ItemDataWrapper> WornItems() {
  std::vector<ItemDataWrapper> items;
  if (const EquipData* equip = EquipData::Find()) {
    for (const auto& [slot, item] : equip->GetEquipData()) {
      if (item) items.push_back(*item);
    }
  }
  return items;
}

// Turns the caller's raw pointer into a shared one that the panels' weak_ptr can watch. The box
// must already be owned by a shared_ptr, or shared_from_this throws; null stays null and so clears
// the panel's box.
std::shared_ptr<XEditBox> Keep(XEditBox* edit) {
  return edit ? std::static_pointer_cast<XEditBox>(edit->shared_from_this()) : nullptr;
}

// A cell whose tap offers to show the item in chat, in place of the usual tip.
class ChatItemCell : public GridCell {
 protected:
  // The tip is switched off after the base flush, so the cell ends each flush with it off whatever
  // the base did.
  void OnFlush(const ItemDataWrapper& item) override {
    GridCell::OnFlush(item);
    SetIsShowTips(false);
  }
};

// The items of one tab, as many as there are cells.
void FillGrid(BaseGrid<ChatItemCell>& grid, std::vector<ItemDataWrapper> items) {
  // With 50 cells and 63 items the last 13 are dropped; a shorter list passes through unchanged.
  if (std::ssize(items) > grid.GetMaxCellCount()) items.resize(grid.GetMaxCellCount());
  grid.SetDataList(items);
}

void OnItemChosen(const ChatItemCell& cell, int tab) {
  const auto& item = cell.GetData();
  // Cells beyond the end of the list can still be tapped; they hold no item, or one without a
  // positive id, and are ignored. An item whose config comes back with id 0 is ignored below as
  // well.
  if (!item || item->item_id <= 0) return;
  if (ItemData::GetItemConfig(item->item_id).id == 0) return;
  Tips::OpenItem(*item, EquipTip::FROM_CHAT_BAG, {.type = tab});
}

}  // namespace

// --- The face pages

void FacePages::Create(const Placeholder& spot, int rows, int columns, std::function<XEditBox*()> edit) {
  const Size size = spot.Extent();
  pages_ = spot.Add(XUI::CreatePageView({}, size));
  pages_->setName("face_pages");
  const int per_page = rows * columns;
  const Size cell = {size.width / columns, size.height / rows};
  // Pages are added until all 32 faces have a place. With 3 rows of 5, pages start after faces 0,
  // 15 and 30, so the third holds only faces 31 and 32.
  for (int page = 0; page * per_page < kFaceCount; ++page) {
    auto layout = XUI::CreateLayout({size.width / 2, size.height / 2}, size);
    for (int row = 1; row <= rows; ++row) {
      for (int column = 1; column <= columns; ++column) {
        // Faces count from 1, along each row and then down. On the second page (page = 1) of a 3
        // by 5 layout, row 2, column 3 gives 5 + 3 + 15 = face 23.
        const int face = (row - 1) * columns + column + page * per_page;
        // Leaves only the column loop; on the last page the later rows stop at their first column
        // in the same way.
        if (face > kFaceCount) break;
        // Row 1 is at the top while y grows upwards, so the row's offset is taken from the height.
        const Vec2 centre = {(column - 0.5f) * cell.width, size.height - (row - 0.5f) * cell.height};
        auto button = layout->addChild(XUI::CreateButton(centre, ResPath::GetFace(face)));
        button->setScale(kFaceScale);
        button->setName(Format("face_%d", face));
        // The box is asked for at tap time, not while building, so a box set later is the one that
        // gets the face.
        button->addClickEventListener([edit, face] { InsertFace(edit(), face); });
      }
    }
    for (int row = 1; row < rows; ++row) {
      auto line = layout->addChild(XUI::CreateImageViewScale9({size.width / 2, row * cell.height}, {size.width, 1},
                                                              ResPath::GetCommon("line_plain")));
      // The colour call takes only red, green and blue, so the separator's alpha is applied apart,
      // as opacity.
      line->setColor({kSeparator.r, kSeparator.g, kSeparator.b});
      line->setOpacity(kSeparator.a);
    }
    for (int column = 1; column < columns; ++column) {
      auto line = layout->addChild(XUI::CreateImageViewScale9({column * cell.width, size.height / 2}, {1, size.height},
                                                              ResPath::GetCommon("line_plain")));
      line->setColor({kSeparator.r, kSeparator.g, kSeparator.b});
      line->setOpacity(kSeparator.a);
    }
    pages_->pushBackPage(layout);
  }
}

void FacePages::SetVisible(bool visible) {
  if (pages_) pages_->setVisible(visible);
}

void FacePages::InsertFace(XEditBox* edit, int face) {
  const std::string number = Format("%02d", face);
  // The check comes before both changes, so a refused face alters neither the text nor the stored
  // marks. Otherwise face 7 turns "hi" into "hi/07" and is stored as "07".
  if (!edit || !ChatData::ExamineEditText(edit->getText(), ChatData::kFaceKind)) return;
  edit->setText(edit->getText() + "/" + number);
  ChatData::InsertFaceTab(number);
}

// --- The add panel

struct ChatAddView::Ui {
  Tabbar tabbar;
  BaseGrid<ChatItemCell> grid;
  FacePages faces;
};

ChatAddView::ChatAddView() {
  config_tab_ = {{"chat_ui_cfg", 5}};
  texture_path_list_ = {ResPath::GetChat.Atlas(), "res/xui/face.png"};
  is_modal_ = true;
  is_any_click_close_ = true;
  zorder_ += 1;
}

ChatAddView::~ChatAddView() = default;

void ChatAddView::SetEditOpen(XEditBox* edit) { edit_ = Keep(edit); }

// The lock ends with this call, so the pointer is for immediate use and relies on another owner
// keeping the box alive.
XEditBox* ChatAddView::GetEdit() const { return edit_.lock().get(); }

void ChatAddView::LoadCallBack() {
  std::vector<std::string> names(std::begin(Language::Chat::AddTabs), std::end(Language::Chat::AddTabs));
  // The tab bar counts from 0 and ChangeTab from 1, hence the added one.
  ui_->tabbar.CreateWithNameList(Ph("ph_tabbar"), names, [this](int position) { ChangeTab(position + 1); },
                                 {.path = ResPath::GetChat("toggle_chat"), .space_interval = -3});
  ui_->grid.Create(Ph("ph_grid"), {.cell_count = 50, .col = 5, .row = 3});
  ui_->grid.SetSelectCallBack([this](ChatItemCell& cell) { OnItemChosen(cell, tab_); });
  ui_->faces.Create(Ph("ph_face"), 3, 5, [this] { return GetEdit(); });
}

void ChatAddView::ShowIndexCallBack(int) {
  // Bar index 0 is tab 1. The content is set by its own call, so it doesn't depend on the bar
  // calling back.
  ui_->tabbar.ChangeToIndex(0);
  ChangeTab(1);
}

// Hides both contents first, then shows the one that belongs to the tab. Only tabs 1 to 3 reach
// the end and are remembered in tab_; the place tab and unknown numbers return earlier, leaving
// tab_ at the last content tab.
void ChatAddView::ChangeTab(int tab) {
  ui_->faces.SetVisible(false);
  ui_->grid.SetVisible(false);
  switch (tab) {
    case 1: FillGrid(ui_->grid, BagItems()); break;
    case 2: FillGrid(ui_->grid, WornItems()); break;
    case 3: ui_->grid.SetDataList(std::vector<ItemDataWrapper>{}); break;
    case 4:
      ui_->grid.SetDataList(std::vector<ItemDataWrapper>{});
      ChatCtrl::GetMainRolePos();
      return ChatCtrl::CloseAdd();
    default: return;
  }
  ui_->grid.SetVisible(tab <= 2);
  ui_->faces.SetVisible(tab == 3);
  tab_ = tab;
}

// --- The face panel

struct ChatFaceView::Ui {
  FacePages faces;
};

ChatFaceView::ChatFaceView() {
  config_tab_ = {{"chat_ui_cfg", 3}};
  texture_path_list_ = {ResPath::GetChat.Atlas(), "res/xui/face.png"};
  is_any_click_close_ = true;
  zorder_ += 2;
}

ChatFaceView::~ChatFaceView() = default;

void ChatFaceView::SetEditOpen(XEditBox* edit) { edit_ = Keep(edit); }

// Has an effect only once the root node exists; an earlier call is dropped, not remembered.
void ChatFaceView::SetPosition(Vec2 at) {
  if (GetRootNode()) GetRootNode()->setPosition(at);
}

void ChatFaceView::LoadCallBack() {
  // 4 rows of 7 hold 28 faces, so the remaining 4 go on a second page.
  ui_->faces.Create(Ph("ph_face"), 4, 7, [this] { return edit_.lock().get(); });
  SetShown("btn_page_1", false);
  if (auto free = FindNode<XButton>("btn_page_2")) free->setTitleText("免\n费");
  OnClick("btn_page_2", [this] { ui_->faces.SetVisible(true); });
}

// Forgets the box on closing, so each opening needs its own SetEditOpen.
void ChatFaceView::CloseCallBack() { edit_.reset(); }

// --- The item panel

struct ChatItemView::Ui {
  BaseGrid<ChatItemCell> grid;
};

ChatItemView::ChatItemView() {
  config_tab_ = {{"chat_ui_cfg", 6}};
  texture_path_list_ = {ResPath::GetChat.Atlas()};
  is_any_click_close_ = true;
  zorder_ += 2;
}

ChatItemView::~ChatItemView() = default;

void ChatItemView::SetPosition(Vec2 at) {
  if (GetRootNode()) GetRootNode()->setPosition(at);
}

void ChatItemView::LoadCallBack() {
  ui_->grid.Create(Ph("ph_grid"), {.cell_count = 84, .col = 7, .row = 4});
  ui_->grid.SetSelectCallBack([this](ChatItemCell& cell) { OnItemChosen(cell, tab_); });
  OnClick("btn_bag", [this] { ChangeTab(1); });
  OnClick("btn_worn", [this] { ChangeTab(2); });
}

// Ignores the index and refills the last chosen tab, since tab_ outlives a closing.
void ChatItemView::ShowIndexCallBack(int) { ChangeTab(tab_); }

// Reads the items again when they change, as the grid holds copies that would otherwise go stale.
void ChatItemView::OnFlush(const FlushParams& params) {
  if (params.Has("item_datalist_change")) ChangeTab(tab_);
}

void ChatItemView::ChangeTab(int tab) {
  // Any number but 2 falls back to the bag, so tab_ is only ever 1 or 2.
  tab_ = tab == 2 ? 2 : 1;
  // The chosen tab stays lit; a second tap on it leaves it so.
  Get<XButton>("btn_bag")->setTogglePressed(tab_ == 1);
  Get<XButton>("btn_worn")->setTogglePressed(tab_ == 2);
  FillGrid(ui_->grid, tab_ == 1 ? BagItems() : WornItems());
}

}  // namespace tavo
