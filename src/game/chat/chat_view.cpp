/*
 * Drives the chat window: six tabs over one stack of message lists, a strip for speaker lines, the
 * recent contacts and the input row. Tabs are opened through the view tree, which leads to
 * ShowIndexCallBack; that sets the tab, the channel shown and the channel written to, then
 * refreshes the list from ChatData. News from outside arrives as keys in OnFlush. The channel
 * shown and the channel written to are kept apart, since the player may choose another one to send
 * to. Most refreshes return early until the window is open and loaded.
 */
#include "game/chat/chat_view.h"

#include "base/format.h"
#include "engine/widgets/x_edit_box.h"
#include "engine/widgets/x_list_view.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_list_view.h"
#include "game/chat/chat_msg_input.h"
#include "game/chat/chat_strings.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/hud_chat.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

// Tab numbers start at 1 and positions at 0: tab 3 is kTabKeys[2], tab bar position 2 and
// lists[2]. The order must agree with Language::Chat::TabGroup, which names the same positions.
constexpr const char* kTabKeys[] = {"Synthesize", "Nearby", "World", "Guild", "Troops", "PrivateChat"};
constexpr int kTabCount = 6;
// Gives the constructor's horizontal offset: (760 - 1380) / 2 = -310.
constexpr float kWindowWidth = 760;
constexpr Color3B kSelectedName = {0xfa, 0xe6, 0xbf};
constexpr Color3B kName = {0x9e, 0x96, 0x88};

// A recent contact: a tap makes it the private partner.
class ChatNearlistRender : public Render<NearChatRole> {
 protected:
  void OnFlush(const NearChatRole& role) override {
    SetText("lbl_name", role.name, IsSelect() ? kSelectedName : kName);
  }
  void OnSelectChange(bool selected) override {
    // Selection may change on a row that has no role yet, so the name is recoloured only when
    // there is data.
    if (GetData()) SetText("lbl_name", GetData()->name, selected ? kSelectedName : kName);
  }
  // The frame lies over the row's background and under its name.
  NodePtr CreateSelectEffect() override {
    const auto& view = GetView();
    auto frame = view->addChild(XUI::CreateImageViewScale9(view->getContentCenter(), view->getContentSize(),
                                                           ResPath::GetCommon("btn_108_select")),
                                kFrameZ);
    if (const auto name = FindNode("lbl_name")) name->setLocalZOrder(kFrameZ + 1);
    return frame;
  }
  static constexpr int kFrameZ = 5;
};

}  // namespace

struct ChatView::Ui {
  Tabbar tabbar;
  ChatListView lists[kTabCount];
  ChatListView speaker;
  ListView<ChatNearlistRender> near_list;
  std::unique_ptr<ChatMsgInput> input;
  // True only while RefreshNearList selects a contact by itself, so that the select callback can
  // tell this from a tap.
  bool selecting_added = false;
};

ChatView::ChatView() : BaseView(ViewDef("Chat")) {
  // Each tab's node leads to this same view, so opening "Chat#World" opens the window on that tab.
  for (const char* key : kTabKeys) ViewManager::Instance().RegisterView(*this, ViewDef(std::string("Chat#") + key));
  config_tab_ = {{"chat_ui_cfg", 1}, {"chat_ui_cfg", 2}};
  texture_path_list_ = {ResPath::GetChat.Atlas(), "res/xui/face.png"};
  is_modal_ = true;
  is_any_click_close_ = true;
  not_action_ = true;
  zorder_ += 1;
  def_index_ = ChatViewIndex::All;
  // The window stands at the screen's left edge.
  root_node_off_pos_ = {(kWindowWidth - 1380) / 2, 0};
}

ChatView::~ChatView() = default;

CHANNEL_TYPE ChatView::DisplayChannel(int tab) {
  switch (tab) {
    case ChatViewIndex::Near: return CHANNEL_TYPE::NEAR;
    case ChatViewIndex::World: return CHANNEL_TYPE::WORLD;
    case ChatViewIndex::Guild: return CHANNEL_TYPE::GUILD;
    case ChatViewIndex::Team: return CHANNEL_TYPE::TEAM;
    case ChatViewIndex::Private: return CHANNEL_TYPE::PRIVATE;
    default: return CHANNEL_TYPE::ALL;
  }
}

// The first tab shows CHANNEL_TYPE::ALL but writes to NEAR; the other tabs write to the channel
// they show.
CHANNEL_TYPE ChatView::InputChannel(int tab) {
  return tab == ChatViewIndex::All ? CHANNEL_TYPE::NEAR : DisplayChannel(tab);
}

// Asks the view tree rather than tab_index_, so a tab opened by its node wins. With no tab node
// open it gives the first tab.
int ChatView::ChatViewShowIndex() {
  for (int tab = 1; tab <= kTabCount; ++tab) {
    if (ViewDef(std::string("Chat#") + kTabKeys[tab - 1]).IsOpen()) return tab;
  }
  return ChatViewIndex::All;
}

void ChatView::Open(std::optional<int> index) {
  // Taken before the base call, so that the refresh below runs only when the window goes from
  // closed to open and not on a mere change of tab.
  const bool was_open = IsOpen();
  BaseView::Open(index.value_or(ChatViewShowIndex()));
  if (was_open || !IsOpen()) return;
  if (!IsLoaded()) return;
  RefreshChannel();
  // The lines that came while the window was closed wait in its queue with the tabs they light; they are delivered now
  // rather than with the next line, so that the tab behind the HUD's chat point shows its dot as soon as it opens.
  ScheduleFlushes();
}

void ChatView::Close() {
  // Does nothing while the tree still marks "Chat" as open. CloseChat goes through that node,
  // which keeps the tree and the window in step.
  if (ViewDef("Chat").IsOpen()) return;
  BaseView::Close();
}

void ChatView::ReleaseHelper() { ViewManager::Instance().AddReleaseObj(*this); }

void ChatView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  GlobalEventSystem().Fire(HudChat::WINDOW_SHOWN, true);
}

void ChatView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  GlobalEventSystem().Fire(HudChat::WINDOW_SHOWN, false);
}

void ChatView::LoadCallBack() {
  BuildTabbar();
  const Placeholder& spot = Ph("ph_chat_list");
  // The six lists lie on the same spot and start hidden; ShowIndexCallBack then shows the one that
  // belongs to the tab.
  for (ChatListView& list : ui_->lists) {
    spot.Add(list.Create({}, spot.Extent()));
    list.GetView()->setVisible(false);
  }
  for (int tab = 1; tab <= kTabCount; ++tab) ui_->lists[tab - 1].GetView()->setName(Format("chat_list_%d", tab));
  const Placeholder& strip = Ph("ph_speaker");
  strip.Add(ui_->speaker.Create({}, strip.Extent()))->setName("speaker_list");
  ui_->speaker.GetView()->setClippingEnabled(true);

  ui_->near_list.Create(Ph("ph_near_list"), {.row = Ph("ph_near_item").record, .interval = 2, .margin = 2});
  ui_->near_list.SetSelectCallBack([this](ChatNearlistRender& row) {
    if (!row.GetData()) return;
    // A copy, so the name and id stay valid should the calls below refresh the list and replace
    // the row's data.
    const NearChatRole role = *row.GetData();
    if (ui_->input) ui_->input->SetPrivateRoleName(role.name);
    // The flag is read and lowered in one step. A contact selected by RefreshNearList becomes the
    // private partner without the role menu; a tap goes on to open it.
    if (std::exchange(ui_->selecting_added, false)) return add_private_name_.clear();
    ChatCtrl::OpenRoleMenu(role.name, role.role_id);
  });

  OnClick("btn_back", [this] { CloseChat(); });
  OnClick("btn_clear", [this] { OnClickClear(); });
  OnClick("btn_bag", [this] {
    // The input is registered before the add panel opens, so that the panel has this window's edit
    // box to work on.
    ChatCtrl::AddSetEditOpen(GetInputEdit());
    ChatCtrl::OpenAdd();
  });
  OnClick("btn_horn", [] { ChatCtrl::OpenTransmitPopView(); });
  OnClick("btn_channel", [this] {
    ChatCtrl::OpenSelectChannel([this](CHANNEL_TYPE channel) {
      // A speaker line is written and paid for in its own pop-up.
      if (channel == CHANNEL_TYPE::SPEAKER) return ChatCtrl::OpenTransmitPopView(1);
      // Goes through OnFlush, the same path a request from outside the window takes.
      Flush(0, "input_channel", Value::Object({{"input_channel", static_cast<int>(channel)}}));
    });
  });
  SetShown("btn_speak", false);

  const Placeholder& place = Ph("ph_input");
  ui_->input = std::make_unique<ChatMsgInput>(place.w, place.h, [] {});
  ui_->input->CreateSendBtn();
  ui_->input->CreateInputEdit();
  ui_->input->CreateRecordState({place.w / 2, 300}, {260, 208}, true);
  place.Add(ui_->input->GetView(), 20);
  ui_->input->SetAnchorPoint(XUI::CENTER);
  RefreshSpeakerChannel();
}

void ChatView::BuildTabbar() {
  std::vector<std::string> names(std::begin(Language::Chat::TabGroup), std::end(Language::Chat::TabGroup));
  // Through the view tree, so that the node of the tab shown is the one marked open.
  ui_->tabbar.CreateWithNameList(Ph("ph_tabbar"), names,
                                 [](int position) { ViewDef(std::string("Chat#") + kTabKeys[position]).Open(); },
                                 {.is_vertical = true, .space_interval = 5});
  // Checked once, when the bar is built: a role that may not chat keeps the first tab and loses
  // positions 1 to 5.
  if (std::string tip; !ChatData::IsCanChat(&tip)) {
    for (int position = 1; position < kTabCount; ++position) ui_->tabbar.SetToggleVisible(position, false);
  }
}

void ChatView::ShowIndexCallBack(int index) {
  if (index < 1 || index > kTabCount) return;
  // The tab is about to be seen, so its dot goes out, here and in the HUD.
  SetTabDot(index, false);
  tab_index_ = index;
  ui_->tabbar.ChangeToIndex(index - 1);
  // Must be set along with tab_index_ before RefreshChannel, which takes the lines from
  // display_channel_ and the list from tab_index_. Otherwise one tab's lines would land in
  // another's list.
  display_channel_ = DisplayChannel(index);
  // Opening a tab resets a channel chosen with btn_channel to the tab's own.
  SetInputChannel(InputChannel(index));
  if (ChatData* chat = ChatData::Find(); chat && ui_->input)
    ui_->input->SetPrivateRoleName(chat->private_select_name());
  RefreshChannel();
  for (int tab = 1; tab <= kTabCount; ++tab) ui_->lists[tab - 1].GetView()->setVisible(tab == index);
}

void ChatView::SetInputChannel(CHANNEL_TYPE channel) {
  input_channel_ = channel;
  if (ui_->input) ui_->input->SetChannel(channel);
  if (auto button = FindNode<XButton>("btn_channel")) {
    button->setTitleText(Language::Chat::ChannelShortName(channel));
  }
}

// Tells the list whether to hold its place while new lines come in. The first call after a change
// of tab gives false and sets the count to 0. With is_suoping_ on and 20 lines, the next call
// gives true and stores 20, a further one with 20 gives false, and one with 21 gives true. Since a
// call uses up the growth it reports, call it once per refresh.
bool ChatView::LockedRule(const ChatChannel& channel) {
  if (tab_index_ != last_view_) {
    last_view_ = tab_index_;
    last_msg_count_ = 0;
    return false;
  }
  if (is_suoping_ && channel.msg_list.size() > last_msg_count_) {
    last_msg_count_ = channel.msg_list.size();
    return true;
  }
  return false;
}

void ChatView::RefreshChannel() {
  ChatData* chat = ChatData::Find();
  ChatChannel* channel = chat ? chat->GetChannel(display_channel_) : nullptr;
  if (!IsOpen() || !IsLoaded() || !channel) return;
  const bool locked = LockedRule(*channel);
  // The unread count is handed over before it is set to 0 below; the other order would always pass
  // 0.
  ChatListView::UpdateContentListView(&ui_->lists[tab_index_ - 1], channel->msg_list, channel->unread_num, locked);
  channel->unread_num = 0;
  RefreshNearList({});
}

// The strip shows speaker lines whatever the tab, so it keeps its own unread count and leaves
// LockedRule's state alone.
void ChatView::RefreshSpeakerChannel() {
  ChatData* chat = ChatData::Find();
  ChatChannel* channel = chat ? chat->GetChannel(CHANNEL_TYPE::SPEAKER) : nullptr;
  if (!IsOpen() || !IsLoaded() || !channel) return;
  ChatListView::UpdateContentListView(&ui_->speaker, channel->msg_list, channel->unread_num);
  channel->unread_num = 0;
}

// Fills the contacts for the channel shown and drops the selection. An empty name stops there;
// otherwise the first role of that name is selected, which makes it the private partner through
// the select callback.
void ChatView::RefreshNearList(const std::string& select_name) {
  const ChatData* chat = ChatData::Find();
  if (!chat) return;
  const std::vector<NearChatRole>& roles = chat->GetChatRoleList(display_channel_);
  ui_->near_list.SetDataList(roles);
  ui_->near_list.CancelSelect();
  if (select_name.empty()) return;
  for (size_t position = 0; position < roles.size(); ++position) {
    if (roles[position].name != select_name) continue;
    ui_->selecting_added = true;
    ui_->near_list.SelectIndex(static_cast<int>(position));
    // Lowered here too, in case the selection did not reach the callback, as the next tap would
    // then open no menu.
    ui_->selecting_added = false;
    return;
  }
}

void ChatView::OnClickClear() {
  ChatData* chat = ChatData::Find();
  ChatChannel* channel = chat ? chat->GetChannel(display_channel_) : nullptr;
  if (!IsOpen() || !IsLoaded() || !channel) return;
  const bool locked = LockedRule(*channel);
  // Empties the channel's own list in ChatData, not just the rows shown, so the lines do not come
  // back with the next refresh.
  channel->msg_list.clear();
  ChatListView::UpdateContentListView(&ui_->lists[tab_index_ - 1], channel->msg_list, 0, locked);
  channel->unread_num = 0;
  RefreshNearList({});
}

// The tab bar counts from 0 and gets tab - 1, while the HUD's event carries the tab number itself.
void ChatView::SetTabDot(int tab, bool shown) {
  ui_->tabbar.SetRemindByIndex(tab - 1, shown);
  GlobalEventSystem().Fire(MainUIEventType::CHAT_REMIND_CHANGE, tab, shown);
}

void ChatView::OnFlush(const FlushParams& params) {
  if (params.Has("all") || params.Has("refresh_channel")) RefreshChannel();
  if (params.Has("add_chat")) {
    for (const auto& [key, entry] : params["add_chat"].Members()) {
      const auto channel = static_cast<CHANNEL_TYPE>(entry.AsInt());
      // Lines of the channel on display are seen at once and need no dot. Of the others, only
      // private and team lines light one.
      if (channel == display_channel_) continue;
      if (channel == CHANNEL_TYPE::PRIVATE) SetTabDot(ChatViewIndex::Private, true);
      if (channel == CHANNEL_TYPE::TEAM) SetTabDot(ChatViewIndex::Team, true);
    }
    RefreshChannel();
  }
  if (params.Has("speaker")) RefreshSpeakerChannel();
  // Handled after the refreshes above, because RefreshChannel ends by cancelling the selection
  // this one makes.
  if (params.Has("add_private")) {
    add_private_name_ = params["add_private"]["name"].AsString();
    RefreshNearList(add_private_name_);
  }
  if (params.Has("input_channel")) {
    SetInputChannel(static_cast<CHANNEL_TYPE>(params["input_channel"]["input_channel"].AsInt()));
  }
  if (params.Has("select_role") && ui_->input) {
    ui_->input->SetPrivateRoleName(params["select_role"]["name"].AsString());
  }
  // Puts the tab bar back on the tab really shown if the two have come apart; tab 1 is position 0.
  if (ui_->tabbar.GetCurSelectIndex() != tab_index_ - 1) ui_->tabbar.ChangeToIndex(tab_index_ - 1);
}

void ChatView::ReleaseCallBack() { last_view_ = ChatViewIndex::All; }

void ChatView::OpenPrivate(int /*position*/) {
  // The tab is already in front, so a flush is enough; otherwise the view tree opens it and marks
  // its node.
  if (IsOpen() && tab_index_ == ChatViewIndex::Private) return Flush(ChatViewIndex::Private);
  ViewDef("Chat#PrivateChat").Open();
}

bool ChatView::IsPrivateOpen() const { return IsOpen() && tab_index_ == ChatViewIndex::Private; }

XEditBox* ChatView::GetInputEdit() const { return IsLoaded() && ui_->input ? ui_->input->GetInputEdit() : nullptr; }

void ChatView::GetMainRolePos() {
  Scene* scene = Scene::Find();
  XEditBox* edit = GetInputEdit();
  if (!scene || !scene->IsCreateMainRole() || !edit) return;
  const Tile at = scene->GetMainRole().GetLogicPos();
  const std::string name = scene->GetSceneName();
  // The rule is asked with the text as it stands, before the position is added, so a refusal
  // changes neither the edit box nor ChatData.
  if (!ChatData::ExamineEditText(edit->getText(), ChatData::kPointKind)) return;
  edit->setText(edit->getText() + Format(Language::Chat::PosFormat, name, at.x, at.y));
  // Gets the same name and coordinates as the text above: scene "Town" at 12, 34 is written as
  // "Town(12,34)". The two must match for the text to be recognised as a position.
  ChatData::InsertPointTab(name, at.x, at.y, scene->GetSceneId());
}

void ChatView::CloseChat() { ViewDef("Chat").Close(); }

// Null before the window is loaded and for a tab outside 1 to 6, so callers must check.
ChatListView* ChatView::GetTabList(int tab) const {
  return IsLoaded() && tab >= 1 && tab <= kTabCount ? &ui_->lists[tab - 1] : nullptr;
}

ChatListView* ChatView::GetSpeakerList() const { return IsLoaded() ? &ui_->speaker : nullptr; }

}  // namespace tavo
