/*
 * Shows a menu on another player, with portrait, guild, ranking line and a grid of entries.
 * SetParam stores the target and the entries, and OnFlush draws from them and then fits the frame
 * to the filled list. A press goes from MenuItemRender to OnClickHandler, which runs the menu
 * action first and the entry's own callback second. Closing clears the target and the entries, so
 * SetParam is needed for each opening, while the position stays until it is set again.
 */
#include "game/dialogs/custom_menu.h"

#include "base/format.h"
#include "config/office_cfg.h"
#include "core/render_unit.h"
#include "game/common/common_strings.h"
#include "game/common/tip_openers.h"
#include "game/dialogs/dialog_strings.h"
#include "game/dialogs/menu_actions.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/role/role_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/avatar_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kPowerRanking = 1;
constexpr int kWingRanking = 2;
constexpr int kOfficeRanking = 5;

class MenuItemRender : public Render<MenuItem> {
 public:
  explicit MenuItemRender(std::function<void(const MenuItem&)> on_click) : on_click_(std::move(on_click)) {}

 private:
  void CreateChildCallBack() override {
    OnClick(
        "btn_menu_item", [this] { GetData() ? notify(on_click_, *GetData()) : void(); }, true);
  }
  void OnFlush(const MenuItem& item) override {
    // The entry's own text wins over the standard title. An index that the list lacks, such as 1,
    // has an empty standard title.
    const char* standard = ValueOf(Language::Dialogs::CustomMenuList, static_cast<int>(item.menu_index)).value_or("");
    SetText("btn_menu_item", item.btn_text.empty() ? standard : item.btn_text);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }

  std::function<void(const MenuItem&)> on_click_;
};

std::string RankCaption(const MenuTarget& target) {
  // The argument is a place in Language::Dialogs::Name, not a ranking type: the office ranking is
  // type 5 but place 2.
  const auto caption = [](int place) { return std::string(Language::Dialogs::Name[place]) + ":"; };
  if (target.rankinglist_type == kPowerRanking) return caption(0);
  if (target.rankinglist_type == kWingRanking) return caption(1);
  if (target.rankinglist_type == kOfficeRanking) return caption(2);
  return "";
}

std::string OfficeName(int level) {
  // Levels count from 1 and the list from 0, so level 1 reads entry 0. Widening before the
  // subtraction keeps the smallest int from overflowing.
  const auto* rank = FindAt(Config(office_cfg).level_list, int64_t{level} - 1);
  return rank && !rank->names.empty() ? rank->names.front() : "";
}

std::string RankValue(const MenuTarget& target) {
  if (!target.ranking_value) return "";
  const auto level = static_cast<int>(*target.ranking_value);
  if (target.rankinglist_type == kOfficeRanking) return OfficeName(level);
  if (target.rankinglist_type != kWingRanking) return std::to_string(*target.ranking_value);
  // A wing level is shown in two parts: stage 3 with star 5 reads 3阶5星.
  const auto [stage, star] = WingStageAndStar(level);
  return Format(Language::Dialogs::WingStage, stage, star);
}

}  // namespace

struct CustomMenu::Ui {
  GridScroll<MenuItemRender> scroll_view;
  NodeRef<XImage> portrait;
};

CustomMenu::CustomMenu() : BaseView(ViewDef("CustomMenu")) {
  config_tab_ = {{"itemtip_ui_cfg", 5}};
  texture_path_list_ = {ResPath::GetRankingList.Atlas()};
  zorder_ = 100;
  is_modal_ = true;
  is_any_click_close_ = true;
  can_penetrate_ = true;
}

void CustomMenu::SetParam(MenuTarget target, std::vector<MenuItem> items) {
  param_ = std::move(target);
  items_ = std::move(items);
  Flush();
}

void CustomMenu::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void CustomMenu::LoadCallBack() {
  ui_->scroll_view.Create(Ph("ph_btn_list"), {.row = Ph("ph_btn_item").record, .line_count = 2}, [this] {
    return std::make_unique<MenuItemRender>([this](const MenuItem& item) { OnClickHandler(item); });
  });
  ui_->portrait = Ph("ph_role_display").Add(XUI::CreateImageView({}));
  ui_->portrait->setScale(0.9);
  Get<XText>("text_guild")->enableOutline();
  Get<XText>("text_level")->enableOutline();
  Get("img9_bg")->setTouchEnabled(true);
}

void CustomMenu::OnFlush(const FlushParams&) {
  // There is no target before SetParam or after a close; a default one is drawn then.
  const MenuTarget target = param_.value_or(MenuTarget());
  closes_on_press_ = true;
  FlushTarceInfo(target);
  SetRoleInfoShow(target);
  ui_->scroll_view.SetDataList(items_);
  // The list must be filled by now, because its content height decides the height of the frame.
  FitAndPlace();
  ui_->scroll_view.JumpToTop();
}

void CustomMenu::SetRoleInfoShow(const MenuTarget& target) {
  SetText("label_role_name", target.name);

  XImage& portrait = *ui_->portrait.get();
  // One portrait node serves every target. Cancelling first keeps a late picture of the previous
  // player from landing on the new one, even when the new one shows no portrait.
  AvatarManager::CancelUpdateAvatar(portrait);
  // All three values are needed for a picture, and this test is also what makes reading
  // *role_profession below valid.
  portrait.setVisible(target.role_id != 0 && target.role_profession && target.sex);
  if (portrait.isVisible()) {
    AvatarManager::Instance().UpdateAvatarImg(portrait, target.role_id, *target.role_profession, true, false,
                                              target.sex);
  }

  const std::optional<std::string>& guild = target.society_name;
  SetShown("lbl_guild", guild.has_value());
  SetShown("img_head_bg", guild.has_value());
  // The guild name has three cases: without a value the label and its background are hidden, an
  // empty one shows Language::Common::Wu, and any other is shown as it is.
  SetText("text_guild", guild == "" ? Language::Common::Wu : guild.value_or(""));
  SetText("text_level_name", RankCaption(target));
  SetText("text_level", RankValue(target));
}

void CustomMenu::FlushTarceInfo(const MenuTarget& target) {
  SetShown("layout_tarce_pos", target.type == SOCIETY_RELATION_TYPE::ENEMY);
  // The unknown place is written first, so that a place found for an earlier target does not stay
  // when this one has no answer.
  SetText("lbl_tarce_pos", " ?  ? : ? ", COLOR3B::RED);
  if (const auto place = MenuActions::TracedPlaces().FirstAnswer(target.role_id))
    SetText("lbl_tarce_pos", *place, COLOR3B::GREEN);
}

// The frame ends below the last line of entries, and stays on the screen.
void CustomMenu::FitAndPlace() {
  const Placeholder& area = Ph("ph_btn_list");
  const Size whole = GetView()->getContentSize();
  const Size screen = HandleRenderUnit().GetSize();

  ui_->scroll_view.SetCenter({.keep_clipping = true});
  const auto list = ui_->scroll_view.GetView();
  XUI::Align(list, XUI::CENTER_TOP, Vec2(area.x, area.y + area.h / 2));
  // The list's height replaces that of its placeholder: a view 400 high with an area of 200 and a
  // list of 120 gives a frame of 320.
  const Size frame = {whole.width, whole.height - area.h + list->getContentSize().height};
  Get("img9_bg")->setContentSize(frame);
  XUI::Align(Get("img9_bg"), XUI::LEFT_TOP, Vec2(0, whole.height));

  Vec2 corner = position_.value_or(screen.Center() + Vec2(-frame.width / 2, frame.height / 2));
  // On a screen of 1000 by 600, a frame of 300 by 320 keeps its corner within 0 to 700 across and
  // 320 to 600 up. std::clamp needs a frame no larger than the screen.
  corner = {std::clamp(corner.x, 0.f, screen.width - frame.width), std::clamp(corner.y, frame.height, screen.height)};
  // The offset runs from the screen's centre to the middle of the whole view, so half of `whole`
  // is used here and not half of the frame, which shares only the top left corner.
  SetRootNodeOffPos(corner + Vec2(whole.width / 2, -whole.height / 2) - screen.Center(), true);
}

// The item and the target are handled as copies: if the action or the callback calls SetParam or
// closes the menu, the members they came from are replaced or cleared.
void CustomMenu::OnClickHandler(MenuItem item) {
  if (!param_) return;
  MenuActions::Perform(item.menu_index, MenuTarget(*param_));
  notify(item.callback_func);
  // The trace asks first and the posts show more entries: the menu stays, and closes on a press again once it has
  // been drawn anew.
  if (item.menu_index == MenuIndex::Trace || item.menu_index == MenuIndex::GuildPosts) closes_on_press_ = false;
  if (closes_on_press_) CloseHelper();
}

void CustomMenu::ReleaseCallBack() {
  // The portrait may not exist, hence the test. Its update is cancelled so that none arrives for a
  // node being released.
  if (const auto portrait = ui_->portrait.get()) AvatarManager::CancelUpdateAvatar(*portrait);
  param_.reset();
  items_.clear();
  // A release drops the callback without calling it; only CloseCallBack calls it.
  close_callback_func_ = {};
}

void CustomMenu::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  param_.reset();
  items_.clear();
  // The member is emptied before the call, so the callback runs once per binding, and one that it
  // binds itself is kept.
  notify(std::exchange(close_callback_func_, {}));
}

}  // namespace tavo
