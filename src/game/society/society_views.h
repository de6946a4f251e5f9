// The society window with its relation page, the search-and-add view, the friend-request view and the trace dialog.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/common/base_view.h"
#include "game/common/sub_view.h"
#include "game/common/xui_base_view.h"
#include "game/dialogs/menu_item.h"

namespace tavo {

struct RelationRow;
class XEditBox;
struct FriendRequest;
struct SearchRecord;

// The friends, enemies and blacklist as three groups, and private chat with the member chosen last.
class SocietyFriendPage : public SubView {
 public:
  SocietyFriendPage();
  ~SocietyFriendPage() override;

  // The role menu of a member of a group.
  static std::vector<MenuIndex> MemberMenu(const RelationRow& row);
  // The text of a level with its rebirth circle: "80级", "2转80级".
  static std::string LevelText(int circle, int level);
  // The input of the page's chat; null before it is built or without the chat.
  XEditBox* GetInputEdit() const;
  // The member chosen last, to whom private lines go.
  const std::optional<RelationRow>& ChatData() const { return chat_data_; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int) override;
  void CloseCallBack() override;
  void OnFlush(const FlushParams&) override;
  void FlushTabbarSelect();
  void SelectChildNodeCallback(const RelationRow& row);
  // The private lines of the run, of every partner.
  void SetChatListData();

  Built<Ui> ui_{this};
  std::optional<RelationRow> chat_data_;
};

class SocietyView : public BaseView {
 public:
  SocietyView();
  ~SocietyView() override;

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;

  SocietyFriendPage friend_page_;
};

// Players found by name, each with a button that asks them to be friends.
class SocietySearchAddView : public BaseView {
 public:
  SocietySearchAddView();
  ~SocietySearchAddView() override;

  static std::vector<MenuIndex> SearchMenu(const SearchRecord& record);

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void OnSearchClicked();

  Built<Ui> ui_{this};
};

// The friend requests waiting, with agree on each and refuse or agree to all.
class SocietyApplyListView : public BaseView {
 public:
  SocietyApplyListView();
  ~SocietyApplyListView() override;

  static std::vector<MenuIndex> ApplyMenu(const FriendRequest& request);

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void OnAllRefuseClicked();
  void OnAllAgreeClicked();

  Built<Ui> ui_{this};
};

struct TraceDlgData {
  std::string name;
  std::string map_name;
  int pos_x = 0;
  int pos_y = 0;
  int index = 1;  // which tip
  std::string btn_1_name;
  std::function<void()> call_back_1;
};

// Where a traced player stands.
class TraceDlgView : public XuiBaseView {
 public:
  TraceDlgView();

  void SetViewData(TraceDlgData data);

 private:
  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  TraceDlgData data_;
};

}  // namespace tavo
