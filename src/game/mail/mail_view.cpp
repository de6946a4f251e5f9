/*
 * Shows the mail box and turns the player's taps into requests to the server. The page works on
 * copy_, its own copy of the box, which OnFlush and the button handlers take afresh from MailData.
 * Handlers mark mails read or unread in that copy so that the detail changes at once, while the
 * box itself changes only through the controller's messages, whose refresh then replaces the copy.
 * The mail type, together with the read and reward flags, decides which cells show and whether a
 * mail may be deleted.
 */
#include "game/mail/mail_view.h"

#include <algorithm>

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "config/award.h"
#include "config/level_cfg.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "game/item/item_kinds.h"
#include "game/mail/mail_ctrl.h"
#include "game/mail/mail_strings.h"
#include "game/widgets/cell_list.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/alert.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kRedPacketItem = 813;
constexpr float kBodyLineSpacing = 8;

bool IsOneOf(int type, std::initializer_list<int> types) { return std::ranges::find(types, type) != types.end(); }

bool IsMassMail(const MailInfo& mail) { return IsOneOf(mail.mail_type, {12, 13}); }

// Types whose rewards are read from the parsed attachments in tab. A mass mail belongs here only
// with attachments; without them it falls to IsNoticeGroup, so no mail is in both groups.
bool IsEntryRewardGroup(const MailInfo& mail) {
  return IsOneOf(mail.mail_type, {1, 7, 8, 11, 20, 21, 22, 23, 24, 25, 26}) || (IsMassMail(mail) && !mail.tab.empty());
}

// A mail whose attachments wait shows the flag over its detail.
bool ShowsWaitingFlag(const MailInfo& mail) {
  if (mail.is_get_reward != 0) return false;
  return IsOneOf(mail.mail_type, {6, 2, 1, 7, 8, 11, 20, 21, 22, 23, 24}) || (IsMassMail(mail) && !mail.tab.empty());
}

ItemDataWrapper Stack(int item_id, int64_t count, int bind) {
  // A missing record is only logged; the stack is still returned and takes its place in the strip.
  if (ItemData::GetItemConfig(item_id).id == 0)
    Log("[MailView] an attachment names item {}, which has no record", item_id);
  return {.item_id = item_id, .num = count, .is_bind = bind};
}

class MailRender : public Render<MailInfo> {
 protected:
  void OnFlush(const MailInfo& mail) override {
    SetText("txt_mail_title", mail.title);
    const bool read = mail.is_read == 1;
    SetImage("img_mail", ResPath::GetMail(read ? "mail_readed" : "mail_unread"));
    SetImage("img_mail_bx", ResPath::GetMail(read ? "mail_bx2" : "mail_bx1"));
    // Follows tab alone, so the box picture stays after the attachments are taken; img_flag_mail_2
    // is the one that goes by need_remind, where 0 means that they still wait.
    SetShown("img_mail_bx", !mail.tab.empty());
    SetShown("img_flag_mail_2", mail.need_remind == 0);
    SetShown("txt_mail_remiantime", false);
    SetShown("txt_name", false);
  }

  NodePtr CreateSelectEffect() override {
    const auto& view = GetView();
    // The order 99 draws the frame over row children of a lower order.
    return view->addChild(
        XUI::CreateImageViewScale9(view->getContentCenter(), view->getContentSize(), ResPath::GetCommon("img9_285")),
        99);
  }
};

}  // namespace

struct MailView::Ui {
  ListView<MailRender> list;
  AwardList rewards;
  std::unique_ptr<Alert> delete_alert;
  std::shared_ptr<XScrollView> body_scroll;
};

// The same name as in mail_ctrl.cpp, which opens and flushes the page by it.
MailView::MailView() : SubView(ViewDef("Society#Mail")) {
  config_tab_ = {{"mail_ui_cfg", 1}};
  texture_path_list_ = {"res/xui/mail.png"};
  title_img_path_ = ResPath::GetWord("word_mail");
}

MailView::~MailView() = default;

// Mails that need only be read before they can be deleted. The group is wider than
// MailData::IsNotice: it adds type 9 and mass mails without attachments.
bool MailView::IsNoticeGroup(const MailInfo& mail) {
  return IsOneOf(mail.mail_type, {3, 4, 5, 10, 9}) || (IsMassMail(mail) && mail.tab.empty());
}

bool MailView::IsDeletable(const MailInfo& mail) {
  const bool read = mail.is_read == 1;
  if (IsNoticeGroup(mail)) return read;
  // A consignment mail with no proceeds has nothing to take, so reading it is enough; with
  // proceeds it falls through and must also have is_get_reward at 1.
  if (mail.mail_type == static_cast<int>(MailEventType::mailConsignItem) && mail.reward_item == 0) return read;
  return read && mail.is_get_reward == 1;
}

std::vector<ItemDataWrapper> MailView::RewardItems(const MailInfo& mail) {
  std::vector<ItemDataWrapper> items;
  // Callers that want the cells of a mail just tapped must set is_read to 1 first, as
  // SelectMailCallback does.
  if (mail.is_read != 1 || mail.is_get_reward != 0) return items;
  switch (mail.mail_type) {
    case static_cast<int>(MailEventType::mailConsignItem):
      if (mail.reward_item > 0) {
        items.push_back(Stack(MoneyTypeDef(static_cast<MoneyType>(mail.reward_type)), mail.reward_item, 0));
      }
      return items;
    case static_cast<int>(MailEventType::mailRebackRedPacket):
      // For this type reward_item is the number of items, not an item id.
      items.push_back(Stack(kRedPacketItem, mail.reward_item, 0));
      return items;
    case static_cast<int>(MailEventType::mailCrossServerReturn):
      for (const MailAttachment& entry : mail.tab) {
        items.push_back(ItemData::FormatItemData(Award{.type = static_cast<tagAwardType>(entry.item_type),
                                                       .id = entry.id,
                                                       .count = entry.count,
                                                       .bind = entry.is_bind}));
      }
      return items;
    case MailRecord::kItemMailType:
      if (mail.item_data.item_id > 0) items.push_back(mail.item_data);
      return items;
    default: break;
  }
  if (!IsEntryRewardGroup(mail)) return items;
  for (const MailAttachment& entry : mail.tab) {
    const auto type = static_cast<tagAwardType>(entry.item_type);
    // Equipment names its item in entry.id and keeps its bind. Another type is shown by the
    // virtual item that stands for it, with bind 0 and entry.id unused: a count of 500 gives one
    // cell of 500. A count of 0 or less, or a type with no virtual item, is logged instead.
    if (type == tagAwardType::qatEquipment) {
      items.push_back(Stack(entry.id, entry.count, entry.is_bind));
    } else if (const std::optional<int> virtual_id = ItemData::GetVirtualItemId(type); virtual_id && entry.count > 0) {
      items.push_back(Stack(*virtual_id, entry.count, 0));
    } else {
      Log("[MailView] mail {} has an attachment of type {} that shows as nothing", mail.mail_id, entry.item_type);
    }
  }
  return items;
}

void MailView::LoadCallBack() {
  ui_->list.Create(Ph("ph_mail_item_list"),
                   {.row = Ph("ph_mail_item").record, .interval = 5, .jump = JumpDirection::Top});
  // Rows count from 0, while SelectMailCallback and current_index_ count from 1.
  ui_->list.SetSelectCallBack([this](MailRender& row) { SelectMailCallback(row.GetIndex() + 1); });
  // The strip takes its placeholder's width, which holds four cells 20 px apart whole; four widths of a cell and 10 px
  // would cut the fourth.
  ui_->rewards.Create(Ph("ph_item_bg_1"), {.interval = 20, .margin = 6});
  OnClick("btn_tiqu", [this] { OnClickTiQUGoodsHandler(); });
  OnClick("btn_all_tiqu", [this] { OnClickTiQuAllGoodsHandler(); });
  OnClick("btn_delete", [this] { OnClickDeleteMailHandler(1); });
  OnClick("btn_delete_simple", [this] { OnClickDeleteMailHandler(2); });

  // The body scrolls in a view of its own size.
  auto body = Get<XRichText>("rich_mail_content");
  const Size size = body->getContentSize();
  // Moves from the body's top left corner to the centre of the scroll view: a body of 300 by 200
  // at (10, 400) gives (160, 300). Position, parent and z order are all read before the body is
  // taken out of its parent.
  ui_->body_scroll = XUI::CreateScrollView(body->getPosition() + Vec2{size.width / 2, -size.height / 2},
                                           {size.width, size.height + 1});
  ui_->body_scroll->setName("scroll_mail_content");
  body->getParent()->addChild(ui_->body_scroll, body->getLocalZOrder());
  body->removeFromParent();
  ui_->body_scroll->addChild(body);
  body->setVerticalSpace(kBodyLineSpacing);
}

void MailView::OpenCallBack() {
  current_index_ = 1;
  AudioManager::Instance().PlayOpenCloseUiEffect();
}

void MailView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void MailView::ShowIndexCallBack(int) {
  // OnFlush leaves this flag alone, so it is hidden here and stays so until a tap on a waiting
  // mail shows it.
  SetShown("img_flag_mail", false);
  Flush();
}

// Closing does not clear the id, so a flush after reopening goes back to the mail last tapped
// while it is still in the box.
void MailView::ReleaseCallBack() { read_mail_id_ = 0; }

// Clamps the position to the copy: position 7 among 5 mails gives the fifth, which covers a box
// that shrank by deletions. The pointer leads into copy_, so it must be fetched again after each
// new copy.
MailInfo* MailView::CurrentMail() {
  if (copy_.empty()) return nullptr;
  return &copy_[std::min<size_t>(std::max(current_index_, 1), copy_.size()) - 1];
}

void MailView::OnFlush(const FlushParams&) {
  copy_ = MailData::Instance().GetMailContent();
  // Must come before SetDataList, since the rows draw their flag from need_remind.
  for (MailInfo& mail : copy_) mail.need_remind = MailData::HasRewardWaiting(mail) ? 0 : 1;
  ui_->list.SetDataList(copy_);
  const auto read = std::ranges::find(copy_, read_mail_id_, &MailInfo::mail_id);
  // Follows the mail, not the position: if the first mail was tapped and a new one arrives in
  // front, the index goes from 1 to 2. An id of 0 means that none was tapped, and the index then
  // stays as it was.
  if (read_mail_id_ != 0 && read != copy_.end()) current_index_ = static_cast<int>(read - copy_.begin()) + 1;
  ui_->list.ChangeToIndex(current_index_ - 1);

  const int most = LoadConfig(GlobalConfig)->wSendMailMaxCount;
  const int count = static_cast<int>(copy_.size());
  SetText("lbl_mail_count", Format(Language::Mail::Count, count, most),
          count >= most ? COLOR3B::RED : COLOR3B::DULL_GOLD);
  // The highlighted mail is the one shown. An unread one shows an empty detail until it is tapped: a refresh reads
  // no mail on the server.
  if (MailInfo* mail = CurrentMail()) {
    ShowContent(*mail);
    FlushRewardCell(*mail);
  }
}

void MailView::SelectMailCallback(int position) {
  if (position < 1 || position > static_cast<int>(copy_.size())) return;
  current_index_ = position;
  MailInfo& mail = copy_[position - 1];
  read_mail_id_ = mail.mail_id;
  MailCtrl::SendReadMailReq(mail.mail_id);
  // Set without waiting for the ack, because ShowContent and RewardItems both give nothing for an
  // unread mail.
  mail.is_read = 1;
  ShowContent(mail);
  FlushRewardCell(mail);
  SetShown("img_flag_mail", ShowsWaitingFlag(mail));
}

// An unread mail blanks all four texts. The delete handlers use this too, setting is_read to 0 in
// the copy to empty the detail.
void MailView::ShowContent(const MailInfo& mail) {
  const bool read = mail.is_read == 1;
  SetText("txt_sender_name", read ? Language::Mail::Sender_Name : "");
  SetText("txt_theme_content", read ? mail.title : "");
  SetText("txt_time", read ? FormatDate("%Y/%m/%d %H:%M", mail.send_time) : "");
  auto body = Get<XRichText>("rich_mail_content");
  RichTextUtil::ParseRichText(body, read ? mail.content_desc : "");
  body->refreshView();
  if (ui_->body_scroll) {
    const Size view = ui_->body_scroll->getContentSize();
    // The inner height is never less than the view's, so short text stays at the top. With a view
    // of 200, a text of 350 puts the body's top at 350 and a text of 80 puts it at 200.
    const float height = std::max(body->getInnerContainerSize().height, view.height);
    ui_->body_scroll->setInnerContainerSize({view.width, height});
    body->setAnchorPoint(XUI::LEFT_TOP);
    body->setPosition({0, height});
    ui_->body_scroll->jumpToTop();
  }
}

void MailView::FlushRewardCell(const MailInfo& mail) {
  // Both take buttons are off for a read consignment mail with no proceeds; showing another mail
  // turns them on again.
  const bool empty_proceeds = mail.mail_type == static_cast<int>(MailEventType::mailConsignItem) &&
                              mail.reward_item == 0 && mail.is_read == 1 && mail.is_get_reward == 0;
  for (const char* button : {"btn_tiqu", "btn_all_tiqu"}) Get<XButton>(button)->setEnabled(!empty_proceeds);
  ui_->rewards.SetDataList(RewardItems(mail));
}

void MailView::OnClickDeleteMailHandler(int mode) {
  copy_ = MailData::Instance().GetMailContent();
  mail_id_list_.clear();
  if (mode == 1) {
    for (const MailInfo& mail : copy_) {
      if (IsDeletable(mail)) mail_id_list_.push_back(mail.mail_id);
    }
  } else if (MailInfo* mail = CurrentMail()) {
    // Notices and consignment mails are left out of both the blanking and the question below.
    const bool plain = !IsNoticeGroup(*mail) && mail->mail_type != static_cast<int>(MailEventType::mailConsignItem);
    if (IsDeletable(*mail)) {
      mail_id_list_.push_back(mail->mail_id);
      if (plain) {
        mail->is_read = 0;
        ShowContent(*mail);
      }
    } else if (plain && mail->is_read == 1 && mail->is_get_reward == 0) {
      if (!ui_->delete_alert) ui_->delete_alert = std::make_unique<Alert>(Language::Mail::DeleteWithReward);
      const uint32_t id = mail->mail_id;
      // Holds the id, not the pointer, because copy_ may be replaced while the alert is open. The
      // detail is blanked only if that mail is still the one shown. The alert is reused, so the
      // function is set anew each time.
      ui_->delete_alert->SetOkFunc([this, id] {
        if (MailInfo* shown = CurrentMail(); shown && shown->mail_id == id) {
          shown->is_read = 0;
          ShowContent(*shown);
        }
        ui_->rewards.SetDataList({});
        SetShown("img_flag_mail", false);
        MailCtrl::SendDeleteMailReq({id});
      });
      ui_->delete_alert->Open();
    }
  }
  // Also reached when the alert has just opened; the list is empty then, and the mail's own
  // request waits for the player's OK.
  MailCtrl::SendDeleteMailReq(mail_id_list_);
}

void MailView::OnClickTiQUGoodsHandler() {
  copy_ = MailData::Instance().GetMailContent();
  MailInfo* mail = CurrentMail();
  // Notices have nothing to take, so no request goes out for them.
  if (!mail || IsNoticeGroup(*mail)) return;
  MailCtrl::SendMailGetRewardReq(mail->mail_id);
  mail->is_read = 1;
  ShowContent(*mail);
  SetShown("img_flag_mail", false);
}

void MailView::OnClickTiQuAllGoodsHandler() {
  MailCtrl::SendAllMailAcceptReq();
  copy_ = MailData::Instance().GetMailContent();
  // Taken after the copy, so that it points into the same vector as the loop and the addresses can
  // be compared.
  const MailInfo* current = CurrentMail();
  for (MailInfo& mail : copy_) {
    // Mails without attachments and these types keep their read state; the others are marked read
    // in the copy only, and the detail is redrawn if the current mail is among them.
    if (mail.tab.empty() || IsOneOf(mail.mail_type, {3, 4, 5, 9, 10, 13})) continue;
    mail.is_read = 1;
    if (&mail == current) ShowContent(mail);
  }
  ui_->list.ChangeToIndex(0);
  SetShown("img_flag_mail", false);
}

}  // namespace tavo
