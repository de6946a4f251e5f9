/*
 * Takes a typed name and sends it as one of two requests, chosen by whether a card was set with
 * SetUsedItem before OK is pressed. With a card the text is checked, given the server prefix and
 * sent as the role's name, after which the dialog closes and announces it. Without one the text
 * goes out as typed, and the dialog stays open.
 */
#include "game/other/change_name_view.h"

#include "base/format.h"
#include "base/utf8.h"
#include "engine/widgets/x_edit_box.h"
#include "game/chat/chat_data.h"
#include "game/common/chat_filter.h"
#include "game/common/common_strings.h"
#include "game/common/events/other_event_type.h"
#include "game/common/game_vo_manager.h"
#include "game/other/other_ctrl.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

constexpr size_t kMostWidth = 12;
constexpr size_t kMostCharacters = 6;

// Null for a name that may be had.
const char* RefusalOf(const std::string& name) {
  // Both limits apply: seven narrow letters fit the width of 12 but exceed the six characters.
  if (Utf8::FontCount(name) > kMostWidth || Utf8::Length(name) > kMostCharacters) return Language::Common::NameToLong;
  if (ChatFilter::Instance().IsIllegal(name) || name.find_first_of("* \t\n\v\f\r") != name.npos) {
    return Language::Common::IllegalContent;
  }
  return nullptr;
}

}  // namespace

ChangeNameView::ChangeNameView() {
  config_tab_ = {{"change_name_ui_cfg", 1}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

void ChangeNameView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void ChangeNameView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void ChangeNameView::LoadCallBack() {
  const auto field = Get<XEditBox>("edit_player_name");
  field->setPlaceHolder(Language::Common::InputNameTips[0]);
  field->addEditEventListener([](XEditBox& box, EditBoxEvent event) {
    if (event == EditBoxEvent::Return) ChatData::ExamineEditNameNum(box, kMostWidth);
  });
  OnClick("btn_OK", [this] { OnOkClicked(); });
  OnClick("btn_cancel", [this] { Close(); });
}

void ChangeNameView::OnOkClicked() {
  const std::string text = Get<XEditBox>("edit_player_name")->getText();
  if (text.empty()) return SysMsgCtrl::FloatingTopRightText(Language::Common::InputNameTips[1]);
  if (!used_item_series_) return OtherCtrl::RenameGuildReq(text);
  // The bare text is checked, so the prefix added below does not count towards the limits.
  if (const char* refusal = RefusalOf(text)) return SysMsgCtrl::ErrorRemind(refusal, true);

  const int merge_id = GameVoManager::Instance().GetUserVo().merge_id;
  // A merge_id of 0 or less is written as 1.
  const std::string name = Format(Language::Common::NamePrefix, merge_id > 0 ? merge_id : 1) + text;
  // Sent before Close, since releasing the dialog clears the card.
  OtherCtrl::RenameReq(*used_item_series_, name);
  Close();
  Fire(OtherEventType::MAIN_ROLE_CHANGE_NAME, name);
}

}  // namespace tavo
