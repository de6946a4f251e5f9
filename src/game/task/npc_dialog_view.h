// The window of an ordinary NPC talk. The server writes the whole page as marked-up text: the NPC's words, the rewards
// of a task and the buttons, each of which sends its function back.
#pragma once

#include <functional>

#include "game/common/base_view.h"
#include "protocolcommon/wire_consts.h"

namespace tavo {

// What the last page message said.
struct NpcDialogPage {
  ObjId obj_id = 0;
  int dialog_type = 0;
  std::string talk_str;
};

// The page markup read into its parts.
struct NpcDialogMarkup {
  struct Button {
    std::string label;
    std::string func;
  };

  // At most this many tags are read; the rest of the page is ignored.
  static constexpr int kMaxTags = 10;

  std::string body;
  std::vector<int> reward_tasks;  // One for each reward tag, also when the id cannot be read.
  std::vector<Button> buttons;

  static NpcDialogMarkup Parse(std::string_view text);
};

class NpcDialogView : public BaseView {
 public:
  // The highest role level at which the guide arrow shows.
  static constexpr int GuideLevel = 30;
  static constexpr char kCloseFunc[] = "CloseNpcDialog";

  NpcDialogView();
  ~NpcDialogView() override;

  // The page to show; the open window rebuilds itself from it.
  void SetViewData(NpcDialogPage page);
  ObjId GetNpcObjId() const { return npc_obj_id_; }
  // What a click on the dialog does: with exactly one button, that button is pressed.
  void OnClickView();
  // Called at every open, for the rest of the run, in place of nothing: the desktop tool's task bot.
  static void SetOpenHook(std::function<void(NpcDialogView&)> hook) { open_hook_ = std::move(hook); }

 private:
  struct Ui;

  void OpenCallBack() override;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushParams& params) override;

  void ClearPage();
  void ShowRewards(int task_id);
  void AddButton(const NpcDialogMarkup::Button& button, int index);
  void Press(const std::string& func, bool with_sound);
  void StartCountDown(int button);
  void FlushArrow(int button);
  void ShowRemindImg(int button, bool visible);

  std::optional<NpcDialogPage> view_data_;
  ObjId npc_obj_id_ = 0;
  Built<Ui> ui_{this};
  static inline std::function<void(NpcDialogView&)> open_hook_;
};

}  // namespace tavo
