/*
 * Lays out tip windows whose height follows their text. Both kinds store the data they are given,
 * open and flush; the flush parses the rich texts, measures them, and then places the panel and
 * its parts from those heights. The rune tip builds its rows anew and stacks them from the bottom
 * up. The two-text tip reuses the two texts of its layout and hangs them from the panel's top, at
 * distances recorded when the layout loads.
 */
#include "game/tip/small_tips.h"

#include "base/format.h"
#include "core/render_unit.h"
#include "engine/widgets/x_rich_text.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/tip/tip_part_strings.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

constexpr int kAreaTag = 10;
constexpr float kAreaWidth = 500;
constexpr float kRowWidth = 420;
constexpr float kMinRowHeight = 20;
constexpr float kRowGap = 5;
constexpr float kTipWidth = 455;
// Added to the height of the rows: 230 of rows make a tip of 400.
constexpr float kFixedHeight = 170;

// A type of this number or more is a special attribute, shown in red like the power of life.
constexpr int kFirstSpecialAttr = 32;

void SetBottom(const NodePtr& node, float y) {
  node->setPositionY(y + node->getContentSize().height * node->getAnchorPoint().y);
}

}  // namespace

// --- FuwenTip

struct FuwenTip::Ui {
  BaseCell cell;
  std::shared_ptr<XLayout> area;
  std::vector<std::pair<std::shared_ptr<XRichText>, float>> attrslist;  // each row with its indent
};

FuwenTip::FuwenTip() {
  config_tab_ = {{"itemtip_ui_cfg", 29}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

FuwenTip::~FuwenTip() = default;

void FuwenTip::SetData(const ItemDataWrapper& item) {
  data_ = item;
  // The item is stored before this, because a flush without one returns at once. The Flush that
  // follows also redraws a tip that was open already.
  Open();
  Flush();
}

int FuwenTip::GetRowCount() const { return static_cast<int>(ui_->attrslist.size()); }

void FuwenTip::LoadCallBack() {
  ui_->cell.PlaceAt(Ph("ph_cell"));
  ui_->cell.SetIsShowTips(false);
}

void FuwenTip::OpenCallBack() { AudioManager::Instance().PlayEffect(AudioEffect::OpenTip); }

void FuwenTip::OnFlush(const FlushParams&) {
  if (!data_) return;
  const ItemConfig& config = ItemData::GetItemConfig(data_->item_id);
  ui_->cell.SetData(*data_);
  // The mask keeps the low 24 bits, so the text has six digits even when higher bits are set:
  // 0xff00ff00 becomes 00ff00.
  SetText("lbl_name", config.name, Str2C3b(Format("%06x", config.color & 0xffffff)));
  ParseEquip(&config);
}

// The rows are children of the area and leave with it. The list has to be cleared along with them,
// because its size gives the next row's tag.
void FuwenTip::ResetUi() {
  if (ui_->area) ui_->area->removeFromParent();
  ui_->area = nullptr;
  ui_->attrslist.clear();
}

void FuwenTip::ParseEquip(const ItemConfig* cfg) {
  ResetUi();
  // Comes after the reset, so a missing item or record leaves the tip without the rows of an
  // earlier one.
  if (!data_ || !cfg) return;
  const auto container = Get("layout_itemtip");
  ui_->area = XUI::CreateLayout({234, 255}, {kAreaWidth, 400});
  container->addChild(ui_->area, 10, kAreaTag);

  // Appends one row. The tag is taken before the row joins the list, so the first gets 1. The
  // indent is the row's left edge: with the anchor at the middle, an indent of 40 gives x = 420 /
  // 2 + 40 = 250. The y set here is provisional; the stacking loop below replaces it.
  const auto add_row = [this](std::string_view markup, float indent, int size = 20) {
    const auto rich = XUI::CreateRichText({}, {kRowWidth, 0});
    RichTextUtil::ParseRichText(rich, markup, size);
    rich->setAnchorPoint({0.5f, 1});
    const int tag = GetRowCount() + 1;
    rich->setTag(tag);
    rich->setName(Format("row_%d", tag));
    rich->setPosition({kRowWidth / 2 + indent, kMinRowHeight * tag});
    ui_->area->addChild(rich, 1, tag);
    ui_->attrslist.emplace_back(rich, indent);
  };
  add_row(cfg->desc, 40);
  add_row(RichTextUtil::Colored(Language::Tip::ItemContent, COLOR3B::ORANGE), 35, 22);
  const std::vector<AttrRow> attrs = RoleData::FormatRoleAttrStr(cfg->staitcAttrs);
  // Rows are added from the foot up, so going backwards makes the attributes read in their given
  // order from the top.
  for (auto row = attrs.rbegin(); row != attrs.rend(); ++row) {
    const bool special =
        row->type == GAME_ATTRIBUTE_TYPE::MAX_HP_POWER || static_cast<int>(row->type) >= kFirstSpecialAttr;
    add_row(RichTextUtil::Colored(row->type_str + "：" + row->value_str, special ? COLOR3B::RED : COLOR3B::WHITE), 40);
  }
  add_row(RichTextUtil::Colored(Language::Tip::BaseAttr, COLOR3B::ORANGE), 35, 22);

  // Lowest tag lowest: the description at the foot, the base attribute title at the top.
  float total = 0;
  // The anchor is at a row's top, so its y is the running total with its own height included: rows
  // of 20 and 46 go to 25 and 76. The view is refreshed before its height is read, and a row lower
  // than kMinRowHeight counts as that height.
  for (const auto& [rich, indent] : ui_->attrslist) {
    rich->refreshView();
    total += std::max(rich->getInnerContainerSize().height, kMinRowHeight) + kRowGap;
    rich->setPositionY(total);
  }
  ui_->area->setContentSize({kAreaWidth, total + 20});
  ui_->area->setPosition({234, total / 2 + 20});

  // Over is 0 while the tip fits the render height and negative by the excess otherwise. With a
  // render height of 640 and 570 of rows, the tip is 740 high and over is -100: the parts move
  // down by 50 and the root is limited to 640.
  const float height = kFixedHeight + total;
  const float over = std::min(HandleRenderUnit().GetHeight() - height, 0.0f);
  const auto bg = Get("itemtips_bg");
  bg->setContentSize({kTipWidth, height});
  bg->setPositionY((height + over) / 2);
  SetBottom(Get("layout_content_top"), height - 130 + over / 2);
  SetBottom(Get("layout_btns"), 30 + over / 2);
  Get("btn_close_window")->setPositionY(height - 25 + over / 2);
  if (const auto root = GetRootNode()) root->setContentSize({root->getContentSize().width, height + over});
}

// --- The two-text tips

TwoTextTip::TwoTextTip(int layout, float short_height) : short_height_(short_height) {
  config_tab_ = {{"common_small_ui", layout}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

TwoTextTip::~TwoTextTip() = default;

void TwoTextTip::SetData(TwoTextTipData data) {
  data_ = std::move(data);
  Open();
  Flush();
}

void TwoTextTip::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void TwoTextTip::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void TwoTextTip::OnFlush(const FlushParams&) {
  constexpr float kSpacing[] = {8, 15, 18};
  // Between the texts, and under the last one.
  constexpr float kTextGap = 24;
  constexpr float kBottomMargin = 30;
  // An index of 1, 2 or 3 picks 8, 15 or 18. The clamp keeps others inside the table: 0 gives 8
  // and 7 gives 18.
  const float spacing = kSpacing[std::clamp(index_, 1, 3) - 1];
  SetText("lbl_title", data_.title, Str2C3b(data_.title_color.empty() ? "ffffff" : data_.title_color));
  const auto curr = Get<XRichText>("rich_curr");
  const auto next = Get<XRichText>("rich_next");
  for (const auto& [rich, text] : {std::pair{curr, &data_.curr_txt}, std::pair{next, &data_.next_txt}}) {
    XUI::SetRichTextVerticalSpace(rich, spacing);
    RichTextUtil::ParseRichText(rich, *text, 20);
    rich->refreshView();
  }
  // Without a next text the panel has its fixed shorter height; with one it keeps the layout's, and grows only for
  // texts that would run past its bottom. Either way it stays in the window's middle and the texts follow its top.
  const float curr_height = curr->getInnerContainerSize().height;
  // With an offset of 60 and texts of 100 and 150 this is 60 + 100 + 24 + 150 + 30 = 364. A layout
  // panel of 300 then grows to 364, and its top lies at (300 + 364) / 2 = 332, so it grows by 32
  // at both ends.
  const float needed = curr_offset_ + curr_height + kTextGap + next->getInnerContainerSize().height + kBottomMargin;
  const float height = data_.next_txt.empty()
                           ? short_height_
                           : std::max(full_size_.height, std::min(needed, HandleRenderUnit().GetHeight()));
  const float top = (full_size_.height + height) / 2;
  const auto bg = Get("img9_bg");
  bg->setContentSize({bg->getContentSize().width, height});
  bg->setAnchorPoint({0.5f, 0.5f});
  bg->setPositionY(full_size_.height / 2);
  Get("lbl_title")->setPositionY(top - title_offset_);
  curr->setPositionY(top - curr_offset_);
  next->setPositionY(top - curr_offset_ - curr_height - kTextGap);
}

void TwoTextTip::LoadCallBack() {
  // Recorded at load, before a flush resizes the panel and moves the texts. OnFlush works from
  // these values, so repeated flushes do not add up.
  full_size_ = Get("img9_bg")->getContentSize();
  // The layout gives the title's and the current text's distances from the panel's top.
  title_offset_ = full_size_.height - Get("lbl_title")->getPositionY();
  curr_offset_ = full_size_.height - Get("rich_curr")->getPositionY();
}

}  // namespace tavo
