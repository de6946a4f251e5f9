// The VIP page of the noble VIP window: a page for each VIP grade with its day gift and privileges.
#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/vip/vip_ctrl.h"
#include "game/widgets/cell_list.h"
#include "game/zs_vip/zs_vip_strings.h"
#include "game/zs_vip/zs_vip_views.h"
#include "gameui/view/alert.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/base_render.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr char kPage[] = "ZsVip#Vip";
// Grades up to it always show; each further one once the role has the grade below it.
constexpr int kAlwaysShown = 22;

// The page of one grade.
class ZsVipPageRender : public Render<VipGradeRow> {
  void CreateChildCallBack() override {
    items_.Create(Ph("ph_items"), {.center = true});
    SetRichText("rich_heading", ZsVipImage("zsvip_img_text5") + ZsVipImage("zsvip_img_text1"));
    XUI::RichTextSetCenter(Get<XRichText>("rich_heading"));
    OnClick("btn_buy", [this] { Buy(); });
  }

  void OnFlush(const VipGradeRow& row) override {
    const int v = row.vip;
    // Grades above kSecondSeries get another leading picture and count from 1 again, so
    // kSecondSeries + 1 is written as 1.
    const bool second = v > VipData::kSecondSeries;
    SetRichText("rich_title", ZsVipImage(second ? "vip_text3" : "vip_text1") +
                                  ZsVipDigits(second ? v - VipData::kSecondSeries : v, "vip_num4_") +
                                  ZsVipImage("vip_text2"));
    XUI::RichTextSetCenter(Get<XRichText>("rich_title"));

    const VipData& vip = VipData::Instance();
    const bool bought = vip.IsVIPDaysGiftBuy(v);
    // Drives both the button and its red dot, so the dot never marks a gift that the button
    // refuses. At VIP level 5 an unbought gift of grade 5 can be bought, that of grade 6 can't.
    const bool may = !bought && v <= vip.GetVipLevel();
    const auto button = Get<XButton>("btn_buy");
    button->setTitleText(bought ? Language::ZsVip::Bought : Language::ZsVip::Buy);
    button->setEnabled(may);
    SetRedDot("btn_buy", may);

    items_.SetDataList(ItemData::InitItemListByCfg(row.daysGift.awards));
    SetRichText("rich_price", PriceText(row));
    XUI::RichTextSetCenter(Get<XRichText>("rich_price"));
    // A grade without a privilege row gets an empty description, which also clears the text of a
    // row shown before.
    const VipPrivilegeRow* privilege = VipData::GetVipPrivilegeCfgByLevel(v);
    SetRichText("rich_desc", privilege ? privilege->desc : "", 19, COLOR3B::OLIVE);
  }

  // The first consume entry is the whole price; no entry, or an entry without a count, gives 0.
  // The page and the purchase dialog both use this, so they show the same number.
  static int64_t Price(const VipGradeRow& row) {
    return row.daysGift.consumes.empty() ? 0 : row.daysGift.consumes.front().count.value_or(0);
  }

  // Markup of the price: the item's icon followed by the amount. Without a consume entry the icon
  // id is 0.
  static std::string PriceText(const VipGradeRow& row) {
    const int icon =
        row.daysGift.consumes.empty()
            ? 0
            : ItemData::GetItemConfig(
                  ItemData::InitItemDataByCfg(row.daysGift.consumes.front()).value_or(ItemDataWrapper{}).item_id)
                  .icon;
    return Format("{image;%s;40,40;0.45}%d", ResPath::GetItem(icon), Price(row));
  }

  // Goes through the page's dialog: the question gets this grade's price, and confirming sends the
  // request for the day gift. Without a row or a page object nothing happens.
  void Buy() const {
    if (!GetData()) return;
    auto* page = dynamic_cast<ZsVipVipPage*>(ViewDef(kPage).view_obj);
    if (!page) return;
    // Copied out as a plain number for the OK handler, which runs later, when a flush may already
    // have replaced the cell's row.
    const int level = GetData()->vip;
    Alert& alert = page->GetAlert();
    alert.SetLableString(Format(Language::ZsVip::VipTip1, Price(*GetData())));
    alert.SetOkFunc([level] { VipCtrl::SentVipDayGiftReq(level); });
    alert.Open();
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  AwardList items_;
};

// The rows kept are an unbroken run from the first grade, so page p shows entry p - 1 of the
// config. FlushArrows relies on this when it takes page numbers for grades.
std::vector<VipGradeRow> ShownGrades() {
  const int level = VipData::Instance().GetVipLevel();
  std::vector<VipGradeRow> rows;
  const auto& grades = Config(VipConfig).VipGrade;
  for (int r = 1; r <= std::ssize(grades); ++r) {
    // At VIP level 22 row 23 is added because 23 - 1 <= 22, while row 24 waits for level 23.
    if (r <= kAlwaysShown || r - 1 <= level) rows.push_back(grades[r - 1]);
  }
  return rows;
}

}  // namespace

struct ZsVipVipPage::Ui {
  BaseGrid<ZsVipPageRender> grid;
};

ZsVipVipPage::ZsVipVipPage() : SubView(ViewDef(kPage)) {
  texture_path_list_ = {ResPath::GetZsVip.Atlas()};
  config_tab_ = {{"zs_vip_ui_cfg", 5}};
}

// Placed here because deleting the dialog needs the complete Alert type, which the header only
// declares.
ZsVipVipPage::~ZsVipVipPage() = default;

// Made on first use, with its check box switched on once. The cells share it, so the text and the
// OK function must be set anew before each opening.
Alert& ZsVipVipPage::GetAlert() {
  if (!alert_) {
    alert_ = std::make_unique<Alert>();
    alert_->SetShowCheckBox(true);
  }
  return *alert_;
}

// Counts from 1, while the grid's own index counts from 0.
int ZsVipVipPage::CurrentPage() const { return ui_->grid.GetCurPageIndex() + 1; }

void ZsVipVipPage::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void ZsVipVipPage::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// Creates the grid without giving it rows; these come with OnFlush.
void ZsVipVipPage::LoadCallBack() {
  ui_->grid.Create(Ph("ph_gift_grid"),
                   {.cell = Ph("ph_page").record, .cell_count = std::max(1, static_cast<int>(ShownGrades().size()))});
  ui_->grid.SetPageChangeCallBack([this](int, int) { FlushArrows(); });
  OnClick("btn_left", [this] { Turn(-1); });
  OnClick("btn_right", [this] { Turn(1); });
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_VIP_GRADE));
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE);
  // A reward or info event refreshes the page and then moves one grade on; on the last page Turn
  // changes nothing. Events that come while the page is closed are dropped.
  for (const auto& event : {VipData::VIP_REWARD, VipData::VIP_INFO_EVENT}) {
    AddEvent(VipData::Instance(), event, [this] {
      if (!IsOpen()) return;
      Flush();
      Turn(1);
    });
  }
  FlushArrows();
}

// Refuses a page outside 1 to the page count and then leaves the arrows alone, as nothing has
// moved.
void ZsVipVipPage::Turn(int step) {
  const int page = CurrentPage() + step;
  if (page < 1 || page > ui_->grid.GetPageCount()) return;
  ui_->grid.ChangeToPage(page - 1);
  FlushArrows();
}

// The number of rows can grow with the VIP level, so the grid is extended to the new count. The
// count is taken before the rows are moved into the grid, and an empty list leaves the grid's size
// alone.
void ZsVipVipPage::OnFlush(const FlushParams&) {
  std::vector<VipGradeRow> rows = ShownGrades();
  const int count = static_cast<int>(rows.size());
  ui_->grid.SetDataList(std::move(rows));
  if (count > 0) ui_->grid.ExtendGrid(count);
  FlushArrows();
}

void ZsVipVipPage::FlushArrows() {
  const int page = CurrentPage();
  const int pages = ui_->grid.GetPageCount();
  SetShown("btn_left", page > 1);
  SetShown("btn_right", page < pages);
  const VipData& vip = VipData::Instance();
  const int level = vip.GetVipLevel();
  // Tells whether a grade in the range, both ends included, has a day gift that the role may buy
  // and has not bought. An empty range such as 1 to 0, on the first page, gives false.
  const auto waits = [&](int from, int to) {
    for (int i = from; i <= to; ++i) {
      if (i <= level && !vip.IsVIPDaysGiftBuy(i)) return true;
    }
    return false;
  };
  // On page 4 of 22 the left reminder covers grades 1 to 3 and the right one grades 5 to 22.
  SetShown("img_remind_l", waits(1, page - 1));
  SetShown("img_remind_r", waits(page + 1, pages));
}

}  // namespace tavo
