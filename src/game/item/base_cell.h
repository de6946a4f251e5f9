// The square that shows one item everywhere: quality background, icon, count, levels, badges and marks. A tap opens
// the item's tip. cell_list.h has a row of them.
//
//   BaseCell cell(Ph("ph_cell"));
//   cell.SetData(item);  // or SetItem(id, count), SetAward(row), SetConsume(row)
#pragma once

#include "game/common/color.h"
#include "game/common/hub_list.h"
#include "game/item/item_ref.h"
#include "gameui/widgets/base_render.h"
#include "protocolcommon/item_type.h"

namespace tavo {

enum class EquipTip;
struct Award;
struct Consume;
struct ItemConfig;
struct ItemStack;

// The look of a slot. An empty path leaves that part as it is.
struct CellSkinStyle {
  std::string bg;      // never replaced by a quality background
  std::string bg_ta;   // the silhouette that shows while there is no icon
  std::string bg_ta2;  // the word under it
};

enum class CellLockType { Grey = 1, Icon = 2, Unmarked = 3 };

// The badge on a cell's top edge.
enum class OrderKind {
  ChuanShi = 1,
  ReXue = 2,
  ShenHao = 3,
  MoZhuang = 4,
  Shen = 5,
  Mo = 6,
  Xian = 7,
  Gui = 8,
  Jie = 99
};

// The pictures "<prefix><order>" of a row of stars.
struct StarStyle {
  std::string prefix = "start_s_lv_";
  std::string lead_prefix = "start_s_lv_";
  int count = 5;
};

// It shows a copy of the item. Every part is made when it is first shown, and a redraw hides most of the marks that an
// owner set, so set those after the data. A subclass that overrides OnFlush calls this one first.
class BaseCell : public Render<ItemDataWrapper> {
 public:
  static constexpr float SIZE = 80;
  static constexpr char DEFAULT_BG[] = "cell_100";

  BaseCell();
  // Empty, and centred on the placeholder.
  explicit BaseCell(const Placeholder& spot, std::optional<int> zorder = {});
  ~BaseCell() override;

  // A layout of the cell's size, for containers that need one.
  static const LayoutPtr& Layout();
  // The grids of the player's own items, whose cells point out better equipment.
  static bool IsMyGrid(std::string_view name);
  // Whether a bag piece of a kind that a feature dresses beats the one worn, for the arrow on its cell; the first that
  // answers wins, and none answers for other kinds. Places: the worn equipment 1, runes 2, star souls 3, wings 4, the
  // war pet 10, battle runes 20.
  using BeatsWorn = std::optional<bool>(const ItemDataWrapper& item);
  static HubList<int, BeatsWorn>& BetterPieces();
  // An entry that answers yes where `beats` says so, and leaves the other pieces to the entries after it.
  static Handle AddBetterWhen(int place, std::function<bool(const ItemDataWrapper& item)> beats);
  // "9999", "2.35万", "1.99亿".
  static std::string FormatCount(int64_t num);

  // --- What it shows. A record with nothing in it is no data.

  void SetData(std::optional<ItemDataWrapper> data);
  void SetData(const ItemDataWrapper& item) { SetData(std::optional(item)); }
  void SetData(const ItemRef& item) { SetData(item ? std::optional(*item) : std::nullopt); }
  void SetItem(int item_id, int64_t num = 1) { SetData(ItemDataWrapper{.item_id = item_id, .num = num}); }
  void SetItem(const ItemStack& stack);
  // A currency shows as its virtual item. An award shows whatever its sex or profession.
  void SetAward(const Award& award);
  void SetConsume(const Consume& cost);
  // Without a redraw: the last item's background and effect stay.
  void ClearData();
  // Whether it holds an item of that type and, when one is given, of that sub-type.
  bool IsItemOfType(ItemType type, std::optional<int> sub_type = {}) const;

  // The name of its grid, or "equip" for a worn piece.
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& GetName() const { return name_; }

  // --- Taps

  // With EquipTip::FROM_BAG, a double tap uses or equips the item.
  void SetItemTipFrom(EquipTip from) { item_tip_from_ = from; }
  void SetIsShowTips(bool show) { is_showtip_ = show; }
  bool GetIsShowTips() const { return is_showtip_; }
  // Where the owner's list holds the shown item; -1 once the cell is emptied.
  int GetFromIndex() const { return data_from_index; }
  void SetFromIndex(int index) { data_from_index = index; }
  void SetLongClickCallBack(std::function<void(BaseCell&)> callback);

  // --- States

  // A closed slot has no data and is not redrawn.
  void SetOpen(bool open);
  bool GetIsOpen() const { return is_open_; }
  // A tap on a locked cell only shows the reason.
  void SetIsLock(bool locked, std::optional<std::string> reason = {}, CellLockType type = CellLockType::Grey);
  bool GetIsLock() const { return is_lock_; }
  // Lasts until the next data.
  void MakeGray(bool grey);
  // The item no longer turns grey when it expires, until the next data.
  void CancelLeftTimer() { left_timer_ = {}; }
  bool IsGray() const { return make_gray_; }

  // --- Backgrounds and pictures

  // Takes effect at the next change of background.
  void SetCellBgVis(bool visible) { is_show_cell_bg_ = visible; }
  void SetCellBg(const std::string& path);
  void SetCellSpecialBg(const std::string& path);
  void SetSkinStyle(const CellSkinStyle& style);
  void SetBgTa(const std::string& path);
  void SetBgTa2(const std::string& path);
  void SetBgTaVisible(bool visible);
  void SetNoIconImgVis(bool visible);
  virtual void SetItemIcon(const std::string& path, float scale = 1);
  void SetIconScale(float scale);
  // The icon's picture, for an owner that animates it; null while the cell has none.
  std::shared_ptr<XImage> GetItemIcon() const;
  void SetQualityIcon(const std::string& path);
  void SetDecorateImg(const std::string& path);
  void SetStepImg(const std::string& path);
  void SetSpecilImgVisible(bool visible, const std::string& path = {}, Vec2 at = {40, 40});
  // A further picture of the owner's.
  std::shared_ptr<XImage> CreateImage(const std::string& path, Vec2 at, int zorder);

  // --- Marks. Those that can be remembered come back with every redraw.

  virtual void SetBindIconVisible(bool visible);
  void SetUselessModalVisible(bool visible);
  void SetNeedUselessModdal(bool need) { need_useless_modal_ = need; }
  void SetIsChoiceVisible(bool visible);
  void SetUnopenIconVisible(bool visible);
  void SetLockIconVisible(bool visible);
  void SetNewFlagIconVisible(bool visible);
  void SetUpFlagIconVisible(bool visible, bool remember = false);
  void SetRemind(bool visible, bool remember = false, Vec2 at = {50, 50});
  void SetProfIconVisible(bool visible, int prof = 0);
  void SetAddIconPath(bool visible, float y = 40);

  // --- Texts. An empty one hides its place.

  // Counts up to `n` are not shown; at first, a count of 1.
  void SetHideNumTxtLessNum(int64_t n) { hide_num_if_less_numx_ = n; }
  void SetRightBottomTexVisible(bool visible);
  // Markup, in the place of the count.
  virtual void SetRightBottomText(std::string_view text, Color3B color = COLOR3B::WHITE, int size = 20);
  void SetRightBottomImageNumText(int64_t number);
  virtual void SetRightTopNumText(std::string text, Color3B color = COLOR3B::WHITE, bool low = false);
  void SetRightTopNumText2(std::string text, Color3B color = COLOR3B::WHITE);
  void SetLeftTopText(std::string text, Color3B color = COLOR3B::WHITE);

  // --- Effects. An id of 0 stops one.

  // Whether the effect of the item's record is drawn.
  void SetCfgEffVis(bool visible);
  void SetItemEffect(int effect_id, float scale = 1, bool jump = false);
  void SetQualityEffect(int effect_id, float scale = 1);

  // --- Badges. A redraw chooses them by the kind of item.

  void SetOrderType(OrderKind kind, std::optional<int> value);
  void SetStar(int order, int lit, const StarStyle& style = {});
  void SetCircle(const ItemConfig& config);
  void SetDiamondLv(int level, bool grey = false);
  void SetShowImageSign(bool visible);
  void SetExpMenoryEffect(bool visible);

  // The cell of another grid whose item this one shows; -1 for none.
  int data_from_index = -1;

 protected:
  void OnFlush(const ItemDataWrapper& item) override;
  void OnFlushEmpty() override;
  void OnClick() override;
  using Render::OnClick;
  NodePtr CreateSelectEffect() override;

  // A subclass's caption for the empty cell. An item hides it.
  NodeRef<> item_desc_;

 private:
  struct Parts;

  void ClearAllParts();
  void ShowIcon(const ItemDataWrapper& item, const ItemConfig& config);
  void ShowLevels(const ItemDataWrapper& item, const ItemConfig& config);
  void SetItemNumTxt(const ItemDataWrapper& item);
  void ShowKindBadge(const ItemDataWrapper& item, const ItemConfig& config);
  void ShowEngraving(const ItemDataWrapper& item);
  void SetMagicEquipOrder(const ItemDataWrapper& item);
  void FlushLeftTime();
  void OnBagTap();
  // The second of two taps in the bag: uses or equips the item, or else opens its tip.
  void OnDoubleClick();
  void OpenTip() const;

  std::unique_ptr<Parts> parts_;
  std::string name_;
  std::string lock_reason_tip_;
  EquipTip item_tip_from_;
  int64_t hide_num_if_less_numx_ = 1;
  bool is_open_ = true;
  bool is_lock_ = false;
  bool is_showtip_ = true;
  bool is_show_cell_bg_ = true;
  bool has_special_bg_ = false;
  bool rightbottom_text_isvisible_ = true;
  bool need_useless_modal_ = true;
  bool is_show_cfg_effect_ = true;
  bool is_upflag_ = false;
  bool is_remind_ = false;
  bool make_gray_ = false;
  bool is_expired_ = false;  // The expiry mark shows.
  Handle left_timer_;
  Handle tip_timer_;
  Handle alive_{std::make_shared<Ticket>()};
};

// The cell of reward rows: it shows neither the bind mark nor a selection.
class ActBaseCell : public BaseCell {
 public:
  using BaseCell::BaseCell;

  void SetBindIconVisible(bool /*visible*/) override {}

 protected:
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace tavo
