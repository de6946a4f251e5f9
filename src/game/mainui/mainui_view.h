// The head-up display: one view under all others, which lets touches through to the world. It divides the screen
// into nine anchored layouts and builds the HUD's parts on them.
#pragma once

#include "game/common/base_view.h"
#include "game/item/item_ref.h"
#include "game/mainui/mainui_part.h"

namespace tavo {

struct AttrChange;
class XLayout;

// Each of these layouts covers the whole screen. The HUD's scale shrinks it towards the point that it is named after.
// They are numbered as HudPanels::Place.
enum class LAYOUT_PART {
  CENTER = 1,
  LEFT_TOP,
  CENTER_TOP,
  RIGHT_TOP,
  CENTER_LEFT,
  CENTER_RIGHT,
  BOTTOM_LEFT,
  BOTTOM_RIGHT,
  BOTTOM_CENTER,
};

class MainuiView : public BaseView {
 public:
  MainuiView();
  ~MainuiView() override;

  // Builds it, hidden, unless that is done.
  void StartLoad();
  // Hides it, still open, under a full-screen window.
  void SetCovered(bool covered);
  // How far it still has to move as it drops into its place on opening: a point of the screen, moved by this and
  // then converted through a part, lands where the same point lies in that part once it rests.
  Vec2 StillToDrop() const;

  const MainuiMultiLayout& GetRootLayout() const { return mt_layout_root_; }
  const MainuiMultiLayout& GetPartLayout(LAYOUT_PART part) const {
    return layout_parts_[static_cast<size_t>(part) - 1];
  }

  // Null before the HUD is built.
  template <class Part>
  Part* FindPart() const {
    for (const auto& part : mainui_part_list_) {
      if (auto* found = dynamic_cast<Part*>(part.get())) return found;
    }
    return nullptr;
  }

  // There is no separate task part (the tracker lives in the small parts): null.
  MainuiPart* GetTask() const { return nullptr; }
  // Draws nothing.
  void TextShow() {}

  // These go to every part.
  void SetHeadAndRightTopVisible(bool visible);
  void RightMenuChange(bool show);
  // The task-finish picture of that number.
  void ShowTip(int number);
  // Opens or hides the list of the players nearby.
  void OpenNearTarget();
  // The call-outs that point at the icons of the charge gift (in the look that it asks for) and of the rush buy; a tap
  // on one opens its window. Nothing shows while no icon opens that window.
  void SetChargeGfitShow();
  void SetQiangGouShow();
  // The icon of that window was tapped: the charge gift's call-out goes.
  void SetRemoveCharge(std::string_view view_def);
  // The first part that knows the name answers. A feature's icon goes by its link, or by "iconbar#<link>".
  UiNodeAnswer OnGetUiNode(std::string_view name) override;

 private:
  void LoadCallBack() override;
  void ReleaseCallBack() override;
  void SetVisible(bool visible) override;

  void CreateLayouts();
  void CreateParts();
  template <class Part>
  void CreateMainuiPart() {
    mainui_part_list_.push_back(std::make_unique<Part>(*this));
  }
  void LayoutPartsScale(double scale);
  // mainui_view_shows.cpp
  struct Shows;
  void BindShows();
  void ReleaseShows();
  void RoleDataChangeCallback(const AttrChange& change);
  void ShowPicture();
  void RoleAttrUpRffect(const AttrChange& change);
  void BagDataChangeCallback(const ItemRef& item);
  void OnMainRoleUseSkill(int skill_id);
  void ShowCallOut(std::shared_ptr<XLayout> Shows::*slot, std::string_view link, const std::string& painting,
                   int effect);
  void OnUpdateBrilliantIcon();
  void OnUpdateRareTreasureIcon();

  MainuiMultiLayout mt_layout_root_;
  std::array<MainuiMultiLayout, 9> layout_parts_;
  std::vector<std::unique_ptr<MainuiPart>> mainui_part_list_;
  bool is_covered_ = false;
  int change_level_ = 0;
  int charge_gift_num_ = 0;  // 1 once the charge gift's call-out was shown in this run
  std::shared_ptr<Shows> shows_;
  Handle rare_treasure_timer_;
  int64_t rare_treasure_ticks_ = 0;  // refreshes left to the rare treasure's countdown
};

}  // namespace tavo
