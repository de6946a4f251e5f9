// The companion window, the skill tip and the notice of a new skill.
#include "base/format.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "config/charge_gift_cfg.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "game/charge_gift/charge_gift_data.h"
#include "game/common/common_consts.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/zhanjiang/zhanjiang_ctrl.h"
#include "game/zhanjiang/zhanjiang_views.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr double kNoticeSeconds = 3;
constexpr Size kNoticeSize{605, 251};

// The grade whose show_index is the skill's number + 2; null for none.
const GradeGiftRow* SkillGift(int skill_index) {
  const auto& rows = Config(EveryDayGiftBagConfig).GradeGift;
  const auto row = std::ranges::find(rows, skill_index + 2, &GradeGiftRow::show_index);
  return row == rows.end() ? nullptr : &*row;
}

}  // namespace

// --- ZhanjiangView

ZhanjiangView::ZhanjiangView(ZhangchongData& war_pet) : BaseView(ViewDef("ZhanjiangView")), pet_page_(war_pet) {
  UseCommonFrame(ResPath::GetWord("ZhanjiangView"), {"ZhangChongView", "Huanhua", "keyin"});
  is_modal_ = true;
  SetBackRenderTexture(true);
}

ZhanjiangView::~ZhanjiangView() = default;

void ZhanjiangView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void ZhanjiangView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// --- ZhanjiangSkillTipView

ZhanjiangSkillTipView::ZhanjiangSkillTipView() : BaseView(ViewDef("ZhanjiangSkillTip")) {
  config_tab_ = {{"zhanjiang_ui_cfg", 2}};
  texture_path_list_ = {"res/xui/out_of_print.png"};
  is_modal_ = true;
  is_any_click_close_ = true;
}

void ZhanjiangSkillTipView::LoadCallBack() {
  OnClick("btn_1", [this] {
    // Copied before CloseAllView, which takes this window down as well; nothing after that call
    // reads a member.
    const int index = skill_index_;
    ViewManager::Instance().CloseAllView();
    // The controller gets the skill before the gift window opens, so it is in place by then.
    if (ZhanjiangCtrl* ctrl = ZhanjiangCtrl::Find()) ctrl->SetSkillIndex(index);
    ViewDef("LimitPreferential#SupremeGift").Open();
  });
  AddEvent(ChargeGiftData::Instance(), ChargeGiftData::DAILY_GIFT_BAG_DATA_CHANGE);
}

void ZhanjiangSkillTipView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void ZhanjiangSkillTipView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void ZhanjiangSkillTipView::ShowIndexCallBack(int) {
  ZhanjiangCtrl* ctrl = ZhanjiangCtrl::Find();
  // Without a controller, or with no skill set in it, the tip shows skill 1.
  skill_index_ = (ctrl ? ctrl->GetSkillIndex() : std::nullopt).value_or(1);
  Flush();
}

void ZhanjiangSkillTipView::OnFlush(const FlushParams&) {
  const GradeGiftRow* gift = SkillGift(skill_index_);
  const std::optional<DailyGiftState> state = gift ? ChargeGiftData::GetDailyGiftBagData(gift->grade) : std::nullopt;
  // The button needs a known purchase count that is not above 0. A count of 0 shows it, 1 hides
  // it, and a missing gift, state or count is treated as bought and hides it too.
  const bool bought = !state || !state->buy_num || *state->buy_num > 0;
  SetText("lbl_skill_name", gift ? gift->name : "");
  SetImage("img_desc", ResPath::GetOutOfPrint(Format("img_bb_%d", skill_index_)));
  SetShown("btn_1", !bought);
}

// --- ZhanjiangSkillUpgradeView

struct ZhanjiangSkillUpgradeView::Ui {
  std::shared_ptr<XImage> background;
  std::shared_ptr<XRichText> line;
  std::shared_ptr<XImage> icon;
};

ZhanjiangSkillUpgradeView::ZhanjiangSkillUpgradeView() : BaseView(ViewDef("ZhanjiangSkillUpgrade")) {
  texture_path_list_ = {ResPath::GetZhanjiang.Atlas()};
  zorder_ = COMMON_CONSTS::PANEL_MAX_ZORDER;
  is_any_click_close_ = true;
  not_action_ = true;  // it rises and fades in by itself
  is_async_load_ = false;
}

ZhanjiangSkillUpgradeView::~ZhanjiangSkillUpgradeView() = default;

void ZhanjiangSkillUpgradeView::LoadCallBack() {
  const auto root = GetRootNode();
  root->setContentSize(kNoticeSize);
  root->setAnchorPoint({0.5f, 0.5f});
  root->setPosition(HandleRenderUnit().GetSize().Center());
  ui_->background =
      XUI::CreateImageViewScale9(kNoticeSize.Center(), kNoticeSize, ResPath::GetBigPainting("get_skill_bg"));
  ui_->background->setTouchEnabled(true);
  // A tap on the banner, the button below and the timer all end in the same CloseHelper.
  XUI::AddClickEventListener(ui_->background, [this] { CloseHelper(); });
  root->addChild(ui_->background, 0);
  ui_->line = XUI::CreateRichText(kNoticeSize.Center() - Vec2{0, 15}, {442, 40});
  ui_->line->setAnchorPoint({0.5f, 0.5f});
  root->addChild(ui_->line, 1);
  AddName("rich_skill_line", ui_->line);
  auto button = XUI::CreateButton({kNoticeSize.width / 2, 45}, ResPath::GetCommon("btn_103"));
  button->setTitleText(Language::Common::IKnow);
  button->setTitleFontSize(24);
  XUI::AddClickEventListener(button, [this] { CloseHelper(); });
  root->addChild(button, 2);
  AddName("btn_iknow", button);
}

// Starts the banner 100 below the centre and fully transparent, then lets it rise and fade in
// within 0.2 s while the timer for closing already runs.
void ZhanjiangSkillUpgradeView::ShowIndexCallBack(int) {
  const Vec2 centre = HandleRenderUnit().GetSize().Center();
  const auto root = GetRootNode();
  // A new showing may interrupt a fade-out. Its closing step is dropped with it, which would
  // otherwise close the banner just shown.
  root->stopAllActions();
  root->setPosition(centre - Vec2{0, 100});
  root->setOpacity(0);
  // Taps on the background count only once the banner has arrived; the last step of the action
  // turns them on again.
  ui_->background->setTouchEnabled(false);
  root->runAction(
      Sequence(Spawn(MoveTo(0.2, centre), FadeIn(0.2)), Call([bg = ui_->background] { bg->setTouchEnabled(true); })));
  close_timer_ = GlobalTimerQuest().AddDelayTimer([this] { CloseHelper(); }, kNoticeSeconds);
  Flush();
}

void ZhanjiangSkillUpgradeView::OnFlush(const FlushParams&) {
  const ZhanjiangCtrl* ctrl = ZhanjiangCtrl::Find();
  const HeroSkillRecord skill = ctrl ? ctrl->GetUpgradeSkillData() : HeroSkillRecord{};
  // Id 0 means that no skill is recorded, so the pictures stay as they are.
  if (skill.id == 0) return;
  std::vector<std::string> paths = {ResPath::GetZhanjiang("skill_txt"),
                                    ResPath::GetZhanjiang(Format("skill_name_%d", skill.id)),
                                    ResPath::GetZhanjiang("skill_txt_2"), ResPath::GetZhanjiang("skill_lv")};
  // One picture per digit: level 12 adds num_23_1 and num_23_2.
  for (const char digit : std::to_string(skill.level)) {
    paths.push_back(ResPath::GetZhanjiang(std::string("num_23_") + digit));
  }
  XUI::RichTextFlushImage(ui_->line, paths);
  XUI::RichTextSetCenter(ui_->line);
  const std::string icon = ResPath::GetZhanjiang(skill.id);
  // Later flushes only change the texture, so there is one icon however often the banner is shown.
  if (!ui_->icon) {
    ui_->icon = XUI::CreateImageView({291, kNoticeSize.height / 2 + 60}, icon);
    GetRootNode()->addChild(ui_->icon, 3);
    AddName("img_skill_icon", ui_->icon);
  } else {
    ui_->icon->loadTexture(icon);
  }
}

// Fades the banner out first and leaves the real closing to the last step of that action, so the
// window is still open for 0.2 s after the call.
void ZhanjiangSkillUpgradeView::CloseHelper() {
  // Cancelled first, so that the timer cannot start a second closing during the fade.
  close_timer_.Cancel();
  // Without a loaded, open window there is nothing to fade, and the base class closes it at once.
  if (!IsOpen() || !IsLoaded()) return BaseView::CloseHelper();
  ui_->background->setTouchEnabled(false);
  const auto root = GetRootNode();
  // Ends a rise still under way, or an earlier fade when the button is pressed twice; only the
  // newest action gets to its closing step.
  root->stopAllActions();
  root->runAction(Sequence(Spawn(MoveTo(0.2, HandleRenderUnit().GetSize().Center()), FadeOut(0.2)), Call([this] {
                             // The record is kept until the fade is over, so a flush during it
                             // still finds the skill.
                             if (ZhanjiangCtrl* ctrl = ZhanjiangCtrl::Find()) ctrl->ForgetUpgradeSkillData();
                             // The base version must be named here: a plain call would come back
                             // to this override and start the fade again.
                             BaseView::CloseHelper();
                           })));
}

// Covers a closing that does not pass through CloseHelper, where the timer would still be running.
void ZhanjiangSkillUpgradeView::CloseCallBack() { close_timer_.Cancel(); }

}  // namespace tavo
