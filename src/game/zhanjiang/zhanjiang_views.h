// The companion window and its pages (the war pet, its transforms, its signets), the stand-alone signet window, the
// skill tip and the notice of a new skill.
#pragma once

#include <memory>

#include "game/common/base_view.h"
#include "game/common/sub_view.h"
#include "game/zhanjiang/zhangchong_data.h"

namespace tavo {

class XImage;
class XRichText;

// The war pet: its model, tier and stars, its attributes and what it adds to the role, the upgrade, the three state
// buttons, five skill slots and four equipment cells of one group; doors cover it until it is activated.
class ZhangChongView : public SubView {
 public:
  explicit ZhangChongView(ZhangchongData& data);

  // The tier as numeral pictures, top to bottom, ending with the rank word.
  static std::vector<std::string> RankLabelPaths(int tier);
  // Draws them in `label`, a column beside `backdrop`, which grows to the column's height.
  static void DrawRankLabel(const std::shared_ptr<XRichText>& label, XImage& backdrop, int tier);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  void OnInfoChange(std::optional<HeroDataChange> change);
  void OnFlushView();
  void FlushCost();
  void FlushStateMarker();
  void FlushEquip();
  void FlushSkillGrey();
  void FlushDoors();
  void OnActivate();
  void OnUpgrade();
  void OnStateButton(HERO_STATE state);

  Built<Ui> ui_{this};
  ZhangchongData& data_;
  int equip_type_ = 0;  // 0 shows slots 1 to 4, 4 shows slots 5 to 8; kept for the whole run
  bool ls_time_ = false;
};

// The transform types: activate, raise and show one, with its attributes and the power of them all.
class ZhanjiangHuanhuaView : public SubView {
 public:
  ZhanjiangHuanhuaView();

  // The rows of the type list: each carries its own type, so a locked earlier type shifts no later one.
  static std::vector<int> UnlockedTypes();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override;

  void SelectType(int type);
  void FlushAttrLists();
  void FlushArrows();
  void FlushRows();
  void OnLevelButton();
  void OnShowButton();
  int LevelOf(int type) const;

  Built<Ui> ui_{this};
  int select_type_ = 1;
  bool ls_time_ = false;
};

// The engraving page of the signet tab: the worn pieces of one group, the next level's material and the engraving.
class ZhanchongKySubView : public SubView2 {
 public:
  ZhanchongKySubView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override;

  void FillPanel();
  void OnEngrave();
  ItemRef SelectedPiece() const;

  Built<Ui> ui_{this};
  int equip_type_ = 1;    // 1 the Vic group, 2 the God group
  int select_index_ = 1;  // the selected row, from 1
};

// The signet tab: the frame turns its two sub-tabs into a second row, both served by one engraving page.
class ZhangchongKeyinView : public SubView {
 public:
  ZhangchongKeyinView();

 private:
  ZhanchongKySubView engrave_page_;
};

class ZhanjiangView : public BaseView {
 public:
  explicit ZhanjiangView(ZhangchongData& war_pet);
  ~ZhanjiangView() override;

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;

  ZhangChongView pet_page_;
  ZhanjiangHuanhuaView huanhua_page_;
  ZhangchongKeyinView keyin_page_;
};

// Any of the war pet's eight slots, with the attributes of its signet level beside those of the next.
class ZhanjiangKyView : public BaseView {
 public:
  ZhanjiangKyView();
  ~ZhanjiangKyView() override;

  struct Row {
    int slot = 0;
    ItemRef equip;
  };

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  void SelectRow(int position);
  void FlushCost();
  void FlushAttrs();
  void FlushRows();
  void OnEngrave();

  Built<Ui> ui_{this};
  int select_slot_ = 1;
};

// Which supreme gift grants a skill of the war pet, and the way to it while it is not bought.
class ZhanjiangSkillTipView : public BaseView {
 public:
  ZhanjiangSkillTipView();

 private:
  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;

  int skill_index_ = 1;
};

// A banner for a new or raised companion skill, which closes itself after 3 s.
class ZhanjiangSkillUpgradeView : public BaseView {
 public:
  ZhanjiangSkillUpgradeView();
  ~ZhanjiangSkillUpgradeView() override;

  void CloseHelper() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;

  Built<Ui> ui_{this};
  Handle close_timer_;
};

}  // namespace tavo
