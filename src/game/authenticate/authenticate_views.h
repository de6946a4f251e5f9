// The screens of appraisal: the page of the equipment window, the quality tip of a piece, the preview of what
// appraisal can give, and the re-roll window of one line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/common/base_view.h"
#include "game/common/sub_view.h"
#include "protocolcommon/item_record.h"
#include "protocolcommon/protocol/protocol_204_equip_growth.h"

namespace tavo {

// One line of a page's list: the formatted text of the line's own row, its tier and star.
struct AuthenticateLineRow {
  int index = 0;  // the line, from 1
  std::optional<std::string> type_str, value_str;
  int pz = 0;
  int star = 0;
  int equ_index = 0;
  AppraisalLine one_attr;
};

class BaseRender;
// A row's flash over its whole size, which the lines show when they change.
void FlashRow(BaseRender& row);

// The re-roll tier (1 to 4) of a line, which names its badge and the re-roll window's kind.
int RerollTier(int tier, int star);
const char* RerollBadge(int tier, int star);
// The rows of one side of a slot's lines: each line formatted from its own row, so that a line without a row, with
// two entries or with another profession's attribute leaves the others' texts in place.
std::vector<AuthenticateLineRow> FormatLines(const std::vector<AppraisalLine>& lines, int equip_index);

class AuthenticateView : public SubView {
 public:
  AuthenticateView();
  ~AuthenticateView() override;

 private:
  struct Ui;
  class EquipItem;
  class AttrTextRender;
  class NewAttrRender;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override;

  void FlushEquipList(bool to_top);
  void SelectRow(int row, int equip_index);
  void FlushLines();
  void FlushConsumes();
  void OnAction(int action);
  void OnResult();

  Built<Ui> ui_{this};
  int select_equip_index_ = 1;
  int select_equip_slot_ = 0;
  int is_tihuan_ = 0;
};

// The quality of one piece's appraisal.
class AuthenticateTipView : public BaseView {
 public:
  AuthenticateTipView();
  void SetData(const ItemDataWrapper& equip);

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OpenCallBack() override;
  void CloseCallBack() override;

  Built<Ui> ui_{this};
  std::optional<ItemDataWrapper> equip_;
};

// What appraisal can give.
class PreviewAttrTip : public BaseView {
 public:
  PreviewAttrTip();

 private:
  struct Ui;
  class AttrItem;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OpenCallBack() override;
  void CloseCallBack() override;

  Built<Ui> ui_{this};
};

// The re-roll of one line of one piece, in one of four kinds.
class XilianView : public BaseView {
 public:
  XilianView();
  ~XilianView() override;

  // The kind 1 to 4, the piece as base slot + 1, and the line from 1.
  void SetData(int kind, int equip_index, int line);

  static constexpr const char* kKindNames[] = {"精致洗炼", "卓越洗炼", "完美洗炼", "传说洗炼"};
  // The text of a line's next step in a kind: the attribute there, the top, or what the line must reach first.
  static std::string NextText(int tier, int star, int attr_type, int kind);
  // Whether a kind raises a line: tier k at 15 stars, or tier k + 1 below.
  static bool KindRaises(int kind, int tier, int star);

 private:
  struct Ui;
  class XlianRender;
  class XlItemRender;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  void OnSend();
  void OnResult(const std::vector<AuthenticateLine>& lines);

  Built<Ui> ui_{this};
  int xl_index_ = 1;
  int equip_index_ = 1;
  int attr_index_ = 1;
  int check_item_ = 1;
  std::vector<AuthenticateLine> old_attr_;
};

}  // namespace tavo
