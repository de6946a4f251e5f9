/*
 * Lets a horizontal list of gifts drive a detail panel. Choosing a gift stores its index in
 * gift_grid_select_index_ and draws the panel from that gift's data; refreshing and buying both
 * start from the stored index and do nothing while it is unset. Gift data is fetched from
 * ActShopQueries each time it is needed, so the page itself holds no more than the choice.
 */
#include "game/activity_brilliant/shop/gift_grid_page.h"

#include "base/format.h"
#include "base/time_util.h"
#include "engine/action.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/shop/act_shop_page_strings.h"
#include "game/common/res_path.h"
#include "game/shop/shop_data.h"
#include "game/time/time_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

constexpr ResPath::Folder kActImages = ResPath::GetActivityBrilliant;
constexpr float kJumpHeight = 10;
constexpr double kJumpSeconds = 2;

// Makes one picture path per decimal digit, from left to right: 305 gives the prefix followed by
// 3, 0 and 5. The number should not be negative, as the minus sign would become part of a path.
std::vector<std::string> DigitPictures(int64_t number, const std::string& prefix) {
  std::vector<std::string> pictures;
  for (const char digit : std::to_string(number)) pictures.push_back(kActImages(prefix + digit));
  return pictures;
}

}  // namespace

void ActivityGiftRender::OnFlush(const GiftGridRow& row) {
  SetImage("img_gift_grid_cell", kActImages("act_48_gift_" + std::to_string(row.msg.id)));
  // Grey and stamp are set for both outcomes, so a cell that is given another gift does not keep
  // the look of the former one.
  if (NodePtr picture = FindNode("img_gift_grid_cell")) picture->setGrey(!row.msg.can_buy);
  SetShown("stamp_had_buy_1", !row.msg.can_buy);
}

struct Act_48_View::Ui {
  ListView<ActivityGiftRender> gift_grid;
  AwardList cell_gift_list;
};

Act_48_View::Act_48_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

Act_48_View::~Act_48_View() = default;

// A price of 68 with type 3 gives act_48_101, the digits 6 and 8, act_48_money_2 and act_48_102.
// Types other than 1 and 3 share act_48_money_1.
std::vector<std::string> Act_48_View::PricePictures(int64_t price, int money_type) {
  std::vector<std::string> pictures{kActImages("act_48_101")};
  for (std::string& digit : DigitPictures(price, "act_56_num_")) pictures.push_back(std::move(digit));
  const char* currency = money_type == 1 ? "act_48_money_3" : money_type == 3 ? "act_48_money_2" : "act_48_money_1";
  pictures.push_back(kActImages(currency));
  pictures.push_back(kActImages("act_48_102"));
  return pictures;
}

void Act_48_View::InitView() {
  // The award list must exist before the gift row: filling the row selects the first gift, and
  // that already writes awards into this list.
  CreateRewardCell();
  CreateCell();
  if (auto rich = FindNode<XRichText>("rich_gold_count")) XUI::RichTextSetRight(rich);
  if (auto rich = FindNode<XRichText>("rich_1")) XUI::RichTextSetCenter(rich);
  OnClick("btn_buy_gift", [this] { OnClickBuyGiftHandler(); });
  // Fills the time label at once, without waiting for the next update.
  if (const ActivityBrilliantCfg* cfg = GetActCfg()) UpdateSpareTime(cfg->end_time);
}

void Act_48_View::CreateRewardCell() {
  if (const Placeholder* spot = FindPh("ph_award_list"))
    ui_->cell_gift_list.Create(*spot, {.interval = 5, .center = true});
}

void Act_48_View::CreateCell() {
  const Placeholder* frame = FindPh("ph_item_grid");
  const Placeholder* row = FindPh("ph_gift_grid_cell");
  if (!frame || !row) return;
  ui_->gift_grid.Create(*frame, {.row = row->record,
                                 .direction = ScrollDir::Horizontal,
                                 .interval = 4,
                                 .margin = 2,
                                 .gravity = ListViewGravity::CenterVertical});
  // Set before FillGrid, whose first selection would otherwise not reach the panel.
  ui_->gift_grid.SetSelectCallBack(
      [this](ActivityGiftRender& row) { OnGiftGridSelectCallBack(&row, ui_->gift_grid.GetItemIndex(&row)); });
  FillGrid();
}

// Fills the row from the store and selects its first gift, which draws the detail panel.
void Act_48_View::FillGrid() {
  if (!ui_->gift_grid.IsCreated()) return;
  std::optional<std::vector<GiftGridRow>> rows = ActShopQueries::GetGiftGridData();
  ui_->gift_grid.SetDataList(rows ? std::move(*rows) : std::vector<GiftGridRow>{});
  ui_->gift_grid.GetView()->jumpToLeft();
  // With no gifts nothing is selected, and the stored index and the panel stay as they were.
  if (ui_->gift_grid.GetCount() > 0) ui_->gift_grid.SelectIndex(0);
}

// The list passes the row itself, while RefreshView passes null and a position to look it up by.
// If there is no row or it has no data, the earlier choice stays.
void Act_48_View::OnGiftGridSelectCallBack(ActivityGiftRender* row, int position) {
  if (!row) row = ui_->gift_grid.GetItemAt(position);
  if (!row || !row->GetData()) return;
  // The gift's own index is kept and not its position in the row, because sold-out gifts move to
  // the end and positions shift.
  gift_grid_select_index_ = row->GetData()->index;
  SetGiftDataList(*gift_grid_select_index_);
}

void Act_48_View::SetGiftDataList(int index) {
  // Gift indexes run from 1 to the maximum count, both included.
  if (!FindNode("layout_acitivity_gift") || index < 1 || index > ActShopQueries::GetGiftGridMaxCount()) return;
  const auto gift = ActShopQueries::GetGiftMsgByIndex(index);
  if (!gift) return;
  const GiftGridInfo& info = gift->first;
  ui_->cell_gift_list.SetDataList(gift->second);
  if (auto rich = FindNode<XRichText>("rich_gold_count")) {
    if (info.need_yuanbao > 0) {
      XUI::RichTextFlushImage(rich, PricePictures(info.need_yuanbao, info.money["type"].AsInt()));
    } else {
      rich->removeAllElements();
    }
    XUI::RichTextSetRight(rich);
  }
  SetImage("img_gift_name_1", kActImages("act_48_name_" + std::to_string(info.id)));
  // Button state and caption follow the same flag, so a sold-out gift cannot show the buying
  // caption on a live button.
  if (auto button = FindNode<XButton>("btn_buy_gift")) button->setEnabled(info.can_buy);
  SetText("btn_buy_gift", info.can_buy ? Text::BuyNow : Text::SoldOut);
  CreateGiftEffect(info);
  if (auto rich = FindNode<XRichText>("rich_1")) {
    std::vector<std::string> noble{kActImages("act_37_4")};
    // A level of 0 or less is drawn as 1. Level 12 gives act_37_4 and then the digits 1 and 2.
    for (std::string& digit : DigitPictures(info.zslv > 0 ? info.zslv : 1, "act_37_lv_")) {
      noble.push_back(std::move(digit));
    }
    XUI::RichTextFlushImage(rich, noble);
    XUI::RichTextSetCenter(rich);
  }
}

void Act_48_View::CreateGiftEffect(const GiftGridInfo& gift) {
  const NodePtr holder = FindNode("layout_gift_effect");
  const Placeholder* spot = FindPh("ph_gift_img");
  // ph_txt_effect only has to exist; its position is not used.
  if (!holder || !spot || !FindPh("ph_txt_effect")) return;
  // The old picture goes first, or each choice would lay another one over it.
  holder->removeAllChildren();
  // Entries 0 and 1 are the x and y offsets: a spot at (200, 100) with a shift of 10 and -5 puts
  // the picture at (210, 95).
  const Value& shift = gift.effect_cfg["img_pos_shift"];
  const Vec2 at{spot->x + static_cast<float>(shift[0].AsDouble()), spot->y + static_cast<float>(shift[1].AsDouble())};
  auto picture = XUI::CreateImageViewLater(at, ResPath::GetBigPainting("act_48_" + std::to_string(gift.id)));
  holder->addChild(picture);
  // The jump has no displacement, so the picture hops in place and does not drift however long it
  // repeats.
  picture->runAction(RepeatForever(JumpBy(kJumpSeconds, {}, kJumpHeight)));
}

void Act_48_View::RefreshView(const Value&) {
  if (!gift_grid_select_index_) return;
  // Refilling sends the choice back to the first gift. In the other case the chosen gift is looked
  // up by its index, and nothing changes if it is no longer listed.
  if (ActShopQueries::GetGiftGridCanSelect(*gift_grid_select_index_)) {
    FillGrid();
    return;
  }
  const std::optional<std::vector<GiftGridRow>> rows = ActShopQueries::GetGiftGridData();
  if (!rows) return;
  const auto found = std::ranges::find(*rows, *gift_grid_select_index_, &GiftGridRow::index);
  if (found == rows->end()) return;
  const int position = static_cast<int>(found - rows->begin());
  ui_->gift_grid.ChangeToIndex(position);
  OnGiftGridSelectCallBack(nullptr, position);
}

bool Act_48_View::UpdateSpareTime(int64_t end_time) {
  SetText("lbl_activity_spare_time",
          std::string(Text::GiftSpareTime) +
              TimeUtil::FormatSecond2Str(static_cast<double>(end_time) - TimeCtrl::GetServerTime()));
  return true;
}

// The level is read when the button is pressed, so that a refresh while the dialog is open buys what was asked.
void Act_48_View::OnClickBuyGiftHandler() {
  if (!gift_grid_select_index_) return;
  const auto gift = ActShopQueries::GetGiftMsgByIndex(*gift_grid_select_index_);
  if (!gift) return;
  const GiftGridInfo& info = gift->first;
  const std::string text = Format(Text::BuyGift3, info.need_yuanbao,
                                  ShopData::GetMoneyTypeName(static_cast<MoneyType>(info.money["type"].AsInt())));
  // Index and level are copied into the callback, so choosing another gift later does not alter
  // the request. The level asked for is the one after info.level: a gift at level 2 asks for 3.
  TipCtrl::OpenAlert(text, [index = *gift_grid_select_index_, level = info.level + 1] {
    ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::THGIFT, index, level);
  });
}

}  // namespace tavo
