/*
 * Draws the NPC page that the server sends. SetViewData stores the page and flushes, and OnFlush
 * fills the titles and the condition text, then hands the other two markup strings to ParseBottom
 * and ParseBtn. ParseBottom reuses pooled radios and rewards from page to page and lets
 * LayOutBottom place them, while ParseBtn builds its buttons and links anew on each pass. A button
 * press goes to OnPress, which handles some commands on the client and sends the others through
 * TaskCtrl. Ui holds the nodes these steps share, and its two shown counts mark how much of each
 * pool belongs to the current page.
 */
#include "game/task/special_npc_dialog_view.h"

#include <ranges>

#include "base/format.h"
#include "core/frame_time.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guaji/guaji_data.h"
#include "game/scene/scene.h"
#include "game/scene/scene_obj.h"
#include "game/task/npc_reward_render.h"
#include "game/task/task_ctrl.h"
#include "game/task/task_strings.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/alert.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

// OnPress answers this function by closing the window, with nothing sent to the server.
constexpr char kCloseFunc[] = "CloseNpcDialog";
constexpr int kHighlightTag = 7;
constexpr int kButtonEffect = 2149;
constexpr int kLinkEffect = 23;
// Counted from 1: the framed radio is at index 7 of the pool.
constexpr int kTffFramedRadio = 8;

// The kinds of block in the lower part. LayOutBottom receives them as plain ints because the
// header, which declares it, does not know this enum.
enum class Block { Text, Radios, Rewards };

// The server's label is text, not a format: its first "%s" takes the owned-count mark and "%%" is a percent sign.
std::string FillLabel(std::string_view label, std::string_view mark) {
  // With the mark "X", "Own %s of 100%%" becomes "Own X of 100%". A second "%s", any other pair
  // such as "%d" and a lone "%" at the end are copied as they stand, so no label can make this
  // read arguments that were not passed.
  std::string text;
  bool filled = false;
  for (size_t at = 0; at < label.size(); ++at) {
    if (label[at] == '%' && at + 1 < label.size()) {
      if (label[at + 1] == '%') {
        text += '%';
        ++at;
        continue;
      }
      if (label[at + 1] == 's' && !filled) {
        text += mark;
        filled = true;
        ++at;
        continue;
      }
    }
    text += label[at];
  }
  return text;
}

void PlayPressSound() { AudioManager::Instance().PlayEffect(static_cast<int>(AudioEffect::NPCBtn)); }

// One choice of the lower part: a box with a cross and a label, its value what a "%d" button sends.
class NpcRadioRender : public Render<Mark> {
 public:
  explicit NpcRadioRender(bool selected) : selected_(selected) {}

  bool IsSelect() const { return selected_; }
  // The colour and the cross are worked out in OnFlush, so a change of the choice has to flush to
  // be seen.
  void SetSelect(bool selected) {
    selected_ = selected;
    Flush();
  }
  // The second field of the mark. It is 0 while the radio has no data, the same answer
  // GetSelectIndex gives when nothing is chosen.
  int Value() const { return GetData() ? GetData()->Int(2) : 0; }
  // Takes effect at the next flush: the caller either flushes itself, as the view's OnFlush does,
  // or sets new data afterwards, as ParseBottom does.
  void SetWhiteLabel(bool white) { white_label_ = white; }

 private:
  void CreateChildCallBack() override {
    box_ = GetView()->addChild(XUI::CreateImageView({}, ResPath::GetCommon("check_1_bg")));
    cross_ = GetView()->addChild(XUI::CreateImageView({}, ResPath::GetCommon("check_1_cross")), 1);
    label_ = GetView()->addChild(XUI::CreateRichText({}, {380, 40}));
    label_->setAnchorPoint(XUI::LEFT_CENTER);
  }

  // Runs for new data and for each change of the choice, so it sets everything that depends on
  // either: size, positions, cross, label and colour.
  void OnFlush(const Mark& mark) override {
    CreateChild();
    // A first field of 0 makes a large row of 400 by 60, any other value a small one of 320 by 40.
    // LayOutBottom reads this size back from the view to decide where rows break.
    const Size size = mark.Int(1) == 0 ? Size{400, 60} : Size{320, 40};
    SetContentSize(size);
    box_->setPosition({20, size.height / 2});
    cross_->setPosition(box_->getPosition());
    cross_->setVisible(selected_);
    label_->setPosition({44, size.height / 2});
    label_->setContentSize({size.width - 44, 40});

    // The label field may carry arguments after "&". "Use %s&10&1" splits into three pieces, and
    // the missing fourth reads as "0", so the mark put in place of "%s" is "{itemNum;10;1;0}". A
    // label without "&" skips FillLabel and is shown unchanged, percent signs included. An empty
    // field may give no pieces at all, hence the check before front().
    std::vector<std::string> pieces;
    for (const auto piece : std::views::split(mark.Text(3), '&')) pieces.emplace_back(piece.begin(), piece.end());
    std::string text = pieces.empty() ? "" : pieces.front();
    if (pieces.size() > 1) {
      const auto piece = [&](size_t index) { return index < pieces.size() ? pieces[index] : std::string("0"); };
      text = FillLabel(pieces.front(), Format("{itemNum;%s;%s;%s}", piece(1), piece(2), piece(3)));
    }
    // Needs both extra fields; the text built above then becomes the first argument of the tip's
    // format.
    if (mark.Has(4) && mark.Has(5)) text = Format(Language::Task::HolyBeastTip, text, mark.Text(4), mark.Text(5));
    // Green marks the chosen radio, unless the dialog asks for white labels; then the cross alone
    // shows the choice.
    const Color3B color = selected_ && !white_label_ ? COLOR3B::GREEN : Color3B{255, 255, 255};
    RichTextUtil::ParseRichText(label_.get(), text, 20, color);
  }

  bool selected_;
  bool white_label_ = false;
  NodeRef<XImage> box_;
  NodeRef<XImage> cross_;
  NodeRef<XRichText> label_;
};

}  // namespace

// What the view builds and keeps between flushes, defined here so that the header needs none of
// these types.
struct SpecialNpcDialogView::Ui {
  struct Entry {
    NodePtr node;
    std::string func;
  };
  std::shared_ptr<XScrollView> scroll;
  std::shared_ptr<XRichText> text;
  // Pools that grow when a page needs more entries and are not shrunk by a smaller page. Entries
  // from shown_radios or shown_rewards onwards are left over from an earlier page and hidden, so
  // loops that mean the current page must stop at the count and not at size().
  std::vector<std::unique_ptr<NpcRadioRender>> radios;
  std::vector<std::unique_ptr<NpcRewardRender>> rewards;
  size_t shown_radios = 0;
  size_t shown_rewards = 0;
  // FlushBtnPos and the highlight go by an entry's index here, so the order must stay that of the
  // markup.
  std::vector<Entry> buttons;  // buttons and links, in the order they were made
  std::vector<NodePtr> descriptions;
  // Called after a click has moved the choice, with the radio's position counted from 1.
  std::function<void(int position, NpcRadioRender&)> radio_callback;
  std::unique_ptr<Alert> link_alert;
};

SpecialNpcDialogView::SpecialNpcDialogView() : BaseView(ViewDef("SpecialNpcDialog")) {
  texture_path_list_ = {"res/xui/npc_dialog.png"};
  config_tab_ = {{"npc_dialog_ui_cfg", 2}};
  SetIsAnyClickClose(true);
}

// Defined in this file because destroying ui_ needs the complete Ui.
SpecialNpcDialogView::~SpecialNpcDialogView() = default;

void SpecialNpcDialogView::SetViewData(SCSpecialNpcDialog page) {
  view_data_ = std::move(page);
  Flush();
}

// Looks at the shown radios only, since a hidden one may still be selected from an earlier page.
// The result is the value from the radio's mark and not its position.
int SpecialNpcDialogView::GetSelectIndex() const {
  for (size_t index = 0; index < ui_->shown_radios; ++index) {
    if (ui_->radios[index]->IsSelect()) return ui_->radios[index]->Value();
  }
  return 0;
}

void SpecialNpcDialogView::LoadCallBack() {
  XUI::SetRichTextVerticalSpace(Get<XRichText>("rich_content"), 0);
  SetShown("layout_money", false);
  ui_->scroll = Get<XScrollView>("scroll_bottom");
  // Starts with no height: LayOutBottom refreshes the text and reads the height it really takes.
  // The top left anchor lets that code place the block by its upper edge.
  ui_->text =
      ui_->scroll->getInnerContainer()->addChild(XUI::CreateRichText({}, {ui_->scroll->getContentSize().width, 0}));
  ui_->text->setAnchorPoint(XUI::LEFT_TOP);
  XUI::SetRichTextVerticalSpace(ui_->text, 4);
  // Radio labels can show how many of an item the player owns, so a change in the bag redraws the
  // page. While the window is closed or not yet loaded there is nothing to redraw.
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] {
    if (IsOpen() && IsLoaded()) Flush();
  });
}

// The callback belongs to one dialog type. Dropping it here keeps it from answering clicks on a
// page that is opened later.
void SpecialNpcDialogView::CloseCallBack() { ui_->radio_callback = nullptr; }

void SpecialNpcDialogView::OnFlush(const FlushParams&) {
  // The window can be flushed before a page has come, and the helpers called below read view_data_
  // without checking it.
  if (!view_data_) return;
  const SCSpecialNpcDialog& page = *view_data_;
  const bool escort = page.dialog_type == NPC_DIALOG_TYPE::ZBT_NPCDLG;
  SetText("text_title_1", Language::Task::TitleList[escort ? 4 : 0]);
  SetText("text_title_2", Language::Task::TitleList[escort ? 5 : 1]);
  // If the scene has no object with this id, the title keeps the text it had.
  if (const SceneObj* npc = Scene::Instance().GetObjectByObjId(page.obj_id)) SetText("text_title", npc->GetName());
  RichTextUtil::ParseRichText(Get<XRichText>("rich_content"), page.cond, 20);
  // Must come before the cases below, which rely on the shown counts and on the radios and rewards
  // set up here.
  ParseBottom(page.bottom);
  ParseBtn(page.btn_list);

  if (page.dialog_type == NPC_DIALOG_TYPE::SSG_NPCDLG) {
    for (size_t index = 0; index < ui_->shown_radios; ++index) {
      ui_->radios[index]->SetWhiteLabel(true);
      // ParseBottom has already drawn these radios with white labels off, so they need another
      // flush to change colour.
      ui_->radios[index]->Flush();
    }
    // ParseBottom does not touch the callback, so it is set again on each flush of this type. The
    // direct call after it gives the rewards their state before any click.
    ui_->radio_callback = [this](int position, NpcRadioRender&) { ShowSsgRewards(position); };
    ShowSsgRewards(1);
  }
  // The count must be checked first: with seven radios or fewer, index 7 is either outside the
  // pool or a radio hidden since an earlier page.
  if (page.dialog_type == NPC_DIALOG_TYPE::TFF_MNPCAWARDDLG && ui_->shown_radios >= kTffFramedRadio) {
    UiInstanceMgr::AddRectEffect(
        ui_->radios[kTffFramedRadio - 1]->GetView(),
        {.init_size_scale = 1.05f, .act_size_scale = 1.1f, .grow = {-15, 8}, .color = COLOR3B::GREEN});
  }
}

void SpecialNpcDialogView::ParseBottom(const std::string& bottom) {
  // Everything in the pools is hidden first, and the loop below shows again what this page uses.
  // This also clears entries left by a longer page.
  for (const auto& radio : ui_->radios) radio->SetVisible(false);
  for (const auto& reward : ui_->rewards) reward->SetVisible(false);
  ui_->shown_radios = ui_->shown_rewards = 0;
  ui_->text->removeAllElements();

  const bool hhjd = view_data_->dialog_type == NPC_DIALOG_TYPE::HHJD_NPCDLG;
  std::vector<int> order;
  // Notes each kind of block once, where it first appears. For text, radio, text, reward the order
  // is text, radios, rewards: both texts go into the one rich text above the radios.
  const auto saw = [&order](Block block) {
    if (std::ranges::find(order, static_cast<int>(block)) == order.end()) order.push_back(static_cast<int>(block));
  };
  const auto container = ui_->scroll->getInnerContainer();
  for (const RichTextUtil::Piece& piece : RichTextUtil::Parse2Table(bottom)) {
    if (const auto* text = std::get_if<std::string>(&piece)) {
      RichTextUtil::AddText(ui_->text, *text, 20);
      saw(Block::Text);
      continue;
    }
    const Mark& mark = std::get<Mark>(piece);
    if (mark.Name() == "radio") {
      if (ui_->shown_radios == ui_->radios.size()) {
        // The argument is worked out before the radio is added, so the first one ever made starts
        // selected and the others do not. ParseBottom leaves the choice alone afterwards, so a
        // redraw after a bag change keeps what the player picked.
        auto& radio = ui_->radios.emplace_back(std::make_unique<NpcRadioRender>(ui_->radios.empty()));
        radio->SetAnchorPoint(XUI::LEFT_TOP);
        radio->GetView()->setName("radio_" + std::to_string(ui_->radios.size()));
        container->addChild(radio->GetView());
        // Read after the radio was added, so the size is its own position counted from 1. Pool
        // entries never move, and the listener stays right for later pages without being added
        // again.
        radio->AddClickEventListener([this, position = static_cast<int>(ui_->radios.size())] {
          for (size_t index = 0; index < ui_->shown_radios; ++index)
            ui_->radios[index]->SetSelect(static_cast<int>(index) + 1 == position);
          // Works on a copy, so the function being run stays alive even if the call replaces or
          // clears radio_callback.
          if (const auto callback = ui_->radio_callback) callback(position, *ui_->radios[position - 1]);
        });
      }
      NpcRadioRender& radio = *ui_->radios[ui_->shown_radios++];
      radio.SetVisible(true);
      // Undoes what an earlier page may have set on this pooled radio. It has to precede SetData
      // for the colour to come out right.
      radio.SetWhiteLabel(false);
      radio.SetData(mark);
      saw(Block::Radios);
    } else if (mark.Name() == "reward") {
      if (ui_->shown_rewards == ui_->rewards.size()) {
        auto& reward = ui_->rewards.emplace_back(hhjd ? std::make_unique<SpecialNpcRewardRender>()
                                                      : std::make_unique<NpcRewardRender>());
        reward->SetAnchorPoint(XUI::LEFT_TOP);
        container->addChild(reward->GetView());
      }
      NpcRewardRender& reward = *ui_->rewards[ui_->shown_rewards++];
      reward.SetVisible(true);
      reward.SetData(NpcReward{
          .reward_type = mark.Int(1), .id = mark.Int(2), .count = mark.Int(3), .is_bind = 0, .is_show_lv = true});
      saw(Block::Rewards);
    } else {
      // Marks that are neither radio nor reward belong to the text and flow into it.
      RichTextUtil::ParseMark(ui_->text, mark, 20);
      saw(Block::Text);
    }
  }
  // This type has a fixed order, radios above rewards, whatever the markup says.
  if (view_data_->dialog_type == NPC_DIALOG_TYPE::SSG_NPCDLG)
    order = {static_cast<int>(Block::Radios), static_cast<int>(Block::Rewards)};
  LayOutBottom(order);
}

void SpecialNpcDialogView::LayOutBottom(const std::vector<int>& order) {
  const Size view = ui_->scroll->getContentSize();
  // Height 0 lets the text grow to its content. The refresh must come before lay_out, which reads
  // the resulting height.
  ui_->text->setContentSize({view.width, 0});
  ui_->text->refreshView();
  // Places the blocks downwards from the given top and returns the height they take. Heights count
  // upwards from the bottom of the container, hence top - y.
  const auto lay_out = [&](float top) {
    float y = 0;
    // Fills rows from left to right. In a view 400 wide, a second radio of 320 by 40 would end at
    // 640, so it moves to x 0 and 40 lower. The first item of a row is never moved, so one wider
    // than the row cannot leave an empty row above it.
    const auto flow = [&](auto& renders, size_t shown, float row_start, float row_width) {
      float x = row_start;
      float last_height = 0;
      for (size_t index = 0; index < shown; ++index) {
        BaseRender& item = *renders[index];
        const Size size = item.GetView()->getContentSize();
        if (x + size.width >= row_start + row_width && x > row_start) {
          x = row_start;
          y += size.height;
        }
        item.SetPosition({x, top - y});
        x += size.width;
        last_height = size.height;
      }
      // Closes the last row; with nothing shown this adds 0.
      y += last_height;
    };
    for (const int block : order) {
      switch (static_cast<Block>(block)) {
        case Block::Text:
          ui_->text->setPosition({0, top - y - 5});
          y += ui_->text->getInnerContainerSize().height + 10;
          break;
        case Block::Radios: flow(ui_->radios, ui_->shown_radios, 0, view.width); break;
        case Block::Rewards: flow(ui_->rewards, ui_->shown_rewards, -12, view.width + 20); break;
      }
    }
    return y;
  };
  // The first pass assumes that all fits. With a view 200 high and content of 260, the container
  // grows to 260, so a second pass places everything from 260 down; otherwise the blocks would
  // start 60 below the top. Shorter content keeps the container at the view's height.
  float total = lay_out(view.height);
  if (total > view.height) total = lay_out(total);
  ui_->scroll->setInnerContainerSize({view.width, std::max(total, view.height)});
  ui_->scroll->jumpToTop();
}

void SpecialNpcDialogView::ParseBtn(const std::string& btn_list) {
  // The nodes are children of the panel, so clearing the lists alone would leave the old buttons
  // on screen.
  for (const auto& entry : ui_->buttons) entry.node->removeFromParent();
  for (const auto& node : ui_->descriptions) node->removeFromParent();
  ui_->buttons.clear();
  ui_->descriptions.clear();

  const auto panel = Get<XLayout>("layout_special_npc_dialog");
  const std::vector<RichTextUtil::Piece> pieces = RichTextUtil::Parse2Table(btn_list);
  // True only if the markup is one button and nothing else, not even text beside it. Such a button
  // goes to the middle place.
  const bool single =
      pieces.size() == 1 && std::holds_alternative<Mark>(pieces[0]) && std::get<Mark>(pieces[0]).Name() == "btn";
  const SCSpecialNpcDialog& page = *view_data_;
  for (const RichTextUtil::Piece& piece : pieces) {
    const Mark* mark = std::get_if<Mark>(&piece);
    if (!mark) continue;
    // Counts the buttons and links made so far, so skipped entries leave no gap: the first button
    // is at x 160, the second at 300.
    const float k = static_cast<float>(ui_->buttons.size());
    const std::string func(mark->Text(3));
    if (mark->Name() == "btn") {
      const std::string label(mark->Text(2));
      if (label.empty() || func.empty()) continue;
      const Vec2 at =
          single || page.dialog_type == NPC_DIALOG_TYPE::WingEquipMapNpcDlg ? Vec2{230, 40} : Vec2{160 + 140 * k, 40};
      const auto button = panel->addChild(XUI::CreateButton(at, ResPath::GetCommon("btn_103")), 10);
      button->setTitleText(label);
      button->setTitleFontSize(22);
      button->setName("btn_special_" + std::to_string(ui_->buttons.size() + 1));
      AddName(button->getName(), button);
      // Takes func by value, as the loop's own string is gone by the time of the press.
      XUI::AddClickEventListener(button, [this, func] {
        PlayPressSound();
        OnPress(func);
      });
      ui_->buttons.push_back({button, func});
      if (const std::string_view description = mark->Text(4); !description.empty()) {
        // The text is 160 wide and anchored at its centre, so its right edge ends 5 short of the
        // button. For a button 120 wide at x 230, the left edge is 170, the centre 85 and the text
        // spans 5 to 165.
        const float left = at.x - button->getContentSize().width / 2;
        const auto text =
            panel->addChild(XUI::CreateText({left - 5 - 80, at.y}, {160, 24}, TextHAlignment::Right,
                                            std::string(description), 20, COLOR3B::YELLOW, TextVAlignment::Center),
                            10);
        text->setAnchorPoint(XUI::CENTER);
        ui_->descriptions.push_back(text);
      }
    } else if (mark->Name() == "linkTxt") {
      const std::string text(mark->Text(2));
      if (text.empty() || func.empty()) continue;
      const auto link = panel->addChild(RichTextUtil::CreateLinkText(text, 20, COLOR3B::GREEN), 10);
      link->setPosition({127 + 100 * k, 40});
      // A link asks before it acts. One alert serves all links, so its question and answer are set
      // anew on each press. The answer sends func straight to the server, without the commands
      // OnPress knows, and reads the NPC's id at the moment the player agrees.
      XUI::AddClickEventListener(link, [this, func, question = std::string(mark->Text(4))] {
        PlayPressSound();
        if (!ui_->link_alert) ui_->link_alert = std::make_unique<Alert>();
        ui_->link_alert->SetLableString(question);
        ui_->link_alert->SetOkFunc(
            [this, func] { TaskCtrl::SendNpcTalkReq(view_data_ ? view_data_->obj_id : 0, func); });
        ui_->link_alert->Open();
      });
      ui_->buttons.push_back({link, func});
    }
  }
  // Comes after the loop because the arrangement depends on the final number of entries.
  FlushBtnPos();

  for (size_t index = 0; index < ui_->buttons.size(); ++index) {
    // Lights the second entry for one dialog type and the first for the other, and only when the
    // page's param is 1. Buttons and links count alike.
    const bool lit = page.param == 1 && ((page.dialog_type == NPC_DIALOG_TYPE::WLZB_NPCDLG && index == 1) ||
                                         (page.dialog_type == NPC_DIALOG_TYPE::ZYZ_NpcDlg && index == 0));
    if (!lit) continue;
    const NodePtr& node = ui_->buttons[index].node;
    const bool is_button = std::dynamic_pointer_cast<XButton>(node) != nullptr;
    // As a child of the entry, the effect is removed together with it on the next ParseBtn.
    const auto effect = node->addChild(AnimateSprite::create(), 5, kHighlightTag);
    const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(is_button ? kButtonEffect : kLinkEffect);
    effect->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
    const Size size = node->getContentSize();
    effect->setPosition({size.width / 2, size.height / 2});
  }
}

// Two to four entries get fixed places, each list being as long as its key, so the index below
// stays in range. Other counts keep the places ParseBtn gave them. With three, the last one stands
// under the first.
void SpecialNpcDialogView::FlushBtnPos() {
  static const std::map<size_t, std::vector<Vec2>> kArrangements = {
      {2, {{132, 50}, {336, 50}}},
      {3, {{132, 125}, {336, 125}, {132, 55}}},
      {4, {{132, 125}, {336, 125}, {132, 55}, {336, 55}}},
  };
  const auto it = kArrangements.find(ui_->buttons.size());
  if (it == kArrangements.end()) return;
  for (size_t index = 0; index < ui_->buttons.size(); ++index) ui_->buttons[index].node->setPosition(it->second[index]);
}

// Tries the client's own commands first, then sends what remains. Whether the window closes
// differs by branch.
void SpecialNpcDialogView::OnPress(const std::string& func) {
  const ObjId npc = view_data_ ? view_data_->obj_id : 0;
  if (func == kCloseFunc) return Close();
  if (func.starts_with("OpenView,")) {
    const std::string rest = func.substr(std::string_view("OpenView,").size());
    const size_t comma = rest.find(',');
    // "OpenView,Bag#Sub,5" gives the link "Bag#Sub" and the parameter "5"; later commas stay in
    // the parameter. Without a comma the whole rest is the link and no parameter is passed on.
    // This window stays open.
    const std::string link = rest.substr(0, comma);
    ViewManager::Instance().OpenViewByStr(link);
    if (comma != std::string::npos) ViewDef(link).Flush(0, "param", Value::Array({Value(rest.substr(comma + 1))}));
    return;
  }
  if (func.starts_with("moveto,")) {
    Close();
    const std::string rest = func.substr(std::string_view("moveto,").size());
    // Only the part up to the next comma counts: "moveto,12,3" flies to index 12. With nothing
    // there, the window just closes.
    const std::string first = rest.substr(0, rest.find(','));
    if (first.empty()) return;
    MoveCache.end_type = MoveEndType::Normal;
    GuajiCtrl::FlyByIndex(std::atoi(first.c_str()));
    return;
  }
  // The first "%d" gives way to the chosen radio's value: "buy,%d" with value 3 is sent as
  // "buy,3". The window stays open, unlike after a plain function.
  if (const size_t mark = func.find("%d"); mark != std::string::npos) {
    std::string sent = func;
    sent.replace(mark, 2, std::to_string(GetSelectIndex()));
    TaskCtrl::SendNpcTalkReq(npc, sent);
    return;
  }
  TaskCtrl::SendNpcTalkReq(npc, func);
  Close();
}

// Takes a position counted from 1, so OnFlush's call with 1 stands for the first radio.
void SpecialNpcDialogView::ShowSsgRewards(int /*choice*/) {
  // The game server names no reward lists for these choices, so the cells stay empty and hidden.
  for (const auto& reward : ui_->rewards) reward->SetVisible(false);
}

}  // namespace tavo
