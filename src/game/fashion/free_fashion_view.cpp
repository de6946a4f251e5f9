// The free-fashion window: four packs, one a tab, each bought with money and claimed or earned by its tasks, with
// the role dressed in the pack's look.
#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "core/figure_types.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/fashion/fashion_ctrl.h"
#include "game/fashion/fashion_strings.h"
#include "game/fashion/fashion_views.h"
#include "game/frame/common_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/scene/role_display.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

// Offers four packs on one page that the window's four tabs share. OnFlush turns the open tab's
// link into type_id_, then fills the purchase part, the task part and the role model for that
// pack; a pack with tasks hides the purchase part. Presses send requests through FashionCtrl or
// ChongzhiCtrl, and the page redraws on FREE_FASHION_CHANGE. The model's upper weapon layer hangs
// on the common frame and not on the page, so closing, releasing and a change of the top window
// each have to handle it separately.
constexpr int kZhenqiPack = 4;

// Carries the pack and task ids beside the config row, because the done and progress lookups take
// all three.
struct FreeTask {
  int type_id = 0;
  int task_id = 0;
  FreeFashionTaskRow row;
};

FashionData& Data() { return FashionData::Instance(); }

// A task of a pack: its text, its progress and the way to it, or the stamp once it is done.
class FreeTaskRender : public Render<FreeTask> {
  void CreateChildCallBack() override {
    SetText("btn_1", Language::Common::GoImmediately);
    OnClick("btn_1", [this] {
      // The task is read at the press, so the button follows whatever task the row holds by then.
      // A task without a link leaves the press without effect.
      if (GetData() && !GetData()->row.viewLink.empty()) ViewManager::Instance().OpenViewByStr(GetData()->row.viewLink);
    });
  }

  void OnFlush(const FreeTask& task) override {
    SetRichText("rich_1", Format("{color;%s;%s}", COLORSTR::GREEN, task.row.desc), 20);
    const bool done = Data().FreeTaskDone(task.type_id, task.task_id, task.row);
    const auto progress = Data().FreeTaskProgress(task.type_id, task.task_id, task.row);
    // A task may have no progress to tell; the empty text then clears what the row showed for an
    // earlier task.
    SetRichText("rich_2",
                progress ? Format(Language::Fashion::Progress, done ? COLORSTR::GREEN : COLORSTR::RED, progress->first,
                                  progress->second)
                         : "",
                20);
    SetShown("btn_1", !done);
    SetShown("img_stamp", done);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

// --- The window

FreeFashionView::FreeFashionView() : BaseView(ViewDef("FreeFashion")) {
  UseCommonFrame(ResPath::GetWord("word_free_fashion"), {"FashionChild", "WuHuan", "WingPreview", "ZhenQi"});
  texture_path_list_ = {ResPath::GetFashion.Atlas()};
  is_modal_ = true;
  SetBackRenderTexture(true);
  page_ = std::make_unique<FreeFashionChildView>();
}

// Defined here because the header only forward-declares the page's class at that point, and
// unique_ptr needs the complete type to delete it.
FreeFashionView::~FreeFashionView() = default;

void FreeFashionView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void FreeFashionView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// --- The page

struct FreeFashionChildView::Ui {
  ListView<FreeTaskRender> tasks;
  AwardList gifts;
  std::unique_ptr<ActBaseCell> award;
  std::unique_ptr<RoleDisplay> model;
  // The weapon's upper layer, drawn by the frame above the page.
  WeakNode<AnimateSprite> wuqi_sprite;
};

FreeFashionChildView::FreeFashionChildView() : SubView2(ViewDef("FreeFashion#FashionChild")) {
  config_tab_ = {{"fashion_ui_cfg", 8}};
  texture_path_list_ = {ResPath::GetFashion.Atlas()};
  // The same page object also answers to the other three links, so the pack cannot be fixed at
  // construction and OnFlush works it out from the open link.
  AddViewDef(ViewDef("FreeFashion#WuHuan"));
  AddViewDef(ViewDef("FreeFashion#WingPreview"));
  AddViewDef(ViewDef("FreeFashion#ZhenQi"));
}

// Maps a tab's link to its pack id. Any link not named here gives pack 1, including the empty one
// that OnFlush passes when there is no open view.
int FreeFashionChildView::TypeOfLink(std::string_view link) {
  if (link == "FreeFashion#WuHuan") return 2;
  if (link == "FreeFashion#WingPreview") return 3;
  if (link == "FreeFashion#ZhenQi") return kZhenqiPack;
  return 1;
}

// The claim is tried before the price is looked at, so a pack already bought can be claimed even
// if its row names no price. A pack bought and claimed returns Nothing, which keeps a second press
// from paying again. Claimed and Paid mean that the request was sent, not that it has succeeded.
FreeFashionBuy FreeFashionChildView::Buy(int type_id, const FreeFashionPack& row) {
  if (row.taskAward.empty()) return FreeFashionBuy::Nothing;
  const FreeFashionState& state = Data().GetFreeFashionData();
  if (state.Bought(type_id) && !state.Claimed(type_id)) {
    // The first argument tells the two claims apart: 1 asks for the bought pack, while btn_linqu
    // sends 2 for the task award.
    FashionCtrl::SendFreeFashion(1, type_id);
    return FreeFashionBuy::Claimed;
  }
  if (state.Bought(type_id)) return FreeFashionBuy::Nothing;
  // A pack that names no price is not for sale: paying a made-up sum would take the player's money for nothing.
  if (!row.rmb || *row.rmb <= 0) {
    Log("[FreeFashion] pack {} has no price: nothing is bought", type_id);
    return FreeFashionBuy::NoPrice;
  }
  ChongzhiCtrl::BuyFreeFshoin(*row.rmb);
  return FreeFashionBuy::Paid;
}

void FreeFashionChildView::LoadCallBack() {
  XUI::RichTextSetCenter(Get<XRichText>("rich_1"));
  XUI::RichTextSetCenter(Get<XRichText>("rich_task_title"));
  // Hooks btn_1, btn_2 and so on until a number is missing, so a gap in the layout's numbering
  // ends the loop. The number does not choose a pack: each button acts on the pack of the tab open
  // at the press.
  for (int n = 1; FindNode<Node>("btn_" + std::to_string(n)); ++n) {
    OnClick("btn_" + std::to_string(n), [this] {
      if (const FreeFashionPack* row = FashionData::FreePack(type_id_)) Buy(type_id_, *row);
    });
  }
  OnClick("btn_linqu", [this] {
    const FreeFashionPack* row = FashionData::FreePack(type_id_);
    if (row && !row->taskAward.empty()) FashionCtrl::SendFreeFashion(2, type_id_);
  });
  ui_->award = std::make_unique<ActBaseCell>();
  ui_->award->PlaceAt(Ph("ph_award"));
  Get("layout_free_fashion")->addChild(ui_->award->GetView(), 10);
  ui_->model = std::make_unique<RoleDisplay>(Get("layout_free_fashion"), 5, RoleDisplayOptions{.has_nameboard = false});
  ui_->model->SetPosition(Ph("ph_model").Position());
  AddEvent(Data(), FashionData::FREE_FASHION_CHANGE, [this] {
    // The data can change while the page is closed or not yet built, and then there is nothing to
    // redraw.
    if (IsOpen() && IsLoaded()) Flush();
  });
  // The lifted weapon shows only while this window is the frame's top one.
  Bind(OtherEventType::COMMON_VIEW_CHANGE, [this](CommonViewChange) {
    // The sprite is held weakly, so it may be gone by the time another window opens or closes;
    // lock gives null then.
    const auto weapon = IsOpen() && IsLoaded() ? ui_->wuqi_sprite.lock() : nullptr;
    if (!weapon) return;
    const auto& open = CommonCtrl::Instance().GetViewOpenList();
    // The last entry of the open list is taken as the top window. With another window last, the
    // weapon is hidden, as it would otherwise be drawn over that window.
    weapon->setVisible(!open.empty() && open.back() == ViewDef("FreeFashion").view_obj);
  });
}

void FreeFashionChildView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void FreeFashionChildView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // The sprite is a child of the frame, so closing the page does not hide it by itself.
  if (const auto weapon = ui_->wuqi_sprite.lock()) weapon->setVisible(false);
}

void FreeFashionChildView::ReleaseCallBack() {
  // Taken off the frame by hand for the same reason: releasing the page's own nodes would leave it
  // behind.
  if (const auto weapon = ui_->wuqi_sprite.lock()) weapon->removeFromParent();
  ui_->wuqi_sprite.reset();
}

bool FreeFashionChildView::WeaponLifted() const {
  // IsLoaded comes first, so the widgets are not touched before they are built.
  const auto weapon = IsLoaded() ? ui_->wuqi_sprite.lock() : nullptr;
  return weapon && weapon->getParent() && weapon->isVisible();
}

// While the page shows, the weapon's upper layer goes onto the frame, in its place on the screen, above the page.
void FreeFashionChildView::LiftWeapon() {
  const ViewNode* open = GetViewDef();
  if (!open || !open->IsOpen()) return;
  const std::shared_ptr<AnimateSprite> weapon = ui_->model->LendLayer(InnerLayerType::WuqiUp);
  // The model may lend the same sprite at each flush. One that is already on the frame is not
  // added again, just made visible.
  if (weapon && weapon != ui_->wuqi_sprite.lock()) CommonCtrl::Instance().AddNode(weapon);
  if (weapon) weapon->setVisible(true);
  // Without an upper layer this stores null, so the other methods find no weapon to show or hide.
  ui_->wuqi_sprite = weapon;
}

void FreeFashionChildView::OnFlush(const FlushParams&) {
  CommonCtrl::Instance().ShowPower(*this, false);
  const ViewNode* open = GetViewDef();
  // Must come before the three flush calls below, which read type_id_ for the state, the tasks and
  // the award.
  type_id_ = TypeOfLink(open ? std::string_view(open->link) : std::string_view());
  // Stands in for a pack the config lacks, so the code below needs no null checks. It is static
  // because row refers to it.
  static const FreeFashionPack kEmpty;
  const FreeFashionPack* found = FashionData::FreePack(type_id_);
  const FreeFashionPack& row = found ? *found : kEmpty;
  const bool task_mode = !row.tasks.empty();
  for (const char* decor : {"img_4", "img_5", "img9_1"}) SetShown(decor, !task_mode);
  if (header_type_ != type_id_) {
    header_type_ = type_id_;
    // The second image follows the pack and the third has its own form for the zhenqi pack: pack 2
    // gives images 0, 2, 6, 7 and pack 4 gives 0, 4, 5, 7.
    const std::vector<std::string> header{
        ResPath::GetFashion("free_fashion_0"), ResPath::GetFashion("free_fashion_" + std::to_string(type_id_)),
        ResPath::GetFashion(type_id_ == kZhenqiPack ? "free_fashion_5" : "free_fashion_6"),
        ResPath::GetFashion("free_fashion_7")};
    XUI::RichTextFlushImage(Get<XRichText>("rich_1"), header);
  }
  SetShown("lbl_1", type_id_ == kZhenqiPack);
  FlushPurchase(row);
  FlushTasks(row);
  FlushModel(row);
}

// The label also decides whether the button shows. A pack bought but not claimed offers the claim;
// otherwise one priced at 6 offers to buy for 6; without a price the label stays empty. After the
// claim a priced pack still gets a label, but the claimed test hides the button and the stamp
// takes its place.
void FreeFashionChildView::FlushPurchase(const FreeFashionPack& row) {
  const FreeFashionState& state = Data().GetFreeFashionData();
  const bool task_mode = !row.tasks.empty();
  const bool claimed = state.Claimed(type_id_);
  const bool priced = row.rmb && *row.rmb > 0;
  std::string label;
  if (state.Bought(type_id_) && !claimed) {
    label = Language::Common::LingQu;
  } else if (priced) {
    label = Format(Language::Fashion::BuyFor, *row.rmb);
  }
  if (auto button = FindNode<XButton>("btn_1")) button->setTitleText(label);
  // Without a price there is nothing to buy, so there is no button to press.
  SetShown("btn_1", !task_mode && !claimed && !label.empty());
  SetShown("img_stamp_buy", !task_mode && claimed);
  ui_->gifts.Create(Ph("ph_gift_list"), {.center = true});
  // The gift list belongs to packs that are bought, so a pack with tasks hides it and leaves its
  // awards unset.
  ui_->gifts.GetList().GetView()->setVisible(!task_mode);
  if (!task_mode) ui_->gifts.SetAwards(row.giftAwards);
}

void FreeFashionChildView::FlushTasks(const FreeFashionPack& row) {
  const bool task_mode = !row.tasks.empty();
  SetShown("layout_task", task_mode);
  if (task_mode) {
    const Placeholder& item = Ph("ph_task_item");
    ui_->tasks.Create(Ph("ph_task_list"), {.row = item.record, .interval = 5});
    std::vector<FreeTask> tasks;
    for (const auto& [task_id, task] : row.tasks) tasks.push_back({type_id_, task_id, task});
    ui_->tasks.SetDataList(tasks);
  }
  const FreeFashionRecord* record = FindIn(Data().GetFreeFashionData().list, type_id_);
  const bool has_award = !row.taskAward.empty();
  ui_->award->SetVisible(has_award);
  if (has_award) {
    // The cell has room for one award, so the first of the list is shown, with the item id that
    // fits the role's sex.
    const FreeFashionAward& award = row.taskAward.front();
    ui_->award->SetData(ItemDataWrapper{
        .item_id = award.IdFor(RoleData::Instance().GetSex()), .num = award.count, .is_bind = award.bind});
  }
  // A pack without a record counts as not taken. With an award, either the button or the stamp
  // shows, never both; without one, neither does.
  const bool taken = record && record->linqu_tag == 1;
  SetShown("btn_linqu", has_award && !taken);
  SetShown("img_stamp_award", has_award && taken);
  SetRichText("rich_task_title", Format("{color;%s;%s}", COLORSTR::ORANGE, row.name), 20);
}

void FreeFashionChildView::FlushModel(const FreeFashionPack& row) {
  const RoleData& role = RoleData::Instance();
  const FreeFashionLook* look = FindAt(row.role_display, role.GetSex());
  // A part the pack leaves at 0 falls back to what the player wears. With an own cloth of 1201, a
  // yifu of 0 gives 1201 and a yifu of 3005 gives 3005. With no look for the role's sex, all four
  // parts are the player's own.
  const auto pick = [](int shown, int64_t own) { return shown != 0 ? shown : static_cast<int>(own); };
  ui_->model->PrivewReset(role.GetRoleVo(),
                          {.cloth_shape = pick(look ? look->yifu : 0, role.GetAttr(OBJ_ATTR::ENTITY_MODEL_ID)),
                           .wq_shape = pick(look ? look->wuqi : 0, role.GetAttr(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE)),
                           .cb_shape = pick(look ? look->chibang : 0, role.GetAttr(OBJ_ATTR::ACTOR_WING_APPEARANCE))});
  ui_->model->SetZhenqiResIdAndVis(pick(look ? look->zhenqi : 0, role.GetAttr(OBJ_ATTR::ACTOR_GENUINEQI_APPEARANCE)),
                                   true);
  // Comes last, so the layer is borrowed after the model has been given its weapon shape.
  LiftWeapon();
}

}  // namespace tavo
