/*
 * Draws chat lines as rows of rich text and keeps those rows in step with a list of stored lines.
 * An update first rotates rows whose lines have left the front of the list, then sets the lock,
 * then fits the number of rows to the lines and redraws those whose msg_id differs. A drawn row
 * measures its text and reports a changed height to its owner, which asks the view for a refresh
 * and follows the bottom once that refresh is reported. The rows in items_ and the items of list_
 * must stay in the same order, since both are addressed by the same index.
 */
#include "game/chat/chat_list_view.h"

#include <algorithm>
#include <utility>

#include "base/clock.h"
#include "base/format.h"
#include "engine/widgets/x_list_view.h"
#include "engine/widgets/x_rich_text.h"
#include "game/chat/chat_record.h"
#include "game/common/res_path.h"
#include "game/guild/guild_data.h"
#include "game/role/role_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr int kFontSize = 20;
constexpr float kLineSpacing = 5;
constexpr float kTextInset = 10;
constexpr float kSpeakerIndent = 25;
constexpr float kListMargin = 5;
constexpr float kListSpacing = 5;
// How far from its bottom end a list still counts as at the bottom: less than a tap's slop. A strip whose lines stand
// only a few pixels taller than it is scrolled that far by any touch, and would else stop showing new lines for good.
constexpr float kBottomSlop = 10;

// The inner container stands at y = 0 when the newest line is in view and goes negative as the
// reader scrolls up to older ones: -4 still counts as the bottom, -10 does not.
bool AtBottom(const XListView& list) { return list.getInnerPosition().y > -kBottomSlop; }

// A line without a content type compares unequal here and is drawn as text.
bool IsAudio(const ChatMsgInfo& line) { return line.content_type == CHAT_CONTENT_TYPE::AUDIO; }

// A speaker line stands further in, and wraps that much sooner, so that it ends inside its strip as other lines do.
float LeftInset(const ChatMsgInfo& line) {
  return line.channel_type == CHANNEL_TYPE::SPEAKER ? kSpeakerIndent : kTextInset;
}

// A guild line names its sender's post, unless that is a common member's.
std::string PositionMark(const ChatMsgInfo& line) {
  if (line.channel_type != CHANNEL_TYPE::GUILD ||
      line.vdl_occupation == static_cast<int>(SOCIAL_MASK_DEF::GUILD_COMMON))
    return "";
  // On guild lines vdl_occupation is read as the sender's post; a post without a name yields no
  // mark rather than empty brackets.
  const std::string post = GuildData::GetGuildPosition(line.vdl_occupation);
  return post.empty() ? "" : Format("{wordcolor;feef00;[%s]}", post);
}

// Compares names, because role_id is 0 on the player's own private lines. Without role data no
// line counts as the player's own.
bool IsOwn(const ChatMsgInfo& line) {
  const RoleData* role = RoleData::Find();
  return role && line.name == role->GetRoleName();
}

}  // namespace

// --- One line

ChatItemRender::ChatItemRender(ChatListView& owner, float width) : owner_(owner), width_(width) {
  GetView()->setContentSize({width, DefH});
  rich_ = GetView()->addChild(XUI::CreateRichText({}, {width - kTextInset, 0}));
  // Anchored at its top left, the text hangs from the row's upper edge, which is why UpdateLayout
  // sets its y to the full row height.
  rich_->setAnchorPoint(XUI::LEFT_TOP);
  rich_->setVerticalSpace(kLineSpacing);
}

// Defined here, where chat_record.h is included, because the header only forward-declares
// ChatMsgItemRecord and the unique_ptr needs the whole type to delete it.
ChatItemRender::~ChatItemRender() = default;

void ChatItemRender::ClearContent() { rich_->removeAllElements(); }

std::string ChatItemRender::LineMarkup(const ChatMsgInfo& line) {
  // The time that the line arrived, so that every list and every redraw shows the same.
  std::string header = FormatDate("%Y-%m-%d  %H:%M:%S", line.recv_time);
  // A channel that the chat does not know has no badge; its line still shows.
  if (ChatData::IsChannel(line.channel_type) && line.channel_type != CHANNEL_TYPE::ALL) {
    header = Format("{image;%s}  %s",
                    ResPath::GetMainui("chat_channel_" + std::to_string(static_cast<int>(line.channel_type))), header);
  }
  if (line.vip > 0) header += Format("  {ZsVip;%d}", line.vip);
  // The content of a voice line is a clip's file name, so it is left out of the text; UpdateRecord
  // puts a bubble after the header instead.
  const std::string content = IsAudio(line) ? "" : line.content;
  if (line.to_name) {
    return Format("%s {wordcolor;e6dfb9;您对}{rolename;00ff00;%s;%d}{wordcolor;e6dfb9;说}：%s", header,
                  RichTextUtil::Plain(*line.to_name), line.role_id, content);
  }
  // Names go through Plain while the content is inserted as it is, since it already is chat
  // markup. Lines with neither a partner nor a name, such as system lines, fall through to the
  // bare form below.
  if (!line.name.empty()) {
    return Format("%s %s{rolename;e6dfb9;%s;%d}：%s", header, PositionMark(line), RichTextUtil::Plain(line.name),
                  line.role_id, content);
  }
  return Format("%s %s", header, content);
}

// The order matters: the wrap width is set before parsing, the text is laid out by refreshView
// before UpdateLayout measures it, and UpdateRecord comes last because it places the bubble by the
// measured text and the row height. A fresh row has msg_id_ 0, so a line whose id was never set
// would be taken as already shown and stay undrawn.
void ChatItemRender::OnFlush(const ChatMsgPtr& line) {
  if (!line || line->msg_id == msg_id_) return;
  msg_id_ = line->msg_id;
  rich_->setContentSize({width_ - LeftInset(*line), 0});
  RichTextUtil::ParseRichText(rich_, LineMarkup(*line), kFontSize, CHANNEL_COLOR(line->channel_type));
  rich_->refreshView();
  UpdateLayout(*line);
  UpdateRecord(line);
}

void ChatItemRender::UpdateLayout(const ChatMsgInfo& line) {
  // Rows never get lower than DefH: text 14 high still takes a row of 20, text 45 high a row of
  // 45. The owner hears of it only when the height really changes, which spares the list a refresh
  // for each redraw.
  const float height = std::max(rich_->getInnerContainerSize().height, DefH);
  if (height != height_) {
    height_ = height;
    SetContentSize({width_, height});
    owner_.OnItemHeightChange();
  }
  rich_->setContentSize({width_ - LeftInset(line), height});
  rich_->setPosition({LeftInset(line), height});
}

void ChatItemRender::UpdateRecord(const ChatMsgPtr& line) {
  // Rows are reused for other lines, so the previous clip's entry is taken out of the record
  // manager and the bubble restored before the row shows anything else, text lines included.
  if (record_) {
    if (const auto key = record_->GetSoundKey(); key && ChatRecordMgr::Find()) {
      ChatRecordMgr::Instance().RemoveRecordItem(*key);
    }
    record_->Restore();
  }
  const bool audio = IsAudio(*line);
  if (audio) {
    // The bubble is made on the first voice line a row shows, then kept and merely hidden while
    // the row shows text.
    if (!record_) {
      record_ = std::make_unique<ChatMsgItemRecord>(0);
      record_->GetView()->setVisible(false);
      GetView()->addChild(record_->GetView(), 10);
    }
    // Puts the bubble right after the header and centres it on the text, not on the row. In a row
    // 20 high with text 16 high and a bubble 12 high, y is 20 - 16 + (16 - 12) / 2 = 6, so a lower
    // edge at 6 leaves 2 free on either side within the text's span of 4 to 20.
    const float text_height = rich_->getInnerContainerSize().height;
    record_->SetPosition({rich_->getPosition().x + rich_->getInnerContainerSize().width,
                          height_ - text_height + (text_height - record_->GetView()->getContentSize().height) / 2});
    record_->SetDirection(IsOwn(*line) ? 0 : 1);
    record_->SetData(line);
  }
  if (record_) record_->GetView()->setVisible(audio);
}

// --- The list

ChatListView::ChatListView() = default;

// Rows go first, while the list that holds their nodes still exists; then the list leaves its
// parent, which would otherwise keep showing it.
ChatListView::~ChatListView() {
  items_.clear();
  if (list_) list_->removeFromParent();
}

std::shared_ptr<XListView> ChatListView::Create(Vec2 at, Size size) {
  if (list_) return list_;
  // Rows are narrower than the list by the margin on both sides: a list 400 wide gets rows of 390.
  width_ = size.width - 2 * kListMargin;
  list_ = XUI::CreateListView(at, size);
  list_->setGravity(ListViewGravity::CenterHorizontal);
  list_->setBounceEnabled(true);
  list_->setMargin(kListMargin);
  list_->setItemsInterval(kListSpacing);
  list_->addListEventListener([this](XListView&, XuiListEventType type, int) {
    // A finger on the list takes it where the reader wants: a jump that a row's growth left waiting is dropped.
    if (type == XuiListEventType::Began) {
      pressed_ = true;
      follow_bottom_ = false;
    }
    if (type == XuiListEventType::Ended || type == XuiListEventType::Canceled) pressed_ = false;
    // Rows that grew as their lines were drawn keep the newest line in view, as the list showed it before.
    if (type == XuiListEventType::Refresh && std::exchange(follow_bottom_, false)) list_->jumpToBottom();
    ShowWholeRows();
  });
  return list_;
}

// The scroll listener is attached only when the list exists, so call this after Create.
void ChatListView::SetWholeRowsAtBottom(bool whole) {
  whole_rows_ = whole;
  if (!list_) return;
  list_->addScrollEventListener([this](auto&&...) { ShowWholeRows(); });
  ShowWholeRows();
}

void ChatListView::ShowWholeRows() {
  if (!whole_rows_ || !list_) return;
  const float inner_y = list_->getInnerPosition().y;
  // Resting is judged far more strictly than AtBottom, within half a pixel, so that a row hidden
  // at the top comes back as soon as the list starts to move.
  const bool resting = !pressed_ && inner_y >= -0.5f;
  const float top = list_->getContentSize().height;
  for (const auto& row : items_) {
    const NodePtr& view = row->GetView();
    // A row's top is measured in the inner container, hence the added inner_y. In a resting list
    // 100 high, a row whose top is at 104 is hidden and one at 100.3 is shown; the half pixel
    // absorbs rounding.
    view->setVisible(!resting || view->getBoundingBox().Top() + inner_y <= top + 0.5f);
  }
}

void ChatListView::SetDataList(std::deque<ChatMsgPtr> lines) {
  data_ = std::move(lines);
  RefreshItems();
}

// step_ is read only when a row is made, so rows that already exist keep the setting they were
// created with.
void ChatListView::SetIsSuoping(bool locked) {
  locked_ = locked;
  step_ = !locked;
}

ChatItemRender* ChatListView::GetItemAt(int position) const {
  return position >= 1 && position <= GetCount() ? items_[position - 1].get() : nullptr;
}

// Positions count from 1 and both containers from 0, hence the subtraction. The view's item and
// the row must go together, or later indices would point at different rows.
void ChatListView::RemoveAt(int position) {
  if (!GetItemAt(position)) return;
  list_->removeItemByIndex(position - 1);
  items_.erase(items_.begin() + (position - 1));
}

void ChatListView::RemoveAllItem() {
  items_.clear();
  if (list_) list_->removeAllItems();
}

// Does nothing when every row would have to move, as RefreshItems then redraws them in place.
// Otherwise each step takes the top row off and appends the same object, so the rows between keep
// their text and need no new parsing.
void ChatListView::MoveFrontToLast(int count) {
  if (count <= 0 || GetCount() <= 1 || count >= GetCount()) return;
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<ChatItemRender> first = std::move(items_.front());
    items_.erase(items_.begin());
    // A copy, not a reference, so the node stays alive between leaving the list and being appended
    // again.
    const NodePtr view = first->GetView();
    list_->removeItemByIndex(0, false);
    list_->pushBackItem(view);
    first->ClearContent();
    items_.push_back(std::move(first));
  }
}

// Called from a row's UpdateLayout, before the list has been laid out anew, so it can only note
// that the reader was at the bottom. The jump itself waits for the Refresh event handled in
// Create.
void ChatListView::OnItemHeightChange() {
  if (!list_) return;
  if (!pressed_ && !locked_ && AtBottom(*list_)) follow_bottom_ = true;
  list_->requestRefreshView();
}

void ChatListView::RefreshItems() {
  if (!list_) return;
  const int records = static_cast<int>(data_.size());
  // Surplus rows are dropped from the end, so the positions still to be visited stay valid.
  for (int position = GetCount(); position > records; --position) RemoveAt(position);
  while (GetCount() < records) {
    auto row = std::make_unique<ChatItemRender>(*this, width_);
    row->SetIsUseStepCalc(step_);
    row->SetIndex(GetCount());
    list_->pushBackItem(row->GetView());
    items_.push_back(std::move(row));
  }
  for (int position = records; position >= 1; --position) {
    ChatItemRender& row = *items_[position - 1];
    const ChatMsgPtr& line = data_[position - 1];
    // Ids are compared row by row, so after a correct rotation only the lines at the end differ
    // and get redrawn.
    if (row.GetMsgId() != line->msg_id) row.SetData(line);
  }
  // The jump follows refreshView so that it goes to the bottom of the rows as now laid out, added
  // ones included. A held, locked or scrolled-up list is left where it is.
  if (!pressed_ && !locked_ && AtBottom(*list_)) {
    list_->refreshView();
    list_->jumpToBottom();
  }
  ShowWholeRows();
}

void ChatListView::UpdateContentListView(ChatListView* list, const std::deque<ChatMsgPtr>& lines, int unread,
                                         bool locked) {
  if (!list || !list->GetView()) return;
  const int records = static_cast<int>(lines.size());
  const int rows = list->GetCount();
  // New lines that found room only need extra rows; the rest pushed old lines out, and that many
  // rows rotate. With 98 rows, 100 records and 5 unread, 2 rows will be added and 5 - 2 = 3 move
  // from top to bottom. When all records are unread there is nothing worth keeping in place.
  if (unread > 0 && unread < records) list->MoveFrontToLast(unread - (records - rows));
  // The lock has to be set before the lines, because RefreshItems reads it to decide whether to
  // jump.
  list->SetIsSuoping(locked);
  list->SetDataList(lines);
  if (locked && list->GetCount() >= 2) {
    const NodePtr& inner = list->GetView()->getInnerContainer();
    const float last = list->GetItemAt(list->GetCount())->GetView()->getContentSize().height;
    // Moves the content down by the newest row and its gap, so the lines being read keep their
    // place: a last row 20 high with a gap of 5 shifts it by 25.
    inner->setPosition(inner->getPosition() - Vec2{0, last + list->GetView()->getItemsInterval()});
  }
}

}  // namespace tavo
