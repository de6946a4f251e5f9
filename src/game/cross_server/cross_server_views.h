// The windows of cross-server play: the cross boss window with its info and flop-card pages, the preview of a cross
// boss's awards, and the cross battle window with the six-world entrance and the brand page.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/common/base_view.h"
#include "game/common/sub_view.h"
#include "game/cross_server/cross_server_data.h"
#include "game/item/base_cell.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/flip_card.h"
#include "protocolcommon/obj_attr.h"

namespace tavo {

class Alert;
class BagNotice;
class BaseCell;
class XRichText;

// Moves a rich text into a vertical scroll view that stands where it stood, as wide as it and `height` high (its own
// height when absent), fills it with the markup at `font_size` and shows its top.
void ScrollRichText(const std::shared_ptr<XRichText>& rich, std::optional<float> height, std::string_view markup,
                    float line_space = 0, int font_size = 18);

// A card of the flop-card page (and, with `battle` set, of the brand page): face down or up, turning in 0.8 s.
class FlopCardRender : public Render<CrossBrandCard> {
 public:
  enum class State { None = -1, Closed = 0, Open = 1 };
  explicit FlopCardRender(bool battle = false) : battle_(battle) {}
  ~FlopCardRender() override;

  State GetState() const { return state_; }
  bool IsTurning() const { return card_.IsTurning(); }
  void ReadyBrand(const CrossBrandCard& card);
  void TurnToOpen(const CrossBrandCard& card);
  void TurnToClose(const CrossBrandCard& card);
  // The price text of the back, shown while the card lies face down and a flip is allowed.
  static std::string BackText(bool battle);

 private:
  void CreateChildCallBack() override;
  void OnFlush(const CrossBrandCard& card) override;
  NodePtr CreateSelectEffect() override { return nullptr; }
  void ShowState();
  void Turn(FlipCard::Side to, State from, State to_state);

  bool battle_;
  State state_ = State::None;
  FlipCard card_;
  NodePtr face_, back_;
  std::unique_ptr<BaseCell> cell_;
};

// A card of the brand page: its back prices the next flip against the role's gold.
class BattleBrandRender : public FlopCardRender {
 public:
  BattleBrandRender() : FlopCardRender(true) {}
};

// The flop cards of the home server: the deal, the flips of every player and the end of a deal.
class FlopCardPage : public SubView {
 public:
  FlopCardPage();
  ~FlopCardPage() override;

  // A tap on the card at that position, from 1.
  void TapCard(int position);
  void EndDeal();
  bool AnyTurning() const;
  FlopCardRender* Card(int position);

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Refresh(0); }
  void Refresh(int turned);

  Built<Ui> ui_{this};
  std::unique_ptr<Alert> confirm_;
  std::unique_ptr<Alert> notice_;
};

// The cross bosses of a copy tab: the list, the chosen boss's panel and the way to challenge it.
class CrossBossInfoPage : public SubView {
 public:
  CrossBossInfoPage();
  ~CrossBossInfoPage() override;

  int TabIndex() const { return tabbar_idx_; }
  // The tabs shown: indexes of CrossConfig.crossFBConfigList, from 1.
  static std::vector<int> ShownTabs();
  void SelectTab(int position);
  void Challenge();
  const CrossBossRow* Selected() const { return selected_; }

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void NameTheCrossToken();
  void FlushPersonalBossInfo(const CrossBossRow& row);
  void FlushAddTimer();
  void UpdateDownArrow();

  Built<Ui> ui_{this};
  std::vector<int> boss_show_cfg_;
  int tabbar_idx_ = 1;
  int name_index_ = 1;
  const CrossBossRow* selected_ = nullptr;
};

// The cross boss window: the info page and the luxury compose pages on side tabs, the flop cards, and the boss hall's
// drop pages on the cross copies' bosses.
class CrossBossView : public BaseView {
 public:
  CrossBossView();
  ~CrossBossView() override;

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;

  std::unique_ptr<CrossBossInfoPage> info_;
  std::unique_ptr<FlopCardPage> flop_;
};

// What a cross boss gives its owner and every fighter, and the way to rob its owner.
class BossRewardPreviewView : public BaseView {
 public:
  BossRewardPreviewView();
  ~BossRewardPreviewView() override;

 private:
  struct Ui;
  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int) override;
  void CloseCallBack() override;
  void Rob();

  Built<Ui> ui_{this};
};

// The six-world entrances: one a band of rebirth circles, the drops of the chosen one, and the devil-slaying value.
class CrossBattleEntrancePage : public SubView {
 public:
  CrossBattleEntrancePage();
  ~CrossBattleEntrancePage() override;

  void SelectEntrance(int index);
  void Enter();

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void ShowSelection();

  Built<Ui> ui_{this};
  int selected_ = 1;
};

// The flop cards on a cross server, priced against the role's gold, with the rules beside them.
class CrossBattleBrandPage : public SubView {
 public:
  CrossBattleBrandPage();
  ~CrossBattleBrandPage() override;

  void TapCard(int position);
  FlopCardRender* Card(int position);
  // Turns the card at that position face up, or (with 0) redraws the preview and the gold as well.
  void FlushCards(int turned);

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override { FlushCards(0); }

  Built<Ui> ui_{this};
};

// The cross accessories: the list of slots, the total attributes of the chosen one, and either its upgrade (the worn
// grade, the next and what it costs) or its forge (the stars of the present grade).
class CrossBattleEquipPage : public SubView {
 public:
  enum class Kind { None, Upgrade, Mohua };

  CrossBattleEquipPage();
  ~CrossBattleEquipPage() override;

  std::optional<int> SelectedSlot() const { return slot_; }
  // The upgrade below the top grade while not activated or the grade's stars are full; otherwise the forge.
  static Kind ViewKind(std::optional<int> slot);
  void SelectSlot(int index);
  void Up();
  void Materials();
  // Pages the list of slots by whole pages; a page outside the list is ignored.
  void PageList(int pages);
  void ItemDataChangeCallback(const BagNotice& notice);
  void RoleDataChangeCallback(OBJ_ATTR key);
  // One line a material with the bag's count, then a blank line and the requirement lines.
  static std::string ConsumeText(const CrossEquipConsume& consume);

 private:
  struct Ui;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override;
  void Refresh(bool with_list);
  void FlushTotalAttrs();
  void FlushUpgradeParts();
  void FlushMohuaParts();
  void FlushConsume();
  void FlushList();
  void FlushButtons();
  int TopRow() const;

  Built<Ui> ui_{this};
  Kind kind_ = Kind::None;
  std::optional<int> slot_;
  AttrList last_attrs_;
};

// The cross battle window: the six-world entrance, the cross accessories and the brand tabs.
class CrossBattleView : public BaseView {
 public:
  CrossBattleView();
  ~CrossBattleView() override;

  void FlushEntrance();
  void FlushEquip();
  void FlushBrand(int turned);
  void ItemDataChangeCallback(const BagNotice& notice);
  void RoleDataChangeCallback(OBJ_ATTR key);

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;

  std::unique_ptr<CrossBattleEntrancePage> entrance_;
  std::unique_ptr<CrossBattleEquipPage> equip_;
  std::unique_ptr<CrossBattleBrandPage> brand_;
};

}  // namespace tavo

namespace tavo {

// The picture that announces cross-server play, closed by any tap or its button.
class CrossServerView : public BaseView {
 public:
  CrossServerView();
  ~CrossServerView() override;

 private:
  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
};

// The trailer of cross-server play: the time until it opens, renewed every second.
class TrailerView : public BaseView {
 public:
  TrailerView();
  ~TrailerView() override;

  // The seconds until cross-server play opens; none when it is open or no day is set.
  static std::optional<double> SecondsToOpen();

 private:
  struct Ui;
  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  Built<Ui> ui_{this};
};

}  // namespace tavo
